#include "platform/terminal/key_decoder.h"

#include "platform/mouse.h"
#include "platform/scan_codes.h"

#include <charconv>

namespace terminal {
namespace {

struct Key {
    uint8_t scanCode;
    std::array<std::string_view, 4> sequences; // each without its Esc
};

// As xterm, tmux, rxvt and the Linux console send them.
constexpr Key keys[] = {
    {scan::up, {"[A", "OA"}},
    {scan::down, {"[B", "OB"}},
    {scan::right, {"[C", "OC"}},
    {scan::left, {"[D", "OD"}},
    {scan::home, {"[H", "OH", "[1~", "[7~"}},
    {scan::end, {"[F", "OF", "[4~", "[8~"}},
    {scan::pgUp, {"[5~"}},
    {scan::pgDn, {"[6~"}},
    {scan::f1, {"OP", "[11~", "[[A"}},
    {scan::f2, {"OQ", "[12~", "[[B"}},
    {scan::f3, {"OR", "[13~", "[[C"}},
    {scan::f4, {"OS", "[14~", "[[D"}},
    {scan::f5, {"[15~", "[[E"}},
    {scan::f6, {"[17~"}},
    {scan::f7, {"[18~"}},
    {scan::f8, {"[19~"}},
    {scan::altF, {"f", "F"}},
    {scan::altH, {"h", "H"}},
};

// Longer than any that is known, so a sequence cut short here is still unknown.
constexpr size_t longestSequence = 32;

constexpr uint8_t del = 0x7F;

// The button numbers of mouse reports.
enum { leftButton = 0, rightButton = 2, anyRelease = 3, wheelUp = 64, wheelDown = 65 };
constexpr int modifierKeyBits = 4 | 8 | 16;
constexpr int16_t wheelNotch = 16; // motion counts: enough for the viewer to take notice

bool isControl(uint8_t byte) {
    return byte < ' ';
}

// ECMA-48 ends a sequence with a byte from '@' on. The Linux console and rxvt bend that rule.
bool endsSequence(std::string_view sequence, uint8_t byte) {
    if (byte == '[')
        return sequence != "[";
    if (byte == '$')
        return sequence.find_first_not_of("0123456789", 1) == std::string_view::npos;
    return byte >= '@';
}

} // namespace

void KeyDecoder::feed(std::string_view bytes) {
    for (const char byte : bytes)
        take(byte);
}

void KeyDecoder::feedSilence() {
    if (state == State::escape)
        pc.keyboard.insert(pc.keyboard.end(), escapes, ascii::escape);
    if (awaitsSilence())
        state = State::ground;
}

void KeyDecoder::take(uint8_t byte) {
    switch (state) {
    case State::ground:
        return takeCharacter(byte);
    case State::escape:
        return takeAfterEscape(byte);
    case State::sequence:
        return takeInSequence(byte);
    case State::stringStart:
    case State::string:
        return takeInString(byte);
    case State::oldMouseReport:
        return takeInOldMouseReport(byte);
    }
}

void KeyDecoder::takeCharacter(uint8_t byte) {
    state = State::ground;
    const bool continuesUtf8 = (byte & 0xC0) == 0x80; // the first byte stands for the whole key
    if (byte == ascii::escape) {
        state = State::escape;
        escapes = 1;
    } else if (byte == del) {
        pc.keyboard.push_back(ascii::backspace);
    } else if (byte == ascii::lineFeed) {
        pc.keyboard.push_back(ascii::carriageReturn);
    } else if (byte != scan::prefix && !continuesUtf8) {
        pc.keyboard.push_back(byte);
    }
}

void KeyDecoder::takeAfterEscape(uint8_t byte) {
    if (byte == ascii::escape) {
        ++escapes;
        return;
    }
    // rxvt sends Alt with a special key as a second Esc before it. Any further Esc is a key.
    const bool beginsSequence = byte == '[' || byte == 'O';
    for (; escapes > (beginsSequence ? 2 : 1); --escapes)
        pc.keyboard.push_back(ascii::escape);

    sequence.assign(1, static_cast<char>(byte));
    if (beginsSequence)
        state = State::sequence;
    else if (sequence.find_first_of("]PX^_") == 0)
        state = State::stringStart;
    else
        finishSequence();
}

void KeyDecoder::takeInSequence(uint8_t byte) {
    if (isControl(byte))
        return takeCharacter(byte);
    const bool isLast = endsSequence(sequence, byte);
    if (sequence.size() < longestSequence)
        sequence += static_cast<char>(byte);
    if (sequence == "[M")
        state = State::oldMouseReport;
    else if (isLast)
        finishSequence();
}

// A terminal's answer to some earlier program. It ends with a bell, or with Esc and a backslash.
void KeyDecoder::takeInString(uint8_t byte) {
    if (byte == ascii::bell)
        state = State::ground;
    else if (isControl(byte))
        takeCharacter(byte);
    else
        state = State::string;
}

// "[M", then the button, the column and the row as one byte each, counted from the blank.
void KeyDecoder::takeInOldMouseReport(uint8_t byte) {
    sequence += static_cast<char>(byte);
    if (sequence.size() < 5)
        return;
    state = State::ground;
    const int button = (static_cast<uint8_t>(sequence[2]) - ' ') & ~modifierKeyBits;
    if (button == anyRelease)
        reportMouse(leftButton, false);
    else
        reportMouse(button, true);
}

void KeyDecoder::finishSequence() {
    state = State::ground;
    if (escapes > 1)
        return;
    // "[<button;column;row", then M for a press or m for a release.
    if (sequence.starts_with("[<") && (sequence.ends_with('M') || sequence.ends_with('m'))) {
        int button = -1;
        std::from_chars(&sequence[2], &sequence.back(), button);
        return reportMouse(button & ~modifierKeyBits, sequence.ends_with('M'));
    }
    for (const Key& key : keys)
        for (const std::string_view known : key.sequences)
            if (known == sequence)
                return pressExtended(key.scanCode);
}

void KeyDecoder::pressExtended(uint8_t scanCode) {
    pc.keyboard.push_back(scan::prefix);
    pc.keyboard.push_back(scanCode);
}

void KeyDecoder::reportMouse(int button, bool pressed) {
    mouseSeen = true;
    if (button == leftButton)
        pc.mouse.leftIsDown = pressed;
    if (!pressed)
        return;
    if (button == leftButton)
        ++pc.mouse.presses[mouse::left];
    else if (button == rightButton)
        ++pc.mouse.presses[mouse::right];
    else if (button == wheelUp)
        pc.mouse.motions.push_back(-wheelNotch);
    else if (button == wheelDown)
        pc.mouse.motions.push_back(wheelNotch);
}

} // namespace terminal
