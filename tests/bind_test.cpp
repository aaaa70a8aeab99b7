// The real `bind`.

#include "bind/refusal.h"
#include "bind/text.h"
#include "tests/support/reading.h"
#include "tests/support/sandbox.h"

#include <algorithm>

namespace tests {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The EXE header takes 64 bytes and the jump that opens the image, E9h with a two-byte distance,
// takes 3, so the document header starts at 67.
constexpr size_t headerOffset = 64 + 3;

// The low byte comes first, as in an EXE header. Without the casts, a byte of 80h or more would be
// sign-extended where char is signed and would spoil the high bits.
size_t wordAt(const std::string& file, size_t offset) {
    return static_cast<uint8_t>(file[offset]) | static_cast<uint8_t>(file[offset + 1]) << 8;
}

TEST(Bind, WritesASingleSegmentProgram) {
    const Sandbox box;
    // An empty line is stored as a length byte alone, so taking 1 away leaves the size of all that
    // stands before the records.
    const size_t viewerSize = box.bind("dos", "\n", "OUT").size() - 1;
    for (const size_t size : {8704UL, 8705UL}) { // a full last page, and the next byte
        const std::string file = box.bind("dos", textOfSize(size - viewerSize), "OUT");
        ASSERT_EQ(file.size(), size);
        std::vector<size_t> words;
        // 8704 is 17 pages of 512 bytes, so the second word is 0 for a full last page and the
        // third is 17; one byte more gives 1 and 18. The segments of FFF0h, that is -10h, put
        // offset 100h at the start of the image.
        for (size_t offset = 0; offset < 0x18; offset += 2)
            words.push_back(wordAt(file, offset));
        EXPECT_THAT(words, testing::ElementsAre(0x5A4D, size - 8704, size - 8687, 0, 4,
                                                (65536 - (size - 64)) / 16, 0xFFFF, 0xFFF0, 0xFFFE,
                                                0, 0x100, 0xFFF0));
        EXPECT_EQ(file[64], '\xE9');
    }
    // The image is loaded at 100h, and the largest leaves the segment's last kilobyte to the stack.
    EXPECT_EQ(0x100 + box.bind("dos", textOfSize(box.documentRoom()), "OUT").size() - 64, 0xFC00);
}

TEST(Bind, StoresLinesAsTheyAre) {
    const std::string file =
        Sandbox().bind("dos", "\uFEFF a \r\n\n\t␀\0Ç\u00A0\r\r\nend\r"s, "OUT");
    EXPECT_EQ(file.substr(headerOffset, 39), "\4\0\x1F\x4E\x20\xE0\x50\xE1\x07\xE2\x14\xF1\r\n"s +
                                                 std::string(14, '\0') + "DAY.TXT\0\0\0\0"s);
    // The byte order mark is dropped, and CR LF ends a line, but a CR anywhere else stays in it.
    // Both ␀ and a real zero byte are stored as 0, so the third record has 6 bytes.
    EXPECT_THAT(file, EndsWith("\3 a \0\6\t\0\0\x80\xFF\r\4end\r"s));
}

TEST(Bind, AgreesWithIconvOnTheUpperHalf) {
    const Sandbox box;
    std::string record;
    // The counter is an int, because a uint8_t never exceeds FFh and the loop would not end.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        record += static_cast<char>(byte);
    box.write("half", record);
    const std::string text = box.outputOf("iconv -f CP437 -t UTF-8 half");
    EXPECT_THAT(box.bind("dos", text, "OUT"), EndsWith('\x80' + record));
}

TEST(Bind, OptionsFillTheHeader) {
    const Sandbox box;
    // The name is stored in capitals, whether it comes from the file's path or from `--name`.
    // Options may stand before or after the files.
    box.outputOf(R"(mkdir in; echo >in/day-12.txt; "$bind" --target dos in/day-12.txt PLAIN &&
        "$bind" --name=console --normal 70 --status 0f --colour1 12:34 --colour2 56:78 \
            --colour3 9A:BC in/day-12.txt SET --target dos)");
    EXPECT_EQ(box.read("PLAIN").substr(headerOffset + 0x1C, 11), "DAY-12.TXT\0"s);
    EXPECT_EQ(box.read("SET").substr(headerOffset + 0x1C, 11), "CONSOLE\0\0\0\0"s);
    EXPECT_EQ(box.read("SET").substr(headerOffset + 2, 8), "\x70\x0F\x12\x34\x56\x78\x9A\xBC");
}

TEST(Bind, RefusesWhatIsNotUtf8) {
    for (const char* bytes : {"\x80", "\xC3", "\xC3(", "\xC0\x80", "\xE0\x83\xA9", "\xED\xA0\x80",
                              "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF"})
        EXPECT_THAT([&] { binder::encodeText("fine\n"s + bytes, "T", {}, 100); },
                    testing::ThrowsMessage<binder::Refusal>(HasSubstr("T:2: the bytes are not")));
}

TEST(Bind, RefusesWithOneMessageAndLeavesTheOutputAlone) {
    const Sandbox box;
    const struct {
        std::string text;
        std::string arguments;
        std::string message;
    } table[] = {
        {"", "T OUT", "T: the text has no lines"},
        {"\uFEFF", "T OUT", "T: the text has no lines"},
        {std::string(32768, '\n'), "T OUT", "T:32768: the text has more than 32767 lines"},
        {"\n\t" + std::string(121, 'x'), "T OUT", "T:2: the line is longer"},
        {textOfSize(box.documentRoom() + 1), "T OUT", "too large"},
        {"\n\n€", "T OUT", "T:3: the character U+20AC"},
        {"○", "T OUT", "T:1: the character U+25CB"}, // the glyph of a tab
        {"x", "--name SEVENCH.TXT T OUT", "8.3"},
        {"x", "--name NINECHARS T OUT", "8.3"},
        {"x", "--name A.TEXT T OUT", "8.3"},
        {"x", "--name ../A T OUT", "8.3"},
        {"x", "--name A:B T OUT", "8.3"},
        {"x", "--name 'A*.TXT' T OUT", "8.3"},
        {"x", "--name '' T OUT", "8.3"},
        {"x", "--name prn.txt T OUT", "device"},
        {"x", "--name COM1 T OUT", "device"},
        {"x", "MISSING OUT", "MISSING: cannot read"},
        {"x", "--name A . OUT", ".: cannot read"},
        {"x", "/dev/zero OUT", "/dev/zero:1: the line is longer"},
        {"x", "OUT ./OUT", "its own text"},
        {"x", "T OUT",
         "the text copy T would replace the text T; write the program to another directory, or "
         "give another name with --name"},
        {"x", "--name out T OUT", "the text copy OUT would replace the program OUT"},
        {"x", "T missing/OUT", "missing/OUT: cannot write"},
        {"x", "--name A T .", ".: cannot write"},
        {"x", "--name A T DANGLING", "DANGLING: cannot write: not a regular file"},
        {"x", "--name A T OUT", "OUT: cannot write: File too large"},
        {"x", "--normal 1G T OUT", "hexadecimal"},
        {"x", "--colour1 20 T OUT", "an attribute and a code"},
        {"x", "--colour4 20:E0 T OUT", "unknown option"},
        {"x", "T OUT --name", "without a value"},
        {"x", "--target vms T OUT", "dos or terminal"},
        {"x", "T", "two files"},
    };
    box.write("OUT", "earlier");
    box.outputOf("ln -s nowhere DANGLING");
    for (const auto& row : table) {
        TRACE_ROW(row, table);
        box.write("T", row.text);
        for (const std::string target : {"dos", "terminal"}) {
            // The limit on file size makes the row with "File too large" fail while the program is
            // being written. Exceeding it raises SIGXFSZ, which ends a process by default, so
            // status 1 with a message also shows that the signal did not end `bind`.
            const auto result =
                box.run("ulimit -f 4; \"$bind\" --target " + target + ' ' + row.arguments);
            EXPECT_EQ(result.status, 1);
            EXPECT_THAT(result.err, HasSubstr(row.message));
            EXPECT_EQ(std::ranges::count(result.err, '\n'), 1);
            EXPECT_EQ(box.read("OUT"), "earlier");
        }
    }
    // A temporary file or a text copy left behind by a refused run would show up in this list.
    EXPECT_EQ(box.outputOf("LC_ALL=C ls -A | grep -vxE '.command|.out|.err'"),
              "DANGLING\nOUT\nT\n");
}

TEST(Bind, RefusesATextCopyThatWouldReplaceTheTextOrTheProgram) {
    // An empty `refusedFor` means that both targets accept. For `dos`, names that differ only in
    // case are the same, so the copy LOW.TXT would replace a/low.txt. Links are followed: b/to-old
    // leads to a/old, so the copy UP.TXT would land on the text in a.
    const struct {
        std::string arguments;
        std::string refusedFor;
    } table[] = {
        {"a/low.txt a/NEW", "dos"},
        {"a/UP.TXT a/NEW", "dos terminal"},
        {"a/UP.TXT b/NEW", ""},
        {"--name COPY.TXT a/UP.TXT a/NEW", ""},
        {"--name low.txt a/UP.TXT a/NEW", ""}, // any other file is the user's affair
        {"--name new.exe a/UP.TXT b/new.exe", "dos"},
        {"--name new.exe a/UP.TXT b/NEW.EXE", "dos terminal"},
        {"$PWD/a/UP.TXT b/../to-a/NEW", "dos terminal"},
        {"--name UP.TXT to-up a/NEW", "dos terminal"},
        {"a/low.txt b/NEW", "dos"}, // b/Low.txt is a link to it
        {"a/UP.TXT b/to-old", "dos terminal"},
        {"--name TO-OLD a/UP.TXT b/old", "dos"},
    };
    for (const auto& row : table) {
        for (const std::string target : {"dos", "terminal"}) {
            SCOPED_TRACE(target + ' ' + row.arguments);
            const Sandbox box;
            box.outputOf(R"(mkdir a b; echo | tee a/low.txt a/UP.TXT a/old; ln -s a to-a
                ln -s a/UP.TXT to-up; ln -s ../a/low.txt b/Low.txt; ln -s ../a/old b/to-old
                ln -s to-old b/old)");
            const auto result = box.run("\"$bind\" --target " + target + ' ' + row.arguments);
            const bool refused = row.refusedFor.find(target) != std::string::npos;
            EXPECT_EQ(result.status, refused ? 1 : 0);
            EXPECT_EQ(result.err.starts_with("bind: the text copy"), refused) << result.err;
            // The sources hold one byte each, and `-size +1` finds files that need more than one
            // block of 512 bytes, so it finds something just when a program was written.
            EXPECT_EQ(box.outputOf("find a b -type f -size +1").empty(), refused);
        }
    }
}

} // namespace
} // namespace tests
