// Panel 5, the site map editor, driven in a real main window with mouse and key events:
// building a map by buttons and keys, label editing, the limits and their messages, drags,
// the shortcuts, the double click to panel 7 and the page records written on leaving.

#include "WizardFixture.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "util/Texts.h"
#include "wizard/WizardContext.h"
#include "wizard/core/SiteMap.h"
#include "wizard/dialogs/PagePicker.h"
#include "wizard/panels/SiteMapPanel.h"
#include "wizard/panels/SiteMapTreeView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <tuple>

using namespace pagestead;
using namespace pagestead::test;

namespace {

using Answer = MessageService::Answer;
using Row = std::tuple<std::string, std::string, int, std::string, bool, bool>;

void AddRecord(classSite& site, const std::string& key, const std::string& parent, int index, bool page)
{
    auto record = std::make_unique<classPage>();
    record->Key = key;
    record->Parent = parent;
    record->Index = static_cast<std::int16_t>(index);
    record->Title = "T " + key;
    record->Child = page;
    site.Pages.Add(key, std::move(record));
}

std::vector<Row> Records(const classSite& site)
{
    std::vector<Row> rows;
    for (const classPage& page : site.Pages)
        rows.emplace_back(page.Key, page.Parent, page.Index, page.Title, page.Child, page.Hidden);
    return rows;
}

// The tree widget's items as keys, children in brackets, from "Menu" down.
QString Shape(const QTreeWidgetItem* item)
{
    QString shape = SiteMapTreeView::Key(item);
    if (item->childCount() == 0)
        return shape;
    QStringList children;
    for (int i = 0; i < item->childCount(); ++i)
        children << Shape(item->child(i));
    return shape + "(" + children.join(",") + ")";
}

}  // namespace

class SiteMapPanelTest : public QObject {
    Q_OBJECT

private:
    // A new project walked to panel 5, with the records added before the map is first shown.
    struct Wizard : WizardUnderTest {
        explicit Wizard(const std::function<void(classSite&)>& records = {})
        {
            window.show();
            if (!QTest::qWaitForWindowActive(&window))
                qWarning("the window did not become active");
            for (int i = 0; i < 2; ++i)
                window.Next();
            if (records)
                records(window.Context().Site());
            for (int i = 0; i < 3; ++i)
                window.Next();
        }
        SiteMapPanel* Panel() { return static_cast<SiteMapPanel*>(window.Panel(5)); }
        SiteMapTreeView* Tree() { return Panel()->Tree(); }
        classSite& Site() { return window.Context().Site(); }
        // The panel's own buttons first: other panels have buttons of the same names ("Delete");
        // then the frame's ("back").
        VaButton* Button(const char* name)
        {
            VaButton* own = Panel()->findChild<VaButton*>(QString::fromLatin1(name));
            return own ? own : window.findChild<VaButton*>(QString::fromLatin1(name));
        }
        QString MenuShape() { return Shape(Panel()->Item("Menu")); }
        QPoint At(const char* key) { return Tree()->visualItemRect(Panel()->Item(key)).center(); }
        void ClickNode(const char* key) { QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, At(key)); }
        // What the window system delivers for a double click: press, release, double click,
        // release.
        void DoubleClickNode(const char* key)
        {
            QWidget* viewport = Tree()->viewport();
            const QPoint at = At(key);
            QTest::mousePress(viewport, Qt::LeftButton, {}, at);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        }
        void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
        void Key(int key, Qt::KeyboardModifiers modifiers = {})
        {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &window, static_cast<Qt::Key>(key), modifiers);
            QCoreApplication::processEvents();
        }
        // Types into the open label editor and confirms with Enter.
        void Type(const QString& text)
        {
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClick(editor, Qt::Key_Backspace);
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();  // the editor closes through a queued call
            QVERIFY(!Tree()->Editing());
        }
        // Presses on one node, moves over another in steps and releases there.
        void Drag(const char* from, const char* to, QString* icon = nullptr)
        {
            QWidget* viewport = Tree()->viewport();
            const QPoint start = At(from);
            const QPoint end = At(to);
            QTest::mousePress(viewport, Qt::LeftButton, {}, start);
            for (int step = 1; step <= 4; ++step)
                QTest::mouseMove(viewport, start + (end - start) * step / 4);
            QVERIFY(Tree()->DragActive());
            QCOMPARE(Tree()->DropHighlight(), Panel()->Item(to));
            QVERIFY(!viewport->cursor().pixmap().isNull());
            if (icon)
                *icon = Tree()->DragIconName();
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
            QVERIFY(!Tree()->DragActive());
            QCOMPARE(Tree()->DropHighlight(), nullptr);
        }
    };

    // pg000, level lv000 with pg001 and pg002, pg003.
    static void FourPages(classSite& site)
    {
        AddRecord(site, "pg000", "Menu", 0, true);
        AddRecord(site, "lv000", "Menu", 1, false);
        AddRecord(site, "pg001", "lv000", 2, true);
        AddRecord(site, "pg002", "lv000", 3, true);
        AddRecord(site, "pg003", "Menu", 4, true);
    }

private slots:
    void buildsThreePagesInTwoLevelsAndDeletesOne()
    {
        Wizard w;
        QCOMPARE(w.window.CurrentPanel(), 5);
        QCOMPARE(w.MenuShape(), QStringLiteral("Menu"));
        QCOMPARE(w.Tree()->currentItem(), w.Panel()->Item("Menu"));
        // The buttons follow "Menu": only the two New buttons are on, and look so.
        const char* const names[] = {"NewLevel", "NewPage",           "Rename", "Delete", "MoveUp",
                                     "MoveDown", "HideThisPageOnMenu"};
        const int states[] = {0, 0, 1, 1, 1, 1, 1};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(w.Button(names[i])->State(), states[i]);
            QCOMPARE(w.Button(names[i])->Enabled(), states[i] == 0);
        }

        w.Click("NewPage");  // pg000, its label open
        QVERIFY(w.Tree()->Editing());
        w.Type("Welcome");
        w.Click("NewLevel");  // beside the page: lv000
        w.Type("Shop");

        w.Key(Qt::Key_N, Qt::ControlModifier);  // pg001 in the level
        QVERIFY(w.Tree()->Editing());
        w.Key(Qt::Key_Escape);  // keeps "Page 2", and the window stays
        QVERIFY(!w.Tree()->Editing());
        QVERIFY(w.messages.shown.empty());
        w.Key(Qt::Key_F2);
        w.Type("Prices");
        w.Key(Qt::Key_N, Qt::ControlModifier);  // pg002 beside it
        w.Key(Qt::Key_Return);
        w.Click("HideThisPageOnMenu");
        QVERIFY(w.Button("HideThisPageOnMenu")->Value());
        QCOMPARE(w.MenuShape(), QStringLiteral("Menu(pg000,lv000(pg001,pg002))"));
        QVERIFY(w.Site().Pages.empty());  // nothing written before the panel is left

        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 7);
        const std::vector<Row> built = {
            {"pg000", "Menu", 0, "Welcome", true, false},
            {"lv000", "Menu", 1, "Shop", false, false},
            {"pg001", "lv000", 2, "Prices", true, false},
            {"pg002", "lv000", 3, "Page 3", true, true},
        };
        QCOMPARE(Records(w.Site()), built);

        w.window.Back();
        QCOMPARE(w.window.CurrentPanel(), 5);
        w.ClickNode("lv000");
        w.messages.answers = {Answer::Yes};
        w.Click("Delete");
        QCOMPARE(w.messages.Texts(), std::vector<std::string>{LoadText(2009)});
        QCOMPARE(Records(w.Site()), (std::vector<Row>{{"pg000", "Menu", 0, "Welcome", true, false}}));
        QCOMPARE(w.MenuShape(), QStringLiteral("Menu(pg000)"));
        QCOMPARE(w.Tree()->currentItem(), w.Panel()->Item("index"));
    }

    void limitsAndTheirMessages()
    {
        {  // 24 first-level items in a vertical menu
            Wizard w([](classSite& site) {
                AddRecord(site, "lv000", "Menu", 0, false);
                AddRecord(site, "pg000", "lv000", 1, true);
                for (int i = 1; i < 24; ++i)
                    AddRecord(site, "p" + std::to_string(i), "Menu", i + 1, true);
            });
            w.ClickNode("Menu");
            w.Click("NewPage");
            w.Key(Qt::Key_L, Qt::ControlModifier);
            QCOMPARE(w.messages.TextsWithIcons(), (std::vector<std::string>(2, "warning: " + LoadText(2011))));
            QCOMPARE(w.Panel()->Item("Menu")->childCount(), 24);
            w.ClickNode("lv000");
            w.Click("NewPage");  // inside a level there is room
            w.Key(Qt::Key_Return);
            QCOMPARE(w.Panel()->Item("lv000")->childCount(), 2);
        }
        {  // a horizontal menu shows six of eight first-level pages
            Wizard w([](classSite& site) {
                site.StructureType = 1;
                for (int i = 0; i < 8; ++i)
                    AddRecord(site, "p" + std::to_string(i), "Menu", i, true);
            });
            QCOMPARE(w.MenuShape(), QStringLiteral("Menu(p0,p1,p2,p3,p4,p5)"));
            w.messages.Clear();  // the question of the menu type
            w.ClickNode("p2");
            w.Click("NewPage");
            QCOMPARE(w.messages.TextsWithIcons(), std::vector<std::string>{"warning: " + LoadText(2010)});
            w.window.Next();
            QCOMPARE(w.Site().Pages.size(), std::size_t(8));
        }
        {  // three levels deep, then an empty level on leaving
            Wizard w([](classSite& site) {
                AddRecord(site, "lv000", "Menu", 0, false);
                AddRecord(site, "lv001", "lv000", 1, false);
                AddRecord(site, "lv002", "lv001", 2, false);
                AddRecord(site, "pg000", "lv002", 3, true);
            });
            w.ClickNode("lv002");
            w.Click("NewLevel");
            QCOMPARE(w.messages.TextsWithIcons(), std::vector<std::string>{"warning: " + LoadText(2007)});
            w.ClickNode("lv001");
            w.Click("NewLevel");  // lv003, depth 3, empty
            w.Type("Empty");
            w.messages.Clear();
            w.window.Next();
            QCOMPARE(w.window.CurrentPanel(), 5);
            QCOMPARE(w.messages.TextsWithIcons(),
                     std::vector<std::string>{"warning: Menu\\T lv000\\T lv001\\Empty\r\r" + LoadText(1006)});
            QCOMPARE(w.Site().Pages.size(), std::size_t(4));
            // No keeps everything.
            w.ClickNode("lv000");
            w.messages.answers = {Answer::No};
            w.Key(Qt::Key_Delete);
            QCOMPARE(w.Site().Pages.size(), std::size_t(4));
            QCOMPARE(w.MenuShape(), QStringLiteral("Menu(lv000(lv001(lv002(pg000),lv003)))"));
        }
    }

    void dragsWithTheMouse()
    {
        Wizard w(FourPages);
        QString icon;
        w.Drag("pg003", "pg001", &icon);  // before the page, in its level
        QCOMPARE(icon, QStringLiteral("DragOK"));
        QCOMPARE(w.MenuShape(), QStringLiteral("Menu(pg000,lv000(pg003,pg001,pg002))"));
        QCOMPARE(w.Tree()->currentItem(), w.Panel()->Item("pg003"));
        w.Drag("pg000", "lv000", &icon);  // at the end of the level
        QCOMPARE(w.MenuShape(), QStringLiteral("Menu(lv000(pg003,pg001,pg002,pg000))"));
        w.Drag("pg001", "index", &icon);  // the home page takes nothing
        QCOMPARE(icon, QStringLiteral("DragKO"));
        w.Drag("lv000", "pg002", &icon);  // nor a node under the dragged one
        QCOMPARE(icon, QStringLiteral("DragKO"));
        QCOMPARE(w.MenuShape(), QStringLiteral("Menu(lv000(pg003,pg001,pg002,pg000))"));
        w.Drag("pg002", "Menu", &icon);
        QCOMPARE(w.MenuShape(), QStringLiteral("Menu(lv000(pg003,pg001,pg000),pg002)"));
        // Escape ends a drag without a drop, and without asking to close the window.
        QWidget* viewport = w.Tree()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, w.At("pg002"));
        QTest::mouseMove(viewport, w.At("pg003"));
        QVERIFY(w.Tree()->DragActive());
        w.Key(Qt::Key_Escape);
        QVERIFY(!w.Tree()->DragActive());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, w.At("pg003"));
        QCOMPARE(w.MenuShape(), QStringLiteral("Menu(lv000(pg003,pg001,pg000),pg002)"));
        QVERIFY(w.messages.shown.empty());
        // A hidden page says so in words, not only by its picture.
        w.ClickNode("pg002");
        w.Click("HideThisPageOnMenu");
        QCOMPARE(w.Panel()->Item("pg002")->data(0, Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("Page hidden from the menu"));
    }

    // Each shortcut works from any control of the panel, and only while its button is enabled.
    void shortcutsFollowTheButtons()
    {
        struct Case {
            const char* selected;
            int key;
            Qt::KeyboardModifiers modifiers;
            const char* shape;
        };
        const Case cases[] = {
            {"pg002", Qt::Key_S, Qt::ControlModifier, "Menu(pg000,lv000(pg002,pg001),pg003)"},
            {"pg001", Qt::Key_S, Qt::ControlModifier, "Menu(pg000,lv000(pg001,pg002),pg003)"},  // first
            {"lv000", Qt::Key_G, Qt::ControlModifier, "Menu(pg000,pg003,lv000(pg001,pg002))"},
            {"pg003", Qt::Key_G, Qt::ControlModifier, "Menu(pg000,lv000(pg001,pg002),pg003)"},  // last
            {"pg003", Qt::Key_Delete, {}, "Menu(pg000,lv000(pg001,pg002))"},
            {"Menu", Qt::Key_Delete, {}, "Menu(pg000,lv000(pg001,pg002),pg003)"},
            {"pg000", Qt::Key_N, Qt::ControlModifier, "Menu(pg000,lv000(pg001,pg002),pg003,pg004)"},
            {"lv000", Qt::Key_L, Qt::ControlModifier, "Menu(pg000,lv000(pg001,pg002,lv001),pg003)"},
            {"index", Qt::Key_N, Qt::ControlModifier, "Menu(pg000,lv000(pg001,pg002),pg003)"},
            {"pg002", Qt::Key_Left, Qt::AltModifier, "Menu(pg000,lv000(pg001),pg002,pg003)"},
            {"pg003", Qt::Key_Right, Qt::AltModifier, "Menu(pg000,lv000(pg001,pg002,pg003))"},
            {"pg000", Qt::Key_Right, Qt::AltModifier, "Menu(pg000,lv000(pg001,pg002),pg003)"},
        };
        for (const Case& c : cases) {
            Wizard w(FourPages);
            w.messages.answers = {Answer::Yes};
            w.ClickNode(c.selected);
            w.Button("back")->setFocus();
            w.Key(c.key, c.modifiers);
            QVERIFY2(w.MenuShape() == QLatin1String(c.shape), c.selected);
        }
        // F2 opens the label of a page, never of a root.
        Wizard w(FourPages);
        w.ClickNode("Menu");
        w.Key(Qt::Key_F2);
        QVERIFY(!w.Tree()->Editing());
        w.ClickNode("pg001");
        w.Key(Qt::Key_F2);
        QVERIFY(w.Tree()->Editing());
        w.Type("");  // an empty title is taken
        w.window.Next();
        QCOMPARE(w.Site().Pages.Find("pg001")->Title, std::string());
    }

    void doubleClickOpensThePageOnPanel7()
    {
        Wizard w(FourPages);
        w.ClickNode("pg002");
        w.Click("HideThisPageOnMenu");
        w.DoubleClickNode("lv000");
        QCOMPARE(w.window.CurrentPanel(), 5);  // a level only closes
        QVERIFY(!w.Panel()->Item("lv000")->isExpanded());
        w.DoubleClickNode("lv000");
        QVERIFY(w.Panel()->Item("lv000")->isExpanded());
        w.DoubleClickNode("pg002");
        QCOMPARE(w.window.CurrentPanel(), 7);
        QCOMPARE(w.window.Context().CurrentPage().Key, std::string("pg002"));
        QVERIFY(w.Site().Pages.Find("pg002")->Hidden);  // committed on the way

        // Back on the map, deleting the page worked on leaves the home page current.
        w.window.SectionClicked(1);
        QCOMPARE(w.window.CurrentPanel(), 5);
        w.ClickNode("pg002");
        w.messages.answers = {Answer::Yes};
        w.Click("Delete");
        QCOMPARE(w.window.Context().CurrentPage().Key, std::string("index"));
        w.DoubleClickNode("index");
        QCOMPARE(w.window.CurrentPanel(), 7);
        QCOMPARE(&w.window.Context().CurrentPage(), &w.Site().HomePage);
        // Enter on a page of the tree does the same; on a level it does not.
        w.window.SectionClicked(1);
        w.ClickNode("lv000");
        w.Key(Qt::Key_Return);
        QCOMPARE(w.window.CurrentPanel(), 5);
        w.ClickNode("pg001");
        w.Key(Qt::Key_Return);
        QCOMPARE(w.window.CurrentPanel(), 7);
        QCOMPARE(w.window.Context().CurrentPage().Key, std::string("pg001"));
        // The keyboard goes on in the page's grid.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                 QStringLiteral("pageGrid"));
    }

    // A label typed and not yet confirmed when the window goes away is no harm.
    void windowClosedWhileALabelIsEdited()
    {
        Wizard w(FourPages);
        w.ClickNode("pg001");
        w.Key(Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), "Half typed");
        QVERIFY(w.Tree()->Editing());
    }

    // The tree lives with the project: it is drawn again, not filled again, when the panel
    // comes back, and a new document empties it.
    void theMapLivesWithTheProject()
    {
        Wizard w(FourPages);
        w.ClickNode("lv000");
        w.Key(Qt::Key_Left);  // collapse
        QCOMPARE(w.window.Context().SiteMapTree().Find("lv000")->Image, std::string("Folder_Close"));
        w.window.Back();
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 5);
        QVERIFY(!w.Panel()->Item("lv000")->isExpanded());
        QCOMPARE(w.MenuShape(), QStringLiteral("Menu(pg000,lv000(pg001,pg002),pg003)"));
        w.window.Context().SetSite(std::make_unique<classSite>());
        w.window.Back();
        w.window.Next();
        QCOMPARE(w.MenuShape(), QStringLiteral("Menu"));
    }

    // The page picker: its own tree of the project, Ok only on a page or the home page.
    void pagePickerChoosesAPage()
    {
        classSite site;
        FourPages(site);
        frmPages picker(site);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QCOMPARE(picker.windowTitle(), QStringLiteral("Page list"));
        QCOMPARE(Shape(picker.Tree()->ItemOf("Menu")), QStringLiteral("Menu(pg000,lv000(pg001,pg002),pg003)"));
        struct Case {
            const char* key;
            const char* current;  // the node selected afterwards
            bool ok;
        };
        const Case cases[] = {
            {"", "index", true},      {"lv000", "lv000", false}, {"unknown", "lv000", false},
            {"pg002", "pg002", true}, {"Menu", "Menu", false},
        };
        for (const Case& c : cases) {
            picker.SetItem(c.key);
            QCOMPARE(SiteMapTreeView::Key(picker.Tree()->currentItem()), QString::fromLatin1(c.current));
            QCOMPARE(picker.OkButton()->isEnabled(), c.ok);
        }
        // Clicking a page enables Ok; a double click on it confirms.
        const auto at = [&](const char* key) {
            return picker.Tree()->visualItemRect(picker.Tree()->ItemOf(key)).center();
        };
        QTest::mouseClick(picker.Tree()->viewport(), Qt::LeftButton, {}, at("pg001"));
        QVERIFY(picker.OkButton()->isEnabled());
        QCOMPARE(picker.Selected(), (PickedPage{"pg001", "Menu\\T lv000\\T pg001"}));
        QWidget* viewport = picker.Tree()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, at("pg003"));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at("pg003"));
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at("pg003"));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at("pg003"));
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        QCOMPARE(picker.Selected(), (PickedPage{"pg003", "Menu\\T pg003"}));
    }

    // PickPage by keyboard: Up from the page given and Enter; Escape gives nothing.
    void pickPageByKeyboard()
    {
        classSite site;
        FourPages(site);
        const auto answer = [](std::vector<int> keys) {
            QTimer::singleShot(0, [keys] {
                auto* picker = qobject_cast<frmPages*>(QApplication::activeModalWidget());
                QVERIFY(picker);
                QVERIFY(picker->Tree()->hasFocus() || !QApplication::focusWidget());
                for (int key : keys)
                    QTest::keyClick(picker->Tree(), static_cast<Qt::Key>(key));
            });
        };
        answer({Qt::Key_Up, Qt::Key_Return});
        QCOMPARE(PickPage(nullptr, site, "pg002"),
                 (std::optional<PickedPage>(PickedPage{"pg001", "Menu\\T lv000\\T pg001"})));
        answer({Qt::Key_Escape});
        QCOMPARE(PickPage(nullptr, site, "pg002"), std::optional<PickedPage>());
        answer({Qt::Key_Up, Qt::Key_Up, Qt::Key_Return});  // on the level: Ok is off, Enter does nothing
        QTimer::singleShot(0, [] {
            auto* picker = qobject_cast<frmPages*>(QApplication::activeModalWidget());
            QVERIFY(picker);  // still open
            QTest::keyClick(picker->Tree(), Qt::Key_Escape);
        });
        QCOMPARE(PickPage(nullptr, site, "pg002"), std::optional<PickedPage>());
    }
};

QTEST_MAIN(SiteMapPanelTest)
#include "SiteMapPanelTest.moc"
