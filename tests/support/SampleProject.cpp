/*
 * Builds fixed sample documents whose fields hold distinctive non-default values, so that a save
 * and load round trip or a conversion shows any field that goes missing. MakeSampleObject fills
 * the common prefix through SetPrefix and then the fields of the one kind asked for.
 * MakeSampleSite sets every site setting, puts one object of each kind plus an unfilled image on a
 * 3×3 home page and builds a small tree of pages. MakeLargeSite keeps the sample site's settings
 * and home page and generates as many pages and objects as asked.
 */
#include "support/SampleProject.h"

#include "objects/classObjBrowser.h"
#include "objects/classObjFlash.h"
#include "objects/classObjImage.h"
#include "objects/classObjSlideShow.h"
#include "objects/classObjText.h"
#include "objects/classObjVideo.h"
#include "table/classObjTable.h"

namespace pagestead::test {
namespace {

// Every link field is set, the description derived from the id (id 2 gives "Tip for 2"), so links
// differ from each other and from defaults.
classLink MakeLink(std::int32_t action, std::int16_t id, std::string data)
{
    classLink link;
    link.Action = action;
    link.Id = id;
    link.Data = std::move(data);
    link.Description = "Tip for " + std::to_string(id);
    link.BackgColor = 0x123456;
    link.TextColor = 0x00FF00;
    link.BorderColor = 0x0000FF;
    link.DoFade = false;
    link.TextSize = 4;
    return link;
}

// Hor and Ver of 1 is the span the older writer stores as size code 0, so the prefix survives that
// format; MakeSampleSite and MakeLargeSite overwrite the index afterwards.
void SetPrefix(PageObject& object, const std::string& key, std::int16_t index)
{
    object.Filled = true;
    object.Index = index;
    object.Key = key;
    object.AlignHorizontal = 2;
    object.AlignVertical = 0;
    object.Hor = 1;
    object.Ver = 1;
    object.Aspect.BackColorEnabled = true;
    object.Aspect.BackColor = 0x00FFEE;
    object.Aspect.BorderColor = 0x112233;
    object.Aspect.BorderWidth = 3;
    object.Aspect.Title = "Caption of " + key;
    object.Aspect.TitleFont = Font::Make("Verdana", 11, true, true);
    object.Aspect.TitleBackColorEnabled = true;
    object.Aspect.TitleBackColor = 0x445566;
    object.Aspect.TitleForeColor = 0x778899;
    object.Aspect.TitleAlign = 4;
}

// Rich text with accented characters in its body, ending in a paragraph mark and CR LF, so
// non-ASCII text goes through every round trip.
const char* const RICH_TEXT = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
                              "\\plain \\f0\\fs20 Fresh bread every morning: crème brûlée, pain de campagne, "
                              "focaccia and our famous rye loaf.\\par\r\n}";

}  // namespace

std::unique_ptr<PageObject> MakeSampleObject(std::int32_t kind, const std::string& key)
{
    // The static_casts below count on CreateNewObject returning the class that matches kind; a
    // kind with no case keeps only the prefix.
    auto object = classPage::CreateNewObject(kind);
    SetPrefix(*object, key, 0);
    switch (kind) {
    case OBJ_TEXT: {
        auto& text = static_cast<classObjText&>(*object);
        text.Text = RICH_TEXT;
        text.HTMLEnabled = true;
        text.RollOver = {true, 120, 2, 1, true, 7};
        // Three links with ids 1, 2 and 4, each with its own action and data.
        text.Links = {MakeLink(2, 1, "Home|index|1"), MakeLink(5, 2, "baker@example.com"),
                      MakeLink(8, 4, "It's fresh!")};
        break;
    }
    case OBJ_IMAGE: {
        auto& image = static_cast<classObjImage&>(*object);
        image.FileName = "/home/anna/Pictures/Café.jpg";
        image.Description = "Our café";
        image.JPGFactor = 85;
        image.Shadow = true;
        image.ShadowColor = 0x808080;
        image.Link = MakeLink(4, 0, "https://example.com|1");
        break;
    }
    case OBJ_FLASH: {
        auto& flash = static_cast<classObjFlash&>(*object);
        flash.FileName = "/home/anna/intro.swf";
        flash.Width = 300;
        flash.Height = 200;
        break;
    }
    case OBJ_VIDEO: {
        auto& video = static_cast<classObjVideo&>(*object);
        video.FileName = "/home/anna/oven.mp4";
        video.Width = 320;
        video.Height = 240;
        video.DoLoop = false;
        video.ShowControls = true;
        break;
    }
    case OBJ_TABLE: {
        auto& table = static_cast<classObjTable&>(*object);
        auto& grid = table.Grid;
        // Three column edges and four row edges give 2 columns by 3 rows, hence the 6 cells
        // assigned below.
        grid.ColEdges = {0, 1500, 3000};
        grid.RowEdges = {0, 450, 900, 1350};
        // The file keeps whole points: a new cell's 9.75 would read back as 10.
        TableCell cell;
        cell.Font.Size = 10;
        grid.Cells.assign(6, cell);
        grid.Cell(0, 0).Text = "Loaf\r\nprice";
        // Cell (0,0) spans two columns; (0,1), the cell under it, gets SizeHor -1 and SizeVer 0
        // and still holds text of its own.
        grid.Cell(0, 0).SizeHor = 2;
        grid.Cell(0, 1).SizeHor = -1;
        grid.Cell(0, 1).SizeVer = 0;
        grid.Cell(0, 1).Text = "hidden under the merge";
        grid.Cell(1, 0).Text = "Rye";
        grid.Cell(1, 0).Font = Font::Make("Arial", 12, true, false);
        grid.Cell(1, 0).Font.Underline = true;
        grid.Cell(1, 0).ForeColor = 0x0000AA;
        grid.Cell(1, 0).BackColor = 0xEEEEEE;
        grid.Cell(1, 0).AlignVertical = 1;
        grid.Cell(1, 0).AlignHorizontal = 2;
        // LinkIDs 1 here and 3 on cell (2,1) match the ids of the table's own links below; (2,1)
        // has a link but no text.
        grid.Cell(1, 0).LinkID = 1;
        grid.Cell(1, 1).Text = "3,50 €";
        grid.Cell(1, 1).LineCount = 2;
        grid.Cell(1, 1).LineHeight = 300;
        grid.Cell(2, 1).LinkID = 3;
        grid.BorderWidth = 30;
        grid.BorderVisible = false;
        grid.BorderColor = 0x00AA00;
        grid.Margin = 90;
        table.Links = {MakeLink(6, 1, ""), MakeLink(9, 3, "gallery")};
        break;
    }
    case OBJ_BROWSER: {
        auto& browser = static_cast<classObjBrowser&>(*object);
        // Three items with their own file and title, all sharing one link.
        for (int i = 0; i < 3; ++i) {
            classListItem item;
            item.FileName = "/home/anna/Pictures/bread" + std::to_string(i) + ".bmp";
            item.Title = "Bread " + std::to_string(i);
            item.Description = "Baked at five";
            item.Link = MakeLink(3, 0, "/home/anna/menu.pdf|2|400|300|0");
            browser.ListItem.push_back(item);
        }
        browser.ImagePerRow = 3;
        browser.BorderWidth = 6;
        browser.BackColor = 0xCCCCCC;
        browser.DescriptionColor = 0x333333;
        browser.CreatePopUp = true;
        browser.PopWidth = 640;
        browser.PopHeight = 480;
        browser.PopBgColor = 0x101010;
        browser.PopTxtColor = 0xF0F0F0;
        break;
    }
    case OBJ_SLIDESHOW: {
        auto& show = static_cast<classObjSlideShow&>(*object);
        // Three images with three different extensions.
        show.Images = {"/home/anna/a.jpg", "/home/anna/b.gif", "/home/anna/c.bmp"};
        show.BorderWidth = 8;
        show.BackColor = 0x202020;
        show.ForeColor = 0x404040;
        show.Width = 500;
        show.Height = 400;
        show.Effect = 33;
        show.AutoDelay = 3;
        show.EnableFullScreen = true;
        show.AutoStart = true;
        break;
    }
    default: break;
    }
    return object;
}

classSite MakeSampleSite()
{
    classSite site;
    site.Title = "Bäckerei Sonnenschein";
    site.AuthorName = "Anna Müller";
    site.AuthorEmail = "anna@example.com";
    site.Description = "Bread, cakes and coffee";
    site.Keywords = "bread, bakery";
    site.Note = "© 2026 Sonnenschein";
    site.Icon = "/home/anna/favicon.ico";
    site.StructureType = 1;
    site.ModelPath = "Classic/Blue";
    // Set through SetExportFolder; the older writer reads it back through StoredExportFolder.
    site.SetExportFolder("/home/anna/Site");
    site.Menu.Custom = true;
    site.Menu.BorderWidth = 2;
    site.Menu.BorderColor = 0x111111;
    site.Menu.BackColor = -1;
    site.Menu.BackOverColor = 0x222222;
    site.Menu.FontColor = 0x333333;
    site.Menu.FontOverColor = 0x444444;
    site.Menu.Font = Font::Make("Verdana", 12, true, true);
    site.Menu.ImageSrc = "images/arrow.gif";
    site.Menu.Alpha = 60;
    site.Custom.BodyType = 1;
    site.Custom.BodyImage = "/home/anna/body.jpg";
    site.Custom.BodyColor = 0x010203;
    site.Custom.BodyShadow = true;
    site.Custom.BodyShadowColor = 0x040506;
    site.Custom.TopType = 1;
    site.Custom.TopImage = "/home/anna/top.swf";
    site.Custom.TopColor = 0x070809;
    site.Custom.TopFont = Font::Make("Times New Roman", 20, true, false);
    site.Custom.TopFontColor = 0x0A0B0C;
    site.Custom.TopHeight = 120;
    site.Custom.MenuType = 1;
    site.Custom.MenuImage = "/home/anna/menu.jpg";
    site.Custom.MenuColor = 0x0D0E0F;
    site.Custom.MainType = 1;
    site.Custom.MainImage = "/home/anna/main.jpg";
    site.Custom.MainColor = 0x101112;
    site.Custom.MainFont = Font::Make("Courier New", 10, false, true);
    site.Custom.MainFontColor = 0x131415;
    site.Custom.BottomType = 1;
    site.Custom.BottomImage = "/home/anna/bottom.jpg";
    site.Custom.BottomColor = 0x161718;
    site.Custom.BottomFont = Font::Make("Arial", 9, true, true);
    site.Custom.BottomFontColor = 0x191A1B;
    site.Custom.BottomHeight = 30;
    site.LinkActiveColor = 0x0000AA;
    site.LinkVisitedColor = 0x00AA00;
    site.LinkOverColor = 0xAA0000;
    site.LinkOverBackColor = 0x00FFFF;
    site.LinkOverBackColorEnabled = true;
    site.LinkUnderline = false;
    site.FTPAddress = "ftp.example.com";
    site.FTPLogin = "anna";
    // A true FTPSavePassword makes the older writer include the password field.
    site.FTPSavePassword = true;
    site.FTPPassword = "s3cret";
    site.FTPFolder = "www";

    site.HomePage.Rows = 3;
    site.HomePage.Cols = 3;
    site.HomePage.MainEffect = 5;
    site.HomePage.MainEffectTime = 8;
    site.HomePage.TitleEffect = 1;
    // One object per kind from OBJ_TEXT to OBJ_SLIDESHOW, which counts on those kinds being
    // consecutive; each key is the kind then "_00", and the index is the kind.
    for (std::int32_t kind = OBJ_TEXT; kind <= OBJ_SLIDESHOW; ++kind) {
        auto object = MakeSampleObject(kind, std::to_string(kind) + "_00");
        object->Index = static_cast<std::int16_t>(kind);
        // The key is copied first because object is passed on with std::move in the same call.
        const std::string key = object->Key;
        site.HomePage.Objects.Add(key, std::move(object));
    }
    // This image skips SetPrefix, so it keeps CreateNewObject's defaults and gives the home page
    // an unfilled object at key "1_01".
    auto unfilled = classPage::CreateNewObject(OBJ_IMAGE);
    unfilled->Key = "1_01";
    unfilled->Index = 8;
    site.HomePage.Objects.Add("1_01", std::move(unfilled));

    struct Entry {
        const char* key;
        const char* parent;
        const char* title;
        bool child;
        bool hidden;
    };
    // The parents form a tree: breads, shop and secret hang from Menu, cakes and seasonal from
    // shop, christmas from seasonal; one title holds double quotes and one page is hidden.
    static constexpr Entry ENTRIES[] = {
        {"breads", "Menu", "Our breads", true, false},
        {"shop", "Menu", "Shop", false, false},
        {"cakes", "shop", "Cakes", true, false},
        {"seasonal", "shop", "Seasonal", false, false},
        {"christmas", "seasonal", "Christmas \"Stollen\"", true, false},
        {"secret", "Menu", "Staff only", true, true},
    };
    std::int16_t index = 0;
    for (const auto& entry : ENTRIES) {
        auto page = std::make_unique<classPage>();
        page->Key = entry.key;
        page->Parent = entry.parent;
        // Indexes run 0 to 5 in the order of ENTRIES.
        page->Index = index++;
        page->Title = entry.title;
        page->Child = entry.child;
        page->Hidden = entry.hidden;
        page->Rows = 1;
        page->Cols = 2;
        // Only child pages get a text object; shop and seasonal stay empty on their 1×2 grid,
        // which the older writer still gives mode 2 with a count of 0.
        if (entry.child) {
            page->Objects.Add("0_00", MakeSampleObject(OBJ_TEXT, "0_00"));
        }
        site.Pages.Add(entry.key, std::move(page));
    }
    return site;
}

classSite MakeLargeSite(int pages, int objectsPerPage)
{
    classSite site = MakeSampleSite();
    // The sample's settings and home page stay; only its pages are replaced.
    site.Pages.Clear();
    for (int p = 0; p < pages; ++p) {
        auto page = std::make_unique<classPage>();
        page->Key = "page" + std::to_string(p);
        page->Parent = "Menu";
        page->Index = static_cast<std::int16_t>(p);
        page->Title = "Page number " + std::to_string(p);
        page->Child = true;
        page->Rows = 4;
        page->Cols = 2;
        for (int o = 0; o < objectsPerPage; ++o) {
            // Kinds cycle from 0 to 6: object 9 gets kind 2 and key "2_19", and the 10 + o part
            // keeps keys unique within a page.
            const std::int32_t kind = o % 7;
            auto object = MakeSampleObject(kind, std::to_string(kind) + "_" + std::to_string(10 + o));
            object->Index = static_cast<std::int16_t>(o);
            const std::string key = object->Key;
            page->Objects.Add(key, std::move(object));
        }
        const std::string key = page->Key;
        site.Pages.Add(key, std::move(page));
    }
    return site;
}

}  // namespace pagestead::test
