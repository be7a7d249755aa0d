/*
 * Derives the frame's button states from the panel number alone.
 */
#include "wizard/core/FrameLook.h"

#include "wizard/core/PanelTable.h"

namespace pagestead {

FrameLook FrameLookOf(int panel)
{
    FrameLook look;
    look.popUp = IsPopUpPanel(panel);
    look.escapeExits = !look.popUp && panel != 10;
    look.marksModified = panel != 0 && panel != 1;
    look.backEnabled = panel != 0;
    look.saveEnabled = panel != 0 && panel != 1;
    // Negative numbers count as well: only panels 0 to 3 disable Test.
    look.testEnabled = panel < 0 || panel > 3;
    look.nextSaysStart = panel == 8 || panel == 10;
    return look;
}

}  // namespace pagestead
