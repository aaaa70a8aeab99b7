// The keyboard, and the mouse disguised as keys.
#pragma once

#include "platform/scan_codes.h"

namespace viewer {

struct KeyCode {
    uint8_t low;  // the character, or the scan code of an extended key
    uint8_t high; // 0 for an extended key

    bool isCharacter() const { return high != 0; }

    // Of either kind: the right mouse button arrives as an extended key.
    bool isEscape() const { return low == ascii::escape; }
};

constexpr KeyCode characterKey(uint8_t character) {
    return {character, 0x07};
}

constexpr KeyCode extendedKey(uint8_t scanCode) {
    return {scanCode, 0x00};
}

// Bound to nothing. A command hands it back when it has used up its key.
constexpr KeyCode noKey = extendedKey(0x00);

void initMouse();

// Waits as long as it takes.
KeyCode getKey();

} // namespace viewer
