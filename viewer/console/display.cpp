#include "viewer/console/display.h"

#include "platform/adapter.h"
#include "platform/bios.h"
#include "viewer/state.h"

#include <optional>

namespace viewer {
namespace {

// 80-column colour text, video on, and bit 7 of an attribute a bright background, not blinking.
constexpr uint8_t textWithoutBlinking = 0x09;

// Gives the adapter's mode byte, if there is an EGA or something newer.
std::optional<uint8_t> probeEga() {
    const bios::EgaInformation answer = bios::egaInformation();
    if (answer == bios::egaRequest)
        return std::nullopt;
    return answer.mode;
}

bool probeMonoDisplay() {
    if (const auto mode = probeEga())
        return *mode != 0;
    return (bios::equipment() & bios::displayBits) == bios::monoDisplayBits;
}

} // namespace

void detectVideoSegment() {
    state.videoSegment = probeMonoDisplay() ? adapter::monoSegment : adapter::colourSegment;
    adapter::selectSegment(state.videoSegment);
}

void resetScreen() {
    waitRetrace();
    adapter::fillFromStart(adapter::memoryCells, {' ', state.screenAttribute});
    bios::setBorder(state.screenAttribute >> 4);
    adapter::setModeControl(textWithoutBlinking);
}

void clearScreen() {
    bios::clearWindow({{0, 0}, {screenRows - 1, screenColumns - 1}}, state.screenAttribute);
}

void waitRetrace() {
    while (!adapter::inVerticalRetrace()) {
    }
}

void saveCursorShape() {
    const CursorShape shape = bios::cursorShape();
    state.savedCursorStart = shape.start;
    state.savedCursorEnd = shape.end;
}

void hideCursor() {
    bios::setCursorShape(cursorOff);
}

void showCursor() {
    bios::setCursorShape({state.savedCursorStart, state.savedCursorEnd});
}

} // namespace viewer
