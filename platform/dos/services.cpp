// The PC's services as they really are: interrupts, ports and video memory.

#include "platform/adapter.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/image.h"
#include "platform/mouse.h"

#include <bit>

// Placed by start.s and viewer.ld.
extern "C" uint8_t pspCommandArea[dos::commandAreaSize];
extern "C" const uint8_t boundHeader[];
extern "C" const uint8_t boundRecords[];

namespace {

enum Vector : uint8_t {
    videoBios = 0x10,
    equipmentList = 0x11,
    dosServices = 0x21,
    mouseDriver = 0x33,
};

struct Registers {
    uint16_t ax = 0;
    uint16_t bx = 0;
    uint16_t cx = 0;
    uint16_t dx = 0;
};

// Not every BIOS preserves the registers that it should, so none is trusted to.
template <Vector vector>
Registers interrupt(Registers r) {
    asm volatile("push %%ebp\n"
                 "int %[vector]\n"
                 "pop %%ebp"
                 : "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx)
                 : [vector] "N"(vector)
                 : "esi", "edi", "memory");
    return r;
}

// DOS answers a request about a file in AX, unless it sets the carry flag for an error.
std::optional<uint16_t> fileRequest(Registers r) {
    bool failed = false;
    asm volatile("int %[vector]"
                 : "+a"(r.ax), "=@ccc"(failed)
                 : "b"(r.bx), "c"(r.cx), "d"(r.dx), [vector] "N"(dosServices)
                 : "memory");
    return failed ? std::nullopt : std::optional(r.ax);
}

constexpr uint16_t word(uint8_t high, uint8_t low) {
    return static_cast<uint16_t>(high << 8 | low);
}

constexpr uint8_t high(uint16_t value) {
    return static_cast<uint8_t>(value >> 8);
}

constexpr uint8_t low(uint16_t value) {
    return static_cast<uint8_t>(value);
}

// Most services take the number of the function in AH.
constexpr uint16_t function(uint8_t number, uint8_t al = 0) {
    return word(number, al);
}

uint16_t offsetOf(const void* pointer) {
    return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(pointer));
}

// The vectors are far pointers at the very start of memory.
bool isInstalled(Vector vector) {
    uint32_t handler = 0;
    asm volatile("mov %w1, %%gs\n"
                 "mov %%gs:(%2), %0"
                 : "=r"(handler)
                 : "r"(0), "r"(vector * sizeof handler));
    return handler != 0;
}

} // namespace

namespace image {

const uint8_t* header() {
    return boundHeader;
}

const uint8_t* recordArea() {
    return boundRecords;
}

} // namespace image

namespace dos {

std::span<uint8_t, commandAreaSize> commandArea() {
    return pspCommandArea;
}

bool inputWaiting() {
    return low(interrupt<dosServices>({.ax = function(0x0B)}).ax) == 0xFF;
}

uint8_t readInput() {
    return low(interrupt<dosServices>({.ax = function(0x08)}).ax);
}

uint8_t readRawInput() {
    return low(interrupt<dosServices>({.ax = function(0x07)}).ax);
}

void displayOutput(uint8_t character) {
    interrupt<dosServices>({.ax = function(0x02), .dx = character});
}

std::optional<Handle> create(const char* name) {
    return fileRequest({.ax = function(0x3C), .dx = offsetOf(name)});
}

size_t write(Handle handle, Bytes bytes) {
    if (bytes.empty()) // DOS would take it as an order to truncate
        return 0;
    const auto count = static_cast<uint16_t>(bytes.size());
    const uint16_t start = offsetOf(bytes.data());
    return fileRequest({.ax = function(0x40), .bx = handle, .cx = count, .dx = start}).value_or(0);
}

bool close(Handle handle) {
    return fileRequest({.ax = function(0x3E), .bx = handle}).has_value();
}

void terminate(uint8_t returnCode) {
    interrupt<dosServices>({.ax = function(0x4C, returnCode)});
    __builtin_unreachable();
}

} // namespace dos

namespace bios {
namespace {

uint16_t rowAndColumn(Position position) {
    return word(position.row, position.column);
}

Registers readCursor() {
    return interrupt<videoBios>({.ax = function(0x03)});
}

} // namespace

uint16_t equipment() {
    return interrupt<equipmentList>({}).ax;
}

EgaInformation egaInformation() {
    const uint16_t request = word(egaRequest.mode, egaRequest.memorySize);
    const uint16_t answer = interrupt<videoBios>({.ax = function(0x12), .bx = request}).bx;
    return {.memorySize = low(answer), .mode = high(answer)};
}

CursorShape cursorShape() {
    const uint16_t shape = readCursor().cx;
    return {.start = high(shape), .end = low(shape)};
}

void setCursorShape(CursorShape shape) {
    interrupt<videoBios>({.ax = function(0x01), .cx = word(shape.start, shape.end)});
}

Position cursorPosition() {
    const uint16_t position = readCursor().dx;
    return {.row = high(position), .column = low(position)};
}

void setCursorPosition(Position position) {
    interrupt<videoBios>({.ax = function(0x02), .dx = rowAndColumn(position)});
}

// A scroll by no lines blanks the window.
void clearWindow(Window window, Attribute attribute) {
    interrupt<videoBios>({.ax = function(0x06),
                          .bx = word(attribute, 0),
                          .cx = rowAndColumn(window.topLeft),
                          .dx = rowAndColumn(window.bottomRight)});
}

void writeCell(Cell cell) {
    interrupt<videoBios>({.ax = function(0x09, cell.character), .bx = cell.attribute, .cx = 1});
}

void writeCharacter(uint8_t character) {
    interrupt<videoBios>({.ax = function(0x0A, character), .cx = 1});
}

void setBorder(uint8_t colour) {
    interrupt<videoBios>({.ax = function(0x0B), .bx = colour});
}

} // namespace bios

// The compiler never touches FS and interrupt handlers preserve it, so it can point at video memory
// for the whole run.
namespace adapter {

constexpr uint16_t modeControlPort = 0x3D8;
constexpr uint16_t statusPort = 0x3DA;
constexpr uint8_t verticalRetraceBit = 0x08;

void selectSegment(uint16_t segment) {
    asm volatile("mov %0, %%fs" : : "r"(segment));
}

void storeCell(int offset, Cell cell) {
    asm volatile("mov %0, %%fs:(%1)" : : "r"(std::bit_cast<uint16_t>(cell)), "r"(offset));
}

void storeAttribute(int offset, Attribute attribute) {
    asm volatile("mov %0, %%fs:1(%1)" : : "q"(attribute), "r"(offset));
}

// A string store goes through ES, whatever its prefix.
void fillFromStart(int count, Cell cell) {
    int offset = 0;
    asm volatile("pushw %%es\n"
                 "pushw %%fs\n"
                 "popw %%es\n"
                 "rep stosw\n"
                 "popw %%es"
                 : "+c"(count), "+D"(offset)
                 : "a"(std::bit_cast<uint16_t>(cell)));
}

bool inVerticalRetrace() {
    uint8_t status = 0;
    asm volatile("in %1, %0" : "=a"(status) : "d"(statusPort));
    return (status & verticalRetraceBit) != 0;
}

void setModeControl(uint8_t value) {
    asm volatile("out %0, %1" : : "a"(value), "d"(modeControlPort));
}

} // namespace adapter

namespace mouse {

// Early versions of DOS leave the vector empty, and a call through it would crash.
bool reset() {
    return isInstalled(mouseDriver) && interrupt<mouseDriver>({.ax = 0x00}).ax == 0xFFFF;
}

Presses presses(Button button) {
    const Registers result = interrupt<mouseDriver>({.ax = 0x05, .bx = button});
    return {.count = result.bx, .leftIsDown = (result.ax & 1) != 0};
}

int16_t verticalMotion() {
    return static_cast<int16_t>(interrupt<mouseDriver>({.ax = 0x0B}).dx);
}

} // namespace mouse
