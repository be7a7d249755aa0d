/*
 * Checks the object side of classObjTable: the defaults of a new table and the passing of its grid
 * to and from the editing model. It also checks link creation through a scripted link dialog,
 * CopyProperties, and the pruning of links no master cell uses. SampleTable builds one table that
 * differs from a new one in every value, so copies and round trips show which fields move.
 * ScriptedLinkEditor stands in for the dialog, applying a fixed action and data or cancelling.
 */
#include "objects/Dialogs.h"
#include "table/TableTestSupport.h"
#include "table/classObjTable.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

using test::GridFromPicture;
using test::Picture;
using test::TableModelFixture;

// Answers the link dialog: confirms with the given action and data, or cancels.
class ScriptedLinkEditor final : public LinkEditor {
public:
    // Every call records its bEnableTip, so a test can check how often the dialog opened and how.
    bool EditLink(classLink& link, bool bEnableTip) override
    {
        Tips.push_back(bEnableTip);
        // A cancel returns false and leaves the link untouched.
        if (!Confirm)
            return false;
        link.Action = Action;
        link.Data = Data;
        return true;
    }
    bool Confirm = true;
    std::int32_t Action = 2;
    std::string Data = "Home\\News|news|0";
    std::vector<bool> Tips;
};

classLink Link(std::int16_t id, std::int32_t action, std::string data)
{
    classLink link;
    link.Id = id;
    link.Action = action;
    link.Data = std::move(data);
    return link;
}

// A table with merged cells, fonts, colours and two links, unlike a new one everywhere.
classObjTable SampleTable()
{
    classObjTable table;
    table.Key = "4_02";
    table.Index = 3;
    table.Filled = true;
    table.Hor = 2;
    table.Ver = 1;
    table.AlignHorizontal = 0;
    table.Aspect.BorderWidth = 2;
    table.Aspect.Title = "Hours";
    // 'a' spans two columns of row 0 and 'c' two rows of column 0. The covered cell (0, 1) still
    // keeps text of its own.
    table.Grid = GridFromPicture({"aab", "cde", "cfg"});
    table.Grid.ColEdges = {0, 1200, 2800, 4100};
    table.Grid.RowEdges = {0, 435, 900, 1335};
    table.Grid.BorderWidth = 30;
    table.Grid.BorderVisible = false;
    table.Grid.BorderColor = 0x336699;
    table.Grid.Margin = 90;
    // The master cell d at (1, 1) uses link 1, and g at (2, 2) uses link 3.
    TableCell& d = table.Grid.Cell(1, 1);
    d.Font = Font::Make("Georgia", 12, true);
    d.Font.Underline = true;
    d.LineHeight = 240;
    d.ForeColor = 0x0000FF;
    d.BackColor = 0xEEEEEE;
    d.AlignHorizontal = 2;
    d.AlignVertical = 1;
    d.LinkID = 1;
    table.Grid.Cell(2, 2).LinkID = 3;
    table.Grid.Cell(0, 1).Text = "kept under (0, 0)";
    table.Links = {Link(1, 4, "http://example.com|1"), Link(3, 6, "")};
    return table;
}

class TableObject : public TableModelFixture {};

TEST_F(TableObject, ANewTableIsTwoRowsOfThreeColumns)
{
    const classObjTable table;
    // The TableMain holds both edge lists, then the grid's border width 15, visibility true,
    // colour 0 and margin 75.
    EXPECT_EQ(table.ObjType(), 4);
    EXPECT_EQ(table.Grid.ColEdges, (std::vector<std::int16_t>{0, 1365, 2730, 4095}));
    EXPECT_EQ(table.Grid.RowEdges, (std::vector<std::int16_t>{0, 405, 810}));
    EXPECT_EQ(table.TableWidth(), 4110);
    EXPECT_EQ(table.Height(), 55);
    // CheckSpans gives an empty string for a grid whose spans agree.
    EXPECT_EQ(table.Grid.CheckSpans(), "");
    EXPECT_EQ(table.GetPropertiesMain(), (TableMain{{0, 1365, 2730, 4095}, {0, 405, 810}, 15, true, 0, 75}));
    EXPECT_EQ(table.GetPropertiesItem(1, 2), TableCell());
}

TEST_F(TableObject, TheGridGoesIntoTheEditorAndComesBackWithItsEdits)
{
    const classObjTable table = SampleTable();
    // BeginEdit on a model without a grid must do nothing rather than fail.
    model.BeginEdit(0, 0);  // an empty editor has nothing to edit
    LoadPicture({"...", "..."});
    // Setting the current cell to (1, 2) first shows that SetData resets it to (0, 0).
    model.BeginEdit(1, 2);
    view.Events.clear();

    // SetData puts the whole grid into the model, including covered cells' own texts, and asks the
    // view to redraw everything.
    table.SetData(model);
    EXPECT_EQ(model.CurRow(), 0);
    EXPECT_EQ(model.CurCol(), 0);
    EXPECT_EQ(model.Grid(), table.Grid);
    EXPECT_EQ(view.Events.back(), "DrawAll");
    EXPECT_EQ(model.GetDataItem(1, 1), table.GetPropertiesItem(1, 1));

    model.BeginEdit(2, 1);
    // The typed text goes in after the 'f' already in the cell.
    model.SetFieldSelection(1, 0);
    model.TypeText(" and more");

    classObjTable back;
    // GetData takes only the grid, so a fresh object keeps its own Filled and Links.
    back.GetData(model);
    TableGrid expected = table.Grid;
    expected.Cell(2, 1).Text = "f and more";
    EXPECT_EQ(back.Grid, expected);
    // The object's own values stay: Filled is the panel's to set.
    EXPECT_FALSE(back.Filled);
    EXPECT_TRUE(back.Links.empty());
}

TEST_F(TableObject, AddLinkCreatesEditsOrRemovesTheLinkOfACell)
{
    struct Case {
        const char* name;
        std::vector<classLink> links;
        std::int16_t linkID;
        bool confirm;
        std::int32_t action;
        std::int16_t result;
        std::vector<classLink> after;
    };
    // An Id of 0, or one no link has, makes a new link with the smallest Id not in use. Action 1
    // means no target: nothing is added and 0 comes back, as after a cancel. Editing returns the
    // same Id, and a cancelled edit keeps the old values.
    const Case cases[] = {
        {"first link", {}, 0, true, 2, 1, {Link(1, 2, "Home\\News|news|0")}},
        {"second link", {Link(1, 5, "a@b.c")}, 0, true, 2, 2, {Link(1, 5, "a@b.c"), Link(2, 2, "Home\\News|news|0")}},
        {"the smallest free Id",
         {Link(2, 5, "a@b.c")},
         0,
         true,
         2,
         1,
         {Link(2, 5, "a@b.c"), Link(1, 2, "Home\\News|news|0")}},
        {"no link target", {}, 0, true, 1, 0, {}},
        {"cancelled", {Link(1, 5, "a@b.c")}, 0, false, 2, 0, {Link(1, 5, "a@b.c")}},
        {"an unknown Id is a new link", {}, 4, true, 2, 1, {Link(1, 2, "Home\\News|news|0")}},
        {"edited", {Link(1, 5, "a@b.c")}, 1, true, 2, 1, {Link(1, 2, "Home\\News|news|0")}},
        {"edit cancelled", {Link(1, 5, "a@b.c")}, 1, false, 2, 1, {Link(1, 5, "a@b.c")}},
        // The link stays, unused, until the panel is prepared again.
        {"edited to no link", {Link(1, 5, "a@b.c")}, 1, true, 1, 0, {Link(1, 1, "Home\\News|news|0")}},
    };
    for (const auto& c : cases) {
        classObjTable table;
        table.Links = c.links;
        ScriptedLinkEditor editor;
        editor.Confirm = c.confirm;
        editor.Action = c.action;
        EXPECT_EQ(table.AddLink(editor, c.linkID), c.result) << c.name;
        EXPECT_EQ(table.Links, c.after) << c.name;
        // In every case the dialog opens exactly once, with tips disabled.
        EXPECT_EQ(editor.Tips, std::vector<bool>{false}) << c.name;
    }
}

TEST_F(TableObject, CopyPropertiesMakesACopyThatKeepsItsKeyAndIndex)
{
    const classObjTable source = SampleTable();
    classObjTable copy;
    copy.Key = "4_07";
    copy.Index = 5;
    copy.Links = {Link(1, 8, "its own")};
    copy.HTMLCode = "old";
    copy.ReBuild = false;

    // The content is copied and the identity kept. HTMLCode is cleared and ReBuild set, so the
    // copy is built again.
    copy.CopyProperties(source);

    EXPECT_EQ(copy.Key, "4_07");
    EXPECT_EQ(copy.Index, 5);
    EXPECT_EQ(copy.Grid, source.Grid);
    EXPECT_EQ(copy.Links, source.Links);
    EXPECT_EQ(copy.Aspect, source.Aspect);
    EXPECT_EQ(copy.Filled, true);
    EXPECT_EQ(copy.Hor, 2);
    EXPECT_EQ(copy.AlignHorizontal, 0);
    EXPECT_EQ(copy.HTMLCode, "");
    EXPECT_TRUE(copy.ReBuild);
}

TEST_F(TableObject, LinksNoMasterCellPointsToAreDropped)
{
    classObjTable table = SampleTable();
    table.Links.push_back(Link(2, 6, ""));
    table.Grid.Cell(0, 2).LinkID = 2;  // b is a master cell
    table.Grid.Cell(0, 1).LinkID = 4;  // covered
    table.Links.push_back(Link(4, 6, ""));
    table.Links.push_back(Link(5, 6, ""));
    // Link 2 on master b stays. Link 4 on the covered (0, 1) and link 5, used by no cell, are
    // removed. The survivors keep their order, and the grid is not changed.
    table.RemoveUnusedLinks();
    std::vector<std::int16_t> ids;
    for (const auto& link : table.Links)
        ids.push_back(link.Id);
    EXPECT_EQ(ids, (std::vector<std::int16_t>{1, 3, 2}));
    EXPECT_EQ(Picture(table.Grid), "aab/cde/cfg/");
}

}  // namespace
}  // namespace pagestead
