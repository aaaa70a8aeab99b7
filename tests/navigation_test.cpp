// Moving about: by keys, by the mouse and by page number.

#include "tests/support/reading.h"

namespace tests {
namespace {

struct Move {
    int lines;
    Script keys;
    int top;
};

void expectTopLines(const std::vector<Move>& table) {
    for (const Move& row : table) {
        TRACE_ROW(row, table);
        // Each row runs with and without `/s`, which must not change where the keys lead.
        for (const char* tail : {"", " /s"})
            EXPECT_EQ(read(numberedLines(row.lines)).with(tail).press(row.keys).topLine(), row.top);
    }
}

TEST(Navigation, PagesAndScrolls) {
    expectTopLines({
        {418, {pgDn, pgDn}, 48},
        {418, {down, pgDn}, 25},
        {418, {pgDn, pgDn, up, pgUp}, 23},
        {418, {down, down, pgUp}, 0},
        {418, {up}, 0},
        {418, {end}, 394},
        {418, {end, pgDn}, 394},
        {418, {end, down, down}, 395},
        {418, {end, home}, 0},
        {24, {pgDn}, 0},
        {24, {down, down}, 1},
        {25, {pgDn, pgDn}, 24},
        {10, {end, down, pgDn}, 0},
        {32767, {end, down, down, pgDn}, 32744},
    });
}

TEST(Navigation, AShortLastPageDoesNotMisdirectTheKeys) {
    // Page 18 begins at 17 * 24 = 408 and has ten lines. Down and PgDn stay there, and the other
    // two reckon from 408, not from the 394 of End.
    expectTopLines({
        {418, {"018\r", down}, 408},
        {418, {"018\r", pgDn}, 408},
        {418, {"018\r", pgUp}, 384},
        {418, {"018\r", up}, 407},
    });
}

TEST(Navigation, AKeyThatChangesNothingChangesNothing) {
    const Script idleKeys[] = {{left}, {"x"}, {"\xE9"}, {"12", esc}, {"f\r"}, {f7, esc}};
    for (const Script& idle : idleKeys) {
        TRACE_ROW(idle, idleKeys);
        for (const auto& [key, top] : {std::pair{pgDn, 72}, {down, 49}, {pgUp, 24}}) {
            Script keys = idle;
            keys.insert(keys.begin(), {pgDn, pgDn});
            keys.emplace_back(key);
            EXPECT_EQ(read(numberedLines(100)).press(keys).topLine(), top);
        }
    }
}

TEST(Navigation, CharactersAreNotTakenForScanCodesNorTheReverse) {
    constexpr Event insertKey{.scanCode = 'R'};
    // Taken as scan codes, these characters would be function keys, arrows and page keys: Q is
    // 51h, PgDn, and G is 47h, Home. PgDn goes first so that a move upwards would show as well.
    const Outcome run = read(numberedLines(100)).press({pgDn, "AB<=!#;QIHPGO", insertKey});
    for (const Screen& screen : std::span(run.screens).subspan(1))
        EXPECT_EQ(screen.cells, run.screens[1].cells);
    EXPECT_EQ(run.screen().bells, 0);
}

TEST(Mouse, ActsAsKeys) {
    // A motion of 10 is ignored, and two of them do not add up; above that it is one line, whether
    // 11 or 300. In the last row the click waits until the prompt is done: page 2 gives 24, and
    // the click makes it 48.
    expectTopLines({
        {100, {leftClick}, 24},
        {100, {Event{.leftPresses = 2}}, 24},
        {100, {pgDn, leftHeld}, 23},
        {100, {motion(10), motion(10)}, 0},
        {100, {motion(11), motion(300)}, 2},
        {100, {pgDn, motion(-10), motion(-11)}, 23},
        // The keyboard goes first, then the button, then the motion; none of them is lost.
        {100, {Event{.scanCode = scan::home, .leftPresses = 1, .motion = -20}}, 23},
        {100, {"1", leftClick, "2\r"}, 48},
    });
    EXPECT_EQ(read("text").press({Event{.leftPresses = 1, .rightPresses = 1}}).returnCode, 0);
}

TEST(Mouse, IsLeftAloneWithoutADriver) {
    const Outcome run =
        read(numberedLines(100)).withoutMouse().press({leftClick, rightClick, down});
    EXPECT_EQ(run.topLine(), 1);
}

TEST(PageJump, GoesToThePageTyped) {
    expectTopLines({
        {418, {"57\r"}, 144},
        {418, {down, "1007"}, 144},
        {418, {pgDn, "119\r"}, 24},
        {418, {pgDn, "1999"}, 24},
        {418, {pgDn, "10\r"}, 0},
        {418, {"1\b9\b/:a 1", Event{.scanCode = '5'}, "2\r"}, 264},
        {418, {pgDn, "1\r"}, 24},
        {418, {"018\r", "1\r"}, 394},
        {10, {"1\r"}, 0},
        {32767, {"1999"}, 23952},
    });
}

TEST(PageJump, PromptsOnTheStatusLine) {
    const Outcome run = read(numberedLines(100)).press({"923\b", esc});
    // Screen 0 is the one before any key, so this one follows the 3. The number begins at column
    // 51, which puts the cursor at 53.
    const Screen& typed = run.screens[3];
    EXPECT_EQ(typed.row(24).substr(40, 19), "#:Pa Page: 23   End");
    EXPECT_EQ(typed.cursor, (Position{24, 53}));
    EXPECT_EQ(typed.cursorShape, hosted::Display().cursorShape);

    const Screen& rubbedOut = run.screens[4];
    EXPECT_EQ(rubbedOut.cells[24][52], (Cell{' ', 0x4E}));
    EXPECT_EQ(rubbedOut.cursor, (Position{24, 52}));

    EXPECT_EQ(run.screen().cells, run.screens[0].cells);
    EXPECT_EQ(run.screen().cursorShape, cursorOff);
}

} // namespace
} // namespace tests
