/*
 * Ends the program through DOS, after showCursor has put back what saveCursorShape stored;
 * resetScreen takes its colours from state.
 */
#include "viewer/exit.h"

#include "platform/dos.h"
#include "viewer/console/display.h"
#include "viewer/state.h"

namespace viewer {

void exitProgram(ReturnCode code) {
    showCursor();
    dos::terminate(static_cast<uint8_t>(code));
}

void resetScreenAndExit() {
    state.screenAttribute = greyOnBlack;
    resetScreen();
    exitProgram(ReturnCode::success);
}

} // namespace viewer
