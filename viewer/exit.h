// The ways out of the program.
#pragma once

#include "platform/bytes.h"

namespace viewer {

enum class ReturnCode : uint8_t { success, failure };

// Puts the cursor's shape back and leaves the screen as it is, so that a message stays readable.
[[noreturn]] void exitProgram(ReturnCode code);

[[noreturn]] void resetScreenAndExit();

} // namespace viewer
