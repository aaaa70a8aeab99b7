// The PC's character set.
#pragma once

#include "platform/bytes.h"

#include <array>
#include <optional>

namespace cp437 {

// What each byte looks like in a cell of the screen.
inline constexpr char16_t glyphs[] = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
                                     u" !\"#$%&'()*+,-./0123456789:;<=>?"
                                     u"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
                                     u"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
                                     u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                     u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                     u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                     u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(std::size(glyphs) == 256 + 1);

// ASCII stands for itself, controls included; the upper half goes by its glyphs.
constexpr std::optional<uint8_t> encode(char32_t character) {
    if (character < 0x80)
        return static_cast<uint8_t>(character);
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        if (glyphs[byte] == character)
            return static_cast<uint8_t>(byte);
    return std::nullopt;
}

template <size_t size>
struct Literal {
    std::array<uint8_t, size - 1> bytes{};

    constexpr Literal(const char16_t (&text)[size]) {
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = encode(text[i]).value();
    }
};

} // namespace cp437

// u"┌─┐"_cp437 is encoded by the compiler, which refuses a character that the PC does not have.
template <cp437::Literal literal>
constexpr Bytes operator""_cp437() {
    return literal.bytes;
}
