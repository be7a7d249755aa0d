/*
 * Starts the program. RunPagestead writes the log header, checks the screen and xdg-open, shows
 * the splash, builds the services and the main window, and runs Qt's event loop. A failed check, a
 * failed window load or a std::exception ends it with exit code 1. The splash is a parentless
 * frameless window that lives until the main window is shown or its load fails.
 */
#include "wizard/StartUp.h"

#include "platform/QtPictureConverter.h"
#include "platform/QtTextMeasurer.h"
#include "util/ErrorLog.h"
#include "util/IniFile.h"
#include "util/ProgramFolder.h"
#include "util/ProgramVersion.h"
#include "util/Texts.h"
#include "wizard/Artwork.h"
#include "wizard/MainWindow.h"
#include "wizard/QtMessageService.h"
#include "wizard/QtWizardDialogs.h"
#include "wizard/core/RecoveryStore.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QSysInfo>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace pagestead {

namespace {

// frmSplash: shown, centred, while the main window loads.
QWidget* ShowSplash()
{
    // The splash has no parent, so it goes only when the caller deletes it.
    auto* splash = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setObjectName(QStringLiteral("frmSplash"));
    splash->setStyleSheet(QStringLiteral("QWidget#frmSplash { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                         "stop:0 #1e293b, stop:1 #0f172a); } QLabel { color: #cbd5e1; }"));
    auto* layout = new QVBoxLayout(splash);
    layout->setContentsMargins(36, 32, 36, 24);
    auto* logo = new QLabel(splash);
    logo->setPixmap(LogoPicture(splash->devicePixelRatioF()));
    layout->addWidget(logo);
    layout->addStretch(1);
    auto* version = new QLabel(QStringLiteral("Version: ") + QLatin1String(PROGRAM_VERSION), splash);
    // The line under the version comes from the "splash" key of the Settings section of
    // VaDlrCfg.dat in the program folder.
    auto* reseller = new QLabel(
        QString::fromStdString(ReadIni("Settings", "splash", "", 128, (ProgramFolder() / "VaDlrCfg.dat").string())),
        splash);
    reseller->setObjectName(QStringLiteral("reseller"));
    layout->addWidget(version);
    layout->addWidget(reseller);
    splash->setFixedSize(420, 220);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        splash->move(screen->availableGeometry().center() - splash->rect().center());
    splash->show();
    splash->repaint();
    // The event loop has not started yet, so events are processed here to get the splash on
    // screen.
    QCoreApplication::processEvents();
    return splash;
}

// GetIsThemedXP: the system's version in the log, and whether the panels are drawn in the
// style of the desktop (any style but the classic one).
bool GetIsThemedXP()
{
    const QStringList version = QSysInfo::kernelVersion().split(QLatin1Char('.'));
    // Only the first two parts of the kernel version are logged, and a missing part is logged as
    // "0", so "6" logs "6.0".
    WriteErrorLog("Windows Version: " + version.value(0, QStringLiteral("0")).toStdString() + "." +
                  version.value(1, QStringLiteral("0")).toStdString());
    const bool themed = QApplication::style() &&
                        QApplication::style()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
    WriteErrorLog(std::string("GetIsThemedXP: ") + (themed ? "True" : "False"));
    return themed;
}

}  // namespace

int RunPagestead()
{
    QtMessageService messageBoxes;
    // Declared before try so the catch handler can still show its message; until SetOwner the
    // boxes have no parent.
    MessageService& messages = messageBoxes;
    try {
        const QString now = QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat) +
                            QStringLiteral(" - ") +
                            QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        WriteErrorLog("Debug Log File: " + now.toStdString(), {}, false);
        WriteErrorLog(std::string("Pagestead Version: ") + PROGRAM_VERSION);

        const QScreen* screen = QGuiApplication::primaryScreen();
        // Only a primary screen whose logical DPI rounds to 96 passes; 120, or no screen at all,
        // ends with exit code 1.
        if (!screen || qRound(screen->logicalDotsPerInchX()) != 96) {
            WriteErrorLog("ScreenFontSmall");
            messages.Show(LoadText(3), MessageService::Icon::Error);
            return 1;
        }
        // The pages are shown in the desktop's web browser, opened through xdg-open.
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
            WriteErrorLog("IEPresent");
            messages.Show(LoadText(14), MessageService::Icon::Error);
            return 1;
        }
        WriteErrorLog("SetXPStyle");
        QWidget* splash = ShowSplash();
        GetIsThemedXP();

        QtWizardDialogs dialogs;
        QtTextMeasurer measurer;
        QtPictureConverter converter;
        RecoveryStore recovery(RecoveryStore::DefaultFolder());
        MainWindow window(MainWindowServices{messages, dialogs, measurer, converter, &recovery, {}, {}});
        messageBoxes.SetOwner(&window);
        if (!window.Load()) {
            delete splash;
            return 1;
        }
        window.show();
        window.repaint();
        delete splash;
        // A zero-delay single shot runs OfferRecovery once the event loop starts, after the window
        // is on screen.
        QTimer::singleShot(0, &window, [&window] { window.OfferRecovery(); });
        // The services above are locals of this block, so they outlive the event loop run by exec.
        return QApplication::exec();
    } catch (const std::exception& error) {
        messages.Show(LoadText(9), MessageService::Icon::Error);
        WriteErrorLog(std::string("SubMain.Load: ") + error.what());
        return 1;
    }
}

}  // namespace pagestead
