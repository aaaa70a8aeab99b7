// From the PC's screen to the bytes that show it on a terminal.
#pragma once

#include "platform/hosted/pc.h"
#include "platform/terminal/window_size.h"

#include <string>

namespace terminal {

// Remembers what the terminal shows, so that each frame holds only what has changed.
class Painter {
public:
    // Starts afresh, on a window whose contents are not known.
    Painter(WindowSize size, bool terminalErasesInColour);

    std::string frame(const hosted::Display& display);

private:
    using Row = std::array<Cell, screenColumns>;

    void paintScreen(const hosted::Display& display);
    void paintRow(int row, std::span<const Cell, screenColumns> cells);
    void paintCursor(bool visible, int row, int column);
    void moveTo(int row, int column);
    void setPen(Attribute attribute);
    void put(Cell cell);

    WindowSize window;
    bool erasesInColour;
    bool monochrome = false;
    std::string output;

    // The terminal, once it has taken `output`.
    std::array<Row, screenRows> shown{}; // no cell is painted with the character 00h
    std::optional<Attribute> pen;
    int cursorRow = -1;
    int cursorColumn = -1;
    bool cursorShown = false;
};

} // namespace terminal
