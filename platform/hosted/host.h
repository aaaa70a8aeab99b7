// What the hosted PC asks of its host: a terminal, or a test's script.
//
// The host also defines the services that reach beyond the machine: dos::create, dos::write,
// dos::close, dos::terminate and those of image.h.
#pragma once

namespace host {

// The viewer is about to blank some of the screen, as it does before it draws anything there.
void needScreen();

// The viewer has nothing to do until the keyboard or the mouse has. May return with no input.
void awaitInput();

} // namespace host
