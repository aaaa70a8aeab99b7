// The PC's services over the PC in memory.

#include "platform/adapter.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/hosted/host.h"
#include "platform/hosted/pc.h"
#include "platform/mouse.h"

#include <algorithm>
#include <utility>

using hosted::pc;

namespace {

// The queue must not be empty. The value is copied first because popping destroys the element that
// front() refers to.
template <typename T>
T takeFirst(std::deque<T>& queue) {
    const T first = queue.front();
    queue.pop_front();
    return first;
}

// A store to a segment where no adapter sits goes nowhere.
Cell& videoCell(int offset) {
    // Static, so that the reference returned stays valid after the call.
    static Cell nowhere;
    const bool reachesAdapter = pc.display.selectedSegment == pc.display.segment;
    // Offsets count bytes, as on the adapter, while memory is indexed by cell.
    return reachesAdapter ? pc.display.memory[offset / sizeof(Cell)] : nowhere;
}

} // namespace

namespace dos {

std::span<uint8_t, commandAreaSize> commandArea() {
    return pc.commandArea;
}

// Every poll of the viewer begins here, so this is where it sleeps instead of spinning.
bool inputWaiting() {
    // Waits at most once, so the answer may still be no. Mouse news skips the wait and also gives
    // no, which lets the caller turn to the mouse.
    if (pc.keyboard.empty() && !pc.mouse.hasNews())
        host::awaitInput();
    return !pc.keyboard.empty();
}

uint8_t readRawInput() {
    // A wait can end with no key, or with mouse news alone, so it is repeated until takeFirst has
    // something to take.
    while (pc.keyboard.empty())
        host::awaitInput();
    return takeFirst(pc.keyboard);
}

uint8_t readInput() {
    return readRawInput();
}

void displayOutput(uint8_t character) {
    write(stdoutHandle, {&character, 1});
}

} // namespace dos

namespace bios {

uint16_t equipment() {
    return pc.display.equipment;
}

EgaInformation egaInformation() {
    const auto mode = pc.display.egaMode;
    // With no EGA mode set, the request comes back unchanged, as if nothing had answered it.
    return mode ? EgaInformation{.memorySize = 3, .mode = *mode} : egaRequest;
}

CursorShape cursorShape() {
    return pc.display.cursorShape;
}

void setCursorShape(CursorShape shape) {
    pc.display.cursorShape = shape;
}

Position cursorPosition() {
    return pc.display.cursor;
}

void setCursorPosition(Position position) {
    pc.display.cursor = position;
}

void clearWindow(Window window, Attribute attribute) {
    host::needScreen();
    // Both corners belong to the window, hence the 1: columns 0 to 79 make a width of 80.
    const int width = window.bottomRight.column - window.topLeft.column + 1;
    for (Position start = window.topLeft; start.row <= window.bottomRight.row; ++start.row)
        std::fill_n(&pc.display.at(start), width, Cell{' ', attribute});
}

// The cursor stays where it is, unlike in teletype; the caller moves it.
void writeCell(Cell cell) {
    pc.display.at(pc.display.cursor) = cell;
}

void writeCharacter(uint8_t character) {
    pc.display.at(pc.display.cursor).character = character;
}

void setBorder(uint8_t colour) {
    pc.display.border = colour;
}

} // namespace bios

namespace adapter {

void selectSegment(uint16_t segment) {
    pc.display.selectedSegment = segment;
}

void storeCell(int offset, Cell cell) {
    videoCell(offset) = cell;
}

void storeAttribute(int offset, Attribute attribute) {
    videoCell(offset).attribute = attribute;
}

void fillFromStart(int count, Cell cell) {
    host::needScreen();
    // The count is in cells but the offset moves in bytes. A count of zero stores nothing, though
    // the host has still been asked for a screen.
    for (int offset = 0; count > 0; --count, offset += sizeof(Cell))
        videoCell(offset) = cell;
}

// There is no beam to follow: every second look finds a retrace.
bool inVerticalRetrace() {
    // The flag starts as true, so the first call gives false and the second gives true and counts
    // one retrace.
    pc.display.inRetrace = !pc.display.inRetrace;
    if (pc.display.inRetrace)
        ++pc.display.retraces;
    return pc.display.inRetrace;
}

void setModeControl(uint8_t value) {
    pc.display.modeControl = value;
}

} // namespace adapter

namespace mouse {

bool reset() {
    return pc.mouse.installed;
}

Presses presses(Button button) {
    // Reading the count clears it, so no press is reported twice; whether the button is down is
    // left as it was.
    return {.count = std::exchange(pc.mouse.presses[button], 0), .leftIsDown = pc.mouse.leftIsDown};
}

int16_t verticalMotion() {
    // Takes one queued motion for each call and does not add them up; zero means none is left.
    return pc.mouse.motions.empty() ? int16_t{0} : takeFirst(pc.mouse.motions);
}

} // namespace mouse
