// Going to a page by its number.
#pragma once

#include "viewer/console/keys.h"
#include "viewer/document.h"

namespace viewer {

// A digit opens the page prompt, and is not itself part of the number. Gives the new line cursor,
// and asks for a redraw only if there is a jump.
LineIndex handleCharacterKey(KeyCode key);

} // namespace viewer
