// The display as a whole, and the cursor's shape.
#pragma once

namespace viewer {

void detectVideoSegment();

// Blanks all of video memory in the screen attribute, and gives the border its background colour.
void resetScreen();

// Blanks the 25 rows in the screen attribute.
void clearScreen();

// Returns at once during a retrace.
void waitRetrace();

void saveCursorShape();
void hideCursor();
void showCursor();

} // namespace viewer
