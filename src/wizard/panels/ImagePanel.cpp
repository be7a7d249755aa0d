#include "wizard/panels/ImagePanel.h"

#include "wizard/panels/ObjectPanels.h"

namespace pagestead {

WizardPanel* CreateImagePanel(WizardContext& context, QWidget* parent)
{
    return new ObjectPanel(1, context, parent);
}

}  // namespace pagestead
