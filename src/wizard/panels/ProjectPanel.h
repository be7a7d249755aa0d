#pragma once

#include "wizard/WizardPanel.h"
#include "wizard/panels/PanelFactory.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace pagestead {

class VaButton;

// Panel 1: a new project or an existing one. The main window commits it (it replaces the
// document); the panel keeps the choice and the path, and closes the open project when
// either changes.
class ProjectPanel final : public WizardPanel {
    Q_OBJECT
public:
    ProjectPanel(WizardContext& context, PanelCallbacks callbacks, QWidget* parent);

    bool EditExisting() const;
    // The project file named by the path box (typed, pasted or chosen with "...").
    std::string Path() const;
    // After "Save as" or a restore: the path goes into the box and "Edit an existing
    // project" is selected, without closing the project (SuppressProjectEvents).
    void SetProjectPath(const std::string& path);
    // As the user: chooses an option (answering 2013 when a project is open).
    void ChooseEditExisting(bool edit);

private:
    void OptionChanged(bool edit);
    void Browse();
    void UpdateFields();

    PanelCallbacks m_callbacks;
    QRadioButton* m_create = nullptr;
    QRadioButton* m_edit = nullptr;
    QLabel* m_pathLabel = nullptr;
    QLineEdit* m_path = nullptr;
    VaButton* m_browse = nullptr;
    bool m_suppressProjectEvents = false;
};

}  // namespace pagestead
