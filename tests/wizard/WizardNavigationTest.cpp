// The wizard's panels and navigation, driven offscreen as a user would: Next, Back, the
// section buttons, the validations with their messages.

#include "WizardFixture.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "util/Texts.h"
#include "wizard/panels/GeneralPanel.h"
#include "wizard/panels/MenuTypePanel.h"
#include "wizard/panels/ProjectPanel.h"
#include "wizard/panels/TemplatePanel.h"

#include <QLineEdit>
#include <QTreeWidget>

using namespace pagestead;
using namespace pagestead::test;

class WizardNavigationTest : public QObject {
    Q_OBJECT

private:
    // Callers dereference the result without checking it, so the name must match a line edit that
    // exists under the window at that moment; findChild searches all descendants, hidden panels
    // included.
    static QLineEdit* Box(MainWindow& window, const char* name)
    {
        return window.findChild<QLineEdit*>(QString::fromLatin1(name));
    }

    // Adds count pages keyed p0, p1, … with parent "Menu" and Index equal to their position; with
    // count 2, panel 7 then walks index, p0, p1 in that order.
    static void AddFirstLevelPages(classSite& site, int count)
    {
        for (int i = 0; i < count; ++i) {
            auto page = std::make_unique<classPage>();
            page->Key = "p" + std::to_string(i);
            page->Parent = "Menu";
            page->Index = static_cast<std::int16_t>(i);
            page->Title = "Page " + std::to_string(i);
            page->Child = true;
            // The key is copied before the call because page is moved into Add in the same
            // expression, and the order in which the two arguments are evaluated is not fixed.
            const std::string key = page->Key;
            site.Pages.Add(key, std::move(page));
        }
    }

private slots:
    // A freshly loaded wizard sits on panel 0 with the back, save and test buttons and every
    // section in state 1, the state that sectionsBecomeClickableOnceVisited shows for a section
    // that cannot be clicked yet.
    void startsOnWelcomeWithNothingToSave()
    {
        WizardUnderTest w;
        QCOMPARE(w.window.CurrentPanel(), 0);
        QCOMPARE(w.window.TitleLine(), QStringLiteral("Welcome!"));
        QCOMPARE(w.window.findChild<VaButton*>("back")->State(), 1);
        QCOMPARE(w.window.findChild<VaButton*>("save")->State(), 1);
        QCOMPARE(w.window.findChild<VaButton*>("test")->State(), 1);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(w.window.SectionState(i), 1);
        QVERIFY(!w.window.Modified());
    }

    // The step panels of a new project, forwards and back, with each panel's title.
    void stepPanelsBothWays()
    {
        WizardUnderTest w;
        struct Step {
            int panel;
            const char* title;
        };
        // The forward order skips panel 6 and puts 13 before 8; these eight Next calls from panel
        // 0 end on the last panel, whose Next button reads "Start".
        const Step forward[] = {{1, "Choose a Project"},   {2, "Pagestead General Settings"},
                                {3, "Menu Type"},          {4, "Style Template"},
                                {5, "Pagestead Map"},      {7, "Object Insertion"},
                                {13, "Advanced Settings"}, {8, "Pagestead Creation"}};
        for (const Step& step : forward) {
            w.window.Next();
            QCOMPARE(w.window.CurrentPanel(), step.panel);
            QCOMPARE(w.window.TitleLine(), QString::fromLatin1(step.title));
        }
        QCOMPARE(w.window.findChild<VaButton*>("next")->Caption(), QStringLiteral("Start"));
        // Back retraces the forward path exactly, panel by panel, down to panel 0, and no message
        // is shown anywhere on the way.
        const int backward[] = {13, 7, 5, 4, 3, 2, 1, 0};
        for (int panel : backward) {
            w.window.Back();
            QCOMPARE(w.window.CurrentPanel(), panel);
        }
        QVERIFY(w.messages.shown.empty());
    }

    void sectionsBecomeClickableOnceVisited()
    {
        WizardUnderTest w;
        for (int i = 0; i < 5; ++i)
            w.window.Next();  // to panel 5
        QCOMPARE(w.window.CurrentPanel(), 5);
        // On panel 5: section 0 is visited and clickable (0), section 1 holds the current panel
        // (2), and sections 2 to 5 are not reached yet (1).
        const int expected[6] = {0, 2, 1, 1, 1, 1};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(w.window.SectionState(i), expected[i]);
        // Clicking the current section does nothing; clicking a visited one goes there.
        w.window.SectionClicked(1);
        QCOMPARE(w.window.CurrentPanel(), 5);
        // Section 2 is in state 1, so this click is ignored like the one on the current section.
        w.window.SectionClicked(2);
        QCOMPARE(w.window.CurrentPanel(), 5);
        // Section 0 leads to panel 2, not panel 1, and the states swap: section 0 becomes current
        // (2) and section 1 becomes clickable (0).
        w.window.SectionClicked(0);
        QCOMPARE(w.window.CurrentPanel(), 2);
        QCOMPARE(w.window.SectionState(0), 2);
        QCOMPARE(w.window.SectionState(1), 0);
    }

    // Top-level item 0 of the template tree stands for the custom template: choosing it stores
    // text 3024 as ModelPath and puts panel 14 between panels 4 and 5 in both directions.
    void customTemplateGoesThroughPanel14()
    {
        WizardUnderTest w;
        for (int i = 0; i < 4; ++i)
            w.window.Next();
        auto* panel = static_cast<TemplatePanel*>(w.window.Panel(4));
        QTreeWidget* tree = panel->VisibleTree();
        tree->setCurrentItem(tree->topLevelItem(0));
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 14);
        QCOMPARE(w.window.Context().Site().ModelPath, LoadText(3024));
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 5);
        w.window.Back();
        QCOMPARE(w.window.CurrentPanel(), 14);
        w.window.Back();
        QCOMPARE(w.window.CurrentPanel(), 4);
    }

    // For a new project, the preselected item has a parent, so it is a template inside a folder
    // rather than a folder; Next stores its full path as ModelPath.
    void newProjectSelectsTheFirstTemplate()
    {
        WizardUnderTest w;
        for (int i = 0; i < 4; ++i)
            w.window.Next();
        auto* panel = static_cast<TemplatePanel*>(w.window.Panel(4));
        QTreeWidgetItem* current = panel->VisibleTree()->currentItem();
        QVERIFY(current && current->parent());
        QCOMPARE(panel->PreviewMode(), QStringLiteral("picture"));
        w.window.Next();
        const classSite& site = w.window.Context().Site();
        QCOMPARE(site.ModelPath, TemplatePanel::FullPath(current));
    }

    // Top-level item 1 is a folder, which the preview reports as "folder"; Next keeps panel 4 and
    // shows message 1003.
    void folderSelectedIsRefused()
    {
        WizardUnderTest w;
        for (int i = 0; i < 4; ++i)
            w.window.Next();
        auto* panel = static_cast<TemplatePanel*>(w.window.Panel(4));
        QTreeWidget* tree = panel->VisibleTree();
        tree->setCurrentItem(tree->topLevelItem(1));
        QCOMPARE(panel->PreviewMode(), QStringLiteral("folder"));
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 4);
        QCOMPARE(w.messages.Texts(), std::vector<std::string>{LoadText(1003)});
    }

    // Ctrl+E expands and Ctrl+R collapses every top-level item from index 1 on, and item 0 is left
    // unchecked; Space expands the current folder without leaving the panel.
    void templateKeys()
    {
        WizardUnderTest w;
        for (int i = 0; i < 4; ++i)
            w.window.Next();
        auto* panel = static_cast<TemplatePanel*>(w.window.Panel(4));
        QTreeWidget* tree = panel->VisibleTree();
        QTest::keyClick(tree, Qt::Key_E, Qt::ControlModifier);
        for (int i = 1; i < tree->topLevelItemCount(); ++i)
            QVERIFY(tree->topLevelItem(i)->isExpanded());
        QTest::keyClick(tree, Qt::Key_R, Qt::ControlModifier);
        for (int i = 1; i < tree->topLevelItemCount(); ++i)
            QVERIFY(!tree->topLevelItem(i)->isExpanded());
        tree->setCurrentItem(tree->topLevelItem(1));
        QTest::keyClick(tree, Qt::Key_Space);
        QVERIFY(tree->topLevelItem(1)->isExpanded());
        QCOMPARE(w.window.CurrentPanel(), 4);
    }

    void changingTheTemplateLoadsItsMenuSettingsUnlessCustom()
    {
        WizardUnderTest w;
        for (int i = 0; i < 4; ++i)
            w.window.Next();
        classSite& site = w.window.Context().Site();
        auto* panel = static_cast<TemplatePanel*>(w.window.Panel(4));
        QTreeWidget* tree = panel->VisibleTree();
        // Collects only the items that have a parent, the templates, in tree order; the checks
        // below need at least two.
        const auto paths = [&] {
            std::vector<QTreeWidgetItem*> templates;
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if ((*it)->parent())
                    templates.push_back(*it);
            return templates;
        }();
        QVERIFY(paths.size() >= 2);
        tree->setCurrentItem(paths[1]);
        // 0x123456 is a marker: after Next with a newly chosen template it is gone, so the
        // template's menu settings replaced it.
        site.Menu.BackOverColor = 0x123456;
        w.window.Next();
        QCOMPARE(site.ModelPath, TemplatePanel::FullPath(paths[1]));
        QVERIFY(site.Menu.BackOverColor != 0x123456);  // the template's settings.js
        // The same template again keeps the user's colours.
        w.window.Back();
        // Going Back and then Next with the same template leaves the marker in place, so menu
        // settings load only when the chosen template changes.
        site.Menu.BackOverColor = 0x123456;
        w.window.Next();
        QCOMPARE(site.Menu.BackOverColor, 0x123456);
        // Custom menu settings are kept whatever template is chosen.
        w.window.Back();
        // With Menu.Custom set, even a switch to another template keeps the marker.
        site.Menu.Custom = true;
        tree->setCurrentItem(paths[0]);
        w.window.Next();
        QCOMPARE(site.Menu.BackOverColor, 0x123456);
    }

    // Choosing to edit an existing project and pressing Next with an empty path keeps panel 1 and
    // shows message 2002.
    void editExistingWithoutAPathIsRefused()
    {
        WizardUnderTest w;
        w.window.Next();
        static_cast<ProjectPanel*>(w.window.Panel(1))->ChooseEditExisting(true);
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 1);
        QCOMPARE(w.messages.Texts(), std::vector<std::string>{LoadText(2002)});
    }

    // The file ends in .vgx but holds only "hello". The browse button takes its path from the
    // queued dialog answer, and Next refuses it with the path, two carriage returns and text 2.
    void aFileThatIsNoProjectIsRefused()
    {
        WizardUnderTest w;
        const std::string bad = (w.folder.root / "not-a-project.vgx").string();
        std::ofstream(bad) << "hello";
        w.window.Next();
        w.dialogs.files.push_back(bad);
        auto* panel = static_cast<ProjectPanel*>(w.window.Panel(1));
        panel->ChooseEditExisting(true);
        panel->findChild<VaButton*>("browse")->Click();
        QCOMPARE(panel->Path(), bad);
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 1);
        QCOMPARE(w.messages.Texts(), std::vector<std::string>{bad + "\r\r" + LoadText(2)});
    }

    // A blank title with an email that has no '@' is stopped by message 1005. Once the email box
    // is empty, Next passes and the title is stored trimmed to an empty string.
    void generalSettingsChecksTheEmailAndTrimsTheTitle()
    {
        WizardUnderTest w;
        w.window.Next();
        w.window.Next();
        Box(w.window, "siteTitle")->setText(QStringLiteral("   "));
        Box(w.window, "email")->setText(QStringLiteral("no-at-sign.example.com"));
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 2);
        QCOMPARE(w.messages.Texts(), std::vector<std::string>{LoadText(1005)});
        Box(w.window, "email")->clear();
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 3);
        QCOMPARE(w.window.Context().Site().Title, std::string());
    }

    // Tip 3100 is the panel's default. An Enter event sent to the email box shows 3102, and one
    // sent to the panel itself restores 3100, so no real pointer is needed when running offscreen.
    void tipsFollowThePointer()
    {
        WizardUnderTest w;
        w.window.Next();
        w.window.Next();
        auto* panel = static_cast<GeneralPanel*>(w.window.Panel(2));
        QCOMPARE(panel->Tip(), QString::fromStdString(LoadText(3100)));
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(Box(w.window, "email"), &enter);
        QCOMPARE(panel->Tip(), QString::fromStdString(LoadText(3102)));
        QCoreApplication::sendEvent(panel, &enter);
        QCOMPARE(panel->Tip(), QString::fromStdString(LoadText(3100)));
    }

    void textBoxesRefuseWhatTheyCannotHold()
    {
        WizardUnderTest w;
        w.window.Next();
        w.window.Next();
        QLineEdit* title = Box(w.window, "siteTitle");
        title->setFocus();
        QTest::keyClicks(title, QStringLiteral("A<b>\"c/d\\e"));
        QCOMPARE(title->text(), QStringLiteral("Abcde"));
        // Windows-1252 holds the euro sign and é, not the Polish ł.
        title->clear();
        // Each character is sent as a key event with its text and Qt::Key_unknown, so the box
        // filters by the character's text and not by a key code.
        for (const QChar character : QStringLiteral("\u20AC\u00E9\u0142"))
            QTest::sendKeyEvent(QTest::Click, title, Qt::Key_unknown, QString(character), Qt::NoModifier);
        QCOMPARE(title->text(), QStringLiteral("\u20AC\u00E9"));
        QLineEdit* email = Box(w.window, "email");
        QTest::keyClicks(email, QStringLiteral("a b,c;d@e.f"));
        QCOMPARE(email->text(), QStringLiteral("abcd@e.f"));
    }

    void horizontalMenuWithSevenFirstLevelPagesAsks()
    {
        WizardUnderTest w;
        w.window.Next();
        w.window.Next();
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 3);
        // Seven first-level pages with the horizontal choice selected make Next ask with message
        // 1002 before it leaves panel 3.
        AddFirstLevelPages(w.window.Context().Site(), 7);
        auto* panel = static_cast<MenuTypePanel*>(w.window.Panel(3));
        panel->Choice(1)->SetValue(true);
        panel->Choice(0)->SetValue(false);
        // The Cancel answer keeps panel 3 and leaves StructureType at 0.
        w.messages.answers.push_back(MessageService::Answer::Cancel);
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 3);
        QCOMPARE(w.window.Context().Site().StructureType, 0);
        QCOMPARE(w.messages.Texts(), std::vector<std::string>{LoadText(1002)});
        // WidthChanged is reset here so that the check after the next Next shows that accepting
        // the horizontal menu sets it.
        w.window.Context().Site().WidthChanged = false;
        // No answer is queued this time; the panel moves on to 4 and StructureType becomes 1.
        w.window.Next();  // answered OK
        QCOMPARE(w.window.CurrentPanel(), 4);
        QCOMPARE(w.window.Context().Site().StructureType, 1);
        QVERIFY(w.window.Context().Site().WidthChanged);
        // Panel 4 now shows the horizontal tree.
        QVERIFY(static_cast<TemplatePanel*>(w.window.Panel(4))->Tree(1)->isVisibleTo(w.window.Panel(4)));
        QVERIFY(!static_cast<TemplatePanel*>(w.window.Panel(4))->Tree(0)->isVisibleTo(w.window.Panel(4)));
    }

    void doubleClickOnAMenuTypeActsAsNext()
    {
        WizardUnderTest w;
        for (int i = 0; i < 3; ++i)
            w.window.Next();
        auto* panel = static_cast<MenuTypePanel*>(w.window.Panel(3));
        // DblClick is emitted directly on choice 1; no pages were added, so no question comes up
        // and the panel moves from 3 to 4.
        emit panel->Choice(1)->DblClick();
        QCOMPARE(w.window.CurrentPanel(), 4);
    }

    void pagesWalkThenAdvancedSettings()
    {
        WizardUnderTest w;
        for (int i = 0; i < 2; ++i)
            w.window.Next();
        // The two pages are added on panel 2, before panel 7 is reached, so the page walk includes
        // them.
        AddFirstLevelPages(w.window.Context().Site(), 2);
        for (int i = 0; i < 4; ++i)
            w.window.Next();  // 3, 4, 5, 7 (home)
        QCOMPARE(w.window.CurrentPanel(), 7);
        QCOMPARE(w.window.Context().CurrentPage().Key, std::string("index"));
        // Panel 7 stays in place while each Next moves to the next page; after the last page, Next
        // leaves for panel 13.
        w.window.Next();
        QCOMPARE(w.window.Context().CurrentPage().Key, std::string("p0"));
        w.window.Next();
        QCOMPARE(w.window.Context().CurrentPage().Key, std::string("p1"));
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 13);
        // Back from 13 returns to the page left last (p1), not to the home page.
        w.window.Back();
        QCOMPARE(w.window.CurrentPanel(), 7);
        QCOMPARE(w.window.Context().CurrentPage().Key, std::string("p1"));
        // Two Backs step through p0 to index; one more leaves panel 7 for panel 5.
        w.window.Back();
        w.window.Back();
        QCOMPARE(w.window.Context().CurrentPage().Key, std::string("index"));
        w.window.Back();
        QCOMPARE(w.window.CurrentPanel(), 5);
    }

    void popUpPanelsReturnWhereTheyCameFrom()
    {
        WizardUnderTest w;
        for (int i = 0; i < 6; ++i)
            w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 7);
        // Panels 70, 80 and 81 are opened by buttons. While one is shown, OK replaces Next, and
        // Cancel, Ok and Escape each return to the panel that opened it.
        w.window.findChild<VaButton*>("Effect")->Click();
        QCOMPARE(w.window.CurrentPanel(), 70);
        QVERIFY(w.window.findChild<VaButton*>("ok")->isVisibleTo(&w.window));
        QVERIFY(!w.window.findChild<VaButton*>("next")->isVisibleTo(&w.window));
        w.window.Cancel();
        QCOMPARE(w.window.CurrentPanel(), 7);
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 13);
        w.window.findChild<VaButton*>("menuStyle")->Click();
        QCOMPARE(w.window.CurrentPanel(), 80);
        w.window.Ok();
        QCOMPARE(w.window.CurrentPanel(), 13);
        w.window.findChild<VaButton*>("links")->Click();
        QCOMPARE(w.window.CurrentPanel(), 81);
        QTest::keyClick(w.window.Panel(81), Qt::Key_Escape);
        QCOMPARE(w.window.CurrentPanel(), 13);
    }

    // A program folder without its window shape or its catalogue cannot run: the message names
    // the file, and the window is not loaded.
    void missingProgramFilesStopTheStart()
    {
        // Each file is removed from its own fresh program folder, so the other file is still
        // present and the message can name only the removed one.
        for (const char* file : {"mskfrm.dat", "Models.ini"}) {
            ProgramFolderFixture folder;
            std::filesystem::remove(folder.root / file);
            RecordingMessages messages;
            QueuedDialogs dialogs;
            QtTextMeasurer measurer;
            QtPictureConverter converter;
            // This window is built directly with no recovery store and no browser opener, because
            // Load is expected to fail before either could be used.
            MainWindow window(MainWindowServices{messages, dialogs, measurer, converter, nullptr, {}, {}});
            QVERIFY(!window.Load());
            QCOMPARE(messages.Texts(), std::vector<std::string>{(folder.root / file).string() + "\r\r" + LoadText(1)});
            // A failed Load leaves CurrentPanel at -1, so no panel was shown.
            QCOMPARE(window.CurrentPanel(), -1);
        }
    }

    // Escape sent to the Next button on the welcome panel asks question 2001. That is not the text
    // WizardFrameTest gets on panel 3 (2006), and the No answer leaves the window open.
    void escapeAsksToQuit()
    {
        WizardUnderTest w;
        w.window.show();
        w.messages.answers.push_back(MessageService::Answer::No);
        QTest::keyClick(w.window.findChild<VaButton*>("next"), Qt::Key_Escape);
        QCOMPARE(w.messages.Texts(), std::vector<std::string>{LoadText(2001)});
        QVERIFY(w.window.isVisible());
    }

    void helpOpensThePageOfThePanel()
    {
        WizardUnderTest w;
        w.window.Next();
        w.window.Next();
        // F1 on panel 2 goes through the browser opener, which WizardUnderTest records in opened;
        // the fixture writes help/2.html among its help pages.
        QTest::keyClick(Box(w.window, "siteTitle"), Qt::Key_F1);
        QCOMPARE(w.opened.size(), std::size_t(1));
        QCOMPARE(w.opened[0], (w.folder.root / "help" / "2.html").string());
    }
};

QTEST_MAIN(WizardNavigationTest)
#include "WizardNavigationTest.moc"
