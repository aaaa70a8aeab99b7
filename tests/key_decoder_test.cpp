// From a terminal's bytes to the PC's keys and mouse.

#include "platform/terminal/key_decoder.h"
#include "tests/support/reading.h"

#include <random>

namespace tests {
namespace {

using testing::ElementsAre;

// An extended key arrives as two bytes, a zero and then its scan code, so F1 is 00h 3Bh.
std::string extended(std::initializer_list<uint8_t> scanCodes) {
    std::string bytes;
    for (const uint8_t code : scanCodes)
        bytes += {'\0', static_cast<char>(code)};
    return bytes;
}

// A byte at a time, with a silence after each that does not make it a key: that is, after every
// byte but an Esc and the opening of a string. A '|' is a silence in any case.
hosted::Pc decoded(std::string_view bytes) {
    hosted::Pc pc;
    terminal::KeyDecoder decoder(pc);
    for (const char& byte : bytes) {
        if (byte != '|')
            decoder.feed({&byte, 1});
        if (std::string_view("\33]PX^_").find(byte) == std::string_view::npos)
            decoder.feedSilence();
    }
    // An Esc at the end of the input becomes a key only now, since the loop gives no silence after
    // it.
    decoder.feedSilence();
    return pc;
}

TEST(KeyDecoder, Keys) {
    // LF gives the same key as CR, and DEL the same as backspace. A character of several bytes
    // counts as one key, its first byte, and a zero byte gives none. An Esc inside an unfinished
    // sequence throws that sequence away and begins a new one, so `\33[1\33[A` is just the up
    // arrow.
    const std::pair<std::string, std::string> table[] = {
        {"a\r\n\b\x7F", "a\r\r\b\b"},
        {"é€\0"s, "\xC3\xE2"},
        {"\33[A\33[B\33[C\33[D\33OA\33OB", extended({0x48, 0x50, 0x4D, 0x4B, 0x48, 0x50})},
        {"\33[5~\33[6~", extended({0x49, 0x51})},
        {"\33[H\33OH\33[1~\33[7~", extended({0x47, 0x47, 0x47, 0x47})},
        {"\33[F\33OF\33[4~\33[8~", extended({0x4F, 0x4F, 0x4F, 0x4F})},
        {"\33OP\33OQ\33OR\33OS", extended({0x3B, 0x3C, 0x3D, 0x3E})},
        {"\33[11~\33[12~\33[13~\33[14~", extended({0x3B, 0x3C, 0x3D, 0x3E})},
        {"\33[[A\33[[B\33[[C\33[[D\33[[E", extended({0x3B, 0x3C, 0x3D, 0x3E, 0x3F})},
        {"\33[15~\33[17~\33[18~\33[19~", extended({0x3F, 0x40, 0x41, 0x42})},
        {"\33f\33F\33h\33H", extended({0x21, 0x21, 0x23, 0x23})},
        {"\33", "\33"},
        {"\33\33", "\33\33"},
        {"\33\33f", "\33" + extended({0x21})},
        {"\33[1\33[A", extended({0x48})},
        {"\33[1\r", "\r"},
        {"\33]0\33[A", extended({0x48})},
        {"\33|f", "\33f"},
        {"\33]|f\33P0\33", "f\33"},
    };
    for (const auto& row : table) {
        TRACE_ROW(row, table);
        const hosted::Pc pc = decoded(row.first);
        EXPECT_EQ(std::string(pc.keyboard.begin(), pc.keyboard.end()), row.second);
    }
}

TEST(KeyDecoder, DropsUnknownSequencesWhole) {
    const std::string table[] = {
        "\33[1;5A",       "\33O2P",       "\33\33[A",       "\33[7$",
        "\33[11^",        "\33[?1;2$y",   "\33x",           "\33é",
        "\33]11;rgb:0\a", "\33P1+f\33\\", "\33[<35;10;10M", "\33[<1;1;1M",
        "\33[<66;1;1M",   "\33[<M",       "\33[M!ff",       "\33[" + std::string(99, '1') + "~",
    };
    for (const std::string& sequence : table) {
        TRACE_ROW(sequence, table);
        // If the decoder gave up too early, the rest of the sequence would come out as keys; if
        // too late, the `k` would be lost with it.
        const hosted::Pc pc = decoded(sequence + 'k');
        EXPECT_THAT(pc.keyboard, ElementsAre('k'));
        EXPECT_FALSE(pc.mouse.hasNews());
    }
}

TEST(KeyDecoder, Mouse) {
    // Button 0 is the left one, and 16 is added for Ctrl. The old form adds 32 to each value, so a
    // space is button 0; its coordinate F0h is no valid UTF-8 here and must still pass as one
    // byte.
    for (const char* press : {"\33[<0;5;5M", "\33[<16;5;5M", "\33[M \xF0!"}) {
        EXPECT_THAT(decoded(press).mouse.presses, ElementsAre(1, 0));
        EXPECT_TRUE(decoded(press).mouse.leftIsDown);
    }
    // A release ends in a small m in the new form. The old form sends button 3, `#`, without
    // telling which button went up.
    for (const char* clicks :
         {"\33[<0;5;5M\33[<0;5;5m\33[<2;5;5M\33[<2;5;5m", "\33[M !!\33[M#!!\33[M\"!!\33[M#!!"}) {
        EXPECT_THAT(decoded(clicks).mouse.presses, ElementsAre(1, 1));
        EXPECT_FALSE(decoded(clicks).mouse.leftIsDown);
    }
    // Wheel steps are buttons 64 for up and 65 for down, which is `a` in the old form. Their
    // motion must exceed 10, because the viewer ignores 10 and less.
    EXPECT_THAT(decoded("\33[<65;1;1M\33[Ma!!\33[<64;1;1M").mouse.motions,
                ElementsAre(testing::Gt(10), testing::Gt(10), testing::Lt(-10)));
}

// The noise goes through the decoder, and the keys that come of it through the viewer.
TEST(KeyDecoder, SurvivesNoise) {
    const std::string_view likely = "\33\33\33[[[O<;~M0123456ABfhry\r\b";
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 random(1);
    std::string noise;
    while (noise.size() < 50000)
        noise += random() % 4 != 0 ? likely[random() % likely.size()] : static_cast<char>(random());
    const hosted::Pc pc = decoded(noise);

    Script keys;
    // Turns the bytes back into events. Esc is left out because it would end the viewer before the
    // script is through.
    for (auto byte = pc.keyboard.begin(); byte != pc.keyboard.end(); ++byte) {
        if (*byte == scan::prefix) {
            ASSERT_NE(++byte, pc.keyboard.end());
            if (*byte != scan::f1) // only Esc would close the box
                keys.emplace_back(Event{.scanCode = *byte});
        } else if (*byte != ascii::escape) {
            keys.emplace_back(Event{.character = *byte});
        }
    }
    const std::string text = numberedLines(60, {{23, std::string(126, '1')}, {59, "\t␀α0"}});
    // One screen comes before the first key and one after each, so a viewer that ended early would
    // show fewer.
    for (const char* tail : {"", " /s"})
        EXPECT_EQ(read(text).with(tail).press(keys).screens.size(), keys.size() + 1);
}

} // namespace
} // namespace tests
