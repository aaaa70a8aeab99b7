/*
 * Draws a page by one of two routes: cell by cell into video memory, or as text through standard
 * output. Only the direct route acts on colour codes; the other sends them on as characters. Both
 * count lineCursor up for each line drawn, and paging and the highlight later read from it where
 * the page ended.
 */
#include "viewer/page.h"

#include "platform/adapter.h"
#include "platform/dos.h"
#include "viewer/console/display.h"
#include "viewer/console/screen.h"
#include "viewer/state.h"

#include <algorithm>

namespace viewer {
namespace {

// With 100 lines and lineCursor at 96, 4 rows are left. Each loop asks once, at its start, because
// lineCursor grows as it draws.
int rowsToDraw() {
    return std::min(linesPerPage, header().lineCount - state.lineCursor);
}

// Gives the attribute that the line ends in. Nothing clips: a wide line runs on into the next row.
// Out of line, the loop has the registers to itself.
[[gnu::noinline]] Attribute drawLineRecord(LineRecord record, int offset,
                                           Attribute runningAttribute) {
    const auto put = [&](uint8_t character) {
        adapter::storeCell(offset, {character, runningAttribute});
        offset += sizeof(Cell);
    };
    for (const uint8_t byte : record.text()) {
        if (byte == ascii::tab) {
            for (int blank = 0; blank < tabBlanks; ++blank)
                put(' ');
        } else if (const ColourPair* pair = colourPairOf(byte)) {
            // A colour's code switches it on and the same code again returns to normalAttribute;
            // another colour's code switches straight over.
            const bool isOn = runningAttribute == pair->attribute;
            runningAttribute = isOn ? header().normalAttribute : pair->attribute;
        } else {
            if (!state.skipRetraceWait)
                waitRetrace();
            put(byte);
        }
    }
    return runningAttribute;
}

} // namespace

void drawPageDirect() {
    clearTextArea();
    // Colour left on at a line's end runs on into the next row, but not into the next page, which
    // starts afresh here.
    Attribute runningAttribute = state.screenAttribute;
    LineRecord record = findLine(state.lineCursor + 1);
    for (int row = 0, rows = rowsToDraw(); row < rows; ++row, record = record.next()) {
        runningAttribute = drawLineRecord(record, row * rowBytes, runningAttribute);
        ++state.lineCursor;
    }
}

void drawPageStdout() {
    clearTextArea();
    drawStatusLine();
    setCursor({0, 0});
    LineRecord record = findLine(state.lineCursor + 1);
    for (int row = 0, rows = rowsToDraw(); row < rows; ++row, record = record.next()) {
        writeStdout(expandTabs(record.text()));
        if (needsLineEnd(record))
            writeStdout(lineEnd);
        ++state.lineCursor;
    }
    setCursor({state.matchRow, state.matchColumn});
}

Bytes expandTabs(Bytes text) {
    // The command tail has been read by now, so its place is free.
    const std::span<uint8_t, workBufferSize> workBuffer = dos::commandArea();
    size_t length = 0;
    for (const uint8_t byte : text) {
        // A tab is a fixed run of blanks, not a move to a tab stop; computeMatchScreenColumn
        // counts the same width.
        if (byte == ascii::tab) {
            for (int blank = 0; blank < tabBlanks; ++blank)
                workBuffer[length++] = ' ';
        } else {
            workBuffer[length++] = byte;
        }
    }
    return workBuffer.first(length);
}

} // namespace viewer
