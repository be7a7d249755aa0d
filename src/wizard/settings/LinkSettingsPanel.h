#pragma once

#include "wizard/WizardPanel.h"

class QCheckBox;
class QLabel;

namespace pagestead {

class ColourButton;
class LinkPreview;

// Panel 81, the link colours of the site, with a preview redrawn after every change. The
// "Color:" of the mouse-over background can be changed only while "Colored background on
// mouse over" is ticked.
class LinkSettingsPanel : public WizardPanel {
    Q_OBJECT
public:
    explicit LinkSettingsPanel(WizardContext& context, QWidget* parent = nullptr);

    void Prepare() override;
    bool Commit() override;

private:
    void ShowPreview();

    ColourButton* m_active = nullptr;
    ColourButton* m_visited = nullptr;
    ColourButton* m_over = nullptr;
    QCheckBox* m_overBack = nullptr;
    QLabel* m_overBackLabel = nullptr;
    ColourButton* m_overBackColour = nullptr;
    QCheckBox* m_underline = nullptr;
    LinkPreview* m_preview = nullptr;
};

}  // namespace pagestead
