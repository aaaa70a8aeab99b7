// A reading by the real DOS program, in DOSBox.
#pragma once

#include "tests/support/reading.h"

namespace tests {

// `machine` is DOSBox's name for an adapter. Of the faults it knows a printer with no room and a
// create that fails.
Outcome pressInDosBox(const std::string& program, const std::string& machine,
                      const Reading& reading, const Script& script);

// Holds the DOS program against the hosted build, screen by screen and byte by byte.
void expectSameInDosBox(const std::string& machine, Reading reading, const Script& script);

} // namespace tests
