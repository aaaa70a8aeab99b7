// Start-up, page drawing, the help box and the exit.

#include "tests/support/reading.h"

namespace tests {
namespace {

using hosted::Display;
using hosted::pc;
using testing::Each;

// Ends at PgDn with no padding, because Screen::row cuts trailing blanks.
const std::string statusLine =
    " ESC:Exit   F1:Help   F/R:Find/Repeat   #:Page   Home   End   PgUp  \x18\x19  PgDn";

TEST(StartUp, OnAColourDisplay) {
    const Screen screen = read(numberedLines(100)).press({}).screen();
    EXPECT_EQ(screen.row(0), "0");
    EXPECT_EQ(screen.row(23), "23");
    EXPECT_EQ(screen.row(24), statusLine);
    EXPECT_EQ(screen.attributes(0, 0, 2), "1F 1F");
    EXPECT_EQ(screen.attributes(24, 77, 3), "4E 4E 1F");
    EXPECT_EQ(screen.cursor, (Position{24, 78}));
    EXPECT_EQ(screen.cursorShape, (CursorShape{0x20, 0x00}));
    EXPECT_EQ(screen.border, 1);
    EXPECT_EQ(pc.display.modeControl, 0x09);
    EXPECT_EQ(pc.display.memory.back(), (Cell{' ', 0x1F}));
}

TEST(StartUp, OnAMonochromeDisplay) {
    const Screen screen = read("aΓbΓc").on(Display::monochrome()).press({}).screen();
    EXPECT_EQ(screen.row(0), "abc");
    // The a and c are 07 and the b between the two Γ codes is 1F. The fourth cell lies past the
    // end of the text and is 1F too.
    EXPECT_EQ(screen.attributes(0, 0, 4), "07 1F 07 1F");
    EXPECT_EQ(screen.attributes(24, 78, 2), "4E 07");
    EXPECT_EQ(pc.display.modeControl, 0);
}

// An EGA mode decides alone: 0 gives B800 although the equipment word has both bits of 0x30 set.
// Without one, only those two bits count, and both must be set for B000: 0x4231 has them, while
// 0x0010 and 0x0020 have one each.
TEST(StartUp, BelievesAnEgaOverTheEquipmentList) {
    const struct {
        std::optional<uint8_t> egaMode;
        uint16_t equipment;
        uint16_t segment;
    } table[] = {
        {0, 0x0030, 0xB800},  {1, 0x0020, 0xB000},  {{}, 0xFFCF, 0xB800},
        {{}, 0x0010, 0xB800}, {{}, 0x0020, 0xB800}, {{}, 0x4231, 0xB000},
    };
    for (const auto& row : table) {
        TRACE_ROW(row, table);
        const Display display{row.segment, row.equipment, row.egaMode};
        EXPECT_EQ(read("found").on(display).press({}).screen().row(0), "found");
    }
}

TEST(Exit, LeavesABlankScreenAndTheCursorAsItWasFound) {
    for (Display display : {Display(), Display::monochrome()}) {
        display.cursorShape = {3, 12};
        // A coloured x in the very last cell of memory shows whether the clearing on exit reaches
        // that far.
        display.memory.back() = {'x', 0x42};
        const Outcome run = read("text").on(display).press({"1\r", esc});
        EXPECT_EQ(run.returnCode, 0);
        EXPECT_THAT(pc.display.memory, Each(Cell{' ', 0x07}));
        EXPECT_EQ(run.screen().border, 0);
        EXPECT_EQ(run.screen().cursor, (Position{24, 34}));
        EXPECT_EQ(run.screen().cursorShape, display.cursorShape);
    }
}

// A tab is eight cells wherever it stands, so b lands on column 9 and not on a tab stop. Control
// bytes are drawn as characters, so the 07 rings no bell. The ␀ reads as a blank because
// Screen::row turns 0 into one.
TEST(Page, ShowsEveryByteButTabsAndColourCodes) {
    const Screen screen = read("a\tb\n\n\a\r␀é\u00A0").press({}).screen();
    EXPECT_EQ(screen.row(0), "a        b");
    EXPECT_THAT(screen.cells[1], Each(Cell{0x00, 0x1F}));
    EXPECT_EQ(screen.row(2), "\a\r \x82\xFF");
    EXPECT_EQ(screen.bells, 0);
}

// α turns 20 on for y and off for z. The last α is still on when ß switches straight to 50, which
// holds through the tab's eight cells and into the next line. After Down the second line is at the
// top, and no colour comes in from the line above.
TEST(Page, ColoursToggleAndCarryOnWithinThePage) {
    const Reading reading = read("xαyαzαß\t\ncarried" + std::string(30, '\n'));
    const Screen screen = reading.press({}).screen();
    EXPECT_EQ(screen.row(0), "xyz");
    EXPECT_EQ(screen.attributes(0, 0, 12), "1F 20 1F 50 50 50 50 50 50 50 50 1F");
    EXPECT_EQ(screen.attributes(1, 0, 1), "50");
    EXPECT_EQ(reading.press({down}).screen().attributes(0, 0, 1), "1F");
}

// The first pair names the tab, yet the tab still moves x to column 8. Of the two pairs for *, the
// earlier gives its 30.
TEST(Page, ATabComesBeforeAColourCodeAndAnEarlierPairBeforeALater) {
    Reading reading = read("\t*x");
    reading.header.colourPairs = {{{0x20, '\t'}, {0x30, '*'}, {0x40, '*'}}};
    const Outcome run = reading.press({"fx\r"});
    EXPECT_EQ(run.screens[0].attributes(0, 7, 2), "1F 30");
    EXPECT_EQ(run.highlight(), "0,8:x");
}

TEST(Page, WideLinesRunOn) {
    const std::string wide(99, 'w');
    const Outcome run = read(numberedLines(24, {{5, wide}, {23, wide}})).press({"x"});
    EXPECT_EQ(run.screens[0].row(6), "6" + std::string(19, 'w'));
    EXPECT_EQ(run.screens[0].row(24), std::string(21, 'w') + statusLine.substr(21));
    EXPECT_EQ(run.screen().row(24), statusLine);
}

TEST(Page, WaitsForTheRetraceOnlyWhenAsked) {
    read("\taαb").press({});
    EXPECT_EQ(pc.display.retraces, 1); // for the reset of the screen
    read("\taαb").with(" /c").press({});
    EXPECT_EQ(pc.display.retraces, 4); // and for the clear, and the two letters
}

// Colour codes go out as plain bytes here. A line of 80 characters gets no line break, since a
// full row already moves the output to the next one.
TEST(Page, ThroughStandardOutput) {
    const std::string x79(79, 'x');
    const Reading reading = read("\tα␀\n\n" + x79 + "\n" + x79 + "x\nlast").with(" /s");
    const Outcome run = reading.redirected().press({});
    EXPECT_EQ(run.redirected, "        \xE0\0\r\n\r\n"s + x79 + "\r\n" + x79 + "xlast\r\n");
    EXPECT_EQ(run.screen().row(24), statusLine);

    const Screen screen = reading.on(Display::monochrome()).press({}).screen();
    EXPECT_EQ(screen.row(4), "last");
    EXPECT_THAT(screen.cells[5], Each(Cell{' ', 0x07}));
    EXPECT_EQ(screen.cursor, (Position{0, 0}));

    const Reading fullRow = read(numberedLines(25, {{0, x79}})).with(" /s");
    EXPECT_EQ(fullRow.press({pgDn}).screen().row(0), "24");
}

TEST(Help, CoversACornerOfThePage) {
    const Reading reading = read(numberedLines(100, {{16, std::string(42, '.')}}));
    const Screen screen = reading.press({f1}).screen();
    EXPECT_EQ(screen.row(1), "\xB3    Help for Zembrovallisquintaret   \xB3");
    EXPECT_EQ(screen.row(15), '\xC0' + std::string(37, '\xC4') + '\xD9');
    EXPECT_EQ(screen.row(16), std::string(41, ' ') + "...");
    EXPECT_EQ(screen.row(17), "17");
    EXPECT_EQ(screen.attributes(16, 40, 2), "07 1F");
    EXPECT_EQ(reading.on(Display::monochrome()).press({f1}).screen().attributes(0, 0, 1), "0F");
}

TEST(Help, DropsEveryKeyUntilItIsClosed) {
    const Reading reading = read(numberedLines(100));
    for (const Event close : {esc, rightClick}) {
        const Outcome run = reading.press({pgDn, f1, pgDn, "f1", leftClick, f1, close});
        EXPECT_EQ(run.returnCode, std::nullopt);
        // screens[1] is the page after the first Page Down; the second one went to the help box
        // and had no effect.
        EXPECT_EQ(run.screen().cells, run.screens[1].cells);
    }
    EXPECT_EQ(reading.press({f1, esc, "03\r"}).topLine(), 48);
}

} // namespace
} // namespace tests
