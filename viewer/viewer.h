#pragma once

namespace viewer {

// The whole program. It has C linkage for the sake of the DOS start-up stub.
extern "C" [[noreturn]] void runViewer();

} // namespace viewer
