#pragma once

#include "wizard/WizardPanel.h"

namespace pagestead {

class VaButton;

// Panel 3: a vertical menu at the left of the page or a horizontal one at its top.
class MenuTypePanel final : public WizardPanel {
    Q_OBJECT
public:
    MenuTypePanel(WizardContext& context, QWidget* parent);
    void Prepare() override;
    bool Commit() override;
    VaButton* Choice(int structureType) const { return structureType == 1 ? m_horizontal : m_vertical; }

private:
    VaButton* m_vertical = nullptr;
    VaButton* m_horizontal = nullptr;
};

}  // namespace pagestead
