#pragma once

#include "wizard/WizardPanel.h"
#include "wizard/panels/PanelFactory.h"

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace pagestead {

class VaButton;

// Panel 0: the welcome page.
class WelcomePanel final : public WizardPanel {
    Q_OBJECT
public:
    WelcomePanel(WizardContext& context, QWidget* parent);
};

// Panel 5: the site map, shown as a tree of menu levels and pages.
class SiteMapPanel final : public WizardPanel {
    Q_OBJECT
public:
    SiteMapPanel(WizardContext& context, QWidget* parent);
    void Prepare() override;

private:
    QTreeWidget* m_tree = nullptr;
};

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
