#include "wizard/dialogs/ImageBrowserDialog.h"

#include "wizard/QtWizardDialogs.h"

namespace pagestead {

bool QtWizardDialogs::EditImageBrowser(QWidget*, classObjBrowser&)
{
    return false;  // the dialog is not there yet
}

}  // namespace pagestead
