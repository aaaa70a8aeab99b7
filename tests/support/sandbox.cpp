/*
 * Gives each test a new temporary directory, runs shell commands in it and removes it at the end.
 * Commands exchange data with the test through files there: run leaves the output and errors in
 * hidden files and reads them back. outputOf builds on run and throws on failure, and bind builds
 * on outputOf.
 */
#include "tests/support/sandbox.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <sys/wait.h>

namespace tests {

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

Sandbox::Sandbox() {
    std::string name = std::filesystem::temp_directory_path() / "reader-XXXXXX";
    if (mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot make " + name);
    directory = name;
}

Sandbox::~Sandbox() {
    // With an error code the removal does not throw, which a destructor must not do.
    std::error_code ignored;
    remove_all(directory, ignored);
}

Sandbox::Result Sandbox::run(const std::string& command) const {
    // From a file, the command needs no quoting inside the shell line below.
    write(".command", command);
    const std::string line = "cd '" + directory.string() +
                             "' && bind='" BUILD "/bind' setsid --wait bash .command"
                             " </dev/null >.out 2>.err 3>&- 4>&-";
    // A shell ended by a signal has no exit status and gives -1.
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(".out"), read(".err")};
}

std::string Sandbox::outputOf(const std::string& command) const {
    const Result result = run(command);
    if (result.status != 0)
        throw std::runtime_error(command + " failed: " + result.err);
    return result.out;
}

void Sandbox::write(const std::string& name, const std::string& contents) const {
    std::ofstream(directory / name, std::ios::binary) << contents;
}

std::string Sandbox::bind(const std::string& target, const std::string& text,
                          const std::string& name) const {
    write(".text", text);
    outputOf("\"$bind\" --name DAY.TXT --target " + target + " .text " + name);
    return read(name);
}

size_t Sandbox::documentRoom() const {
    return std::stoul(outputOf(R"("$bind" --help | grep -oP 'room for \K\d+')"));
}

// A line feed in the text takes the place of a length byte in the records.
std::string textOfSize(size_t size) {
    const std::string lastWords = "THE END\n";
    std::string text;
    // Stopping at 75 bytes or fewer leaves room for the last words. For 200 bytes, three lines of
    // 52 leave 44: 36 dots and the 8 bytes of lastWords. The size must be at least those 8.
    for (int line = 0; size - text.size() > 75; ++line)
        text += std::to_string(line) + std::string(50, '.') + '\n';
    return text.append(size - text.size() - lastWords.size(), '.') + lastWords;
}

} // namespace tests
