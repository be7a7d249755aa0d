/*
 * Checks the structural edits of TableModel on a loaded grid: adding and removing rows and
 * columns, merging and unmerging through SetSizeHor and SetSizeVer, one-step undo, and dragging
 * row and column borders. Grids are built from pictures and compared through Picture. In the
 * outputs each letter is the first character of a master cell's text and '.' an empty master cell.
 * After a change the model re-measures texts and grows rows so they fit, refuses edits past the
 * size limits with a message, and reports to the view. Heights follow the fixture's measurer: one
 * line is 240 twips, and a row needs 240 per line plus 165 for padding and border.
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

// The texts as TextsWithIcons reports them, each with its icon word in front.
const std::string TOO_LARGE = "warning: Maximum size of table has been reached!";
const std::string MERGE_REFUSED = "information: Merge is not possible because cells height or width is different.";

class TableStructure : public TableModelFixture {};

TEST_F(TableStructure, ANewRowTakesTheFormattingOfTheRowAboveButNoTextNoLinkNoUnderline)
{
    TableGrid grid = GridFromPicture({"..", ".."});
    for (int c = 0; c < 2; ++c) {
        TableCell& cell = grid.Cell(0, c);
        cell.Text = "top " + std::to_string(c);
        cell.Font = Font::Make("Georgia", 12, true, true);
        cell.Font.Underline = true;
        cell.LineHeight = 230;
        cell.ForeColor = 0x112233;
        cell.BackColor = 0x445566 + c;
        cell.AlignHorizontal = 2;
        cell.AlignVertical = 1;
        cell.LinkID = 3;
    }
    grid.Cell(1, 0).Text = "below";
    Load(model, grid);
    // With (0, 1) current, the new row goes under row 0.
    model.BeginEdit(0, 1);
    view.Events.clear();

    ASSERT_TRUE(model.AddRow());

    // The new row is 405 twips high like row 0, and "below" moves down to row 2.
    EXPECT_EQ(model.Grid().RowEdges, (Edges{0, 405, 810, 1215}));
    for (int c = 0; c < 2; ++c) {
        TableCell expected;
        expected.Font = Font::Make("Georgia", 12, true, true);
        expected.LineHeight = 230;
        expected.ForeColor = 0x112233;
        expected.BackColor = 0x445566 + c;
        expected.AlignHorizontal = 2;
        expected.AlignVertical = 1;
        EXPECT_EQ(Cell(1, c), expected) << c;
        EXPECT_EQ(Cell(0, c), grid.Cell(0, c)) << c;
    }
    EXPECT_EQ(Cell(2, 0).Text, "below");
    EXPECT_EQ(model.CurRow(), 0);
    EXPECT_EQ(model.CurCol(), 1);
    // The edit field is hidden afterwards, and the toolbar is updated for the unchanged current
    // cell.
    EXPECT_FALSE(model.Field().Shown);
    EXPECT_EQ(view.Events.back(), "UpdateToolBar 0 1");
    ExpectSound();
}

TEST_F(TableStructure, TheNewRowOrColumnGoesRightAfterTheRectangleThatHoldsTheCurrentLine)
{
    struct Case {
        std::vector<std::string> picture;
        CellPos current;
        bool row;
        std::string expected;
    };
    const Case cases[] = {
        // Column 0 gets its new cell under the two-row rectangle, column 1 right under row 0.
        {{"ab", "ac"}, {0, 0}, true, "ab/a./.c/"},
        {{"aab", "aac"}, {0, 2}, true, "aab/aa./..c/"},
        // Rectangles wholly below move down whole.
        {{"ab", "cb", "cd"}, {0, 0}, true, "ab/.b/c./cd/"},
        {{"ab", "cd"}, {1, 1}, true, "ab/cd/../"},
        {{"aa", "bc"}, {0, 0}, false, "aa./b.c/"},
        {{"ab", "cb"}, {1, 0}, false, "a.b/c.b/"},
        {{"abb", "cdd"}, {0, 1}, false, "abb./cdd./"},
    };
    for (const auto& c : cases) {
        LoadPicture(c.picture);
        model.BeginEdit(c.current.Row, c.current.Col);
        ASSERT_TRUE(c.row ? model.AddRow() : model.AddCol());
        EXPECT_EQ(Picture(model.Grid()), c.expected) << c.picture[0] << (c.row ? " row" : " column");
        EXPECT_EQ(model.CurRow(), c.current.Row);
        EXPECT_EQ(model.CurCol(), c.current.Col);
        ExpectSound();
    }
    // None of these insertions shows a message.
    EXPECT_EQ(messages.TextsWithIcons(), std::vector<std::string>());
}

TEST_F(TableStructure, ColumnsAreInsertedAsWideAsTheCurrentColumn)
{
    TableGrid grid = GridFromPicture({"abc"});
    // Column 1 is 2000 twips wide, so a 2000-twip column follows it and the last edge moves from
    // 3500 to 5500.
    grid.ColEdges = {0, 1000, 3000, 3500};
    Load(model, grid);
    model.BeginEdit(0, 1);
    ASSERT_TRUE(model.AddCol());
    EXPECT_EQ(model.Grid().ColEdges, (Edges{0, 1000, 3000, 5000, 5500}));
}

TEST_F(TableStructure, AddingPastTheSizeLimitOrTheMostRowsOrColumnsIsRefused)
{
    struct Case {
        bool row;
        Edges edges;
        int current;
        bool added;
    };
    // Max_Rows + 1 edges make Max_Rows rows, which is already the most allowed, so one more row is
    // refused.
    Edges manyRows;
    for (int r = 0; r <= TableModel::Max_Rows; ++r)
        manyRows.push_back(static_cast<std::int16_t>(300 * r));
    Edges manyCols;
    for (int c = 0; c <= TableModel::Max_Cols; ++c)
        manyCols.push_back(static_cast<std::int16_t>(600 * c));
    // The limit is 30000 twips. 29700 + 405 = 30105 is refused and 29595 + 405 = 30000 is allowed.
    // With row 1 current, its 29190 twips are copied and refused. The columns work the same with
    // 1365-twip column 0 and 27270-twip column 1.
    const Case cases[] = {
        {true, {0, 405, 29700}, 0, false}, {true, {0, 405, 29595}, 0, true},  // exactly 30000
        {true, {0, 405, 29595}, 1, false}, {false, {0, 1365, 28635}, 0, true}, {false, {0, 1365, 28635}, 1, false},
        {true, manyRows, 0, false},        {false, manyCols, 0, false},
    };
    for (const auto& c : cases) {
        TableGrid grid;
        (c.row ? grid.RowEdges : grid.ColEdges) = c.edges;
        // Only one edge list was replaced, so the cell list is resized to match rows × columns.
        grid.Cells.assign(static_cast<std::size_t>(grid.Rows() * grid.Cols()), TableCell());
        Load(model, grid);
        model.BeginEdit(c.row ? c.current : 0, c.row ? 0 : c.current);
        // Earlier cases' messages are cleared so only this call's are counted.
        messages.shown.clear();

        EXPECT_EQ(c.row ? model.AddRow() : model.AddCol(), c.added) << c.edges.back() << " " << c.current;
        if (c.added) {
            EXPECT_EQ(messages.TextsWithIcons(), std::vector<std::string>());
            EXPECT_EQ((c.row ? model.Grid().RowEdges : model.Grid().ColEdges).back(), 30000);
        } else {
            EXPECT_EQ(messages.TextsWithIcons(), std::vector<std::string>{TOO_LARGE});
            // A refused add leaves the grid unchanged, records no undo, and keeps the edit field
            // shown.
            EXPECT_EQ(model.Grid(), grid);
            EXPECT_FALSE(model.UndoAvailable());
            EXPECT_TRUE(model.Field().Shown);
        }
    }
}

TEST_F(TableStructure, RemovingARowOrColumnShrinksTheRectanglesThatCrossIt)
{
    struct Case {
        std::vector<std::string> picture;
        CellPos current;
        bool row;
        std::string expected;
        CellPos after;
    };
    // A rectangle crossing the removed line loses one row or column. When the current cell
    // disappears or ends up covered, the nearest remaining master becomes current, e.g. (1, 0) of
    // "ab/cd" becomes (0, 0).
    const Case cases[] = {
        {{"ab", "ac", "ad"}, {1, 1}, true, "ab/ad/", {1, 1}},
        {{"ab", "cd"}, {1, 0}, true, "ab/", {0, 0}},
        // The cell moving up into the removed row is covered: the master becomes current.
        {{"ab", "cc"}, {0, 1}, true, "cc/", {0, 0}},
        {{"aab", "cde"}, {0, 2}, false, "aa/cd/", {0, 0}},
        // The covered cell moving into the removed column's place becomes the master.
        {{"aab", "aab"}, {0, 0}, false, ".b/.b/", {0, 0}},
        {{"ab", "cb"}, {0, 0}, false, "b/b/", {0, 0}},
    };
    for (const auto& c : cases) {
        LoadPicture(c.picture);
        model.BeginEdit(c.current.Row, c.current.Col);
        view.Events.clear();
        ASSERT_TRUE(c.row ? model.DelRow() : model.DelCol());
        EXPECT_EQ(Picture(model.Grid()), c.expected) << c.picture[0] << (c.row ? " row" : " column");
        EXPECT_EQ(model.CurRow(), c.after.Row) << c.expected;
        EXPECT_EQ(model.CurCol(), c.after.Col) << c.expected;
        EXPECT_EQ(view.Events.back(),
                  "UpdateToolBar " + std::to_string(c.after.Row) + " " + std::to_string(c.after.Col));
        ExpectSound();
    }
}

TEST_F(TableStructure, RemovingTheTopRowOfATallCellMakesTheCellBelowItsMasterWithItsOwnText)
{
    TableGrid grid = GridFromPicture({"ab", "ac", "ad", "ee", "ee"});
    grid.Cell(1, 0).Text = "kept while covered";
    // Row 0 is 405 twips high and row 1 495, so 'a' covers 1305 twips over rows 0 to 2.
    grid.RowEdges = {0, 405, 900, 1305, 1710, 2115};
    Load(model, grid);

    // The removed row is row 0. The covered (1, 0) takes over a's remaining two rows as a master
    // with its own text.
    ASSERT_TRUE(model.DelRow());

    EXPECT_EQ(Picture(model.Grid()), "kc/kd/ee/ee/");
    EXPECT_EQ(Cell(0, 0).Text, "kept while covered");
    EXPECT_EQ(Cell(0, 0).SizeVer, 2);
    EXPECT_EQ(Cell(2, 0), grid.Cell(3, 0));
    EXPECT_EQ(Cell(3, 1), grid.Cell(4, 1));
    // The rows below keep their heights: 495, then 405 three times.
    EXPECT_EQ(model.Grid().RowEdges, (Edges{0, 495, 900, 1305, 1710}));
    ExpectSound();
}

TEST_F(TableStructure, TheLastRowAndTheLastColumnStay)
{
    // A 1 × 1 grid: both removals are refused, and nothing goes onto the undo stack.
    LoadPicture({"a"});
    EXPECT_FALSE(model.DelRow());
    EXPECT_FALSE(model.DelCol());
    EXPECT_EQ(Picture(model.Grid()), "a/");
    EXPECT_FALSE(model.UndoAvailable());
}

TEST_F(TableStructure, MergingNeedsANeighbourOfTheSameHeightOrWidth)
{
    struct Case {
        std::vector<std::string> picture;
        bool hor;
        std::string expected;  // "" when refused
    };
    const Case cases[] = {
        {{"ab", "cb"}, true, ""},  {{"ab", "cd"}, true, "aa/cd/"},  {{"ab", "ab"}, true, "aa/aa/"},
        {{"aa", "bc"}, false, ""}, {{"ab", "cd"}, false, "ab/ad/"}, {{"aa", "bb"}, false, "aa/aa/"},
    };
    for (const auto& c : cases) {
        LoadPicture(c.picture);
        messages.shown.clear();
        // From (0, 0), SetSizeHor(1) joins the right neighbour only if both rectangles cover the
        // same rows. SetSizeVer(1) joins the one below only if they cover the same columns. A
        // joined 2 × 2 comes from two 1 × 2 halves.
        const bool merged = c.hor ? model.SetSizeHor(1) : model.SetSizeVer(1);
        EXPECT_EQ(merged, !c.expected.empty()) << c.picture[0] << c.picture[1];
        if (merged) {
            EXPECT_EQ(Picture(model.Grid()), c.expected);
            EXPECT_EQ(messages.TextsWithIcons(), std::vector<std::string>());
            EXPECT_TRUE(model.UndoAvailable());
        } else {
            EXPECT_EQ(Picture(model.Grid()), c.picture[0] + "/" + c.picture[1] + "/");
            EXPECT_EQ(messages.TextsWithIcons(), std::vector<std::string>{MERGE_REFUSED});
            EXPECT_FALSE(model.UndoAvailable());
        }
        ExpectSound();
    }
}

TEST_F(TableStructure, WithoutANeighbourOrASpanThereIsNothingToMergeOrUnmerge)
{
    LoadPicture({"ab"});
    model.BeginEdit(0, 1);
    EXPECT_FALSE(model.SetSizeHor(1));
    EXPECT_FALSE(model.SetSizeVer(1));
    EXPECT_FALSE(model.SetSizeHor(-1));
    EXPECT_FALSE(model.SetSizeVer(-1));
    // A step of 2 is refused as well, and none of these refusals shows a message.
    EXPECT_FALSE(model.SetSizeHor(2));
    EXPECT_EQ(messages.TextsWithIcons(), std::vector<std::string>());
    EXPECT_EQ(Picture(model.Grid()), "ab/");
}

TEST_F(TableStructure, MergeThenUnmergeGivesBackTheCoveredCellsAsTheyWere)
{
    for (const bool hor : {true, false}) {
        TableGrid grid =
            GridFromPicture(hor ? std::vector<std::string>{"abc"} : std::vector<std::string>{"a", "b", "c"});
        TableCell& second = hor ? grid.Cell(0, 1) : grid.Cell(1, 0);
        second.Text = "own text";
        second.BackColor = 0x00FF00;
        Load(model, grid);
        // Two merges of one step each cover three cells.
        ASSERT_TRUE(hor ? model.SetSizeHor(1) : model.SetSizeVer(1));
        ASSERT_TRUE(hor ? model.SetSizeHor(1) : model.SetSizeVer(1));
        EXPECT_EQ(Picture(model.Grid()), hor ? "aaa/" : "a/a/a/");
        EXPECT_EQ(model.SizeHor() * model.SizeVer(), 3);

        // An unmerge frees the last covered cell first.
        ASSERT_TRUE(hor ? model.SetSizeHor(-1) : model.SetSizeVer(-1));
        EXPECT_EQ(Picture(model.Grid()), hor ? "aac/" : "a/a/c/");
        ASSERT_TRUE(hor ? model.SetSizeHor(-1) : model.SetSizeVer(-1));
        // The grid equals the original again, so the freed cells' own text and colour were kept
        // while covered.
        EXPECT_EQ(model.Grid(), grid);
        ExpectSound();
    }
}

// The fake measurer fits 11 characters into the 1200 twips of text of one column, 24 into
// two columns; a line is 240 twips high, the room of one 405-twip row.
TEST_F(TableStructure, AHorizontalMergeWrapsTheTextWiderAndLeavesTheRowsAsTheyAre)
{
    // 17 characters wrap onto two lines in one column and fit on one line in two.
    TableGrid grid = GridFromPicture({"ab"});
    grid.Cell(0, 0).Text = "merged \r\r\ncells text";
    grid.Cell(0, 0).LineCount = 2;
    grid.RowEdges = {0, 645};
    Load(model, grid);

    ASSERT_TRUE(model.SetSizeHor(1));
    EXPECT_EQ(Cell(0, 0).Text, "merged cells text");
    EXPECT_EQ(Cell(0, 0).LineCount, 1);
    // Merging re-wraps the text but does not shrink the rows.
    EXPECT_EQ(model.Grid().RowEdges, (Edges{0, 645}));
    EXPECT_EQ(view.Events.back(), "UpdateToolBar 0 0");
}

TEST_F(TableStructure, AnUnmergedCellThatNoLongerFitsGrowsItsLastRow)
{
    struct Case {
        std::vector<std::string> picture;
        Edges rows;
        bool hor;
        Edges expected;
    };
    // Two lines need 2 × 240 + 165 = 645 twips. A row of 405 grows by 240 and one of 500 by 145,
    // and the rows below move with it.
    const Case cases[] = {
        {{"aa", ".."}, {0, 405, 810}, true, {0, 645, 1050}},
        // Two rows held the two lines; the first alone grows by the missing 240 twips.
        {{"a", "a"}, {0, 405, 810}, false, {0, 645, 1050}},
        {{"a", "a"}, {0, 500, 1000}, false, {0, 645, 1145}},
    };
    for (const auto& c : cases) {
        TableGrid grid = GridFromPicture(c.picture);
        grid.RowEdges = c.rows;
        grid.Cell(0, 0).Text = c.hor ? "merged cells text" : "merged \r\r\ncells text";
        grid.Cell(0, 0).LineCount = c.hor ? 1 : 2;
        Load(model, grid);
        ASSERT_TRUE(c.hor ? model.SetSizeHor(-1) : model.SetSizeVer(-1));
        EXPECT_EQ(Cell(0, 0).Text, "merged \r\r\ncells text");
        EXPECT_EQ(Cell(0, 0).LineCount, 2);
        EXPECT_EQ(model.Grid().RowEdges, c.expected) << c.rows[1];
        ExpectSound();
    }
}

TEST_F(TableStructure, ACellFreedByAnUnmergeIsMeasuredForItsOwnBox)
{
    // Its text was last measured while it was a master cell of two columns.
    TableGrid grid = GridFromPicture({"aaa"});
    // 15 characters wrap in one 1365-twip column, which holds only 11 across its 1200 twips of
    // text.
    grid.Cell(0, 2).Text = "freed cell text";
    Load(model, grid);
    ASSERT_TRUE(model.SetSizeHor(-1));
    EXPECT_EQ(Picture(model.Grid()), "aaf/");
    EXPECT_EQ(Cell(0, 2).Text, "freed cell \r\r\ntext");
    EXPECT_EQ(Cell(0, 2).LineCount, 2);
    // Two lines need 2 × 240 + 165 = 645 twips, so the single row grows to that.
    EXPECT_EQ(model.Grid().RowEdges, (Edges{0, 645}));
}

TEST_F(TableStructure, RectanglesThatChangeSizeWithARowOrColumnKeepTheirTextsFitting)
{
    // (0, 0) spans rows 0 and 1; a row inserted under row 0 takes the place of the taller
    // row 1 in it, so its two lines need 240 more twips.
    TableGrid rows = GridFromPicture({"ab", "ac"});
    rows.RowEdges = {0, 405, 1200};
    rows.Cell(0, 0).Text = "aaaa bbbb \r\r\ncccc dddd \r\r\neeee";
    rows.Cell(0, 0).LineCount = 3;
    Load(model, rows);
    // Three lines need 3 × 240 + 165 = 885 twips. After the insert 'a' covers row 0 (405) and the
    // new row, which grows to 480 to supply them, while the old 795-twip row moves to 885–1680.
    ASSERT_TRUE(model.AddRow());
    EXPECT_EQ(model.Grid().RowEdges, (Edges{0, 405, 885, 1680}));
    ExpectSound();

    // Removing a column narrows the text of the cell spanning it, which wraps again.
    TableGrid cols = GridFromPicture({"aa", "bc"});
    cols.Cell(0, 0).Text = "merged cells text";
    Load(model, cols);
    // With (1, 1) current, column 1 is removed and 'a' shrinks to one column.
    model.BeginEdit(1, 1);
    ASSERT_TRUE(model.DelCol());
    EXPECT_EQ(Picture(model.Grid()), "m/b/");
    EXPECT_EQ(Cell(0, 0).Text, "merged \r\r\ncells text");
    // The re-wrapped text needs 645 twips, so row 0 grows from 405 to 645 and row 1 moves down.
    EXPECT_EQ(model.Grid().RowEdges, (Edges{0, 645, 1050}));
    ExpectSound();
}

TEST_F(TableStructure, UndoRestoresTheTableBeforeTheLastOperationOnce)
{
    TableGrid grid = GridFromPicture({"aab", "cde", "cfg"});
    grid.ColEdges = {0, 1000, 2500, 4000};
    grid.Cell(0, 1).Text = "covered";
    Load(model, grid);
    // Removing column 1 shrinks 'a' to one column and drops d and f.
    model.BeginEdit(1, 1);
    ASSERT_TRUE(model.DelCol());
    EXPECT_EQ(Picture(model.Grid()), "ab/ce/cg/");

    view.Events.clear();
    // Undo restores the whole grid, including covered texts, returns to (1, 1), and redraws before
    // updating the toolbar.
    model.Undo();
    EXPECT_EQ(model.Grid(), grid);
    EXPECT_FALSE(model.UndoAvailable());
    EXPECT_EQ(view.Events, (std::vector<std::string>{"DrawAll", "UpdateToolBar 1 1"}));
    // Only one step is kept, so a second Undo changes nothing.
    model.Undo();
    EXPECT_EQ(model.Grid(), grid);
    ExpectSound();
}

TEST_F(TableStructure, UndoKeepsWhatWasTypedBeforeTheOperation)
{
    LoadPicture({"ab"});
    model.BeginEdit(0, 1);
    model.SetFieldSelection(1, 0);
    model.TypeText("typed");
    // The state saved for undo already holds the text typed in the open field.
    ASSERT_TRUE(model.AddRow());
    model.Undo();
    EXPECT_EQ(Picture(model.Grid()), "ab/");
    EXPECT_EQ(Cell(0, 1).Text, "btyped");
}

TEST_F(TableStructure, ARowBorderMovedUpKeepsRoomForItsRowsTallestText)
{
    // Row 0 is 1000 twips high; (0, 1) needs 2 lines (480 + 165), (0, 0) one.
    TableGrid grid = GridFromPicture({"ab", "cd"});
    grid.RowEdges = {0, 1000, 1405};
    grid.Cell(0, 1).LineCount = 2;
    Load(model, grid);
    model.BeginEdit(0, 0, false);

    // Row 0 must keep 645 twips for the two lines of (0, 1). -600 would leave 400, so the delta is
    // cut to 1000 - 645 = 355. Smaller moves and growth pass unchanged.
    EXPECT_EQ(model.RowResizeDelta(-600), -355);
    EXPECT_EQ(model.RowResizeDelta(-100), -100);
    EXPECT_EQ(model.RowResizeDelta(300), 300);
    // ResizeRow applies the cut delta and can be undone.
    ASSERT_TRUE(model.ResizeRow(-600));
    EXPECT_EQ(model.Grid().RowEdges, (Edges{0, 645, 1050}));
    EXPECT_TRUE(model.UndoAvailable());
}

TEST_F(TableStructure, AColumnBorderMovedLeftKeepsTwentyPixelsOfText)
{
    LoadPicture({"ab"});
    model.BeginEdit(0, 0, false);
    // 1365 - 15 - 150 = 1200 twips of text.
    EXPECT_EQ(model.ColResizeDelta(-1000), -900);
    EXPECT_EQ(model.ColResizeDelta(-900), -900);
    ASSERT_TRUE(model.ResizeCol(-1000));
    // Column 0 ends at 1365 - 900 = 465, and column 1 keeps its 1365 twips.
    EXPECT_EQ(model.Grid().ColEdges, (Edges{0, 465, 1830}));
}

TEST_F(TableStructure, ANarrowerColumnWrapsTheTextsOverItAndGrowsTheirRows)
{
    // (1, 0) spans both columns; dragging the first one narrower wraps it too.
    TableGrid grid = GridFromPicture({"ab", "cc"});
    grid.Cell(0, 0).Text = "eleven char";
    grid.Cell(1, 0).Text = "twenty-four characters!!";
    Load(model, grid);
    model.BeginEdit(0, 0, false);
    // Narrowing column 0 by 105 twips makes both texts wrap to two lines, so each row grows to 645
    // twips.
    ASSERT_TRUE(model.ResizeCol(-105));
    EXPECT_EQ(Cell(0, 0).Text, "eleven \r\r\nchar");
    EXPECT_EQ(Cell(1, 0).Text, "twenty-four \r\r\ncharacters!!");
    EXPECT_EQ(model.Grid().RowEdges, (Edges{0, 645, 1290}));
}

TEST_F(TableStructure, ABorderDragPastTheSizeLimitIsRefusedInTheDirectionDragged)
{
    TableGrid grid = GridFromPicture({"ab"});
    grid.ColEdges = {0, 1365, 29900};
    Load(model, grid);
    model.BeginEdit(0, 0, false);
    // 29900 + 200 = 30100 twips is past the 30000 limit, so widening is refused with a message and
    // the grid is unchanged.
    EXPECT_FALSE(model.ResizeCol(200));
    EXPECT_EQ(messages.TextsWithIcons(), std::vector<std::string>{TOO_LARGE});
    EXPECT_EQ(model.Grid(), grid);
    // A wide table still lets its rows grow.
    EXPECT_TRUE(model.ResizeRow(200));
    // The single row grows from 405 to 605 twips, since only the direction dragged is checked.
    EXPECT_EQ(model.Grid().RowEdges, (Edges{0, 605}));
}

}  // namespace
}  // namespace pagestead
