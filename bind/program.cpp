#include "bind/program.h"

#include "platform/terminal/slot.h"

#include <bit>

// From viewers.s.
extern "C" const char dosViewer[], terminalViewer[];
extern "C" const uint32_t dosViewerSize, terminalViewerSize;

namespace binder {
namespace {

constexpr size_t segmentSize = 0x10000;
constexpr size_t paragraphSize = 16;
constexpr size_t filePageSize = 512;
constexpr size_t prefixSize = 0x100; // the program segment prefix, which DOS puts before the image
constexpr size_t entryJumpSize = 3;

// The viewer itself needs a small part of this. The rest is for the BIOS, the mouse driver and
// hardware interrupts, which run on the program's stack.
constexpr size_t stackRoom = 1024;

// Segments count from the image, so this one begins with the prefix.
constexpr auto prefixSegment = static_cast<uint16_t>(-(prefixSize / paragraphSize));

struct MzHeader {
    std::array<char, 2> signature{'M', 'Z'};
    uint16_t bytesInLastPage = 0; // 0 for a full one
    uint16_t pageCount = 0;
    uint16_t relocationCount = 0;
    uint16_t headerParagraphs = 4;
    uint16_t minimumExtraParagraphs = 0;
    uint16_t maximumExtraParagraphs = 0xFFFF;
    uint16_t ss = prefixSegment;
    uint16_t sp = 0xFFFE;
    uint16_t checksum = 0;
    uint16_t ip = prefixSize;
    uint16_t cs = prefixSegment;
    uint16_t relocationTable = 0x1C;
    uint16_t overlay = 0;
    std::array<char, 36> padding{};
};
static_assert(sizeof(MzHeader) == MzHeader().headerParagraphs * paragraphSize);
static_assert(offsetof(MzHeader, ss) == 0x0E && offsetof(MzHeader, padding) == 0x1C);
static_assert(std::endian::native == std::endian::little);

MzHeader mzHeaderFor(size_t imageSize) {
    const size_t fileSize = sizeof(MzHeader) + imageSize;
    return {
        .bytesInLastPage = static_cast<uint16_t>(fileSize % filePageSize),
        .pageCount = static_cast<uint16_t>((fileSize + filePageSize - 1) / filePageSize),
        .minimumExtraParagraphs = static_cast<uint16_t>((segmentSize - imageSize) / paragraphSize),
    };
}

template <typename Format>
std::string bytesOf(const Format& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

} // namespace

size_t documentRoom() {
    return segmentSize - prefixSize - dosViewerSize - stackRoom;
}

std::string dosProgram(const Document& document) {
    std::string image(dosViewer, dosViewerSize);
    image.replace(entryJumpSize, sizeof document.header, bytesOf(document.header));
    image += document.records;
    return bytesOf(mzHeaderFor(image.size())) + image;
}

std::string terminalProgram(const Document& document) {
    static_assert(terminal::slotSize >= segmentSize);
    const std::string contents = bytesOf(document.header) + document.records;
    std::string program(terminalViewer, terminalViewerSize);
    return program.replace(program.find(terminal::emptySlot.data()), contents.size(), contents);
}

} // namespace binder
