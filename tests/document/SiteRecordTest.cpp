/*
 * Tests the classSite record: the defaults of a new document, the bytes written by ToBytes and
 * read back by FromBytes, and a few queries on the document. Most tests pass a document through
 * RoundTrip and compare it with its reloaded copy. Fields the writer does not store, and texts
 * stored empty, come back at their defaults. Other tests check that the preview flag moves the
 * export folder without changing the stored one, how the menu type picks the page width and models
 * folder, case-blind page lookup, and which texts Windows-1252 cannot hold.
 */
#include "TestSupport.h"
#include "document/classSite.h"
#include "objects/classObjText.h"
#include "support/DocumentPrinter.h"
#include "support/SampleProject.h"
#include "util/ProgramFolder.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

// Copies the characters of s one by one into the byte sequence that FromBytes reads.
std::vector<std::uint8_t> AsBytes(const std::string& s)
{
    return {s.begin(), s.end()};
}

// Writes site to bytes and loads them into a fresh document. A failed load is reported as a test
// failure with the error's description, but whatever was loaded is still returned, so the caller's
// own checks then fail as well.
classSite RoundTrip(const classSite& site)
{
    classSite loaded;
    ErrorInfo error;
    EXPECT_TRUE(loaded.FromBytes(AsBytes(site.ToBytes()), &error)) << error.description;
    return loaded;
}

TEST(SiteRecord, ANewDocumentHasTheDefaults)
{
    const classSite site;
    EXPECT_TRUE(site.Pages.empty());
    EXPECT_EQ(site.HomePage.Key, "index");
    EXPECT_EQ(site.HomePage.Title, "Home Page");
    EXPECT_TRUE(site.HomePage.Child);
    EXPECT_EQ(site.HomePage.Rows, 2);
    EXPECT_EQ(site.HomePage.Cols, 2);
    // The default export folder is MyPagestead under the home folder. StoredExportFolder gives the
    // folder as stored, without the redirect that a preview build applies.
    EXPECT_EQ(site.StoredExportFolder(), (HomeFolder() / "MyPagestead").string());
    EXPECT_EQ(site.StructureType, 0);
    EXPECT_EQ(site.LinkActiveColor, 0xFF0000);
    EXPECT_EQ(site.LinkVisitedColor, 0xC000C0);
    EXPECT_TRUE(site.LinkUnderline);
    EXPECT_FALSE(site.LinkOverBackColorEnabled);
    EXPECT_TRUE(site.WidthChanged);
    EXPECT_EQ(site.Menu.Font, Font::Make("Arial", 10));
    EXPECT_EQ(site.Custom.TopFont, Font::Make("Tahoma", 16));
    EXPECT_EQ(site.Custom.TopColor, 0xC0C0C0);
    EXPECT_EQ(site.Custom.BottomHeight, 20);
}

TEST(SiteRecord, EveryFieldOfEveryRecordRoundTrips)
{
    const classSite site = test::MakeSampleSite();
    const classSite loaded = RoundTrip(site);
    EXPECT_EQ(loaded, site);
    // The comparison above is only as good as the sample: spot-check that it is not trivial.
    EXPECT_EQ(loaded.Pages.size(), 6u);
    EXPECT_EQ(loaded.HomePage.Objects.size(), 8u);
    EXPECT_EQ(loaded.Title, "Bäckerei Sonnenschein");
    // The format the bytes were read in is kept with the loaded document.
    EXPECT_EQ(loaded.LoadedFormat(), ProjectFormat::Current);
}

TEST(SiteRecord, TheSameDocumentAlwaysGivesTheSameBytes)
{
    const classSite site = test::MakeSampleSite();
    const std::string bytes = site.ToBytes();
    // Pins the first ten bytes, so any change to the leading fields of the format shows up here.
    EXPECT_EQ(bytes.substr(0, 10), std::string("\x00\x00\xC0\x40\x0F\x03\x02\x0B\x07\x08", 10));
    // Writing twice, writing a reloaded copy and writing a freshly made sample must all give
    // identical bytes, so the output depends only on the document's content.
    EXPECT_EQ(site.ToBytes(), bytes);
    EXPECT_EQ(RoundTrip(site).ToBytes(), bytes);
    EXPECT_EQ(test::MakeSampleSite().ToBytes(), bytes);
}

TEST(SiteRecord, WhatIsNotStoredComesBackAtItsDefault)
{
    classSite site = test::MakeSampleSite();
    // Each of these fields is moved away from its default. None of them is written, so each one
    // reads back at its default: 148 for the menu width, true for WidthChanged and ReBuild, empty
    // HTML and zero content height.
    site.Menu.Width = 90;
    site.WidthChanged = false;
    site.HomePage.Objects[0].HTMLCode = "<P>built</P>";
    site.HomePage.Objects[0].Height_Content = 77;
    site.HomePage.Objects[0].ReBuild = false;

    const classSite loaded = RoundTrip(site);
    EXPECT_EQ(loaded.Menu.Width, 148);
    EXPECT_TRUE(loaded.WidthChanged);
    EXPECT_EQ(loaded.HomePage.Objects[0].HTMLCode, "");
    EXPECT_EQ(loaded.HomePage.Objects[0].Height_Content, 0);
    EXPECT_TRUE(loaded.HomePage.Objects[0].ReBuild);
}

TEST(SiteRecord, ThePasswordIsStoredOnlyWhenAskedFor)
{
    classSite site = test::MakeSampleSite();
    const std::size_t withPassword = site.ToBytes().size();
    site.FTPSavePassword = false;
    const std::string bytes = site.ToBytes();
    // Leaving out the password removes its text plus four more bytes. For example, a 6-character
    // password makes the file 10 bytes shorter.
    EXPECT_EQ(bytes.size(), withPassword - 4 - site.FTPPassword.size());
    EXPECT_EQ(bytes.find(site.FTPPassword), std::string::npos);
    EXPECT_EQ(RoundTrip(site).FTPPassword, "");
}

TEST(SiteRecord, EmptyTextsReadBackAsTheirDefaults)
{
    classSite site;
    // An empty text is not kept as empty: on reading it becomes the field's default, for the
    // export folder, the home page title and the menu picture alike.
    site.SetExportFolder("");
    site.HomePage.Title = "";
    site.Menu.ImageSrc = "";
    const classSite loaded = RoundTrip(site);
    EXPECT_EQ(loaded.StoredExportFolder(), (HomeFolder() / "MyPagestead").string());
    EXPECT_EQ(loaded.HomePage.Title, "Home Page");
    EXPECT_EQ(loaded.Menu.ImageSrc, "images/ar_menu.gif");
}

TEST(SiteRecord, APreviewBuildWritesIntoTheProgramFoldersTemp)
{
    // Gives this test its own program folder, so the preview folder Temp lies inside it.
    const test::ScopedProgramFolder program;
    classSite site;
    site.SetExportFolder("/home/anna/Site");
    site.BuildTest = true;
    // With BuildTest set, ExportFolder gives the program folder's Temp. The stored folder, and so
    // the saved one, stays the one set.
    EXPECT_EQ(site.ExportFolder(), (program.path() / "Temp").string());
    EXPECT_EQ(RoundTrip(site).StoredExportFolder(), "/home/anna/Site");
    site.BuildTest = false;
    EXPECT_EQ(site.ExportFolder(), "/home/anna/Site");
}

TEST(SiteRecord, PageWidthAndModelsFolderFollowTheMenuType)
{
    struct Case {
        std::int32_t type;
        int width;
        const char* folder;
    };
    // Type 0 gives width 606 and the Vertical models, type 1 gives 762 and Horizontal. Any other
    // value, here 2 and -1, gives 0 and an empty folder.
    for (const auto& c :
         {Case{0, 606, "Models/Vertical"}, Case{1, 762, "Models/Horizontal"}, Case{2, 0, ""}, Case{-1, 0, ""}}) {
        classSite site;
        site.StructureType = c.type;
        EXPECT_EQ(site.GetPageWidth(), c.width) << c.type;
        EXPECT_EQ(site.GetModelsFolder(), c.folder) << c.type;
    }
}

TEST(SiteRecord, PageKeysAreFoundWithoutRegardToCase)
{
    const classSite site = test::MakeSampleSite();
    EXPECT_TRUE(site.PageExist("cakes"));
    EXPECT_TRUE(site.PageExist("CAKES"));
    EXPECT_FALSE(site.PageExist("index")) << "the home page is not an entry of Pages";
    // An empty key matches no page.
    EXPECT_FALSE(site.PageExist(""));
}

TEST(SiteRecord, LossyFieldsNameTheTextsWindows1252CannotHold)
{
    classSite site = test::MakeSampleSite();
    EXPECT_TRUE(site.LossyFields().empty());
    site.Title = "Ζαχαροπλαστείο";
    // Text objects are reached by a static_cast from the page's object list. The symbol put into
    // the text lies outside Windows-1252.
    static_cast<classObjText&>(site.Pages.Find("cakes")->Objects[0]).Text = "{\\rtf1 ☕}";
    const auto lossy = site.LossyFields();
    // Each lossy field is named as a path: a site field by its name, an object field by page key,
    // object key and field. Here the site's Title comes before the object's text.
    ASSERT_EQ(lossy.size(), 2u);
    EXPECT_EQ(lossy[0], "Title");
    EXPECT_EQ(lossy[1], "page 'cakes' / object '0_00' / Text");
}

}  // namespace
}  // namespace pagestead
