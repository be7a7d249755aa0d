#include "wizard/dialogs/RollOverDialog.h"

#include "wizard/QtWizardDialogs.h"

namespace pagestead {

bool QtWizardDialogs::EditRollOver(QWidget*, classRollOver&)
{
    return false;  // the dialog is not there yet
}

}  // namespace pagestead
