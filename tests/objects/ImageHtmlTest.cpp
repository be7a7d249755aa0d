#include "TestSupport.h"
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/ObjectTestSupport.h"
#include "objects/classObjImage.h"
#include "objects/classObjText.h"
#include "objects/frmClass.h"
#include "support/FakeMeasurer.h"
#include "util/FileHelpers.h"
#include "util/OutputFolder.h"
#include "util/PathHelpers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <utility>

namespace pagestead {
namespace {

using test::ScopedProgramFolder;

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

// An image object in the first cell of the page "shop", built with the fake picture
// converter into the export folder "Site" of a temporary folder; the user's pictures lie
// in its folder "pics". With a vertical menu (606 pixels) and two columns the cell is
// 288 pixels wide, with one column 586; with a horizontal menu (762) and two columns 366.
class ImageHtml : public ::testing::Test {
protected:
    ImageHtml()
    {
        std::filesystem::create_directories(Exported("images"));
        std::filesystem::create_directories(m_folder.path() / "pics");
        site.Title = "Bakery";
        site.SetExportFolder((m_folder.path() / "Site").string());
        site.SetHelper(std::make_shared<frmClass>(measurer, converter, messages));
        converter.Calls.clear();  // the helper's quality 70
        page.Key = "shop";
        page.Rows = 1;
        page.Cols = 2;
        image.Key = "1_00";
        image.Filled = true;
        image.Hor = 1;
        image.Ver = 1;
    }

    // Writes a picture file of the user's, of the given size for the fake converter, and
    // gives its path as stored in the project, its separators written with sep.
    std::string Picture(const std::string& name, int width, int height, char sep = '/')
    {
        converter.AddPicture(m_folder.path() / "pics" / name, width, height, "bytes of " + name);
        return m_folder.path().string() + sep + "pics" + sep + name;
    }

    std::filesystem::path Exported(const std::string& name) const { return m_folder.path() / "Site" / name; }
    std::string Loaded(const std::string& stored, int width) const
    {
        return "LoadFile " + NativePath(stored).string() + " " + std::to_string(width) + " 0";
    }
    std::string Saved(const std::string& name, int quality) const
    {
        // The converter writes a temporary file beside the picture, renamed over it afterwards.
        return "SaveJPEG " + Exported("images/" + OutputFolder::TemporaryName(name)).string() + " " +
               std::to_string(quality);
    }

    ScopedProgramFolder m_folder;
    test::FakeTextMeasurer measurer;
    test::FakePictureConverter converter;
    StderrMessageService messages;
    classSite site;
    classPage page;
    classObjImage image;
};

TEST_F(ImageHtml, AJpegOrGifThatFitsIsCopiedAndAnyOtherPictureIsSavedAsJpegFittedToTheCell)
{
    struct Case {
        std::string file;
        std::pair<int, int> size;
        std::int32_t menu;
        std::int16_t cols;
        bool shadow;
        bool copied;                   // else saved as JPEG
        std::string name;              // in the site's "images" folder
        std::pair<int, int> resizeTo;  // {0, 0}: not resized
        std::string tagSize;
        std::int16_t height;
    };
    const Case cases[] = {
        // Fits: copied as it is, under its cleaned name, with its own size.
        {"Summer Photo.JPG",
         {280, 210},
         0,
         2,
         false,
         true,
         "summer_photo.jpg",
         {},
         "HEIGHT=\"210\" WIDTH=\"280\"",
         210},
        {"Small.GIF", {288, 100}, 0, 2, false, true, "small.gif", {}, "HEIGHT=\"100\" WIDTH=\"288\"", 100},
        // The shadow takes 5 pixels of the width: 283 still fits, 566 is shrunk to 283 and
        // 143 / 566 × 283 = 71.5 truncated.
        {"Summer Photo.JPG", {283, 70}, 0, 2, true, true, "summer_photo.jpg", {}, "HEIGHT=\"70\" WIDTH=\"283\"", 75},
        {"Summer Photo.JPG",
         {566, 143},
         0,
         2,
         true,
         false,
         "summer_photo.jpg",
         {283, 71},
         "HEIGHT=\"71\" WIDTH=\"283\"",
         76},
        // Other kinds are converted at their own size, named ".jpg" in place of their extension.
        {"Logo.bmp", {100, 50}, 0, 2, false, false, "logo.jpg", {}, "HEIGHT=\"50\" WIDTH=\"100\"", 50},
        {"Scan.DIB", {40, 30}, 0, 2, false, false, "scan.jpg", {}, "HEIGHT=\"30\" WIDTH=\"40\"", 30},
        {"Icon.png", {40, 30}, 0, 2, false, false, "icon.jpg", {}, "HEIGHT=\"30\" WIDTH=\"40\"", 30},
        // 600 / 800 × 586 = 439.5 and 333 / 1000 × 366 = 121.878, truncated.
        {"Anim.gif", {800, 600}, 0, 1, false, false, "anim.jpg", {586, 439}, "HEIGHT=\"439\" WIDTH=\"586\"", 439},
        {"Wide.jpg", {1000, 333}, 1, 2, false, false, "wide.jpg", {366, 121}, "HEIGHT=\"121\" WIDTH=\"366\"", 121},
        // In single precision 122 / 566 × 283 is 60.999996.
        {"Half.jpg", {566, 122}, 0, 2, true, false, "half.jpg", {283, 60}, "HEIGHT=\"60\" WIDTH=\"283\"", 65},
        // A picture flatter than one pixel at the cell's width keeps one pixel.
        {"Line.gif", {2000, 1}, 0, 2, false, false, "line.jpg", {288, 1}, "HEIGHT=\"1\" WIDTH=\"288\"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + " " + std::to_string(c.size.first) + "x" + std::to_string(c.size.second));
        std::filesystem::remove_all(Exported("images"));
        std::filesystem::create_directories(Exported("images"));
        converter.Calls.clear();
        site.StructureType = c.menu;
        page.Cols = c.cols;
        image.Shadow = c.shadow;
        image.ShadowColor = 0x0000FF;
        image.FileName = Picture(c.file, c.size.first, c.size.second);
        const int available = page.GetObjectWidth(site, image) - (c.shadow ? 5 : 0);

        EXPECT_TRUE(image.BuildHTML(site, page));
        const std::string shadow =
            c.shadow ? " style = \"FILTER:progid:DXImageTransform.Microsoft.Shadow(direction=135,color=#FF0000,"
                       "strength=5);\""
                     : "";
        EXPECT_EQ(image.HTMLCode, "<IMG SRC=\"images/" + c.name + "\" " + c.tagSize + " BORDER=\"0\"" + shadow + ">");
        EXPECT_EQ(image.Height_Content, c.height);

        std::vector<std::string> calls = {Loaded(image.FileName, available)};
        if (c.copied) {
            EXPECT_EQ(ScopedProgramFolder::ReadAll(Exported("images/" + c.name)), "bytes of " + c.file);
        } else {
            const auto [width, height] = c.resizeTo.first ? c.resizeTo : c.size;
            if (c.resizeTo.first)
                calls.push_back("Resize " + std::to_string(width) + " " + std::to_string(height));
            calls.push_back("SetQuality 70");
            calls.push_back(Saved(c.name, 70));
            EXPECT_EQ(ScopedProgramFolder::ReadAll(Exported("images/" + c.name)),
                      "JPEG " + std::to_string(width) + "x" + std::to_string(height) + " quality 70\n");
        }
        calls.push_back("Release");
        EXPECT_EQ(Joined(converter.Calls), Joined(calls));
        // Nothing else lands in the folder: no file under the user's own name or case.
        int files = 0;
        CountFiles(Exported("images").string(), files);
        EXPECT_EQ(files, 1);
    }
}

TEST_F(ImageHtml, AStoredPathWithBackslashesIsOpenedNativelyAndOnlyTheFileNameIsLowered)
{
    image.FileName = Picture("My Logo.BMP", 100, 50, '\\');
    image.JPGFactor = 55;
    ASSERT_TRUE(image.BuildHTML(site, page)) << image.HTMLCode;
    EXPECT_EQ(image.HTMLCode, "<IMG SRC=\"images/my_logo.jpg\" HEIGHT=\"50\" WIDTH=\"100\" BORDER=\"0\">");
    EXPECT_EQ(Joined(converter.Calls),
              Joined({Loaded(image.FileName, 288), "SetQuality 55", Saved("my_logo.jpg", 55), "Release"}));
    // The export folder "Site" keeps its capital letter.
    EXPECT_EQ(ScopedProgramFolder::ReadAll(Exported("images/my_logo.jpg")), "JPEG 100x50 quality 55\n");

    image.FileName = Picture("Summer Photo.JPG", 200, 100, '\\');
    ASSERT_TRUE(image.BuildHTML(site, page)) << image.HTMLCode;
    EXPECT_EQ(ScopedProgramFolder::ReadAll(Exported("images/summer_photo.jpg")), "bytes of Summer Photo.JPG");
    EXPECT_EQ(m_folder.Log(), "");
}

TEST_F(ImageHtml, TheAltTextTheShadowColourAndTheLinkAnchor)
{
    image.FileName = Picture("Bread.jpg", 200, 100);
    image.Description = "Say \"cheese\" & smile";
    image.Shadow = true;
    image.ShadowColor = 0xC0FFFF;
    ASSERT_TRUE(image.BuildHTML(site, page));
    // The double quote would end the attribute: it is written as an entity.
    const std::string tag =
        "<IMG SRC=\"images/bread.jpg\" HEIGHT=\"100\" WIDTH=\"200\" BORDER=\"0\" ALT=\"Say &quot;cheese&quot; & smile\""
        " style = \"FILTER:progid:DXImageTransform.Microsoft.Shadow(direction=135,color=#FFFFC0,strength=5);\">";
    EXPECT_EQ(image.HTMLCode, tag);
    EXPECT_EQ(image.Height_Content, 105);

    image.Link.Action = 2;
    image.Link.Data = "Visit Us\\Events|events|1";
    ASSERT_TRUE(image.BuildHTML(site, page));
    EXPECT_EQ(image.HTMLCode, "<A HREF=\"events.html\" TARGET=\"_New\">" + tag + "</A>");

    image.Link.Action = 5;
    image.Link.Data = "anna@example.com";
    image.Link.Description = "Write to us";
    ASSERT_TRUE(image.BuildHTML(site, page));
    EXPECT_EQ(image.HTMLCode, "<A HREF=\"mailto:anna@example.com\" onmouseover=\"ViewTip('Write to "
                              "us','#FFFFE1','#000000','#000000',2,1)\" onMouseOut=\"HideTip()\">" +
                                  tag + "</A>");
}

TEST_F(ImageHtml, AFailureGivesTheErrorBoxWithoutTheLinkAndTheConverterIsReleased)
{
    image.Link.Action = 2;
    image.Link.Data = "Home|index|0";
    const std::string box = "<DIV style=\"border: 1px solid; padding: 5px; text-align: center;\">";
    const std::string pics = (m_folder.path() / "pics").string();
    std::filesystem::create_directories(m_folder.path() / "pics" / "Folder.jpg");

    struct Case {
        std::string what;
        std::function<void()> setUp;
        std::string shown;  // the path as the box shows it
        std::string error;
        bool read;  // a missing or refused file is never opened
        std::vector<std::string> callsAfterLoad;
        std::string log;
        std::string failedPath = {};  // a write that fails ends the build; a file that fails is a warning
    };
    // The site's "images" is a file where its folder belongs: nothing can be written there.
    const auto blockImages = [&] {
        std::filesystem::remove_all(Exported("images"));
        std::ofstream(Exported("images")) << "not a folder";
    };
    const std::string imagesNotAFolder = "CreatePath: " + Exported("images").string() + ": 76 (Not a directory).\r\n";
    const Case cases[] = {
        {"missing file",
         [&] { image.FileName = pics + "/Tom & <Jerry>.bmp"; },
         pics + "/Tom &amp; &lt;Jerry&gt;.bmp",
         "53 - 1: File not found",
         false,
         {},
         ""},
        {"folder",
         [&] { image.FileName = pics + "/Folder.jpg"; },
         pics + "/Folder.jpg",
         "75 - 1: A folder, not a file",
         false,
         {},
         ""},
        {"system file",
         [&] { image.FileName = "/etc/passwd"; },
         "/etc/passwd",
         "75 - 1: The file lies in a system or private folder (/etc/passwd)",
         false,
         {},
         ""},
        {"not a picture",
         [&] {
             image.FileName = Picture("Notes.gif", 10, 10);
             converter.FailNextWith = test::FakePictureConverter::ERROR_UNSUPPORTED;
         },
         pics + "/Notes.gif",
         "481 - 2: Invalid picture",
         true,
         {},
         ""},
        {"copy",
         [&] {
             image.FileName = Picture("Bread.jpg", 10, 10);
             blockImages();
         },
         pics + "/Bread.jpg",
         "76: Not a directory",
         true,
         {},
         imagesNotAFolder,
         Exported("images").string()},
        {"save",
         [&] {
             image.FileName = Picture("Logo.bmp", 10, 10);
             blockImages();
         },
         pics + "/Logo.bmp",
         "3: Image Save error",
         true,
         {"SetQuality 70"},
         imagesNotAFolder,
         Exported("images").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(Exported("images"));
        std::filesystem::create_directories(Exported("images"));
        std::filesystem::remove(m_folder.path() / "VaError.log");
        converter.Calls.clear();
        c.setUp();
        image.Height_Content = 33;

        site.Helper()->BeginBuild(site.ExportFolder());
        EXPECT_FALSE(image.BuildHTML(site, page));
        site.Helper()->EndBuild();
        EXPECT_EQ(image.HTMLCode, box + c.shown + "<BR><BR>Error " + c.error + "</DIV>");
        EXPECT_EQ(image.Height_Content, 150);
        std::vector<std::string> calls;
        if (c.read)
            calls.push_back(Loaded(image.FileName, 288));
        calls.insert(calls.end(), c.callsAfterLoad.begin(), c.callsAfterLoad.end());
        calls.push_back("Release");
        EXPECT_EQ(Joined(converter.Calls), Joined(calls));
        EXPECT_EQ(m_folder.Log(), c.log);
        const BuildReport& report = site.Helper()->LastBuild();
        EXPECT_EQ(report.FailedPath, c.failedPath);
        EXPECT_EQ(test::WarnedFiles(report), c.failedPath.empty()
                                                 ? std::vector<std::string>{"shop 1_00 " + image.FileName}
                                                 : std::vector<std::string>{});
    }
}

TEST_F(ImageHtml, WithoutAFileNameThereIsNoHtmlAndNothingIsTouched)
{
    image.HTMLCode = "<IMG SRC=\"images/old.jpg\">";
    image.Height_Content = 33;
    EXPECT_FALSE(image.BuildHTML(site, page));
    EXPECT_EQ(image.HTMLCode, "");
    EXPECT_EQ(image.Height_Content, 33);
    EXPECT_EQ(Joined(converter.Calls), "");
}

TEST_F(ImageHtml, TheQualityOfAConversionStaysForTheNextPictureOfAnyObject)
{
    classObjText text;
    text.Index = 1;
    text.Hor = 1;
    text.Ver = 1;
    text.Text = "{\\rtf1\\ansi{\\fonttbl\r\n{\\f0\\fnil Arial;}\r\n}\r\n\\plain "
                "{\\pict\\pngblip\\picw64\\pich48 89504e470d0a1a0a}\\par\r\n";
    const auto textPicture = [&] {
        text.HTMLCode.clear();
        text.BuildHTML(site, page);
        return ScopedProgramFolder::ReadAll(Exported("images/shop_1_00.jpg"));
    };

    // A picture copied as it is leaves the quality alone.
    image.JPGFactor = 30;
    image.FileName = Picture("Bread.jpg", 200, 100);
    ASSERT_TRUE(image.BuildHTML(site, page));
    EXPECT_EQ(textPicture(), "JPEG 64x48 quality 70\n");

    image.FileName = Picture("Logo.bmp", 200, 100);
    ASSERT_TRUE(image.BuildHTML(site, page));
    EXPECT_EQ(ScopedProgramFolder::ReadAll(Exported("images/logo.jpg")), "JPEG 200x100 quality 30\n");
    EXPECT_EQ(textPicture(), "JPEG 64x48 quality 30\n");
}

}  // namespace
}  // namespace pagestead
