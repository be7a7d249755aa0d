#pragma once

#include "wizard/WizardPanel.h"

class QTreeWidget;

namespace pagestead {

// Panel 5: the site map, shown as a tree of menu levels and pages.
class SiteMapPanel final : public WizardPanel {
    Q_OBJECT
public:
    SiteMapPanel(WizardContext& context, QWidget* parent);
    void Prepare() override;

private:
    QTreeWidget* m_tree = nullptr;
};

}  // namespace pagestead
