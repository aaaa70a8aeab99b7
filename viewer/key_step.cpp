#include "viewer/key_step.h"

#include "viewer/console/keys.h"
#include "viewer/exit.h"
#include "viewer/help.h"
#include "viewer/match.h"
#include "viewer/navigation.h"
#include "viewer/output.h"
#include "viewer/page_jump.h"
#include "viewer/search.h"

namespace viewer {
namespace {

// What a command leaves for the rest of the step: a search to run, or else a key to act on.
struct AfterCommand {
    bool searchSetUp = false;
    KeyCode key = noKey;
};

// Two letters stand in for function keys; no other character is a command.
uint8_t commandScanCode(KeyCode key) {
    if (!key.isCharacter())
        return key.low;
    if (key.low == 'F' || key.low == 'f')
        return scan::f7;
    if (key.low == 'R' || key.low == 'r')
        return scan::f8;
    return noKey.low;
}

AfterCommand handleCommandKey(KeyCode key) {
    if (state.pauseMode)
        return {.key = key};
    switch (commandScanCode(key)) {
    case scan::f1:
        return {.key = showHelp()};
    case scan::f2:
        setupMarkerSearch(chapterMarker);
        return {.searchSetUp = true};
    case scan::f3:
        setupMarkerSearch(secondMarker);
        return {.searchSetUp = true};
    case scan::f7:
        return {.searchSetUp = findString()};
    case scan::f8: // repeats the find: the last search is still set up
        return {.searchSetUp = true};
    case scan::altF:
        return {.key = cloneDocument()};
    case scan::altH:
        return {.key = printDocument()};
    default:
        return {.key = key};
    }
}

LineIndex handlePauseKey() {
    if (state.lineCursor >= header().lineCount)
        resetScreenAndExit();
    return pageDownTarget();
}

// After a dialog, such a key is spent on bringing the page back.
LineIndex handleOtherKey(KeyCode key) {
    if (state.textAreaOverwritten) {
        state.textAreaOverwritten = false;
        return state.shownTop;
    }
    state.redrawPending = false;
    return key.isCharacter() ? handleCharacterKey(key) : state.lineCursor;
}

LineIndex handleNavigationKey(KeyCode key) {
    if (key.isCharacter())
        return handleOtherKey(key);
    switch (key.low) {
    case scan::pgDn:
        return pageDownTarget();
    case scan::pgUp:
        return pageUpTarget();
    case scan::up:
        return lineUpTarget();
    case scan::down:
        return lineDownTarget();
    case scan::home:
        return 0;
    case scan::end:
        return endTarget();
    default:
        return handleOtherKey(key);
    }
}

} // namespace

Step runKeyStep() {
    state.redrawPending = true;
    const auto [searchSetUp, key] = handleCommandKey(getKey());
    if (searchSetUp) {
        state.lineCursor = runSearch();
        return Step::goOn;
    }
    clearMatch();
    if (key.isEscape())
        return Step::quit;
    state.lineCursor = state.pauseMode ? handlePauseKey() : handleNavigationKey(key);
    return Step::goOn;
}

} // namespace viewer
