/*
 * Turns UTF-8 into CP437 records, each a length byte followed by that many characters. encodeText
 * takes line after line off the text, and encodeLine takes character after character off the line.
 * The helpers shorten the view they are given, and that is what brings both loops to an end. The
 * first fault throws a Refusal with the path and line number, so no partial document comes out.
 */
#include "bind/text.h"

#include "bind/refusal.h"
#include "platform/cp437.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <limits>
#include <utility>

namespace binder {
namespace {

constexpr std::string_view byteOrderMark = "\uFEFF";
constexpr char32_t chapterSign = U'␀'; // keeps NULs out of text files
constexpr int mostLines = std::numeric_limits<viewer::LineIndex>::max();

// Takes the first line off the text, and gives it without its line end.
std::string_view takeLine(std::string_view& text) {
    const size_t lineFeed = text.find('\n');
    if (lineFeed == std::string_view::npos)
        return std::exchange(text, {});
    std::string_view line = text.substr(0, lineFeed);
    text.remove_prefix(lineFeed + 1);
    // A carriage return is dropped only right before a line feed; elsewhere it stays part of the
    // line.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

// Takes the first character off the text, if it is UTF-8 in its shortest form.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    // Indexed by length, to refuse longer forms than needed: C0 80 decodes to 0, below the 80h
    // that two bytes must reach.
    constexpr std::array<char32_t, 5> lowestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<uint8_t>(text.front());
    // No leading ones mean ASCII, two to four give the length, and a single one marks a
    // continuation byte, which cannot come first. The text must not be empty here.
    const size_t leadingOnes = std::countl_one(lead);
    const size_t length = std::max<size_t>(leadingOnes, 1);
    if (leadingOnes == 1 || length > 4 || length > text.size())
        return std::nullopt;

    // Keeps the payload bits of the lead. For ß, C3 9F, the mask is 1Fh and leaves 3; the next
    // byte adds 1Fh, and 3 << 6 | 1Fh is DFh.
    char32_t character = lead & (0x7F >> leadingOnes);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < lowestOfLength[length] || character > 0x10FFFF || isSurrogate)
        return std::nullopt;
    // The view moves on only after success.
    text.remove_prefix(length);
    return character;
}

std::string codePointName(char32_t character) {
    std::array<char, sizeof "U+FFFFFFFF"> name{};
    std::snprintf(name.data(), name.size(), "U+%04X", static_cast<unsigned>(character));
    return name.data();
}

std::string encodeLine(std::string_view line, const std::string& place) {
    std::string bytes;
    size_t expandedLength = 0;
    while (!line.empty()) {
        const auto character = takeCharacter(line);
        if (!character)
            throw Refusal(place + "the bytes are not UTF-8");
        // The chapter sign is tested first because CP437 has no such glyph and encode would reject
        // it.
        const auto byte =
            *character == chapterSign ? viewer::chapterMarker : cp437::encode(*character);
        if (!byte)
            throw Refusal(place + "the character " + codePointName(*character) +
                          " has no CP437 form");
        // A tab is stored as one byte but counted at its full width, so the bytes never outnumber
        // expandedLength.
        expandedLength += *byte == ascii::tab ? viewer::tabBlanks : 1;
        if (expandedLength > viewer::workBufferSize)
            throw Refusal(place + "the line is longer than 128 characters, a tab counted as 8");
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

} // namespace

Document encodeText(std::string_view text, const std::string& path, viewer::DocumentHeader header,
                    size_t room) {
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    if (text.empty())
        throw Refusal(path + ": the text has no lines");

    std::string records;
    // The header's own field is the counter. A final line feed does not start another line: "a\n"
    // is one line, "a\n\n" is two.
    for (header.lineCount = 0; !text.empty(); ++header.lineCount) {
        const std::string place = path + ':' + std::to_string(header.lineCount + 1) + ": ";
        // Tested while text remains and before the next increment, so the largest count is still
        // accepted and the counter cannot overflow.
        if (header.lineCount == mostLines)
            throw Refusal(place + "the text has more than " + std::to_string(mostLines) + " lines");
        const std::string line = encodeLine(takeLine(text), place);
        // The line limit keeps the size within one byte. "Hi" becomes 02 48 69, and an empty line
        // a single 00.
        records += static_cast<char>(line.size()) + line;
        if (records.size() > room)
            throw Refusal(place + "the text is too large: there is room for " +
                          std::to_string(room) + " bytes, one for each character and each line");
    }
    return {header, records};
}

} // namespace binder
