// What a test does to the reader.
#pragma once

#include "platform/scan_codes.h"

#include <string_view>
#include <vector>

namespace tests {

// What happens while the reader waits once. driver.s reads the same layout.
struct Event {
    uint8_t character = 0;
    uint8_t scanCode = 0; // counts only without a character
    uint8_t leftPresses = 0;
    uint8_t rightPresses = 0;
    uint16_t leftIsDown = 0;
    int16_t motion = 0;
};
static_assert(sizeof(Event) == 8);

constexpr Event esc{.character = ascii::escape};
constexpr Event f1{.scanCode = scan::f1};
constexpr Event f2{.scanCode = scan::f2};
constexpr Event f3{.scanCode = scan::f3};
constexpr Event f7{.scanCode = scan::f7};
constexpr Event f8{.scanCode = scan::f8};
constexpr Event altF{.scanCode = scan::altF};
constexpr Event altH{.scanCode = scan::altH};
constexpr Event home{.scanCode = scan::home};
constexpr Event end{.scanCode = scan::end};
constexpr Event pgUp{.scanCode = scan::pgUp};
constexpr Event pgDn{.scanCode = scan::pgDn};
constexpr Event up{.scanCode = scan::up};
constexpr Event down{.scanCode = scan::down};
constexpr Event left{.scanCode = scan::left};
constexpr Event leftClick{.leftPresses = 1};
constexpr Event leftHeld{.leftPresses = 1, .leftIsDown = 1};
constexpr Event rightClick{.rightPresses = 1};

constexpr Event motion(int16_t counts) {
    return {.motion = counts};
}

// One event, or a text typed key by key.
struct Step {
    std::vector<Event> events;

    Step(Event event) : events{event} {}
    Step(const char* typed) {
        for (const char character : std::string_view(typed))
            events.push_back({.character = static_cast<uint8_t>(character)});
    }
};

using Script = std::vector<Step>;

inline std::vector<Event> eventsOf(const Script& script) {
    std::vector<Event> events;
    for (const Step& step : script)
        events.insert(events.end(), step.events.begin(), step.events.end());
    return events;
}

} // namespace tests
