#include "wizard/dialogs/HitCounterDialog.h"

#include "wizard/QtWizardDialogs.h"

namespace pagestead {

bool QtWizardDialogs::AskCounter(QWidget*, CounterChoice&)
{
    return false;  // the dialog is not there yet
}

}  // namespace pagestead
