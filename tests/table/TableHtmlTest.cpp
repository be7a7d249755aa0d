/*
 * Checks the HTML that classObjTable::BuildHTML writes for a table grid, comparing whole strings
 * character by character. Each fixture gives the table a site with an export folder, a one-column
 * page and a filled table, and Build swaps in a grid before each build. Every cell becomes an
 * absolutely placed DIV inside one relatively placed outer DIV. Sizes come from twips at 15 to the
 * pixel plus the border. The tests cover which columns fit the page, cell styles and alignment,
 * text encoding, links, unfilled tables and the rounded height.
 */
#include "TestSupport.h"
#include "document/classPage.h"
#include "document/classSite.h"
#include "table/TableTestSupport.h"
#include "table/classObjTable.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

using test::GridFromPicture;

// A table built for a page of one column with a vertical menu: 586 pixels wide, unless a
// test gives the page more columns.
class TableHtml : public ::testing::Test {
protected:
    // BuildHTML needs the export folder, the page and a filled table. A later test shows that with
    // Filled false it returns false and builds nothing.
    TableHtml()
    {
        site.SetExportFolder(m_folder.path().string());
        page.Key = "shop";
        page.Cols = 1;
        table.Key = "4_00";
        table.Filled = true;
        table.Hor = 1;
        table.Ver = 1;
    }

    // A table of one cell, 1365 twips wide and 810 high, holding "text".
    static TableGrid OneCell()
    {
        // Only the bottom edge is replaced, so the single row is 810 twips high (two default rows)
        // and leaves room for vertical alignment.
        TableGrid grid = GridFromPicture({"."});
        grid.RowEdges = {0, 810};
        grid.Cell(0, 0).Text = "text";
        return grid;
    }

    // Each call overwrites the table's grid and HTMLCode, so a test may build several times in a
    // row. A failed build is reported, but the stale HTMLCode is still returned.
    std::string Build(const TableGrid& grid)
    {
        table.Grid = grid;
        EXPECT_TRUE(table.BuildHTML(site, page));
        return table.HTMLCode;
    }

    // A program folder that lives as long as the fixture and receives the export.
    test::ScopedProgramFolder m_folder;
    classSite site;
    classPage page;
    classObjTable table;
};

// The element of an unchanged cell of a new table at the given pixels.
std::string DefaultCell(const std::string& top, const std::string& left, const std::string& text = "")
{
    // 92 px is 1365 / 15 = 91 px of column plus 1 px of the 15-twip border, and 28 px is 405 / 15
    // + 1. The text is appended without encoding.
    return "<DIV style=\"position: absolute; box-sizing: border-box; top:" + top + "px; left:" + left +
           "px; width:92px; height:28px; border: 1px solid #000000; background-color: #FFFFFF; padding: 5px; "
           "font-family: Tahoma; color: #000000; font-size: 10pt; text-align: left; \">" +
           text + "</DIV>";
}

TEST_F(TableHtml, ANewTableWithOneTextGivesEveryCellColumnByColumnInABoxOfItsSize)
{
    // A default grid is 2 rows by 3 columns, and only (0, 0) gets text.
    TableGrid grid;
    grid.Cell(0, 0).Text = "Hello";
    // Cells come column by column: tops 0 and 27, lefts 0, 91 and 182. The outer box is (4095 +
    // 15) / 15 = 274 px wide and (810 + 15) / 15 = 55 px high.
    EXPECT_EQ(Build(grid),
              "<DIV style=\"position: relative; height:55px; width:274px\">\r\n"
              "<DIV style=\"position: absolute; box-sizing: border-box; top:0px; left:0px; width:92px; height:28px; "
              "border: 1px solid #000000; background-color: #FFFFFF; padding: 5px; font-family: Tahoma; "
              "color: #000000; font-size: 10pt; text-align: left; \">Hello</DIV>" +
                  DefaultCell("27", "0") + DefaultCell("0", "91") + DefaultCell("27", "91") + DefaultCell("0", "182") +
                  DefaultCell("27", "182") +
                  "\r\n"
                  "</DIV>");
    EXPECT_EQ(table.Height_Content, 55);
    EXPECT_EQ(table.Height(), 55);
    // TableWidth is in twips: the last column edge 4095 plus the 15-twip border.
    EXPECT_EQ(table.TableWidth(), 4110);
}

TEST_F(TableHtml, TheColumnsFromTheFirstThatDoesNotFitTheObjectAreLeftOut)
{
    struct Case {
        std::vector<std::string> picture;
        std::int16_t pageCols;
        std::int16_t frame;  // the frame takes 14 pixels of the width
        std::string cells;
        std::string width;
    };
    // The cells of columns 0 and 1; each case appends what else it keeps.
    const std::string twoColumns =
        DefaultCell("0", "0") + DefaultCell("27", "0") + DefaultCell("0", "91") + DefaultCell("27", "91");
    const Case cases[] = {
        // 189 pixels: 2835 twips hold the first two columns (2745 with a border).
        {{"...", "..."}, 3, 0, twoColumns, "183"},
        // 288 - 14 = 274 pixels: exactly the whole table.
        {{"...", "..."}, 2, 1, twoColumns + DefaultCell("0", "182") + DefaultCell("27", "182"), "274"},
        // A cell of the first column reaching past the width drops that column with the rest.
        {{"aaa", "..."}, 3, 0, "", "0"},
        {{"...", "..."}, 6, 0, "", "0"},
    };
    // A page of more columns leaves the table less width. The outer height stays 55 even when no
    // column fits.
    for (const auto& c : cases) {
        page.Cols = c.pageCols;
        table.Aspect.BorderWidth = c.frame;
        // The outer width is that of the kept columns plus the border, e.g. (2730 + 15) / 15 =
        // 183. With nothing kept it is 0.
        EXPECT_EQ(Build(GridFromPicture(c.picture)), "<DIV style=\"position: relative; height:55px; width:" + c.width +
                                                         "px\">\r\n" + c.cells + "\r\n</DIV>")
            << c.pageCols << " " << c.picture[0];
    }
}

TEST_F(TableHtml, StylesFollowTheCellAndTheTableWithNumbersInDecimal)
{
    struct Case {
        const char* name;
        void (*change)(TableGrid&);
        std::string html;
    };
    // In the 810-twip cell the free height is 810 - 240 (one line) - 150 (padding) - 15 (border) =
    // 405 twips. That is 27 px for the bottom and 13.5 px, written as 14, for the middle.
    const Case cases[] = {
        {"middle", [](TableGrid& g) { g.Cell(0, 0).AlignVertical = 1; },
         "<DIV style=\"position: relative; height:55px; width:92px\">\r\n"
         "<DIV style=\"position: absolute; box-sizing: border-box; top:0px; left:0px; width:92px; height:55px; "
         "border: 1px solid #000000; background-color: #FFFFFF; padding: 5px; font-family: Tahoma; color: #000000; "
         "font-size: 10pt; text-align: left; \"><SPAN style=\"position: relative; top: 14px\">text</SPAN></DIV>\r\n"
         "</DIV>"},
        {"bottom", [](TableGrid& g) { g.Cell(0, 0).AlignVertical = 2; },
         "<DIV style=\"position: relative; height:55px; width:92px\">\r\n"
         "<DIV style=\"position: absolute; box-sizing: border-box; top:0px; left:0px; width:92px; height:55px; "
         "border: 1px solid #000000; background-color: #FFFFFF; padding: 5px; font-family: Tahoma; color: #000000; "
         "font-size: 10pt; text-align: left; \"><SPAN style=\"position: relative; top: 27px\">text</SPAN></DIV>\r\n"
         "</DIV>"},
        // 395 free twips: 26.33 pixels below, 13.17 rounded in the middle.
        {"fractions",
         [](TableGrid& g) {
             // Widths and heights are not rounded: (1000 + 15) / 15 = 67.67 and (800 + 15) / 15 =
             // 54.33. Only the outer height is rounded, to 54.
             g.RowEdges = {0, 800};
             g.ColEdges = {0, 1000};
             g.Cell(0, 0).AlignVertical = 2;
         },
         "<DIV style=\"position: relative; height:54px; width:67.6666666666667px\">\r\n"
         "<DIV style=\"position: absolute; box-sizing: border-box; top:0px; left:0px; width:67.6666666666667px; "
         "height:54.3333333333333px; border: 1px solid #000000; background-color: #FFFFFF; padding: 5px; "
         "font-family: Tahoma; color: #000000; font-size: 10pt; text-align: left; \">"
         "<SPAN style=\"position: relative; top: 26.3333333333333px\">text</SPAN></DIV>\r\n"
         "</DIV>"},
        {"text taller than its cell",
         [](TableGrid& g) {
             // Five lines of 240 twips leave 810 - 1200 - 165 = -555 free twips. Half of that is
             // -18.5 px, written as -18, so the text starts above the cell.
             g.Cell(0, 0).AlignVertical = 1;
             g.Cell(0, 0).LineCount = 5;
         },
         "<DIV style=\"position: relative; height:55px; width:92px\">\r\n"
         "<DIV style=\"position: absolute; box-sizing: border-box; top:0px; left:0px; width:92px; height:55px; "
         "border: 1px solid #000000; background-color: #FFFFFF; padding: 5px; font-family: Tahoma; color: #000000; "
         "font-size: 10pt; text-align: left; \"><SPAN style=\"position: relative; top: -18px\">text</SPAN></DIV>\r\n"
         "</DIV>"},
        {"font, colours, alignment",
         [](TableGrid& g) {
             TableCell& cell = g.Cell(0, 0);
             // 10.5 points are written as 10pt. Colours keep red in the lowest byte, so 0xC0FFFF
             // becomes #FFFFC0 and 0xFF0000 becomes #0000FF. AlignHorizontal 1 gives center.
             cell.Font = Font::Make("Georgia", 10.5, true, true);
             cell.BackColor = 0xC0FFFF;
             cell.ForeColor = 0xFF0000;
             cell.AlignHorizontal = 1;
         },
         "<DIV style=\"position: relative; height:55px; width:92px\">\r\n"
         "<DIV style=\"position: absolute; box-sizing: border-box; top:0px; left:0px; width:92px; height:55px; "
         "border: 1px solid #000000; background-color: #FFFFC0; padding: 5px; font-family: Georgia; color: #0000FF; "
         "font-size: 10pt; text-align: center; \"><B><I>text</B></I></DIV>\r\n"
         "</DIV>"},
        {"border and margin",
         [](TableGrid& g) {
             // A 30-twip border is written as 2px and widens the box to (1365 + 30) / 15 = 93 by
             // (810 + 30) / 15 = 56. BorderColor 0x0000FF becomes #FF0000, and AlignHorizontal 2
             // gives right.
             g.BorderWidth = 30;
             g.Margin = 45;
             g.BorderColor = 0x0000FF;
             g.Cell(0, 0).AlignHorizontal = 2;
         },
         "<DIV style=\"position: relative; height:56px; width:93px\">\r\n"
         "<DIV style=\"position: absolute; box-sizing: border-box; top:0px; left:0px; width:93px; height:56px; "
         "border: 2px solid #FF0000; background-color: #FFFFFF; padding: 2px; font-family: Tahoma; color: #000000; "
         "font-size: 10pt; text-align: right; \">text</DIV>\r\n"
         "</DIV>"},
        {"no borders", [](TableGrid& g) { g.BorderVisible = false; },
         "<DIV style=\"position: relative; height:55px; width:92px\">\r\n"
         "<DIV style=\"position: absolute; box-sizing: border-box; top:0px; left:0px; width:92px; height:55px; "
         "background-color: #FFFFFF; padding: 5px; font-family: Tahoma; color: #000000; "
         "font-size: 10pt; text-align: left; \">text</DIV>\r\n"
         "</DIV>"},
    };
    // Each case starts from a fresh OneCell, so changes never carry over. With BorderVisible false
    // the border declaration is left out.
    for (const auto& c : cases) {
        TableGrid grid = OneCell();
        c.change(grid);
        EXPECT_EQ(Build(grid), c.html) << c.name;
    }
}

TEST_F(TableHtml, TextsAreEncodedAndTheirSoftAndHardBreaksBecomeBR)
{
    TableGrid grid = OneCell();
    // '&', '<' and '>' become entities and accented letters become named entities. The soft break
    // "\r\r\n" and the hard break "\r\n" both become <BR>, one per break.
    grid.Cell(0, 0).Text = "Fish & chips <b>\r\r\nd\u00E9j\u00E0 vu\r\n\r\nend";
    EXPECT_EQ(Build(grid),
              "<DIV style=\"position: relative; height:55px; width:92px\">\r\n"
              "<DIV style=\"position: absolute; box-sizing: border-box; top:0px; left:0px; width:92px; height:55px; "
              "border: 1px solid #000000; background-color: #FFFFFF; padding: 5px; font-family: Tahoma; "
              "color: #000000; font-size: 10pt; text-align: left; \">"
              "Fish &amp; chips &lt;b&gt;<BR>d&eacute;j&agrave; vu<BR><BR>end</DIV>\r\n"
              "</DIV>");
}

TEST_F(TableHtml, ALinkedCellIsAnAnchorAndAnUnknownLinkTheDummyAnchor)
{
    // Three single cells in one row; the outer box is (405 + 15) / 15 = 28 px high.
    TableGrid grid = GridFromPicture({"abc"});
    // Id 2 matches the table's link, and its Action 5 writes Data as a mailto: HREF. Id 7 matches
    // no link and gets HREF "#". With -1 the text is written without an anchor.
    grid.Cell(0, 0).LinkID = 2;
    grid.Cell(0, 1).LinkID = 7;
    grid.Cell(0, 2).LinkID = -1;
    classLink mail;
    mail.Id = 2;
    mail.Action = 5;
    mail.Data = "orders@example.com";
    table.Links = {mail};
    const std::string opening = "<DIV style=\"position: absolute; box-sizing: border-box; top:0px; left:";
    const std::string style = "px; width:92px; height:28px; border: 1px solid #000000; background-color: #FFFFFF; "
                              "padding: 5px; font-family: Tahoma; color: #000000; font-size: 10pt; "
                              "text-align: left; \">";
    EXPECT_EQ(Build(grid), "<DIV style=\"position: relative; height:28px; width:274px\">\r\n" + opening + "0" + style +
                               "<A HREF=\"mailto:orders@example.com\">a</A></DIV>" + opening + "91" + style +
                               "<A HREF=\"#\">b</A></DIV>" + opening + "182" + style + "c</DIV>\r\n</DIV>");
}

TEST_F(TableHtml, AnUnfilledTableBuildsNothing)
{
    TableGrid grid;
    grid.Cell(0, 0).Text = "stale";
    table.Grid = grid;
    // With Filled false, BuildHTML returns false and leaves HTMLCode and Height_Content as they
    // were.
    table.Filled = false;
    table.HTMLCode = "before";
    table.Height_Content = 12;
    EXPECT_FALSE(table.BuildHTML(site, page));
    EXPECT_EQ(table.HTMLCode, "before");
    EXPECT_EQ(table.Height_Content, 12);
}

TEST_F(TableHtml, TheHeightIsTheBottomEdgeWithABorderInWholePixels)
{
    // Only the last edge counts. The height is (bottom + 15) / 15 rounded to the nearest pixel:
    // 817 gives 55.47, so 55; 818 gives 55.53, so 56; 30000 gives 2001.
    for (const auto& [bottom, height] : {std::pair{817, 55}, std::pair{818, 56}, std::pair{30000, 2001}}) {
        table.Grid.RowEdges = {0, static_cast<std::int16_t>(bottom / 2), static_cast<std::int16_t>(bottom)};
        EXPECT_EQ(table.Height(), height) << bottom;
    }
}

}  // namespace
}  // namespace pagestead
