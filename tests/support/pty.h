// A terminal played by the test itself, for what must happen at a certain byte.
#pragma once

#include <string>

namespace tests {

class Pty {
public:
    Pty();
    Pty(const Pty&) = delete;
    ~Pty();

    // The device that a program is to use.
    std::string name() const;

    void send(const std::string& input) const;

    // Reads up to the end of this text, and throws if it never comes.
    void awaitOutput(const std::string& text) const;

private:
    int master = -1;
    int device = -1; // held open, so that unread input outlasts the program
};

} // namespace tests
