/*
 * Builds slide shows into a temporary export folder with a test text measurer and picture
 * converter, then compares the in-page HTML, the full-screen page ss_<page>.html, the pictures
 * copied or converted into <page>, ss_<page> and images, the program log and the converter's
 * sequence of calls. The fixture fills the program folder's Res with button pictures whose content
 * is their own name, so each copy can be traced to its source. The helper functions rebuild the
 * expected framed picture area and the hidden preload images. The cases cover default sizing, the
 * full-screen and auto-start buttons, the limits of the picture area, transition filters, keeping
 * pages apart, and failures to load, save or make folders.
 */
#include "ObjectTestSupport.h"
#include "TestSupport.h"
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/classObjSlideShow.h"
#include "objects/frmClass.h"
#include "support/FakeMeasurer.h"
#include "util/OutputFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace pagestead {
namespace {

namespace fs = std::filesystem;

using test::Listing;
using test::RecordingMessages;

std::string ReadAll(const fs::path& file)
{
    return test::ScopedProgramFolder::ReadAll(file);
}

// The shared tail of every button IMG tag: a 15 by 15 picture, lifted 5 pixels, followed by two
// non-breaking spaces.
const std::string BUTTON_STYLE = "BORDER=\"0\" HEIGHT=\"15\" WIDTH=\"15\" style=\"position: relative; top:5px; "
                                 "cursor:hand\">&nbsp;&nbsp;";

// The framed picture area of a show with the default colours, margin 5 and effect 0.
std::string Frame(int width, int height, const std::string& visible)
{
    // The margin of 5 gives the 5-pixel rows and cells around the inset cell, and the Barn filter
    // is the one for effect 0.
    return "<TABLE ALIGN=\"CENTER\" BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"0\" BGCOLOR=\"#E0E0E0\" "
           "style=\"border: 1px outset\">\r\n"
           "<TR><TD COLSPAN=\"3\" HEIGHT=\"5\"></TD></TR>\r\n"
           "<TR><TD WIDTH=\"5\"></TD>\r\n"
           "<TD BGCOLOR=\"#E0E0E0\" style=\"border: 1px inset\">\r\n"
           "<DIV ID=\"div_Main\" style=\"width:" +
           std::to_string(width) + "px; height:" + std::to_string(height) +
           "px; filter: progid:DXImageTransform.Microsoft.Barn(motion=out,orientation=vertical);\">"
           "<TABLE BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"0\" WIDTH=\"100%\" HEIGHT=\"100%\"><TR>"
           "<TD WIDTH=\"100%\"><CENTER>" +
           visible +
           "</CENTER></TD></TR></TABLE></DIV></TD><TD WIDTH=\"5\"></TD></TR>\r\n"
           "<TR><TD COLSPAN=\"3\" HEIGHT=\"5\"></TD>\r\n"
           "</TR></TABLE>\r\n"
           "\r\n";
}

// One hidden, absolutely placed IMG per picture, numbered from 1, with the size at which the
// picture was written.
std::string Hidden(int i, const std::string& source, int width, int height)
{
    return "<IMG ID=\"img_" + std::to_string(i) + "\" SRC=\"" + source + "\" WIDTH=\"" + std::to_string(width) +
           "\" HEIGHT=\"" + std::to_string(height) + "\" style=\"visibility: hidden; position: absolute\">\r\n";
}

// A slide show on the page "Fair", built into a temporary export folder with the fake
// converter; the program folder holds button pictures whose content is their own name.
class SlideShowHtml : public ::testing::Test {
protected:
    SlideShowHtml()
    {
        // The images folder exists before any build, so a build that fails early still leaves it
        // as the only entry.
        fs::create_directories(exportFolder / "images");
        fs::create_directories(programFolder.path() / "Res");
        for (const char* name :
             {"SS_Prev.gif", "SS_Next.gif", "SS_Play.gif", "SS_Pause.gif", "SS_FullScreen.gif", "SS_Close.gif"})
            std::ofstream(programFolder.path() / "Res" / name) << name;
        site.SetExportFolder(exportFolder.path().string());
        site.SetHelper(std::make_shared<frmClass>(measurer, converter, messages));
        // Drops any converter calls made while the helper was set up, so each test sees only the
        // calls from its own builds.
        converter.Calls.clear();
        page.Key = "Fair";
        show.Key = "6_00";
        show.Filled = true;
        fs::create_directories(pictures.path());
    }

    // Lays the page out so that the show's content is W pixels wide.
    void SetObjectWidth(int W) { test::SetObjectWidth(site, page, show, W); }

    // A picture file of the given size for the converter; gives its path.
    std::string Picture(const std::string& name, int width, int height)
    {
        // Registers the picture's size and content with the converter; the returned path is what
        // the show keeps in Images.
        return converter.AddPicture(pictures / name, width, height, "picture " + name);
    }

    // A small picture that fits every area and a large one that is converted.
    void AddStallAndOven() { show.Images = {Picture("Stall.JPG", 200, 150), Picture("Oven.bmp", 1024, 768)}; }

    // The full-screen page is named "ss_" plus the page key plus ".html" in the export folder.
    std::string FullScreenPage() const { return ReadAll(exportFolder / ("ss_" + page.Key + ".html")); }

    test::ScopedProgramFolder programFolder;
    test::TempFolder exportFolder;
    test::TempFolder pictures;
    test::FakeTextMeasurer measurer;
    test::FakePictureConverter converter;
    RecordingMessages messages;
    classSite site;
    classPage page;
    classObjSlideShow show;
};

// Defaults: a 640 by 480 show, margin 5, effect 0, no full-screen button and no auto start.
TEST_F(SlideShowHtml, DefaultsInACell400Wide)
{
    SetObjectWidth(400);
    AddStallAndOven();

    ASSERT_TRUE(show.BuildHTML(site, page));
    // 386 × 289.5, rounded to the even 290; the small picture is copied, the BMP converted.
    EXPECT_EQ(
        show.HTMLCode,
        Frame(386, 290, "<IMG SRC=\"Fair/stall.jpg\" WIDTH=\"200\" HEIGHT=\"150\" BORDER=\"0\">") +
            "<CENTER>"
            "<IMG onclick=\"doTrans(-1,2,0)\" ALT=\"Back\" SRC=\"images/ss_prev.gif\" " +
            BUTTON_STYLE + "<IMG onclick=\"doTrans(1,2,0)\" ALT=\"Next\" SRC=\"images/ss_next.gif\" " + BUTTON_STYLE +
            "<IMG NAME=\"cmd_Auto\" ALT=\"Play\" onclick=\"PlayStop(2,5,0)\" SRC=\"images/ss_play.gif\" " +
            BUTTON_STYLE + "</CENTER>" + Hidden(1, "Fair/stall.jpg", 200, 150) + Hidden(2, "Fair/oven0.jpg", 386, 290));
    // 10 is the two margins, 4 the 1-pixel outset and inset borders above and below, and 25 the
    // button row.
    EXPECT_EQ(show.Height_Content, 10 + 290 + 4 + 25);

    // Copied names are lower-cased, and the converted BMP becomes a JPEG with "0" added before its
    // extension.
    EXPECT_EQ(Listing(exportFolder / "Fair"), "oven0.jpg\nstall.jpg\n");
    EXPECT_EQ(ReadAll(exportFolder / "Fair/stall.jpg"), "picture Stall.JPG");
    EXPECT_EQ(ReadAll(exportFolder / "Fair/oven0.jpg"), "JPEG 386x290 quality 70\n");
    EXPECT_EQ(Listing(exportFolder / "ss_Fair"), "oven0.jpg\nstall.jpg\n");
    // The full-screen copy is converted again at its own, larger area size instead of reusing the
    // in-page file.
    EXPECT_EQ(ReadAll(exportFolder / "ss_Fair/oven0.jpg"), "JPEG 748x561 quality 70\n");
    // Back, next, play, the pause picture the script shows while playing, and the close
    // button of the full-screen show.
    EXPECT_EQ(Listing(exportFolder / "images"), "ss_close.gif\nss_next.gif\nss_pause.gif\nss_play.gif\nss_prev.gif\n");
    EXPECT_EQ(ReadAll(exportFolder / "images/ss_pause.gif"), "SS_Pause.gif");
    // An empty log means no load or save failed.
    EXPECT_EQ(programFolder.Log(), "");

    // Each show loads its pictures for its own area; a picture is written to a temporary
    // file renamed over it.
    const std::string stall = show.Images[0];
    const std::string oven = show.Images[1];
    // Both pictures are loaded at each area's size, but only the one larger than the area is
    // resized and saved; Stall, at 200 by 150, is copied as it is.
    EXPECT_EQ(converter.Calls,
              (std::vector<std::string>{
                  "LoadFile " + stall + " 386 290",
                  "LoadFile " + oven + " 386 290",
                  "Resize 386 290",
                  "SaveJPEG " + (exportFolder / "Fair" / OutputFolder::TemporaryName("oven0.jpg")).string() + " 70",
                  "Release",
                  "LoadFile " + stall + " 748 561",
                  "LoadFile " + oven + " 748 561",
                  "Resize 748 561",
                  "SaveJPEG " + (exportFolder / "ss_Fair" / OutputFolder::TemporaryName("oven0.jpg")).string() + " 70",
                  "Release",
              }));
}

// With EnableFullScreen, the in-page buttons begin with one that opens ss_Fair.html, and the
// full-screen page puts a close button in the same place.
TEST_F(SlideShowHtml, TheFullScreenPageHasACloseButtonAndTheInPageShowAFullScreenOne)
{
    SetObjectWidth(400);
    AddStallAndOven();
    show.EnableFullScreen = true;

    ASSERT_TRUE(show.BuildHTML(site, page));
    // Back, next and play are the same on both pages: each script call is given the picture count
    // 2, and play also gets the delay 5.
    const std::string backNextPlay =
        "<IMG onclick=\"doTrans(-1,2,0)\" ALT=\"Back\" SRC=\"images/ss_prev.gif\" " + BUTTON_STYLE +
        "<IMG onclick=\"doTrans(1,2,0)\" ALT=\"Next\" SRC=\"images/ss_next.gif\" " + BUTTON_STYLE +
        "<IMG NAME=\"cmd_Auto\" ALT=\"Play\" onclick=\"PlayStop(2,5,0)\" "
        "SRC=\"images/ss_play.gif\" " +
        BUTTON_STYLE + "</CENTER>";
    // 786 × 589.5 is too high for the window: 561 high and 748 wide.
    EXPECT_NE(show.HTMLCode.find("<CENTER><IMG onclick=\"javascript:popUpWin('ss_Fair.html',-1,-1)\" "
                                 "ALT=\"Fullscreen view\" SRC=\"images/ss_fullscreen.gif\" " +
                                 BUTTON_STYLE + backNextPlay),
              std::string::npos)
        << show.HTMLCode;
    // 786 × 589.5 is too high for the window: 561 high and 748 wide.
    EXPECT_EQ(FullScreenPage(),
              "<HTML><HEAD>\r\n"
              "\t<SCRIPT LANGUAGE=\"JavaScript\" SRC=\"res/settings.js\"></SCRIPT>\r\n"
              "\t<SCRIPT LANGUAGE=\"JavaScript\" SRC=\"res/arrays.js\"></SCRIPT>\r\n"
              "\t<SCRIPT LANGUAGE=\"JavaScript\" SRC=\"res/engine.js\"></SCRIPT>\r\n"
              "</HEAD><BODY LEFTMARGIN=\"0\" TOPMARGIN=\"0\" BGCOLOR=\"#000000\" SCROLL=\"No\">\r\n"
              "<TABLE ALIGN=\"CENTER\" VALIGN=\"MIDDLE\" WIDTH=\"100%\" HEIGHT=\"100%\" BORDER=\"0\" "
              "CELLPADDING=\"0\" CELLSPACING=\"0\" BGCOLOR=\"#000000\"><TR><TD>\r\n" +
                  Frame(748, 561, "<IMG SRC=\"ss_Fair/stall.jpg\" WIDTH=\"200\" HEIGHT=\"150\" BORDER=\"0\">") +
                  "<CENTER><IMG onclick=\"javascript:window.close()\" ALT=\"Close\" SRC=\"images/ss_close.gif\" " +
                  BUTTON_STYLE + backNextPlay + Hidden(1, "ss_Fair/stall.jpg", 200, 150) +
                  Hidden(2, "ss_Fair/oven0.jpg", 748, 561) +
                  "\r\n"
                  "</TD></TR></TABLE></BODY></HTML>\r\n");
    // ss_fullscreen.gif is copied only when the full-screen button is used, next to the close
    // button the full-screen page always has.
    EXPECT_EQ(Listing(exportFolder / "images"),
              "ss_close.gif\nss_fullscreen.gif\nss_next.gif\nss_pause.gif\nss_play.gif\nss_prev.gif\n");
    EXPECT_EQ(ReadAll(exportFolder / "images/ss_fullscreen.gif"), "SS_FullScreen.gif");
}

// With AutoStart, the first picture starts the show from its onLoad, passing the delay 7 and 1
// where the play button passes 0.
TEST_F(SlideShowHtml, AutoStartHidesTheButtonsAndPlaysFromTheFirstPicture)
{
    SetObjectWidth(400);
    AddStallAndOven();
    show.AutoStart = true;
    show.EnableFullScreen = true;  // kept, but there are no buttons
    show.AutoDelay = 7;

    ASSERT_TRUE(show.BuildHTML(site, page));
    EXPECT_EQ(show.HTMLCode, Frame(386, 290,
                                   "<IMG onLoad=\"PlayStop(2,7,1)\" SRC=\"Fair/stall.jpg\" WIDTH=\"200\" "
                                   "HEIGHT=\"150\" BORDER=\"0\">") +
                                 Hidden(1, "Fair/stall.jpg", 200, 150) + Hidden(2, "Fair/oven0.jpg", 386, 290));
    // 10 + 290 + 4 with no 25-pixel button row, since auto start drops every button.
    EXPECT_EQ(show.Height_Content, 304);
    // No button picture is copied, and the full-screen page refers to none.
    EXPECT_EQ(Listing(exportFolder / "images"), "");
    EXPECT_EQ(FullScreenPage().find("images/"), std::string::npos);
}

// The frame takes 2 × BorderWidth + 4 pixels from each side of the show's size. When the cell is
// narrower than the show, the width is the cell's width less the frame and the height follows the
// show's aspect. Otherwise the area is the show's own size less the frame, not scaled. Full screen
// starts at 786 wide and drops to the window height if the result is taller. Halves round to the
// even neighbour: 289.5 becomes 290 and 275.5 becomes 276.
TEST_F(SlideShowHtml, PictureAreas)
{
    struct Case {
        int W;
        std::int16_t width, height, border;
        std::string inPage, fullScreen;
    };
    // In the last case, 586 − 14 = 572 and 572 × 200 / 762 ≈ 150.1 give 150. At full screen, 786 ×
    // 200 / 762 ≈ 206.3 gives 206.
    const Case cases[] = {
        {400, 640, 480, 5, "386px; height:290px", "748px; height:561px"},
        // A cell wider than the show: its own size less the frame.
        {586, 400, 300, 5, "386px; height:286px", "748px; height:561px"},
        // Too high for the window: 551 high, 275.5 rounded to the even 276 wide.
        {586, 300, 600, 10, "276px; height:576px", "276px; height:551px"},
        // Low enough for the window at its full width.
        {586, 762, 200, 5, "572px; height:150px", "786px; height:206px"},
    };
    // Captures the "width …px; height …px" part of the div_Main style from either page.
    const std::regex area("div_Main\" style=\"width:([0-9]+px; height:[0-9]+px)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inPage);
        SetObjectWidth(c.W);
        show.Width = c.width;
        show.Height = c.height;
        show.BorderWidth = c.border;
        // A 2000 by 2000 picture is larger than every area, so it is always converted.
        show.Images = {Picture("a.jpg", 2000, 2000)};
        ASSERT_TRUE(show.BuildHTML(site, page));
        std::smatch match;
        ASSERT_TRUE(std::regex_search(show.HTMLCode, match, area));
        EXPECT_EQ(match[1], c.inPage);
        const std::string fullScreen = FullScreenPage();
        ASSERT_TRUE(std::regex_search(fullScreen, match, area));
        EXPECT_EQ(match[1], c.fullScreen);
    }
}

// EffectFilter maps 0 to 48 to a filter, and only effect 0 ends with ";". Numbers past 48 and
// below 0 give an empty string.
TEST_F(SlideShowHtml, TransitionFilters)
{
    const std::pair<int, std::string> cases[] = {
        {0, "Barn(motion=out,orientation=vertical);"},
        {3, "Barn(motion=in,orientation=horizontal)"},
        {12, "Fade(Overlap=1.00)"},
        {22, "Iris(irisstyle=CIRCLE,motion=out)"},
        {48, "Strips(motion=leftup)"},
        {49, ""},
        {-1, ""},
    };
    for (const auto& [effect, filter] : cases)
        EXPECT_EQ(classObjSlideShow::EffectFilter(effect), filter) << effect;

    SetObjectWidth(400);
    AddStallAndOven();
    show.Effect = 12;
    ASSERT_TRUE(show.BuildHTML(site, page));
    // The chosen effect's filter reaches the div's style on the page.
    EXPECT_NE(show.HTMLCode.find(" filter: progid:DXImageTransform.Microsoft.Fade(Overlap=1.00)\"><TABLE"),
              std::string::npos);
}

// The second page takes the first page's columns so that its show gets the same layout width.
TEST_F(SlideShowHtml, TwoPagesKeepTheirPicturesApart)
{
    SetObjectWidth(400);
    page.Key = "p1";
    show.Images = {Picture("one.bmp", 1024, 768)};
    ASSERT_TRUE(show.BuildHTML(site, page));
    const std::string firstPage = FullScreenPage();

    classPage second;
    second.Key = "p2";
    second.Cols = page.Cols;
    classObjSlideShow other = show;
    other.Images = {Picture("two.gif", 100, 100)};
    ASSERT_TRUE(other.BuildHTML(site, second));

    // Each page gets its own <key> and ss_<key> folders and its own full-screen page, while the
    // button pictures share images.
    EXPECT_EQ(Listing(exportFolder.path()), "images\np1\np2\nss_p1\nss_p1.html\nss_p2\nss_p2.html\n");
    EXPECT_EQ(Listing(exportFolder / "p1"), "one0.jpg\n");
    EXPECT_EQ(Listing(exportFolder / "ss_p1"), "one0.jpg\n");
    EXPECT_EQ(Listing(exportFolder / "p2"), "two.gif\n");
    EXPECT_EQ(Listing(exportFolder / "ss_p2"), "two.gif\n");
    // Building the second page leaves the first page's full-screen file unchanged.
    EXPECT_EQ(ReadAll(exportFolder / "ss_p1.html"), firstPage);
    EXPECT_NE(other.HTMLCode.find("SRC=\"p2/two.gif\""), std::string::npos);
}

// The missing picture is logged with code 1 once for each area, in-page and full screen. It keeps
// its place in the count, so the scripts get 3 pictures, the hidden images are numbered 2 and 3,
// and the visible picture is empty.
TEST_F(SlideShowHtml, APictureThatCannotBeLoadedIsLoggedButStillCounted)
{
    SetObjectWidth(400);
    const std::string missing = (pictures / "missing.jpg").string();
    show.Images = {missing, Picture("b.jpg", 100, 100), Picture("c.jpg", 100, 100)};

    ASSERT_TRUE(show.BuildHTML(site, page));
    const std::string line = "SlideShow_BuildHTML: Load " + missing + " (1)\r\n";
    EXPECT_EQ(programFolder.Log(), line + line);
    EXPECT_EQ(show.HTMLCode.substr(0, Frame(386, 290, "").size()), Frame(386, 290, ""));
    EXPECT_NE(show.HTMLCode.find("doTrans(1,3,0)"), std::string::npos);
    // The 9 skips the "</CENTER>" that ends the button row.
    EXPECT_EQ(show.HTMLCode.substr(show.HTMLCode.find("</CENTER><IMG ID") + 9),
              Hidden(2, "Fair/b.jpg", 100, 100) + Hidden(3, "Fair/c.jpg", 100, 100));
}

// A folder with the converted picture's name makes writing it fail.
TEST_F(SlideShowHtml, APictureThatCannotBeSavedIsLoggedAndStillShown)
{
    SetObjectWidth(400);
    show.Images = {Picture("Oven.bmp", 1024, 768)};
    fs::create_directories(exportFolder / "Fair/oven0.jpg");  // in the way of the file

    // A file that cannot be put in place ends the build: the show stops writing (no
    // full-screen page) but its HTML still names the picture.
    EXPECT_FALSE(show.BuildHTML(site, page));
    // The program log gets the failed path and its error from OutputFolder, then the show's own
    // line with code 3 and the page-relative name.
    EXPECT_EQ(programFolder.Log(), "OutputFolder: " + (exportFolder / "Fair/oven0.jpg").string() +
                                       ": 75 (Is a directory).\r\n"
                                       "SlideShow_BuildHTML: Save Fair\\oven0.jpg (3)\r\n");
    EXPECT_FALSE(fs::exists(exportFolder / "ss_Fair.html"));
    EXPECT_NE(show.HTMLCode.find(Hidden(1, "Fair/oven0.jpg", 386, 290)), std::string::npos);
}

// Without pictures the build fails and writes nothing beyond the images folder made by the
// fixture.
TEST_F(SlideShowHtml, NothingIsBuiltWithoutPicturesOrWithoutTheFolders)
{
    SetObjectWidth(400);
    EXPECT_FALSE(show.BuildHTML(site, page));
    EXPECT_EQ(Listing(exportFolder.path()), "images\n");

    AddStallAndOven();
    // A file named like the page folder makes creating the folder fail. The HTML stays empty and
    // the message service gets one error that names the path and its reason.
    std::ofstream(exportFolder / "Fair") << "a file in the way";
    EXPECT_FALSE(show.BuildHTML(site, page));
    EXPECT_EQ(show.HTMLCode, "");
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{(exportFolder / "Fair").string() +
                                                          "\r\rError creating folder.\r\rNot a directory"}));

    // Without the full-screen folder the in-page show is built all the same.
    site.Helper()->EndBuild();  // a new build: the last one ended at its failure
    fs::remove(exportFolder / "Fair");
    std::ofstream(exportFolder / "ss_Fair") << "a file in the way";
    EXPECT_FALSE(show.BuildHTML(site, page));
    EXPECT_NE(show.HTMLCode.find("Fair/oven0.jpg"), std::string::npos);
    // 329 is the same height as the default show, since only the full-screen part fails.
    EXPECT_EQ(show.Height_Content, 329);
    EXPECT_FALSE(fs::exists(exportFolder / "ss_Fair.html"));
}

// Checks the real button pictures in the source tree. Bytes 6 to 9 of a GIF are its little-endian
// width and height, and both must be 15 to match BUTTON_STYLE.
TEST_F(SlideShowHtml, TheDeliveredButtonPicturesAre15By15Gifs)
{
    for (const char* name :
         {"SS_Prev.gif", "SS_Next.gif", "SS_Play.gif", "SS_Pause.gif", "SS_FullScreen.gif", "SS_Close.gif"}) {
        const std::string bytes = ReadAll(fs::path(PAGESTEAD_SOURCE_DIR) / "resources/Res" / name);
        ASSERT_GE(bytes.size(), 10u) << name;
        EXPECT_EQ(bytes.substr(0, 6), "GIF89a") << name;
        const auto word = [&](std::size_t at) {
            return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
        };
        EXPECT_EQ(word(6), 15) << name;
        EXPECT_EQ(word(8), 15) << name;
    }
}

}  // namespace
}  // namespace pagestead
