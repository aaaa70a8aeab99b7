#include "viewer/console/keys.h"

#include "platform/dos.h"
#include "platform/mouse.h"
#include "viewer/state.h"

#include <optional>

namespace viewer {
namespace {

// Each poll clears the counters, so this is a speed: slow motion never adds up to a key.
constexpr int motionThreshold = 10;

KeyCode readKeyboard() {
    const uint8_t byte = dos::readRawInput();
    return byte == scan::prefix ? extendedKey(dos::readRawInput()) : characterKey(byte);
}

// What is not asked for here stays counted in the driver, for a later poll.
std::optional<KeyCode> pollMouse() {
    if (const mouse::Presses left = mouse::presses(mouse::left); left.count > 0)
        return extendedKey(left.leftIsDown ? scan::up : scan::pgDn);
    if (mouse::presses(mouse::right).count > 0)
        return extendedKey(ascii::escape);

    const int motion = mouse::verticalMotion();
    if (motion > motionThreshold)
        return extendedKey(scan::down);
    if (motion < -motionThreshold)
        return extendedKey(scan::up);
    return std::nullopt;
}

} // namespace

void initMouse() {
    state.mousePresent = mouse::reset();
    if (state.mousePresent)
        mouse::verticalMotion(); // drops the motion made before the start
}

KeyCode getKey() {
    for (;;) {
        if (dos::inputWaiting())
            return readKeyboard();
        if (!state.mousePresent)
            continue;
        if (const auto key = pollMouse())
            return *key;
    }
}

} // namespace viewer
