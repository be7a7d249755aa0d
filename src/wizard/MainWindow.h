#pragma once

#include "wizard/WizardContext.h"
#include "wizard/core/Navigation.h"

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QLabel;
class QLayout;
class QMenu;
class QProgressBar;
class QStackedWidget;
class QTimer;

namespace pagestead {

class MessageService;
class WizardDialogs;
class WizardPanel;
class VaButton;
class ProjectPanel;
class TextMeasurer;
class PictureConverter;
class ModelCatalogue;
class RecoveryStore;
class FtpUpload;
class Transfer;
struct UploadSettings;

// What the window needs from outside; tests pass fakes and temporary folders.
struct MainWindowServices {
    MessageService& messages;
    WizardDialogs& dialogs;
    TextMeasurer& measurer;
    PictureConverter& converter;
    RecoveryStore* recovery = nullptr;  // none: no recovery copies
    // Opens a file or address in the desktop's browser; false with the reason when none
    // could be started. Tests record the call.
    std::function<bool(const std::string& path, std::string& error)> openInBrowser;
    // Makes the transfer of an upload; tests point it at a local server.
    std::function<std::unique_ptr<class Transfer>(const UploadSettings&)> makeTransfer;
};

// frmMain: the wizard. A column of six section buttons, a title line, the panel shown, the
// header (Help, Save, Test) and Back / Next / Exit, or Ok / Cancel on the pop-up panels.
// Builds and uploads run on a worker thread; the window stays responsive and is marked
// busy meanwhile.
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
    bool Modified() const { return m_modified; }
    bool ProjectOpen() const { return m_projectOpen; }
    void SetProjectOpen(bool open) { m_projectOpen = open; }
    bool Busy() const { return m_busy; }
    WizardContext& Context() { return m_context; }

    void ShowPanel(int n);
    void PreparePanel(int n);
    bool CommitPanel();
    void MarkSection(int n);
    void EnableSections(bool enabled);
    void SetBusy(bool busy);
    bool SaveData(bool saveAs);
    // Opens path in the browser; message 11 when that fails.
    void ShellOpen(const std::string& path);
    // Opens path in the browser without holding the window up; false with the reason when
    // no browser could be started.
    bool LaunchBrowser(const std::string& path, std::string& error);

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
    int SectionState(int index) const;
    WizardPanel* Panel(int n) const;
    // The upload of panel 10 (Next there): runs until it has ended.
    void StartUpload();
    // Escape on panel 10 while an upload runs: asks 4001 and aborts on OK.
    void AskAbortUpload();
    // Writes a recovery copy now when a project is open and modified.
    void WriteRecoveryCopy();
    // After a crash: offers the copies left behind and opens the one chosen.
    void OfferRecovery();
    // The progress panel, fed by the build status (an empty message hides it).
    void ShowBuildStatus(const std::string& message, int percent);
    bool ProgressVisible() const;
    QString ProgressLabel() const;
    QString TitleLine() const;

    // Project being replaced by panel 1's commit (new or loaded).
    void ReplaceSite(std::unique_ptr<class classSite> site);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildFrame();
    QWidget* BuildSections();
    QLayout* BuildCaption(QWidget* main);
    QWidget* BuildPanelArea(QWidget* main);
    QLayout* BuildButtons(QWidget* main);
    // Next or Back: commits the panel shown, runs the step's work, shows where it leads.
    void Navigate(Direction direction);
    void AddPanels();
    // Runs a build or a test build on a worker thread while the window shows its progress,
    // then tells what went wrong (message 8 with the reason) or which files were left out.
    bool RunBuild(const std::string& pageKey, bool test, std::string* pageToOpen);
    void ShowBuildReport(bool built);
    bool KeyPressed(QKeyEvent* event);
    void SetButtonState(VaButton* button, bool enabled);
    bool ApplyShape();
    // The window closes: the upload running is aborted and its command ended at once.
    void CancelUpload();

    MainWindowServices m_services;
    std::unique_ptr<ModelCatalogue> m_catalogue;
    WizardContext m_context;
    std::map<int, WizardPanel*> m_panels;
    std::map<VaButton*, bool> m_frameButtonEnabled;  // what the panel shown wants of the frame's buttons
    ProjectPanel* m_projectPanel = nullptr;

    int m_currentPanel = -1;
    int m_currentSection = -1;
    bool m_modified = false;
    bool m_projectOpen = false;
    bool m_busy = false;
    bool m_testOnlyPage = false;
    bool m_closing = false;

    QLabel* m_title = nullptr;
    QStackedWidget* m_stack = nullptr;
    QWidget* m_progressPanel = nullptr;
    QLabel* m_progressLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;
    std::array<VaButton*, 6> m_sections{};
    VaButton* m_back = nullptr;
    VaButton* m_next = nullptr;
    VaButton* m_exit = nullptr;
    VaButton* m_ok = nullptr;
    VaButton* m_cancel = nullptr;
    VaButton* m_help = nullptr;
    VaButton* m_save = nullptr;
    VaButton* m_saveArrow = nullptr;
    VaButton* m_test = nullptr;
    VaButton* m_testArrow = nullptr;
    VaButton* m_minimise = nullptr;
    VaButton* m_close = nullptr;
    QMenu* m_saveMenu = nullptr;
    QMenu* m_testMenu = nullptr;
    QTimer* m_recoveryTimer = nullptr;
    FtpUpload* m_upload = nullptr;  // the upload running, and its transfer
    Transfer* m_transfer = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

}  // namespace pagestead
