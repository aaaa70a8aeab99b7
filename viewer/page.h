// Drawing a page, in either of the two ways.
#pragma once

#include "viewer/document.h"

namespace viewer {

// Both draw the page that begins at `lineCursor`, and leave that one past the last line drawn.
void drawPageDirect();
void drawPageStdout();

// The result lies in the work buffer, and is good until the next call.
Bytes expandTabs(Bytes text);

// The first pair that has this byte as its code, if any.
inline const ColourPair* colourPairOf(uint8_t byte) {
#pragma GCC unroll 3 // this runs for every byte drawn
    for (const ColourPair& pair : header().colourPairs)
        if (pair.codeByte == byte)
            return &pair;
    return nullptr;
}

// A record of 80 bytes or more is left to the console's own wrap. It is the stored length that
// counts, not the width with the tabs expanded.
inline bool needsLineEnd(LineRecord record) {
    return record.readRecordLength() < screenColumns;
}

} // namespace viewer
