// The terminal as the PC's host. A DOS handle is the file descriptor of the same number.

#include "platform/hosted/host.h"
#include "platform/hosted/pc.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/painter.h"
#include "platform/terminal/tty.h"
#include "viewer/viewer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

using hosted::pc;

namespace terminal {
namespace {

constexpr std::string_view noTerminalMessage = "reader: there is no terminal to show the text on\n";
constexpr std::string_view printerHint =
    "reader: the printer is file descriptor 4; attach one with 4>day.prn or 4> >(lp)\n";

KeyDecoder decoder(pc);
std::optional<Painter> painter;
bool stdoutIsTerminal = false;
bool printerIsAttached = false;
bool printerWasMissed = false;
std::string lastOutput; // of the viewer's, to standard output

// A descriptor left closed would go to the next file opened, which would then pass for it. Its
// stand-in gives no input and takes no output.
void reserveStandardHandles() {
    for (int descriptor = 0; descriptor <= dos::printerHandle; ++descriptor)
        if (fcntl(descriptor, F_GETFD) < 0)
            open("/dev/null", O_RDONLY);
}

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool terminalLacksColour() {
    const std::string_view type = environment("TERM");
    return type.starts_with("vt1") || type.starts_with("vt2") || type.ends_with("-m") ||
           type.ends_with("-mono");
}

// GNU screen erases in the default background. STY gives it away where TERM has been changed.
bool terminalErasesInColour() {
    return !environment("TERM").starts_with("screen") && environment("STY").empty();
}

std::string commandTail(std::span<char*> arguments) {
    std::string tail;
    for (const char* argument : arguments)
        tail.append(1, ' ').append(argument);
    return tail;
}

std::string takeBell() {
    return std::exchange(pc.display.bells, 0) > 0 ? "\a" : "";
}

void paint() {
    if (const auto window = takeNewWindow())
        painter.emplace(*window, terminalErasesInColour());
    writeToScreen(painter->frame(pc.display) + takeBell());
}

// False at the end of the input.
bool readInput() {
    std::array<char, 4096> buffer;
    const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (count > 0)
        decoder.feed({buffer.data(), static_cast<size_t>(count)});
    if (decoder.hasSeenMouse())
        expectLateReports();
    return count > 0 || (count < 0 && errno == EAGAIN);
}

// An Esc at the very end is still a key. After it, nothing more will ever come.
void endOfInput() {
    if (!decoder.awaitsSilence())
        dos::terminate(EXIT_SUCCESS);
    decoder.feedSilence();
}

} // namespace
} // namespace terminal

using namespace terminal;

void host::needScreen() {
    if (hasScreen() || takeScreen())
        return;
    writeAll(STDERR_FILENO, noTerminalMessage);
    std::exit(EXIT_FAILURE);
}

void host::awaitInput() {
    if (hasScreen())
        paint();
    else
        takeKeyboard();

    switch (waitForInput(decoder.awaitsSilence())) {
    case Wake::signal:
        return;
    case Wake::silence:
        return decoder.feedSilence();
    case Wake::input:
        if (!readInput())
            endOfInput();
        return;
    case Wake::hangUp:
        return endOfInput();
    }
}

std::optional<dos::Handle> dos::create(const char* name) {
    const int descriptor = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (descriptor < 0)
        return std::nullopt;
    return descriptor;
}

size_t dos::write(Handle handle, Bytes bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (handle == stdoutHandle)
        lastOutput = text;
    if (handle == printerHandle && !printerIsAttached)
        printerWasMissed = true;

    if (handle == stdoutHandle && stdoutIsTerminal && hasScreen()) {
        pc.display.teletype(bytes);
        return bytes.size();
    }
    return writeAll(handle, text) ? bytes.size() : 0;
}

bool dos::close(Handle handle) {
    return ::close(handle) == 0;
}

void dos::terminate(uint8_t returnCode) {
    giveBack();
    if (hasScreen()) {
        // A failure's message is the viewer's last write, and has gone with the alternate screen.
        writeToScreen(takeBell() + (returnCode != EXIT_SUCCESS ? lastOutput : ""));
    } else if (stdoutIsTerminal && !lastOutput.ends_with('\n')) {
        // DOS begins its prompt on a new line; a shell does not.
        writeAll(STDOUT_FILENO, "\n");
    }
    if (printerWasMissed)
        writeAll(STDERR_FILENO, printerHint);
    std::exit(returnCode);
}

int main(int argc, char** argv) {
    printerIsAttached = fcntl(dos::printerHandle, F_GETFD) >= 0;
    reserveStandardHandles();
    stdoutIsTerminal = isatty(STDOUT_FILENO) != 0;

    // A closed pipe or a file at its limit is a failed write, for the viewer to report.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    if (terminalLacksColour())
        pc.display = hosted::Display::monochrome();
    pc.setCommandTail(commandTail({argv + 1, argv + argc}));
    viewer::runViewer();
}
