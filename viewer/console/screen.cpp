/*
 * Puts the status line on the screen cell by cell through the BIOS, sends text to standard output,
 * and blanks the rows above the status line. The shared state decides how: pauseMode picks the
 * status line, directVideo the way of blanking, and skipRetraceWait whether direct blanking waits
 * first.
 */
#include "viewer/console/screen.h"

#include "platform/adapter.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "viewer/console/display.h"

namespace viewer {
namespace {

constexpr Window textArea{{0, 0}, {linesPerPage - 1, screenColumns - 1}};
constexpr Position cursorRest{statusRow, 34};

// 18h and 19h are the up and the down arrow.
constexpr Bytes normalStatusLine =
    u" ESC:Exit   F1:Help   F/R:Find/Repeat   #:Page   Home   End   PgUp  \x18\x19  PgDn   "_cp437;
constexpr Bytes pauseStatusLine =
    u" Press Any Key to Continue                                         ESC to Quit "_cp437;

// The cells written are columns 0 to 78, so column 79 of the status row keeps what it had.
constexpr size_t statusLineLength = 79;
static_assert(normalStatusLine.size() == statusLineLength);
static_assert(pauseStatusLine.size() == statusLineLength);

void writeStatusText(Bytes text) {
    for (uint8_t statusColumn = 0; statusColumn < statusLineLength; ++statusColumn) {
        setCursor({statusRow, statusColumn});
        bios::writeCell({text[statusColumn], header().statusAttribute});
    }
}

} // namespace

void setCursor(Position position) {
    bios::setCursorPosition(position);
}

void writeStdout(Bytes text) {
    dos::write(dos::stdoutHandle, text);
}

void clearTextArea() {
    if (!state.directVideo) {
        bios::clearWindow(textArea, state.screenAttribute);
        return;
    }
    if (!state.skipRetraceWait)
        waitRetrace();
    // 24 rows of 80 columns are 1920 cells, so the fill stops just before the status row.
    adapter::fillFromStart(linesPerPage * screenColumns, {0x00, header().normalAttribute});
}

void drawInitialStatusLine() {
    writeStatusText(state.pauseMode ? pauseStatusLine : normalStatusLine);
}

void drawStatusLine() {
    drawInitialStatusLine();
    setCursor(cursorRest);
}

} // namespace viewer
