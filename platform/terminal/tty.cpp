#include "platform/terminal/tty.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace terminal {
namespace {

constexpr std::string_view enterScreen = "\33[?1049h";
// The clear is for terminals that have no alternate screen.
constexpr std::string_view leaveScreen = "\33[m\33[H\33[J\33[?1049l\33[?25h";

// Alt as a leading Esc, which xterm must be asked for; then buttons and wheel, in decimal.
constexpr std::string_view startReports = "\33[?1036s\33[?1036h\33[?1000h\33[?1006h";
constexpr std::string_view stopReports = "\33[?1006l\33[?1000l\33[?1036r";

constexpr WindowSize usualWindow{24, 80}; // for a terminal that does not tell
constexpr int fatalSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
constexpr tcflag_t lineEditing = ICANON | ECHO | IEXTEN;
constexpr timespec moment{.tv_sec = 0, .tv_nsec = 40'000'000};

// The signal handlers share all of this.
std::atomic<int> modesDescriptor = -1;
std::atomic<int> screenDescriptor = -1;
std::atomic<bool> modesAreOurs;
std::atomic<bool> screenIsOurs;
std::atomic<bool> windowIsLost;
std::atomic<bool> mouseIsInUse;
termios userModes;

// While one of these exists, signals wait.
struct HeldSignals {
    sigset_t usualMask{};

    HeldSignals() {
        sigset_t all;
        sigfillset(&all);
        sigprocmask(SIG_BLOCK, &all, &usualMask);
    }
    HeldSignals(const HeldSignals&) = delete;
    ~HeldSignals() { sigprocmask(SIG_SETMASK, &usualMask, nullptr); }
};

// Reports that nobody reads would end up at the shell.
bool wantsReports() {
    return modesDescriptor == STDIN_FILENO;
}

// Takes whatever is wanted and not yet ours.
void claim() {
    // In the background, draining stops the program until it is in the foreground.
    if (!modesAreOurs && tcdrain(modesDescriptor) == 0 &&
        tcgetattr(modesDescriptor, &userModes) == 0) {
        termios modes = userModes;
        modes.c_lflag &= ~lineEditing;
        modes.c_iflag &= ~(ICRNL | IGNCR | IXON);
        modes.c_cc[VMIN] = 1;
        modes.c_cc[VTIME] = 0;
        modesAreOurs = true;
        tcsetattr(modesDescriptor, TCSANOW, &modes);
    }
    if (hasScreen() && !screenIsOurs.exchange(true)) {
        writeToScreen(enterScreen);
        if (wantsReports())
            writeToScreen(startReports);
        windowIsLost = true;
    }
}

// A shell that is back early, because a parent has stopped or died, may have put in its own modes.
bool modesWereReplaced() {
    termios modes{};
    return tcgetattr(modesDescriptor, &modes) == 0 && (modes.c_lflag & lineEditing) != 0;
}

// A signal that the caller has chosen to ignore stays ignored.
void catchSignal(int number, void (*handler)(int)) {
    struct sigaction action {};
    sigaction(number, nullptr, &action);
    if (action.sa_handler == SIG_IGN)
        return;
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask); // the handler raises its own signal again
    action.sa_flags = SA_RESTART | SA_NODEFER;
    sigaction(number, &action, nullptr);
}

// Lets the signal take its usual course, with the terminal put back. Only Ctrl-Z returns from that.
void yieldToSignal(int number) {
    const int interruptedError = errno;
    giveBack();
    std::signal(number, SIG_DFL);
    std::raise(number);
    catchSignal(number, yieldToSignal);
    claim();
    errno = interruptedError;
}

void takeModesOf(int descriptor) {
    modesDescriptor = descriptor;
    for (const int number : fatalSignals)
        catchSignal(number, yieldToSignal);
    catchSignal(SIGTSTP, yieldToSignal);
    std::signal(SIGWINCH, [](int) { windowIsLost = true; });
    claim();
}

int findScreen() {
    if (isatty(STDOUT_FILENO))
        return STDOUT_FILENO;
    const int controlling = open("/dev/tty", O_RDWR);
    return controlling < 0 && isatty(STDERR_FILENO) ? STDERR_FILENO : controlling;
}

} // namespace

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(written);
        } else if (written < 0 && errno == EAGAIN) { // inherited as non-blocking
            pollfd room{.fd = descriptor, .events = POLLOUT, .revents = 0};
            poll(&room, 1, -1);
        } else {
            return false;
        }
    }
    return true;
}

void takeKeyboard() {
    if (modesDescriptor < 0 && isatty(STDIN_FILENO))
        takeModesOf(STDIN_FILENO);
}

bool takeScreen() {
    screenDescriptor = findScreen();
    if (!hasScreen())
        return false;
    // Even when the keys come from elsewhere, an echo would spoil the screen.
    takeModesOf(isatty(STDIN_FILENO) ? STDIN_FILENO : screenDescriptor.load());
    return true;
}

bool hasScreen() {
    return screenDescriptor >= 0;
}

void writeToScreen(std::string_view bytes) {
    writeAll(screenDescriptor, bytes);
}

std::optional<WindowSize> takeNewWindow() {
    if (!windowIsLost.exchange(false))
        return std::nullopt;
    winsize size{};
    if (ioctl(screenDescriptor, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return usualWindow;
    return WindowSize{size.ws_row, size.ws_col};
}

Wake waitForInput(bool briefly) {
    pollfd watched[] = {{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0},
                        {.fd = screenDescriptor, .events = 0, .revents = 0}};

    const HeldSignals held; // none may slip in between the look at the flag and the sleep
    if (hasScreen() && windowIsLost)
        return Wake::signal;
    const int ready = ppoll(watched, 2, briefly ? &moment : nullptr, &held.usualMask);
    if (ready < 0)
        return Wake::signal;
    if (ready == 0)
        return Wake::silence;
    return watched[1].revents != 0 ? Wake::hangUp : Wake::input;
}

void expectLateReports() {
    mouseIsInUse = true;
}

void giveBack() {
    // A second signal must not cut this short. Nor must SIGTTOU, which comes if Ctrl-Z has stopped
    // a parent such as make first and the shell has taken the terminal already.
    const HeldSignals held;
    const bool hadScreen = screenIsOurs.exchange(false);
    const bool hadReports = hadScreen && wantsReports();
    if (hadReports)
        writeToScreen(stopReports);
    if (hadScreen)
        writeToScreen(leaveScreen);
    // The terminal goes on reporting until it has taken the order, and that is not for the shell.
    if (hadReports && mouseIsInUse)
        nanosleep(&moment, nullptr);
    if (modesAreOurs.exchange(false) && !modesWereReplaced())
        tcsetattr(modesDescriptor, hadReports ? TCSAFLUSH : TCSANOW, &userModes);
}

} // namespace terminal
