// A whole walk through the wizard as a user makes a site: a new project, its map built on the
// site-map panel, an object of every kind dragged onto the home page, the project saved, the
// site built, and the built site read back.

#include "WizardFixture.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "objects/PageObject.h"
#include "wizard/core/PageGrid.h"
#include "wizard/panels/ObjectKindList.h"
#include "wizard/panels/PageGridView.h"
#include "wizard/panels/PagePanel.h"
#include "wizard/panels/SiteMapPanel.h"
#include "wizard/panels/SiteMapTreeView.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

using namespace pagestead;
using namespace pagestead::test;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Types into the open label editor of the site map and confirms with Enter.
void TypeLabel(const QString& text)
{
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor closes through a queued call
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCoreApplication::processEvents();
}

}  // namespace

class SiteWalkTest : public QObject {
    Q_OBJECT

private slots:
    void newProjectToBuiltSite()
    {
        WizardUnderTest w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.window.Next();  // 1: a new project
        w.window.Next();  // 2
        w.window.findChild<QLineEdit*>("siteTitle")->setText(QStringLiteral("Bakery"));
        for (int i = 0; i < 3; ++i)
            w.window.Next();  // 3, 4, 5
        QCOMPARE(w.window.CurrentPanel(), 5);

        // The map: a page and a level on the first level, two pages in the level.
        auto* map = static_cast<SiteMapPanel*>(w.window.Panel(5));
        QCOMPARE(map->Tree()->currentItem(), map->Item(QStringLiteral("Menu")));
        QTest::mouseClick(w.window.findChild<VaButton*>("NewPage"), Qt::LeftButton);
        TypeLabel(QStringLiteral("About"));
        QTest::mouseClick(w.window.findChild<VaButton*>("NewLevel"), Qt::LeftButton);
        TypeLabel(QStringLiteral("Products"));
        PressKey(Qt::Key_N, Qt::ControlModifier);
        TypeLabel(QStringLiteral("Prices"));
        PressKey(Qt::Key_N, Qt::ControlModifier);
        TypeLabel(QStringLiteral("Offers"));
        QVERIFY(w.messages.shown.empty());

        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 7);
        QCOMPARE(w.window.Context().CurrentPage().Key, std::string("index"));

        // The home page gets two more columns, then one object of every kind dragged from
        // the Objects list into a cell of its own.
        auto* page = static_cast<PagePanel*>(w.window.Panel(7));
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(page->findChild<VaButton*>("Str_AddCol"), Qt::LeftButton);
        PageGridView* grid = page->GridView();
        ObjectKindList* list = page->ObjectsList();
        for (int kind = 0; kind < 7; ++kind) {
            const PageGrid& model = page->Grid();
            const int row = kind / 4;
            const int column = kind % 4;
            const QPointF twips(PageGrid::GRID_LEFT + model.ColumnWidth() * (column + 0.5),
                                PageGrid::GRID_TOP + model.RowHeight() * (row + 0.5));
            const QPoint to = grid->ToWidget(twips).toPoint();
            QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->KindCentre(kind));
            QTest::mouseMove(grid, to + QPoint(0, 3));
            QTest::mouseMove(grid, to);
            QTest::mouseRelease(grid, Qt::LeftButton, {}, to);
        }
        QVERIFY(w.messages.shown.empty());

        // Saved through the header's Save button into a new file.
        const fs::path project = w.folder.root / "projects" / "bakery.vgx";
        fs::create_directories(project.parent_path());
        w.dialogs.files.push_back(project.string());
        QTest::mouseClick(w.window.findChild<VaButton*>("save"), Qt::LeftButton);
        QVERIFY(w.dialogs.files.empty());
        QVERIFY(!w.window.Modified());

        classSite saved;
        QVERIFY(saved.Load(project.string()));
        std::vector<std::tuple<std::string, std::string, int, bool>> records;
        for (const classPage& record : saved.Pages)
            records.emplace_back(record.Key, record.Parent, record.Index, record.Child);
        QCOMPARE(records, (std::vector<std::tuple<std::string, std::string, int, bool>>{{"pg000", "Menu", 0, true},
                                                                                        {"lv000", "Menu", 1, false},
                                                                                        {"pg001", "lv000", 2, true},
                                                                                        {"pg002", "lv000", 3, true}}));
        QCOMPARE(int(saved.HomePage.Cols), 4);
        std::vector<std::pair<int, int>> objects;  // kind, cell
        for (const PageObject& object : saved.HomePage.Objects)
            objects.emplace_back(object.ObjType(), object.Index);
        std::sort(objects.begin(), objects.end());
        QCOMPARE(objects, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}));

        // Next through the pages (the level has none of its own), then the build.
        std::vector<std::string> walked;
        while (w.window.CurrentPanel() == 7) {
            walked.push_back(w.window.Context().CurrentPage().Key);
            w.window.Next();
        }
        QCOMPARE(walked, (std::vector<std::string>{"index", "pg000", "pg001", "pg002"}));
        QCOMPARE(w.window.CurrentPanel(), 13);
        w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 8);
        const fs::path site = w.folder.root / "Bakery site";
        w.window.findChild<QLineEdit*>("exportFolder")->setText(QString::fromStdString(site.string()));
        w.window.Next();  // builds
        QCOMPARE(w.window.CurrentPanel(), 9);
        QVERIFY(w.messages.shown.empty());

        // The built site: one file per page, none for the level; the first level of the menu
        // in the page, the level's pages in the menu's data (its array numbered from 0 by the
        // level's place in the first level), each in map order.
        for (const char* file : {"index.html", "pg000.html", "pg001.html", "pg002.html"})
            QVERIFY2(fs::exists(site / file), file);
        QVERIFY(!fs::exists(site / "lv000.html"));
        const std::string home = ReadFile(site / "index.html");
        const std::size_t about = home.find("pg000.html");
        const std::size_t products = home.find("Products");
        QVERIFY(about != std::string::npos);
        QVERIFY(products != std::string::npos);
        QVERIFY(about < products);
        const std::string arrays = ReadFile(site / "res" / "arrays.js");
        QVERIFY2(arrays.find("arMenu1 = new Array(\r\n"
                             "\"Prices\",\"pg001.html\",0,\r\n"
                             "\"Offers\",\"pg002.html\",0\r\n"
                             ")") != std::string::npos,
                 arrays.c_str());
        QVERIFY(ReadFile(site / "pg001.html").find("Prices") != std::string::npos);
        QVERIFY(ReadFile(site / "pg002.html").find("Offers") != std::string::npos);
    }
};

QTEST_MAIN(SiteWalkTest)
#include "SiteWalkTest.moc"
