/*
 * Sends the document's lines, each followed by a line end, through one loop to a new file or the
 * printer once the answer is yes. The clone and print commands wipe the page to ask, then give the
 * key step a key to act on; the hard copy asks in place and returns nothing.
 */
#include "viewer/output.h"

#include "platform/dos.h"
#include "viewer/console/display.h"
#include "viewer/console/screen.h"
#include "viewer/exit.h"
#include "viewer/page.h"

namespace viewer {
namespace {

constexpr Bytes clonePrompt =
    u"This will \"Clone\" a Text Copy of the file.  Do you wish to continue?"_cp437;
constexpr Bytes printerPrompt = u"Printer ready? <y/n>: "_cp437;
constexpr Bytes writeErrorMessage = u"DOS Write Error.\r\n"_cp437;
constexpr Bytes formFeeds = u"\f\f"_cp437;

constexpr Position clonePromptStart{10, 5};
constexpr Position printerPromptStart{10, 29};

enum class Tabs : bool { expanded, asStored };

[[noreturn]] void exitWithWriteError() {
    writeStdout(writeErrorMessage);
    exitProgram(ReturnCode::failure);
}

// DOS reports a full disk as a short count rather than an error, so anything less than the whole
// length ends the program.
void writeOrExit(dos::Handle handle, Bytes bytes) {
    if (dos::write(handle, bytes) != bytes.size())
        exitWithWriteError();
}

void writeDocument(dos::Handle handle, Tabs tabs) {
    LineRecord record = findLine(1);
    for (int line = 0; line < header().lineCount; ++line, record = record.next()) {
        writeOrExit(handle, tabs == Tabs::expanded ? expandTabs(record.text()) : record.text());
        writeOrExit(handle, lineEnd);
    }
}

KeyCode askInTextArea(Position position, Bytes question) {
    clearTextArea();
    // Makes the key step return to shownTop on an otherwise idle key, since lineCursor already
    // stands one past the lines wiped here.
    state.textAreaOverwritten = true;
    setCursor(position);
    writeStdout(question);
    return getKey();
}

bool yesAnswer(KeyCode answer) {
    return answer.low == 'y' || answer.low == 'Y';
}

} // namespace

KeyCode cloneDocument() {
    const KeyCode answer = askInTextArea(clonePromptStart, clonePrompt);
    if (!yesAnswer(answer))
        return answer;
    const auto textCopy = dos::create(header().sourceFileName.data());
    if (!textCopy)
        exitWithWriteError();
    writeDocument(*textCopy, Tabs::expanded);
    if (!dos::close(*textCopy))
        exitWithWriteError();
    return noKey;
}

KeyCode printDocument() {
    // Other answers are dropped, so Page Down at this question brings the page back instead of
    // paging.
    if (yesAnswer(askInTextArea(printerPromptStart, printerPrompt)))
        writeDocument(dos::printerHandle, Tabs::expanded);
    return noKey;
}

void hardCopy() {
    writeStdout(printerPrompt);
    showCursor();
    if (!yesAnswer(getKey()))
        return;
    writeDocument(dos::printerHandle, Tabs::asStored);
    writeOrExit(dos::printerHandle, formFeeds);
}

} // namespace viewer
