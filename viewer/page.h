// Drawing a page, in either of the two ways.
#pragma once

#include "viewer/document.h"

namespace viewer {

// Both draw the page that begins at the line cursor, and leave the cursor one past its last line.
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

// The console begins a new row by itself after a line that fills one.
inline bool needsLineEnd(LineRecord record) {
    return record.readRecordLength() < screenColumns;
}

} // namespace viewer
