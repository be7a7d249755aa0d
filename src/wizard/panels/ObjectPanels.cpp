/*
 * Creates the seven object panels in kind order, so each panel's index in the vector is its
 * object's kind code.
 */
#include "wizard/panels/ObjectPanels.h"

namespace pagestead {

std::vector<WizardPanel*> CreateObjectPanels(WizardContext& context, QWidget* parent)
{
    return {
        CreateTextPanel(context, parent),      CreateImagePanel(context, parent),
        CreateFlashPanel(context, parent),     CreateVideoPanel(context, parent),
        CreateTablePanel(context, parent),     CreateImageBrowserPanel(context, parent),
        CreateSlideShowPanel(context, parent),
    };
}

}  // namespace pagestead
