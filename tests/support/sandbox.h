// A scratch directory in which tests run the real programs.
#pragma once

#include <filesystem>
#include <string>

namespace tests {

std::string contentsOf(const std::filesystem::path& file);

class Sandbox {
public:
    struct Result {
        int status;
        std::string out;
        std::string err;
    };

    Sandbox();
    Sandbox(const Sandbox&) = delete;
    ~Sandbox();

    // Runs a line of bash here, with no terminal and no printer. $bind names the binder.
    Result run(const std::string& command) const;

    // The same for a command that must succeed. Gives its output.
    std::string outputOf(const std::string& command) const;

    void write(const std::string& name, const std::string& contents) const;
    std::string read(const std::string& name) const { return contentsOf(directory / name); }
    bool has(const std::string& name) const { return is_regular_file(directory / name); }

    // Gives the program made from this text, and leaves it here as `name`. Its copy is DAY.TXT.
    std::string bind(const std::string& target, const std::string& text,
                     const std::string& name) const;

    // Of records, as bind itself tells it.
    size_t documentRoom() const;

private:
    std::filesystem::path directory;
};

// Numbered lines whose records take exactly this many bytes. The last one ends in "THE END".
std::string textOfSize(size_t size);

} // namespace tests
