// What the viewer asks of DOS.
#pragma once

#include "platform/bytes.h"

#include <optional>

namespace dos {

using Handle = uint16_t;
constexpr Handle stdoutHandle = 1;
constexpr Handle printerHandle = 4;

// Holds the command tail at the start (a length byte, the characters, a CR). After that the
// program may use it as it likes.
constexpr size_t commandAreaSize = 128;
std::span<uint8_t, commandAreaSize> commandArea();

bool inputWaiting();

// Both wait for the next byte of standard input and do not echo it. Only readInput lets DOS act
// on Ctrl-C.
uint8_t readInput();
uint8_t readRawInput();

// One character to standard output.
void displayOutput(uint8_t character);

// Empties the file if it exists.
std::optional<Handle> create(const char* name);

// Gives the number of bytes written, 0 after an error. DOS reports a full disk as a short write,
// with no error.
size_t write(Handle handle, Bytes bytes);

bool close(Handle handle);

[[noreturn]] void terminate(uint8_t returnCode);

} // namespace dos
