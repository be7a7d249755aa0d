/*
 * Maps a window key, the panel shown and the busy state to what the window does.
 */
#include "wizard/core/KeyTable.h"

#include "wizard/core/PanelTable.h"

namespace pagestead {

KeyAction WindowKeyAction(WindowKey key, int panel, bool busy)
{
    switch (key) {
    case WindowKey::F1: return KeyAction::Help;
    case WindowKey::Escape:
        // Panel 10 is checked before busy, so Escape still reaches the abort question while the
        // upload keeps the window busy.
        if (panel == 10)
            return KeyAction::AbortUpload;
        if (busy)
            return KeyAction::Swallow;
        return IsPopUpPanel(panel) ? KeyAction::ClosePopUp : KeyAction::CloseWindow;
    case WindowKey::Other: break;
    }
    return busy ? KeyAction::Pass : KeyAction::ToPanel;
}

}  // namespace pagestead
