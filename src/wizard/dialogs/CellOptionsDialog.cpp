#include "wizard/dialogs/CellOptionsDialog.h"

#include "wizard/QtWizardDialogs.h"

namespace pagestead {

bool QtWizardDialogs::EditCellOptions(QWidget*, std::string&, std::string&, bool)
{
    return false;  // the dialog is not there yet
}

}  // namespace pagestead
