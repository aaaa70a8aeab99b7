/*
 * Runs the program from set-up to exit. Each turn of the loop draws the page if a redraw is
 * pending, colours the match and waits for one key, whose step leaves the next top line in the
 * shared state.
 */
#include "viewer/viewer.h"

#include "viewer/command_line.h"
#include "viewer/console/display.h"
#include "viewer/console/keys.h"
#include "viewer/console/screen.h"
#include "viewer/exit.h"
#include "viewer/key_step.h"
#include "viewer/match.h"
#include "viewer/page.h"
#include "viewer/state.h"

namespace viewer {
namespace {

void initViewer() {
    hideCursor();
    detectVideoSegment();
    parseCommandLine(); // first, so that its texts appear on the screen that DOS left
    if (colourDisplay()) {
        state.screenAttribute = header().normalAttribute;
        resetScreen();
    } else {
        clearScreen();
    }
    drawInitialStatusLine();
}

void drawPage() {
    // Kept before drawing, which moves lineCursor past the last line shown.
    state.shownTop = state.lineCursor;
    if (state.directVideo)
        drawPageDirect();
    else
        drawPageStdout();
}

} // namespace

void runViewer() {
    initMouse();
    // Has to come before initViewer, which hides the cursor.
    saveCursorShape();
    initViewer();
    do {
        if (state.redrawPending)
            drawPage();
        highlightMatch();
    } while (runKeyStep() == Step::goOn);
    clearScreen();
    drawStatusLine();
    resetScreenAndExit();
}

} // namespace viewer
