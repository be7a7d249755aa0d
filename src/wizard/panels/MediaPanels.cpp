#include "wizard/panels/MediaPanels.h"

#include "wizard/panels/ObjectPanels.h"

namespace pagestead {

WizardPanel* CreateFlashPanel(WizardContext& context, QWidget* parent)
{
    return new ObjectPanel(2, context, parent);
}

WizardPanel* CreateVideoPanel(WizardContext& context, QWidget* parent)
{
    return new ObjectPanel(3, context, parent);
}

}  // namespace pagestead
