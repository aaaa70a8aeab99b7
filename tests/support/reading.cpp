// A script as the PC's host.

#include "tests/support/reading.h"

#include "bind/text.h"
#include "platform/hosted/host.h"
#include "viewer/state.h"
#include "viewer/viewer.h"

#include <algorithm>
#include <utility>

using hosted::pc;

namespace tests {
namespace {

// Must differ from the handles of standard output and the printer, as dos::write picks its sink by
// handle.
constexpr dos::Handle fileHandle = 5;

// Unwinds the viewer from inside awaitInput or terminate back to press.
struct ReaderStopped {};

// What one press shares with the host functions below, which the viewer calls without any context
// of their own.
struct Session {
    Reading reading;
    viewer::DocumentHeader header;
    std::vector<uint8_t> records; // with no byte to spare, so that the sanitizer sees an overrun
    std::vector<Event> events;
    size_t nextEvent = 0;
    std::string* openFile = nullptr;
    Outcome outcome{};
};

// Points at a local of press and is set only while the viewer runs, so the image, host and dos
// functions below work only during a press.
Session* session;

void noteScreen() {
    const hosted::Display& display = pc.display;
    Screen& screen = session->outcome.screens.emplace_back();
    for (size_t row = 0; row < screenRows; ++row)
        std::ranges::copy(display.row(row), screen.cells[row].begin());
    screen.cursor = display.cursor;
    screen.cursorShape = display.cursorShape;
    screen.border = display.border;
    screen.bells = static_cast<uint8_t>(display.bells);
}

// A key with no character arrives as two codes, the prefix and then the scan code. Clicks and
// motions add up until they are used, but leftIsDown is set anew each time, so an event without it
// releases the button.
void happen(const Event& event) {
    if (event.character != 0)
        pc.keyboard.push_back(event.character);
    else if (event.scanCode != 0)
        pc.keyboard.insert(pc.keyboard.end(), {scan::prefix, event.scanCode});
    pc.mouse.presses[0] += event.leftPresses;
    pc.mouse.presses[1] += event.rightPresses;
    pc.mouse.leftIsDown = event.leftIsDown != 0;
    if (event.motion != 0)
        pc.mouse.motions.push_back(event.motion);
}

// Works on a copy, so one reading can serve as the base of several variants.
template <typename Field>
Reading changed(Reading reading, Field Reading::*field, const Field& value) {
    reading.*field = value;
    return reading;
}

} // namespace

std::string numberedLines(int count, const std::map<int, std::string>& additions) {
    std::string text;
    for (int line = 0; line < count; ++line)
        text += std::to_string(line) + (additions.contains(line) ? additions.at(line) : "") + '\n';
    return text;
}

Reading Reading::with(const std::string& commandTail) const {
    return changed(*this, &Reading::tail, commandTail);
}

Reading Reading::on(const hosted::Display& other) const {
    return changed(*this, &Reading::display, other);
}

Reading Reading::withoutMouse() const {
    return changed(*this, &Reading::hasMouse, false);
}

Reading Reading::redirected() const {
    return changed(*this, &Reading::isRedirected, true);
}

Reading Reading::failing(Faults these) const {
    return changed(*this, &Reading::faults, these);
}

Outcome Reading::press(const Script& script) const {
    const binder::Document document = binder::encodeText(text, "text", header, SIZE_MAX);
    Session current{.reading = *this,
                    .header = document.header,
                    .records{document.records.begin(), document.records.end()},
                    .events = eventsOf(script)};
    // The viewer's state and the PC are globals, so both start afresh here and nothing leaks from
    // an earlier press. The PC must be replaced before its display, mouse and command tail are
    // filled in.
    session = &current;
    viewer::state = viewer::ViewerState();
    pc = hosted::Pc();
    pc.display = display;
    pc.mouse.installed = hasMouse;
    pc.setCommandTail(tail);
    try {
        viewer::runViewer();
    } catch (const ReaderStopped&) {
        session = nullptr;
        return current.outcome;
    }
}

} // namespace tests

using tests::session;

const uint8_t* image::header() {
    return reinterpret_cast<const uint8_t*>(&session->header);
}

const uint8_t* image::recordArea() {
    return session->records.data();
}

void host::needScreen() {}

// The screen is noted before the event happens, so screens[0] shows the state before any key. A
// script of three events that runs out leaves four screens.
void host::awaitInput() {
    tests::noteScreen();
    if (session->nextEvent == session->events.size())
        throw tests::ReaderStopped();
    tests::happen(session->events[session->nextEvent++]);
}

std::optional<dos::Handle> dos::create(const char* name) {
    if (session->reading.faults.createFails)
        return std::nullopt;
    // Creating a name again empties the earlier file. The pointer stays good when other files are
    // added, since a map does not move its elements.
    session->openFile = &(session->outcome.files[name] = "");
    return tests::fileHandle;
}

size_t dos::write(Handle handle, Bytes bytes) {
    if (handle == stdoutHandle && !session->reading.isRedirected) {
        pc.display.teletype(bytes);
        return bytes.size();
    }
    // An unknown handle, or the file's when none is open, finds a null sink and writes nothing.
    std::string* sink = std::map<Handle, std::string*>{
        {stdoutHandle, &session->outcome.redirected},
        {printerHandle, &session->outcome.printed},
        {tests::fileHandle, session->openFile},
    }[handle];
    if (sink == nullptr)
        return 0;
    // A write that does not fit is cut short, not refused: with room for 10 and 8 bytes there, a
    // write of 5 adds 2 and returns 2. Each sink has the full room to itself.
    bytes = bytes.first(std::min(bytes.size(), session->reading.faults.room - sink->size()));
    sink->append(bytes.begin(), bytes.end());
    return bytes.size();
}

bool dos::close(Handle handle) {
    // The file counts as closed even when the close is made to fail, so a second close gives
    // false.
    const bool wasOpen = handle == tests::fileHandle && std::exchange(session->openFile, nullptr);
    return wasOpen && !session->reading.faults.closeFails;
}

void dos::terminate(uint8_t returnCode) {
    // The screen left at exit becomes the last one of the outcome.
    tests::noteScreen();
    session->outcome.returnCode = returnCode;
    throw tests::ReaderStopped();
}
