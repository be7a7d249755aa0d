#pragma once

#include "wizard/WizardPanel.h"
#include "wizard/panels/PanelFactory.h"

class QLabel;
class QLineEdit;

namespace pagestead {

class VaButton;

// Panel 0: the welcome page.
class WelcomePanel final : public WizardPanel {
    Q_OBJECT
public:
    WelcomePanel(WizardContext& context, QWidget* parent);
};

// Panel 8: the folder the site is generated into.
class ExportPanel final : public WizardPanel {
    Q_OBJECT
public:
    ExportPanel(WizardContext& context, QWidget* parent);
    void Prepare() override;
    bool Commit() override;

private:
    QLineEdit* m_folder = nullptr;
};

// Panel 9: save the project, open the built site.
class SavePanel final : public WizardPanel {
    Q_OBJECT
public:
    SavePanel(WizardContext& context, PanelCallbacks callbacks, QWidget* parent);

private:
    PanelCallbacks m_callbacks;
};

// Panel 13: the menu and link settings.
class AdvancedPanel final : public WizardPanel {
    Q_OBJECT
public:
    AdvancedPanel(WizardContext& context, QWidget* parent);
};

}  // namespace pagestead
