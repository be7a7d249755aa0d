#pragma once

class QWidget;

namespace pagestead {

// Opens the help page of a dialog's topic in the desktop's browser, as the main window opens
// its panels' pages; a failure to start the browser is reported over the dialog.
void ShowDialogHelp(QWidget* dialog, int topic);

}  // namespace pagestead
