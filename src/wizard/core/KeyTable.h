#pragma once

namespace pagestead {

// The keys the main window answers itself, before the panel shown sees them.
enum class WindowKey {
    F1,
    Escape,
    Other,
};

// What the main window does with a key.
enum class KeyAction {
    Help,         // the help page of the panel shown
    AbortUpload,  // panel 10: asks whether to abort the upload running
    ClosePopUp,   // a pop-up panel: as Cancel
    CloseWindow,  // as Exit: the close request
    Swallow,      // taken and dropped (the window is busy)
    ToPanel,      // handed to the panel shown (its own shortcuts)
    Pass,         // not the window's: the widget with the focus keeps it
};

// The window's keyboard table: F1 is Help on every panel; Escape asks to abort on panel 10
// (also while busy, since the upload runs then), else cancels a pop-up panel or closes the
// window, and is swallowed while busy; other keys go to the panel unless the window is busy.
KeyAction WindowKeyAction(WindowKey key, int panel, bool busy);

}  // namespace pagestead
