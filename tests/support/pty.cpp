/*
 * Opens a pseudo-terminal pair and keeps both ends for the object's life: the test writes and
 * reads the master, and a program opens the device by its name.
 */
#include "tests/support/pty.h"

#include <stdexcept>

#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace tests {

Pty::Pty() {
    if (openpty(&master, &device, nullptr, nullptr, nullptr) != 0)
        throw std::runtime_error("cannot open a pseudo-terminal");
}

Pty::~Pty() {
    close(device);
    close(master);
}

std::string Pty::name() const {
    return ttyname(device);
}

void Pty::send(const std::string& input) const {
    if (write(master, input.data(), input.size()) != std::ssize(input))
        throw std::runtime_error("cannot send " + input);
}

// Takes one byte at a time, so that nothing after the text is consumed. The 30 seconds are for
// each byte, not for the whole.
void Pty::awaitOutput(const std::string& text) const {
    pollfd output{.fd = master, .events = POLLIN, .revents = 0};
    char byte = 0;
    for (std::string seen; !seen.ends_with(text); seen += byte)
        if (poll(&output, 1, 30'000) != 1 || read(master, &byte, 1) != 1)
            throw std::runtime_error("the output never came to hold " + text);
}

} // namespace tests
