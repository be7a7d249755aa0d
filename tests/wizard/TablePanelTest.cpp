// The table panel driven through its own buttons and boxes: what Prepare loads and drops,
// what Ok stores and when it asks first, the margin, border and colour dialogs, the states of
// the toolbars at the table's limits, the font boxes, links, Cancel, and the keyboard.
// The grid editor's drawing and mouse are tested on their own (TableGridViewTest); here the
// current cell is moved as the editor moves it, through the model.

#include "WizardFixture.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "support/TableGrids.h"
#include "table/classObjTable.h"
#include "util/Texts.h"
#include "wizard/ObjectArtwork.h"
#include "wizard/WizardContext.h"
#include "wizard/panels/TableGridView.h"
#include "wizard/panels/TablePanel.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QTextEdit>

using namespace pagestead;
using namespace pagestead::test;

namespace {

// A new project walked to panel 7, its home page holding one table object (made by fill),
// which is then opened in panel 54; the window shown so that keys and the mouse reach it.
struct TableEditor {
    WizardUnderTest w;
    classObjTable* object = nullptr;
    TablePanel* panel = nullptr;

    explicit TableEditor(const std::function<void(classObjTable&)>& fill = {})
    {
        auto table = std::make_unique<classObjTable>();
        table->Key = "00_0";
        table->Hor = 1;  // in the first cell of the page
        table->Ver = 1;
        table->ReBuild = false;
        object = w.OpenObjectPanel<classObjTable>(std::move(table), [&](classSite&, classObjTable& made) {
            if (fill)
                fill(made);
        });
        panel = static_cast<TablePanel*>(w.window.Panel(54));
    }

    TableModel& Model() const { return panel->Model(); }
    VaButton* Tool(const char* key) const { return panel->Tool(QString::fromLatin1(key)); }
    void Click(const char* key) const { QTest::mouseClick(Tool(key), Qt::LeftButton); }
    bool Enabled(const char* key) const { return Tool(key)->State() == VaButton::StateEnabled; }
    // The grid, or its edit field, has the keyboard focus.
    bool GridHasFocus() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == panel->Grid() || panel->Grid()->isAncestorOf(focus));
    }
    // A click into the cell, as the grid editor passes it on.
    void MoveTo(int row, int col) const { Model().BeginEdit(row, col, false); }
    // Types into a font box and applies it with Enter. The keys go where the keyboard sends
    // them: to the box, which has the focus and hands them to its text field.
    static void TypeInto(QComboBox* box, const QString& text)
    {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Opens a box's list with Alt+Down and chooses the item at the cursor with Enter.
    static void ChooseListed(QComboBox* box, const QString& item)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* list = box->view();
        QVERIFY(list->isVisible());
        list->setCurrentIndex(list->model()->index(box->findText(item), 0));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
    }
    // Starts typing in the current cell, as F2 does on the grid, then types the text there.
    void TypeInCell(const QString& text) const
    {
        QVERIFY(GridHasFocus());
        if (!Model().Field().Shown)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QVERIFY(Model().Field().Shown);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
};

QStringList Listed(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.push_back(box->itemText(i));
    return items;
}

}  // namespace

class TablePanelTest : public QObject {
    Q_OBJECT

private slots:
    // Prepare: the page cell's width and background, the grid, the toolbars for the first
    // cell, and the links no cell uses any more dropped from the object.
    void prepareLoadsTheTable()
    {
        struct Case {
            const char* name;
            bool backEnabled;
            std::int32_t background;
        };
        const Case cases[] = {{"background off", false, 0xFFFFFF}, {"background on", true, 0x332211}};
        std::vector<int> widths;
        for (const Case& c : cases) {
            TableEditor e([&](classObjTable& table) {
                table.Aspect.BackColorEnabled = c.backEnabled;
                table.Aspect.BackColor = 0x332211;
                table.Grid = Grid(2, 2);
                TableCell& first = table.Grid.Cell(0, 0);
                first.Text = "first";
                first.Font = Font::Make("TIMES NEW ROMAN", 13.7, true, false);
                first.AlignHorizontal = 2;
                first.AlignVertical = 1;
                first.LinkID = 2;
                // Link 4 is pointed to by a covered cell only: no cell uses it.
                table.Grid.Cell(1, 0).SizeHor = 2;
                table.Grid.Cell(1, 1).SizeHor = 0;
                table.Grid.Cell(1, 1).LinkID = 4;
                table.Links.resize(3);
                table.Links[0].Id = 1;
                table.Links[1].Id = 2;
                table.Links[2].Id = 4;
            });
            const classPage& home = e.w.window.Context().Site().HomePage;
            QVERIFY2(e.Model().MaxFrameWidth > 0, c.name);
            QCOMPARE(e.Model().MaxFrameWidth, home.GetObjectWidth(e.w.window.Context().Site(), *e.object) * 15);
            widths.push_back(e.Model().MaxFrameWidth);
            QCOMPARE(e.Model().TableBackColor, c.background);

            QCOMPARE(e.Model().Rows(), 2);
            QCOMPARE(e.Model().Cols(), 2);
            QCOMPARE(e.Model().Grid().Cell(0, 0).Text, std::string("first"));
            QCOMPARE(e.object->Links.size(), std::size_t(1));
            QCOMPARE(e.object->Links[0].Id, std::int16_t(2));

            // The toolbars show cell (0, 0).
            QCOMPARE(e.panel->FontNames()->currentText(), QStringLiteral("Times New Roman"));
            QCOMPARE(e.panel->FontSizes()->currentText(), QStringLiteral("14"));
            QVERIFY(e.Tool("Bold")->Value());
            QVERIFY(!e.Tool("Italic")->Value());
            QList<bool> pressed;
            for (const char* key : {"Left", "Center", "Right", "A_Top", "A_Middle", "A_Bottom"})
                pressed.push_back(e.Tool(key)->Value());
            QCOMPARE(pressed, (QList<bool>{false, false, true, false, true, false}));
            QVERIFY(!e.Enabled("Undo"));
            QVERIFY(e.GridHasFocus());
        }
        // A cell aspect with a background takes its frame from the object's width.
        QCOMPARE(widths[0] - widths[1], 14 * 15);
    }

    // Ok stores the edited grid, whether some cell has text and that the page must be built
    // again; the number of the cell's rows and its texts move with an inserted row.
    void okStoresTheGrid()
    {
        TableEditor e([](classObjTable& table) { table.Grid.Cell(1, 2).Text = "a"; });
        e.w.dialogs.colours.push_back(0x00FF00);
        e.Click("AddRow");
        e.Click("BackColor");
        e.w.window.Ok();
        QCOMPARE(e.w.window.CurrentPanel(), 7);
        QVERIFY(e.w.messages.shown.empty());
        QCOMPARE(e.object->Grid.Rows(), 3);
        QCOMPARE(e.object->Grid.Cell(2, 2).Text, std::string("a"));
        QCOMPARE(e.object->Grid.Cell(0, 0).BackColor, std::int32_t(0x00FF00));
        QCOMPARE(e.object->Grid.Cell(1, 0).BackColor, std::int32_t(0xFFFFFF));
        QVERIFY(e.object->Filled);
        QVERIFY(e.object->ReBuild);

        TableEditor blank([](classObjTable& table) {
            table.Filled = true;
            table.Grid.Cell(0, 1).Text = "  ";
        });
        blank.w.window.Ok();
        QVERIFY(!blank.object->Filled);
        QVERIFY(blank.object->ReBuild);
    }

    // A table wider than its page cell asks before Ok only when some cell has text; Cancel
    // stays on the panel and stores nothing, OK stores.
    void widerTableAsksFirst()
    {
        const int cell = TableEditor().Model().MaxFrameWidth;
        struct Case {
            const char* name;
            std::string text;
            int width;  // the right edge of the table; one border of 15 twips beyond it
            std::vector<MessageService::Answer> answers;
            bool asked;
            int panel;  // where Ok leads
        };
        const Case cases[] = {
            {"wider, Cancel", "x", cell - 14, {MessageService::Answer::Cancel}, true, 54},
            {"wider, OK", "x", cell - 14, {MessageService::Answer::Ok}, true, 7},
            {"as wide as the cell", "x", cell - 15, {}, false, 7},
            {"wider, only blanks", " ", cell + 3000, {}, false, 7},
            {"wider, no text", "", cell + 3000, {}, false, 7},
        };
        for (const Case& c : cases) {
            TableEditor e([&](classObjTable& table) {
                table.Grid = Grid(1, 2);
                table.Grid.ColEdges[2] = static_cast<std::int16_t>(c.width);
                table.Grid.Cell(0, 1).Text = c.text;
            });
            const classObjTable before = *e.object;
            e.w.messages.answers.assign(c.answers.begin(), c.answers.end());
            e.Click("AddRow");
            e.w.window.Ok();
            const std::vector<std::string> asked =
                c.asked ? std::vector<std::string>{"question: " + LoadText(1115)} : std::vector<std::string>{};
            QVERIFY2(e.w.messages.TextsWithIcons() == asked, c.name);
            QVERIFY2(!c.asked || e.w.messages.shown[0].buttons == MessageService::Buttons::OkCancel, c.name);
            QVERIFY2(e.w.window.CurrentPanel() == c.panel, c.name);
            if (c.panel == 54) {
                QVERIFY2(*e.object == before, c.name);
                QCOMPARE(e.Model().Rows(), 2);  // still being edited
            } else {
                QVERIFY2(e.object->Grid.Rows() == 2, c.name);
                QVERIFY2(e.object->Filled == (c.text == "x"), c.name);
            }
        }
        QCOMPARE(LoadText(1115), std::string("Table width is larger than page cell. Table will not be completely "
                                             "displayed. Proceed anyway?"));
    }

    // Margin and border width are asked in pixels within their bounds, starting at the
    // table's values, and set in twips; a cancelled dialog changes nothing.
    void marginAndBorderAreAskedInPixels()
    {
        TableEditor e([](classObjTable& table) {
            table.Grid.Margin = 120;
            table.Grid.BorderWidth = 30;
        });
        e.w.dialogs.numbers = {11, 4};
        e.Click("Margin");
        e.Click("BorderWidth");
        QCOMPARE(e.w.dialogs.asked, (std::vector<std::string>{"Enter table margin value | 8 | 1..15",
                                                              "Enter table border width value | 2 | 1..5"}));
        QCOMPARE(e.Model().Margin(), 165);
        QCOMPARE(e.Model().BorderWidth(), 60);
        QVERIFY(e.Enabled("Undo"));

        e.Click("Margin");  // cancelled
        e.Click("BorderWidth");
        QCOMPARE(e.w.dialogs.asked.size(), std::size_t(4));
        QCOMPARE(e.w.dialogs.asked[2], std::string("Enter table margin value | 11 | 1..15"));
        QCOMPARE(e.w.dialogs.asked[3], std::string("Enter table border width value | 4 | 1..5"));
        QCOMPARE(e.Model().Margin(), 165);
        QCOMPARE(e.Model().BorderWidth(), 60);

        e.w.window.Ok();
        QCOMPARE(e.object->Grid.Margin, std::int16_t(165));
        QCOMPARE(e.object->Grid.BorderWidth, std::int16_t(60));
        QCOMPARE(LoadText(3039), std::string("Enter table margin value"));
        QCOMPARE(LoadText(3040), std::string("Enter table border width value"));
    }

    // Each colour dialog starts at the colour it changes; the chosen colour is set, a
    // cancelled dialog changes nothing (not even what Undo would restore).
    void coloursStartAtTheCurrentValue()
    {
        struct Case {
            const char* key;
            std::int32_t TableGrid::*table;
            std::int32_t TableCell::*cell;
        };
        const Case cases[] = {{"BorderColor", &TableGrid::BorderColor, nullptr},
                              {"FColor", nullptr, &TableCell::ForeColor},
                              {"BackColor", nullptr, &TableCell::BackColor}};
        for (const Case& c : cases) {
            TableEditor e([](classObjTable& table) {
                table.Grid.BorderColor = 0x010101;
                table.Grid.Cell(0, 1).ForeColor = 0x020202;
                table.Grid.Cell(0, 1).BackColor = 0x030303;
            });
            const auto value = [&](const TableGrid& grid) { return c.table ? grid.*c.table : grid.Cell(0, 1).*c.cell; };
            const std::int32_t start = value(e.Model().Grid());
            e.MoveTo(0, 1);
            e.Click(c.key);  // cancelled
            QVERIFY2(value(e.Model().Grid()) == start, c.key);
            QVERIFY2(!e.Enabled("Undo"), c.key);
            e.w.dialogs.colours.push_back(0x445566);
            e.Click(c.key);
            QVERIFY2(e.w.dialogs.colourStarts == (std::vector<std::int32_t>{start, start}), c.key);
            QVERIFY2(value(e.Model().Grid()) == 0x445566, c.key);
            e.w.window.Ok();
            QVERIFY2(value(e.object->Grid) == 0x445566, c.key);
            QVERIFY2(e.object->Grid.Cell(1, 1).ForeColor == 0 && e.object->Grid.Cell(1, 1).BackColor == 0xFFFFFF,
                     c.key);
        }
    }

    // Rows and columns can be added up to the limits and removed down to one; a cell merges
    // while a column (row) lies beyond its span, and gives back what it spans beyond one.
    void buttonsFollowTheLimits()
    {
        const auto states = [](const TableEditor& e) {
            QString shown;
            for (const char* key :
                 {"AddRow", "AddCol", "DelRow", "DelCol", "MergeHor", "MergeVer", "UnMergeHor", "UnMergeVer"})
                shown += e.Enabled(key) ? QLatin1Char('1') : QLatin1Char('0');
            return shown;
        };
        TableEditor one([](classObjTable& table) { table.Grid = Grid(1, 1); });
        QCOMPARE(states(one), QStringLiteral("11000000"));

        TableEditor e([](classObjTable& table) { table.Grid = Grid(2, 3); });
        QCOMPARE(states(e), QStringLiteral("11111100"));
        e.Click("MergeHor");
        QCOMPARE(e.Model().SizeHor(), 2);
        QCOMPARE(states(e), QStringLiteral("11111110"));
        e.Click("MergeHor");  // now up to the last column
        QCOMPARE(e.Model().SizeHor(), 3);
        QCOMPARE(states(e), QStringLiteral("11110110"));
        e.Click("UnMergeHor");
        QCOMPARE(e.Model().SizeHor(), 2);
        e.Click("UnMergeHor");
        QCOMPARE(states(e), QStringLiteral("11111100"));
        e.Click("MergeVer");  // down to the last row
        QCOMPARE(e.Model().SizeVer(), 2);
        QCOMPARE(states(e), QStringLiteral("11111001"));
        e.Click("UnMergeVer");
        QCOMPARE(e.Model().SizeVer(), 1);
        e.MoveTo(1, 2);  // the last cell
        QCOMPARE(states(e), QStringLiteral("11110000"));
        e.Click("DelCol");
        e.Click("DelRow");
        QCOMPARE(e.Model().Rows(), 1);
        QCOMPARE(e.Model().Cols(), 2);
        QCOMPARE(states(e), QStringLiteral("11010000"));
        e.Click("DelRow");  // refused at one row
        QCOMPARE(e.Model().Rows(), 1);
        e.Click("AddRow");
        QCOMPARE(e.Model().Rows(), 2);
        QCOMPARE(states(e), QStringLiteral("11110100"));

        TableEditor full(
            [](classObjTable& table) { table.Grid = Grid(TableModel::Max_Rows, TableModel::Max_Cols, 300, 300); });
        QCOMPARE(states(full), QStringLiteral("00111100"));
        full.Click("AddRow");
        full.Click("AddCol");
        QCOMPARE(full.Model().Rows(), TableModel::Max_Rows);
        QCOMPARE(full.Model().Cols(), TableModel::Max_Cols);
        full.Click("DelCol");
        QCOMPARE(states(full), QStringLiteral("01111100"));
    }

    // The alignment buttons set the current cell's alignment and show it pressed, one of
    // each kind; Undo takes the last change back once.
    void alignmentsAndUndo()
    {
        TableEditor e;
        struct Case {
            const char* key;
            int horizontal, vertical;
        };
        const Case cases[] = {{"Center", 1, 0},   {"A_Bottom", 1, 2}, {"Right", 2, 2},
                              {"A_Middle", 2, 1}, {"Left", 0, 1},     {"A_Top", 0, 0}};
        for (const Case& c : cases) {
            e.Click(c.key);
            QCOMPARE(e.Model().AlignHorizontal(), c.horizontal);
            QCOMPARE(e.Model().AlignVertical(), c.vertical);
            QList<bool> pressed;
            QList<bool> expected;
            const char* const horizontal[] = {"Left", "Center", "Right"};
            const char* const vertical[] = {"A_Top", "A_Middle", "A_Bottom"};
            for (int i = 0; i < 3; ++i) {
                pressed << e.Tool(horizontal[i])->Value() << e.Tool(vertical[i])->Value();
                expected << (i == c.horizontal) << (i == c.vertical);
            }
            QVERIFY2(pressed == expected, c.key);
        }
        e.Click("Left");  // pressed already: stays pressed
        QVERIFY(e.Tool("Left")->Value());
        e.Click("A_Bottom");
        QVERIFY(e.Enabled("Undo"));
        e.Click("Undo");
        QCOMPARE(e.Model().AlignVertical(), 0);
        QVERIFY(e.Tool("A_Top")->Value());
        QVERIFY(!e.Enabled("Undo"));

        // Typing in a cell then gives Undo the typing to take back instead of the alignment.
        e.Click("A_Bottom");
        QVERIFY(e.Enabled("Undo"));
        e.TypeInCell(QStringLiteral("ab"));
        QCOMPARE(e.Model().Field().Text, std::string("ab"));
        QVERIFY(e.Enabled("Undo"));
        e.Click("Undo");
        QCOMPARE(e.Model().Field().Text, std::string("a"));
        QCOMPARE(e.Model().AlignVertical(), 2);
    }

    // While a cell is typed in, Undo and Ctrl+Z take back the last change of its text, and
    // bring it back when pressed again. Undo is enabled exactly while it would change
    // something: not in a cell just opened, not in the next cell once Tab moved there (even
    // when that cell holds the same text).
    void undoTakesBackTyping()
    {
        TableEditor e([](classObjTable& table) { table.Grid.Cell(0, 1).Text = "ab"; });
        QTextEdit* field = e.panel->Grid()->EditField();
        e.TypeInCell({});
        QVERIFY(!e.Enabled("Undo"));
        e.TypeInCell(QStringLiteral("ab"));
        QVERIFY(e.Enabled("Undo"));
        e.Click("Undo");
        QCOMPARE(e.Model().Field().Text, std::string("a"));
        QCOMPARE(field->toPlainText(), QStringLiteral("a"));
        QVERIFY(e.Model().Field().Shown);
        QVERIFY(e.GridHasFocus());
        QVERIFY(e.Enabled("Undo"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.Model().Field().Text, std::string("ab"));
        QCOMPARE(field->toPlainText(), QStringLiteral("ab"));
        QVERIFY(e.Enabled("Undo"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.Model().Field().Text, std::string("a"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(e.Model().CurCol(), 1);
        QCOMPARE(e.Model().Field().Text, std::string("ab"));
        QVERIFY(!e.Enabled("Undo"));
        e.TypeInCell(QStringLiteral("!"));
        QVERIFY(e.Enabled("Undo"));
        e.w.window.Ok();
        QCOMPARE(e.object->Grid.Cell(0, 0).Text, std::string("ab"));
        QCOMPARE(e.object->Grid.Cell(0, 1).Text, std::string("!ab"));
    }

    // The font boxes and Bold and Italic give the current cell a font of the box's name and
    // size and the buttons' states, nothing else; a refused size gives way to the cell's.
    void fontBoxesApplyThePanelsFont()
    {
        TableEditor e([](classObjTable& table) {
            table.Grid.Cell(0, 1).Font = Font::Make("Tahoma", 9.75, true, true);
            table.Grid.Cell(0, 1).Font.Strikethrough = true;
        });
        QComboBox* names = e.panel->FontNames();
        QComboBox* sizes = e.panel->FontSizes();
        QStringList families = QFontDatabase::families();
        families.sort(Qt::CaseInsensitive);
        families.removeDuplicates();
        QCOMPARE(Listed(names), families);
        QVERIFY(families.size() > 1);
        QCOMPARE(Listed(sizes),
                 (QStringList{"8", "9", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"}));

        e.MoveTo(0, 1);
        QCOMPARE(sizes->currentText(), QStringLiteral("10"));
        QVERIFY(e.Tool("Bold")->Value());
        // A family other than the cell's (the list may offer "Tahoma" as a substitute).
        const QString chosen = families.first();
        QVERIFY(chosen.compare(QStringLiteral("Tahoma"), Qt::CaseInsensitive) != 0);
        TableEditor::TypeInto(names, chosen.toUpper());
        // The size is the box's, as shown; the strikethrough goes.
        QCOMPARE(e.Model().Font(), Font::Make(chosen.toStdString(), 10, true, true));
        QCOMPARE(names->currentText(), chosen);
        QVERIFY(e.GridHasFocus());

        TableEditor::TypeInto(sizes, QStringLiteral("13,5"));
        QCOMPARE(e.Model().Font(), Font::Make(chosen.toStdString(), 13.5, true, true));
        QCOMPARE(sizes->currentText(), QStringLiteral("14"));
        e.Click("Bold");  // the size shown goes with it
        QCOMPARE(e.Model().Font(), Font::Make(chosen.toStdString(), 14, false, true));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(e.Model().Font(), Font::Make(chosen.toStdString(), 14, false, false));
        QVERIFY(!e.Tool("Italic")->Value());

        for (const char* refused : {"0", "2000", ","}) {
            TableEditor::TypeInto(sizes, QString::fromLatin1(refused));
            QVERIFY2(sizes->currentText() == QStringLiteral("14"), refused);
            QVERIFY2(e.Model().Font().Size == 14, refused);
        }
        // A listed size chosen with Enter is set once: Undo finds the font before it.
        TableEditor::TypeInto(sizes, QStringLiteral("18"));
        QCOMPARE(e.Model().Font().Size, 18.0);
        e.Click("Undo");
        QCOMPARE(e.Model().Font().Size, 14.0);
        QCOMPARE(sizes->currentText(), QStringLiteral("14"));
        // The other cells keep their fonts.
        e.w.window.Ok();
        QCOMPARE(e.object->Grid.Cell(0, 0).Font, Font::Make("Tahoma", 9.75));
        QCOMPARE(e.object->Grid.Cell(0, 1).Font, Font::Make(chosen.toStdString(), 14));
    }

    // Choosing in a box what it already shows still gives the font to the current and the
    // selected cells: a cell of 9.75 points shows 10, and 10 chosen makes it 10 points. Each
    // choice, from the list or typed with Enter, is applied once (Undo finds the cells as
    // they were before it), and the next choice is not lost.
    void choosingTheShownFontStillApplies()
    {
        QStringList families = QFontDatabase::families();
        families.sort(Qt::CaseInsensitive);
        QVERIFY(families.size() > 1);
        const std::string name = families.first().toStdString();
        const Font first = Font::Make(name, 9.75);
        const Font second = Font::Make(families.last().toStdString(), 12, true);
        struct Case {
            const char* name;
            bool sizeBox;
            bool listed;  // chosen from the list, else typed with Enter
        };
        const Case cases[] = {{"size, listed", true, true},
                              {"size, typed", true, false},
                              {"name, listed", false, true},
                              {"name, typed", false, false}};
        for (const Case& c : cases) {
            TableEditor e([&](classObjTable& table) {
                table.Grid.Cell(0, 0).Font = first;
                table.Grid.Cell(0, 1).Font = second;
            });
            const auto fonts = [&e] {
                return std::vector<Font>{e.Model().Grid().Cell(0, 0).Font, e.Model().Grid().Cell(0, 1).Font};
            };
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
            QVERIFY2(e.Model().Grid().Cell(0, 1).Selected, c.name);
            QComboBox* box = c.sizeBox ? e.panel->FontSizes() : e.panel->FontNames();
            const QString shown = box->currentText();
            QVERIFY2(shown == (c.sizeBox ? QStringLiteral("10") : families.first()), c.name);
            if (c.listed)
                TableEditor::ChooseListed(box, shown);
            else
                TableEditor::TypeInto(box, shown);
            QVERIFY2(fonts() == (std::vector<Font>{Font::Make(name, 10), Font::Make(name, 10)}), c.name);
            QVERIFY2(e.GridHasFocus(), c.name);

            // The next choice, at once.
            TableEditor::ChooseListed(e.panel->FontSizes(), QStringLiteral("12"));
            QVERIFY2(fonts() == (std::vector<Font>{Font::Make(name, 12), Font::Make(name, 12)}), c.name);
            e.Click("Undo");
            QVERIFY2(fonts() == (std::vector<Font>{Font::Make(name, 10), Font::Make(name, 10)}), c.name);
        }
        // Once more from the start: one Undo takes back the first choice.
        TableEditor e([&](classObjTable& table) {
            table.Grid.Cell(0, 0).Font = first;
            table.Grid.Cell(0, 1).Font = second;
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
        TableEditor::TypeInto(e.panel->FontSizes(), QStringLiteral("10"));
        QCOMPARE(e.Model().Grid().Cell(0, 1).Font, Font::Make(name, 10));
        e.Click("Undo");
        QCOMPARE(e.Model().Grid().Cell(0, 0).Font, first);
        QCOMPARE(e.Model().Grid().Cell(0, 1).Font, second);
    }

    // A cancelled link dialog changes nothing: typing goes on in the cell and Undo still takes
    // back its last change. A link edited and confirmed keeps its number, so the cell does not
    // change either.
    void linkDialogLeavingTheNumberChangesNoCell()
    {
        TableEditor e([](classObjTable& table) {
            table.Links.resize(1);
            table.Links[0].Id = 1;
            table.Links[0].Action = 2;
            table.Links[0].Data = "http://a.example/";
            table.Grid.Cell(0, 1).LinkID = 1;
        });
        int asked = 0;
        bool confirm = false;
        e.w.dialogs.editLink = [&](classLink& link, bool) {
            ++asked;
            link.Data = "http://b.example/";
            return confirm;
        };
        e.TypeInCell(QStringLiteral("ab"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(asked, 1);
        QCOMPARE(e.Model().LinkID(), 0);
        QVERIFY(e.Model().Field().Shown);
        QVERIFY(e.GridHasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("c"));
        QCOMPARE(e.Model().Field().Text, std::string("abc"));
        e.Click("Undo");
        QCOMPARE(e.Model().Field().Text, std::string("ab"));
        QVERIFY(e.Model().Field().Shown);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(e.Model().CurCol(), 1);
        QVERIFY(!e.Enabled("Undo"));
        for (const bool confirmed : {false, true}) {
            confirm = confirmed;
            e.Click("Link");
            QCOMPARE(e.Model().LinkID(), 1);
            QVERIFY(e.Model().Field().Shown);
            QVERIFY(!e.Enabled("Undo"));
        }
        QCOMPARE(asked, 3);
        QCOMPARE(e.object->Links[0].Data, std::string("http://b.example/"));
        e.w.window.Ok();
        QCOMPARE(e.object->Grid.Cell(0, 0).Text, std::string("ab"));
        QCOMPARE(e.object->Grid.Cell(0, 1).LinkID, std::int16_t(1));
    }

    // "Insert link" edits the cell's link without tool-tip options; a new link gets the
    // first free number. Cancel leaves the grid as it was, and the link no cell uses is
    // dropped when the table is next opened.
    void linkThenCancel()
    {
        TableEditor e([](classObjTable& table) {
            table.Links.resize(1);
            table.Links[0].Id = 1;
            table.Links[0].Action = 2;
            table.Grid.Cell(0, 0).LinkID = 1;
        });
        std::vector<std::pair<int, bool>> asked;
        e.w.dialogs.editLink = [&](classLink& link, bool enableTip) {
            asked.emplace_back(link.Id, enableTip);
            link.Action = 2;
            link.Data = "http://example.com/";
            return true;
        };
        const TableGrid before = e.object->Grid;
        e.MoveTo(1, 2);
        e.Click("Link");
        QCOMPARE(asked, (std::vector<std::pair<int, bool>>{{0, false}}));
        QCOMPARE(e.Model().LinkID(), 2);
        QCOMPARE(e.object->Links.size(), std::size_t(2));
        e.MoveTo(0, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(asked.back(), (std::pair<int, bool>{1, false}));
        QCOMPARE(e.Model().LinkID(), 1);

        e.w.window.Cancel();
        QCOMPARE(e.w.window.CurrentPanel(), 7);
        QVERIFY(e.object->Grid == before);
        QCOMPARE(e.object->Links.size(), std::size_t(2));
        e.w.window.Context().SetEditedObject(e.object);
        e.w.window.ShowPanel(54);
        QCOMPARE(e.object->Links.size(), std::size_t(1));
        QCOMPARE(e.object->Links[0].Id, std::int16_t(1));

        // Confirmed, the link stays with its cell.
        e.MoveTo(1, 0);
        e.Click("Link");
        e.w.window.Ok();
        QCOMPARE(e.object->Grid.Cell(1, 0).LinkID, std::int16_t(2));
        QCOMPARE(e.object->Links.size(), std::size_t(2));
    }

    // Cut and Copy give the current cell's text to the system clipboard; Cut empties the
    // cell, and Undo brings the text back.
    void cutAndCopyUseTheClipboard()
    {
        TableEditor e([](classObjTable& table) {
            table.Grid.Cell(0, 1).Text = "one";
            table.Grid.Cell(1, 2).Text = "two";
        });
        QGuiApplication::clipboard()->clear();
        e.MoveTo(0, 1);
        e.Click("Copy");
        // A line break after each row once some text was gathered.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one\t\r\n\r\n"));
        QCOMPARE(e.Model().Grid().Cell(0, 1).Text, std::string("one"));
        e.MoveTo(1, 2);
        e.Click("Cut");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("two\t\r\n"));
        QCOMPARE(e.Model().Grid().Cell(1, 2).Text, std::string());
        e.Click("Undo");
        QCOMPARE(e.Model().Grid().Cell(1, 2).Text, std::string("two"));
    }

    // Every button, box and the grid has a name for assistive technology (a button its
    // tip), and Tab walks through them in the order they are shown, into the grid.
    void everyControlIsNamedAndReachedByTab()
    {
        // The first cell spans two rows and two columns of three, so that every button is
        // enabled once a change can be undone (a disabled one is passed over by Tab).
        TableEditor e([](classObjTable& table) {
            table.Grid = Grid(3, 3);
            table.Grid.Cell(0, 0).SizeHor = 2;
            table.Grid.Cell(0, 0).SizeVer = 2;
            table.Grid.MarkRectangle(0, 0);
        });
        e.Click("A_Top");
        const QStringList keys{"Cut",      "Copy",     "Paste",      "Undo",        "AddRow",      "AddCol",
                               "DelRow",   "DelCol",   "Margin",     "BorderWidth", "BorderColor", "FontName",
                               "FontSize", "Bold",     "Italic",     "FColor",      "BackColor",   "Link",
                               "MergeHor", "MergeVer", "UnMergeHor", "UnMergeVer",  "A_Top",       "A_Middle",
                               "A_Bottom", "Left",     "Center",     "Right"};
        const QStringList tips{"Cut",
                               "Copy",
                               "Paste",
                               "Undo",
                               "Insert a row",
                               "Insert a new col",
                               "Remove current row",
                               "Remove current column",
                               "Set cells margin",
                               "Set border width",
                               "Set border color",
                               "Font name",
                               "Font size",
                               "Bold",
                               "Italic",
                               "Text color",
                               "Cell background color",
                               "Insert link",
                               "Horizontal merge",
                               "Vertical merge",
                               "Horizontal unmerge",
                               "Vertical unmerge",
                               "Align top",
                               "Align centre",
                               "Align bottom",
                               "Align left",
                               "Align center",
                               "Align right"};
        QCOMPARE(e.panel->findChildren<VaButton*>().size(), 26);
        for (qsizetype i = 0; i < keys.size(); ++i) {
            auto* control = e.panel->findChild<QWidget*>(keys[i]);
            QVERIFY2(control, qPrintable(keys[i]));
            // A box is named by the field typed into, which takes its keys.
            auto* box = qobject_cast<QComboBox*>(control);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box ? box->lineEdit() : control);
            QCOMPARE(accessible->text(QAccessible::Name), tips[i]);
            if (auto* button = qobject_cast<VaButton*>(control)) {
                QCOMPARE(button->toolTip(), tips[i]);
                // A picture of its own, drawn faint while the button is disabled.
                const QImage enabled = EditorToolPicture(keys[i], true, 2.0).toImage();
                QVERIFY2(!enabled.isNull(), qPrintable(keys[i]));
                QVERIFY2(enabled != EditorToolPicture(keys[i], false, 2.0).toImage(), qPrintable(keys[i]));
            }
        }
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(e.panel->Grid());
        QVERIFY(!grid->text(QAccessible::Name).trimmed().isEmpty());

        // The first button, then Tab: each control in turn, the boxes as themselves.
        for (const QString& key : keys)
            QVERIFY2(e.panel->findChild<QWidget*>(key)->isEnabled(), qPrintable(key));
        e.Tool("Cut")->setFocus();
        QStringList walked{QStringLiteral("Cut")};
        while (walked.size() <= keys.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (auto* box = qobject_cast<QComboBox*>(focus->parentWidget()))
                focus = box;
            if (e.GridHasFocus())
                break;
            walked.push_back(focus->objectName());
        }
        QCOMPARE(walked, keys);

        // Space on a focused button presses it.
        e.Tool("Italic")->setFocus();
        QTest::keyClick(e.Tool("Italic"), Qt::Key_Space);
        QVERIFY(e.Model().Font().Italic);
        QVERIFY(e.Tool("Italic")->Value());
    }
};

QTEST_MAIN(TablePanelTest)
#include "TablePanelTest.moc"
