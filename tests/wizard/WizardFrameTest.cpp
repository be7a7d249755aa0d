// The main window as a frame: the recovery copy before long work, Enter and Escape, the tips
// that follow the focus, and what a user is told when no browser starts.

#include "WizardFixture.h"

#include "document/classSite.h"
#include "util/Texts.h"
#include "wizard/core/Navigation.h"
#include "wizard/panels/GeneralPanel.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <future>

using namespace pagestead;
using namespace pagestead::test;
namespace fs = std::filesystem;

namespace {

// A wizard whose browser opener is given by the test.
struct WizardWithOpener {
    using Opener = std::function<bool(const std::string&, std::string&)>;
    explicit WizardWithOpener(Opener opener)
        : window(MainWindowServices{messages, dialogs, measurer, converter, nullptr, std::move(opener), {}})
    {
        QVERIFY(window.Load());
    }
    ProgramFolderFixture folder;
    RecordingMessages messages;
    QueuedDialogs dialogs;
    QtTextMeasurer measurer;
    QtPictureConverter converter;
    MainWindow window;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

class WizardFrameTest : public QObject {
    Q_OBJECT

private slots:
    // The copy holds what was typed just before: written before the work starts, even when the
    // work then fails (a build into a file, an upload without an address).
    void recoveryCopyBeforeLongWork_data()
    {
        QTest::addColumn<QString>("work");
        QTest::newRow("build") << QStringLiteral("build");
        QTest::newRow("test build") << QStringLiteral("test build");
        QTest::newRow("upload") << QStringLiteral("upload");
    }
    void recoveryCopyBeforeLongWork()
    {
        QFETCH(QString, work);
        WizardUnderTest w;
        w.window.Next();
        w.window.Next();
        w.window.findChild<QLineEdit*>("siteTitle")->setText(QStringLiteral("Bakery"));
        for (int i = 0; i < 6; ++i)
            w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 8);
        const fs::path file = w.folder.root / "a-file";
        std::ofstream(file) << "x";
        w.window.findChild<QLineEdit*>("exportFolder")->setText(QString::fromStdString((file / "site").string()));
        const fs::path copy = w.recovery.folder() / (w.recovery.slot() + ".vgx");
        QVERIFY(!fs::exists(copy));
        if (work == QLatin1String("build"))
            w.window.Next();
        else if (work == QLatin1String("test build"))
            w.window.TestSite();
        else if (w.window.CommitPanel())
            w.window.StartUpload();
        QVERIFY(!w.window.Busy());
        QVERIFY(fs::exists(copy));
        classSite copied;
        QVERIFY(copied.Load(copy.string()));
        QCOMPARE(copied.Title, std::string("Bakery"));
        QCOMPARE(copied.StoredExportFolder(), (file / "site").string());
    }

    // Enter presses Next from a one-line box; a box of several lines keeps it.
    void enterPressesNextUnlessABoxOfSeveralLinesHasTheFocus()
    {
        WizardUnderTest w;
        w.window.show();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.window.Next();
        w.window.Next();
        auto* notes = new QPlainTextEdit(w.window.Panel(2));
        notes->show();
        notes->setFocus();
        QTest::keyClick(notes, Qt::Key_Return);
        QCOMPARE(w.window.CurrentPanel(), 2);
        QCOMPARE(notes->toPlainText(), QStringLiteral("\n"));
        QLineEdit* title = w.window.findChild<QLineEdit*>("siteTitle");
        title->setFocus();
        QTest::keyClick(title, Qt::Key_Return);
        QCOMPARE(w.window.CurrentPanel(), 3);
        // Escape presses Exit: the question to save before quitting, cancelled.
        w.messages.answers.push_back(MessageService::Answer::Cancel);
        QTest::keyClick(w.window.focusWidget() ? w.window.focusWidget() : &w.window, Qt::Key_Escape);
        QCOMPARE(w.messages.Texts(), std::vector<std::string>{LoadText(2006)});
        QVERIFY(w.window.isVisible());
    }

    // At start Next has the focus, and keeps it from step to step: Enter goes on, never to Help.
    void enterOnTheWelcomePanelGoesOn()
    {
        WizardUnderTest w;
        w.window.show();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QVERIFY(w.window.focusWidget());
        QTest::keyClick(w.window.focusWidget(), Qt::Key_Return);
        QCOMPARE(w.window.CurrentPanel(), 1);
        // The busy spell of the step turned Next off for a moment; the focus came back to it.
        QTest::keyClick(w.window.focusWidget(), Qt::Key_Return);
        QCOMPARE(w.window.CurrentPanel(), 2);
        QVERIFY(w.opened.empty());
        // A tree without labels to edit leaves Enter to Next: the template chooser.
        w.window.Next();
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 4);
        auto* templates = w.window.Panel(4)->findChild<QTreeWidget*>();
        QVERIFY(templates);
        templates->setFocus();
        QTest::keyClick(templates, Qt::Key_Return);
        QCOMPARE(w.window.CurrentPanel(), UsesCustomTemplate(w.window.Context().Site()) ? 14 : 5);
    }

    void tipsFollowTheKeyboardFocus()
    {
        WizardUnderTest w;
        w.window.Next();
        w.window.Next();
        auto* panel = static_cast<GeneralPanel*>(w.window.Panel(2));
        const std::pair<const char*, int> boxes[] = {{"email", 3102}, {"keywords", 3104}, {"siteTitle", 3106}};
        for (const auto& [name, tip] : boxes) {
            QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(w.window.findChild<QLineEdit*>(name), &focus);
            QCOMPARE(panel->Tip(), QString::fromStdString(LoadText(tip)));
        }
    }

    // No browser: the user reads plain words (message 11 from ShellOpen, the sentence for the
    // panels that show the reason); the launcher's own words go to the log.
    void noBrowserIsSaidInPlainWords()
    {
        WizardWithOpener w([](const std::string&, std::string& error) {
            error = "xdg-open found no browser to start (status 3)";
            return false;
        });
        std::string error;
        QVERIFY(!w.window.LaunchBrowser("/tmp/page.html", error));
        QCOMPARE(error, std::string("No web browser could be started to show the page."));
        w.window.ShellOpen("/tmp/page.html");
        QCOMPARE(w.messages.Texts(), std::vector<std::string>{LoadText(11)});
        const std::string log = ReadFile(w.folder.root / "VaError.log");
        QVERIFY2(log.find("/tmp/page.html: xdg-open found no browser to start (status 3)") != std::string::npos,
                 log.c_str());
    }

    // A launcher that keeps running (it runs the browser itself) is taken as started.
    void aLauncherStillRunningIsTakenAsStarted()
    {
        auto release = std::make_shared<std::promise<void>>();
        std::shared_future<void> go = release->get_future().share();
        WizardWithOpener w([go](const std::string&, std::string& error) {
            go.wait();
            error = "ended after the window stopped waiting";
            return false;
        });
        std::string error;
        QVERIFY(w.window.LaunchBrowser("/tmp/page.html", error));
        QCOMPARE(error, std::string());
        release->set_value();
    }
};

QTEST_MAIN(WizardFrameTest)
#include "WizardFrameTest.moc"
