// Every variable of the viewer.
#pragma once

#include "platform/adapter.h"
#include "viewer/document.h"

namespace viewer {

constexpr int linesPerPage = 24;
constexpr uint8_t pageFieldCapacity = 3;
constexpr uint8_t searchFieldCapacity = 12;

// A short entry typed on the status row.
struct InputField {
    uint8_t capacity;
    uint8_t charCount = 0;
    std::array<uint8_t, searchFieldCapacity> characters{};
    uint8_t lowest; // compared as signed, which shuts out every byte from 80h up
    uint8_t highest;

    Bytes text() const { return {characters.data(), charCount}; }
};

struct ViewerState {
    // Settled at start-up.
    bool skipRetraceWait = true;
    bool directVideo = true; // otherwise pages go through standard output
    uint16_t videoSegment = 0;
    bool pauseMode = false;
    bool mousePresent = false;

    // The view.
    bool redrawPending = true;
    bool textAreaOverwritten = false; // by a dialog
    LineIndex lineCursor = 0;         // the top line to draw; once drawn, one past the last shown
    LineIndex shownTop = 0;
    Attribute screenAttribute = greyOnBlack;

    InputField pageField{.capacity = pageFieldCapacity, .lowest = '0', .highest = '9'};

    // The search: one pass to the end of the document, then at most one from its top.
    LineIndex searchResumeLine = 0; // the scan goes on after it; after a hit, the match's line
    uint16_t searchEndRecord = 0;   // the last record of this pass
    uint16_t searchWrapLimit = 0;   // the last record of the pass from the top
    bool searchMayWrap = false;
    InputField searchField{.capacity = searchFieldCapacity, .lowest = 0x20, .highest = 0x80};

    // The match. Column and row are 0 while there is none.
    uint8_t matchColumn = 0; // an index into the stored text of the line
    uint8_t matchRow = 0;
    bool matchHighlighted = false;
    bool searchByMarker = false;

    // The cursor's shape as the program found it.
    uint8_t savedCursorStart = 0;
    uint8_t savedCursorEnd = 0;
};

inline constinit ViewerState state;

inline bool colourDisplay() {
    return state.videoSegment == adapter::colourSegment;
}

} // namespace viewer
