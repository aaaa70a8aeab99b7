// The real DOS program, in DOSBox.

#include "tests/support/dosbox.h"
#include "tests/support/sandbox.h"

namespace tests {
namespace {

// α, ß and Γ are E0h, E1h and E2h, codes that `bind` pairs with colours by default. The 100
// letters are wider than the screen, and the last line has no newline.
const std::string text = numberedLines(100, {{2, "\tαgreenßmagentaΓgreyΓ é\u00A0"},
                                             {3, "\t ␀One"},
                                             {30, "\t ␀Two, a αWordα"},
                                             {50, std::string(100, 'w')},
                                             {80, " word"},
                                             {85, std::string(11, '\t')}}) +
                         "\nlast";

// Each character of a string is an event of its own, and the order matters, since a key acts on
// what the last one left. The first digit only opens the page prompt: `934\b\r` asks for page 3,
// and `1003` needs no Enter.
const Script everyCommand{
    pgDn,       down,      up,   pgUp,      end,      home,       left,
    "x",        "934\b\r", "15", esc,       "1003",   "fWORD\r",  "r",
    f8,         f8,        f7,   "x\b\r",   f2,       f2,         f3,
    f1,         pgDn,      esc,  leftClick, leftHeld, motion(11), motion(-11),
    motion(10), altF,      "n",  altF,      "y",      altF,       "y",
    altH,       esc,       altH, "Y",       f1,       rightClick, rightClick,
};

class Adapter : public testing::TestWithParam<std::string> {};

TEST_P(Adapter, EveryCommand) {
    expectSameInDosBox(GetParam(), read(text), everyCommand);
}

TEST_P(Adapter, EveryCommandThroughStandardOutput) {
    expectSameInDosBox(GetParam(), read(text).with(" /s"), everyCommand);
}

TEST_P(Adapter, OtherOptions) {
    expectSameInDosBox(GetParam(), read(text).with(" /c"), {pgDn, altH, "n", esc});
    expectSameInDosBox(GetParam(), read(text).with(" /p"), {" ", f1, leftClick, "r", " "});
    expectSameInDosBox(GetParam(), read(text).with(" /h"), {"y"});
    expectSameInDosBox(GetParam(), read(text).with(" /?"), {});
}

// The machine becomes part of the test's name, where Google Test wants letters and digits, and no
// two names alike.
INSTANTIATE_TEST_SUITE_P(Dos, Adapter, testing::Values("cga", "ega", "vgaonly", "hercules"),
                         [](const auto& machine) { return machine.param; });

TEST(Dos, WithoutAMouseDriverAndWithOutputRedirected) {
    // The click is sent all the same and must do nothing. The first Esc closes the box that F1
    // opened, and the second leaves the viewer.
    expectSameInDosBox("cga", read(text).with(" /s").withoutMouse().redirected(),
                       {leftClick, pgDn, "fnothing\r", f1, esc, esc});
}

TEST(Dos, OutputThatFails) {
    expectSameInDosBox("cga", read(text).failing({.createFails = true}), {altF, "y"});
    expectSameInDosBox("cga", read(text).failing({.room = 0}), {altH, "y"});
    expectSameInDosBox("cga", read(text).with(" /h").failing({.room = 0}), {"y"});
}

// The copy comes last, to show any record that the stack has reached.
TEST(Dos, TheLargestDocuments) {
    const Script keys{end, "fthe end\r", f1, esc, "1\b\r", altF, "y", end};
    expectSameInDosBox("vgaonly", read(textOfSize(Sandbox().documentRoom())), keys);
    // 32766 newlines and a last line without one make 32767 lines, the most that `bind` takes.
    expectSameInDosBox("vgaonly", read(std::string(32766, '\n') + "the end"), keys);
}

// DOSBox has nothing older than a 386, so the program is made to see the flags that a 286 shows.
TEST(Dos, RefusesAnOlderProcessor) {
    std::string program = Sandbox().bind("dos", text, "READER.EXE");
    const std::string setFlags = "\xB8\x00\x40\x50\x9D"s; // mov ax, 4000h; push ax; popf
    // This is the high byte of 4000h. With 0 there, the program does not set bit 14 of the flags,
    // which a 286 in real mode keeps clear.
    program.at(program.find(setFlags) + 2) = 0x00;
    const Outcome run = pressInDosBox(program, "cga", read(text).redirected(), {});
    EXPECT_EQ(run.redirected, "This program needs a 386 or newer processor.\r\n");
    EXPECT_EQ(run.returnCode, 1);
}

} // namespace
} // namespace tests
