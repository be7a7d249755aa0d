#pragma once

#include "publish/TestBuild.h"
#include "wizard/BrowserLauncher.h"
#include "wizard/CaptionArea.h"
#include "wizard/ProgressPanel.h"
#include "wizard/ProjectController.h"
#include "wizard/SectionColumn.h"
#include "wizard/UploadController.h"
#include "wizard/WizardContext.h"
#include "wizard/core/Navigation.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

class QLayout;
class QStackedWidget;

namespace pagestead {

class BuildController;
class FrameButtons;
class MessageService;
class ModelCatalogue;
class PictureConverter;
class ProjectPanel;
class RecoveryStore;
class TextMeasurer;
class VaButton;
class WizardDialogs;
class WizardPanel;

// What the window needs from outside; tests pass fakes and temporary folders.
struct MainWindowServices {
    MessageService& messages;
    WizardDialogs& dialogs;
    TextMeasurer& measurer;
    PictureConverter& converter;
    RecoveryStore* recovery = nullptr;  // none: no recovery copies
    // Opens a file or address in the desktop's browser; empty: OpenInBrowser. Tests record
    // the call.
    BrowserOpener openInBrowser;
    // Makes the transfer of an upload; empty: libcurl. Tests point it at a local server.
    TransferFactory makeTransfer;
};

// frmMain: the wizard. A frame that shows one panel at a time and routes the navigation
// between them: a column of six section buttons, a title line, the panel shown, the header
// (Help, Save, Test) and Back / Next / Exit, or Ok / Cancel on the pop-up panels. The
// project's life, the builds and the upload are held by controllers of their own; builds and
// uploads run on a worker thread while the window is marked busy.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's load: its shape, the template catalogue, the panels, the custom colours;
    // "Temp" emptied and panel 0 shown. False, after the message, when the program cannot run.
    bool Load();

    // WizardState.
    int CurrentPanel() const { return m_currentPanel; }
    int CurrentSection() const { return m_currentSection; }
    bool Modified() const { return m_project->Modified(); }
    bool ProjectOpen() const { return m_project->ProjectOpen(); }
    void SetProjectOpen(bool open) { m_project->SetProjectOpen(open); }
    bool Busy() const { return m_busy; }
    WizardContext& Context() { return m_context; }

    void ShowPanel(int n);
    void PreparePanel(int n);
    bool CommitPanel();
    void MarkSection(int n);
    void EnableSections(bool enabled) { m_sections->EnableAll(enabled); }
    void SetBusy(bool busy);
    bool SaveData(bool saveAs) { return m_project->SaveData(saveAs); }
    // Opens path in the browser; message 11 when that fails.
    void ShellOpen(const std::string& path) { m_browser->ShellOpen(path); }
    // Opens path in the browser without holding the window up; false with the reason when
    // no browser could be started.
    bool LaunchBrowser(const std::string& path, std::string& error) { return m_browser->Launch(path, error); }

    // The navigation buttons, as a user presses them.
    void Next();
    void Back();
    void Ok();
    void Cancel();
    void SectionClicked(int index);
    void Help();
    void TestSite();
    // The close request: asks 2006 or 2001; true when the program may end.
    bool ConfirmClose();
    // Test mode of the Test arrow: false "Test all site", true "Test only this page".
    void SetTestOnlyThisPage(bool onlyPage) { m_testOnlyPage = onlyPage; }
    bool TestOnlyThisPage() const { return m_testOnlyPage; }
    // Section button state (0 normal, 1 disabled, 2 current).
    int SectionState(int index) const { return m_sections->State(index); }
    WizardPanel* Panel(int n) const;
    // The upload of panel 10 (Next there): runs until it has ended.
    void StartUpload();
    // Writes a recovery copy now when a project is open and modified.
    void WriteRecoveryCopy() { m_project->WriteRecoveryCopy(); }
    // After a crash: offers the copies left behind and opens the one chosen.
    void OfferRecovery() { m_project->OfferRecovery(); }
    bool ProgressVisible() const { return m_progress->isVisible(); }
    QString ProgressLabel() const { return m_progress->Label(); }
    QString TitleLine() const { return m_title->Title(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildFrame();
    QWidget* BuildPanelArea(QWidget* main);
    // Next or Back: commits the panel shown, runs the step's work, shows where it leads.
    void Navigate(Direction direction);
    // Commits the panel shown, then shows panel n inside SetBusy.
    void GoToPanel(int n);
    void AddPanels();
    // The frame button that had the focus before a busy spell gets it back, unless the panel
    // shown took it meanwhile.
    void RestoreFrameFocus();
    bool KeyPressed(QKeyEvent* event);

    MainWindowServices m_services;
    WizardContext m_context;
    std::unique_ptr<ModelCatalogue> m_catalogue;
    std::unique_ptr<BrowserLauncher> m_browser;
    ProjectController* m_project = nullptr;
    std::unique_ptr<BuildController> m_build;
    std::unique_ptr<UploadController> m_upload;
    std::map<int, WizardPanel*> m_panels;

    int m_currentPanel = -1;
    int m_currentSection = -1;
    bool m_busy = false;
    QPointer<QWidget> m_focusBeforeBusy;
    bool m_testOnlyPage = false;
    bool m_closing = false;

    SectionColumn* m_sections = nullptr;
    CaptionArea* m_title = nullptr;
    QStackedWidget* m_stack = nullptr;
    ProgressPanel* m_progress = nullptr;
    FrameButtons* m_frameButtons = nullptr;
    VaButton* m_close = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

}  // namespace pagestead
