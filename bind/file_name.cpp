#include "bind/file_name.h"

#include "bind/refusal.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace binder {

void setSourceFileName(viewer::DocumentHeader& header, std::string name) {
    const std::string allowed = "[-A-Z0-9!#$%&'()@^_`{}~]";
    const std::regex plainName(allowed + "{1,8}(\\." + allowed + "{1,3})?");
    // To DOS these are devices, whatever their extension.
    const std::regex deviceName(R"((CON|PRN|AUX|NUL|CLOCK\$|COM[1-9]|LPT[1-9])(\..*)?)");

    const auto refusal = [given = name](const char* reason) {
        return Refusal("the text copy cannot be named \"" + given + "\", which " + reason +
                       "; give another name with --name");
    };
    for (char& character : name)
        character = static_cast<char>(std::toupper(static_cast<uint8_t>(character)));
    if (name.size() >= header.sourceFileName.size() || !std::regex_match(name, plainName))
        throw refusal("is not a plain 8.3 name of at most 10 characters");
    if (std::regex_match(name, deviceName))
        throw refusal("is a DOS device");

    header.sourceFileName = {};
    std::ranges::copy(name, header.sourceFileName.begin());
}

} // namespace binder
