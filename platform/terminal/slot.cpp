#include "platform/terminal/slot.h"

#include "platform/image.h"

namespace terminal {

// Visible from outside and not const, so that the compiler assumes nothing about what it holds.
[[gnu::used]] std::array<char, slotSize> slot = emptySlot;

} // namespace terminal

namespace image {

const uint8_t* header() {
    return reinterpret_cast<const uint8_t*>(terminal::slot.data());
}

const uint8_t* recordArea() {
    return header() + headerSize;
}

} // namespace image
