#include "wizard/panels/TextPanel.h"

#include "wizard/panels/ObjectPanels.h"

namespace pagestead {

WizardPanel* CreateTextPanel(WizardContext& context, QWidget* parent)
{
    return new ObjectPanel(0, context, parent);
}

}  // namespace pagestead
