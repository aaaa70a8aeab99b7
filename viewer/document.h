// The bound document: a header, and the lines as records back to back.
#pragma once

#include "platform/image.h"
#include "platform/text_mode.h"

#include <array>

namespace viewer {

// Lines count from 0. Signed, because steps back from the first line are clamped afterwards.
using LineIndex = int16_t;

constexpr int tabBlanks = 8;
constexpr uint8_t chapterMarker = 0x00;
constexpr uint8_t secondMarker = 0xFF;

// The longest line, with its tabs expanded.
constexpr size_t workBufferSize = 128;

// In a line, `codeByte` switches `attribute` on, or off again.
struct ColourPair {
    Attribute attribute;
    uint8_t codeByte;
};

struct [[gnu::packed]] DocumentHeader {
    uint16_t lineCount = 0;
    Attribute normalAttribute = 0x1F;
    Attribute statusAttribute = 0x4E;
    std::array<ColourPair, 3> colourPairs{{{0x20, 0xE0}, {0x50, 0xE1}, {0x07, 0xE2}}};
    ColourPair reservedPair{0x14, 0xF1};
    std::array<uint8_t, 2> reservedLineEnd{0x0D, 0x0A};
    std::array<uint8_t, 14> reservedBlock{};
    std::array<char, 11> sourceFileName{}; // ends with a NUL
};
static_assert(sizeof(DocumentHeader) == image::headerSize);
static_assert(offsetof(DocumentHeader, normalAttribute) == 0x02);
static_assert(offsetof(DocumentHeader, colourPairs) == 0x04);
static_assert(offsetof(DocumentHeader, reservedPair) == 0x0A);
static_assert(offsetof(DocumentHeader, sourceFileName) == 0x1C);

inline const DocumentHeader& header() {
    return *reinterpret_cast<const DocumentHeader*>(image::header());
}

// A view of one stored line: a length byte, then that many bytes of text.
class LineRecord {
public:
    explicit LineRecord(const uint8_t* lengthByte) : position(lengthByte) {}

    size_t readRecordLength() const { return *position; }
    Bytes text() const { return {position + 1, readRecordLength()}; }
    LineRecord next() const { return LineRecord(position + 1 + readRecordLength()); }

private:
    const uint8_t* position;
};

// Records count from 1: record n holds line n - 1. There is no index; memory is for the document.
inline LineRecord findLine(int recordNumber) {
    LineRecord record(image::recordArea());
    while (--recordNumber > 0)
        record = record.next();
    return record;
}

} // namespace viewer
