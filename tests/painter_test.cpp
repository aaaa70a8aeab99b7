// From the PC's screen to a terminal's bytes.

#include "platform/terminal/painter.h"
#include "tests/support/reading.h"

namespace tests {
namespace {

// What it takes to go from a blank screen to one with these cells from row 2, column 3 on.
std::string change(hosted::Display display, const std::vector<Cell>& cells) {
    terminal::Painter painter({25, 80}, true);
    display.cursorShape = cursorOff;
    painter.frame(display);
    std::ranges::copy(cells, &display.at({2, 3}));
    std::string frame = painter.frame(display);
    EXPECT_EQ(painter.frame(display), "");
    return frame;
}

TEST(Painter, SendsOnlyWhatChanged) {
    std::vector<Cell> cells(30, {0x00, 0x07});
    cells[0].character = 'a';
    cells[2].character = 0x1B;
    cells[20].character = 0xFF;
    cells[29].character = 0x9B;
    EXPECT_EQ(change({}, cells), "\33[3;4Ha ←\33[26C¢");
}

TEST(Painter, Colours) {
    EXPECT_EQ(change({}, {{'a', 0x1F}, {'b', 0x4E}, {'c', 0xA3}, {'d', 0x58}}),
              "\33[3;4H\33[97;44ma\33[93;41mb\33[36;102mc\33[90;45md");
}

TEST(Painter, MonochromeAttributes) {
    const hosted::Display mono = hosted::Display::monochrome();
    EXPECT_EQ(change(mono, {{'a', 0x4E}, {'b', 0xF0}, {'c', 0x01}, {'d', 0x00}, {'e', 0x20}}),
              "\33[3;4H\33[0;1ma\33[0;7mb\33[0;4mc\33[0;8md\33[0me");
    // Erasing would lose the reverse video.
    EXPECT_EQ(change(mono, std::vector<Cell>(77, {' ', 0x70})),
              "\33[3;4H\33[0;7m" + std::string(77, ' '));
}

} // namespace
} // namespace tests
