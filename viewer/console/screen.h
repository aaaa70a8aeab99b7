// Writing on the screen: the text area in rows 0 to 23, and the status line below it.
#pragma once

#include "platform/cp437.h"
#include "viewer/state.h"

namespace viewer {

constexpr uint8_t statusRow = linesPerPage;
constexpr Bytes lineEnd = u"\r\n"_cp437;

void setCursor(Position position);

// The console sets characters only: the text shows in the attributes that the cells already have.
void writeStdout(Bytes text);

void clearTextArea();

// These two differ only in where they leave the cursor.
void drawInitialStatusLine();
void drawStatusLine();

} // namespace viewer
