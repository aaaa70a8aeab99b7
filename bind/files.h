// Reading the text and writing the program.
#pragma once

#include <string>
#include <string_view>

namespace binder {

// At most `limit` bytes, since the file may have no end.
std::string readFile(const std::string& path, size_t limit);

// All or nothing: after a refusal, an earlier file is as it was.
void replaceFile(const std::string& path, std::string_view contents, bool executable);

} // namespace binder
