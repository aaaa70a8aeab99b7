// What the viewer asks of the mouse driver. Each query clears the count that it reports.
#pragma once

#include "platform/bytes.h"

namespace mouse {

enum Button : uint8_t { left, right };

struct Presses {
    uint16_t count;
    bool leftIsDown;
};

// Tells whether there is a driver. Without one the other calls must not be made.
bool reset();

Presses presses(Button button);

// Downward is positive.
int16_t verticalMotion();

} // namespace mouse
