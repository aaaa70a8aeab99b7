#include "viewer/search.h"

#include "platform/dos.h"
#include "viewer/console/display.h"
#include "viewer/console/screen.h"
#include "viewer/input_field.h"
#include "viewer/match.h"
#include "viewer/navigation.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace viewer {
namespace {

constexpr Bytes findPrompt = u" Find:              "_cp437;
constexpr Position findPromptStart{statusRow, 34};
constexpr Position findEntryStart{statusRow, 40};

// Only A to Z have a case here: an accented letter matches itself alone.
constexpr auto fold = [] {
    std::array<uint8_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = static_cast<uint8_t>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
    return table;
}();

void lowercaseSearchText(InputField& field) {
    for (uint8_t& character : std::span(field.characters).first(field.charCount))
        character = fold[character];
}

// The two passes cover every line once: the top line shown to the end, then the lines above it.
void startSearchAtShownTop() {
    state.searchResumeLine = state.shownTop - 1;
    state.searchEndRecord = header().lineCount;
    state.searchWrapLimit = state.shownTop;
    state.searchMayWrap = state.shownTop != 0;
}

void wrapSearch() {
    state.searchResumeLine = -1;
    state.searchEndRecord = state.searchWrapLimit;
    state.searchMayWrap = false;
}

// The leftmost place of a text that is not empty and already in small letters.
std::optional<uint8_t> findInLine(Bytes line, Bytes searchText) {
    const auto matches = [](uint8_t wanted, uint8_t byte) { return fold[byte] == wanted; };
    if (line.size() < searchText.size())
        return std::nullopt;
    const auto lastStart = line.end() - std::ssize(searchText);
    for (auto start = line.begin(); start <= lastStart; ++start)
        if (matches(searchText[0], *start) &&
            std::equal(searchText.begin() + 1, searchText.end(), start + 1, matches))
            return static_cast<uint8_t>(start - line.begin());
    return std::nullopt;
}

// Scans what is left of this pass. On a hit it notes the match's line and column.
bool scanPass() {
    const Bytes searchText = state.searchField.text();
    if (searchText.empty())
        return false;
    LineIndex line = state.searchResumeLine + 1;
    LineRecord record = findLine(line + 1);
    for (; line < state.searchEndRecord; ++line, record = record.next()) {
        if (const auto column = findInLine(record.text(), searchText)) {
            state.searchResumeLine = line;
            state.matchColumn = *column;
            return true;
        }
    }
    return false;
}

LineIndex reportHit() {
    const LineIndex top = pageToLine(state.searchResumeLine / linesPerPage + 1);
    state.matchRow = static_cast<uint8_t>(state.searchResumeLine - top);
    state.matchHighlighted = true;
    state.searchByMarker = false;
    setCursor({state.matchRow, state.matchColumn});
    return top;
}

LineIndex reportMiss() {
    dos::displayOutput(ascii::bell);
    clearMatch();
    // The set-up of a marker search has moved the top line to one past where it set out from.
    const bool byMarker = std::exchange(state.searchByMarker, false);
    return clampTopLine(byMarker ? state.shownTop - 1 : state.shownTop);
}

} // namespace

bool findString() {
    setCursor(findPromptStart);
    writeStdout(findPrompt);
    showCursor();
    setCursor(findEntryStart);
    editInputField(state.searchField); // Esc ends the entry just as Enter does
    hideCursor();
    drawStatusLine();
    if (state.searchField.charCount == 0)
        return false;
    lowercaseSearchText(state.searchField);
    startSearchAtShownTop();
    return true;
}

void setupMarkerSearch(uint8_t markerByte) {
    state.searchByMarker = true;
    state.searchField.charCount = 1;
    state.searchField.characters[0] = markerByte;
    const int start = state.shownTop + state.matchRow + 1;
    state.shownTop = static_cast<LineIndex>(start < header().lineCount ? start : 0);
    startSearchAtShownTop();
}

LineIndex runSearch() {
    while (!scanPass()) {
        if (!state.searchMayWrap)
            return reportMiss();
        wrapSearch();
    }
    return reportHit();
}

} // namespace viewer
