#include "TestSupport.h"
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/classObjText.h"
#include "objects/frmClass.h"
#include "support/FakeMeasurer.h"

#include <gtest/gtest.h>

#include <fstream>

namespace pagestead {
namespace {

// A text object in cell 4 of the page "About", built into a temporary export folder with
// the fake picture converter.
class TextPictures : public ::testing::Test {
protected:
    TextPictures()
    {
        std::filesystem::create_directories(folder / "images");
        site.SetExportFolder(folder.path().string());
        site.SetHelper(std::make_shared<frmClass>(measurer, converter, messages));
        page.Key = "About";
        page.Rows = 2;
        page.Cols = 3;
        text.Index = 4;
        text.Hor = 1;
        text.Ver = 1;
        text.Filled = true;
    }

    std::string Build(const std::string& body)
    {
        text.Text = "{\\rtf1\\ansi{\\fonttbl\r\n{\\f0\\fnil Arial;}\r\n}\r\n\\plain " + body;
        text.HTMLCode.clear();
        text.BuildHTML(site, page);
        return text.HTMLCode;
    }

    test::TempFolder folder;
    test::FakeTextMeasurer measurer;
    test::FakePictureConverter converter;
    StderrMessageService messages;
    classSite site;
    classPage page;
    classObjText text;
};

const std::string PNG = "{\\pict\\pngblip\\picw64\\pich48 89504e470d0a1a0a}";
const std::string WMF = "{\\pict\\wmetafile8\\picw64\\pich48 0100090000}";

TEST_F(TextPictures, EachPictureIsAJpegNamedAfterPageCellAndCounter)
{
    const std::string html = Build("one " + PNG + " two " + WMF + " three " + PNG + "\\par\r\n");
    const std::string tag = "\" HEIGHT=\"48\" WIDTH=\"64\" BORDER=\"0\"> ";
    EXPECT_NE(html.find("one  <IMG SRC=\"images/about_4_00.jpg" + tag + " two "), std::string::npos) << html;
    // A picture the converter cannot take gives nothing, but still counts.
    EXPECT_NE(html.find(" two  three  <IMG SRC=\"images/about_4_02.jpg" + tag), std::string::npos) << html;
    EXPECT_TRUE(std::filesystem::exists(folder / "images/about_4_00.jpg"));
    EXPECT_TRUE(std::filesystem::exists(folder / "images/about_4_02.jpg"));
    EXPECT_FALSE(std::filesystem::exists(folder / "images/About_4_00.jpg"));
    EXPECT_EQ(test::ScopedProgramFolder::ReadAll(folder / "images/about_4_00.jpg"), "JPEG 64x48 quality 70\n");
}

TEST_F(TextPictures, APictureThatCannotBeSavedBecomesTheErrorTextAndTheRestGoesOn)
{
    std::filesystem::remove_all(folder / "images");
    std::ofstream(folder / "images") << "a file where the folder belongs: nowhere to write";
    const std::string html = Build("a " + PNG + " b " + PNG + "\\par\r\n");
    EXPECT_NE(html.find("a <FONT COLOR=\"#FF0000\">[Save error: 3]</FONT> b <FONT COLOR=\"#FF0000\">[Save error: 3]"),
              std::string::npos)
        << html;
}

using TextObject = TextPictures;

// The page draws the text in its cell's width: a line one character wider than that wraps
// there, though it would fit in a few pixels more.
TEST_F(TextObject, ItsHeightIsThatOfTheLinesAtTheWidthOfItsCell)
{
    const int width = page.GetObjectWidth(site, text);
    const int perLine = width * 15 / test::FakeTextMeasurer::CHARACTER_WIDTH_TWIPS;
    ASSERT_GT((width + 8) * 15 / test::FakeTextMeasurer::CHARACTER_WIDTH_TWIPS, perLine);
    Build("\\f0 \\fs20 " + std::string(perLine - 2, 'a') + " bb");
    EXPECT_EQ(measurer.RichTextWidths, std::vector<int>{width * 15});
    EXPECT_EQ(text.Height_Content, 27);  // two lines of Arial 10: 400 twips
}

}  // namespace
}  // namespace pagestead
