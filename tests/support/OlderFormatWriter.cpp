/*
 * Serialises a classSite through RecordWriter field by field in the older record layout, with
 * bPack choosing between the two variants at each point where they differ. OlderFormatBytes writes
 * the site settings, then the home page, then a count and every other page; WriteOlderPage picks a
 * layout mode and writes either one whole-page object or the grid's non-table objects;
 * WriteOlderObject dispatches on the object's class. The sequence of calls is the format itself,
 * so moving one write shifts every field after it.
 */
#include "support/OlderFormatWriter.h"

#include "document/RecordWriter.h"
#include "objects/classObjBrowser.h"
#include "objects/classObjFlash.h"
#include "objects/classObjImage.h"
#include "objects/classObjSlideShow.h"
#include "objects/classObjText.h"
#include "objects/classObjVideo.h"

namespace pagestead::test {
namespace {

void WriteLink(RecordWriter& f, const classLink& link)
{
    // Link fields in record order, used for each link of a text object and for an image's link.
    f.Long(link.Action);
    f.Text(link.Data, "Data");
    f.Integer(link.Id);
    f.Text(link.Description, "Description");
    f.Colour(link.BackgColor);
    f.Colour(link.TextColor);
    f.Colour(link.BorderColor);
    f.Boolean(link.DoFade);
    f.Integer(link.TextSize);
}

void WriteOlderPrefix(RecordWriter& f, const PageObject& object)
{
    f.Boolean(object.Filled);
    f.Integer(object.Index);
    f.Text(object.Key, "Key");
    f.Integer(object.AlignHorizontal);
    f.Integer(object.AlignVertical);
    // Only spans of 1 or 2 each way get codes: Hor 2, Ver 1 gives 1, while Hor 3 or any other span
    // stays 7.
    std::int32_t sizeCode = 7;
    if (object.Hor == 1 && object.Ver == 1)
        sizeCode = 0;
    else if (object.Hor == 2 && object.Ver == 1)
        sizeCode = 1;
    else if (object.Hor == 1 && object.Ver == 2)
        sizeCode = 2;
    else if (object.Hor == 2 && object.Ver == 2)
        sizeCode = 3;
    f.Long(sizeCode);
    object.Aspect.PutInFile(f);
}

void WriteWholePageBrowser(RecordWriter& f, const classObjBrowser& browser, bool bPack)
{
    // Whole-page objects get no common prefix, and the item count is narrowed to 16 bits.
    f.Integer(static_cast<std::int16_t>(browser.ListItem.size()));
    for (const auto& item : browser.ListItem) {
        f.Text(item.FileName, "FileName");
        // 2P adds a title per item and the description colour; format 2 has neither.
        if (bPack)
            f.Text(item.Title, "Title");
    }
    f.Boolean(browser.CreatePopUp);
    f.Integer(browser.PopWidth);
    f.Integer(browser.PopHeight);
    f.Integer(browser.ImagePerRow);
    f.Integer(browser.BorderWidth);
    f.Colour(browser.BackColor);
    f.Colour(browser.PopBgColor);
    if (bPack)
        f.Colour(browser.DescriptionColor);
}

void WriteWholePageSlideShow(RecordWriter& f, const classObjSlideShow& show)
{
    // The slide show's record is the same in both variants.
    f.Integer(static_cast<std::int16_t>(show.Images.size()));
    for (const auto& image : show.Images)
        f.Text(image, "Images");
    f.Integer(show.BorderWidth);
    f.Colour(show.BackColor);
    f.Colour(show.ForeColor);
    f.Integer(show.Width);
    f.Integer(show.Height);
    f.Integer(show.Effect);
    f.Integer(show.AutoDelay);
}

void WriteOlderObject(RecordWriter& f, const PageObject& object, bool bPack)
{
    // Each kind gets the common prefix, then its own fields; an object of a class not tested here
    // writes nothing.
    if (const auto* text = dynamic_cast<const classObjText*>(&object)) {
        WriteOlderPrefix(f, object);
        f.Text(text->Text, "Text");
        f.Integer(static_cast<std::int16_t>(text->Links.size()));
        for (const auto& link : text->Links)
            WriteLink(f, link);
    } else if (const auto* image = dynamic_cast<const classObjImage*>(&object)) {
        WriteOlderPrefix(f, object);
        WriteLink(f, image->Link);
        f.Text(image->FileName, "FileName");
        f.Text(image->Description, "Description");
        f.Integer(image->JPGFactor);
        f.Boolean(image->Shadow);
        f.Colour(image->ShadowColor);
    } else if (const auto* flash = dynamic_cast<const classObjFlash*>(&object)) {
        WriteOlderPrefix(f, object);
        f.Text(flash->FileName, "FileName");
        f.Integer(flash->Width);
        f.Integer(flash->Height);
    } else if (const auto* video = dynamic_cast<const classObjVideo*>(&object)) {
        WriteOlderPrefix(f, object);
        f.Boolean(video->DoLoop);
        f.Boolean(video->ShowControls);
        f.Text(video->FileName, "FileName");
        f.Integer(video->Width);
        f.Integer(video->Height);
    } else if (const auto* browser = dynamic_cast<const classObjBrowser*>(&object)) {
        // A browser or slide show is written in its whole-page form wherever it appears, also as
        // one object among several on a grid page.
        WriteWholePageBrowser(f, *browser, bPack);
    } else if (const auto* show = dynamic_cast<const classObjSlideShow*>(&object)) {
        WriteWholePageSlideShow(f, *show);
    }
}

void WriteOlderPage(RecordWriter& f, const classPage& page, bool bPack)
{
    f.Text(page.Key, "Key");
    f.Text(page.Parent, "Parent");
    f.Integer(page.Index);
    f.Text(page.Title, "Title");
    f.Boolean(page.Child);
    // Only a page with exactly one object can become a whole page, and then that object's form
    // replaces the grid.
    const PageObject* only = page.Objects.size() == 1 ? &page.Objects[0] : nullptr;
    std::int32_t mode = LayoutMode(page.Rows, page.Cols);
    // A 1×2 page gets grid mode 2, but a lone browser on it turns that into 10 whatever the grid.
    if (only && only->ObjType() == OBJ_BROWSER)
        mode = 10;
    else if (only && only->ObjType() == OBJ_SLIDESHOW)
        mode = 11;
    f.Long(mode);
    f.Integer(page.MainEffect);
    f.Integer(page.MainEffectTime);
    f.Integer(page.TitleEffect);
    if (bPack)
        f.Boolean(page.Hidden);
    // Mode 0 writes no object section at all, so objects on a page whose grid has no mode are not
    // written.
    if (mode == 10 || mode == 11) {
        WriteOlderObject(f, *only, bPack);
    } else if (mode != 0) {
        // The count precedes the records, so tables are counted out first and skipped the same way
        // below, keeping count and records equal.
        std::int16_t count = 0;
        for (const auto& object : page.Objects)
            count = static_cast<std::int16_t>(count + (object.ObjType() != OBJ_TABLE));
        f.Integer(count);
        for (const auto& object : page.Objects) {
            if (object.ObjType() == OBJ_TABLE)
                continue;
            // Each grid object is preceded by its type, which tells a reader which record follows.
            f.Long(object.ObjType());
            WriteOlderObject(f, object, bPack);
        }
    }
}

}  // namespace

int LayoutMode(int rows, int cols)
{
    // Row and column 0 are unused: 2 rows by 3 columns gives MODES[2][3] = 7, and anything outside
    // 1 to 3 gives 0.
    static constexpr int MODES[4][4] = {{0, 0, 0, 0}, {0, 1, 2, 4}, {0, 3, 6, 7}, {0, 5, 8, 9}};
    return rows >= 1 && rows <= 3 && cols >= 1 && cols <= 3 ? MODES[rows][cols] : 0;
}

std::string OlderFormatBytes(const classSite& site, bool bPack)
{
    RecordWriter f;
    // The leading signature is what tells the two variants apart.
    f.Text(bPack ? "\x0B\x02\x07\x08\x03\x0F" : "\x07\x0B\x02\x0F\x08\x03", "signature");
    f.Text(site.Title, "Title");
    f.Text(site.AuthorName, "AuthorName");
    f.Text(site.AuthorEmail, "AuthorEmail");
    f.Text(site.Description, "Description");
    f.Text(site.Keywords, "Keywords");
    f.Text(site.Note, "Note");
    f.Long(site.StructureType);
    f.Text(site.ModelPath, "ModelPath");
    f.Text(site.StoredExportFolder(), "ExportFolder");
    site.Menu.PutInFile(f);
    // The custom layout block exists only in 2P.
    if (bPack)
        site.Custom.PutInFile(f);
    f.Colour(site.LinkActiveColor);
    f.Colour(site.LinkVisitedColor);
    f.Colour(site.LinkOverColor);
    f.Colour(site.LinkOverBackColor);
    f.Boolean(site.LinkOverBackColorEnabled);
    f.Boolean(site.LinkUnderline);
    f.Text(site.FTPAddress, "FTPAddress");
    f.Text(site.FTPLogin, "FTPLogin");
    f.Boolean(site.FTPSavePassword);
    // The password field follows only a true FTPSavePassword, so a reader must test that flag
    // before reading on.
    if (site.FTPSavePassword)
        f.Text(site.FTPPassword, "FTPPassword");
    f.Text(site.FTPFolder, "FTPFolder");
    // The home page comes first and is not counted; the 16-bit count that follows covers only the
    // other pages.
    WriteOlderPage(f, site.HomePage, bPack);
    f.Integer(static_cast<std::int16_t>(site.Pages.size()));
    for (const auto& page : site.Pages)
        WriteOlderPage(f, page, bPack);
    return f.bytes();
}

}  // namespace pagestead::test
