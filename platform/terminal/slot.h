// The place in the terminal program's file where `bind` puts the header and the records.
#pragma once

#include "platform/bytes.h"

#include <array>

namespace terminal {

constexpr size_t slotSize = 0x10000;

// `bind` finds the empty slot by its first bytes, which stand nowhere else in the file.
constexpr std::array<char, slotSize> emptySlot{"[the document goes here]"};

} // namespace terminal
