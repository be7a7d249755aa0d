// Help pages of the dialogs.

#include "wizard/dialogs/DialogHelp.h"

#include "publish/TestBuild.h"
#include "wizard/BrowserLauncher.h"
#include "wizard/QtMessageService.h"

namespace pagestead {

void ShowDialogHelp(QWidget* dialog, int topic)
{
    QtMessageService box;
    box.SetOwner(dialog);
    BrowserLauncher(OpenInBrowser, box).ShowHelp(topic);
}

}  // namespace pagestead
