#pragma once

namespace pagestead {

// How the frame's buttons stand on a panel, as PreparePanel sets them before the panel
// fills itself.
struct FrameLook {
    bool popUp = false;          // Ok and Cancel shown in place of Back, Next and Exit
    bool backEnabled = true;     // Back (disabled on panel 0)
    bool saveEnabled = true;     // Save and its arrow (disabled on panels 0 and 1)
    bool testEnabled = true;     // Test and its arrow (disabled on panels 0 to 3)
    bool nextSaysStart = false;  // Next reads "Start" (panels 8 and 10)
    bool escapeExits = true;     // Exit answers Escape (not on pop-ups, nor on panel 10 where Escape aborts an upload)
    bool marksModified = true;   // showing the panel sets Modified (not panels 0 and 1)

    bool operator==(const FrameLook&) const = default;
};

FrameLook FrameLookOf(int panel);

}  // namespace pagestead
