#include "platform/terminal/painter.h"

#include "platform/cp437.h"

#include <algorithm>
#include <utility>

namespace terminal {
namespace {

using std::to_string;

constexpr int statusRow = screenRows - 1;
constexpr WindowSize smallestWindow{statusRow, screenColumns};
constexpr std::string_view sizeNotice = "Needs a window of 80x24 or larger.";

// Up to this many cells, sending them costs no more than a command that skips or erases them.
constexpr int shortRun = 4;

bool isTooSmall(WindowSize window) {
    return window.rows < smallestWindow.rows || window.columns < smallestWindow.columns;
}

// The PC's colours are bits of blue, green, red and brightness; ANSI has red and blue swapped.
int ansiColour(int colour, int black) {
    const int brightness = (colour & 8) != 0 ? 60 : 0;
    return black + brightness + ((colour & 1) << 2 | (colour & 2) | (colour & 4) >> 2);
}

std::string colourRendition(Attribute attribute) {
    return to_string(ansiColour(attribute & 0x0F, 30)) + ';' +
           to_string(ansiColour(attribute >> 4, 40));
}

// As the monochrome adapter reads an attribute, except that nothing blinks.
bool isReverse(Attribute attribute) {
    return (attribute & 0x77) == 0x70;
}

bool isUnderlined(Attribute attribute) {
    return (attribute & 0x07) == 0x01;
}

std::string monoRendition(Attribute attribute) {
    if (isReverse(attribute))
        return "0;7";
    if ((attribute & 0x77) == 0x00)
        return "0;8";
    return std::string((attribute & brightForeground) != 0 ? "0;1" : "0") +
           (isUnderlined(attribute) ? ";4" : "");
}

void appendUtf8(std::string& text, char16_t character) {
    const auto append = [&](int byte) { text += static_cast<char>(byte); };
    if (character < 0x80)
        return append(character);
    if (character < 0x800) {
        append(0xC0 | character >> 6);
    } else {
        append(0xE0 | character >> 12);
        append(0x80 | (character >> 6 & 0x3F));
    }
    append(0x80 | (character & 0x3F));
}

Cell withPlainBlank(Cell cell) {
    if (cell.character == 0x00 || cell.character == 0xFF)
        cell.character = ' ';
    return cell;
}

} // namespace

Painter::Painter(WindowSize size, bool terminalErasesInColour)
    : window(size), erasesInColour(terminalErasesInColour), output("\33[?25l\33[m\33[H\33[2J") {
    if (isTooSmall(window))
        output += sizeNotice.substr(0, window.columns);
}

std::string Painter::frame(const hosted::Display& display) {
    if (!isTooSmall(window))
        paintScreen(display);
    return std::exchange(output, {});
}

// In a window one row short, the status row is lent the last row while a prompt is open on it.
void Painter::paintScreen(const hosted::Display& display) {
    monochrome = display.segment == adapter::monoSegment;
    const int lastRow = std::min(window.rows - 1, statusRow);
    const bool promptIsOpen = display.cursorVisible() && display.cursor.row == statusRow;
    for (int row = 0; row <= lastRow; ++row)
        paintRow(row, display.row(row == lastRow && promptIsOpen ? statusRow : row));
    paintCursor(display.cursorVisible(), std::min<int>(display.cursor.row, lastRow),
                display.cursor.column);
}

void Painter::paintRow(int row, std::span<const Cell, screenColumns> cells) {
    Row wanted;
    std::ranges::transform(cells, wanted.begin(), withPlainBlank);

    // Nothing changes from `end` on, and from `margin` on the row is blank in one attribute.
    int end = screenColumns;
    while (end > 0 && wanted[end - 1] == shown[row][end - 1])
        --end;
    const Cell blank{' ', wanted.back().attribute};
    int margin = screenColumns;
    while (margin > 0 && wanted[margin - 1] == blank)
        --margin;
    // Erasing leaves at most a background colour behind, and no other rendition.
    const bool erasable =
        monochrome ? !isReverse(blank.attribute) && !isUnderlined(blank.attribute) : erasesInColour;

    for (int column = 0; column < end; ++column) {
        if (wanted[column] == shown[row][column])
            continue;
        if (cursorRow == row && cursorColumn < column && column - cursorColumn <= shortRun)
            while (cursorColumn < column && wanted[cursorColumn].attribute == pen)
                put(wanted[cursorColumn]);
        moveTo(row, column);
        setPen(wanted[column].attribute);
        if (erasable && column >= margin && end - column > shortRun) {
            output += "\33[" + to_string(end - column) + 'X';
            break;
        }
        put(wanted[column]);
    }
    shown[row] = wanted;
}

void Painter::paintCursor(bool visible, int row, int column) {
    if (visible)
        moveTo(row, column);
    if (std::exchange(cursorShown, visible) != visible)
        output += visible ? "\33[?25h" : "\33[?25l";
}

void Painter::moveTo(int row, int column) {
    if (row == cursorRow && column == cursorColumn)
        return;
    if (row == cursorRow && column > cursorColumn)
        output += "\33[" + to_string(column - cursorColumn) + 'C';
    else
        output += "\33[" + to_string(row + 1) + ';' + to_string(column + 1) + 'H';
    cursorRow = row;
    cursorColumn = column;
}

void Painter::setPen(Attribute attribute) {
    if (pen != attribute)
        output += "\33[" + (monochrome ? monoRendition : colourRendition)(attribute) + 'm';
    pen = attribute;
}

// Every byte goes out as a glyph, so no document can send the terminal a command.
void Painter::put(Cell cell) {
    appendUtf8(output, cp437::glyphs[cell.character]);
    ++cursorColumn;
}

} // namespace terminal
