// The display as a whole, and the cursor's shape.
#pragma once

namespace viewer {

void detectVideoSegment();

// Blanks 16 KB of video memory in the screen attribute, and gives the border its background colour.
void resetScreen();

// Blanks the 25 rows in the screen attribute.
void clearScreen();

// Waits until the display is in vertical retrace, which it may be already.
void waitRetrace();

void saveCursorShape();
void hideCursor();
void showCursor();

} // namespace viewer
