// bind: a text file and the viewer become one program.

#include "bind/file_name.h"
#include "bind/files.h"
#include "bind/program.h"
#include "bind/refusal.h"
#include "bind/text.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

namespace binder {
namespace {

// Stops in mid-sentence on purpose: main adds the number from documentRoom and the word "bytes".
constexpr std::string_view help = R"(Usage: bind --target dos|terminal [OPTION]... TEXT OUTPUT

Writes OUTPUT: a reader for DOS, or for a Linux terminal, that carries TEXT inside it.

  --name NAME       what Alt-F calls the text copy: a plain 8.3 name of at most
                    10 characters (default: TEXT's file name, in capitals)
  --normal AA       attribute of the text (default 1F, white on blue)
  --status AA       attribute of the status line and of a match (default 4E)
  --colour1 AA:CC   in a line, the byte CC switches the attribute AA on or off, and is
  --colour2 AA:CC   not shown (defaults 20:E0, 50:E1 and 07:E2, which are α, ß and Γ);
  --colour3 AA:CC   the third attribute is also that of the help box
  --help            show this text

AA and CC are hexadecimal. An attribute is a background digit, then a foreground digit:
0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey; 8 to F are
the same colours, bright. As backgrounds they are bright on a CGA and a terminal, but
blink on an EGA or VGA, as in DOSBox by default.

TEXT is UTF-8, and every character in it must exist in code page 437. The sign ␀ marks a
line for F2, a no-break space marks one for F3. Lines are stored as they are. There may
be 1 to 32767 of them, each of at most 128 characters with a tab counted as 8. With one
byte for each character and each line, there is room for )";

// No text that can be bound comes near this: the first megabyte of a longer one breaks a limit.
constexpr size_t mostBytesRead = 1 << 20;

// An empty target means that none was given, which parseArguments refuses. Without a name,
// bindText falls back on that of the text. The files are TEXT and then OUTPUT, in the order of the
// command line.
struct Request {
    std::string target;
    std::optional<std::string> name;
    viewer::DocumentHeader header;
    std::vector<std::string> files;
};

[[noreturn]] void refuseUsage(const std::string& problem) {
    throw Refusal(problem + " (see bind --help)");
}

// The length is tested because from_chars would accept a single digit, and the end pointer because
// it stops without an error at the G of "1G". Two digits cannot overflow the byte: "1F" gives 31.
uint8_t parseByte(const std::string& option, std::string_view digits) {
    uint8_t byte = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 2 || std::from_chars(digits.data(), end, byte, 16).ptr != end)
        refuseUsage(option + ": \"" + std::string(digits) + "\" is not two hexadecimal digits");
    return byte;
}

viewer::ColourPair parseColourPair(const std::string& option, std::string_view pair) {
    const size_t colon = pair.find(':');
    if (colon == std::string_view::npos)
        refuseUsage(option + " takes an attribute and a code, as in 20:E0");
    // For "20:E0" the colon is at 2, which gives 20h and E0h. A second colon would land in the
    // code and be refused there as a wrong digit count.
    return {parseByte(option, pair.substr(0, colon)), parseByte(option, pair.substr(colon + 1))};
}

// An option given twice keeps its last value.
void setOption(Request& request, const std::string& option, const std::string& value) {
    if (option == "--target")
        request.target = value;
    else if (option == "--name")
        request.name = value;
    else if (option == "--normal")
        request.header.normalAttribute = parseByte(option, value);
    else if (option == "--status")
        request.header.statusAttribute = parseByte(option, value);
    else if (option == "--colour1" || option == "--colour2" || option == "--colour3")
        request.header.colourPairs[option.back() - '1'] = parseColourPair(option, value);
    else
        refuseUsage("unknown option " + option);
}

// Takes both "--name=X" and "--name X". A word that does not begin with two dashes is a file,
// wherever it stands among the options.
Request parseArguments(const std::vector<std::string>& arguments) {
    Request request;
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        if (!word->starts_with("--")) {
            request.files.push_back(*word);
        } else if (const size_t equals = word->find('='); equals != std::string::npos) {
            // Splits at the first equals sign, so the value may contain others.
            setOption(request, word->substr(0, equals), word->substr(equals + 1));
        } else if (const std::string& option = *word; ++word != arguments.end()) {
            // The condition has already moved word on to the value, while option still refers to
            // the word before it. The value is taken even if it begins with dashes.
            setOption(request, option, *word);
        } else {
            // Here word is already at the end; the exception keeps the loop from stepping beyond
            // it.
            refuseUsage(option + " comes without a value");
        }
    }
    if (request.target != "dos" && request.target != "terminal")
        refuseUsage("--target must be dos or terminal");
    if (request.files.size() != 2)
        refuseUsage("two files are needed: TEXT and OUTPUT");
    return request;
}

// Everything that can be refused about the text and the names is settled before replaceFile, the
// one step that writes, so until then the disk is untouched.
void bindText(Request request) {
    const std::string& textPath = request.files[0];
    const std::string& outputPath = request.files[1];
    const std::string text = readFile(textPath, mostBytesRead);
    // Also finds the same file behind another path or a link. An output that does not exist yet
    // gives an error and false, so it passes.
    if (std::error_code ignored; std::filesystem::equivalent(textPath, outputPath, ignored))
        throw Refusal(outputPath + ": the program would replace its own text");

    // The default name must pass the same test as a given one: "my notes.txt" is refused for its
    // space until --name supplies another.
    const std::string ownName = std::filesystem::path(textPath).filename();
    setSourceFileName(request.header, request.name.value_or(ownName));
    // The header goes in by value, so the name must be in it by now. From here the finished
    // header, with its line count, is the one in document.
    const Document document = encodeText(text, textPath, request.header, documentRoom());
    const bool forDos = request.target == "dos";
    // Takes the name from the header, in capitals, since that is the form the program will carry.
    checkCopyIsHarmless(request.header.sourceFileName.data(), textPath, outputPath, forDos);
    // Only the terminal program gets execute permission, as it is run directly on Linux.
    replaceFile(outputPath, forDos ? dosProgram(document) : terminalProgram(document), !forDos);
}

} // namespace
} // namespace binder

// The handler covers the whole body, so errors from the standard library, such as a failed
// allocation, also end in one message and status 1.
int main(int argc, char** argv) try {
    std::signal(SIGXFSZ, SIG_IGN); // a limit on file sizes is to fail the write, not end the run
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Looks for --help before anything is parsed, so it works beside incomplete or wrong
    // arguments, and even where it stands as another option's value.
    if (std::ranges::count(arguments, "--help") > 0)
        std::cout << binder::help << binder::documentRoom() << " bytes.\n";
    else
        binder::bindText(binder::parseArguments(arguments));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "bind: " << error.what() << '\n';
    return 1;
}
