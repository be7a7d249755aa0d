// A price list made in the table panel as a user would make it - a column and six rows
// added, a heading merged over the four columns, centred and bold, texts typed cell by cell
// with Tab, two rows coloured by dragging across them, a price aligned right, a cell linked
// to another page - then committed and saved as a project. The browser test of tables
// (tests/browser/table.test.mjs) builds table-editor.vgx and checks that Chromium shows every
// cell at the place, size, breaks, colours, font and alignment the saved grid gives; the
// picture of the editor is left beside it.

#include "BrowserSample.h"
#include "WizardFixture.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "table/classObjTable.h"
#include "wizard/WizardContext.h"
#include "wizard/panels/TableGridView.h"
#include "wizard/panels/TablePanel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextEdit>

using namespace pagestead;
using namespace pagestead::test;

namespace {

constexpr std::int32_t HEADING_BACK = 0x5A3A1E;  // 0x00BBGGRR
constexpr std::int32_t HEADING_FORE = 0xFFFFFF;
constexpr std::int32_t STRIPE = 0xE8F4FF;

}  // namespace

class TableEditorSampleTest : public QObject {
    Q_OBJECT

private slots:
    void aPriceListIsSavedForTheBrowser()
    {
        WizardUnderTest w;
        auto made = std::make_unique<classObjTable>();
        made->Key = "00_4";
        made->Ver = 1;
        auto* object = w.OpenObjectPanel<classObjTable>(std::move(made), [](classSite& site, classObjTable& table) {
            AddOtherPage(site);
            table.Hor = static_cast<std::int16_t>(std::max<int>(1, site.HomePage.Cols));  // the page's width
        });
        QVERIFY(object);
        auto* panel = static_cast<TablePanel*>(w.window.Panel(54));
        TableGridView* grid = panel->Grid();
        TableModel& model = panel->Model();

        const auto click = [&](const char* tool) {
            QVERIFY2(panel->Tool(QString::fromLatin1(tool))->State() != VaButton::StateDisabled, tool);
            QTest::mouseClick(panel->Tool(QString::fromLatin1(tool)), Qt::LeftButton);
        };
        // The middle of a cell's box on the grid's viewport.
        const auto centre = [&](int row, int col) {
            const TableGrid& g = model.Grid();
            const CellPos master = g.MasterOf(row, col);
            const TableCell& cell = g.Cell(master.Row, master.Col);
            const int x = (g.ColEdges[master.Col] + g.ColEdges[master.Col + cell.SizeHor]) / 2;
            const int y = (g.RowEdges[master.Row] + g.RowEdges[master.Row + cell.SizeVer]) / 2;
            return grid->ViewportPoint(x, y);
        };
        const auto clickCell = [&](int row, int col) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(row, col));
        };
        const auto type = [&](const QString& text) { QTest::keyClicks(grid->EditField(), text); };
        const auto tab = [&] { QTest::keyClick(grid->EditField(), Qt::Key_Tab); };
        // Drags across a row's cells, from the first to the last.
        const auto selectRow = [&](int row) {
            QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre(row, 0));
            for (int col = 1; col < model.Cols(); ++col)
                QTest::mouseMove(grid->viewport(), centre(row, col));
            QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre(row, model.Cols() - 1));
        };

        // Four columns and eight rows.
        clickCell(0, 0);
        click("AddCol");
        for (int i = 0; i < 6; ++i)
            click("AddRow");
        QCOMPARE(model.Cols(), 4);
        QCOMPARE(model.Rows(), 8);

        // The heading over the four columns, centred and bold, light on dark.
        clickCell(0, 0);
        for (int i = 0; i < 3; ++i)
            click("MergeHor");
        QCOMPARE(model.SizeHor(), 4);
        click("Center");
        click("Bold");
        w.dialogs.colours.push_back(HEADING_BACK);
        click("BackColor");
        w.dialogs.colours.push_back(HEADING_FORE);
        click("FColor");
        clickCell(0, 0);
        type(QStringLiteral("Today's bakes"));

        // The rows, cell by cell with Tab; a long name wraps in its cell.
        const QStringList rows[] = {
            {"Bread", "Weight", "Price", "Note"},
            {"Country loaf", "800 g", "4.20", "Baked at six"},
            {"Rye with caraway seeds from the mill down the lane", "750 g", "4.80", ""},
            {"Brioche", "400 g", "3.90", "Butter and eggs"},
            {"Sourdough", "1 kg", "5.50", "Two-day dough"},
            {"Cinnamon knots", "6 pieces", "6.00", "Honey loaves"},
            {"Spelt rolls", "4 pieces", "2.80", "Order before noon"},
        };
        for (const QStringList& row : rows) {
            for (const QString& text : row) {
                tab();
                type(text);
            }
        }
        QCOMPARE(model.Rows(), 8);
        QCOMPARE(model.CurRow(), 7);
        QCOMPARE(model.CurCol(), 3);

        // The header row and one row further down coloured by dragging across them.
        for (int row : {1, 4}) {
            selectRow(row);
            QVERIFY(model.HasSelection());
            w.dialogs.colours.push_back(STRIPE);
            click("BackColor");
        }
        // The prices aligned right, one at a time.
        for (int row = 2; row < 8; ++row) {
            clickCell(row, 2);
            click("Right");
        }
        // A note linked to the other page.
        w.dialogs.editLink = [](classLink& link, bool) {
            link.Action = 2;
            link.Data = std::string("Other page|") + OTHER_PAGE + "|0";
            return true;
        };
        clickCell(7, 3);
        click("Link");
        QCOMPARE(model.LinkID(), 1);

        // What the user sees, then Ok; nothing was refused on the way.
        const QString out = BrowserOutFolder();
        QVERIFY(QDir().mkpath(out));
        QVERIFY(grid->grab().save(QDir(out).filePath(QStringLiteral("table-editor-panel.png"))));
        QVERIFY(w.messages.shown.empty());
        w.window.Ok();
        QCOMPARE(w.window.CurrentPanel(), 7);
        QVERIFY(object->Filled);
        const TableGrid& saved = object->Grid;
        QCOMPARE(saved.Cols(), 4);
        QCOMPARE(saved.Rows(), 8);
        QCOMPARE(int(saved.Cell(0, 0).SizeHor), 4);
        QCOMPARE(saved.Cell(0, 0).Text, std::string("Today's bakes"));
        QVERIFY(saved.Cell(0, 0).Font.Bold);
        QCOMPARE(saved.Cell(1, 3).BackColor, STRIPE);
        QCOMPARE(saved.Cell(3, 2).AlignHorizontal, std::int16_t(2));
        QCOMPARE(int(saved.Cell(7, 3).LinkID), 1);
        QCOMPARE(object->Links.size(), std::size_t(1));
        // A note that fits its cell in the editor's face, though not in a wider one.
        QCOMPARE(saved.Cell(6, 3).Text, std::string("Honey loaves"));
        // The long name was wrapped in its cell, and its row grew for it.
        QVERIFY(saved.Cell(3, 0).LineCount > 1);
        QVERIFY(saved.Cell(3, 0).Text.find("\r\r\n") != std::string::npos);
        QVERIFY(saved.RowEdges[4] - saved.RowEdges[3] > saved.RowEdges[3] - saved.RowEdges[2]);

        const QString project = QDir(out).filePath(QStringLiteral("table-editor.vgx"));
        QFile::remove(project);
        w.dialogs.files.push_back(project.toStdString());
        QVERIFY(w.window.SaveData(true));
        QVERIFY(QFile::exists(project));
    }
};

QTEST_MAIN(TableEditorSampleTest)
#include "TableEditorSampleTest.moc"
