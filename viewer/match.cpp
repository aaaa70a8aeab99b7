#include "viewer/match.h"

#include "platform/adapter.h"
#include "viewer/page.h"
#include "viewer/state.h"

#include <algorithm>

namespace viewer {
namespace {

constexpr Attribute monoHighlight = 0xF0;
constexpr int cellBytes = sizeof(Cell);

Attribute highlightAttribute() {
    return colourDisplay() ? header().statusAttribute | brightForeground : monoHighlight;
}

// Through the console a wide line pushes the lines after it along, and the screen scrolls if they
// pass its last row. The result is negative for a line that began above the top. Every byte
// is taken to fill a cell, which a bell, a backspace or a CR inside a line does not.
int matchLineCellOnConsole() {
    int cursor = 0;
    int lineStart = 0;
    LineRecord record = findLine(state.shownTop + 1);
    for (int line = state.shownTop; line < state.lineCursor; ++line, record = record.next()) {
        if (line == state.searchResumeLine)
            lineStart = cursor;
        cursor += static_cast<int>(expandTabs(record.text()).size());
        if (needsLineEnd(record))
            cursor += screenColumns - cursor % screenColumns;
    }
    const int rowsScrolled = std::max(cursor / screenColumns - (screenRows - 1), 0);
    return lineStart - rowsScrolled * screenColumns;
}

// Where the match's line begins in video memory.
int matchRowOffset() {
    return state.directVideo ? state.matchRow * rowBytes : matchLineCellOnConsole() * cellBytes;
}

// A colour code takes no cell when drawn directly; the console shows it as a character.
int computeMatchScreenColumn() {
    int matchScreenColumn = 0;
    const Bytes line = findLine(state.searchResumeLine + 1).text();
    for (const uint8_t byte : line.first(state.matchColumn)) {
        if (byte == ascii::tab)
            matchScreenColumn += tabBlanks;
        else if (!state.directVideo || !colourPairOf(byte))
            ++matchScreenColumn;
    }
    return matchScreenColumn;
}

} // namespace

void highlightMatch() {
    if (!state.matchHighlighted)
        return;
    const int start = matchRowOffset() + computeMatchScreenColumn() * cellBytes;
    const int end = start + state.searchField.charCount * cellBytes;
    for (int offset = std::max(start, 0); offset < end; offset += cellBytes)
        adapter::storeAttribute(offset, highlightAttribute());
}

void clearMatch() {
    state.matchRow = 0;
    state.matchColumn = 0;
    state.searchWrapLimit = 0;
    state.matchHighlighted = false;
}

} // namespace viewer
