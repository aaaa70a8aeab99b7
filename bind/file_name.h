// The name of the text copy. The viewer hands it to DOS unchecked, so it is checked here.
#pragma once

#include "viewer/document.h"

#include <string>

namespace binder {

// Stores the name in capitals, and refuses any but a plain 8.3 name that fits the header.
void setSourceFileName(viewer::DocumentHeader& header, std::string name);

// Refuses if the text copy, written into the program's directory, would replace the text or the
// program itself.
void checkCopyIsHarmless(const std::string& name, const std::string& textPath,
                         const std::string& outputPath, bool forDos);

} // namespace binder
