/*
 * Carries out the console's cursor movement and scrolling on a flat array of cells, and lays out
 * the command tail as DOS does. Text passes byte by byte through the cursor, which wrapping and
 * line feeds keep on the screen.
 */
#include "platform/hosted/pc.h"

#include "platform/bios.h"

#include <algorithm>

namespace hosted {

Display Display::monochrome() {
    Display display;
    display.segment = adapter::monoSegment;
    display.equipment = bios::monoDisplayBits;
    return display;
}

std::span<const Cell, screenColumns> Display::row(size_t number) const {
    return std::span(memory).subspan(number * screenColumns).first<screenColumns>();
}

void Display::teletype(Bytes text) {
    for (const uint8_t byte : text) {
        switch (byte) {
        case ascii::bell:
            ++bells;
            break;
        case ascii::backspace:
            if (cursor.column > 0)
                --cursor.column;
            break;
        case ascii::carriageReturn:
            cursor.column = 0;
            break;
        case ascii::lineFeed:
            lineFeed();
            break;
        default:
            at(cursor).character = byte;
            // Wrapping at once keeps the column below screenColumns, so the next store stays in
            // its row.
            if (++cursor.column == screenColumns) {
                cursor.column = 0;
                lineFeed();
            }
        }
    }
}

void Display::lineFeed() {
    if (cursor.row < screenRows - 1) {
        ++cursor.row;
        return;
    }
    // Memory may hold more than the visible screen; only the visible rows scroll.
    const auto screen = std::span(memory).first<size_t{screenRows} * screenColumns>();
    std::shift_left(screen.begin(), screen.end(), screenColumns);
    std::ranges::fill(screen.last<screenColumns>(), Cell{' ', greyOnBlack});
}

void Pc::setCommandTail(std::string_view tail) {
    // Two bytes are kept back for the length and the carriage return: " a" is stored as 2, ' ',
    // 'a', 0Dh.
    tail = tail.substr(0, commandArea.size() - 2);
    commandArea[0] = static_cast<uint8_t>(tail.size());
    std::ranges::copy(tail, &commandArea[1]);
    commandArea[1 + tail.size()] = ascii::carriageReturn;
}

} // namespace hosted
