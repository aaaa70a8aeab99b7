// The one command-line option.
#pragma once

namespace viewer {

// Sets the mode. After the hard copy, or a tail that it does not know, it ends the program.
void parseCommandLine();

} // namespace viewer
