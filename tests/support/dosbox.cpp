/*
 * Runs a script through the real DOS program in DOSBox and holds the result against the hosted
 * build's. The program, a driver and the script go into a fresh sandbox as files. The run leaves
 * its screens, return code and output there, and they are read back into the same Outcome that
 * Reading::press gives, so the two can be compared field by field.
 */
#include "tests/support/dosbox.h"

#include "tests/support/sandbox.h"

#include <cstring>

namespace tests {
namespace {

// In CODE this says that the script ended before the reader did, so returnCode stays empty.
constexpr uint8_t scriptRanOut = 0xFF;

// Two flag bytes, the PC's command area, then the raw events up to the end of the file. The layout
// of Event is thus part of the format.
std::string scriptFile(const Reading& reading, const Script& script) {
    hosted::Pc pc;
    pc.setCommandTail(reading.tail);
    const std::vector<Event> events = eventsOf(script);
    std::string file{static_cast<char>(reading.hasMouse),
                     static_cast<char>(reading.faults.room == 0)};
    file.append(pc.commandArea.begin(), pc.commandArea.end());
    return file.append(reinterpret_cast<const char*>(events.data()), events.size() * sizeof(Event));
}

} // namespace

Outcome pressInDosBox(const std::string& program, const std::string& machine,
                      const Reading& reading, const Script& script) {
    const Sandbox box;
    const std::string copyName = reading.header.sourceFileName.data();
    box.write("READER.EXE", program);
    box.write("DRIVER.COM", contentsOf(BUILD "/tests/DRIVER.COM"));
    box.write("SCRIPT", scriptFile(reading, script));
    box.write("dosbox.conf", "[dosbox]\nmachine=" + machine +
                                 "\n[cpu]\ncore=normal\ncycles=fixed 50000\n[mixer]\nnosound=true\n"
                                 "[midi]\nmididevice=none\n[autoexec]\nmount c .\nc:\ndriver" +
                                 (reading.isRedirected ? " >STDOUT" : "") + "\nexit\n");
    // A directory in the place of the copy makes the create fail, and box.has does not take it for
    // a file afterwards.
    if (reading.faults.createFails)
        box.outputOf("mkdir " + copyName);
    box.outputOf("HOME=$PWD SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
                 "timeout -s KILL 120 dosbox -conf dosbox.conf");

    Outcome outcome;
    // SCREENS holds whole Screen objects back to back, so a change to that struct changes the file
    // format too.
    const std::string screens = box.read("SCREENS");
    outcome.screens.resize(screens.size() / sizeof(Screen));
    std::memcpy(outcome.screens.data(), screens.data(), outcome.screens.size() * sizeof(Screen));
    if (const auto code = static_cast<uint8_t>(box.read("CODE").at(0)); code != scriptRanOut)
        outcome.returnCode = code;
    outcome.printed = box.read("PRINTED");
    if (reading.isRedirected) {
        outcome.redirected = box.read("STDOUT");
        for (Screen& screen : outcome.screens)
            screen.bells = 0; // the driver counts those that went to the file
    }
    if (box.has(copyName))
        outcome.files[copyName] = box.read(copyName);
    return outcome;
}

void expectSameInDosBox(const std::string& machine, Reading reading, const Script& script) {
    if (machine == "hercules")
        reading.display = hosted::Display::monochrome();
    const Outcome hosted = reading.press(script);
    const std::string program = Sandbox().bind("dos", reading.text, "READER.EXE");
    const Outcome real = pressInDosBox(program, machine, reading, script);

    // The counts must agree before the loop indexes both lists.
    ASSERT_EQ(real.screens.size(), hosted.screens.size()) << real.screen();
    for (size_t wait = 0; wait < real.screens.size(); ++wait)
        ASSERT_EQ(real.screens[wait], hosted.screens[wait]) << "at wait " << wait;
    EXPECT_EQ(real.returnCode, hosted.returnCode);
    EXPECT_EQ(real.printed, hosted.printed);
    EXPECT_EQ(real.redirected, hosted.redirected);
    EXPECT_EQ(real.files, hosted.files);
}

} // namespace tests
