// From a document to a finished program.
#pragma once

#include "bind/text.h"

#include <string>

namespace binder {

// The bytes of records that fit between the DOS viewer and its stack. It holds for both targets,
// so that every document can be had for either.
size_t documentRoom();

std::string dosProgram(const Document& document);
std::string terminalProgram(const Document& document);

} // namespace binder
