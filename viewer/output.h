// The document on disk or on paper. Each command asks first; if its output fails, the program ends.
#pragma once

#include "viewer/console/keys.h"

namespace viewer {

// Writes the text copy. Any answer but yes is handed back, to act as the key that it is.
KeyCode cloneDocument();

// Prints the same text.
KeyCode printDocument();

// Prints the lines as they are stored, then two form feeds. It asks wherever the cursor stands.
void hardCopy();

} // namespace viewer
