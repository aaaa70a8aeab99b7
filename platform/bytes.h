#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

using std::int16_t;
using std::int8_t;
using std::size_t;
using std::uint16_t;
using std::uint8_t;

// A counted run of bytes. Text in this form is CP437 and may hold 00h.
using Bytes = std::span<const uint8_t>;

// The control characters that mean something to the console or to the reader.
namespace ascii {
constexpr uint8_t bell = 0x07;
constexpr uint8_t backspace = 0x08;
constexpr uint8_t tab = 0x09;
constexpr uint8_t lineFeed = 0x0A;
constexpr uint8_t carriageReturn = 0x0D;
constexpr uint8_t escape = 0x1B;
} // namespace ascii
