// portions DIRECTORY <VERSES
//
// Lays out the first chapters of the scripture as one text for each day of the month, ready for
// `bind`. It reads one verse a line, as in "Ge1:1 In the beginning".

#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <regex>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Chapters = std::span<const Lines>;

constexpr size_t days = 26;
constexpr size_t fewestChapters = 3;
constexpr size_t mostChapters = 5;
constexpr size_t fewestLines = 247;
constexpr size_t mostLines = 418;
// Counted in bytes, with a tab as one.
constexpr size_t longestLine = 63;
constexpr const char* blankLine = " ";

Lines layOutHeading(const std::string& book, const std::string& chapter) {
    // As far as a month of the longest portions reaches.
    static const std::map<std::string, std::string> bookNames{
        {"Ge", "Genesis"}, {"Exo", "Exodus"}, {"Lev", "Leviticus"}, {"Num", "Numbers"}};
    if (!bookNames.contains(book))
        throw std::runtime_error("unknown book " + book);
    std::ostringstream heading;
    // The width applies to the chapter alone and pads it on the left: Genesis 1 ends in three
    // blanks and "1". The sign before the book is the one that bind turns into its chapter marker.
    heading << "\t ␀" << bookNames.at(book) << std::setw(4) << chapter;
    return {blankLine, heading.str(), blankLine};
}

void layOutVerse(Lines& lines, const std::string& number, const std::string& text) {
    lines.push_back("\t   " + number + '.');
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // The 1 is for the blank before the word: after 60 bytes, "the" would make 64 and so
        // starts a new line. A word too long for any line is not split but gets one to itself.
        if (lines.back().size() + 1 + word.size() > longestLine)
            lines.emplace_back("\t ");
        lines.back() += ' ' + word;
    }
}

std::vector<Lines> readChapters(std::istream& verses) {
    // "Ge1:1 In the beginning" gives Ge, 1, 1 and the words.
    const std::regex verseForm(R"((\d?[A-Za-z]+)(\d+):(\d+) (.*))");
    std::vector<Lines> chapters;
    for (std::string line; std::getline(verses, line);) {
        std::smatch verse;
        if (!std::regex_match(line, verse, verseForm))
            throw std::runtime_error("not a verse: " + line);
        // Verse 1 opens a chapter. The test for an empty list gives input that begins in
        // mid-chapter a heading too, and makes back() below valid.
        if (verse[3] == "1" || chapters.empty()) {
            // 26 days of 5 chapters use at most 130. Stopping before the next heading also means
            // that a later book, unknown to layOutHeading, does no harm.
            if (chapters.size() == days * mostChapters)
                break;
            chapters.push_back(layOutHeading(verse[1], verse[2]));
        }
        layOutVerse(chapters.back(), verse[3], verse[4]);
    }
    return chapters;
}

Lines layOutPortion(size_t day, Chapters chapters) {
    // One blank fewer before a two-digit day, so the last digits of all dates share a column.
    const std::string indent = day < 10 ? "\t\t\t\t  " : "\t\t\t\t ";
    Lines lines{indent + "January " + std::to_string(day), blankLine, blankLine};
    for (const Lines& chapter : chapters)
        lines.insert(lines.end(), chapter.begin(), chapter.end());
    lines.emplace_back(blankLine);
    return lines;
}

// Gives each day as many chapters as fit, and fewer where that would leave a later day short.
bool fillMonth(std::vector<Lines>& month, Chapters chapters) {
    if (month.size() == days)
        return true;
    // Searches with backtracking: month serves as a stack, and its size gives the day. The largest
    // count is tried first; if the rest of the month cannot be filled after it, the portion is
    // popped and a smaller one tried. With fewer than three chapters left the loop does not run
    // and the caller must retry. Chapters left over after the last day are allowed.
    for (size_t count = std::min(mostChapters, chapters.size()); count >= fewestChapters; --count) {
        month.push_back(layOutPortion(month.size() + 1, chapters.first(count)));
        const size_t length = month.back().size();
        // The length includes the date and blank lines that layOutPortion adds, not only the
        // chapters.
        const bool fits = length >= fewestLines && length <= mostLines;
        if (fits && fillMonth(month, chapters.subspan(count)))
            return true;
        month.pop_back();
    }
    return false;
}

void writePortion(const std::string& directory, size_t day, const Lines& lines) {
    // Day 3 becomes JAN03.TXT and day 12 JAN12.TXT, names short enough for bind to use as they
    // are.
    const std::string path =
        directory + (day < 10 ? "/JAN0" : "/JAN") + std::to_string(day) + ".TXT";
    std::ofstream file(path);
    for (const std::string& line : lines)
        file << line << '\n';
    // Flushes now because the destructor would swallow a late write error. A file that could not
    // be opened is also caught here, since its stream stays failed.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::runtime_error("usage: portions DIRECTORY <VERSES");
    std::vector<Lines> month;
    // The whole month is divided before the first file is written, so a failed division leaves the
    // directory as it was.
    if (!fillMonth(month, readChapters(std::cin)))
        throw std::runtime_error("these chapters cannot be divided over the month");
    // Days count from 1, the vector from 0.
    for (size_t day = 1; day <= days; ++day)
        writePortion(argv[1], day, month[day - 1]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "portions: " << error.what() << '\n';
    return 1;
}
