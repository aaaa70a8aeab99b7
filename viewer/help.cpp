/*
 * Draws the help box over the top left of the text area and holds on to the keys until one is an
 * Esc. The box goes out as one text that brings no colours, so its window is cleared first to set
 * them. Afterwards a flag in state tells that the text area was overwritten.
 */
#include "viewer/help.h"

#include "platform/bios.h"
#include "viewer/console/screen.h"
#include "viewer/state.h"

namespace viewer {
namespace {

constexpr Bytes helpBoxText = u"┌───────────── ESC: Return ───────────┐\r\n"
                              u"│    Help for Zembrovallisquintaret   │\r\n"
                              u"├─────────────────────────────────────┤\r\n"
                              u"│ F1    :  Help       (This Screen )  │\r\n"
                              u"│ F2    :  Other Chapters             │\r\n"
                              u"│ F3-F6 :  Not Used                   │\r\n"
                              u"│ F, F7 :  Find String                │\r\n"
                              u"│ R, F8 :  Repeat Find                │\r\n"
                              u"│ PgUp  :  Up a Screen                │\r\n"
                              u"│ PgDn  :  Down a Screen              │\r\n"
                              u"│ UpKey :  Up a Line                  │\r\n"
                              u"│ DnKey :  Down a Line                │\r\n"
                              u"│ Alt-F :  Send Scriptures to Disk    │\r\n"
                              u"│ Alt-H :  Send Scriptures to Printer │\r\n"
                              u"│ (0-9) :  Jump to Page #             │\r\n"
                              u"└─────────────────────────────────────┘\r\n"_cp437;
// 16 rows of 39 characters, each with a line end of 2, make 656. An edit that changes the total
// does not compile.
static_assert(helpBoxText.size() == 16 * (39 + lineEnd.size()));

// The box, and a margin to its right and below it.
constexpr Window helpWindow{{0, 0}, {16, 40}};

// The header's third colour pair counts on a colour display; otherwise the box is in bright grey
// on black.
Attribute helpAttribute() {
    return colourDisplay() ? header().colourPairs[2].attribute : greyOnBlack | brightForeground;
}

} // namespace

KeyCode showHelp() {
    bios::clearWindow(helpWindow, helpAttribute());
    setCursor(helpWindow.topLeft);
    writeStdout(helpBoxText);
    while (!getKey().isEscape()) {
    }
    state.textAreaOverwritten = true;
    return noKey;
}

} // namespace viewer
