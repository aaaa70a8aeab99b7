// A text-mode PC in memory. The viewer reaches it through the services; its host shows it to
// someone and feeds it input.
#pragma once

#include "platform/adapter.h"
#include "platform/dos.h"

#include <array>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

namespace hosted {

struct Display {
    // What is fitted, and what the BIOS says about it.
    uint16_t segment = adapter::colourSegment;
    uint16_t equipment = 0x0020;
    std::optional<uint8_t> egaMode;

    std::vector<Cell> memory = std::vector<Cell>(adapter::memoryCells, {' ', greyOnBlack});
    uint16_t selectedSegment = 0;
    Position cursor{0, 0};
    CursorShape cursorShape{6, 7};
    int bells = 0;

    // A terminal has no use for the rest, but a test can look at it.
    uint8_t border = 0;
    uint8_t modeControl = 0;
    int retraces = 0; // how many the program has waited for
    bool inRetrace = true;

    static Display monochrome();

    Cell& at(Position position) { return memory[position.row * screenColumns + position.column]; }
    std::span<const Cell, screenColumns> row(size_t number) const;
    bool cursorVisible() const { return (cursorShape.start & cursorOff.start) == 0; }

    // The DOS console: it sets characters only, wraps at the right edge and scrolls at the bottom.
    void teletype(Bytes text);

private:
    void lineFeed();
};

struct Mouse {
    bool installed = true;
    std::array<uint16_t, 2> presses{}; // by mouse::Button
    bool leftIsDown = false;
    std::deque<int16_t> motions; // one for each read of the counters

    bool hasNews() const {
        return installed && (presses[0] > 0 || presses[1] > 0 || !motions.empty());
    }
};

struct Pc {
    Display display;
    Mouse mouse;
    std::deque<uint8_t> keyboard;
    std::array<uint8_t, dos::commandAreaSize> commandArea{0, ascii::carriageReturn};

    void setCommandTail(std::string_view tail);
};

inline Pc pc;

} // namespace hosted
