#include "wizard/panels/ListPanels.h"

#include "wizard/panels/ObjectPanels.h"

namespace pagestead {

WizardPanel* CreateImageBrowserPanel(WizardContext& context, QWidget* parent)
{
    return new ObjectPanel(5, context, parent);
}

WizardPanel* CreateSlideShowPanel(WizardContext& context, QWidget* parent)
{
    return new ObjectPanel(6, context, parent);
}

}  // namespace pagestead
