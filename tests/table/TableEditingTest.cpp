/*
 * Tests the table model's editing through the fixture's model, view log, messages and clipboard:
 * loading, committing the edit field, wrapping and line breaks, row growth up to the size limit,
 * undo, hit-testing, merged cells, selection, keys and clipboard commands. Each test loads a grid,
 * either a picture where each letter is a cell's text, a repeated letter marks one merged cell and
 * '.' an empty cell, or a grid set by hand. It then drives the model and checks the grid, the edit
 * field, the view's events or the messages shown.
 */
#include "table/TableTestSupport.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

using test::GridFromPicture;
using test::Load;
using test::Picture;
using test::TableModelFixture;

using Edges = std::vector<std::int16_t>;

// Edit gives caret and selection in characters of the field's text: Edit(0, 0, 6, 5) on "hello
// world again" selects "world".
class TableEditing : public TableModelFixture {
protected:
    // Starts editing the cell with the caret and selection given.
    void Edit(int row, int col, std::size_t caret = 0, std::size_t selected = 0)
    {
        model.BeginEdit(row, col);
        model.SetFieldSelection(caret, selected);
    }
};

TEST_F(TableEditing, ANewModelIsEmptyAndLoadingMakesTheTopLeftCellCurrent)
{
    EXPECT_EQ(model.Rows(), 0);
    EXPECT_EQ(model.Cols(), 0);
    // On an empty model, AddRow followed by Undo still leaves no rows.
    model.AddRow();
    model.Undo();
    EXPECT_EQ(model.Rows(), 0);

    LoadPicture({"abc", "def", "ghi"});
    Edit(2, 2);
    ASSERT_TRUE(model.AddRow());
    // Loading replaces the edited 3x3 table together with its added row, so the current cell goes
    // back to (0, 0) and the field is hidden.
    Load(model, TableGrid());
    EXPECT_EQ(model.CurRow(), 0);
    EXPECT_EQ(model.CurCol(), 0);
    EXPECT_FALSE(model.Field().Shown);
    // The snapshot of the other table is gone.
    EXPECT_FALSE(model.UndoAvailable());
    // With no snapshot left, Undo changes nothing and the grid stays the default one just loaded.
    model.Undo();
    EXPECT_EQ(model.Grid(), TableGrid());
}

TEST_F(TableEditing, GetDataCommitsTheEditFieldAndGivesTheGridsValues)
{
    TableGrid grid;
    grid.BorderColor = 0x00FF00;
    grid.BorderVisible = false;
    Load(model, grid);
    model.BeginEdit(0, 0, false);
    model.SelectTo(0, 1);
    EXPECT_TRUE(Cell(0, 1).Selected);
    // The model marks (0, 1) as selected, but GetDataItem reports the cell without that mark.
    EXPECT_FALSE(model.GetDataItem(0, 1).Selected);

    Edit(1, 2);
    model.TypeText("open");
    // Only the table-wide values of the loaded grid come back, even after the field was typed
    // into.
    EXPECT_EQ(model.GetData(), grid.Main());
    EXPECT_EQ(model.GetDataItem(1, 2).Text, "open");
    EXPECT_TRUE(model.Field().Shown);
    // 4110 is the default grid's last column edge, 4095, plus 15.
    EXPECT_EQ(model.TableWidth(), 4110);
}

TEST_F(TableEditing, FilledLooksAtEveryCellCoveredOnesTooAndAtTheEditField)
{
    struct Case {
        CellPos at;
        std::string text;
        bool filled;
    };
    // Each case loads a fresh grid whose master (0, 0) is empty, so the one text set decides
    // Filled: text in a covered cell counts, whitespace alone does not.
    const Case cases[] = {
        {{0, 1}, "hidden", true},  // covered by (0, 0)
        {{1, 1}, "   ", false},
        {{1, 1}, " x ", true},
    };
    for (const auto& c : cases) {
        TableGrid grid = GridFromPicture({"aa", ".."});
        grid.Cell(0, 0).Text = "";
        grid.Cell(c.at.Row, c.at.Col).Text = c.text;
        Load(model, grid);
        EXPECT_EQ(model.Filled(), c.filled) << c.text;
    }
    // An empty default table is not filled until the edit field holds typed text, which counts
    // before it is committed.
    Load(model, TableGrid());
    EXPECT_FALSE(model.Filled());
    Edit(1, 1);
    model.TypeText("new");
    EXPECT_TRUE(model.Filled());
}

TEST_F(TableEditing, FindLinkCountsMasterCellsOnly)
{
    // In "aa" / "bc", (0, 1) is covered by (0, 0), so its link 4 is not found, while (1, 1) is the
    // master "c" and its link 5 is.
    TableGrid grid = GridFromPicture({"aa", "bc"});
    grid.Cell(0, 1).LinkID = 4;
    grid.Cell(1, 1).LinkID = 5;
    Load(model, grid);
    EXPECT_FALSE(model.FindLink(4));
    EXPECT_TRUE(model.FindLink(5));
}

TEST_F(TableEditing, ATextThatWrapsIsStoredWithASoftBreakAndEditedWithoutIt)
{
    LoadPicture({"..", ".."});
    Edit(0, 0);
    // 17 characters wrap after "hello world " (12 characters), so the line count updates while
    // typing, before any commit.
    model.TypeText("hello world again");
    EXPECT_EQ(Cell(0, 0).LineCount, 2);
    // Moving to another cell commits the field; the wrap is stored as the soft break "\r\r\n".
    model.BeginEdit(0, 1);
    EXPECT_EQ(Cell(0, 0).Text, "hello world \r\r\nagain");
    EXPECT_EQ(Cell(0, 0).LineCount, 2);

    // Editing again shows the text with the soft break taken out.
    model.BeginEdit(0, 0);
    EXPECT_EQ(model.Field().Text, "hello world again");
    EXPECT_TRUE(model.Field().Shown);
}

// A text stored with lone LF or CR breaks (an imported or hand-edited project) is edited
// with CR LF breaks, so that the caret's lines and the keys count the lines the user sees.
TEST_F(TableEditing, ALoneLineFeedOrCarriageReturnIsEditedAsALineBreak)
{
    struct Case {
        const char* stored;
        const char* edited;
    };
    // The third case shows all three rules at once: the soft break is dropped ("one two"), the LF
    // becomes CR LF and the trailing CR becomes CR LF.
    const Case cases[] = {
        {"ab\ncd", "ab\r\ncd"},
        {"ab\rcd", "ab\r\ncd"},
        {"one \r\r\ntwo\nthree\r", "one two\r\nthree\r\n"},
    };
    for (const Case& c : cases) {
        TableGrid grid = GridFromPicture({".", "."});
        grid.Cell(0, 0).Text = c.stored;
        grid.Cell(0, 0).LineCount = 2;
        // 645 is 405 plus 240 twips, the height of a row that holds two lines.
        grid.RowEdges = {0, 645, 1050};
        Load(model, grid);
        Edit(0, 0, 1);
        EXPECT_EQ(model.Field().Text, c.edited);
        // The caret is on the first of the lines: Down stays in the cell.
        EXPECT_FALSE(model.KeyDown()) << c.stored;
        EXPECT_EQ(model.CurRow(), 0) << c.stored;
        // A caret past the end is clamped to the text's length, e.g. 6 for "ab\r\ncd".
        model.SetFieldSelection(100, 0);
        EXPECT_EQ(model.Field().SelStart, std::string(c.edited).size());
        // The commit stores the CR LF form, not the original breaks.
        model.BeginEdit(1, 0);
        EXPECT_EQ(Cell(0, 0).Text, c.edited);
    }
}

TEST_F(TableEditing, TypingGrowsTheRowLineByLineAndDeletingNeverShrinksIt)
{
    LoadPicture({"..", ".."});
    Edit(0, 1);
    // The log is cleared so that only the redraws caused by typing are counted below.
    view.Events.clear();
    std::vector<int> heights;
    // 11 "x" fit one line, so the 12th and 23rd characters each start a new line and grow the row
    // by 240 twips: 405, then 645, then 885. The row below moves down by the same amount.
    for (int i = 0; i < 24; ++i) {
        model.TypeText("x");
        heights.push_back(model.Grid().RowEdges[1]);
    }
    EXPECT_EQ(heights[10], 405);
    EXPECT_EQ(heights[11], 645);
    EXPECT_EQ(heights[21], 645);
    EXPECT_EQ(heights[22], 885);
    EXPECT_EQ(model.Grid().RowEdges, (Edges{0, 885, 1290}));
    // Typing and the row growth it causes leave no undo snapshot.
    EXPECT_FALSE(model.UndoAvailable());
    // One full redraw for each of the two growths.
    EXPECT_EQ(std::count(view.Events.begin(), view.Events.end(), "DrawAll current"), 2);

    // Clearing the field drops the line count to 1 but keeps the row at 885 twips.
    model.ChangeFieldText("", 0);
    EXPECT_EQ(Cell(0, 1).LineCount, 1);
    EXPECT_EQ(model.Grid().RowEdges, (Edges{0, 885, 1290}));
}

// A line more grows the row by 240 twips; the keystroke that would take the table past
// 30000 is refused with message 2016 and the field keeps its text (11 "x" fit a line).
TEST_F(TableEditing, TypingThatWouldPassTheSizeLimitIsRefused)
{
    struct Case {
        std::int16_t bottom;  // of the table before typing
        int typed;            // "x" typed one by one
        std::size_t kept;     // characters in the field afterwards
        std::int16_t bottomAfter;
        std::size_t messages;
    };
    const Case cases[] = {
        {29520, 23, 23, 30000, 0},  // two more lines end exactly at the limit
        {29521, 23, 22, 29761, 1},  // the second line would pass it by one twip
        {29761, 12, 11, 29761, 1},  // not even one more line
        {29761, 14, 11, 29761, 3},  // every further keystroke is refused too
    };
    for (const Case& c : cases) {
        TableGrid grid = GridFromPicture({"..", ".."});
        grid.RowEdges = {0, 405, c.bottom};
        Load(model, grid);
        messages.shown.clear();
        Edit(0, 1);
        for (int i = 0; i < c.typed; ++i)
            model.TypeText("x");
        EXPECT_EQ(model.Field().Text, std::string(c.kept, 'x')) << c.bottom << " + " << c.typed;
        EXPECT_EQ(model.Grid().RowEdges.back(), c.bottomAfter) << c.bottom << " + " << c.typed;
        // The first row grows by the same amount as the table's bottom, e.g. 405 + 480 = 885 in
        // the first case.
        EXPECT_EQ(model.Grid().RowEdges[1], 405 + c.bottomAfter - c.bottom) << c.bottom << " + " << c.typed;
        EXPECT_EQ(messages.TextsWithIcons(),
                  std::vector<std::string>(c.messages, "warning: Maximum size of table has been reached!"))
            << c.bottom << " + " << c.typed;
        // 11 characters per line: 23 kept gives 3 lines, 22 gives 2 and 11 gives 1.
        EXPECT_EQ(Cell(0, 1).LineCount, static_cast<std::int16_t>(1 + (c.kept - 1) / 11)) << c.bottom;
    }
}

TEST_F(TableEditing, UndoWithoutASnapshotUndoesTheFieldsLastChangeAndThenRedoesIt)
{
    LoadPicture({"a"});
    Edit(0, 0, 1);
    // "bc" is typed as one change, so a single Undo takes away both characters.
    model.TypeText("bc");
    // Without a table snapshot, Undo reverts the field's last change and puts the caret back at 1.
    model.Undo();
    EXPECT_EQ(model.Field().Text, "a");
    EXPECT_EQ(model.Field().SelStart, 1u);
    // A second Undo reapplies the change it reverted.
    model.Undo();
    EXPECT_EQ(model.Field().Text, "abc");
}

TEST_F(TableEditing, APointFindsTheMasterCellWhoseBoxHoldsIt)
{
    // Columns end at 1365, 2730, 4095 twips and rows at 405, 810.
    LoadPicture({"aab", "aac"});
    struct Case {
        int x;
        int y;
        std::optional<CellPos> master;
        std::optional<CellPos> plain;
    };
    // CellAt gives the master that covers the point, PlainCellAt the cell itself. A point on a
    // shared edge belongs to the cell above or to the left, so x = 0 and any point past 4095 or
    // 810 hits no cell.
    const Case cases[] = {
        {2000, 600, CellPos{0, 0}, CellPos{1, 1}},
        {2730, 810, CellPos{0, 0}, CellPos{1, 1}},  // shared edges belong above and left
        {2731, 405, CellPos{0, 2}, CellPos{0, 2}},
        {2731, 406, CellPos{1, 2}, CellPos{1, 2}},
        {0, 100, std::nullopt, std::nullopt},
        {4096, 100, std::nullopt, std::nullopt},
        {100, 811, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model.CellAt(c.x, c.y), c.master) << c.x << ", " << c.y;
        EXPECT_EQ(model.PlainCellAt(c.x, c.y), c.plain) << c.x << ", " << c.y;
    }
}

TEST_F(TableEditing, EditingACoveredCellEditsItsMaster)
{
    LoadPicture({"aab", "aac"});
    view.Events.clear();
    // (1, 1) is covered by the master "a" at (0, 0), so editing moves there and shows "a" with the
    // caret at 0.
    model.BeginEdit(1, 1);
    EXPECT_EQ(model.CurRow(), 0);
    EXPECT_EQ(model.CurCol(), 0);
    EXPECT_EQ(model.Field(), (TableEditField{true, "a", 0, 0}));
    // The toolbar is updated before the cell is drawn and the field reported.
    EXPECT_EQ(view.Events, (std::vector<std::string>{"UpdateToolBar 0 0", "DrawCell 0 0 background", "FieldChanged"}));
}

TEST_F(TableEditing, DraggingSelectsTheMasterCellsOfTheRectangleFromTheCurrentCell)
{
    LoadPicture({"aab", "ccd", "efg"});
    Edit(2, 1);
    model.TypeText("F");
    // Selecting to the current cell itself makes no selection and keeps the field shown.
    model.SelectTo(2, 1);
    EXPECT_TRUE(model.Field().Shown);
    EXPECT_FALSE(model.HasSelection());

    // Selecting another cell hides the field and commits it: "F" typed at caret 0 of "f" gives
    // "Ff".
    model.SelectTo(1, 2);
    EXPECT_FALSE(model.Field().Shown);
    EXPECT_EQ(Cell(2, 1).Text, "Ff");
    std::string selected;
    for (int r = 0; r < model.Rows(); ++r) {
        for (int c = 0; c < model.Cols(); ++c)
            selected += Cell(r, c).Selected ? '*' : '.';
        selected += '/';
    }
    // Masters inside rows 1 to 2 and columns 1 to 2: (1, 2), (2, 1), (2, 2).
    EXPECT_EQ(selected, ".../..*/.**/");

    // The new rectangle replaces the old one, so (1, 2) loses its mark.
    model.SelectTo(2, 2);
    EXPECT_EQ(Cell(1, 2).Selected, false);
    // Beginning an edit clears the selection.
    model.BeginEdit(0, 0);
    EXPECT_FALSE(model.HasSelection());
}

TEST_F(TableEditing, TabMovesToTheNextCellAndAddsARowAfterTheLastOne)
{
    struct Case {
        std::vector<std::string> picture;
        CellPos from;
        CellPos to;
    };
    // Tab goes to the next master cell in reading order, skipping covered cells: from (0, 0) in
    // "aab" it jumps over (0, 1) to (0, 2). From the end of a row it goes to the next row.
    const Case cases[] = {
        {{"ab", "cd"}, {0, 0}, {0, 1}},
        {{"ab", "cd"}, {0, 1}, {1, 0}},
        {{"aab", "ccd"}, {0, 0}, {0, 2}},
        {{"aab", "ccd"}, {0, 2}, {1, 0}},
        // The last cell spans two rows: no row is added and there is no next cell.
        {{"ab", "cb"}, {0, 1}, {0, 1}},
    };
    for (const auto& c : cases) {
        LoadPicture(c.picture);
        Edit(c.from.Row, c.from.Col);
        EXPECT_TRUE(model.KeyTab());
        EXPECT_EQ(model.CurRow(), c.to.Row) << c.picture[0];
        EXPECT_EQ(model.CurCol(), c.to.Col) << c.picture[0];
        EXPECT_EQ(model.Rows(), 2);
    }

    // Tab in the last cell commits "d!" and appends an empty row, then edits its first cell.
    LoadPicture({"ab", "cd"});
    Edit(1, 1, 1);
    model.TypeText("!");
    EXPECT_TRUE(model.KeyTab());
    EXPECT_EQ(Picture(model.Grid()), "ab/cd/../");
    EXPECT_EQ(Cell(1, 1).Text, "d!");
    EXPECT_EQ(model.CurRow(), 2);
    EXPECT_EQ(model.CurCol(), 0);
    EXPECT_TRUE(model.Field().Shown);
}

TEST_F(TableEditing, TabInTheLastCellOfATableAtTheSizeLimitStaysInTheCell)
{
    TableGrid grid = GridFromPicture({"ab", "cd"});
    grid.RowEdges = {0, 405, 20000};
    Load(model, grid);
    Edit(1, 1);
    // At these edges the new row would pass the size limit. Tab still returns true, shows the
    // message and keeps the table, the current cell and the field.
    EXPECT_TRUE(model.KeyTab());
    EXPECT_EQ(messages.TextsWithIcons(), std::vector<std::string>{"warning: Maximum size of table has been reached!"});
    EXPECT_EQ(model.Rows(), 2);
    EXPECT_EQ(model.CurRow(), 1);
    EXPECT_EQ(model.CurCol(), 1);
    EXPECT_TRUE(model.Field().Shown);
}

TEST_F(TableEditing, ArrowsLeaveTheCellOnlyFromTheEndsOfItsText)
{
    // (0, 0) holds two lines: "hello world " and "again".
    TableGrid grid = GridFromPicture({"ab", "cd"});
    grid.Cell(0, 0).Text = "hello world \r\r\nagain";
    grid.Cell(0, 0).LineCount = 2;
    grid.RowEdges = {0, 645, 1050};
    struct Case {
        CellPos from;
        std::size_t caret;
        bool (TableModel::*key)();
        bool consumed;
        CellPos to;
    };
    // consumed is the key's return value. Left and Right leave the cell only with the caret at 0
    // or at the text's end (17); Down leaves it only from the last line (caret 12 or more, after
    // "hello world "), and Up only from the first. Left from the first cell and Right from the
    // last return true but stay. Down from the bottom row and Up from the top row return false.
    const Case cases[] = {
        {{0, 0}, 3, &TableModel::KeyRight, false, {0, 0}}, {{0, 0}, 17, &TableModel::KeyRight, true, {0, 1}},
        {{1, 1}, 1, &TableModel::KeyRight, true, {1, 1}},  {{1, 0}, 0, &TableModel::KeyLeft, true, {0, 1}},
        {{0, 1}, 0, &TableModel::KeyLeft, true, {0, 0}},   {{0, 0}, 0, &TableModel::KeyLeft, true, {0, 0}},
        {{0, 1}, 1, &TableModel::KeyLeft, false, {0, 1}},  {{0, 0}, 11, &TableModel::KeyDown, false, {0, 0}},
        {{0, 0}, 12, &TableModel::KeyDown, true, {1, 0}},  {{0, 0}, 17, &TableModel::KeyDown, true, {1, 0}},
        {{1, 0}, 1, &TableModel::KeyDown, false, {1, 0}},  {{1, 0}, 1, &TableModel::KeyUp, true, {0, 0}},
        {{0, 0}, 5, &TableModel::KeyUp, false, {0, 0}},
    };
    for (const auto& c : cases) {
        Load(model, grid);
        Edit(c.from.Row, c.from.Col, c.caret);
        EXPECT_EQ((model.*c.key)(), c.consumed) << c.from.Row << c.from.Col << " caret " << c.caret;
        EXPECT_EQ(model.CurRow(), c.to.Row) << c.from.Row << c.from.Col << " caret " << c.caret;
        EXPECT_EQ(model.CurCol(), c.to.Col) << c.from.Row << c.from.Col << " caret " << c.caret;
    }
}

TEST_F(TableEditing, DownFromACellOfTwoRowsGoesBelowIt)
{
    LoadPicture({"ab", "ac", "de"});
    // The master "a" spans rows 0 and 1, so Down goes past both to row 2.
    Edit(0, 0, 1);
    EXPECT_TRUE(model.KeyDown());
    EXPECT_EQ(model.CurRow(), 2);
    EXPECT_EQ(model.CurCol(), 0);
}

TEST_F(TableEditing, CutInTheFieldTakesItsSelectionAndUndoBringsItBack)
{
    LoadPicture({"."});
    Edit(0, 0);
    model.TypeText("abcdef");
    clipboard.Content = "before";
    // With nothing selected in the field, Cut changes neither the text nor the clipboard.
    model.SetFieldSelection(2, 0);
    model.Cut();
    EXPECT_EQ(model.Field().Text, "abcdef");
    EXPECT_EQ(clipboard.Content, "before");

    // Cutting "cd" leaves the caret at 2 and makes no table snapshot, so the Undo below reverts
    // the field itself.
    model.SetFieldSelection(2, 2);
    model.Cut();
    EXPECT_EQ(model.Field(), (TableEditField{true, "abef", 2, 0}));
    EXPECT_EQ(clipboard.Content, "cd");
    EXPECT_FALSE(model.UndoAvailable());

    model.Undo();
    EXPECT_EQ(model.Field().Text, "abcdef");
    EXPECT_TRUE(model.Field().Shown);
}

TEST_F(TableEditing, PasteInsertsAtTheCaretWithTabsAsThreeSpacesAndKeepsTheSelection)
{
    struct Case {
        std::string clip;
        std::string text;
        std::size_t caret;
        std::size_t selected;
        TableEditField field;
    };
    // Pasted text goes in at the caret and the caret moves past it, e.g. 1 + 5 = 6 for "a   b". A
    // selected "y" is neither replaced nor deselected. An empty clipboard changes nothing.
    const Case cases[] = {
        {"a\tb", "", 0, 0, {true, "a   b", 5, 0}},
        {"a\tb", "xy", 1, 1, {true, "xa   by", 6, 0}},
        // Line breaks from other programs become the field's CR LF.
        {"one\ntwo\rthree", "!", 0, 0, {true, "one\r\ntwo\r\nthree!", 15, 0}},
        {"", "xy", 1, 0, {true, "xy", 1, 0}},
    };
    for (const auto& c : cases) {
        LoadPicture({"."});
        Edit(0, 0);
        model.TypeText(c.text);
        model.SetFieldSelection(c.caret, c.selected);
        clipboard.Content = c.clip;
        model.Paste();
        EXPECT_EQ(model.Field(), c.field) << c.clip;
    }

    // Without the edit field nothing is pasted.
    model.BeginEdit(0, 0, false);
    model.Paste();
    EXPECT_EQ(Cell(0, 0).Text, "xy");
}

TEST_F(TableEditing, CopyGivesTheSelectedCellsTabSeparatedRowByRow)
{
    struct Case {
        std::vector<std::string> picture;
        CellPos to;  // selected from (0, 0)
        std::string copied;
    };
    // Each copied cell ends with a tab and each table row with CR LF, even rows with no selected
    // cell (second case). Covered cells are skipped (fourth case).
    const Case cases[] = {
        {{"xy"}, {0, 1}, "x\ty\t\r\n"},
        {{"xy", "..", ".."}, {0, 1}, "x\ty\t\r\n\r\n\r\n"},
        {{"xy", "zw"}, {1, 0}, "x\t\r\nz\t\r\n"},
        {{"xxy", "xxw"}, {1, 2}, "x\ty\t\r\nw\t\r\n"},
        // The current cell alone, when nothing is selected.
        {{"xy"}, {0, 0}, "x\t\r\n"},
    };
    for (const auto& c : cases) {
        LoadPicture(c.picture);
        model.BeginEdit(0, 0, false);
        model.SelectTo(c.to.Row, c.to.Col);
        model.Copy();
        EXPECT_EQ(clipboard.Content, c.copied) << c.picture[0];
    }

    TableGrid grid = GridFromPicture({".."});
    // The copied text has its soft break taken out but keeps its hard CR LF.
    grid.Cell(0, 0).Text = "hello world \r\r\nagain\r\nend";
    Load(model, grid);
    model.Copy();
    EXPECT_EQ(clipboard.Content, "hello world again\r\nend\t\r\n");

    // With a selection in the field, Copy takes only that text, with no tab or CR LF added.
    Edit(0, 0, 6, 5);
    model.Copy();
    EXPECT_EQ(clipboard.Content, "world");
}

TEST_F(TableEditing, CutEmptiesTheSelectedCellsAndLeavesTheRows)
{
    TableGrid grid = GridFromPicture({"ab", "cd"});
    grid.Cell(0, 1).Text = "hello world \r\r\nagain";
    grid.Cell(0, 1).LineCount = 2;
    grid.RowEdges = {0, 645, 1050};
    Load(model, grid);
    model.BeginEdit(0, 0, false);
    model.SelectTo(0, 1);
    view.Events.clear();
    model.Cut();

    // Row 1 has no selected cell and adds only its CR LF.
    EXPECT_EQ(clipboard.Content, "a\thello world again\t\r\n\r\n");
    EXPECT_EQ(Picture(model.Grid()), "../cd/");
    // The emptied cell drops to one line, but its row keeps the 645-twip height.
    EXPECT_EQ(Cell(0, 1).LineCount, 1);
    EXPECT_EQ(model.Grid().RowEdges, grid.RowEdges);
    EXPECT_EQ(view.Events, (std::vector<std::string>{"DrawCell 0 0", "DrawCell 0 1"}));

    // One Undo brings back the whole grid: texts, line count and edges.
    model.Undo();
    EXPECT_EQ(model.Grid(), grid);
}

}  // namespace
}  // namespace pagestead
