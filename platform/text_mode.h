// The 80 by 25 text screen, as the BIOS and the adapter both see it.
#pragma once

#include "platform/bytes.h"

constexpr int screenColumns = 80;
constexpr int screenRows = 25;

// Background colour in the high four bits, foreground colour in the low four.
using Attribute = uint8_t;
constexpr Attribute greyOnBlack = 0x07;
constexpr Attribute brightForeground = 0x08;

struct Cell {
    uint8_t character;
    Attribute attribute;

    bool operator==(const Cell&) const = default;
};
static_assert(sizeof(Cell) == 2 && offsetof(Cell, attribute) == 1);

constexpr int rowBytes = screenColumns * sizeof(Cell);

struct Position {
    uint8_t row;
    uint8_t column;

    bool operator==(const Position&) const = default;
};

// Both corners belong to the window.
struct Window {
    Position topLeft;
    Position bottomRight;
};

// The first and the last scan line that the cursor covers.
struct CursorShape {
    uint8_t start;
    uint8_t end;

    bool operator==(const CursorShape&) const = default;
};

// Bit 5 of the start line switches the cursor off.
constexpr CursorShape cursorOff{0x20, 0x00};
