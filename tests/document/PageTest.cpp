/*
 * Tests classPage and its objects. It covers the defaults of a new page and of each object kind,
 * and the factory that picks a class from a kind code. It also covers the width an object gets
 * from the site's menu type and the page's columns, which object belongs to a cell,
 * CopyProperties, and writing a page and reading it back through RecordWriter and RecordReader.
 */
#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "document/classSite.h"
#include "objects/classObjBrowser.h"
#include "objects/classObjFlash.h"
#include "objects/classObjImage.h"
#include "objects/classObjSlideShow.h"
#include "objects/classObjText.h"
#include "objects/classObjVideo.h"
#include "support/DocumentPrinter.h"
#include "support/SampleProject.h"
#include "table/classObjTable.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

TEST(Page, ANewPageIsAnEmptyTwoByTwoGrid)
{
    const classPage page;
    EXPECT_EQ(page.Rows, 2);
    EXPECT_EQ(page.Cols, 2);
    EXPECT_TRUE(page.Objects.empty());
    EXPECT_EQ(page.MainEffect, 0);
    EXPECT_EQ(page.MainEffectTime, 3);
    EXPECT_FALSE(page.Hidden);
}

TEST(Page, CreateNewObjectPicksTheClassOfTheKindCode)
{
    // Each kind code from OBJ_TEXT to OBJ_SLIDESHOW yields an object of that kind. Each new object
    // is unfilled, has no span and is marked for a rebuild.
    for (std::int32_t kind = OBJ_TEXT; kind <= OBJ_SLIDESHOW; ++kind) {
        const auto object = classPage::CreateNewObject(kind);
        ASSERT_TRUE(object) << kind;
        EXPECT_EQ(object->ObjType(), kind);
        EXPECT_FALSE(object->Filled);
        EXPECT_EQ(object->AlignHorizontal, 1);
        EXPECT_EQ(object->AlignVertical, 1);
        EXPECT_EQ(object->Hor, 0);
        EXPECT_EQ(object->Ver, 0);
        EXPECT_TRUE(object->ReBuild);
        EXPECT_EQ(object->Aspect, classAspect());
    }
    // Unknown codes, here -1 and 7, give an empty pointer.
    EXPECT_FALSE(classPage::CreateNewObject(-1));
    EXPECT_FALSE(classPage::CreateNewObject(7));
}

TEST(Page, NewObjectsHaveTheirKindsDefaults)
{
    const classObjText text;
    EXPECT_TRUE(text.Links.empty());
    EXPECT_EQ(text.RollOver, (classRollOver{false, 150, 0, 0, false, 5}));
    const classObjImage image;
    EXPECT_EQ(image.JPGFactor, 70);
    EXPECT_EQ(image.Link.Action, 1);
    EXPECT_EQ(image.Link.BackgColor, 0xE1FFFF);
    EXPECT_TRUE(image.Link.DoFade);
    EXPECT_EQ(image.Link.TextSize, 2);
    const classObjVideo video;
    EXPECT_TRUE(video.DoLoop);
    EXPECT_FALSE(video.ShowControls);
    EXPECT_EQ(video.Width, 150);
    const classObjBrowser browser;
    EXPECT_EQ(browser.ImagePerRow, 4);
    EXPECT_EQ(browser.BorderWidth, 10);
    EXPECT_EQ(browser.BackColor, 0xE0E0E0);
    EXPECT_EQ(browser.PopWidth, 500);
    const classObjSlideShow show;
    EXPECT_EQ(show.Width, 640);
    EXPECT_EQ(show.Height, 480);
    EXPECT_EQ(show.BorderWidth, 5);
    EXPECT_EQ(show.AutoDelay, 5);
}

TEST(Page, ObjectWidthIsTheShareOfThePageRoundedHalfToEvenMinusTheFrame)
{
    struct Case {
        std::int32_t structure;
        std::int16_t cols;
        std::int16_t hor;
        std::int16_t border;
        int expected;
    };
    // The width is 10 * (Hor - 1) + Hor * (W - 10 * (Cols + 1)) / Cols, rounded half to even, less
    // the aspect's frame. W is 606 for structure 0, 762 for structure 1 and 0 for the unknown type
    // 2. For example, 3 columns and span 2 give 10 + 2 * (606 - 40) / 3 = 387.33, which becomes
    // 387.
    const Case cases[] = {
        {0, 3, 2, 0, 387},  // 10 + 2 * 566 / 3 = 387.33
        {0, 2, 1, 0, 288},  // (606 - 30) / 2
        {0, 2, 1, 2, 274},  // a border takes 7 pixels on each side
        {1, 4, 1, 0, 178},  // (762 - 50) / 4
        {1, 4, 3, 0, 554},  // 20 + 3 * 178
        {0, 8, 1, 0, 64},   // 64.5: halves go to the even number
        {0, 8, 3, 0, 214},  // 20 + 193.5 = 213.5
        {2, 2, 1, 0, -15},  // no page width for an unknown menu type: (0 - 30) / 2
    };
    for (const auto& c : cases) {
        classSite site;
        site.StructureType = c.structure;
        classPage page;
        page.Cols = c.cols;
        classObjText object;
        object.Hor = c.hor;
        object.Aspect.BorderWidth = c.border;
        EXPECT_EQ(page.GetObjectWidth(site, object), c.expected) << c.cols << " columns, span " << c.hor;
    }
    classSite site;
    classPage page;
    // With no columns the share above has no value, and GetObjectWidth returns 0.
    page.Cols = 0;
    classObjText object;
    object.Hor = 1;
    EXPECT_EQ(page.GetObjectWidth(site, object), 0) << "a page without columns gives no room, not a crash";
}

TEST(Page, TheObjectOfACellIsTheFirstFilledOneThere)
{
    classPage page;
    auto unfilled = classPage::CreateNewObject(OBJ_TEXT);
    unfilled->Key = "0_00";
    // Both objects are in cell 3. Only the filled one counts as the cell's object, although the
    // unfilled one is added first.
    unfilled->Index = 3;
    auto filled = classPage::CreateNewObject(OBJ_IMAGE);
    filled->Key = "1_00";
    filled->Index = 3;
    filled->Filled = true;
    page.Objects.Add("0_00", std::move(unfilled));
    page.Objects.Add("1_00", std::move(filled));
    ASSERT_NE(page.ObjectAtCell(3), nullptr);
    EXPECT_EQ(page.ObjectAtCell(3)->Key, "1_00");
    // A cell with no filled object gives null.
    EXPECT_EQ(page.ObjectAtCell(0), nullptr);
    EXPECT_TRUE(page.ObjectExist("1_00"));
    EXPECT_FALSE(page.ObjectExist("2_00"));
}

TEST(Page, CopyPropertiesCopiesContentButKeepsThePlaceAndStartsUnbuilt)
{
    for (std::int32_t kind = OBJ_TEXT; kind <= OBJ_SLIDESHOW; ++kind) {
        // Key, Index, Height_Content, HTMLCode and ReBuild are given different values on the two
        // sides, so the checks below can tell a kept field from a copied one.
        const auto source = test::MakeSampleObject(kind, "src");
        source->Index = 5;
        source->HTMLCode = "<P>old</P>";
        source->Height_Content = 40;
        source->ReBuild = false;

        auto target = classPage::CreateNewObject(kind);
        target->Key = "target";
        target->Index = 2;
        target->Height_Content = 11;
        target->HTMLCode = "<P>mine</P>";
        target->ReBuild = false;
        target->CopyProperties(*source);

        EXPECT_EQ(target->Key, "target") << kind;
        EXPECT_EQ(target->Index, 2) << kind;
        EXPECT_EQ(target->Height_Content, 11) << kind;
        EXPECT_EQ(target->HTMLCode, "") << kind;
        EXPECT_TRUE(target->ReBuild) << kind;
        // Setting the five kept fields from the source leaves IsEqual to compare only the
        // remaining fields.
        target->Key = source->Key;
        target->Index = source->Index;
        target->Height_Content = source->Height_Content;
        target->HTMLCode = source->HTMLCode;
        target->ReBuild = source->ReBuild;
        EXPECT_TRUE(target->IsEqual(*source)) << "every other field is copied, kind " << kind;
    }
}

TEST(Page, CopiedLinksAreDistinctFromTheSources)
{
    const auto source = test::MakeSampleObject(OBJ_TEXT, "0_00");
    classObjText copy;
    copy.CopyProperties(*source);
    auto& links = copy.Links;
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[2].Id, 4);
    // The copy's first link is changed and the source's link is checked for the old value, which
    // shows the two link lists do not share storage.
    links[0].Data = "changed";
    EXPECT_NE(static_cast<const classObjText&>(*source).Links[0].Data, "changed");
}

TEST(Page, CopyPropertiesFromAnotherKindChangesNothing)
{
    const auto image = test::MakeSampleObject(OBJ_IMAGE, "1_00");
    classObjText text;
    // A source of a different kind is ignored, and the text keeps every default.
    text.CopyProperties(*image);
    EXPECT_TRUE(text.IsEqual(classObjText()));
}

TEST(Page, UnfilledObjectsAreWrittenAndReadLikeTheOthers)
{
    classPage page;
    page.Key = "p";
    auto object = classPage::CreateNewObject(OBJ_BROWSER);
    object->Key = "5_00";
    // The browser is left unfilled, at its defaults.
    page.Objects.Add("5_00", std::move(object));
    RecordWriter w;
    page.PutInFile(w);
    // RecordReader takes a byte vector while bytes() returns a string, so the bytes are copied
    // into a vector.
    const std::vector<std::uint8_t> bytes(w.bytes().begin(), w.bytes().end());
    RecordReader r(bytes);
    classPage read;
    read.GetFromFile(r);
    // The page must be read back with no error before the two pages are compared with operator==.
    ASSERT_TRUE(r.ok()) << r.error().description;
    EXPECT_EQ(read, page);
}

TEST(Aspect, TheFrameTakesRoomOnceItHasABorderOrABackground)
{
    classAspect aspect;
    EXPECT_EQ(aspect.GetWidth(), 0);
    aspect.BorderWidth = 2;
    // The frame counts 14 pixels, 7 on each side, whether it comes from a 2-pixel border or from a
    // background alone.
    EXPECT_EQ(aspect.GetWidth(), 14);
    aspect.BorderWidth = 0;
    aspect.BackColorEnabled = true;
    EXPECT_EQ(aspect.GetWidth(), 14);
}

}  // namespace
}  // namespace pagestead
