/*
 * Tests how classPage::BuildHTML lays out a page: one relatively positioned box holding an
 * absolutely positioned box for each object, on a grid of Rows by Cols cells with 10-pixel gaps
 * and margins. Block is a test object with a fixed content height that counts its builds. The
 * fixture gives the site a frmClass helper backed by a fake text measurer and a fake picture
 * converter. Place adds filled objects to the page, and BoxStyle reads back the style of one
 * object's box.
 */
#include "document/classSite.h"
#include "objects/frmClass.h"
#include "support/FakeMeasurer.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

// An object whose content has a fixed height and whose HTML names it.
class Block : public PageObjectOf<Block, 99> {
public:
    // Defaulted equality, as the object base class requires.
    bool operator==(const Block&) const = default;

    // Counts each call and sets the content height, so the tests can see both which objects were
    // built and how the layout grew.
    bool BuildHTML(const classSite&, const classPage&) override
    {
        ++builds;
        HTMLCode = "<P>" + Key + "</P>";
        Height_Content = contentHeight;
        return true;
    }

    std::int16_t contentHeight = 0;
    int builds = 0;

protected:
    // Block stores no fields of its own.
    void PutFields(RecordWriter&) const override {}
    void GetFields(RecordReader&) override {}
};

class PageLayout : public ::testing::Test {
protected:
    // The site needs a helper before any page is built, because objects measure text and convert
    // pictures through it.
    PageLayout() { site.SetHelper(std::make_shared<frmClass>(measurer, converter, messages)); }

    // cell is the grid index, counted along each row of Cols cells. hor and ver are the numbers of
    // columns and rows spanned. The returned reference stays valid because the object is owned on
    // the heap by page.Objects.
    Block& Place(const std::string& key, int cell, int height, int hor = 1, int ver = 1)
    {
        auto block = std::make_unique<Block>();
        block->Key = key;
        block->Index = static_cast<std::int16_t>(cell);
        block->Hor = static_cast<std::int16_t>(hor);
        block->Ver = static_cast<std::int16_t>(ver);
        block->Filled = true;
        block->contentHeight = static_cast<std::int16_t>(height);
        Block& placed = *block;
        page.Objects.Add(key, std::move(block));
        return placed;
    }

    // The style of the box of the object with the key, "" when there is none.
    std::string BoxStyle(const std::string& html, const std::string& key) const
    {
        const std::string start = "<DIV ID=\"" + key + "\" style=\"";
        const auto at = html.find(start);
        if (at == std::string::npos)
            return {};
        const auto from = at + start.size();
        return html.substr(from, html.find('"', from) - from);
    }

    test::FakeTextMeasurer measurer;
    test::FakePictureConverter converter;
    StderrMessageService messages;
    classSite site;
    classPage page;
};

// The numbers fit a default of 2 columns. Each cell is (606 - 3 * 10) / 2 = 288 wide, so cell 3 is
// in row 1, column 1, at left 10 + 288 + 10 = 308. The empty row 0 takes no height, so the top is
// 20 and the page is 20 + 40 + 10 = 70 high.
TEST_F(PageLayout, APageIsARelativeBoxOfAbsoluteObjectBoxes)
{
    Place("1_00", 3, 40);
    EXPECT_EQ(page.BuildHTML(site),
              "\r\n\r\n<DIV style=\"height:70px; width:606px; position: relative\">\r\n"
              "<DIV ID=\"vaToolTip\" STYLE=\"position:absolute; visibility:hide; z-index:200\"></DIV>\r\n\r\n"
              "<DIV ID=\"1_00\" style=\"position: absolute; overflow: hidden; height:40px; width:288px; top: 20px; "
              "left: 308px;\">\r\n"
              "<TABLE BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"0\" WIDTH=\"100%\" HEIGHT=\"100%\">"
              "<TR><TD HEIGHT=\"100%\" VALIGN=\"middle\" ALIGN=\"center\">\r\n\r\n<P>1_00</P></TD></TR></TABLE>"
              "</DIV>\r\n\r\n"
              "\r\n\r\n</DIV>\r\n\r\n");
}

// Each of the 3 cells is (606 - 40) / 3 = 188.67 wide, which rounds to 189. Object a spans two
// cells: 189 + 10 + 189 = 388. Object b sits at left 10 + 189 + 10 + 189 + 10 = 408.
TEST_F(PageLayout, ColumnsShareThePageWidthRoundedHalfToEven)
{
    page.Rows = 1;
    page.Cols = 3;
    Place("a", 0, 10, 2);
    Place("b", 2, 10);
    const std::string html = page.BuildHTML(site);
    EXPECT_EQ(BoxStyle(html, "a"),
              "position: absolute; overflow: hidden; height:10px; width:388px; top: 10px; left: 10px;");
    EXPECT_EQ(BoxStyle(html, "b"),
              "position: absolute; overflow: hidden; height:10px; width:189px; top: 10px; left: 408px;");
}

TEST_F(PageLayout, RowHeightsFollowTheObjectsInThem)
{
    struct Case {
        const char* name;
        std::vector<std::tuple<std::string, int, int, int>> objects;  // key, cell, height, rows
        std::vector<std::pair<std::string, std::string>> boxes;       // key, "height top"
        int total;
    };
    // Boxes stretch to their row's height, as b does to 100 in the first case. A two-row object
    // alone shares its height: for 301, row 0 gets 150.5, which rounds to 150, and row 1 gets the
    // remaining 151, giving a box of 150 + 10 + 151 = 311. When b sets row 0 to 80, object a's 300
    // leaves 220 for row 1, and its box is still 80 + 10 + 220 = 310.
    const Case cases[] = {
        {"the highest single-row object sets the row",
         {{"a", 0, 100, 1}, {"b", 1, 60, 1}, {"c", 2, 5, 1}},
         {{"a", "100 10"}, {"b", "100 10"}, {"c", "5 120"}},
         135},
        {"a two-row object alone shares its height", {{"a", 0, 300, 2}}, {{"a", "310 10"}}, 330},
        {"single-row objects win their row",
         {{"a", 0, 300, 2}, {"b", 1, 80, 1}},
         {{"a", "310 10"}, {"b", "80 10"}},
         330},
        {"an odd share rounds half to even", {{"a", 0, 301, 2}}, {{"a", "311 10"}}, 331},
    };
    for (const auto& c : cases) {
        page.Objects.Clear();
        for (const auto& [key, cell, height, rows] : c.objects)
            Place(key, cell, height, 1, rows);
        const std::string html = page.BuildHTML(site);
        for (const auto& [key, box] : c.boxes) {
            const std::string style = BoxStyle(html, key);
            const std::string height = style.substr(style.find("height:") + 7);
            const std::string top = style.substr(style.find("top: ") + 5);
            EXPECT_EQ(height.substr(0, height.find('p')) + " " + top.substr(0, top.find('p')), box) << c.name;
        }
        // The page height is the bottom of the last row plus the 10-pixel margin.
        EXPECT_NE(html.find("<DIV style=\"height:" + std::to_string(c.total) + "px;"), std::string::npos) << c.name;
    }
}

// Cell widths and row shares that are not whole: halves go to the even number, other
// fractions to the nearest. Object a spans rows 0 and 1 of column 0 and sets row 0 alone; b
// sits in row 1, column 1, so its box shows the cell width, the first row and the second.
TEST_F(PageLayout, FractionsOfWidthsAndSharesRoundHalfToEven)
{
    struct Case {
        const char* name;
        std::int16_t cols;
        int height;  // of a
        const char* a;
        const char* b;
    };
    // With 8 columns, each cell is (606 - 90) / 8 = 64.5 wide. Object b sits in cell cols + 1, so
    // its left is 10 + 64 + 10 = 84, and its top is 10 plus the rounded share of row 0 plus the
    // gap.
    const Case cases[] = {
        // cell 64.5 -> 64 (65 away from zero); share 151.5 -> 152 (151 truncated)
        {"8 columns, a share of 151.5", 8, 303, "height:313px; width:64px; top: 10px; left: 10px;",
         "height:151px; width:64px; top: 172px; left: 84px;"},
        // share 150.5 -> 150 (151 away from zero)
        {"8 columns, a share of 150.5", 8, 301, "height:311px; width:64px; top: 10px; left: 10px;",
         "height:151px; width:64px; top: 170px; left: 84px;"},
        // cell 188.67 -> 189 (188 truncated)
        {"3 columns, a whole share", 3, 302, "height:312px; width:189px; top: 10px; left: 10px;",
         "height:151px; width:189px; top: 171px; left: 209px;"},
    };
    for (const Case& c : cases) {
        page.Objects.Clear();
        page.Rows = 2;
        page.Cols = c.cols;
        Place("a", 0, c.height, 1, 2);
        Place("b", c.cols + 1, 10);
        const std::string html = page.BuildHTML(site);
        EXPECT_EQ(BoxStyle(html, "a"), std::string("position: absolute; overflow: hidden; ") + c.a) << c.name;
        EXPECT_EQ(BoxStyle(html, "b"), std::string("position: absolute; overflow: hidden; ") + c.b) << c.name;
    }
}

TEST_F(PageLayout, UnfilledObjectsMakeNoPage)
{
    // With no filled object there is no page at all, not even the outer box.
    Place("a", 0, 10).Filled = false;
    EXPECT_EQ(page.BuildHTML(site), "");
}

// A preview (BuildTest) rebuilds only objects whose ReBuild flag is set, unless the page width
// changed. A full build rebuilds every object.
TEST_F(PageLayout, APreviewBuildsOnlyWhatChanged)
{
    Block& block = Place("a", 0, 10);
    site.BuildTest = true;
    site.WidthChanged = false;
    page.BuildHTML(site);
    EXPECT_EQ(block.builds, 1);
    // The flag is cleared only by a build that returns true.
    EXPECT_FALSE(block.ReBuild) << "a successful preview build clears the flag";
    page.BuildHTML(site);
    EXPECT_EQ(block.builds, 1) << "kept from the last preview";
    site.WidthChanged = true;
    page.BuildHTML(site);
    EXPECT_EQ(block.builds, 2) << "the page width changed";
    site.BuildTest = false;
    site.WidthChanged = false;
    page.BuildHTML(site);
    EXPECT_EQ(block.builds, 3) << "a full build builds everything";
}

TEST_F(PageLayout, TheFrameAndTheCaptionAddToTheObjectsHeight)
{
    Block& block = Place("a", 0, 50);
    block.Aspect.BorderWidth = 2;
    // TitleAlign 4 puts the caption in a table row below the content, as the expected HTML shows.
    block.Aspect.Title = std::string(50, 'x');  // 350 pixels of text in a 274-pixel cell: two lines
    block.Aspect.TitleAlign = 4;
    const std::string html = page.BuildHTML(site);
    // 50 + 14 (frame) + 14 (caption) + 2 lines of 8-point text (160 twips, 11 pixels each).
    EXPECT_NE(BoxStyle(html, "a").find("height:100px;"), std::string::npos) << BoxStyle(html, "a");
    // At the fake measurer's 7 pixels a character, 39 characters (273 pixels) fit in the 274-pixel
    // line and 40 would not, so the caption breaks after 39.
    EXPECT_NE(html.find("<P>a</P></TD></TR><TR><TD ALIGN=\"center\"><SPAN style=\"font-family: Tahoma; font-size: "
                        "8pt; color:#FFFFFF; \">" +
                        std::string(39, 'x') + "<BR>" + std::string(11, 'x') + "</SPAN></TD></TR>\r\n</TABLE>"),
              std::string::npos)
        << html;
}

}  // namespace
}  // namespace pagestead
