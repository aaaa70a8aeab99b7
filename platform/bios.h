// What the viewer asks of the BIOS. Everything happens on display page 0.
#pragma once

#include "platform/text_mode.h"

namespace bios {

// Bits 4 and 5 of the equipment word give the display that the machine started with.
constexpr uint16_t displayBits = 0x30;
constexpr uint16_t monoDisplayBits = 0x30;
uint16_t equipment();

struct EgaInformation {
    uint8_t memorySize;
    uint8_t mode; // 0 for colour

    bool operator==(const EgaInformation&) const = default;
};

// The answer overwrites the request, so a BIOS older than the EGA hands the request back.
constexpr EgaInformation egaRequest{0x10, 0x00};
EgaInformation egaInformation();

CursorShape cursorShape();
void setCursorShape(CursorShape shape);
Position cursorPosition();
void setCursorPosition(Position position);

// None of these moves the cursor, and no character acts as a control.
void clearWindow(Window window, Attribute attribute);
void writeCell(Cell cell);
void writeCharacter(uint8_t character);

void setBorder(uint8_t colour);

} // namespace bios
