// Typing an entry at a prompt.
#pragma once

#include "viewer/state.h"

namespace viewer {

enum class Entry : bool { finished, cancelled };

// Fills the field afresh, echoing at the cursor, until Enter, Esc or the last character that fits.
// The field keeps what was typed even after Esc. The mouse is not polled meanwhile.
Entry editInputField(InputField& field);

} // namespace viewer
