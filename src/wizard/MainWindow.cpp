#include "wizard/MainWindow.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "generator/ModelCatalogue.h"
#include "objects/frmClass.h"
#include "publish/CurlTransfer.h"
#include "publish/FtpUpload.h"
#include "publish/TestBuild.h"
#include "util/ErrorLog.h"
#include "util/FileHelpers.h"
#include "util/IniFile.h"
#include "util/PathHelpers.h"
#include "util/ProgramFolder.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"
#include "wizard/Artwork.h"
#include "wizard/WizardDialogs.h"
#include "wizard/WizardPanel.h"
#include "wizard/WorkerThread.h"
#include "wizard/core/BuildReportText.h"
#include "wizard/core/CustomColours.h"
#include "wizard/core/Navigation.h"
#include "wizard/core/PanelTable.h"
#include "wizard/core/ProjectSaver.h"
#include "wizard/core/RecoveryStore.h"
#include "wizard/core/WindowShape.h"
#include "wizard/panels/PanelFactory.h"
#include "wizard/panels/ProjectPanel.h"
#include "wizard/panels/UploadPanel.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace pagestead {

namespace {

constexpr int WINDOW_WIDTH = 960;  // the size the staged window shape is made for
constexpr int WINDOW_HEIGHT = 660;
constexpr int SIDEBAR_WIDTH = 220;
constexpr int RECOVERY_INTERVAL_MS = 2 * 60 * 1000;
constexpr int BROWSER_START_WAIT_MS = 3000;
constexpr const char* TEXT_NO_BROWSER = "No web browser could be started to show the page.";

// Texts of this program beyond the Windows program's table.
constexpr int TEXT_RECOVER = 8004;
constexpr int TEXT_UNTITLED = 8005;
constexpr int TEXT_SAVE_AS = 8010;
constexpr int TEXT_TEST_SITE = 8011;
constexpr int TEXT_TEST_PAGE = 8012;

std::string CustomColoursFile()
{
    return (ProgramFolder() / "VaCusCol.dat").string();
}

std::string TempFolder()
{
    return (ProgramFolder() / "Temp").string();
}

// A flat, link-like button of the caption area.
VaButton* LinkButton(const QString& caption, QWidget* parent, int width)
{
    auto* button = new VaButton(parent);
    StyleButton(button, PAGE_COLOUR);
    button->SetXPStyle(false);
    button->SetUnderlineOver(true);
    button->SetTextDelta(0);
    button->SetCaption(caption);
    button->setFixedSize(width, 28);
    button->SetTextWidth(static_cast<qint16>(width * 15));
    button->SetTextY(5 * 15);
    return button;
}

// Boxes of several lines take Enter as their own: text editors, and item views (the site map)
// with the editors they open.
bool KeepsEnter(const QWidget* widget)
{
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
            qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

}  // namespace

MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_services(std::move(services)),
      m_context(m_services.messages, m_services.dialogs)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Pagestead Pro"));
    setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    if (!m_services.openInBrowser)
        m_services.openInBrowser = [](const std::string& path, std::string& error) {
            return OpenInBrowser(path, error);
        };
    if (!m_services.makeTransfer)
        m_services.makeTransfer = [](const UploadSettings& settings) -> std::unique_ptr<Transfer> {
            CurlTransferOptions options;
            options.address = settings.address;
            options.login = settings.login;
            options.password = settings.password;
            return std::make_unique<CurlTransfer>(std::move(options));
        };
    BuildFrame();
    qApp->installEventFilter(this);
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setInterval(RECOVERY_INTERVAL_MS);
    // Not while a build or an upload runs: the worker thread has the document then.
    connect(m_recoveryTimer, &QTimer::timeout, this, [this] {
        if (!m_busy)
            WriteRecoveryCopy();
    });
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    CancelUpload();
}

void MainWindow::CancelUpload()
{
    if (m_upload) {
        m_upload->Abort();
        m_transfer->Cancel();
    }
}

void MainWindow::BuildFrame()
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(BuildSections());

    auto* main = new QWidget(this);
    auto* column = new QVBoxLayout(main);
    column->setContentsMargins(28, 0, 16, 18);
    column->setSpacing(0);
    column->addLayout(BuildCaption(main));
    column->addSpacing(18);
    column->addWidget(BuildPanelArea(main), 1);
    column->addLayout(BuildButtons(main));
    outer->addWidget(main, 1);

    setStyleSheet(WindowStyleSheet());
}

// The column of the six section buttons under the logo.
QWidget* MainWindow::BuildSections()
{
    auto* sidebar = new QWidget(this);
    sidebar->setObjectName(QStringLiteral("sidebar"));
    sidebar->setFixedWidth(SIDEBAR_WIDTH);
    auto* side = new QVBoxLayout(sidebar);
    side->setContentsMargins(12, 16, 12, 16);
    side->setSpacing(6);
    auto* logo = new QLabel(sidebar);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setPixmap(LogoPicture(devicePixelRatioF()));
    logo->setCursor(Qt::PointingHandCursor);
    logo->installEventFilter(this);
    side->addWidget(logo);
    side->addSpacing(18);
    static const char* const SECTION_NAMES[6] = {"General settings",  "Map creation",      "Pages creation",
                                                 "Advanced settings", "Web site creation", "Internet upload"};
    for (int i = 0; i < 6; ++i) {
        auto* button = new VaButton(sidebar);
        button->setObjectName(QStringLiteral("section%1").arg(i));
        button->SetStyle(1);
        button->SetBackColor(SIDEBAR_COLOUR);
        button->SetCaption(QString());
        button->setFixedSize(SIDEBAR_WIDTH - 24, 48);
        button->SetImageUp(SectionPicture(i, QString::fromLatin1(SECTION_NAMES[i]), SectionLook::Normal, button->size(),
                                          devicePixelRatioF()));
        button->SetImageOver(SectionPicture(i, QString::fromLatin1(SECTION_NAMES[i]), SectionLook::Current,
                                            button->size(), devicePixelRatioF()));
        button->SetImageDisabled(SectionPicture(i, QString::fromLatin1(SECTION_NAMES[i]), SectionLook::Disabled,
                                                button->size(), devicePixelRatioF()));
        button->SetMouseIcon(QStringLiteral("CUR_Hand"));
        button->SetState(1);
        connect(button, &VaButton::Click, this, [this, i] { SectionClicked(i); });
        m_sections[static_cast<std::size_t>(i)] = button;
        side->addWidget(button);
    }
    side->addStretch(1);
    return sidebar;
}

// The caption area: the title line, Help, Save and Test with their menus, minimise and close.
QLayout* MainWindow::BuildCaption(QWidget* main)
{
    auto* caption = new QHBoxLayout;
    caption->setContentsMargins(0, 10, 0, 0);
    caption->setSpacing(2);
    m_title = new QLabel(main);
    m_title->setObjectName(QStringLiteral("titleLine"));
    caption->addWidget(m_title, 1, Qt::AlignBottom);
    m_help = LinkButton(QStringLiteral("Help"), main, 54);
    m_save = LinkButton(QStringLiteral("Save"), main, 50);
    m_saveArrow = LinkButton(QStringLiteral("\u25BE"), main, 20);
    m_test = LinkButton(QStringLiteral("Test"), main, 46);
    m_testArrow = LinkButton(QStringLiteral("\u25BE"), main, 20);
    m_minimise = LinkButton(QStringLiteral("\u2013"), main, 32);
    m_close = LinkButton(QStringLiteral("\u2715"), main, 32);
    m_help->setObjectName(QStringLiteral("help"));
    m_save->setObjectName(QStringLiteral("save"));
    m_test->setObjectName(QStringLiteral("test"));
    m_minimise->setToolTip(QStringLiteral("Minimise"));
    m_close->setToolTip(QStringLiteral("Close"));
    for (VaButton* button : {m_help, m_save, m_saveArrow, m_test, m_testArrow}) {
        button->SetMouseIcon(QStringLiteral("CUR_Hand"));
        caption->addWidget(button, 0, Qt::AlignTop);
    }
    caption->addSpacing(14);
    caption->addWidget(m_minimise, 0, Qt::AlignTop);
    caption->addWidget(m_close, 0, Qt::AlignTop);

    m_saveMenu = new QMenu(this);
    m_saveMenu->addAction(QString::fromStdString(LoadText(TEXT_SAVE_AS)), this, [this] { SaveData(true); });
    m_testMenu = new QMenu(this);
    auto* testSite = m_testMenu->addAction(QString::fromStdString(LoadText(TEXT_TEST_SITE)));
    auto* testPage = m_testMenu->addAction(QString::fromStdString(LoadText(TEXT_TEST_PAGE)));
    for (QAction* action : {testSite, testPage})
        action->setCheckable(true);
    testSite->setChecked(true);
    connect(testSite, &QAction::triggered, this, [this, testSite, testPage] {
        testSite->setChecked(true);
        testPage->setChecked(false);
        m_testOnlyPage = false;
    });
    connect(testPage, &QAction::triggered, this, [this, testSite, testPage] {
        testPage->setChecked(true);
        testSite->setChecked(false);
        m_testOnlyPage = true;
    });

    connect(m_help, &VaButton::Click, this, &MainWindow::Help);
    connect(m_save, &VaButton::Click, this, [this] { SaveData(false); });
    connect(m_saveArrow, &VaButton::Click, this,
            [this] { m_saveMenu->popup(m_saveArrow->mapToGlobal(QPoint(0, m_saveArrow->height()))); });
    connect(m_test, &VaButton::Click, this, &MainWindow::TestSite);
    connect(m_testArrow, &VaButton::Click, this,
            [this] { m_testMenu->popup(m_testArrow->mapToGlobal(QPoint(0, m_testArrow->height()))); });
    connect(m_minimise, &VaButton::Click, this, &QWidget::showMinimized);
    connect(m_close, &VaButton::Click, this, &QWidget::close);
    return caption;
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

    // The progress panel lies over the panels, at the foot of the panel area.
    m_progressPanel = new QWidget(area);
    m_progressPanel->setObjectName(QStringLiteral("progressPanel"));
    auto* progress = new QVBoxLayout(m_progressPanel);
    progress->setContentsMargins(18, 14, 18, 16);
    m_progressLabel = new QLabel(m_progressPanel);
    m_progressBar = new QProgressBar(m_progressPanel);
    m_progressBar->setRange(0, 100);
    m_progressBar->setTextVisible(false);
    m_progressBar->setFixedHeight(8);
    progress->addWidget(m_progressLabel);
    progress->addWidget(m_progressBar);
    m_progressPanel->setGeometry(0, 0, 0, 0);
    m_progressPanel->hide();
    return area;
}

// Back, Next, Ok, Cancel and Exit.
QLayout* MainWindow::BuildButtons(QWidget* main)
{
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 14, 12, 0);
    buttons->setSpacing(10);
    buttons->addStretch(1);
    m_back = CommandButton(QStringLiteral("Back"), main, 104, 36);
    m_next = CommandButton(QStringLiteral("Next"), main, 104, 36);
    m_exit = CommandButton(QStringLiteral("Exit"), main, 104, 36);
    m_ok = CommandButton(QStringLiteral("Ok"), main, 104, 36);
    m_cancel = CommandButton(QStringLiteral("Cancel"), main, 104, 36);
    m_back->setObjectName(QStringLiteral("back"));
    m_next->setObjectName(QStringLiteral("next"));
    m_exit->setObjectName(QStringLiteral("exit"));
    m_ok->setObjectName(QStringLiteral("ok"));
    m_cancel->setObjectName(QStringLiteral("cancel"));
    for (VaButton* button : {m_back, m_next, m_ok, m_cancel})
        buttons->addWidget(button);
    buttons->addSpacing(18);
    buttons->addWidget(m_exit);
    connect(m_back, &VaButton::Click, this, &MainWindow::Back);
    connect(m_next, &VaButton::Click, this, &MainWindow::Next);
    connect(m_exit, &VaButton::Click, this, &QWidget::close);
    connect(m_ok, &VaButton::Click, this, &MainWindow::Ok);
    connect(m_cancel, &VaButton::Click, this, &MainWindow::Cancel);
    return buttons;
}

void MainWindow::AddPanels()
{
    PanelCallbacks callbacks;
    callbacks.projectOpen = [this] { return m_projectOpen; };
    callbacks.closeProject = [this] {
        m_projectOpen = false;
        EnableSections(false);
    };
    callbacks.saveData = [this] { SaveData(false); };
    callbacks.shellOpen = [this](const std::string& path) { ShellOpen(path); };
    callbacks.openInBrowser = [this](const std::string& path, std::string& error) {
        return LaunchBrowser(path, error);
    };
    callbacks.setBusy = [this](bool busy) { SetBusy(busy); };
    callbacks.catalogue = m_catalogue.get();
    for (WizardPanel* panel : CreatePanels(m_context, callbacks, m_stack)) {
        m_panels[panel->Number()] = panel;
        m_stack->addWidget(panel);
        connect(panel, &WizardPanel::nextRequested, this, &MainWindow::Next);
        connect(panel, &WizardPanel::panelRequested, this, [this](int n) {
            if (!CommitPanel())
                return;
            SetBusy(true);
            ShowPanel(n);
            SetBusy(false);
        });
    }
    m_projectPanel = static_cast<ProjectPanel*>(m_panels.at(1));
}

bool MainWindow::Load()
{
    WriteErrorLog("frmMain.Load: Start");
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());  // CenterForm
    if (!ApplyShape())
        return false;
    m_catalogue = std::make_unique<ModelCatalogue>();
    const std::string models = (ProgramFolder() / "Models.ini").string();
    if (ErrorInfo error; !m_catalogue->Load(models, &error)) {
        m_services.messages.Show(models + "\r\r" + LoadText(1), MessageService::Icon::Error);
        WriteErrorLog("ReadModels:" + error.description);
        return false;
    }
    AddPanels();
    m_services.dialogs.CustomColours() = ReadCustomColours(CustomColoursFile());
    // No Flash player exists here, and this build has no embedded browser: the previews
    // in the panels are off and the panels say so.
    WriteErrorLog("LoadfrmFlash: False");
    WriteErrorLog("LoadfrmBrowser: False");
    DeleteFolder(TempFolder(), false);
    m_currentPanel = -1;
    m_currentSection = -1;
    ShowPanel(0);
    WriteErrorLog("frmMain.Load: End");
    return true;
}

bool MainWindow::ApplyShape()
{
    const std::string path = (ProgramFolder() / "mskfrm.dat").string();
    QFile file(QString::fromStdString(path));
    std::vector<ShapeRect> rects;
    std::string error;
    bool ok = file.open(QIODevice::ReadOnly);
    if (ok) {
        const QByteArray data = file.readAll();
        const std::vector<std::uint8_t> bytes(data.begin(), data.end());
        ok = ParseWindowShape(bytes, rects, error);
    }
    if (!ok) {
        m_services.messages.Show(path + "\r\r" + LoadText(1), MessageService::Icon::Error);
        return false;
    }
    QRegion region;
    for (const ShapeRect& r : rects)
        region += QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    setMask(region);
    return true;
}

WizardPanel* MainWindow::Panel(int n) const
{
    const auto it = m_panels.find(n);
    return it == m_panels.end() ? nullptr : it->second;
}

void MainWindow::ReplaceSite(std::unique_ptr<classSite> site)
{
    site->SetHelper(std::make_shared<frmClass>(m_services.measurer, m_services.converter, m_services.messages));
    m_context.SetSite(std::move(site));
}

// ---- Panels ----

void MainWindow::ShowPanel(int n)
{
    WizardPanel* panel = Panel(n);
    if (!panel)
        return;
    if (n != m_currentPanel)
        m_stack->setCurrentWidget(panel);
    PreparePanel(n);
    m_title->setText(QString::fromStdString(LoadText(5500 + n)));
    m_currentPanel = n;
}

void MainWindow::SetButtonState(VaButton* button, bool enabled)
{
    m_frameButtonEnabled[button] = enabled;
    if (!m_busy)
        button->SetState(enabled ? 0 : 1);
}

void MainWindow::PreparePanel(int n)
{
    SetButtonState(m_back, true);
    m_next->SetCaption(QStringLiteral("Next"));
    for (VaButton* button : {m_save, m_saveArrow, m_test, m_testArrow})
        SetButtonState(button, true);
    const bool popUp = IsPopUpPanel(n);
    m_ok->setVisible(popUp);
    m_cancel->setVisible(popUp);
    m_back->setVisible(!popUp);
    m_next->setVisible(!popUp);
    m_exit->setVisible(!popUp);
    // Enter presses Next and Escape Exit; on panel 10 Escape asks to abort an upload instead.
    m_next->setDefaultButton(!popUp);
    m_exit->setCancelButton(!popUp && n != 10);
    if (n != 0 && n != 1)
        m_modified = true;

    switch (n) {
    case 0: SetButtonState(m_back, false); [[fallthrough]];
    case 1:
        for (VaButton* button : {m_save, m_saveArrow, m_test, m_testArrow})
            SetButtonState(button, false);
        break;
    case 2:
    case 3:
        SetButtonState(m_test, false);
        SetButtonState(m_testArrow, false);
        break;
    case 8:
    case 10: m_next->SetCaption(QStringLiteral("Start")); break;
    default: break;
    }
    if (WizardPanel* panel = Panel(n); panel && (m_context.HasSite() || n == 0 || n == 1))
        panel->Prepare();
    MarkSection(n);
}

bool MainWindow::CommitPanel()
{
    if (m_currentPanel == 1) {
        if (!m_projectOpen) {
            ReplaceSite(std::make_unique<classSite>());
            if (m_projectPanel->EditExisting()) {
                const std::string path = m_projectPanel->Path();
                if (Trim(path).empty()) {
                    m_services.messages.Show(LoadText(2002), MessageService::Icon::Warning);
                    return false;
                }
                if (!m_context.Site().Load(path)) {
                    m_services.messages.Show(path + "\r\r" + LoadText(2), MessageService::Icon::Warning);
                    return false;
                }
                EnableSections(true);
            }
            DeleteFolder(TempFolder(), false);
        }
        m_projectOpen = true;
        m_context.SetCurrentPage(m_context.Site().HomePage);
        m_recoveryTimer->start();
        return true;
    }
    WizardPanel* panel = Panel(m_currentPanel);
    return !panel || !m_context.HasSite() || panel->Commit();
}

void MainWindow::MarkSection(int n)
{
    const int section = SectionOfPanel(n);
    if (section < 0) {
        // The Windows program left the last section highlighted here; it goes back to normal.
        if (m_currentSection >= 0 && SectionState(m_currentSection) == 2)
            m_sections[static_cast<std::size_t>(m_currentSection)]->SetState(0);
        if (!m_projectOpen)
            EnableSections(false);
    } else if (section != m_currentSection) {
        if (m_currentSection >= 0)
            m_sections[static_cast<std::size_t>(m_currentSection)]->SetState(0);
        m_sections[static_cast<std::size_t>(section)]->SetState(2);
    }
    m_currentSection = section;
}

void MainWindow::EnableSections(bool enabled)
{
    for (VaButton* button : m_sections)
        button->SetState(enabled ? 0 : 1);
}

int MainWindow::SectionState(int index) const
{
    return m_sections[static_cast<std::size_t>(index)]->State();
}

void MainWindow::SetBusy(bool busy)
{
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    // The frame's buttons look disabled while busy and come back as the panel wants them.
    for (VaButton* button : {m_back, m_next, m_exit, m_ok, m_cancel, m_save, m_saveArrow, m_test, m_testArrow}) {
        const auto wanted = m_frameButtonEnabled.find(button);
        button->SetState(busy || (wanted != m_frameButtonEnabled.end() && !wanted->second) ? 1 : 0);
    }
    for (VaButton* button : m_sections)
        button->SetEnabled(!busy);
    m_close->SetEnabled(!busy);
}

// ---- Navigation ----

void MainWindow::Next()
{
    Navigate(Direction::Next);
}

void MainWindow::Back()
{
    if (m_currentPanel != 0)
        Navigate(Direction::Back);
}

void MainWindow::Navigate(Direction direction)
{
    if (m_busy || !CommitPanel())
        return;
    classSite* site = m_context.HasSite() ? &m_context.Site() : nullptr;
    classPage* current = site ? &m_context.CurrentPage() : nullptr;
    const Step step = pagestead::Navigate(m_currentPanel, direction, site, current);
    if (step.work == StepWork::Upload) {
        StartUpload();
        return;
    }
    SetBusy(true);
    if (step.page)
        m_context.SetCurrentPage(*step.page);
    if (step.work != StepWork::Build || RunBuild("", false, nullptr))
        ShowPanel(step.panel);
    SetBusy(false);
}

void MainWindow::Ok()
{
    if (m_busy || !CommitPanel())
        return;
    Cancel();
}

void MainWindow::Cancel()
{
    if (m_busy || !IsPopUpPanel(m_currentPanel))
        return;
    SetBusy(true);
    ShowPanel(m_currentPanel == 80 || m_currentPanel == 81 ? 13 : 7);
    SetBusy(false);
}

void MainWindow::SectionClicked(int index)
{
    if (m_busy || SectionState(index) != 0 || !CommitPanel())
        return;
    SetBusy(true);
    ShowPanel(PanelOfSection(index));
    SetBusy(false);
}

// ---- Build, test and upload ----

void MainWindow::ShowBuildStatus(const std::string& message, int percent)
{
    if (message.empty()) {
        m_progressPanel->hide();
        m_progressBar->setValue(0);
        m_progressLabel->clear();
        return;
    }
    m_progressLabel->setText(QString::fromStdString(message));
    m_progressBar->setValue(std::clamp(percent, 0, 100));
    QWidget* area = m_progressPanel->parentWidget();
    m_progressPanel->setGeometry(24, area->height() - 100, area->width() - 60, 76);
    m_progressPanel->raise();
    m_progressPanel->show();
}

bool MainWindow::ProgressVisible() const
{
    return m_progressPanel->isVisible();
}

QString MainWindow::ProgressLabel() const
{
    return m_progressLabel->text();
}

QString MainWindow::TitleLine() const
{
    return m_title->text();
}

bool MainWindow::RunBuild(const std::string& pageKey, bool test, std::string* pageToOpen)
{
    WriteRecoveryCopy();
    classSite& site = m_context.Site();
    site.OnBuildStatus([this](const std::string& message, int percent) {
        QMetaObject::invokeMethod(
            this, [this, message, percent] { ShowBuildStatus(message, percent); }, Qt::QueuedConnection);
    });
    bool ok = false;
    std::string page;
    const std::string currentKey = m_context.CurrentPage().Key;
    // The window is busy meanwhile, so nothing else touches the document.
    RunOnWorkerThread(
        [&] {
            if (test) {
                page = TestBuild(site, currentKey, !pageKey.empty());
                ok = !page.empty();
            } else {
                ok = site.Build_All(pageKey);
            }
        },
        UserInput::HeldBack);
    site.OnBuildStatus(nullptr);
    if (pageToOpen)
        *pageToOpen = page;
    ShowBuildReport(ok);
    return ok;
}

void MainWindow::ShowBuildReport(bool built)
{
    const BuildReport& report = m_context.Site().Helper()->LastBuild();
    if (!built) {
        ShowBuildStatus("", 0);
        m_services.messages.Show(BuildFailureMessage(report), MessageService::Icon::Warning);
    } else if (const std::string warnings = BuildWarningsMessage(report); !warnings.empty()) {
        m_services.messages.Show(warnings, MessageService::Icon::Warning);
    }
}

void MainWindow::TestSite()
{
    if (m_busy || !m_context.HasSite() || !CommitPanel())
        return;
    SetBusy(true);
    std::string page;
    const std::string key = m_testOnlyPage ? m_context.CurrentPage().Key : std::string();
    if (RunBuild(key, true, &page)) {
        ShellOpen(page);
        ShowBuildStatus("", 0);
    }
    SetBusy(false);
}

bool MainWindow::LaunchBrowser(const std::string& path, std::string& error)
{
    // Where no desktop hands the page over, xdg-open runs the browser itself and returns only
    // when it is closed: the window waits a moment for a refusal, then takes the browser as
    // started and lets the launcher run on by itself.
    struct Launch {
        bool ok = false;
        std::string error;
    };
    auto launch = std::make_shared<Launch>();
    const bool ended =
        RunOnWorkerThread([launch, open = m_services.openInBrowser, path] { launch->ok = open(path, launch->error); },
                          UserInput::HeldBack, BROWSER_START_WAIT_MS);
    if (!ended || launch->ok)
        return true;
    // The launcher's own words go to the log; the user is told what it means.
    WriteErrorLog("OpenInBrowser: " + path + ": " + launch->error);
    error = TEXT_NO_BROWSER;
    return false;
}

void MainWindow::ShellOpen(const std::string& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string error;
    const bool ok = LaunchBrowser(path, error);
    QApplication::restoreOverrideCursor();
    if (!ok)
        m_services.messages.Show(LoadText(11), MessageService::Icon::Warning);
}

namespace {

// Hands the upload's progress over to the window's thread.
class WindowUploadProgress final : public UploadProgress {
public:
    explicit WindowUploadProgress(MainWindow* window) : m_window(window) {}
    void Show(const std::string& label, int value, int maximum) override
    {
        const int percent = maximum > 0 ? static_cast<int>(100LL * value / maximum) : 0;
        QMetaObject::invokeMethod(
            m_window, [w = m_window, label, percent] { w->ShowBuildStatus(label.empty() ? " " : label, percent); },
            Qt::QueuedConnection);
    }
    void Hide() override
    {
        QMetaObject::invokeMethod(
            m_window, [w = m_window] { w->ShowBuildStatus("", 0); }, Qt::QueuedConnection);
    }

private:
    MainWindow* m_window;
};

}  // namespace

void MainWindow::StartUpload()
{
    if (m_busy || !m_context.HasSite())
        return;
    classSite& site = m_context.Site();
    auto* panel = static_cast<UploadPanel*>(Panel(10));
    UploadSettings settings;
    settings.address = Trim(site.FTPAddress);
    settings.login = Trim(site.FTPLogin);
    settings.folder = Trim(site.FTPFolder);
    settings.password = Trim(panel->TypedPassword());
    settings.exportFolder = site.ExportFolder();
    WriteRecoveryCopy();
    SetBusy(true);
    panel->setEnabled(false);
    WindowUploadProgress progress(this);
    const std::unique_ptr<Transfer> transfer = m_services.makeTransfer(settings);
    FtpUpload upload(*transfer, m_services.messages, progress);
    m_upload = &upload;
    m_transfer = transfer.get();
    // Keys reach the window meanwhile: Escape asks to abort.
    RunOnWorkerThread([&upload, &settings] { upload.StartUpload(settings); }, UserInput::Accepted);
    m_upload = nullptr;
    m_transfer = nullptr;
    ShowBuildStatus("", 0);
    panel->setEnabled(true);
    SetBusy(false);
}

void MainWindow::AskAbortUpload()
{
    if (!m_upload)
        return;
    if (m_services.messages.Show(LoadText(4001), MessageService::Icon::Question, MessageService::Buttons::OkCancel) ==
        MessageService::Answer::Ok)
        if (m_upload)
            m_upload->Abort();
}

// ---- Saving, recovery and closing ----

bool MainWindow::SaveData(bool saveAs)
{
    if (!m_context.HasSite() || !CommitPanel())
        return false;
    classSite& site = m_context.Site();
    std::string path = m_projectPanel->Path();
    if (saveAs || !m_projectPanel->EditExisting()) {
        path = m_services.dialogs.ShowSaveDialog(this, LoadText(3016) + "|*.vgx", LoadText(3043), site.Title);
        if (path.empty())
            return false;
        path = ProjectSaver::WithProjectExtension(path);
        m_projectPanel->SetProjectPath(path);
    }
    if (!ProjectSaver(m_services.messages).Save(site, path))
        return false;
    m_modified = false;
    if (m_services.recovery)
        m_services.recovery->RemoveOwn();
    return true;
}

void MainWindow::WriteRecoveryCopy()
{
    if (!m_services.recovery || !m_projectOpen || !m_modified || !m_context.HasSite())
        return;
    // The panel's fields go into the copy only when they are valid; what was committed is
    // always there.
    std::string error;
    if (!m_services.recovery->Write(m_context.Site(), m_projectPanel->EditExisting() ? m_projectPanel->Path() : "",
                                    error))
        WriteErrorLog("RecoveryCopy: " + error);
}

void MainWindow::OfferRecovery()
{
    if (!m_services.recovery)
        return;
    const auto leftovers = m_services.recovery->Leftovers();
    if (leftovers.empty())
        return;
    const RecoveryEntry& entry = leftovers.front();
    std::string text = LoadText(TEXT_RECOVER);
    text = ReplaceText(text, "%1", entry.title.empty() ? LoadText(TEXT_UNTITLED) : entry.title);
    text = ReplaceText(text, "%2", entry.projectPath.empty() ? "-" : entry.projectPath);
    const auto answer =
        m_services.messages.Show(text, MessageService::Icon::Question, MessageService::Buttons::YesNoCancel);
    if (answer == MessageService::Answer::Cancel)
        return;
    if (answer == MessageService::Answer::No) {
        for (const RecoveryEntry& old : leftovers)
            m_services.recovery->Discard(old);
        return;
    }
    auto site = std::make_unique<classSite>();
    std::string error;
    if (!m_services.recovery->Restore(entry, *site, error)) {
        m_services.messages.Show(error, MessageService::Icon::Warning);
        return;
    }
    ReplaceSite(std::move(site));
    m_projectPanel->SetProjectPath(entry.projectPath);
    m_projectOpen = true;
    EnableSections(true);
    m_recoveryTimer->start();
    for (const RecoveryEntry& old : leftovers)
        m_services.recovery->Discard(old);
    ShowPanel(2);
    m_modified = true;
    WriteRecoveryCopy();
}

bool MainWindow::ConfirmClose()
{
    if (m_busy)
        return false;
    if (m_modified) {
        const auto answer = m_services.messages.Show(LoadText(2006), MessageService::Icon::Question,
                                                     MessageService::Buttons::YesNoCancel);
        if (answer == MessageService::Answer::Cancel)
            return false;
        if (answer == MessageService::Answer::Yes && !SaveData(false))
            return false;
    } else if (m_services.messages.Show(LoadText(2001), MessageService::Icon::Question,
                                        MessageService::Buttons::YesNo) != MessageService::Answer::Yes) {
        return false;
    }
    CancelUpload();
    WriteCustomColours(CustomColoursFile(), m_services.dialogs.CustomColours());
    if (m_services.recovery)
        m_services.recovery->RemoveOwn();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_closing || ConfirmClose()) {
        m_closing = true;
        m_recoveryTimer->stop();
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::Help()
{
    const std::string page =
        (ProgramFolder() / "help" / (std::to_string(std::max(m_currentPanel, 0)) + ".html")).string();
    std::string error;
    if (!FileExists(page)) {
        m_services.messages.Show(page + "\r\r" + LoadText(12) + "53 (File not found).", MessageService::Icon::Warning);
        return;
    }
    ShellOpen(page);
}

// ---- Keys and mouse ----

bool MainWindow::KeyPressed(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        Help();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        if (m_currentPanel == 10) {
            AskAbortUpload();
            return true;
        }
        if (m_busy)
            return true;
        if (IsPopUpPanel(m_currentPanel))
            Cancel();
        else
            close();
        return true;
    }
    if (m_busy)
        return false;
    WizardPanel* panel = Panel(m_currentPanel);
    return panel && panel->HandleKey(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && KeepsEnter(qobject_cast<QWidget*>(watched))) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();  // the box takes Enter before the default button
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The window sees every key of its own widgets first; dialogs and menus keep theirs.
        if (widget && widget->window() == this && !QApplication::activeModalWidget() &&
            !QApplication::activePopupWidget())
            return KeyPressed(static_cast<QKeyEvent*>(event));
    }
    if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == QLatin1String("logo")) {
        ShellOpen(ReadIni("Settings", "url", DEFAULT_MAKER_URL, 128, (ProgramFolder() / "VaDlrCfg.dat").string()));
        return true;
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
        if (windowHandle() && windowHandle()->startSystemMove())
            return;
        m_dragging = true;
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragOffset);
    else
        m_dragging = false;
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintWindowBackground(painter, rect(), SIDEBAR_WIDTH);
}

}  // namespace pagestead
