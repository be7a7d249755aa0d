/*
 * Tests loading projects saved in the two older binary formats, which LoadedFormat reports as
 * Packed and Oldest, and saving such projects again in the current format. OlderFormatBytes builds
 * an older file from a site, and SiteWithLayoutMode writes one field by field with RecordWriter.
 * With these the tests check which fields survive, which fall back to defaults, and how the older
 * page layout mode becomes a grid and objects. Spans go through a size code, and the tests check
 * which spans come back.
 */
#include "document/RecordWriter.h"
#include "document/classSite.h"
#include "objects/classObjBrowser.h"
#include "objects/classObjImage.h"
#include "objects/classObjSlideShow.h"
#include "objects/classObjText.h"
#include "support/OlderFormatWriter.h"
#include "support/SampleProject.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

std::vector<std::uint8_t> AsBytes(const std::string& s)
{
    return {s.begin(), s.end()};
}

classSite LoadBytes(const std::string& bytes)
{
    classSite site;
    ErrorInfo error;
    // A failed load is reported through EXPECT and does not stop the test; the site is returned
    // either way.
    EXPECT_TRUE(site.FromBytes(AsBytes(bytes), &error)) << error.description;
    return site;
}

// The sample project without what the older formats cannot hold: tables, and objects
// of the current format's kinds on pages whose grid has no layout mode.
classSite OlderSample()
{
    classSite site = test::MakeSampleSite();
    site.HomePage.Objects.Remove("4_00");
    site.HomePage.Objects.Remove("5_00");
    site.HomePage.Objects.Remove("6_00");
    return site;
}

TEST(OlderFormats, Format2PLoadsEverythingButTheIconAndTheNewerFields)
{
    const classSite original = OlderSample();
    // Passing true asks OlderFormatBytes for the packed variant.
    const classSite site = LoadBytes(test::OlderFormatBytes(original, true));
    EXPECT_EQ(site.LoadedFormat(), ProjectFormat::Packed);
    EXPECT_EQ(site.Icon, "");
    EXPECT_EQ(site.Title, original.Title);
    EXPECT_EQ(site.Custom, original.Custom);
    EXPECT_EQ(site.Menu, original.Menu);
    EXPECT_EQ(site.FTPPassword, original.FTPPassword);
    // The page keeps its Hidden flag in this variant only; the Oldest test below expects the flag
    // to be false.
    EXPECT_TRUE(site.Pages.Find("secret")->Hidden);
    ASSERT_EQ(site.Pages.size(), original.Pages.size());
    EXPECT_EQ(site.HomePage.Rows, 3);
    EXPECT_EQ(site.HomePage.Cols, 3);

    const auto& text = static_cast<const classObjText&>(*site.HomePage.Objects.Find("0_00"));
    const auto& sourceText = static_cast<const classObjText&>(*original.HomePage.Objects.Find("0_00"));
    EXPECT_EQ(text.Text, sourceText.Text);
    EXPECT_EQ(text.Links, sourceText.Links);
    EXPECT_FALSE(text.HTMLEnabled) << "the older text record has no HTML flag";
    EXPECT_EQ(text.RollOver, classRollOver()) << "nor scrolling-text settings";
    EXPECT_EQ(text.Aspect, sourceText.Aspect);
    EXPECT_EQ(text.Hor, 1);
    EXPECT_EQ(text.Ver, 1);

    const auto& image = static_cast<const classObjImage&>(*site.HomePage.Objects.Find("1_00"));
    EXPECT_TRUE(image.IsEqual(*original.HomePage.Objects.Find("1_00")));
}

TEST(OlderFormats, Format2HasNoCustomTemplateAndNoHiddenFlag)
{
    const classSite site = LoadBytes(test::OlderFormatBytes(OlderSample(), false));
    EXPECT_EQ(site.LoadedFormat(), ProjectFormat::Oldest);
    EXPECT_EQ(site.Custom, classCustom());
    EXPECT_FALSE(site.Pages.Find("secret")->Hidden);
    // The non-ASCII title survives because texts are stored in Windows-1252, which has ä.
    EXPECT_EQ(site.Title, "Bäckerei Sonnenschein");
}

TEST(OlderFormats, AnOlderProjectIsSavedInTheCurrentFormat)
{
    const classSite site = LoadBytes(test::OlderFormatBytes(OlderSample(), true));
    // ToBytes writes the current format, not the format the site was loaded from.
    const std::string saved = site.ToBytes();
    EXPECT_EQ(saved.substr(0, 10), std::string("\x00\x00\xC0\x40\x0F\x03\x02\x0B\x07\x08", 10));
    const classSite reloaded = LoadBytes(saved);
    // The whole site must come through the second save unchanged, not just the fields checked
    // above.
    EXPECT_TRUE(reloaded == site);
    EXPECT_EQ(reloaded.LoadedFormat(), ProjectFormat::Current);
}

// A site whose home page is written with the given layout mode and, for modes 1 to 9,
// one image object.
std::string SiteWithLayoutMode(std::int32_t mode)
{
    classSite site;
    RecordWriter f;
    // Fields carry no names in the bytes, so each call must come in the order the older reader
    // expects. A missing or extra field would shift everything after it and the page would be
    // misread.
    f.Text("\x07\x0B\x02\x0F\x08\x03", "signature");
    for (int i = 0; i < 6; ++i)
        f.Text("", "text");
    f.Long(0);
    f.Text("", "ModelPath");
    f.Text("", "ExportFolder");
    site.Menu.PutInFile(f);
    for (int i = 0; i < 4; ++i)
        f.Colour(0);
    f.Boolean(false);
    f.Boolean(true);
    f.Text("", "FTPAddress");
    f.Text("", "FTPLogin");
    f.Boolean(false);
    f.Text("", "FTPFolder");
    // The home page.
    f.Text("index", "Key");
    f.Text("", "Parent");
    f.Integer(0);
    f.Text("Home", "Title");
    f.Boolean(true);
    // The layout mode follows the page's key, parent, a number, its title and a flag. The
    // Integer(4) after the mode is read back as MainEffectTime.
    f.Long(mode);
    f.Integer(1);
    f.Integer(4);
    f.Integer(0);
    // Modes 1 to 9 are followed by an object count and one full image record. The other modes
    // carry no object list here.
    if (mode >= 1 && mode <= 9) {
        f.Integer(1);
        f.Long(OBJ_IMAGE);
        f.Boolean(true);
        f.Integer(0);
        f.Text("1_00", "Key");
        f.Integer(1);
        f.Integer(1);
        f.Long(0);
        classAspect().PutInFile(f);
        classLink().PutInFile(f);
        f.Text("/a.jpg", "FileName");
        f.Text("", "Description");
        f.Integer(70);
        f.Boolean(false);
        f.Colour(0);
    } else if (mode == 10) {
        f.Integer(1);
        f.Text("/a.jpg", "FileName");
        f.Boolean(true);
        // The values 300 to 303 are all different, so the test can tell which field each one lands
        // in.
        for (int i = 0; i < 4; ++i)
            f.Integer(static_cast<std::int16_t>(300 + i));
        f.Colour(0x111111);
        f.Colour(0x222222);
    } else if (mode == 11) {
        f.Integer(2);
        f.Text("/a.jpg", "Images");
        f.Text("/b.jpg", "Images");
        f.Integer(3);
        f.Colour(0x111111);
        f.Colour(0x222222);
        f.Integer(400);
        f.Integer(300);
        f.Integer(12);
        f.Integer(9);
    }
    f.Integer(0);  // no further pages
    return f.bytes();
}

TEST(OlderFormats, TheLayoutModeSetsTheGridAndWhatFollows)
{
    struct Case {
        std::int32_t mode;
        std::int16_t rows;
        std::int16_t cols;
        std::int32_t kind;  // of the one object, -1 for none
    };
    // Modes outside 1 to 11, on either side (0, 12 and -5), leave a new page's 2 by 2 grid with no
    // objects.
    const Case cases[] = {
        {1, 1, 1, OBJ_IMAGE}, {2, 1, 2, OBJ_IMAGE},    {3, 2, 1, OBJ_IMAGE},      {4, 1, 3, OBJ_IMAGE},
        {5, 3, 1, OBJ_IMAGE}, {6, 2, 2, OBJ_IMAGE},    {7, 2, 3, OBJ_IMAGE},      {8, 3, 2, OBJ_IMAGE},
        {9, 3, 3, OBJ_IMAGE}, {10, 1, 1, OBJ_BROWSER}, {11, 1, 1, OBJ_SLIDESHOW}, {0, 2, 2, -1},
        {12, 2, 2, -1},       {-5, 2, 2, -1},
    };
    for (const auto& c : cases) {
        const classSite site = LoadBytes(SiteWithLayoutMode(c.mode));
        EXPECT_EQ(site.HomePage.Rows, c.rows) << "mode " << c.mode;
        EXPECT_EQ(site.HomePage.Cols, c.cols) << "mode " << c.mode;
        // Every mode reads the same MainEffectTime, so the fields after the mode are read in the
        // same place whatever the mode.
        EXPECT_EQ(site.HomePage.MainEffectTime, 4) << "mode " << c.mode;
        if (c.kind < 0) {
            EXPECT_TRUE(site.HomePage.Objects.empty()) << "mode " << c.mode;
            continue;
        }
        ASSERT_EQ(site.HomePage.Objects.size(), 1u) << "mode " << c.mode;
        EXPECT_EQ(site.HomePage.Objects[0].ObjType(), c.kind) << "mode " << c.mode;
    }
}

TEST(OlderFormats, WholePageGalleriesAndShowsBecomeFilledOneByOneObjects)
{
    const classSite withBrowser = LoadBytes(SiteWithLayoutMode(10));
    const auto& browser = static_cast<const classObjBrowser&>(withBrowser.HomePage.Objects[0]);
    // Mode 10 stores no key, so the reader gives the gallery the key 5_00 itself.
    EXPECT_EQ(browser.Key, "5_00");
    EXPECT_TRUE(browser.Filled);
    EXPECT_EQ(browser.Index, 0);
    EXPECT_EQ(browser.Hor, 1);
    EXPECT_EQ(browser.Ver, 1);
    ASSERT_EQ(browser.ListItem.size(), 1u);
    EXPECT_EQ(browser.ListItem[0].FileName, "/a.jpg");
    EXPECT_TRUE(browser.CreatePopUp);
    // The integers 300 to 303 land in PopWidth, PopHeight, ImagePerRow and BorderWidth, in the
    // order they were written.
    EXPECT_EQ(browser.PopWidth, 300);
    EXPECT_EQ(browser.PopHeight, 301);
    EXPECT_EQ(browser.ImagePerRow, 302);
    EXPECT_EQ(browser.BorderWidth, 303);
    EXPECT_EQ(browser.BackColor, 0x111111);
    EXPECT_EQ(browser.PopBgColor, 0x222222);
    EXPECT_EQ(browser.DescriptionColor, 0) << "format 2 has no title colour";

    const classSite withShow = LoadBytes(SiteWithLayoutMode(11));
    const auto& show = static_cast<const classObjSlideShow&>(withShow.HomePage.Objects[0]);
    // Likewise the reader names the slide show 6_00.
    EXPECT_EQ(show.Key, "6_00");
    EXPECT_TRUE(show.Filled);
    EXPECT_EQ(show.Images, (std::vector<std::string>{"/a.jpg", "/b.jpg"}));
    EXPECT_EQ(show.BorderWidth, 3);
    EXPECT_EQ(show.Width, 400);
    EXPECT_EQ(show.Height, 300);
    EXPECT_EQ(show.Effect, 12);
    EXPECT_EQ(show.AutoDelay, 9);
    // Full screen and auto start have no place in the older record and come back false.
    EXPECT_FALSE(show.EnableFullScreen);
    EXPECT_FALSE(show.AutoStart);
}

TEST(OlderFormats, TheImageBrowsersTitlesAndTitleColourExistOnlyIn2P)
{
    classSite site;
    // The object is made with the key 5_07; the older round trip does not keep that key.
    auto browser = test::MakeSampleObject(OBJ_BROWSER, "5_07");
    site.HomePage.Objects.Add("5_07", std::move(browser));
    const auto& source = static_cast<const classObjBrowser&>(site.HomePage.Objects[0]);

    // false writes the Oldest format and true the Packed one, and only Packed carries the item
    // titles and the title colour.
    for (const bool bPack : {false, true}) {
        const classSite loaded = LoadBytes(test::OlderFormatBytes(site, bPack));
        const auto& read = static_cast<const classObjBrowser&>(loaded.HomePage.Objects[0]);
        EXPECT_EQ(read.Key, "5_00") << "the older reader names the whole-page gallery itself";
        ASSERT_EQ(read.ListItem.size(), 3u);
        EXPECT_EQ(read.ListItem[2].FileName, source.ListItem[2].FileName);
        EXPECT_EQ(read.ListItem[2].Title, bPack ? source.ListItem[2].Title : "");
        // Descriptions and the pop-up text colour are lost in both older formats.
        EXPECT_EQ(read.ListItem[2].Description, "");
        EXPECT_EQ(read.DescriptionColor, bPack ? source.DescriptionColor : 0);
        EXPECT_EQ(read.PopBgColor, source.PopBgColor);
        EXPECT_EQ(read.PopTxtColor, 0);
    }
}

TEST(OlderFormats, TheSizeCodeGivesTheSpan)
{
    struct Case {
        std::int16_t hor;
        std::int16_t ver;
        std::int16_t readHor;
        std::int16_t readVer;
    };
    // The writer turns a span into its size code; spans without one are written as 7.
    const Case cases[] = {{1, 1, 1, 1}, {2, 1, 2, 1}, {1, 2, 1, 2}, {2, 2, 2, 2}, {3, 1, 0, 0}};
    // Size code 7 reads back as a span of 0 by 0, so an object with a 3 by 1 span loses its span.
    for (const auto& c : cases) {
        classSite site;
        auto text = test::MakeSampleObject(OBJ_TEXT, "0_00");
        text->Hor = c.hor;
        text->Ver = c.ver;
        site.HomePage.Objects.Add("0_00", std::move(text));
        // Only the Oldest format is used here.
        const classSite loaded = LoadBytes(test::OlderFormatBytes(site, false));
        EXPECT_EQ(loaded.HomePage.Objects[0].Hor, c.readHor) << c.hor << "x" << c.ver;
        EXPECT_EQ(loaded.HomePage.Objects[0].Ver, c.readVer) << c.hor << "x" << c.ver;
    }
}

}  // namespace
}  // namespace pagestead
