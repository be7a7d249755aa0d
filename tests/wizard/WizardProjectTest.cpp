// Opening, saving and closing projects in the wizard, its recovery copies, and a whole walk
// from Welcome to a built, tested and uploaded site on the demo project.

#include "WizardFixture.h"

#include "../publish/FtpTestServer.h"
#include "controls/VaButton.h"
#include "document/classSite.h"
#include "util/Texts.h"
#include "wizard/panels/ProjectPanel.h"

#include <QCloseEvent>
#include <QLineEdit>

using namespace pagestead;
using namespace pagestead::test;
namespace fs = std::filesystem;

class WizardProjectTest : public QObject {
    Q_OBJECT

private:
    // Panel 1 with "Edit an existing project" and the demo (a copy in the program folder).
    static std::string OpenDemo(WizardUnderTest& w)
    {
        const fs::path demo = w.folder.root / "demo.vgx";
        fs::copy_file(PAGESTEAD_DEMO_PROJECT, demo);
        fs::copy(fs::path(PAGESTEAD_DEMO_PROJECT).parent_path() / "media", w.folder.root / "media",
                 fs::copy_options::recursive);
        // The demo refers to its media by paths relative to itself; load it from the copy.
        w.window.Next();
        auto* panel = static_cast<ProjectPanel*>(w.window.Panel(1));
        panel->ChooseEditExisting(true);
        panel->SetProjectPath(demo.string());
        w.window.SetProjectOpen(false);
        w.window.Next();
        return demo.string();
    }

    static bool AskClose(MainWindow& window)
    {
        QCloseEvent event;
        QCoreApplication::sendEvent(&window, &event);
        return event.isAccepted();
    }

private slots:
    void openingAProjectEnablesEverySection()
    {
        WizardUnderTest w;
        OpenDemo(w);
        QCOMPARE(w.window.CurrentPanel(), 2);
        QVERIFY(w.messages.shown.empty());
        QCOMPARE(w.window.findChild<QLineEdit*>("siteTitle")->text().toStdString(), w.window.Context().Site().Title);
        QVERIFY(!w.window.Context().Site().Title.empty());
        QCOMPARE(w.window.SectionState(0), 2);
        for (int i = 1; i < 6; ++i)
            QCOMPARE(w.window.SectionState(i), 0);
        w.window.SectionClicked(5);
        QCOMPARE(w.window.CurrentPanel(), 10);
    }

    void savingANewProjectAddsTheExtensionAndKeepsThePreviousVersion()
    {
        WizardUnderTest w;
        w.window.Next();
        w.window.Next();
        w.window.findChild<QLineEdit*>("siteTitle")->setText(QStringLiteral("Bakery"));
        const fs::path chosen = w.folder.root / "bakery";
        w.dialogs.files.push_back(chosen.string());
        QVERIFY(w.window.SaveData(false));
        const fs::path saved = w.folder.root / "bakery.vgx";
        QVERIFY(fs::exists(saved));
        QVERIFY(!fs::exists(w.folder.root / "bakery.vgx~"));
        QVERIFY(!w.window.Modified());
        QVERIFY(w.dialogs.asked.back().find("| Bakery") != std::string::npos);
        classSite read;
        QVERIFY(read.Load(saved.string()));
        QCOMPARE(read.Title, std::string("Bakery"));
        // The project panel now names the file: Save writes over it, keeping the old one.
        w.window.findChild<QLineEdit*>("siteTitle")->setText(QStringLiteral("Bakery and Cakes"));
        QVERIFY(w.window.SaveData(false));
        QVERIFY(w.dialogs.files.empty());
        QVERIFY(read.Load((w.folder.root / "bakery.vgx~").string()));
        QCOMPARE(read.Title, std::string("Bakery"));
        QVERIFY(read.Load(saved.string()));
        QCOMPARE(read.Title, std::string("Bakery and Cakes"));
    }

    void aNameEndingInVgxInAnyCaseIsKept()
    {
        WizardUnderTest w;
        w.window.Next();
        w.window.Next();
        w.dialogs.files.push_back((w.folder.root / "Shop.VGX").string());
        QVERIFY(w.window.SaveData(true));
        QVERIFY(fs::exists(w.folder.root / "Shop.VGX"));
    }

    void cancellingTheSaveDialogSavesNothing()
    {
        WizardUnderTest w;
        w.window.Next();
        w.window.Next();
        QVERIFY(!w.window.SaveData(false));
        QVERIFY(w.window.Modified());
    }

    void closingAsksAccordingToModified()
    {
        {
            WizardUnderTest w;
            w.messages.answers.push_back(MessageService::Answer::No);
            QVERIFY(!AskClose(w.window));
            QCOMPARE(w.messages.Texts(), std::vector<std::string>{LoadText(2001)});
        }
        {
            // Yes to "Save changes before exit?", then the save dialog cancelled: the
            // program keeps running and the project stays modified.
            WizardUnderTest w;
            w.window.Next();
            w.window.Next();
            w.messages.answers.push_back(MessageService::Answer::Yes);
            QVERIFY(!AskClose(w.window));
            QCOMPARE(w.messages.Texts(), std::vector<std::string>{LoadText(2006)});
            QVERIFY(w.window.Modified());
            w.messages.answers.push_back(MessageService::Answer::No);
            QVERIFY(AskClose(w.window));
            // The custom colours are written at exit, all sixteen.
            const std::string colours = (w.folder.root / "VaCusCol.dat").string();
            QVERIFY(fs::exists(colours));
        }
    }

    void aRecoveryCopyIsOfferedAfterACrash()
    {
        ProgramFolderFixture folder;
        QTemporaryDir recoveryDir;
        const fs::path recoveryFolder(recoveryDir.path().toStdString());
        RecordingMessages messages;
        QueuedDialogs dialogs;
        QtTextMeasurer measurer;
        QtPictureConverter converter;
        {
            // The first wizard writes its copy, then "crashes": its store goes without
            // removing the copy.
            auto recovery = std::make_unique<RecoveryStore>(recoveryFolder);
            MainWindow window(MainWindowServices{messages, dialogs, measurer, converter, recovery.get(), {}, {}});
            QVERIFY(window.Load());
            window.Next();
            window.Next();
            window.findChild<QLineEdit*>("siteTitle")->setText(QStringLiteral("Unsaved work"));
            window.Next();  // commits the title
            window.WriteRecoveryCopy();
            recovery.reset();
        }
        RecoveryStore recovery(recoveryFolder);
        MainWindow window(MainWindowServices{messages, dialogs, measurer, converter, &recovery, {}, {}});
        QVERIFY(window.Load());
        messages.Clear();
        messages.answers.push_back(MessageService::Answer::Yes);
        window.OfferRecovery();
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(window.CurrentPanel(), 2);
        QCOMPARE(window.Context().Site().Title, std::string("Unsaved work"));
        QVERIFY(window.ProjectOpen());
        QVERIFY(window.Modified());
        // A normal exit removes the copy: the next start offers nothing.
        messages.answers.push_back(MessageService::Answer::No);
        QVERIFY(AskClose(window));
        QVERIFY(recovery.Leftovers().empty());
    }

    // Welcome to a built site on the demo project: every panel in turn, the build with its
    // progress, the Test button, saving, and the upload to a local FTP server.
    void wholeWalkOnTheDemo()
    {
        WizardUnderTest w;
        const std::string demo = OpenDemo(w);
        const int walk[] = {3, 4, 14, 5, 7};  // the demo has the custom template
        for (int panel : walk) {
            w.window.Next();
            QCOMPARE(w.window.CurrentPanel(), panel);
        }
        while (w.window.CurrentPanel() == 7)
            w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 13);
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 8);
        const fs::path site = w.folder.root / "My Site";
        w.window.findChild<QLineEdit*>("exportFolder")->setText(QString::fromStdString(site.string()));
        w.window.Next();  // builds
        QCOMPARE(w.window.CurrentPanel(), 9);
        QVERIFY(w.messages.shown.empty());
        QVERIFY(fs::exists(site / "index.html"));
        QVERIFY(fs::exists(site / "res" / "main.css"));
        QVERIFY(!w.window.ProgressVisible());
        QVERIFY(!w.window.Busy());

        // Test: a test build of the whole site into Temp, opened on the current page.
        w.window.TestSite();
        QCOMPARE(w.opened.size(), std::size_t(1));
        QVERIFY(fs::exists(w.opened[0]));
        QCOMPARE(fs::path(w.opened[0]).parent_path(), w.folder.root / "Temp");
        // The Test button of panel 9 opens the built site without building.
        w.window.findChild<VaButton*>("bigTest")->Click();
        QCOMPARE(w.opened.back(), (site / "index.html").string());

        w.window.findChild<VaButton*>("bigSave")->Click();
        QVERIFY(!w.window.Modified());
        QVERIFY(fs::exists(demo + "~"));
        classSite saved;
        QVERIFY(saved.Load(demo));
        QCOMPARE(saved.StoredExportFolder(), site.string());

        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 10);
        QTemporaryDir serverHome;
        FtpTestServer server({"baker", "secret", fs::path(serverHome.path().toStdString())}, w.folder.root / "ftp.log");
        w.window.findChild<QLineEdit*>("ftpAddress")->setText(QStringLiteral("ftp://127.0.0.1:%1").arg(server.Port()));
        w.window.findChild<QLineEdit*>("ftpLogin")->setText(QStringLiteral("baker"));
        w.window.findChild<QLineEdit*>("ftpPassword")->setText(QStringLiteral("secret"));
        w.window.findChild<QLineEdit*>("ftpFolder")->clear();
        w.window.Next();  // uploads
        QCOMPARE(w.messages.Texts(), std::vector<std::string>{LoadText(2014)});
        QVERIFY(fs::exists(fs::path(serverHome.path().toStdString()) / "index.html"));
        QVERIFY(fs::exists(fs::path(serverHome.path().toStdString()) / "res" / "main.css"));
        QVERIFY(!w.window.Busy());
        // The password was not ticked to be saved: the project keeps none.
        QCOMPARE(w.window.Context().Site().FTPPassword, std::string());
    }

    void changingTheChoiceOfAnOpenProjectAsksFirst()
    {
        WizardUnderTest w;
        OpenDemo(w);
        w.window.Back();
        QCOMPARE(w.window.CurrentPanel(), 1);
        auto* panel = static_cast<ProjectPanel*>(w.window.Panel(1));
        // Cancel keeps the project and the choice.
        w.messages.answers.push_back(MessageService::Answer::Cancel);
        panel->ChooseEditExisting(false);
        QCOMPARE(w.messages.Texts(), std::vector<std::string>{LoadText(2013)});
        QVERIFY(panel->EditExisting());
        QVERIFY(w.window.ProjectOpen());
        // OK closes it: the sections are disabled until a project is made again.
        w.messages.Clear();
        panel->ChooseEditExisting(false);
        QVERIFY(!w.window.ProjectOpen());
        for (int i = 0; i < 6; ++i)
            QCOMPARE(w.window.SectionState(i), 1);
        w.window.Next();
        QCOMPARE(w.window.Context().Site().Title, std::string());
    }

    void aBuildThatFailsStaysOnItsPanel()
    {
        WizardUnderTest w;
        for (int i = 0; i < 8; ++i)
            w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 8);
        // A folder cannot be made inside a file.
        const fs::path file = w.folder.root / "a-file";
        std::ofstream(file) << "x";
        w.window.findChild<QLineEdit*>("exportFolder")->setText(QString::fromStdString((file / "site").string()));
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 8);
        // Message 8 says which folder could not be made and why.
        QVERIFY(!w.messages.Texts().empty());
        QCOMPARE(w.messages.Texts().back(), LoadText(8) + "\r\r" + (file / "site").string() + ": Not a directory");
        QVERIFY(!w.window.Busy());
    }

    void filesABuildCouldNotUseAreListedAfterIt()
    {
        WizardUnderTest w;
        for (int i = 0; i < 8; ++i)
            w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 8);
        w.window.Context().Site().Icon = (w.folder.root / "gone.ico").string();
        w.window.findChild<QLineEdit*>("exportFolder")
            ->setText(QString::fromStdString((w.folder.root / "site").string()));
        w.messages.Clear();
        w.window.Next();
        // The site is built all the same; the icon that is gone is named with its reason.
        QCOMPARE(w.window.CurrentPanel(), 9);
        QCOMPARE(w.messages.Texts().size(), std::size_t{1});
        QCOMPARE(w.messages.Texts().back(),
                 LoadText(8015) + "\r\rsite, Icon: " + (w.folder.root / "gone.ico").string() + ": File not found (53)");
    }

    void charactersTheFileCannotHoldAreWarnedAboutBeforeSaving()
    {
        WizardUnderTest w;
        w.window.Next();
        w.window.Next();
        w.window.Next();  // panel 3: the general settings are committed
        // A text that did not come through a text box (a restored or imported project).
        w.window.Context().Site().Description = "Wroc\u0142aw";
        w.dialogs.files.push_back((w.folder.root / "city.vgx").string());
        w.messages.answers.push_back(MessageService::Answer::Cancel);
        QVERIFY(!w.window.SaveData(false));
        QCOMPARE(w.messages.shown.size(), std::size_t(1));
        QVERIFY(w.messages.shown[0].text.find("Description") != std::string::npos);
        QVERIFY(!fs::exists(w.folder.root / "city.vgx"));
    }

    void testOnlyThisPageBuildsAndOpensTheCurrentPage()
    {
        WizardUnderTest w;
        OpenDemo(w);
        for (int i = 0; i < 5; ++i)
            w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 7);
        w.window.Next();  // the first page after the home page
        const std::string key = w.window.Context().CurrentPage().Key;
        QVERIFY(key != "index");
        w.window.SetTestOnlyThisPage(true);
        w.window.TestSite();
        QCOMPARE(w.opened, std::vector<std::string>{(w.folder.root / "Temp" / (key + ".html")).string()});
        QVERIFY(!fs::exists(w.folder.root / "Temp" / "index.html"));
    }

    void uploadChecksItsFieldsFirst()
    {
        WizardUnderTest w;
        OpenDemo(w);
        w.window.SectionClicked(5);
        QCOMPARE(w.window.CurrentPanel(), 10);
        w.window.findChild<QLineEdit*>("ftpAddress")->clear();
        w.window.Next();
        QCOMPARE(w.messages.Texts(), std::vector<std::string>{LoadText(1107)});
        QVERIFY(!w.window.Busy());
    }
};

QTEST_MAIN(WizardProjectTest)
#include "WizardProjectTest.moc"
