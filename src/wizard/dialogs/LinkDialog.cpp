#include "wizard/dialogs/LinkDialog.h"

#include "wizard/QtWizardDialogs.h"

namespace pagestead {

bool QtWizardDialogs::EditLink(QWidget*, const classSite&, classLink&, bool)
{
    return false;  // the dialog is not there yet
}

}  // namespace pagestead
