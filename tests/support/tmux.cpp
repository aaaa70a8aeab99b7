/*
 * Drives a shell in a tmux server of its own by running tmux commands in the sandbox, and reads
 * the pane back until it matches. Input goes in through enter or press, and the awaits come down
 * to awaitOutput, which polls. The constructor notes the terminal's modes in a file, and
 * awaitShell later compares the modes with it.
 */
#include "tests/support/tmux.h"

#include "platform/cp437.h"

#include <chrono>
#include <thread>

namespace tests {

using namespace std::chrono_literals;
using testing::EndsWith;

namespace {

const std::string client = "LC_ALL=C.UTF-8 tmux -u -S socket ";

// For a text of nothing but line ends the search gives npos, and npos + 1 is 0, so all of it goes.
std::string withoutLastLineEnds(std::string output) {
    return output.erase(output.find_last_not_of('\n') + 1);
}

} // namespace

// Unlike bash, dash does not mend the modes that a program leaves behind.
Tmux::Tmux(const Sandbox& place, int columns, int rows) : box(place) {
    command("-f /dev/null new-session -d env PS1='ready$ ' TERM=tmux dash -i");
    resize(columns, rows);
    await("ready$");
    enter("stty -g >modes; echo noted");
    await(EndsWith("noted\nready$"));
}

Tmux::~Tmux() {
    box.run(client + "kill-server");
}

std::string Tmux::command(const std::string& arguments) const {
    return withoutLastLineEnds(box.outputOf(client + arguments));
}

// The line travels through a file and a tmux buffer, so neither the shell that runs tmux nor tmux
// itself interprets its quotes or key names.
void Tmux::enter(const std::string& line) const {
    box.write(".line", line + '\n');
    command("load-buffer .line \\; paste-buffer");
}

void Tmux::resize(int columns, int rows) const {
    command("resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
    // tmux may put off telling the terminal device.
    const std::string device = command("display-message -p '#{pane_tty}'");
    awaitOutput("stty size <" + device, std::to_string(rows) + ' ' + std::to_string(columns));
}

void Tmux::awaitOutput(const std::string& shellLine, const Text& text) const {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (;; std::this_thread::sleep_for(5ms)) {
        const std::string seen = withoutLastLineEnds(box.outputOf(shellLine));
        if (text.Matches(seen))
            return;
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(seen + "\nnever came to be a text that " +
                                     testing::DescribeMatcher<std::string>(text));
    }
}

void Tmux::await(const Text& text, const std::string& query) const {
    awaitOutput(client + query, text);
}

void Tmux::awaitFormat(const std::string& format, const Text& text) const {
    await(text, "display-message -p '" + format + "'");
}

void Tmux::awaitScreen(const Screen& screen, int rows) const {
    std::u16string text;
    for (int row = 0; row < rows; ++row) {
        for (const Cell cell : screen.cells[row])
            text += cell.character == 0xFF ? u' ' : cp437::glyphs[cell.character];
        // capture-pane leaves out the blanks at a row's end, so they must go here too; a blank row
        // becomes a bare line end.
        text.erase(text.find_last_not_of(u' ') + 1) += u'\n';
    }
    text.erase(text.find_last_not_of(u'\n') + 1);
    await(std::filesystem::path(text).string()); // a path is the standard's one way to UTF-8
}

void Tmux::awaitShell(int status) const {
    await(EndsWith("ready$"));
    awaitFormat("#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{mouse_sgr_flag}", "0 1 0 0");
    // $? is expanded before stty runs, and cmp prints nothing for equal modes, so the answer is
    // just "status 0". A difference would add words and the match below would fail.
    enter("echo status $? $(stty -g | cmp - modes)");
    await(EndsWith("\nstatus " + std::to_string(status) + "\nready$"));
}

} // namespace tests
