// Where the view goes: each function gives a top line that lies inside the document.
#pragma once

#include "viewer/state.h"

#include <algorithm>

namespace viewer {

// Before the start gives the first line; anywhere past the end leaves the view where it is.
inline LineIndex clampTopLine(int wanted) {
    if (wanted >= header().lineCount)
        return state.shownTop;
    return static_cast<LineIndex>(std::max(wanted, 0));
}

inline LineIndex pageDownTarget() {
    return clampTopLine(state.lineCursor);
}

inline LineIndex pageUpTarget() {
    return clampTopLine(state.shownTop - linesPerPage);
}

inline LineIndex lineUpTarget() {
    return clampTopLine(state.shownTop - 1);
}

// Only a full page moves on, so scrolling stops with one blank row under the last line.
inline LineIndex lineDownTarget() {
    return clampTopLine(std::max<int>(state.lineCursor - linesPerPage + 1, state.shownTop));
}

inline LineIndex endTarget() {
    return clampTopLine(header().lineCount - linesPerPage);
}

// Pages count from 1, on a fixed grid from the first line.
inline LineIndex pageToLine(int page) {
    return clampTopLine((page - 1) * linesPerPage);
}

} // namespace viewer
