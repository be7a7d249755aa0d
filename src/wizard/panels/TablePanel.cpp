#include "wizard/panels/TablePanel.h"

#include "objects/PageObject.h"
#include "wizard/panels/ObjectPanels.h"
#include "wizard/panels/TableGridView.h"

namespace pagestead {

TablePanel::TablePanel(WizardContext& context, QWidget* parent) : WizardPanel(50 + OBJ_TABLE, context, parent)
{
}

TablePanel::~TablePanel() = default;

void TablePanel::Prepare()
{
}

bool TablePanel::Commit()
{
    return true;
}

WizardPanel* CreateTablePanel(WizardContext& context, QWidget* parent)
{
    return new ObjectPanel(OBJ_TABLE, context, parent);
}

}  // namespace pagestead
