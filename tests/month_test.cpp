// The programs that `make month` has written.

#include "tests/support/dosbox.h"
#include "tests/support/tmux.h"

#include <algorithm>
#include <sstream>

namespace tests {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::MatchesRegex;

// The records of a day's DOS program, with the chapter marker as '@'.
std::vector<std::string> recordsOf(const std::string& name, size_t viewerSize) {
    std::string file = contentsOf(BUILD "/month/" + name + ".EXE");
    const auto header = *reinterpret_cast<const viewer::DocumentHeader*>(&file[64 + 3]);
    EXPECT_EQ(header.sourceFileName.data(), name + ".TXT");
    std::vector<std::string> records;
    // Each record is a length byte and that many bytes, so the next one begins 1 + length further
    // on.
    for (size_t at = viewerSize; at != file.size(); at += 1 + records.back().size()) {
        std::string& record = records.emplace_back(file.substr(at + 1, file.at(at)));
        std::ranges::replace(record, '\0', '@');
    }
    EXPECT_EQ(records.size(), size_t{header.lineCount});
    return records;
}

// One letter for each kind of line.
char kindOf(const std::string& line) {
    // The class `[!-?A-~]` is printable ASCII without the space and `@`, so a chapter marker fits
    // only in a heading and makes any other line a `?`.
    static const std::pair<char, testing::Matcher<std::string>> kinds[] = {
        {'B', " "},
        {'D', MatchesRegex("\t{4} {1,2}January [0-9]{1,2}")},
        {'H', MatchesRegex("\t @[A-Za-z]+ [ 0-9]{2}[0-9]")},
        {'V', MatchesRegex("\t   [0-9]+\\.( [!-?A-~]+)+")},
        {'C', MatchesRegex("\t ( [!-?A-~]+)+")},
    };
    for (const auto& [kind, form] : kinds)
        if (line.size() <= 63 && form.Matches(line))
            return kind;
    return '?';
}

// Turns the lines of the portions back into one verse a line.
struct Verses {
    std::string text;
    std::string chapter;

    // Lines must come in order, as a verse takes its book and chapter from the last heading.
    // `@Genesis   1` makes the chapter `Ge1`, and `1. In` then gives a new line `Ge1:1 In`. A
    // continuation loses its tab and one of its two spaces; the other space parts the words.
    void add(const std::string& line) {
        static const std::map<std::string, std::string> shortNames{
            {"@Genesis", "Ge"}, {"@Exodus", "Exo"}, {"@Leviticus", "Lev"}};
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (const char kind = kindOf(line); kind == 'H') {
            words >> chapter;
            chapter.insert(0, shortNames.at(first));
        } else if (kind == 'V') {
            first.pop_back();
            text += '\n' + chapter + ':' + first + line.substr(line.find('.') + 1);
        } else if (kind == 'C') {
            text += line.substr(2);
        }
    }
};

TEST(Month, EveryPortionHasItsShapeAndNoWordIsLost) {
    const Sandbox box;
    const size_t viewerSize = box.bind("dos", "\n", "EMPTY").size() - 1;
    // There are 26 days, with a DOS program and a terminal program for each.
    EXPECT_EQ(box.outputOf("ls '" BUILD "/month' | grep -cxE 'JAN...EXE|jan..'"), "52\n");

    // Kept across the days, so that a verse lost between two portions shows too.
    Verses verses;
    for (int day = 1; day <= 26; ++day) {
        SCOPED_TRACE(day);
        const auto records =
            recordsOf((day < 10 ? "JAN0" : "JAN") + std::to_string(day), viewerSize);
        EXPECT_THAT(records.size(), AllOf(Ge(247U), Le(418U)));
        EXPECT_THAT(records.at(0), testing::EndsWith(' ' + std::to_string(day)));
        std::string kinds;
        for (const std::string& record : records) {
            kinds += kindOf(record);
            verses.add(record);
        }
        // A date and two blank lines, then three to five headings, each between blank lines and
        // followed by its verses, and a blank line at the end. A line of unknown kind is a `?` and
        // fits nowhere.
        EXPECT_THAT(kinds, MatchesRegex("DBB(BHB(VC*)+){3,5}B"));
    }

    // The newline in front matches the one that `add` puts before a verse.
    const std::string source = '\n' + box.outputOf("bible -f Gen1:1-Lev27:34");
    ASSERT_TRUE(source.starts_with(verses.text));
    // The next verse in the source must be number 1, so the last portion ends with a whole
    // chapter.
    EXPECT_THAT(source.substr(verses.text.size(), 12), testing::ContainsRegex("^\n\\w+:1 "));
}

Reading lastDay() {
    Reading reading = read(contentsOf(BUILD "/month-texts/JAN26.TXT"));
    reading.header.sourceFileName = {"JAN26.TXT"};
    return reading;
}

TEST(Month, APortionInDosBox) {
    const Script keys{f2, f2, "fmoses\r", end, altF, "y", esc};
    const std::string program = contentsOf(BUILD "/month/JAN26.EXE");
    const Outcome run = pressInDosBox(program, "vgaonly", lastDay(), keys);
    const Outcome hosted = lastDay().press(keys);
    EXPECT_EQ(run.screens, hosted.screens);
    EXPECT_EQ(run.files, hosted.files);
}

TEST(Month, APortionInATerminal) {
    const Sandbox box;
    const Tmux tmux(box, 80, 25);
    tmux.enter("'" BUILD "/month/jan26'");
    Script keys;
    // The expected screen comes from the same keys pressed in the hosted viewer. Waiting for it
    // before the next key keeps the test from outrunning the program.
    for (int page = 0; page < 4; ++page, keys.emplace_back(pgDn)) {
        tmux.awaitScreen(lastDay().press(keys).screen());
        tmux.press("NPage");
    }
    tmux.press("Escape");
    tmux.awaitShell(0);
}

} // namespace
} // namespace tests
