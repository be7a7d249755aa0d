/*
 * Tests classObjBrowser::BuildHTML, the picture gallery. It lays its listed pictures out in a
 * table of square tiles, and through the picture converter it writes thumbnails, plus optional
 * pop-up pages with larger pictures, into a folder named by the page key and the object key under
 * the export folder. The fixture builds gallery 5_00 on page Products. SetObjectWidth lays the
 * page out so that the gallery's content has a given width, and Picture registers a file and its
 * size with the fake converter. Tests check the HTML, the files written, the converter's calls,
 * the error log and warnings, and what happens when pictures cannot be loaded or saved.
 */
#include "ObjectTestSupport.h"
#include "TestSupport.h"
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/classObjBrowser.h"
#include "objects/frmClass.h"
#include "support/FakeMeasurer.h"
#include "util/OutputFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pagestead {
namespace {

namespace fs = std::filesystem;

using test::Listing;
using test::RecordingMessages;

// A gallery 5_00 on the page "Products", built into a temporary export folder with the fake
// measurer (Arial 8: lines of 11 pixels, characters 7 pixels wide) and the fake converter,
// whose pictures take the sizes registered by Picture().
class BrowserHtml : public ::testing::Test {
protected:
    BrowserHtml()
    {
        site.SetExportFolder(exportFolder.path().string());
        site.SetHelper(helper);
        // Emptied here so that each test's expected call list starts from nothing.
        converter.Calls.clear();
        page.Key = "Products";
        page.Title = "Our breads";
        gallery.Key = "5_00";
        gallery.Filled = true;
        // The source pictures live in their own temporary folder, away from the export folder.
        fs::create_directories(pictures.path());
    }

    // Lays the page out so that the gallery's content is W pixels wide.
    void SetObjectWidth(int W) { test::SetObjectWidth(site, page, gallery, W); }

    // A picture file of the given size for the converter; gives its path.
    std::string Picture(const std::string& name, int width, int height)
    {
        // The file's content is "picture " plus the name, which shows up when an original is
        // copied rather than converted.
        return converter.AddPicture(pictures / name, width, height, "picture " + name);
    }

    classListItem& Add(const std::string& path, const std::string& title = {}, const std::string& description = {})
    {
        auto& item = gallery.ListItem.emplace_back();
        item.FileName = path;
        item.Title = title;
        item.Description = description;
        return item;
    }

    // The page key and the object key name the folder the gallery writes into.
    fs::path Folder() const { return exportFolder / "Products/5_00"; }

    test::ScopedProgramFolder programFolder;  // the error log
    test::TempFolder exportFolder;
    test::TempFolder pictures;
    test::FakeTextMeasurer measurer;
    test::FakePictureConverter converter;
    RecordingMessages messages;
    // The site and the tests share the helper, so LastBuild and Output can be read after a build.
    std::shared_ptr<frmClass> helper = std::make_shared<frmClass>(measurer, converter, messages);
    classSite site;
    classPage page;
    classObjBrowser gallery;
};

TEST_F(BrowserHtml, ThumbnailTilesFourToARowWithFillersInTheLastRow)
{
    // Each tile is (587 - 5 * 5) / 4 = 140.5 wide, which truncates to 140. That leaves a 118 by
    // 120 box for the picture, as in the PictureFitting cases, and a 120-pixel line for the title.
    SetObjectWidth(587);  // tiles of 140, thumbnails at most 118 wide
    // Written with its bytes reversed, as #3C2B1A.
    gallery.DescriptionColor = 0x1A2B3C;
    Add(Picture("Land.JPG", 400, 300));
    Add(Picture("port.jpg", 300, 400), "Country sourdough");  // two lines of 11 pixels
    Add(Picture("photo.bmp", 1024, 768));
    Add(Picture("photo.gif", 640, 480));
    Add(Picture("Wide Shot.png", 1000, 250));

    ASSERT_TRUE(gallery.BuildHTML(site, page));
    const std::string div = "<DIV style=\"position:relative; width:140px; height:140px; border: 1px outset; "
                            "background-color: #E0E0E0;\">\r\n";
    const std::string td = "\t\t<TD WIDTH=\"25%\" VALIGN=\"TOP\">\r\n";
    const std::string end = "</DIV>\r\n\t\t</TD>\r\n";
    const std::string filler = "\t\t<TD WIDTH=\"25%\">&nbsp;</TD>\r\n";
    // In these numbers a thumbnail is centred across the tile at (140 - width) / 2 - 2, and down
    // at 6 plus half the room left in its box. For example, 6 + (120 - 88) / 2 gives the top of
    // 22. The title's two lines take 22 pixels from the box, leaving 98 for the portrait. Names
    // are lower-cased and blanks become underscores. BMP and GIF pictures are saved as JPEG, while
    // PNG stays PNG. The two "photo" pictures get 0 and 1 appended so that they do not overwrite
    // each other.
    EXPECT_EQ(gallery.HTMLCode,
              "<TABLE BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"5\" WIDTH=\"100%\">\r\n"
              "\t<TR>\r\n" +
                  td + div +
                  "<IMG SRC=\"Products/5_00/p_land.jpg\" WIDTH=\"118\" HEIGHT=\"88\" ALT=\"land.jpg\" "
                  "style=\"position:absolute; top:22px; left:9px; border:1px inset\">" +
                  end + td + div +
                  "<IMG SRC=\"Products/5_00/p_port.jpg\" WIDTH=\"74\" HEIGHT=\"98\" ALT=\"port.jpg\" "
                  "style=\"position:absolute; top:6px; left:31px; border:1px inset\">"
                  "<SPAN style=\"position:absolute; top:113px; left:10px; width:120px; font-family:Arial; "
                  "font-size:8pt; color:#3C2B1A; text-align:center\">Country <BR>sourdough</SPAN>" +
                  end + td + div +
                  "<IMG SRC=\"Products/5_00/p_photo0.jpg\" WIDTH=\"118\" HEIGHT=\"88\" ALT=\"photo0.jpg\" "
                  "style=\"position:absolute; top:22px; left:9px; border:1px inset\">" +
                  end + td + div +
                  "<IMG SRC=\"Products/5_00/p_photo1.jpg\" WIDTH=\"118\" HEIGHT=\"88\" ALT=\"photo1.jpg\" "
                  "style=\"position:absolute; top:22px; left:9px; border:1px inset\">" +
                  end +
                  "\t</TR>\r\n"
                  "\t<TR>\r\n" +
                  td + div +
                  "<IMG SRC=\"Products/5_00/p_wide_shot.png\" WIDTH=\"118\" HEIGHT=\"30\" ALT=\"wide_shot.png\" "
                  "style=\"position:absolute; top:51px; left:9px; border:1px inset\">" +
                  end + filler + filler + filler +
                  "\t</TR>\r\n"
                  "</TABLE>\r\n");
    // Two rows of 140-pixel tiles, each with 5 pixels of spacing, plus the final 5.
    EXPECT_EQ(gallery.Height_Content, 2 * 145 + 5);
    // The BMP and the GIF of the same base name keep apart; nothing for a pop-up.
    EXPECT_EQ(Listing(Folder()), "p_land.jpg\np_photo0.jpg\np_photo1.jpg\np_port.jpg\np_wide_shot.png\n");
    // The fake converter records the size and the default JPEG quality of 70 in the file it
    // writes.
    EXPECT_EQ(test::ScopedProgramFolder::ReadAll(Folder() / "p_photo0.jpg"), "JPEG 118x88 quality 70\n");
    EXPECT_EQ(programFolder.Log(), "");
    // Laying the tiles out does not change the stored count per row.
    EXPECT_EQ(gallery.ImagePerRow, 4);
}

TEST_F(BrowserHtml, TilesPerRowAndTileSide)
{
    struct Case {
        int W;
        std::int16_t perRow;
        std::int16_t border;
        std::string tdWidth;
        int side;
    };
    // The side is (W - 5 * (perRow + 1)) / perRow. While the thumbnail, 22 pixels narrower than
    // the tile, is below 48, one tile per row is dropped. For W 200: 43, then 60, then 92.5
    // rounded to even. The TD width is 100 divided by the count used, truncated to a whole
    // percent.
    const Case cases[] = {
        {587, 4, 10, "25", 140},   // 140.5 truncated
        {588, 4, 10, "25", 140},   // 140.75 truncated too
        {305, 4, 10, "25", 70},    // a thumbnail of exactly 48 is wide enough
        {200, 4, 10, "50", 92},    // 43, then 60, then 92.5 rounded to the even 92
        {202, 4, 10, "50", 94},    // 93.5 rounded to the even 94
        {60, 4, 10, "100", 50},    // the reduction stops at one tile per row
        {587, 0, 10, "100", 577},  // a stored count of 0 is taken as 1
        {587, 3, 20, "33", 189},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.W);
        SetObjectWidth(c.W);
        gallery.ImagePerRow = c.perRow;
        gallery.BorderWidth = c.border;
        gallery.ListItem.clear();
        Add(Picture("a.jpg", 400, 300));
        ASSERT_TRUE(gallery.BuildHTML(site, page));
        const std::string S = std::to_string(c.side);
        EXPECT_NE(gallery.HTMLCode.find("\t\t<TD WIDTH=\"" + c.tdWidth +
                                        "%\" VALIGN=\"TOP\">\r\n"
                                        "<DIV style=\"position:relative; width:" +
                                        S + "px; height:" + S + "px;"),
                  std::string::npos)
            << gallery.HTMLCode;
        // One row of tiles plus spacing above and below.
        EXPECT_EQ(gallery.Height_Content, c.side + 10);
        // A reduction or a stored count of 0 changes only the layout, not the stored value.
        EXPECT_EQ(gallery.ImagePerRow, c.perRow);
    }
}

TEST_F(BrowserHtml, PictureFitting)
{
    struct Case {
        int w, h, X, Y;
        PictureSize fitted;
    };
    // The picture keeps its aspect ratio and is scaled to fill whichever side of the box it meets
    // first, growing if it is smaller. Both sides stay at least 1 pixel.
    const Case cases[] = {
        {400, 300, 118, 120, {118, 88}},    // 88.5 rounded to the even 88
        {300, 400, 118, 120, {90, 120}},    // as high as the box
        {1000, 800, 480, 349, {436, 349}},  // too high at the box's width
        {300, 200, 600, 500, {600, 400}},   // enlarged
        {400, 400, 118, 98, {98, 98}},      // a square goes by the height
        {400, 400, 90, 98, {90, 90}},       // then by the width
        {1000, 1, 118, 120, {118, 1}},      // never below one pixel
        {400, 300, -12, -10, {1, 1}},       // nor in a box of no room
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitPicture(c.w, c.h, c.X, c.Y), c.fitted) << c.w << "x" << c.h << " in " << c.X << "x" << c.Y;
}

TEST_F(BrowserHtml, PopUpPagesWithTheEnlargedPictureOrTheCopiedOne)
{
    SetObjectWidth(587);
    gallery.CreatePopUp = true;
    gallery.PopWidth = 500;
    gallery.PopHeight = 400;
    gallery.PopTxtColor = 0x000080;
    // The quality was set before the gallery was built, and every save uses it.
    converter.SetQuality(85);  // set by an image object before: the gallery keeps it
    converter.Calls.clear();
    const std::string big = Picture("Big.JPG", 1000, 800);
    Add(big, "", "Fresh from the oven");  // one line: D = 11
    // Three lines, D = 33: the user's line break and a wrap of a word longer than a line.
    const std::string tiny = Picture("Tiny.bmp", 100, 80);
    Add(tiny, "", "Small batch.\r\n" + std::string(70, 'x'));

    ASSERT_TRUE(gallery.BuildHTML(site, page));

    // One load for both sizes, decoded at the larger box; the thumbnail is made from the
    // pop-up picture. Each is written to a temporary file renamed over the picture.
    const std::string folder = Folder().string();
    // The pop-up box is 480 wide, the pop-up width less 20, and 400 - 20 - 20 - D high: 349 for
    // one line of description and 327 for three. The big picture is reduced to 436 by 349, and its
    // thumbnail is resized from that. The tiny one fits already, so its original is copied and
    // only its thumbnail is made. The converter is released once, after the last picture.
    EXPECT_EQ(converter.Calls, (std::vector<std::string>{
                                   "LoadFile " + big + " 480 349",
                                   "Resize 436 349",
                                   "SaveJPEG " + folder + "/" + OutputFolder::TemporaryName("big.jpg") + " 85",
                                   "Resize 118 94",
                                   "SaveJPEG " + folder + "/" + OutputFolder::TemporaryName("p_big.jpg") + " 85",
                                   "LoadFile " + tiny + " 480 327",
                                   "Resize 118 94",
                                   "SaveJPEG " + folder + "/" + OutputFolder::TemporaryName("p_tiny0.jpg") + " 85",
                                   "Release",
                               }));
    // tiny.bmp is the unconverted copy of the original. Its thumbnail and pop-up page carry a "0"
    // suffix.
    EXPECT_EQ(Listing(Folder()), "big.jpg\np_big.jpg\np_tiny0.jpg\npop_big.html\npop_tiny0.html\ntiny.bmp\n");
    EXPECT_EQ(test::ScopedProgramFolder::ReadAll(Folder() / "tiny.bmp"), "picture Tiny.bmp");

    const std::string shadow =
        "FILTER:progid:DXImageTransform.Microsoft.Shadow(direction=135,color=#000000,strength=3)";
    // The picture is centred across the 500-pixel window, at left (500 - 436) / 2 = 32, and the
    // caption starts 10 pixels below the picture box, at 10 + 349 + 10 = 369. The caption colour
    // is written with its bytes reversed.
    EXPECT_EQ(test::ScopedProgramFolder::ReadAll(Folder() / "pop_big.html"),
              "<HTML><HEAD><TITLE>Our breads</TITLE></HEAD>\r\n"
              "<BODY BGCOLOR=\"#FFFFFF\" LEFTMARGIN=\"0\" TOPMARGIN=\"0\">\r\n"
              "<IMG SRC=\"big.jpg\" WIDTH=\"436\" HEIGHT=\"349\" BORDER=\"0\" style=\"position:absolute; top:10px; "
              "left:32px; " +
                  shadow +
                  "\">\r\n"
                  "<SPAN style=\"position:absolute; top:369px; left:10px; width:480; font-family:Arial; "
                  "font-size:8pt; color:#800000; text-align:center\">Fresh from the oven</SPAN>\r\n"
                  "</BODY></HTML>\r\n");
    // At 7 pixels a character, 68 characters fit in the 480-pixel caption, so the 70-character
    // word is broken after 68. The user's "\r\n" becomes a break.
    EXPECT_EQ(test::ScopedProgramFolder::ReadAll(Folder() / "pop_tiny0.html"),
              "<HTML><HEAD><TITLE>Our breads</TITLE></HEAD>\r\n"
              "<BODY BGCOLOR=\"#FFFFFF\" LEFTMARGIN=\"0\" TOPMARGIN=\"0\">\r\n"
              "<IMG SRC=\"tiny.bmp\" WIDTH=\"100\" HEIGHT=\"80\" BORDER=\"0\" style=\"position:absolute; top:133px; "
              "left:200px; " +
                  shadow +
                  "\">\r\n"
                  "<SPAN style=\"position:absolute; top:347px; left:10px; width:480; font-family:Arial; "
                  "font-size:8pt; color:#800000; text-align:center\">Small batch.<BR>" +
                  std::string(68, 'x') +
                  "<BR>xx</SPAN>\r\n"
                  "</BODY></HTML>\r\n");

    // With pop-ups on, each tile is clickable and opens its pop-up page with the pop-up width and
    // height.
    const std::string div = "<DIV style=\"position:relative; width:140px; height:140px; border: 1px outset; "
                            "background-color: #E0E0E0; cursor:hand;\" onClick=\"javascript:popUpWin('";
    const std::string td = "\t\t<TD WIDTH=\"25%\" VALIGN=\"TOP\">\r\n";
    const std::string end = "</DIV>\r\n\t\t</TD>\r\n";
    const std::string filler = "\t\t<TD WIDTH=\"25%\">&nbsp;</TD>\r\n";
    EXPECT_EQ(gallery.HTMLCode,
              "<TABLE BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"5\" WIDTH=\"100%\">\r\n"
              "\t<TR>\r\n" +
                  td + div +
                  "Products/5_00/pop_big.html',500,400,'no');\">\r\n"
                  "<IMG SRC=\"Products/5_00/p_big.jpg\" WIDTH=\"118\" HEIGHT=\"94\" ALT=\"big.jpg\" "
                  "style=\"position:absolute; top:19px; left:9px; border:1px inset\">" +
                  end + td + div +
                  "Products/5_00/pop_tiny0.html',500,400,'no');\">\r\n"
                  "<IMG SRC=\"Products/5_00/p_tiny0.jpg\" WIDTH=\"118\" HEIGHT=\"94\" ALT=\"tiny0.jpg\" "
                  "style=\"position:absolute; top:19px; left:9px; border:1px inset\">" +
                  end + filler + filler +
                  "\t</TR>\r\n"
                  "</TABLE>\r\n");
}

// A file without an extension is refused before any conversion. The refusal is logged, and a
// warning naming the page and the object is added, while the other pictures are still built.
TEST_F(BrowserHtml, APictureWithoutAPictureExtensionIsRefusedWithAWarning)
{
    SetObjectWidth(587);
    gallery.Key = "5_07";
    gallery.CreatePopUp = true;
    const std::string scan = Picture("Scan", 1000, 800);
    Add(scan);
    Add(Picture("b.jpg", 400, 300));

    ASSERT_TRUE(gallery.BuildHTML(site, page));
    EXPECT_EQ(Listing(exportFolder / "Products" / "5_07"), "b.jpg\np_b.jpg\npop_b.html\n");
    // Nothing of the refused picture appears in the HTML.
    EXPECT_EQ(gallery.HTMLCode.find("scan"), std::string::npos);
    EXPECT_EQ(programFolder.Log(), "ImageBrowser_BuildHTML: Load " + scan + " (1)\r\n");
    ASSERT_EQ(helper->LastBuild().Warnings.size(), 1u);
    EXPECT_EQ(helper->LastBuild().Warnings[0].Text(),
              "page 'Products', object '5_07': " + scan + ": Not a picture file (bmp, dib, gif, jpg, jpeg, png) (75)");
}

TEST_F(BrowserHtml, ATitleTooLongForTheTileIsCut)
{
    // The tile is 140 wide, and the title line is 120 pixels wide.
    SetObjectWidth(587);  // 16 characters to a line; at most 70 pixels, 6 lines, of title
    std::string title;
    for (char c = 'a'; c <= 'h'; ++c)
        title += std::string(15, c) + " ";
    Add(Picture("a.jpg", 400, 300), title);

    ASSERT_TRUE(gallery.BuildHTML(site, page));
    std::string shown;
    for (char c = 'a'; c <= 'e'; ++c)
        shown += std::string(15, c) + " <BR>";
    // Six lines would be 66 pixels, so five lines are shown whole and the sixth is cut to 14
    // characters followed by "...".
    shown += std::string(14, 'f') + "...";
    // 66 pixels of title leave the thumbnail 54.
    EXPECT_NE(gallery.HTMLCode.find("<IMG SRC=\"Products/5_00/p_a.jpg\" WIDTH=\"72\" HEIGHT=\"54\" ALT=\"a.jpg\" "
                                    "style=\"position:absolute; top:6px; left:32px; border:1px inset\">"
                                    "<SPAN style=\"position:absolute; top:69px; left:10px; width:120px; "
                                    "font-family:Arial; font-size:8pt; color:#000000; text-align:center\">" +
                                    shown + "</SPAN></DIV>"),
              std::string::npos)
        << gallery.HTMLCode;
}

// A picture that cannot be loaded is logged and leaves no tile. Only tiles actually placed count
// toward a row, so b follows a in row 1 and one filler completes it.
TEST_F(BrowserHtml, APictureThatCannotBeLoadedIsLoggedAndLeavesItsRowATileShort)
{
    SetObjectWidth(587);
    gallery.ImagePerRow = 2;  // tiles of 286
    // Never registered with the converter, so loading it fails.
    const std::string missing = (pictures / "missing.jpg").string();
    Add(Picture("a.jpg", 400, 300));
    Add(missing);
    Add(Picture("b.jpg", 400, 300));

    ASSERT_TRUE(gallery.BuildHTML(site, page));
    EXPECT_EQ(programFolder.Log(), "ImageBrowser_BuildHTML: Load " + missing + " (1)\r\n");
    // No row break after the missing second tile: the third follows in the first row.
    const auto tile = [](const std::string& name) {
        // A 286-pixel tile leaves a 264 by 266 box. In it 400 by 300 fits as 264 by 198, at top 6
        // + (266 - 198) / 2 = 40.
        return "\t\t<TD WIDTH=\"50%\" VALIGN=\"TOP\">\r\n"
               "<DIV style=\"position:relative; width:286px; height:286px; border: 1px outset; "
               "background-color: #E0E0E0;\">\r\n"
               "<IMG SRC=\"Products/5_00/p_" +
               name + "\" WIDTH=\"264\" HEIGHT=\"198\" ALT=\"" + name +
               "\" style=\"position:absolute; top:40px; left:9px; border:1px inset\"></DIV>\r\n"
               "\t\t</TD>\r\n";
    };
    EXPECT_EQ(gallery.HTMLCode, "<TABLE BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"5\" WIDTH=\"100%\">\r\n"
                                "\t<TR>\r\n" +
                                    tile("a.jpg") + tile("b.jpg") +
                                    "\t\t<TD WIDTH=\"50%\">&nbsp;</TD>\r\n"
                                    "\t</TR>\r\n"
                                    "</TABLE>\r\n");
    // The content height is reckoned for all three listed items, two to a row: two rows of 286
    // plus spacing.
    EXPECT_EQ(gallery.Height_Content, 2 * 291 + 5);
}

TEST_F(BrowserHtml, AThumbnailThatCannotBeSavedIsLoggedAndStillShown)
{
    SetObjectWidth(587);
    Add(Picture("a.jpg", 400, 300));
    // A folder with the thumbnail's name makes the final rename fail.
    fs::create_directories(Folder() / "p_a.jpg");  // in the way of the file

    // A file that cannot be put in place ends the build; the tile still names it.
    EXPECT_TRUE(gallery.BuildHTML(site, page));
    // Two log lines: the output folder's own report, then the gallery's save failure, with the
    // path relative to the export folder.
    EXPECT_EQ(programFolder.Log(), "OutputFolder: " + (Folder() / "p_a.jpg").string() +
                                       ": 75 (Is a directory).\r\n"
                                       "ImageBrowser_BuildHTML: Save Products\\5_00\\p_a.jpg (3)\r\n");
    // The output folder remembers which path it could not put in place.
    EXPECT_EQ(helper->Output(site).FailedPath(), (Folder() / "p_a.jpg").string());
    EXPECT_NE(gallery.HTMLCode.find("<IMG SRC=\"Products/5_00/p_a.jpg\" WIDTH=\"118\" HEIGHT=\"88\""),
              std::string::npos);
}

// Without pictures, or when the page folder cannot be created, the build returns false and leaves
// the earlier HTML and content height untouched.
TEST_F(BrowserHtml, NothingIsBuiltWithoutPicturesOrWithoutItsFolder)
{
    SetObjectWidth(587);
    gallery.HTMLCode = "before";
    gallery.Height_Content = 7;
    EXPECT_FALSE(gallery.BuildHTML(site, page));
    EXPECT_FALSE(fs::exists(exportFolder / "Products"));

    Add(Picture("a.jpg", 400, 300));
    // A plain file named Products blocks creating the page folder.
    std::ofstream(exportFolder / "Products") << "a file in the way";
    EXPECT_FALSE(gallery.BuildHTML(site, page));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{(exportFolder / "Products").string() +
                                                          "\r\rError creating folder.\r\rNot a directory"}));
    EXPECT_EQ(gallery.HTMLCode, "before");
    EXPECT_EQ(gallery.Height_Content, 7);
    // The folder check comes before any picture is loaded.
    EXPECT_EQ(converter.Calls, std::vector<std::string>{});
}

TEST_F(BrowserHtml, AThumbnailInACellWithNoRoomIsStillAPicture)
{
    SetObjectWidth(40);
    // One tile of (40 - 10) / 1 = 30, and the 20-pixel margin leaves no room, so FitPicture gets a
    // box of no room.
    gallery.BorderWidth = 20;  // one tile of 30 with a margin of 20: no room at all
    Add(Picture("a.jpg", 400, 300));

    ASSERT_TRUE(gallery.BuildHTML(site, page));
    // The call after LoadFile resizes to the 1-by-1 minimum, so the build goes on without logging
    // anything.
    EXPECT_EQ(converter.Calls[1], "Resize 1 1");
    EXPECT_EQ(programFolder.Log(), "");
}

}  // namespace
}  // namespace pagestead
