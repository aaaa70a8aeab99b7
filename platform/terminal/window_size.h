/*
 * Holds a terminal window's size, counted in character rows and columns.
 */
#pragma once

namespace terminal {

struct WindowSize {
    int rows;
    int columns;
};

} // namespace terminal
