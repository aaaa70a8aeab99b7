// What a test sees of the reader.
#pragma once

#include "platform/text_mode.h"

#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

std::ostream& operator<<(std::ostream& stream, Position position);

namespace tests {

// driver.s writes the same layout.
struct Screen {
    std::array<std::array<Cell, screenColumns>, screenRows> cells;
    Position cursor;
    CursorShape cursorShape;
    uint8_t border;
    uint8_t bells; // since the start

    // In CP437, with 00h as a blank and without the blanks at the end.
    std::string row(int number) const;

    // As in "20 20 1F".
    std::string attributes(int row, int column, int count) const;

    bool operator==(const Screen&) const = default;
};
static_assert(sizeof(Screen) == 4006);

std::ostream& operator<<(std::ostream& stream, const Screen& screen);

struct Outcome {
    std::vector<Screen> screens;   // one for each wait, and one at the exit
    std::optional<int> returnCode; // none if the reader was still waiting when the script ran out
    std::string printed;
    std::string redirected;
    std::map<std::string, std::string> files;

    const Screen& screen() const { return screens.back(); }

    // For documents made by numberedLines.
    int topLine() const;

    // The text area's cells in one attribute, as in "3,10:word": row, column and characters.
    std::string highlight(Attribute attribute = 0x4E) const;
};

} // namespace tests
