// The display adapter itself: its memory and two of its registers.
#pragma once

#include "platform/text_mode.h"

namespace adapter {

constexpr uint16_t colourSegment = 0xB800;
constexpr uint16_t monoSegment = 0xB000;
constexpr int memoryCells = 8192;

// Says where video memory is, for the three calls that follow. Their offsets are in bytes.
void selectSegment(uint16_t segment);
void storeCell(int offset, Cell cell);
void storeAttribute(int offset, Attribute attribute);
void fillFromStart(int count, Cell cell);

bool inVerticalRetrace();
void setModeControl(uint8_t value);

} // namespace adapter
