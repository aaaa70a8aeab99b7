// A key that has no character arrives as the byte 00h followed by one of these.
#pragma once

#include "platform/bytes.h"

namespace scan {

constexpr uint8_t prefix = 0x00;

constexpr uint8_t altF = 0x21;
constexpr uint8_t altH = 0x23;
constexpr uint8_t f1 = 0x3B;
constexpr uint8_t f2 = 0x3C;
constexpr uint8_t f3 = 0x3D;
constexpr uint8_t f4 = 0x3E;
constexpr uint8_t f5 = 0x3F;
constexpr uint8_t f6 = 0x40;
constexpr uint8_t f7 = 0x41;
constexpr uint8_t f8 = 0x42;
constexpr uint8_t home = 0x47;
constexpr uint8_t up = 0x48;
constexpr uint8_t pgUp = 0x49;
constexpr uint8_t left = 0x4B;
constexpr uint8_t right = 0x4D;
constexpr uint8_t end = 0x4F;
constexpr uint8_t down = 0x50;
constexpr uint8_t pgDn = 0x51;

} // namespace scan
