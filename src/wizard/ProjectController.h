#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string>

class QTimer;
class QWidget;

namespace pagestead {

class classSite;
class PictureConverter;
class ProjectPanel;
class RecoveryStore;
class TextMeasurer;
class WizardContext;

// What the project's life asks of the main window.
struct ProjectHost {
    QWidget* window = nullptr;          // parent of the file dialogs
    std::function<bool()> commitPanel;  // CommitPanel
    std::function<void(bool)> enableSections;
    std::function<void(int)> showPanel;  // ShowPanel
    std::function<bool()> busy;          // a build or an upload runs: the document is the worker's
};

// The project's life: creating or opening it (the commit of panel 1), saving it, the
// recovery copy and its timer, and the question when the window closes. Holds Modified and
// ProjectOpen.
class ProjectController : public QObject {
    Q_OBJECT
public:
    // recovery may be null: no recovery copies are written.
    ProjectController(WizardContext& context, TextMeasurer& measurer, PictureConverter& converter,
                      RecoveryStore* recovery, ProjectHost host);

    // Panel 1, whose choice (new or existing, and the path) this reads; set once the panels exist.
    void SetProjectPanel(ProjectPanel* panel) { m_projectPanel = panel; }

    bool Modified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    bool ProjectOpen() const { return m_projectOpen; }
    void SetProjectOpen(bool open) { m_projectOpen = open; }

    // The commit of panel 1: unless a project is open, a new empty one, or the one at the
    // path (2002 for no path, 2 when it cannot be loaded), and "Temp" emptied.
    bool CommitProjectChoice();
    // SaveData: commits the panel shown, asks for a name for a new project or with saveAs,
    // and saves atomically; false when nothing was saved.
    bool SaveData(bool saveAs);
    // A new document with the window's helper (measurer, converter, messages).
    void ReplaceSite(std::unique_ptr<classSite> site);

    // Writes a recovery copy now when a project is open and modified.
    void WriteRecoveryCopy();
    // After a crash: offers the copies left behind and opens the one chosen on panel 2.
    void OfferRecovery();

    // The close request's question: 2006 (save first?) when modified, else 2001; true when
    // the window may close.
    bool AskToClose();
    // The window closes: no more copies, and the window's own copy is removed.
    void Closed();

private:
    WizardContext& m_context;
    TextMeasurer& m_measurer;
    PictureConverter& m_converter;
    RecoveryStore* m_recovery;
    ProjectHost m_host;
    ProjectPanel* m_projectPanel = nullptr;
    QTimer* m_recoveryTimer = nullptr;
    bool m_modified = false;
    bool m_projectOpen = false;
};

}  // namespace pagestead
