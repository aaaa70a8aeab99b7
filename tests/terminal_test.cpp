// The real terminal program: in tmux, on a bare pseudo-terminal, and with no terminal at all.

#include "tests/support/pty.h"
#include "tests/support/reading.h"
#include "tests/support/tmux.h"

#include <chrono>
#include <csignal>
#include <future>
#include <thread>

namespace tests {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

// Compares the terminal program, bound to a document as "reader" in the sandbox, with a hosted
// reading of the same text: after(script) is the screen that the hosted reader shows at the end of
// the script.
class Terminal : public testing::Test {
protected:
    Terminal() { box.bind("terminal", reading.text, "reader"); }

    Screen after(const Script& script) const { return reading.press(script).screen(); }

    const Reading reading = read(numberedLines(100, {{1, "\33[2J\a ╬é\x7F\u00A0."},
                                                     {23, std::string(78, 'w')},
                                                     {30, "\t ␀ a longer line with a word"},
                                                     {54, " short"}}));
    const Sandbox box;
};

TEST_F(Terminal, AReadingFromFirstPageToExit) {
    const Tmux tmux(box, 80, 25);
    box.write("DAY.TXT", std::string(9999, 'x')); // longer than the copy that is to replace it
    tmux.enter("./reader 4>printed");
    tmux.awaitScreen(after({}));
    EXPECT_THAT(tmux.command("capture-pane -p -e"), StartsWith("\33[97m\33[44m0"));

    const std::pair<std::string, Script> steps[] = {
        {"NPage", {pgDn}},
        {"NPage Down Down Up", {pgDn, down, down, up}},
        {"End PPage", {end, pgUp}},
        {"F1", {f1}},
        {"Escape", {esc}},
        {"9 2 4 BSpace", {"924\b"}},
        {"Enter", {"\r"}},
        {"Home F7 wo", {home, f7, "wo"}},
        {"rd Enter", {"rd\r"}},
        {"-l $'\\e[<65;1;1M\\e[<65;1;1M'", {down, down}},
        {"M-f", {altF}},
        {"y M-h", {"y", altH}},
        {"y F8", {"y", f8}},
    };
    // The hosted reader starts anew for each step and needs all the keys so far, while the one in
    // tmux gets just the new ones. After the second step this holds pgDn, pgDn, down, down, up.
    Script sofar;
    for (const auto& [keys, script] : steps) {
        sofar.insert(sofar.end(), script.begin(), script.end());
        const Screen screen = after(sofar);
        tmux.press(keys);
        tmux.awaitScreen(screen);
        const std::string cursor = "1 " + testing::PrintToString(screen.cursor);
        tmux.awaitFormat("#{cursor_flag} #{cursor_y},#{cursor_x}",
                         StartsWith(screen.cursorShape == cursorOff ? "0" : cursor));
    }
    tmux.awaitFormat("#{window_bell_flag} #{mouse_sgr_flag}", "1 1");
    tmux.press("Escape");
    tmux.awaitShell(0);
    EXPECT_EQ(box.read("DAY.TXT"), reading.press(sofar).files["DAY.TXT"]);
    EXPECT_EQ(box.read("printed"), reading.press(sofar).printed);
}

TEST_F(Terminal, FitsItselfToTheWindow) {
    const Tmux tmux(box, 80, 24);
    tmux.enter("./reader");
    tmux.awaitScreen(after({}), 24);

    tmux.press("f");
    // In 24 rows the status line takes the place of text row 23, so the expected prompt is row 24
    // of the hosted screen moved up by one.
    Screen prompt = after({"f"});
    prompt.cells[23] = prompt.cells[24];
    tmux.awaitScreen(prompt, 24);
    tmux.awaitFormat("#{cursor_y},#{cursor_x}", "23,40");
    tmux.press("Enter");
    tmux.awaitScreen(after({}), 24);

    for (const auto& [columns, rows] : {std::pair{79, 24}, {80, 23}}) {
        tmux.resize(columns, rows);
        tmux.await("Needs a window of 80x24 or larger.");
        tmux.resize(120, 40);
        tmux.awaitScreen(after({}));
    }
}

TEST_F(Terminal, IsPutBackAfterASignal) {
    const Tmux tmux(box, 80, 25);
    for (const int number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
        // exec keeps the process number, so the pid file names the reader itself, and ulimit -c 0
        // keeps SIGQUIT from leaving a core file.
        tmux.enter("sh -c 'echo $$ >pid; ulimit -c 0; exec ./reader'");
        tmux.awaitScreen(after({}));
        if (number == SIGINT)
            tmux.press("C-c");
        else if (number == SIGQUIT)
            tmux.press("'C-\\'");
        else
            box.outputOf("kill -" + std::to_string(number) + " $(cat pid)");
        // A shell reports death by a signal as 128 plus its number, so 130 for SIGINT.
        tmux.awaitShell(128 + number);
    }
}

// A parent stops at the same time, and the shell may be back before the reader has left.
TEST_F(Terminal, IsLentBackDuringCtrlZ) {
    const Tmux tmux(box, 80, 25);
    // The closing exit keeps sh as the reader's parent. A shell may run the last command of -c in
    // its own place, and then ps --ppid would find no child.
    tmux.enter("sh -c 'echo $$ >parent; ./reader; exit'");
    tmux.awaitScreen(after({}));
    for (int round = 0; round < 10; ++round) {
        tmux.press("C-z");
        tmux.awaitOutput("ps -o state= --ppid $(cat parent)", StartsWith("T"));
        tmux.awaitFormat("#{alternate_on}", "0");
        // The prompt may have come while the reader still had the screen. An empty line brings a
        // new one and leaves $? as it was, 148 for SIGTSTP on Linux.
        tmux.enter("");
        tmux.awaitShell(128 + SIGTSTP);
        tmux.enter("fg");
        tmux.awaitScreen(after({}));
    }
    tmux.press("Escape");
    tmux.awaitShell(0);
}

// The shell is back while the reader still waits for mouse reports.
TEST_F(Terminal, LeavesALineEditorItsModesAtCtrlZ) {
    const Tmux tmux(box, 80, 25);
    tmux.enter("HISTFILE= PS1='bash$ ' bash --norc");
    tmux.await(testing::EndsWith("\nbash$"));
    tmux.enter("sh -c 'echo $$ >parent; ./reader; exit'");
    tmux.awaitScreen(after({}));
    tmux.press("-l $'\\e[<65;1;1M'");
    tmux.awaitScreen(after({down}));
    tmux.press("C-z");
    tmux.awaitOutput("ps -o state= --ppid $(cat parent)", StartsWith("T"));
    const std::string device = tmux.command("display-message -p '#{pane_tty}'");
    // Bash's line editor works with -icanon. If the reader put back its starting modes after bash
    // had set these, icanon would be on again.
    tmux.awaitOutput("stty <" + device, HasSubstr("-icanon"));
}

TEST_F(Terminal, KeepsALateMouseReportFromTheShell) {
    using Clock = std::chrono::steady_clock;
    const std::pair<std::string, std::string> waysOut[] = {
        {"", "\33[<2;25;10M"},
        {" /p", "    \33[<65;25;10M"},
    };
    for (const auto& [option, input] : waysOut) {
        // A round in which this test itself was held up proves nothing, and is played again.
        for (bool inTime = false; !inTime;) {
            const Pty pty;
            const std::string line =
                "timeout --foreground 30 ./reader" + option + " <>" + pty.name() + " >&0";
            // run returns when the reader has ended, so it needs a thread of its own while this
            // one plays the terminal.
            auto reader = std::async(std::launch::async, [&] { return box.run(line).status; });
            pty.awaitOutput("23www");
            const auto start = Clock::now();
            pty.send(input);
            pty.awaitOutput("\33[?1000l");
            // The button's release comes 15 ms after the input at the earliest, when the reader
            // has already switched mouse reports off. A round that sent it by 18 ms counts; one
            // that took 23 ms is played again.
            std::this_thread::sleep_until(start + 15ms);
            pty.send("\33[<2;25;10m");
            inTime = Clock::now() - start <= 20ms;

            ASSERT_EQ(reader.get(), 0);
            pty.send("typed\n");
            if (inTime) {
                // A report left unread in the terminal's input would stand in front of "typed" in
                // this line.
                EXPECT_EQ(box.outputOf("head -n 1 " + pty.name()), "typed\n") << option;
            }
        }
    }
}

TEST_F(Terminal, ColoursEveryCellUnderGnuScreen) {
    const Tmux tmux(box, 80, 25);
    // screen gives its programs an STY variable and a TERM of its own. Each round takes one of
    // these two signs away and leaves the other, so the reader has to manage with either.
    for (const std::string settings : {"-u STY", "TERM=xterm-256color"}) {
        tmux.enter("mkdir -pm 700 sockets; SCREENDIR=$PWD/sockets screen -U -c /dev/null env " +
                   settings + " ./reader");
        tmux.await(HasSubstr("ESC:Exit"));
        tmux.press("NPage");
        tmux.awaitScreen(after({pgDn}));
        const std::string window = tmux.command("capture-pane -p -e -N -E 23");
        tmux.press("Escape Escape"); // with the mouse on, screen holds an Esc until the next key
        tmux.awaitShell(0);
        // tmux writes a colour code where the colour changes, so one pair at the start and then 24
        // rows of 80 plain characters show that each cell is bright white on blue.
        EXPECT_THAT(window, MatchesRegex("\33\\[97m\33\\[44m([^\33\n]{80}\n?){24}"));
    }
}

TEST_F(Terminal, LeavesNoColourBehindWithoutAnAlternateScreen) {
    const Tmux tmux(box, 80, 25);
    tmux.command("set-option -p alternate-screen off");
    tmux.enter("./reader");
    tmux.awaitScreen(after({}));
    tmux.press("Escape");
    // A plain string must equal the whole pane, escape sequences included, so a leftover colour or
    // row would keep this from matching.
    tmux.await("ready$", "capture-pane -p -e");
}

TEST_F(Terminal, EndsWhenTheTerminalGoesAwayWithoutASignal) {
    // Keys come from the terminal in the first round, and from a fifo that delivers nothing in the
    // second. The end of the inner block kills the tmux server, and as SIGHUP is ignored, the
    // reader has to notice the loss by itself.
    for (const std::string keys : {"", "0<>fifo"}) {
        {
            const Tmux tmux(box, 80, 25);
            tmux.enter("mkfifo fifo; trap '' HUP; flock lock sh -c './reader " + keys +
                       "; echo $? >status'");
            tmux.awaitScreen(after({}));
            tmux.awaitFormat("#{mouse_any_flag}", keys.empty() ? "1" : "0");
        }
        // The lock is free once the reader's sh has ended, so status is complete by then. The fifo
        // and the socket are removed for the next round to make them anew.
        EXPECT_EQ(box.outputOf("flock --timeout 30 lock cat status && rm fifo socket"), "0\n");
    }
}

TEST_F(Terminal, AWriteErrorIsStillReadable) {
    const Tmux tmux(box, 100, 25);
    // With its output redirected the reader opens the terminal, which must not become the printer.
    for (const std::string streams : {"4>&-", "3<&0 4>&- >out", "4>/dev/full"}) {
        tmux.enter("printf '\\33[H\\33[J'; ./reader " + streams);
        tmux.awaitScreen(after({}));
        tmux.press("M-h y");
        tmux.awaitShell(1);
        const std::string hint = streams.ends_with("full") ? "" : "reader: the printer [^\n]*\n";
        tmux.await(MatchesRegex("DOS Write Error.\n" + hint + "ready.*"));
    }
}

TEST_F(Terminal, TakesKeysFromAPipeAndSendsPagesToAFile) {
    const Tmux tmux(box, 80, 25);
    tmux.enter(R"(printf '\33[6~fnothing\n' | ./reader /s >out; echo ended $?)");
    tmux.await(HasSubstr("\nended 0"));
    tmux.awaitShell(0);
    // In the pipe \33[6~ is PgDn, and its line feed counts as the Enter of this script.
    const Outcome hosted = reading.with(" /s").redirected().press({pgDn, "fnothing\r"});
    EXPECT_EQ(box.read("out"), hosted.redirected);
}

TEST_F(Terminal, TheHardCopyQuestionStaysAtTheShell) {
    const Tmux tmux(box, 80, 25);
    tmux.enter("./reader /h");
    tmux.await(HasSubstr("./reader /h\nPrinter ready? <y/n>:"));
    tmux.press("n");
    tmux.await(testing::EndsWith("<y/n>:\nready$"));
    tmux.awaitShell(0);
}

TEST_F(Terminal, WithoutColourItIsAMonochromeDisplay) {
    const Tmux tmux(box, 80, 25);
    tmux.enter("TERM=xterm-mono ./reader");
    tmux.awaitScreen(after({}));
    tmux.press("fword Enter");
    tmux.await(AllOf(HasSubstr("\33[7mword"), Not(HasSubstr("\33[44m"))), "capture-pane -p -e");
}

TEST_F(Terminal, WithNoTerminal) {
    const std::string usage = reading.with(" x").redirected().press({}).redirected;
    const std::string question = "Printer ready? <y/n>: ";
    const std::string failed = question + "DOS Write Error.\r\n";
    // The last three rows fail in different ways: no descriptor 4, a file size limit of 0, and a
    // pipe whose reading end is gone, which the wait makes sure of. The cat keeps standard output
    // clear of the limit, and pipefail still passes the reader's status on.
    const struct {
        std::string command;
        Sandbox::Result expected; // with a pattern for standard error
    } table[] = {
        {"./reader /p", {1, "", "reader: there is no terminal[^\n]*\n"}},
        {"./reader --help $(seq 100)", {1, usage, ""}},
        {"./reader /h", {0, question, ""}},
        {"./reader /h <&-", {0, question, ""}},
        {"printf y | ./reader /h 4>printed", {0, question, ""}},
        {"printf y | ./reader /h", {1, failed, "reader: the printer[^\n]*\n"}},
        {"set -o pipefail; (ulimit -f 0; printf y | ./reader /h 4>limited) | cat", {1, failed, ""}},
        {"exec 4> >(:); wait $!; printf y | ./reader /h", {1, failed, ""}},
    };
    for (const auto& [command, expected] : table) {
        SCOPED_TRACE(command);
        const Sandbox::Result result = box.run(command);
        EXPECT_EQ(result.status, expected.status);
        EXPECT_EQ(result.out, expected.out);
        EXPECT_THAT(result.err, MatchesRegex(expected.err));
    }
    EXPECT_EQ(box.read("printed"), reading.with(" /h").press({"y"}).printed);
}

TEST_F(Terminal, CarriesTheLargestDocument) {
    const Reading largest = read(textOfSize(box.documentRoom())).with(" /h");
    box.bind("terminal", largest.text, "large");
    // Redirections apply from left to right: 4 gets the captured output first, and then standard
    // output moves to a file. The question thus stays out of what is compared.
    EXPECT_EQ(box.outputOf("printf y | ./large /h 4>&1 >question"), largest.press({"y"}).printed);
}

} // namespace
} // namespace tests
