// From the bytes that a terminal sends to the keys and the mouse of a PC.
#pragma once

#include "platform/hosted/pc.h"

#include <string>
#include <string_view>

namespace terminal {

// Bytes may come in pieces of any size. A sequence that means nothing here is dropped whole.
class KeyDecoder {
public:
    explicit KeyDecoder(hosted::Pc& target) : pc(target) {}

    void feed(std::string_view bytes);

    // Only the silence after it tells the Esc key from the start of a sequence, or Alt-] from the
    // start of a string.
    bool awaitsSilence() const { return state == State::escape || state == State::stringStart; }
    void feedSilence();

    bool hasSeenMouse() const { return mouseSeen; }

private:
    enum class State { ground, escape, sequence, stringStart, string, oldMouseReport };

    void take(uint8_t byte);
    void takeCharacter(uint8_t byte);
    void takeAfterEscape(uint8_t byte);
    void takeInSequence(uint8_t byte);
    void takeInString(uint8_t byte);
    void takeInOldMouseReport(uint8_t byte);
    void finishSequence();
    void pressExtended(uint8_t scanCode);
    void reportMouse(int button, bool pressed);

    hosted::Pc& pc;
    State state = State::ground;
    size_t escapes = 0;   // how many in a row have begun this key
    std::string sequence; // what has followed them
    bool mouseSeen = false;
};

} // namespace terminal
