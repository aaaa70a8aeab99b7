/*
 * Reads a field key by key, with charCount as both the length so far and the place of the next
 * character. Enter and a full field both count as finished, so the character that fills the field
 * needs no Enter after it.
 */
#include "viewer/input_field.h"

#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/scan_codes.h"

namespace viewer {
namespace {

// The lower bound is compared as signed bytes: 80h is -128 there, so with a lowest of 20h the
// bytes from 80h up are refused.
bool accepts(const InputField& field, uint8_t byte) {
    return static_cast<int8_t>(byte) >= static_cast<int8_t>(field.lowest) && byte <= field.highest;
}

// In an empty field the key does nothing, so the cursor cannot back into what stands before the
// field.
void takeBackCharacter(InputField& field) {
    if (field.charCount == 0)
        return;
    --field.charCount;
    Position cursor = bios::cursorPosition();
    if (cursor.column > 0)
        --cursor.column;
    bios::setCursorPosition(cursor);
    bios::writeCharacter(' ');
}

} // namespace

Entry editInputField(InputField& field) {
    field.charCount = 0;
    while (field.charCount < field.capacity) {
        switch (const uint8_t byte = dos::readInput()) {
        case ascii::escape:
            return Entry::cancelled;
        case ascii::carriageReturn:
            return Entry::finished;
        case ascii::backspace:
            takeBackCharacter(field);
            break;
        case scan::prefix:
            dos::readInput(); // the scan code, which could pass for a character
            break;
        default:
            if (accepts(field, byte)) {
                field.characters[field.charCount++] = byte;
                dos::displayOutput(byte);
            }
        }
    }
    return Entry::finished;
}

} // namespace viewer
