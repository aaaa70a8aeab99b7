// Finding a text or a marker. A search is set up once; each run then goes on from the last.
#pragma once

#include "viewer/document.h"

namespace viewer {

// Asks for a text and sets up its search from the top line shown. False if nothing was typed.
bool findString();

// Sets up the search for one byte, from the line after the match or after the top line shown.
void setupMarkerSearch(uint8_t markerByte);

// Gives the top line to show: that of the match's page, or after a miss, which rings the bell, the
// line that the search set out from.
LineIndex runSearch();

} // namespace viewer
