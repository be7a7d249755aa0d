/*
 * Tests Build_All, which writes a site from a template into the export folder and reports its
 * progress. The fixture makes a program folder holding a plain vertical-menu template and the menu
 * engine script. It gives the site that template, an export folder out/Site inside the program
 * folder, and a helper built from a fake measurer, a fake picture converter and recording
 * messages. It also records each progress report as its percentage and text. Tests add menu
 * entries, build all pages or one page, and then read the exported files, the progress lines, the
 * messages and the widths the measurer saw.
 */
#include "TestSupport.h"
#include "document/classSite.h"
#include "objects/classObjText.h"
#include "objects/frmClass.h"
#include "support/FakeMeasurer.h"
#include "support/RecordingMessages.h"

#include <gtest/gtest.h>

#include <fstream>

namespace pagestead {
namespace {

using test::ScopedProgramFolder;

using test::RecordingMessages;

// A program folder with a plain template "Test\Plain" for vertical menus and the menu
// engine, and a site that uses it.
class BuildDriver : public ::testing::Test {
protected:
    BuildDriver()
    {
        const auto model = program.path() / "Models" / "Vertical" / "Test" / "Plain";
        std::filesystem::create_directories(model / "images");
        // The placeholders are joined by '|', so the output of each one can be found in the page,
        // for example "|Title of news||Open daily|".
        Write(model / "index.html", "<HTML><HEAD><TITLE>VA_SITE_TITLE</TITLE></HEAD>\r\n<BODY>VA_MENU|VA_TITLE|"
                                    "VA_CONTENT|VA_NOTE|VA_EMAIL</BODY></HTML>");
        Write(model / "settings.js", "borWid = 0;\r\nmenuWidth = 120;");
        // The upper-case name lets a test check that template pictures are copied under lower-case
        // names.
        Write(model / "images" / "Logo.GIF", "GIF89a");
        std::filesystem::create_directories(program.path() / "Res");
        Write(program.path() / "Res" / "engine.js", "// engine");

        // ModelPath uses a backslash and is found under Models/Vertical, the folder of the default
        // menu type 0.
        site.ModelPath = "Test\\Plain";
        site.Title = "Bakery";
        site.SetExportFolder((program.path() / "out" / "Site").string());
        site.SetHelper(std::make_shared<frmClass>(measurer, converter, messages));
        // Each report is stored as "<percent> <text>", which tests compare whole or parse with
        // stoi.
        site.OnBuildStatus(
            [this](const std::string& text, int percent) { progress.push_back(std::to_string(percent) + " " + text); });
    }

    static void Write(const std::filesystem::path& path, const std::string& text)
    {
        // Binary mode keeps the given CRLF line ends byte for byte.
        std::ofstream(path, std::ios::binary) << text;
    }

    // child true makes the entry a page with its own file; false makes it a menu level that gets
    // no file.
    void AddEntry(const std::string& key, bool child, const std::string& parent = "Menu")
    {
        auto page = std::make_unique<classPage>();
        page->Key = key;
        page->Parent = parent;
        page->Title = "Title of " + key;
        // Index follows the order of insertion, counting the pages already present.
        page->Index = static_cast<std::int16_t>(site.Pages.size());
        page->Child = child;
        site.Pages.Add(key, std::move(page));
    }

    std::string Exported(const std::string& name) const
    {
        return ScopedProgramFolder::ReadAll(program.path() / "out" / "Site" / name);
    }
    bool ExportedExists(const std::string& name) const
    {
        return std::filesystem::exists(program.path() / "out" / "Site" / name);
    }

    ScopedProgramFolder program;
    test::FakeTextMeasurer measurer;
    test::FakePictureConverter converter;
    RecordingMessages messages;
    classSite site;
    std::vector<std::string> progress;
};

TEST_F(BuildDriver, ProgressNamesEveryEntryWithItsShare)
{
    AddEntry("news", true);
    AddEntry("shop", false);
    AddEntry("cakes", true, "shop");
    ASSERT_TRUE(site.Build_All(""));
    // Menu levels are still named. After the pages come copying at 95 and an empty report at 0.
    EXPECT_EQ(progress,
              (std::vector<std::string>{"0 Menu creation", "22 Pages creation: Home Page",
                                        "25 Pages creation: Title of news", "50 Pages creation: Title of shop",
                                        "75 Pages creation: Title of cakes", "95 Copying model files", "0 "}));
    EXPECT_TRUE(ExportedExists("index.html"));
    EXPECT_TRUE(ExportedExists("news.html"));
    EXPECT_TRUE(ExportedExists("cakes.html"));
    EXPECT_FALSE(ExportedExists("shop.html")) << "menu levels get no file";
    // A successful build clears WidthChanged.
    EXPECT_FALSE(site.WidthChanged);
}

// The whole sequence of percentages for sites whose shares are not whole: 66.67 rounds up,
// and halves (12.5, 37.5, 62.5, 87.5) go to the even number.
TEST_F(BuildDriver, ProgressPercentagesRoundToTheNearestWithHalvesToEven)
{
    // With n entries, the k-th is reported at 100k/(n+1) and the home page at 90/(n+1), both
    // rounded as described. For 2 entries: 90/3 = 30, then 33 and 67. For 7 entries: 90/8 = 11.25
    // gives 11, and 100/8 = 12.5 gives 12.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {2, {0, 30, 33, 67, 95, 0}},
        {7, {0, 11, 12, 25, 38, 50, 62, 75, 88, 95, 0}},
    };
    for (const auto& [pages, expected] : cases) {
        // The fixture's site is reused, so pages and progress are cleared between cases.
        site.Pages.Clear();
        progress.clear();
        for (int i = 0; i < pages; ++i)
            AddEntry("page" + std::to_string(i), true);
        ASSERT_TRUE(site.Build_All(""));
        std::vector<int> percentages;
        for (const std::string& line : progress)
            percentages.push_back(std::stoi(line));
        EXPECT_EQ(percentages, expected) << pages << " pages";
    }
}

TEST_F(BuildDriver, OnePageGivesFortyFiveAndFifty)
{
    AddEntry("news", true);
    ASSERT_TRUE(site.Build_All(""));
    // With one entry: the home page at 90/2 = 45 and the entry at 100/2 = 50.
    EXPECT_EQ(progress[1], "45 Pages creation: Home Page");
    EXPECT_EQ(progress[2], "50 Pages creation: Title of news");
}

TEST_F(BuildDriver, EveryFileOfTheSiteIsWritten)
{
    AddEntry("news", true);
    site.Note = "Open daily";
    site.AuthorEmail = "anna@example.com";
    ASSERT_TRUE(site.Build_All(""));
    // Colours are stored with red in the low byte, so the default active colour 0xFF0000 is
    // written #0000FF. 0xC000C0 reads the same either way. Hover uses the active colour.
    EXPECT_EQ(Exported("res/main.css"), "A:link {color: #0000FF; text-decoration: underline}\r\n"
                                        "A:visited {color: #C000C0; text-decoration: underline}\r\n"
                                        "A:hover {color: #0000FF; text-decoration: underline;}\r\n");
    EXPECT_EQ(Exported("res/engine.js"), "// engine");
    EXPECT_EQ(Exported("res/arrays.js"), "\r\n");
    EXPECT_EQ(Exported("res/settings.js").substr(0, 33), "menuType = 0;\r\nmenuWidth = 120;\r\n")
        << "the template's menu settings are read first";
    EXPECT_EQ(Exported("images/logo.gif"), "GIF89a") << "template pictures are copied, their names lower-cased";

    const std::string news = Exported("news.html");
    // The title placeholder becomes the site's Title.
    EXPECT_EQ(news.substr(0, 30), "<HTML><HEAD><TITLE>Bakery</TIT");
    EXPECT_NE(news.find("\t<META NAME=\"GENERATOR\""), std::string::npos);
    // A style block is added to the head, before the body.
    EXPECT_LT(news.find("</STYLE>\r\n</HEAD>"), news.find("<BODY>"));
    EXPECT_NE(news.find("</TABLE>\r\n|Title of news||Open daily|<A HREF=\"mailto:anna@example.com\">"
                        "anna@example.com</A></BODY></HTML>\r\n"),
              std::string::npos)
        << news;
    EXPECT_NE(Exported("index.html").find("</TABLE>\r\n|||Open daily|"), std::string::npos)
        << "the home page has no page title";
}

TEST_F(BuildDriver, APreviewOfOnePageWritesThatPageAndTheSharedFiles)
{
    AddEntry("news", true);
    AddEntry("cakes", true);
    ASSERT_TRUE(site.Build_All("cakes"));
    EXPECT_TRUE(ExportedExists("cakes.html"));
    EXPECT_FALSE(ExportedExists("news.html"));
    EXPECT_FALSE(ExportedExists("index.html"));
    EXPECT_TRUE(ExportedExists("res/main.css"));
    EXPECT_TRUE(ExportedExists("res/arrays.js"));
    EXPECT_TRUE(ExportedExists("images/logo.gif"));
    // The five reports are the menu, the two entries, copying and the final empty one. The first
    // entry is at 100/3, rounded to 33.
    EXPECT_EQ(progress.size(), 5u) << "every entry is named, the home page is not";
    EXPECT_EQ(progress[1], "33 Pages creation: Title of news");
}

// The measurer hears ahead of every text that the build then measures, and of no other.
TEST_F(BuildDriver, TheMeasurerIsToldAheadOfTheTextsOfThePagesBuilt)
{
    AddEntry("news", true);
    AddEntry("cakes", true);
    // Gives a page one filled text in cell 1,1 of a grid with cols columns, so each page measures
    // its text at a different width.
    const auto addText = [](classPage& page, int cols) {
        page.Cols = static_cast<std::int16_t>(cols);
        page.Rows = 1;
        auto text = std::make_unique<classObjText>();
        text->Filled = true;
        text->Hor = 1;
        text->Ver = 1;
        text->Text = "\\plain Hello\\par\r\n";
        page.Objects.Add("0_00", std::move(text));
    };
    addText(site.HomePage, 1);
    addText(site.Pages[0], 2);
    addText(site.Pages[1], 3);

    ASSERT_TRUE(site.Build_All("cakes"));
    // The widths announced ahead must match the widths measured, in order. A one-page preview
    // measures only the text of cakes.
    EXPECT_EQ(measurer.AheadWidths, measurer.RichTextWidths);
    EXPECT_EQ(measurer.AheadWidths.size(), 1u) << "only the page built";

    measurer.AheadWidths.clear();
    measurer.RichTextWidths.clear();
    ASSERT_TRUE(site.Build_All(""));
    EXPECT_EQ(measurer.AheadWidths, measurer.RichTextWidths);
    EXPECT_EQ(measurer.AheadWidths.size(), 3u);

    // A preview after a built preview measures only what changed: here nothing.
    site.BuildTest = true;
    // The first preview builds and measures. The second, with nothing changed, must measure
    // nothing.
    ASSERT_TRUE(site.Build_All(""));
    measurer.AheadWidths.clear();
    measurer.RichTextWidths.clear();
    ASSERT_TRUE(site.Build_All(""));
    EXPECT_TRUE(measurer.AheadWidths.empty());
    EXPECT_TRUE(measurer.RichTextWidths.empty());
}

TEST_F(BuildDriver, APreviewGoesToTheProgramFoldersTemp)
{
    site.BuildTest = true;
    ASSERT_TRUE(site.Build_All(""));
    // A preview goes to the program folder's Temp, not to out/Site.
    EXPECT_TRUE(std::filesystem::exists(program.path() / "Temp" / "index.html"));
    EXPECT_FALSE(ExportedExists("index.html"));
}

TEST_F(BuildDriver, AFlashTitleInTheTemplateWritesItsTitleFile)
{
    const auto images = program.path() / "Models" / "Vertical" / "Test" / "Plain" / "images";
    Write(images / "title.swf", "FWS");
    Write(images / "z.swf", "FWS");
    ASSERT_TRUE(site.Build_All(""));
    // A title.swf in the template's images makes the build write vaswfst.ini with the site title.
    EXPECT_EQ(Exported("images/vaswfst.ini"), "va_st= Bakery\r\n");
    EXPECT_EQ(Exported("images/title.swf"), "FWS");
}

TEST_F(BuildDriver, AMissingTemplateStopsTheBuildWithItsMessage)
{
    site.ModelPath = "Test\\Missing";
    EXPECT_FALSE(site.Build_All(""));
    // The build returns false after showing exactly this one message.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Error loading model."}));
    EXPECT_EQ(progress.back(), "0 ") << "the display is ended all the same";
    // WidthChanged stays set when the build stops.
    EXPECT_TRUE(site.WidthChanged);
}

TEST_F(BuildDriver, AFolderThatCannotBeMadeStopsTheBuild)
{
    // A file named out blocks the creation of out/Site.
    Write(program.path() / "out", "a file where the folder should be");
    const auto before = std::filesystem::current_path();
    EXPECT_FALSE(site.Build_All(""));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("Error creating folder."), std::string::npos);
    // Even a build that stops early leaves the working folder unchanged.
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST_F(BuildDriver, TheCurrentFolderIsNeverChanged)
{
    const auto before = std::filesystem::current_path();
    ASSERT_TRUE(site.Build_All(""));
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST_F(BuildDriver, TheCustomTemplateFillsItsPlaceholdersAndCopiesItsPictures)
{
    // This template sits directly under Models/Vertical and is chosen by the ModelPath "Custom
    // template". Its VA_ placeholders are filled from site.Custom.
    const auto custom = program.path() / "Models" / "Vertical" / "Custom template";
    std::filesystem::create_directories(custom);
    Write(custom / "index.html", "<HTML><HEAD></HEAD><BODY VA_BODY_IMAGE VA_BODY_COLOR style=\"x; VA_BODY_SHADOW\">"
                                 "<TD VA_TOP_COLOR VA_TOP_HEIGHT VA_TOP_IMAGE>VA_TOP_CONTENT</TD>"
                                 "<TD VA_MAIN_COLOR VA_MAIN_FONT>VA_CONTENT</TD>"
                                 "<TD VA_BOTTOM_COLOR VA_BOTTOM_HEIGHT VA_BOTTOM_FONT>VA_NOTE</TD></BODY></HTML>");
    Write(program.path() / "Logo Top.GIF", "GIF89a");
    site.ModelPath = "Custom template";
    site.Custom.TopImage = (program.path() / "Logo Top.GIF").string();
    // With BodyType 1, the body gets only its colour, so BodyImage is neither referenced nor
    // copied.
    site.Custom.BodyType = 1;
    site.Custom.BodyImage = (program.path() / "unused.jpg").string();
    site.Custom.BodyShadow = true;
    ASSERT_TRUE(site.Build_All(""));
    const std::string index = Exported("index.html");
    // BodyShadow adds the shadow filter inside the template's own style attribute, after "x; ".
    EXPECT_NE(index.find("<BODY BGCOLOR=\"#FFFFFF\" style=\"x; FILTER:progid:DXImageTransform.Microsoft.Shadow("
                         "direction=135,color=#000000,strength=4);\">"),
              std::string::npos)
        << index;
    // The top picture is copied under a lower-case name with the space turned into '_', and
    // referenced with a backslash. The top cell shows the site title in Tahoma 16 with the default
    // top colour.
    EXPECT_NE(index.find("<TD BGCOLOR=\"#C0C0C0\" HEIGHT=\"100\" BACKGROUND=\"images\\logo_top.gif\">\t<BLOCKQUOTE>\t"
                         "<SPAN style=\"color:#000000; font-family:Tahoma; font-size:16pt\">Bakery</SPAN>\t"
                         "</BLOCKQUOTE></TD>"),
              std::string::npos)
        << index;
    // The main and bottom areas take the record's defaults: white with 12pt for the main area, and
    // C0C0C0 with height 20 and 8pt for the bottom.
    EXPECT_NE(index.find("<TD BGCOLOR=\"#FFFFFF\" style=\"color:#000000; font-family:Tahoma; font-size:12pt\">"),
              std::string::npos);
    EXPECT_NE(index.find("<TD BGCOLOR=\"#C0C0C0\" HEIGHT=\"20\" style=\"color:#000000; font-family:Tahoma; "
                         "font-size:8pt\">"),
              std::string::npos);
    EXPECT_EQ(Exported("images/logo_top.gif"), "GIF89a");
    EXPECT_FALSE(ExportedExists("images/unused.jpg")) << "a colour-only area copies no picture";
}

}  // namespace
}  // namespace pagestead
