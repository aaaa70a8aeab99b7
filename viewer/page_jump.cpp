/*
 * Turns a typed digit into a prompt on the status row, and the number entered there into a top
 * line.
 */
#include "viewer/page_jump.h"

#include "viewer/console/display.h"
#include "viewer/console/screen.h"
#include "viewer/input_field.h"
#include "viewer/navigation.h"

namespace viewer {
namespace {

constexpr Bytes pagePrompt = u" Page:     "_cp437;
constexpr Position pagePromptStart{statusRow, 44};
constexpr Position pageEntryStart{statusRow, 51};

void showPagePrompt() {
    setCursor(pagePromptStart);
    writeStdout(pagePrompt);
    setCursor(pageEntryStart);
}

Entry askPageNumber() {
    showCursor();
    showPagePrompt();
    return editInputField(state.pageField);
}

// Without a number the last line shown goes to the bottom row, which fills a short last page.
LineIndex parsePageNumber() {
    if (state.pageField.charCount == 0)
        return clampTopLine(state.lineCursor - linesPerPage);
    int pageAccumulator = 0;
    for (const uint8_t digit : state.pageField.text())
        pageAccumulator = pageAccumulator * 10 + (digit - '0');
    return pageToLine(pageAccumulator);
}

} // namespace

LineIndex handleCharacterKey(KeyCode key) {
    const bool isDigit = key.low >= '0' && key.low <= '9';
    const bool pageJump = isDigit && askPageNumber() == Entry::finished;
    drawStatusLine();
    hideCursor();
    if (!pageJump)
        return state.lineCursor;
    // handleOtherKey has withdrawn the redraw, so a jump must ask for it again.
    state.redrawPending = true;
    return parsePageNumber();
}

} // namespace viewer
