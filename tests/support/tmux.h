// A shell on a real terminal, in a tmux server of its own.
#pragma once

#include "tests/support/sandbox.h"
#include "tests/support/screen.h"

#include <gmock/gmock.h>

namespace tests {

// Every `await` polls until the terminal shows what is expected, and throws if it never does.
class Tmux {
public:
    using Text = testing::Matcher<std::string>;

    Tmux(const Sandbox& place, int columns, int rows);
    Tmux(const Tmux&) = delete;
    ~Tmux();

    std::string command(const std::string& arguments) const;
    void enter(const std::string& line) const;
    void press(const std::string& keys) const { command("send-keys " + keys); }
    void resize(int columns, int rows) const;

    void awaitOutput(const std::string& shellLine, const Text& text) const;
    void await(const Text& text, const std::string& query = "capture-pane -p") const;
    void awaitFormat(const std::string& format, const Text& text) const;

    // The whole window: the rows of `screen` from the top, and nothing else.
    void awaitScreen(const Screen& screen, int rows = screenRows) const;

    // Until the shell is back, with the terminal as it was before. Then checks the last status.
    void awaitShell(int status) const;

private:
    const Sandbox& box;
};

} // namespace tests
