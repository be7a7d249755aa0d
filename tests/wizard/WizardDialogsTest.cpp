// Where the file and folder dialogs open, and the project path typed or pasted on the project
// panel. The home folder is a temporary folder of the test and the current folder is the
// program folder, so a dialog or a path that fell back on the current folder would show it.

#include "WizardFixture.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "util/Texts.h"
#include "wizard/QtWizardDialogs.h"
#include "wizard/panels/ProjectPanel.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <optional>

using namespace pagestead;
using namespace pagestead::test;
namespace fs = std::filesystem;

namespace {

// A project file whose title tells which file was loaded.
void WriteProject(const fs::path& path, const std::string& title)
{
    fs::create_directories(path.parent_path());
    classSite site;
    site.Title = title;
    QVERIFY(site.Save(path.string()));
}

// Answers the next file dialog: records the folder it opened in, then chooses answer (an
// absolute path) or cancels when answer is empty.
class DialogAnswer {
public:
    explicit DialogAnswer(QString answer)
    {
        QTimer::singleShot(0, [this, answer] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            openedIn = QDir::cleanPath(dialog->directory().absolutePath());
            if (answer.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(answer);
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog checks the choice first
        });
    }

    std::optional<QString> openedIn;
};

}  // namespace

class WizardDialogsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QByteArray m_savedHome;
    QString m_savedCurrent;

private slots:
    void initTestCase()
    {
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        m_savedHome = qgetenv("HOME");
        m_savedCurrent = QDir::currentPath();
        qputenv("HOME", m_home.path().toUtf8());
        QCOMPARE(QDir::homePath(), m_home.path());
    }

    void cleanupTestCase()
    {
        qputenv("HOME", m_savedHome);
        QDir::setCurrent(m_savedCurrent);
    }

    // Each dialog in turn: the folder it must open in, and what the user chooses there.
    void dialogsOpenInTheFolderLastUsedElseHome()
    {
        ProgramFolderFixture program;
        WriteProject(program.root / "stray.vgx", "stray");
        QVERIFY(QDir::setCurrent(QString::fromStdString(program.root.string())));
        const fs::path home(m_home.path().toStdString());
        const fs::path sites = home / "sites";
        const fs::path drafts = home / "drafts";
        const fs::path output = home / "output";
        const fs::path given = home / "given";
        WriteProject(sites / "bakery.vgx", "Bakery");
        fs::create_directories(drafts);
        fs::create_directories(output);
        fs::create_directories(given);

        enum class Kind { Open, Save, Folder };
        struct Step {
            const char* what;
            Kind kind;
            fs::path start;  // the folder dialog's start folder
            fs::path expectedFolder;
            fs::path answer;  // empty: cancel
        };
        const Step steps[] = {
            {"first open: home", Kind::Open, {}, home, sites / "bakery.vgx"},
            {"open after a choice: its folder", Kind::Open, {}, sites, {}},
            {"a cancel remembers nothing", Kind::Save, {}, sites, drafts / "cake.vgx"},
            {"folder without a start: last folder", Kind::Folder, {}, drafts, output},
            {"folder with an existing start", Kind::Folder, given, given, {}},
            {"folder whose start is missing: last folder", Kind::Folder, home / "missing", output, {}},
            {"a chosen folder is the last folder", Kind::Open, {}, output, {}},
        };
        QtWizardDialogs dialogs;
        for (const Step& step : steps) {
            DialogAnswer answer(step.answer.empty() ? QString() : QString::fromStdString(step.answer.string()));
            std::string chosen;
            switch (step.kind) {
            case Kind::Open: chosen = dialogs.ShowOpenDialog(nullptr, "Project files (*.vgx)|*.vgx", "Open"); break;
            case Kind::Save:
                chosen = dialogs.ShowSaveDialog(nullptr, "Project files (*.vgx)|*.vgx", "Save", "Bakery");
                break;
            case Kind::Folder: chosen = dialogs.BrowseForFolder(nullptr, "Folder", step.start.string()); break;
            }
            QVERIFY2(answer.openedIn.has_value(), step.what);
            QVERIFY2(*answer.openedIn == QString::fromStdString(step.expectedFolder.string()),
                     qPrintable(QStringLiteral("%1: opened in %2").arg(QLatin1String(step.what), *answer.openedIn)));
            QCOMPARE(chosen, step.answer.string());
        }

        // The folder last used is gone: home again.
        fs::remove_all(output);
        DialogAnswer answer{QString()};
        QCOMPARE(dialogs.ShowOpenDialog(nullptr, "Project files (*.vgx)|*.vgx", "Open"), std::string());
        QCOMPARE(answer.openedIn.value_or(QString()), m_home.path());
    }

    // The path box of panel 1 typed as a user would; Next reads it.
    void theProjectPathCanBeTyped()
    {
        const fs::path home(m_home.path().toStdString());
        // A file name ending in a blank, and a folder name with a blank (written %20 in a
        // file address).
        WriteProject(home / "my sites" / "shop.vgx ", "Shop");
        WriteProject(home / "projects" / "news.vgx", "News from home");

        struct Case {
            const char* typed;  // "$HOME" stands for the home folder
            int panelAfterNext;
            std::string title;    // of the loaded project
            std::string message;  // the one message shown, "" for none
        };
        const std::string missing = (home / "nowhere.vgx").string();
        const Case cases[] = {
            {"$HOME/my sites/shop.vgx ", 2, "Shop", ""},
            {"~/projects/news.vgx", 2, "News from home", ""},
            {"projects/news.vgx", 2, "News from home", ""},
            {"file://$HOME/my%20sites/shop.vgx%20", 2, "Shop", ""},
            {"$HOME/nowhere.vgx", 1, "", missing + "\r\r" + LoadText(2)},
            {"   ", 1, "", LoadText(2002)},
        };
        for (const Case& c : cases) {
            WizardUnderTest w;
            // The same relative path in the current folder names another project.
            WriteProject(w.folder.root / "projects" / "news.vgx", "News from the program folder");
            QVERIFY(QDir::setCurrent(QString::fromStdString(w.folder.root.string())));
            w.window.Next();
            auto* panel = static_cast<ProjectPanel*>(w.window.Panel(1));
            panel->ChooseEditExisting(true);
            auto* box = panel->findChild<QLineEdit*>("projectPath");
            QString typed = QString::fromLatin1(c.typed);
            typed.replace(QStringLiteral("$HOME"), m_home.path());
            box->setFocus();
            QTest::keyClicks(box, typed);
            QCOMPARE(box->text(), typed);
            w.window.Next();
            QVERIFY2(w.window.CurrentPanel() == c.panelAfterNext, c.typed);
            if (c.message.empty()) {
                QVERIFY2(w.messages.shown.empty(), c.typed);
                QCOMPARE(w.window.Context().Site().Title, c.title);
            } else {
                QCOMPARE(w.messages.Texts(), std::vector<std::string>{c.message});
            }
        }
    }

    // A path chosen with "..." loads as before; typing over it afterwards closes that
    // project, so Next loads the typed one.
    void typingAfterAChoiceOpensTheTypedProject()
    {
        const fs::path home(m_home.path().toStdString());
        WriteProject(home / "chosen.vgx", "Chosen");
        WriteProject(home / "typed.vgx", "Typed");
        WizardUnderTest w;
        w.window.Next();
        auto* panel = static_cast<ProjectPanel*>(w.window.Panel(1));
        panel->ChooseEditExisting(true);
        w.dialogs.files.push_back((home / "chosen.vgx").string());
        panel->findChild<VaButton*>("browse")->Press();
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 2);
        QCOMPARE(w.window.Context().Site().Title, std::string("Chosen"));

        w.window.Back();
        QVERIFY(w.window.ProjectOpen());
        auto* box = panel->findChild<QLineEdit*>("projectPath");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromStdString((home / "typed.vgx").string()));
        QVERIFY(!w.window.ProjectOpen());
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 2);
        QCOMPARE(w.window.Context().Site().Title, std::string("Typed"));
        QVERIFY(w.messages.shown.empty());
    }
};

QTEST_MAIN(WizardDialogsTest)
#include "WizardDialogsTest.moc"
