#pragma once

#include "wizard/WizardPanel.h"

class QLabel;

namespace pagestead {

class VaButton;

// Panel 7: the page worked on, with its path in the site map, its objects and the page
// transition button.
class PagePanel final : public WizardPanel {
    Q_OBJECT
public:
    PagePanel(WizardContext& context, QWidget* parent);
    void Prepare() override;
    QString CurrentPageLine() const;

private:
    QLabel* m_currentPage = nullptr;
    QLabel* m_objects = nullptr;
    VaButton* m_transition = nullptr;
};

}  // namespace pagestead
