// Finding texts and markers, and the highlight.

#include "tests/support/reading.h"

namespace tests {
namespace {

// One fresh reading: the keys to press, then the line number at the top, the highlight as
// row,column:text, and the bells rung since the start.
struct Search {
    Script keys;
    int top;
    std::string highlight;
    int bells = 0;
};

// The text must end up with a numbered line at the top, or topLine throws.
void expectSearches(const std::string& text, const std::vector<Search>& table) {
    for (const Search& row : table) {
        TRACE_ROW(row, table);
        const Outcome run = read(text).press(row.keys);
        EXPECT_EQ(run.topLine(), row.top);
        EXPECT_EQ(run.highlight(), row.highlight);
        EXPECT_EQ(run.screen().bells, row.bells);
    }
}

// Letters match in either case, but [ does not match {. A match may start inside a failed one, as
// aab does in xaaab. Twelve typed characters start the search without Enter, and Escape starts it
// too. After 78 dots, word ends on the next row and is still highlighted whole.
TEST(Find, MatchesWithinOneLine) {
    const struct {
        std::string text;
        const char* typed;
        std::string highlight;
    } table[] = {
        {"an aZ c, AZ C", "fAz C\r", "0,3:aZ c"},
        {"xaaab", "faab\r", "0,2:aab"},
        {"{ [", "f[\r", "0,2:["},
        {"` @", "f@\r", "0,2:@"},
        {"a\tb", "fa b\r", ""},
        {"woαrd", "fword\r", ""},
        {"wo\nrd\n\nwor", "fword\r", ""},
        {"twelve chars!", "ftwelve chars", "0,0:twelve chars"},
        {"a\x7F", "fa\x80\xE0\x1F\x7F\r", "0,0:a\x7F"},
        {"word", "fwo\x1B", "0,0:wo"},
        {"\tαaα\tword", "fword\r", "0,17:word"},
        {std::string(78, '.') + "word", "fword\r", "0,78:word"},
    };
    for (const auto& row : table) {
        TRACE_ROW(row, table);
        const Outcome run = read(row.text).press({row.typed});
        EXPECT_EQ(run.highlight(), row.highlight);
        EXPECT_EQ(run.screen().bells, row.highlight.empty() ? 1 : 0);
    }
}

TEST(Find, SearchesEveryLineOnce) {
    expectSearches(numberedLines(100, {{0, " a"}, {23, " a a"}, {24, " a"}, {99, " a"}}),
                   {
                       {{"fa\r"}, 0, "0,2:a"},
                       {{"Fa\rR", f8}, 24, "0,3:a"},
                       {{"fa\rrrrr"}, 96, "", 1},
                       {{pgDn, f7, "a\r"}, 24, "0,3:a"},
                       {{pgDn, "fa\rr"}, 96, "3,3:a"},
                       {{pgDn, "fa\rrr"}, 0, "0,2:a"},
                       {{pgDn, "fa\rrrr"}, 0, "23,3:a"},
                       {{pgDn, "fa\rrrrrr"}, 0, "", 2},
                       {{down, "fnothing\r"}, 1, "", 1},
                       {{down, "r"}, 1, "", 1},
                       {{"fa\r", "f\r", "r"}, 0, "", 1},
                       // Another key cancels a wrap that is yet to come, but not one under way.
                       {{pgDn, "fa\r", down, "rr"}, 96, "", 1},
                       {{pgDn, "fa\rrr", down, "r"}, 0, "23,3:a"},
                       // The highlight stays until the page is drawn again.
                       {{"fa\r", left, "x"}, 0, "0,2:a"},
                       {{"fa\r", up}, 0, ""},
                       {{"fa\r", f1, esc}, 0, ""},
                   });
}

TEST(Find, PromptsOnTheStatusLine) {
    const Outcome run = read("\tab").press({"fB\r"});
    // screens[2] is the wait after f and B. The prompt covers columns 34 to 55, Home included, and
    // the cursor stands right after the B in column 40.
    EXPECT_EQ(run.screens[2].row(24).substr(30, 29), "/Rep Find:B               End");
    EXPECT_EQ(run.screens[2].cursor, (Position{24, 41}));
    EXPECT_EQ(run.screens[2].cursorShape, hosted::Display().cursorShape);
    EXPECT_EQ(run.screen().row(24), run.screens[0].row(24));
    EXPECT_EQ(run.screen().cursor, (Position{0, 2}));
    EXPECT_EQ(run.screen().cursorShape, cursorOff);
}

TEST(Markers, GoFromOneToTheNextAndRound) {
    expectSearches(numberedLines(100, {{1, "␀"}, {30, "\t␀"}, {60, "␀"}, {99, "\u00A0"}}),
                   {
                       {{f2}, 0, "1,1: "},
                       {{down, f2}, 24, "6,10: "},
                       {{f2, f2, f2}, 48, "12,2: "},
                       {{f2, f2, f2, f2}, 0, "1,1: "},
                       {{f2, f2, home, f2}, 0, "1,1: "},
                       {{"f1\r", f2, f8}, 48, "12,2: "},
                       {{f3, f3}, 96, "3,2:\xFF"},
                       {{f2, f2, "fnothing\r"}, 24, "", 1},
                   });
}

TEST(Markers, AMissShowsTheLineThatTheSearchSetOutFrom) {
    expectSearches(numberedLines(100), {
                                           {{pgDn, f3}, 24, "", 1},
                                           {{pgDn, f3, f8}, 24, "", 2},
                                           {{"f30\r", f3}, 30, "", 1},
                                           {{"f99\r", f3}, 0, "", 1},
                                       });
}

// On colour the highlight is the status attribute with bit 0x08 added, 0x40 to 0x48. On monochrome
// it is 0xF0 in spite of the header's 0x40.
TEST(Highlight, TakesItsColourFromTheDisplay) {
    Reading reading = read("a word");
    reading.header.statusAttribute = 0x40;
    EXPECT_EQ(reading.press({"fword\r"}).highlight(0x48), "0,2:word");
    reading.display = hosted::Display::monochrome();
    EXPECT_EQ(reading.press({"fword\r"}).highlight(0xF0), "0,2:word");
}

TEST(Highlight, SitsOnTheRealCellsThroughStandardOutput) {
    const std::string twoRows(11, '\t');
    const std::pair<std::string, std::string> table[] = {
        {"\tαßword", "0,10:word"},
        {twoRows + "\nword", "2,0:word"},
        {std::string(99, '.') + "\nword", "1,19:word"},
        {numberedLines(24, {{3, "word"}, {10, twoRows}, {12, twoRows}}), "1,1:word"},
        {numberedLines(24, {{0, "word"}, {10, twoRows}}), ""}, // scrolled away
    };
    for (const auto& row : table) {
        TRACE_ROW(row, table);
        Reading reading = read(row.first).with(" /s");
        reading.header.statusAttribute = 0x40; // to tell it from a status line that has scrolled
        EXPECT_EQ(reading.press({"fword\r"}).highlight(0x48), row.second);
    }
}

} // namespace
} // namespace tests
