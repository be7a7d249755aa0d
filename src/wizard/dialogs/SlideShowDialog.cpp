#include "wizard/dialogs/SlideShowDialog.h"

#include "wizard/QtWizardDialogs.h"

namespace pagestead {

bool QtWizardDialogs::EditSlideShow(QWidget*, classObjSlideShow&)
{
    return false;  // the dialog is not there yet
}

}  // namespace pagestead
