/*
 * Runs the wizard window: it builds the frame, loads the panels and routes navigation, keys and
 * close requests around one busy flag. The constructor makes the controllers and the frame, but
 * the window shape, template catalogue and panels come only from Load, which must run first.
 * Navigation, section and test actions mostly share one order: refuse when busy, commit the panel
 * shown, SetBusy(true), change panel or run a build, then SetBusy(false). ShowPanel calls
 * PreparePanel, which applies the frame look, prepares the panel and marks its section. An
 * application-wide event filter lets the window see its widgets' keys first.
 */
#include "wizard/MainWindow.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "generator/ModelCatalogue.h"
#include "publish/SiteUpload.h"
#include "util/ErrorLog.h"
#include "util/FileHelpers.h"
#include "util/IniFile.h"
#include "util/ProgramFolder.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"
#include "wizard/Artwork.h"
#include "wizard/BrowserLauncher.h"
#include "wizard/BuildController.h"
#include "wizard/CaptionArea.h"
#include "wizard/FrameButtons.h"
#include "wizard/ProgressPanel.h"
#include "wizard/SectionColumn.h"
#include "wizard/WindowMask.h"
#include "wizard/WizardDialogs.h"
#include "wizard/WizardPanel.h"
#include "wizard/core/CustomColours.h"
#include "wizard/core/FrameLook.h"
#include "wizard/core/KeyTable.h"
#include "wizard/core/PanelTable.h"
#include "wizard/panels/PanelFactory.h"
#include "wizard/panels/ProjectPanel.h"
#include "wizard/panels/UploadPanel.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStackedWidget>

#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

namespace pagestead {

namespace {

constexpr int WINDOW_WIDTH = 960;  // the size the staged window shape is made for
constexpr int WINDOW_HEIGHT = 660;
constexpr int SIDEBAR_WIDTH = 220;

std::string CustomColoursFile()
{
    return (ProgramFolder() / "VaCusCol.dat").string();
}

// Boxes of several lines take Enter as their own: text editors, a control that says so (its
// "keepsEnter" property; the site map opens the selected page), and an item view while one of
// its items is edited (Enter ends the edit). From any other list or tree Enter goes to Next.
bool KeepsEnter(const QWidget* widget)
{
    // Walks up from the widget to just below its window; the window itself is never tested.
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
            w->property("keepsEnter").toBool())
            return true;
        // An item view counts only as an ancestor, that is, when the key goes to a child such as
        // an item's editor. A view that has the key itself returns false, so Enter goes to Next.
        if (w != widget && qobject_cast<const QAbstractItemView*>(w))
            return true;
    }
    return false;
}

}  // namespace

// m_context is built from members of m_services, which works because m_services is declared before
// m_context.
MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_services(std::move(services)),
      m_context(m_services.messages, m_services.dialogs)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Pagestead Pro"));
    setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    // With no opener given, OpenInBrowser is used.
    if (!m_services.openInBrowser)
        m_services.openInBrowser = OpenInBrowser;
    m_browser = std::make_unique<BrowserLauncher>(m_services.openInBrowser, m_services.messages);
    // The project controller calls back into the window to commit, to switch sections, to show a
    // panel and to read the busy flag. Being parented to the window, it is deleted by Qt.
    m_project = new ProjectController(m_context, m_services.measurer, m_services.converter, m_services.recovery,
                                      ProjectHost{this, [this] { return CommitPanel(); },
                                                  [this](bool enabled) { EnableSections(enabled); },
                                                  [this](int n) { ShowPanel(n); }, [this] { return m_busy; }});
    m_project->setParent(this);
    // Must come before the BuildController, which takes *m_progress, and BuildPanelArea creates
    // the progress panel.
    BuildFrame();
    m_build =
        std::make_unique<BuildController>(m_context, m_services.messages, *m_progress, [this] { WriteRecoveryCopy(); });
    m_upload = std::make_unique<UploadController>(m_services.messages, m_services.makeTransfer, *m_progress);
    // Installed for the whole application; the destructor removes it.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    // Cancels any upload still running before the window goes away.
    m_upload->Cancel();
}

// ---- The frame ----

void MainWindow::BuildFrame()
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_sections = new SectionColumn(SIDEBAR_WIDTH, this);
    connect(m_sections, &SectionColumn::SectionClicked, this, &MainWindow::SectionClicked);
    connect(m_sections, &SectionColumn::LogoClicked, this, [this] {
        // The logo opens the address read from the settings file's "url" entry, with
        // DEFAULT_MAKER_URL when none is set.
        ShellOpen(ReadIni("Settings", "url", DEFAULT_MAKER_URL, 128, (ProgramFolder() / "VaDlrCfg.dat").string()));
    });
    outer->addWidget(m_sections);

    auto* main = new QWidget(this);
    auto* column = new QVBoxLayout(main);
    column->setContentsMargins(28, 0, 16, 18);
    column->setSpacing(0);
    auto* caption = new CaptionArea(main);
    // The caption area fills the title line; its close button is kept apart so SetBusy can turn it
    // off.
    m_title = caption;
    m_close = caption->Close();
    connect(caption, &CaptionArea::HelpClicked, this, &MainWindow::Help);
    connect(caption, &CaptionArea::SaveClicked, this, &MainWindow::SaveData);
    connect(caption, &CaptionArea::TestClicked, this, &MainWindow::TestSite);
    connect(caption, &CaptionArea::TestModeChosen, this, &MainWindow::SetTestOnlyThisPage);
    connect(caption, &CaptionArea::MinimiseClicked, this, &QWidget::showMinimized);
    connect(caption, &CaptionArea::CloseClicked, this, &QWidget::close);
    column->addLayout(caption->Layout());
    column->addSpacing(18);
    column->addWidget(BuildPanelArea(main), 1);
    // Built after the caption, because FrameButtons takes over the caption's Save and Test
    // buttons.
    m_frameButtons = new FrameButtons(main, *caption);
    connect(m_frameButtons, &FrameButtons::BackClicked, this, &MainWindow::Back);
    connect(m_frameButtons, &FrameButtons::NextClicked, this, &MainWindow::Next);
    connect(m_frameButtons, &FrameButtons::OkClicked, this, &MainWindow::Ok);
    connect(m_frameButtons, &FrameButtons::CancelClicked, this, &MainWindow::Cancel);
    connect(m_frameButtons, &FrameButtons::ExitClicked, this, &QWidget::close);
    column->addLayout(m_frameButtons->Layout());
    outer->addWidget(main, 1);

    setStyleSheet(WindowStyleSheet());
}

// The panels, one shown at a time, with the progress panel lying over their foot.
QWidget* MainWindow::BuildPanelArea(QWidget* main)
{
    auto* area = new QWidget(main);
    area->setObjectName(QStringLiteral("panelArea"));
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 12, 0);
    m_stack = new QStackedWidget(area);
    areaLayout->addWidget(m_stack);
    // Not added to areaLayout, so the layout neither places nor sizes it.
    m_progress = new ProgressPanel(area);
    return area;
}

void MainWindow::AddPanels()
{
    PanelCallbacks callbacks;
    callbacks.projectOpen = [this] { return ProjectOpen(); };
    callbacks.closeProject = [this] {
        SetProjectOpen(false);
        EnableSections(false);
    };
    callbacks.saveData = [this] { SaveData(false); };
    callbacks.shellOpen = [this](const std::string& path) { ShellOpen(path); };
    callbacks.openInBrowser = [this](const std::string& path, std::string& error) {
        return LaunchBrowser(path, error);
    };
    callbacks.setBusy = [this](bool busy) { SetBusy(busy); };
    callbacks.catalogue = m_catalogue.get();
    // Panels are keyed by their Number(); a later panel with the same number replaces the earlier
    // one in m_panels.
    for (WizardPanel* panel : CreatePanels(m_context, callbacks, m_stack)) {
        m_panels[panel->Number()] = panel;
        m_stack->addWidget(panel);
        connect(panel, &WizardPanel::NextRequested, this, &MainWindow::Next);
        connect(panel, &WizardPanel::PanelRequested, this, &MainWindow::GoToPanel);
    }
    // Requires a panel numbered 1 (at throws std::out_of_range otherwise), and that panel must be
    // a ProjectPanel for the cast.
    m_project->SetProjectPanel(static_cast<ProjectPanel*>(m_panels.at(1)));
}

bool MainWindow::Load()
{
    WriteErrorLog("frmMain.Load: Start");
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());  // CenterForm
    // The shaped window: masked by the rectangles of "mskfrm.dat".
    const std::string shape = (ProgramFolder() / "mskfrm.dat").string();
    QRegion mask;
    // Without the mask file the program cannot run: the message names the path, and Load returns
    // false.
    if (!ReadWindowMask(shape, mask)) {
        m_services.messages.Show(shape + "\r\r" + LoadText(1), MessageService::Icon::Error);
        return false;
    }
    setMask(mask);
    m_catalogue = std::make_unique<ModelCatalogue>();
    const std::string models = (ProgramFolder() / "Models.ini").string();
    // The user sees only the file's path; the loader's description goes to the error log.
    if (ErrorInfo error; !m_catalogue->Load(models, &error)) {
        m_services.messages.Show(models + "\r\r" + LoadText(1), MessageService::Icon::Error);
        WriteErrorLog("ReadModels:" + error.description);
        return false;
    }
    // AddPanels needs m_catalogue, so it can only come after the catalogue has loaded.
    AddPanels();
    m_services.dialogs.CustomColours() = ReadCustomColours(CustomColoursFile());
    // No Flash player exists here, and this build has no embedded browser: the previews
    // in the panels are off and the panels say so.
    WriteErrorLog("LoadfrmFlash: False");
    WriteErrorLog("LoadfrmBrowser: False");
    DeleteFolder((ProgramFolder() / "Temp").string(), false);
    // With -1 here, ShowPanel(0) counts as a change of panel, and MarkSection starts with no
    // section highlighted.
    m_currentPanel = -1;
    m_currentSection = -1;
    ShowPanel(0);
    m_frameButtons->FocusNext();
    WriteErrorLog("frmMain.Load: End");
    return true;
}

WizardPanel* MainWindow::Panel(int n) const
{
    const auto it = m_panels.find(n);
    return it == m_panels.end() ? nullptr : it->second;
}

// ---- Panels ----

void MainWindow::ShowPanel(int n)
{
    // An unknown panel number is ignored and leaves the window as it was.
    WizardPanel* panel = Panel(n);
    if (!panel)
        return;
    // The stack switches only on a change, but PreparePanel always runs, so showing the same panel
    // again refreshes it.
    if (n != m_currentPanel)
        m_stack->setCurrentWidget(panel);
    PreparePanel(n);
    // The title is text 5500 + n: panel 7 shows text 5507.
    m_title->SetTitle(QString::fromStdString(LoadText(5500 + n)));
    // Set only after PreparePanel, so during Prepare, CurrentPanel() still reports the panel being
    // left.
    m_currentPanel = n;
}

void MainWindow::PreparePanel(int n)
{
    const FrameLook look = FrameLookOf(n);
    m_frameButtons->Apply(look);
    if (look.marksModified)
        m_project->SetModified(true);
    // Without a site, only panels 0 and 1 are prepared.
    if (WizardPanel* panel = Panel(n); panel && (m_context.HasSite() || n == 0 || n == 1))
        panel->Prepare();
    MarkSection(n);
}

bool MainWindow::CommitPanel()
{
    // Panel 1's commit is handled by the project controller, not by the panel.
    if (m_currentPanel == 1)
        return m_project->CommitProjectChoice();
    WizardPanel* panel = Panel(m_currentPanel);
    // True when there is no such panel or no site; otherwise the panel's Commit decides.
    return !panel || !m_context.HasSite() || panel->Commit();
}

void MainWindow::MarkSection(int n)
{
    // A negative section means the panel has no button in the section column.
    const int section = SectionOfPanel(n);
    if (section < 0) {
        // The Windows program left the last section highlighted here; it goes back to normal.
        if (m_currentSection >= 0 && SectionState(m_currentSection) == 2)
            m_sections->SetState(m_currentSection, 0);
        // Leaving for a panel outside the sections with no project open turns all the sections
        // off.
        if (!ProjectOpen())
            EnableSections(false);
    } else if (section != m_currentSection) {
        if (m_currentSection >= 0)
            m_sections->SetState(m_currentSection, 0);
        m_sections->SetState(section, 2);
    }
    // Stored even when negative, so the next marked section finds nothing to reset.
    m_currentSection = section;
}

void MainWindow::SetBusy(bool busy)
{
    // The focus is captured only at the start of a busy spell, so a nested SetBusy(true) keeps the
    // first one.
    if (busy && !m_busy)
        m_focusBeforeBusy = QApplication::focusWidget();
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    m_frameButtons->SetBusy(busy);
    m_sections->SetInputEnabled(!busy);
    // The close button is not among the frame buttons, so it is turned off separately.
    m_close->SetEnabled(!busy);
    if (!busy)
        RestoreFrameFocus();
}

void MainWindow::RestoreFrameFocus()
{
    // Turning the focused button off while busy moved the focus on to the next control of the
    // window (Help): Enter would open the help after Next.
    QWidget* before = std::exchange(m_focusBeforeBusy, nullptr);
    // Nothing is restored when the focus was in another window.
    if (!before || before->window() != this)
        return;
    QWidget* now = QApplication::focusWidget();
    if (m_stack->isAncestorOf(before)) {
        // The user worked in a panel that is gone now: the focus goes to the control the panel
        // shown names (its focus proxy), not to whatever came next in the window.
        WizardPanel* panel = Panel(m_currentPanel);
        // Only a control that is now hidden hands over to the panel; a panel control that is still
        // visible keeps the focus where it is.
        if (!before->isVisible() && panel && panel->focusProxy())
            panel->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!before->isEnabled() || !before->isVisible())
        return;
    // A panel control that took the focus during the spell keeps it.
    if (now && now != before && m_stack->isAncestorOf(now))
        return;
    before->setFocus(Qt::OtherFocusReason);
}

// ---- Navigation ----

void MainWindow::Next()
{
    Navigate(Direction::Next);
}

void MainWindow::Back()
{
    // Back does nothing on panel 0.
    if (m_currentPanel != 0)
        Navigate(Direction::Back);
}

void MainWindow::Navigate(Direction direction)
{
    // A failed commit leaves the user on the same panel.
    if (m_busy || !CommitPanel())
        return;
    // Without a site, the navigation table gets null for both the site and the page.
    classSite* site = m_context.HasSite() ? &m_context.Site() : nullptr;
    classPage* current = site ? &m_context.CurrentPage() : nullptr;
    const Step step = pagestead::Navigate(m_currentPanel, direction, site, current);
    // Runs before SetBusy(true), because StartUpload does nothing while the window is busy and
    // handles its own busy spell.
    if (step.work == StepWork::Upload) {
        StartUpload();
        return;
    }
    SetBusy(true);
    // The current page changes before any build, so the build works on the step's page.
    if (step.page)
        m_context.SetCurrentPage(*step.page);
    // When the site build fails, the panel does not change; BuildSite has already told the user.
    if (step.work != StepWork::Build || m_build->BuildSite())
        ShowPanel(step.panel);
    SetBusy(false);
}

void MainWindow::GoToPanel(int n)
{
    // A refused commit leaves the panel shown.
    if (!CommitPanel())
        return;
    SetBusy(true);
    ShowPanel(n);
    SetBusy(false);
}

void MainWindow::Ok()
{
    if (m_busy || !CommitPanel())
        return;
    // Ok is Cancel after a successful commit.
    Cancel();
}

void MainWindow::Cancel()
{
    if (m_busy || !IsPopUpPanel(m_currentPanel))
        return;
    SetBusy(true);
    m_context.SetEditedObject(nullptr);
    // Panels 80 and 81 return to panel 13; every other pop-up returns to panel 7.
    ShowPanel(m_currentPanel == 80 || m_currentPanel == 81 ? 13 : 7);
    SetBusy(false);
}

void MainWindow::SectionClicked(int index)
{
    // Only sections in state 0 react; a disabled (1) or current (2) section is ignored.
    if (m_busy || SectionState(index) != 0 || !CommitPanel())
        return;
    SetBusy(true);
    ShowPanel(PanelOfSection(index));
    SetBusy(false);
}

// ---- Work that the frame starts ----

void MainWindow::TestSite()
{
    if (m_busy || !m_context.HasSite() || !CommitPanel())
        return;
    SetBusy(true);
    // An empty page means the test build failed and the user has been told. On success the page
    // opens and the progress status is cleared.
    if (const std::string page = m_build->BuildTest(m_testOnlyPage); !page.empty()) {
        ShellOpen(page);
        m_progress->ShowStatus("", 0);
    }
    SetBusy(false);
}

void MainWindow::StartUpload()
{
    if (m_busy || !m_context.HasSite())
        return;
    // The password is taken from panel 10, which must be an UploadPanel, before the copy is
    // written and the window goes busy.
    auto* panel = static_cast<UploadPanel*>(Panel(10));
    const UploadSettings settings = UploadSettingsOf(m_context.Site(), panel->TypedPassword());
    WriteRecoveryCopy();
    SetBusy(true);
    // The upload panel stays off until Run returns, that is, until the upload has ended.
    panel->setEnabled(false);
    m_upload->Run(settings);
    panel->setEnabled(true);
    SetBusy(false);
}

void MainWindow::Help()
{
    // Before any panel is shown m_currentPanel is -1, so help opens at 0.
    m_browser->ShowHelp(std::max(m_currentPanel, 0));
}

// ---- Closing ----

bool MainWindow::ConfirmClose()
{
    // A busy window or a refusal from the project controller keeps the window open, and nothing is
    // saved.
    if (m_busy || !m_project->AskToClose())
        return false;
    m_upload->Cancel();
    WriteCustomColours(CustomColoursFile(), m_services.dialogs.CustomColours());
    m_project->Closed();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Once confirmed, m_closing lets any later close event through without asking again.
    if (m_closing || ConfirmClose()) {
        m_closing = true;
        event->accept();
    } else {
        event->ignore();
    }
}

// ---- Keys and mouse ----

bool MainWindow::KeyPressed(QKeyEvent* event)
{
    const WindowKey key = event->key() == Qt::Key_F1       ? WindowKey::F1
                          : event->key() == Qt::Key_Escape ? WindowKey::Escape
                                                           : WindowKey::Other;
    // ToPanel falls through to the panel shown; every other action is handled here, or passed on
    // with false.
    switch (WindowKeyAction(key, m_currentPanel, m_busy)) {
    case KeyAction::Help: Help(); return true;
    case KeyAction::AbortUpload: m_upload->AskAbort(); return true;
    case KeyAction::ClosePopUp: Cancel(); return true;
    case KeyAction::CloseWindow: close(); return true;
    case KeyAction::Swallow: return true;
    case KeyAction::Pass: return false;
    case KeyAction::ToPanel: break;
    }
    WizardPanel* panel = Panel(m_currentPanel);
    return panel && panel->HandleKey(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // ShortcutOverride arrives before the key press, and accepting it keeps Enter from acting as
    // the default button's shortcut.
    if (event->type() == QEvent::ShortcutOverride && KeepsEnter(qobject_cast<QWidget*>(watched))) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();  // the box takes Enter before the default button
            return true;
        }
    }
    // Only presses inside this window reach KeyPressed; a false result lets the event go on to the
    // widget.
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The window sees every key of its own widgets first; dialogs and menus keep theirs.
        if (widget && widget->window() == this && !QApplication::activeModalWidget() &&
            !QApplication::activePopupWidget())
            return KeyPressed(static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (!KeyPressed(event))
        QWidget::keyPressEvent(event);
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    // Any empty point of the window drags it.
    if (event->button() == Qt::LeftButton) {
        // The platform's own move is tried first; the manual drag below is the fallback.
        if (windowHandle() && windowHandle()->startSystemMove())
            return;
        m_dragging = true;
        // The offset from the window's top-left corner keeps the grabbed point under the cursor
        // while it moves.
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Once the left button is no longer held, the drag ends.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragOffset);
    else
        m_dragging = false;
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background painter gets the sidebar width, so the section column's area can be painted
    // apart from the rest.
    PaintWindowBackground(painter, rect(), SIDEBAR_WIDTH);
}

}  // namespace pagestead
