// The user's terminal: taking it, waiting on it, and putting it back whatever happens.
#pragma once

#include "platform/terminal/window_size.h"

#include <optional>
#include <string_view>

namespace terminal {

// False if not all of it could be written.
bool writeAll(int descriptor, std::string_view bytes);

// If standard input is a terminal, its keys come singly and without echo from now on.
void takeKeyboard();

// Switches to the alternate screen. False if there is no terminal to be found.
bool takeScreen();
bool hasScreen();
void writeToScreen(std::string_view bytes);

// Gives the window's size if its contents have been lost since the last call: at the start, after
// a resize, and after a stay in the background.
std::optional<WindowSize> takeNewWindow();

// A brief wait ends after 40 ms: long enough for the rest of a key's sequence to arrive, and too
// short to be felt on the Esc key.
enum class Wake { input, silence, signal, hangUp };
Wake waitForInput(bool briefly);

// The mouse is in use, so `giveBack` must wait briefly for reports that are still on their way.
void expectLateReports();

// Undoes both takings. Ctrl-Z does so for the time being, and a fatal signal does so too.
void giveBack();

} // namespace terminal
