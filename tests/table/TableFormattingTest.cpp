/*
 * Tests the table model's formatting: margin and border width with their clamps and their effect
 * on column and row edges, the size limit that refuses such a change, rewrapping when the room for
 * text shrinks, colours and alignments for the current and selected cells, fonts that set the line
 * height, links, and the border colour with its undo. Each test loads a default grid or a picture
 * through the fixture, makes one change, and checks the grid, the model's getters, the view's
 * events and the undo state.
 */
#include "table/TableTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace pagestead {
namespace {

using test::GridFromPicture;
using test::Load;
using test::Picture;
using test::TableModelFixture;

using Edges = std::vector<std::int16_t>;

const std::string TOO_LARGE = "warning: Maximum size of table has been reached!";

class TableFormatting : public TableModelFixture {};

TEST_F(TableFormatting, AMarginIsClampedAndWidensEveryColumnAndRowByTwiceTheChange)
{
    struct Case {
        int value;
        std::int16_t border;
        int margin;
        Edges cols;
        Edges rows;
    };
    // The cases are consistent with a starting margin of 75: each column and row changes by twice
    // the margin's change, e.g. 75 to 225 gives 1365 + 300 = 1665 and 405 + 300 = 705. 300 is
    // clamped to 225, and a margin below the border width is raised to it (5 becomes 30).
    const Case cases[] = {
        {300, 15, 225, {0, 1665, 3330, 4995}, {0, 705, 1410}},
        {5, 30, 30, {0, 1275, 2550, 3825}, {0, 315, 630}},
        {10, 15, 15, {0, 1245, 2490, 3735}, {0, 285, 570}},
        {100, 15, 100, {0, 1415, 2830, 4245}, {0, 455, 910}},
    };
    for (const auto& c : cases) {
        TableGrid grid;
        grid.BorderWidth = c.border;
        Load(model, grid);
        ASSERT_TRUE(model.SetMargin(c.value)) << c.value;
        EXPECT_EQ(model.Margin(), c.margin) << c.value;
        EXPECT_EQ(model.Grid().ColEdges, c.cols) << c.value;
        EXPECT_EQ(model.Grid().RowEdges, c.rows) << c.value;
        // The text width stays 1200 in every case, e.g. 1665 - 2 * 225 - 15.
        EXPECT_EQ(model.Grid().TextWidth(1, 2), 1200);
        EXPECT_TRUE(model.UndoAvailable());
    }
}

TEST_F(TableFormatting, ABorderWidthIsClampedToTheMarginAndZeroHidesTheBorders)
{
    struct Case {
        int value;
        std::int16_t margin;
        int width;
        bool visible;
        Edges cols;
    };
    // A width of zero or below hides the borders, stores 15 and leaves the edges alone. Otherwise
    // each column widens by twice the change from 15, e.g. 15 to 75 gives 1365 + 120 = 1485.
    const Case cases[] = {
        {60, 30, 30, true, {0, 1395, 2790, 4185}},  {45, 30, 45, true, {0, 1425, 2850, 4275}},
        {0, 75, 15, false, {0, 1365, 2730, 4095}},  {-5, 75, 15, false, {0, 1365, 2730, 4095}},
        {100, 75, 75, true, {0, 1485, 2970, 4455}},
    };
    for (const auto& c : cases) {
        TableGrid grid;
        grid.Margin = c.margin;
        Load(model, grid);
        ASSERT_TRUE(model.SetBorderWidth(c.value)) << c.value;
        EXPECT_EQ(model.BorderWidth(), c.width) << c.value;
        EXPECT_EQ(model.BorderVisible(), c.visible) << c.value;
        EXPECT_EQ(model.Grid().ColEdges, c.cols) << c.value;
    }
}

TEST_F(TableFormatting, UndoShowsTheBordersThatAWidthOfZeroHid)
{
    Load(model, TableGrid());
    // Hiding the borders with a width of zero is undone like any other change.
    ASSERT_TRUE(model.SetBorderWidth(0));
    model.Undo();
    EXPECT_EQ(model.Grid(), TableGrid());
}

TEST_F(TableFormatting, AMarginOrBorderThatWouldMakeTheTablePassTheSizeLimitIsRefused)
{
    TableGrid grid;
    // A margin of 100 adds 50 twips to each of the 3 columns and a width of 45 adds 60, so the
    // last edge would reach 30050 or 30080.
    grid.ColEdges = {0, 1365, 2730, 29900};
    for (const auto& change : std::vector<std::function<bool()>>{[&] { return model.SetMargin(100); },
                                                                 [&] { return model.SetBorderWidth(45); }}) {
        Load(model, grid);
        messages.shown.clear();
        EXPECT_FALSE(change());
        EXPECT_EQ(messages.TextsWithIcons(), std::vector<std::string>{TOO_LARGE});
        // Refused changes leave the grid as loaded and make no snapshot.
        EXPECT_EQ(model.Grid(), grid);
        EXPECT_FALSE(model.UndoAvailable());
    }
}

TEST_F(TableFormatting, ASmallerMarginWrapsMergedTextsNarrowerAndGrowsTheirRows)
{
    // Two columns of 1245 twips at a margin of 15 leave 2445 twips of text: 23 characters.
    TableGrid grid = GridFromPicture({"aa"});
    grid.Cell(0, 0).Text = "abcdefghijklmnopqrstuvwx";
    Load(model, grid);
    ASSERT_TRUE(model.SetMargin(15));
    // The 24th character goes to a second line. The row shrinks by 120 with the margin, then gains
    // 240 for that line: 405 - 120 + 240 = 525.
    EXPECT_EQ(Cell(0, 0).Text, "abcdefghijklmnopqrstuvw\r\r\nx");
    EXPECT_EQ(Cell(0, 0).LineCount, 2);
    EXPECT_EQ(model.Grid().ColEdges, (Edges{0, 1245, 2490}));
    EXPECT_EQ(model.Grid().RowEdges, (Edges{0, 525}));
}

TEST_F(TableFormatting, CellFormattingGoesToTheCurrentAndEverySelectedCell)
{
    struct Case {
        const char* name;
        std::function<void(TableModel&)> write;
        std::function<std::int32_t(const TableCell&)> read;
        std::function<std::int32_t(const TableModel&)> readModel;
        std::int32_t value;
    };
    // Each setter writes one field; read gives it back from a cell and readModel from the model's
    // getter.
    const Case cases[] = {
        {"BackColor", [](TableModel& m) { m.SetBackColor(0x123456); }, [](const TableCell& c) { return c.BackColor; },
         [](const TableModel& m) { return m.BackColor(); }, 0x123456},
        {"ForeColor", [](TableModel& m) { m.SetForeColor(0x654321); }, [](const TableCell& c) { return c.ForeColor; },
         [](const TableModel& m) { return m.ForeColor(); }, 0x654321},
        {"AlignHorizontal", [](TableModel& m) { m.SetAlignHorizontal(2); },
         [](const TableCell& c) { return c.AlignHorizontal; }, [](const TableModel& m) { return m.AlignHorizontal(); },
         2},
        {"AlignVertical", [](TableModel& m) { m.SetAlignVertical(1); },
         [](const TableCell& c) { return c.AlignVertical; }, [](const TableModel& m) { return m.AlignVertical(); }, 1},
    };
    for (const auto& c : cases) {
        LoadPicture({"abc", "def"});
        model.BeginEdit(0, 0);
        // From the current (0, 0), the rectangle to (1, 1) takes four cells; column 2 must stay as
        // it was.
        model.SelectTo(1, 1);
        const TableCell before = Cell(0, 2);
        view.Events.clear();

        c.write(model);

        for (const CellPos at : {CellPos{0, 0}, CellPos{0, 1}, CellPos{1, 0}, CellPos{1, 1}})
            EXPECT_EQ(c.read(Cell(at.Row, at.Col)), c.value) << c.name << " " << at.Row << at.Col;
        EXPECT_EQ(Cell(0, 2), before) << c.name;
        EXPECT_EQ(c.read(Cell(1, 2)), c.read(before)) << c.name;
        EXPECT_EQ(c.readModel(model), c.value) << c.name;
        // Only the four changed cells are redrawn, and the rows keep their height.
        EXPECT_EQ(view.Events,
                  (std::vector<std::string>{"DrawCell 0 0", "DrawCell 0 1", "DrawCell 1 0", "DrawCell 1 1"}))
            << c.name;
        EXPECT_EQ(model.Grid().RowEdges, (Edges{0, 405, 810}));
        EXPECT_TRUE(model.UndoAvailable());
    }
}

TEST_F(TableFormatting, ANewFontSetsTheLineHeightWrapsAgainAndGrowsTheRowsItNeeds)
{
    TableGrid grid = GridFromPicture({"ab", "cd"});
    grid.Cell(0, 0).Text = "ten chars!";
    grid.Cell(1, 1).Text = "ten chars! and more";
    Load(model, grid);
    model.BeginEdit(0, 0);

    Font font = Font::Make("Arial", 20, true);
    font.Strikethrough = true;
    font.Charset = 2;
    model.SetFont(font);

    EXPECT_EQ(Cell(0, 0).Font, font);
    // Only the current cell takes the font; (1, 1) keeps the default Tahoma 9.75. Its 10
    // characters still fit one line.
    EXPECT_EQ(Cell(0, 0).LineHeight, 400);
    EXPECT_EQ(Cell(0, 0).Text, "ten chars!");
    EXPECT_EQ(Cell(1, 1).Font, Font::Make("Tahoma", 9.75));
    EXPECT_EQ(model.Font(), font);
    // One line of 400 twips needs 160 more than a 405-twip row gives.
    EXPECT_EQ(model.Grid().RowEdges, (Edges{0, 565, 970}));

    // A selected cell whose text wraps at the new font grows as well.
    model.SelectTo(1, 1);
    // Setting the font again reaches the selected (1, 1) too, which now wraps after "ten chars! ".
    // Row 1 grows from 405 to 965 twips, and the whole table is redrawn.
    model.SetFont(font);
    EXPECT_EQ(Cell(1, 1).Text, "ten chars! \r\r\nand more");
    EXPECT_EQ(Cell(1, 1).LineCount, 2);
    EXPECT_EQ(model.Grid().RowEdges, (Edges{0, 565, 1530}));
    EXPECT_EQ(view.Events.back(), "DrawAll");
}

TEST_F(TableFormatting, ALinkGoesToTheCurrentCellOnlyAndUnderlinesIt)
{
    LoadPicture({"ab"});
    model.BeginEdit(0, 0);
    model.SelectTo(0, 1);
    // Unlike colours, a link is set on the current cell only, even with (0, 1) selected, and
    // underlines its font.
    model.SetLinkID(3);
    EXPECT_EQ(model.LinkID(), 3);
    EXPECT_TRUE(Cell(0, 0).Font.Underline);
    EXPECT_EQ(Cell(0, 1).LinkID, 0);
    EXPECT_FALSE(Cell(0, 1).Font.Underline);
    // Clearing the link with 0 takes the underline away.
    model.SetLinkID(0);
    EXPECT_EQ(model.LinkID(), 0);
    EXPECT_FALSE(Cell(0, 0).Font.Underline);
}

TEST_F(TableFormatting, ABorderColourLeavesTheEditFieldAsItIsAndUndoKeepsItsText)
{
    LoadPicture({"ab"});
    model.BeginEdit(0, 0);
    model.SetFieldSelection(1, 0);
    model.TypeText("lpha");
    view.Events.clear();

    // The colour change keeps the field shown with its uncommitted text and redraws the table
    // once.
    model.SetBorderColor(0x0000FF);
    EXPECT_EQ(model.BorderColor(), 0x0000FF);
    EXPECT_TRUE(model.Field().Shown);
    EXPECT_EQ(model.Field().Text, "alpha");
    EXPECT_EQ(view.Events, std::vector<std::string>{"DrawAll current"});

    // Undo restores colour 0 and hides the field, yet the typed text stays committed in the cell.
    model.Undo();
    EXPECT_EQ(model.BorderColor(), 0);
    EXPECT_FALSE(model.Field().Shown);
    EXPECT_EQ(Cell(0, 0).Text, "alpha");
}

}  // namespace
}  // namespace pagestead
