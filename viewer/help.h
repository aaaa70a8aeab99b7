// The help box.
#pragma once

#include "viewer/console/keys.h"

namespace viewer {

// Shows the box until Esc or the right mouse button, and drops every other key meanwhile.
KeyCode showHelp();

} // namespace viewer
