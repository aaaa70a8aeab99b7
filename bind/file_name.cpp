/*
 * Settles what the text copy may be called. The first function judges the name alone and stores it
 * in the header; the second compares a name with the files that the copy would meet in the
 * output's directory. Both throw a Refusal that explains the trouble, and return quietly if there
 * is none.
 */
#include "bind/file_name.h"

#include "bind/refusal.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>

#include <strings.h>

namespace binder {

namespace fs = std::filesystem;

void setSourceFileName(viewer::DocumentHeader& header, std::string name) {
    // The hyphen comes first so that it stands for itself and not for a range. Small letters are
    // absent, so the name must be in capitals before it is matched.
    const std::string allowed = "[-A-Z0-9!#$%&'()@^_`{}~]";
    const std::regex plainName(allowed + "{1,8}(\\." + allowed + "{1,3})?");
    // To DOS these are devices, whatever their extension.
    const std::regex deviceName(R"((CON|PRN|AUX|NUL|CLOCK\$|COM[1-9]|LPT[1-9])(\..*)?)");

    // Copies the name before the loop below changes it, so a message quotes what the user gave.
    const auto refusal = [given = name](const char* reason) {
        return Refusal("the text copy cannot be named \"" + given + "\", which " + reason +
                       "; give another name with --name");
    };
    // The cast to uint8_t matters for bytes from 80h up: as a negative char they would be outside
    // what toupper accepts.
    for (char& character : name)
        character = static_cast<char>(std::toupper(static_cast<uint8_t>(character)));
    // The pattern alone admits 12 characters, as in LONGNAME.TXT. The size must also stay below
    // that of the field, which leaves room for a closing zero.
    if (name.size() >= header.sourceFileName.size() || !std::regex_match(name, plainName))
        throw refusal("is not a plain 8.3 name of at most 10 characters");
    if (std::regex_match(name, deviceName))
        throw refusal("is a DOS device");

    // Clears what an earlier, longer name would leave behind, so zeros follow the new one.
    header.sourceFileName = {};
    std::ranges::copy(name, header.sourceFileName.begin());
}

void checkCopyIsHarmless(const std::string& name, const std::string& textPath,
                         const std::string& outputPath, bool forDos) {
    std::error_code ignored; // what is not there cannot be lost
    const auto hasCopysName = [&](const fs::path& file) {
        return forDos ? strcasecmp(file.filename().c_str(), name.c_str()) == 0
                      : file.filename() == name;
    };
    // Compares the files themselves and not their paths, so a hard or symbolic link under the
    // copy's name counts too. A directory that cannot be opened has no entries here.
    const auto copyReplaces = [&](const fs::path& file, const fs::path& directory) {
        for (const fs::path& entry : fs::directory_iterator(directory, ignored))
            if (hasCopysName(entry) && fs::equivalent(entry, file, ignored))
                return true;
        return false;
    };
    const auto refusal = [&](const std::string& loss, const char* advice) {
        return Refusal("the text copy " + name + " would replace " + loss + "; " + advice +
                       " give another name with --name");
    };

    // An output that is a link can be run from either end of it.
    const fs::path output = fs::path(".") / outputPath;
    // The "." above gives a bare OUT.COM the parent "." instead of an empty one. If the output
    // does not exist yet, canonical gives an empty path, which matches nothing.
    for (const fs::path& program : {output, fs::canonical(output, ignored)}) {
        if (copyReplaces(textPath, program.parent_path()))
            throw refusal("the text " + textPath, "write the program to another directory, or");
        // The name is compared as well because the program may not be on disk yet.
        if (hasCopysName(program) || copyReplaces(program, program.parent_path()))
            throw refusal("the program " + outputPath, "another directory will not help, so");
    }
}

} // namespace binder
