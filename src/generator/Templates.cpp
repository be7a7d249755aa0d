/*
 * Turns a template and the site's settings into written pages. ReadTemplate finds the template
 * folder through TemplateFolder, reads its index.html and, in the custom case, fills the custom
 * placeholders, copying each picture into "images". WritePage then puts HeadBlock before the
 * template's head end and replaces the page placeholders: menu, site title, e-mail, note, page
 * title and the page's grid. It writes the result through the helper's output folder. A picture or
 * icon that cannot be used becomes a warning unless the output folder has already failed.
 */
#include "generator/Templates.h"

#include "document/classSite.h"
#include "generator/MenuScripts.h"
#include "objects/FlashMarkup.h"
#include "objects/frmClass.h"
#include "util/FileHelpers.h"
#include "util/HtmlHelpers.h"
#include "util/PathHelpers.h"
#include "util/ProgramVersion.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"

#include <cmath>

namespace pagestead {
namespace {

constexpr const char* APPLICATION_TITLE = "Varnica Pagestead Pro";

// Font sizes are whole points: 10.4 gives 10 and 11.5 gives 12 under the default rounding mode.
std::string WholePoints(double size)
{
    return std::to_string(static_cast<long>(std::nearbyint(size)));
}

bool IsFlash(const std::string& path)
{
    return GetFileExtension(CleanFileName(path)) == "swf";
}

// Copies a picture (or the Flash title) of the custom template into the site's "images"
// folder and gives the name it has there. A file that is missing or refused is not
// copied and becomes a warning; the reference to it is written all the same.
std::string CopyIntoImages(const classSite& site, const std::string& path)
{
    // CheckSource judges the file for its kind first, and only an accepted file is copied.
    const std::string name = CleanFileName(path);
    frmClass& helper = *site.Helper();
    const SourceKind kind = IsFlash(path) ? SourceKind::Flash : SourceKind::Picture;
    ErrorInfo error;
    if (helper.CheckSource(path, kind, "", "custom template", error)) {
        OutputFolder& output = helper.Output(site);
        // A copy error is a warning only while the output folder has not failed, since a failure
        // of the folder is kept there instead.
        if (!output.CopyFile(path, {"images", LowerCase(name)}, error) && !output.Failed())
            helper.Warn("", "custom template", path, error);
    }
    return name;
}

std::string Background(const classSite& site, std::int16_t type, const std::string& image)
{
    // Only type 0 with an image gives the attribute. Any other case yields "", which removes the
    // placeholder.
    if (type != 0 || image.empty())
        return {};
    return " BACKGROUND=\"images\\" + CopyIntoImages(site, image) + "\"";
}

std::string BgColor(std::int32_t colour)
{
    return " BGCOLOR=\"" + ColorToHTML(colour) + "\"";
}

std::string FontStyle(const Font& font, std::int32_t colour)
{
    return " style=\"color:" + ColorToHTML(colour) + "; font-family:" + font.Name +
           "; font-size:" + WholePoints(font.Size) + "pt\"";
}

std::string FlashTitle(const std::string& name)
{
    return FlashPlayerHtml("images\\" + name, "100%", "100%", FlashWindow::Default);
}

// The custom template's own placeholders, in their order; pictures are copied as they come.
std::string FillCustomTemplate(const classSite& site, std::string text)
{
    const classCustom& custom = site.Custom;
    // Most placeholders include their leading space and every value starts with one. "<BODY
    // VA_BODY_COLOR>" thus becomes "<BODY BGCOLOR=...>", and an empty value also removes the
    // space.
    const auto replace = [&](const char* placeholder, const std::string& value) {
        text = ReplaceText(text, placeholder, value);
    };
    replace(" VA_BODY_IMAGE", Background(site, custom.BodyType, custom.BodyImage));
    replace(" VA_BODY_COLOR", BgColor(custom.BodyColor));
    replace(" VA_BODY_SHADOW", custom.BodyShadow
                                   ? " FILTER:progid:DXImageTransform.Microsoft.Shadow(direction=135,color=" +
                                         ColorToHTML(custom.BodyShadowColor) + ",strength=4);"
                                   : std::string());
    // A Flash title needs type 0, a set image and an "swf" extension. The top then loses its
    // background, and the player fills the content instead.
    const bool flashTitle = custom.TopType == 0 && !custom.TopImage.empty() && IsFlash(custom.TopImage);
    std::string topContent;
    if (flashTitle) {
        replace(" VA_TOP_IMAGE", "");
        topContent = FlashTitle(CopyIntoImages(site, custom.TopImage));
        WriteFlashTitleIni(site.Helper()->Output(site), site.Title, FlashTitleLine::CustomTemplate);
    } else {
        replace(" VA_TOP_IMAGE", Background(site, custom.TopType, custom.TopImage));
        // VA_SITE_TITLE is left in place for WritePage, which fills it with the site's title.
        topContent = "\t<BLOCKQUOTE>\t<SPAN style=\"color:" + ColorToHTML(custom.TopFontColor) +
                     "; font-family:" + custom.TopFont.Name + "; font-size:" + WholePoints(custom.TopFont.Size) +
                     "pt\">VA_SITE_TITLE</SPAN>\t</BLOCKQUOTE>";
    }
    replace("VA_TOP_CONTENT", topContent);
    replace(" VA_TOP_COLOR", BgColor(custom.TopColor));
    replace(" VA_TOP_HEIGHT", " HEIGHT=\"" + std::to_string(custom.TopHeight) + "\"");
    // The menu placeholders are filled here, before WritePage replaces VA_MENU, which would
    // otherwise also match their beginnings.
    replace(" VA_MENU_IMAGE", Background(site, custom.MenuType, custom.MenuImage));
    replace(" VA_MENU_COLOR", BgColor(custom.MenuColor));
    replace(" VA_MAIN_IMAGE", Background(site, custom.MainType, custom.MainImage));
    replace(" VA_MAIN_COLOR", BgColor(custom.MainColor));
    replace(" VA_MAIN_FONT", FontStyle(custom.MainFont, custom.MainFontColor));
    replace(" VA_BOTTOM_IMAGE", Background(site, custom.BottomType, custom.BottomImage));
    replace(" VA_BOTTOM_COLOR", BgColor(custom.BottomColor));
    replace(" VA_BOTTOM_HEIGHT", " HEIGHT=\"" + std::to_string(custom.BottomHeight) + "\"");
    replace(" VA_BOTTOM_FONT", FontStyle(custom.BottomFont, custom.BottomFontColor));
    return text;
}

// Where the head block goes: before the first "</head>" in any case; a template without
// one gets it before its body, or at its start.
std::size_t HeadPosition(const std::string& text)
{
    // An ASCII-lowercased copy makes the search case-insensitive. Lowercasing ASCII keeps byte
    // positions, so the index fits the original text.
    const std::string lower = AsciiLowerCase(text);
    if (const auto at = lower.find("</head>"); at != std::string::npos)
        return at;
    if (const auto at = lower.find("<body"); at != std::string::npos)
        return at;
    return 0;
}

}  // namespace

std::string GeneratorName()
{
    // With major 2 and minor 5 this ends in "2.5"; the minor version is not padded.
    return std::string(APPLICATION_TITLE) + " " + std::to_string(VERSION_MAJOR) + "." + std::to_string(VERSION_MINOR);
}

std::string ReadTemplate(const classSite& site)
{
    const std::string folder = TemplateFolder(site);
    // An empty folder means no template is read at all, rather than one from outside the Models
    // folder.
    if (folder.empty())
        return {};
    std::string text = ReadStringFromFile(folder + "/index.html");
    // Custom placeholders are filled only when ModelPath equals the text of LoadText(3024) and the
    // file gave text.
    if (!text.empty() && site.ModelPath == LoadText(3024))
        text = FillCustomTemplate(site, std::move(text));
    return text;
}

std::string HeadBlock(const classSite& site, const classPage& page, bool isHome)
{
    std::string block = "\t<META NAME=\"GENERATOR\" Content=\"" + GeneratorName() + "\">\r\n";
    // The author, description and keywords lines keep their tab and CR LF even when empty, so the
    // block always has the same lines. The description appears only on the home page.
    block += "\t";
    if (!site.AuthorName.empty())
        block += "<META NAME=\"AUTHOR\" Content=\"" + site.AuthorName + "\">";
    block += "\r\n\t";
    if (isHome && !site.Description.empty())
        block += "<META NAME=\"DESCRIPTION\" Content=\"" + site.Description + "\">";
    block += "\r\n\t";
    if (!site.Keywords.empty())
        block += "<META NAME=\"KEYWORDS\" Content=\"" + site.Keywords + "\">";
    block += "\r\n";
    if (page.MainEffect > 0) {
        // Half seconds as seconds: 3 gives 1.5, 4 gives 2.
        const std::string duration =
            std::to_string(page.MainEffectTime / 2) + (page.MainEffectTime % 2 != 0 ? ".5" : "");
        // Effect 1 is a blend. Any higher effect is a reveal with Transition = MainEffect - 2, so
        // 5 gives Transition=3.
        if (page.MainEffect == 1)
            block += "\t<META http-equiv=\"Page-Enter\" content=\"blendTrans(Duration=" + duration + ")\">\r\n";
        else
            block += "\t<META http-equiv=\"Page-Enter\" content=\"revealTrans(Duration=" + duration +
                     ",Transition=" + std::to_string(page.MainEffect - 2) + ")\">\r\n";
    }
    // The .cMenu rule takes the menu's font and font colour for the menu entries.
    const Font& font = site.Menu.Font;
    block += "\r\n"
             "\t<LINK REL=\"stylesheet\" HREF=\"res/main.css\">\r\n"
             "\t<SCRIPT LANGUAGE=\"JavaScript\" SRC=\"res/settings.js\"></SCRIPT>\r\n"
             "\t<SCRIPT LANGUAGE=\"JavaScript\" SRC=\"res/arrays.js\"></SCRIPT>\r\n"
             "\t<SCRIPT LANGUAGE=\"JavaScript\" SRC=\"res/engine.js\"></SCRIPT>\r\n"
             "<STYLE>\r\n"
             ".cMenu {position: relative; padding: 3px; width: 100%; height: 20px; cursor: hand;  font-family: " +
             font.Name + "; font-size: " + WholePoints(font.Size) +
             "pt; font-style: " + (font.Italic ? "italic" : "normal") +
             "; font-weight: " + (font.Bold ? "bold" : "normal") + "; color:" + ColorToHTML(site.Menu.FontColor) +
             ";}\r\n"
             "</STYLE>\r\n";
    return block;
}

std::string MainCss(const classSite& site)
{
    // The same text-decoration goes on all three link states. The hover background is added only
    // when enabled, and the text has no final line end.
    const std::string underline = std::string(" text-decoration: ") + (site.LinkUnderline ? "underline" : "none");
    std::string css = "A:link {color: " + ColorToHTML(site.LinkActiveColor) + ";" + underline + "}\r\n";
    css += "A:visited {color: " + ColorToHTML(site.LinkVisitedColor) + ";" + underline + "}\r\n";
    css += "A:hover {color: " + ColorToHTML(site.LinkOverColor) + ";" + underline + ";";
    if (site.LinkOverBackColorEnabled)
        css += " background:" + ColorToHTML(site.LinkOverBackColor);
    return css + "}";
}

bool WritePage(const classSite& site, classPage& page, const std::string& templateText, const std::string& menuHtml,
               bool isHome)
{
    frmClass& helper = *site.Helper();
    OutputFolder& output = helper.Output(site);
    const std::string head = HeadBlock(site, page, isHome);
    // The icon is copied only when set and accepted by CheckSource. A failed copy never changes
    // what WritePage returns.
    if (ErrorInfo error; !site.Icon.empty() && helper.CheckSource(site.Icon, SourceKind::Icon, "", "Icon", error) &&
                         !output.CopyFile(site.Icon, {"favicon.ico"}, error) && !output.Failed())
        helper.Warn("", "Icon", site.Icon, error);
    std::string text = templateText;
    // The head goes in before any placeholder is replaced.
    text.insert(HeadPosition(text), head);
    text = ReplaceText(text, "VA_MENU", menuHtml);
    text = ReplaceText(text, "VA_SITE_TITLE", site.Title);
    text = ReplaceText(text, "VA_EMAIL",
                       site.AuthorEmail.empty()
                           ? std::string()
                           : "<A HREF=\"mailto:" + site.AuthorEmail + "\">" + site.AuthorEmail + "</A>");
    text = ReplaceText(text, "VA_NOTE", site.Note);
    // The home page gets no page title.
    text = ReplaceText(text, "VA_TITLE", isHome ? std::string() : page.Title);
    // VA_CONTENT goes last, so the page's HTML is not searched for the other placeholders.
    // BuildHTML also regenerates the page's objects on each write.
    text = ReplaceText(text, "VA_CONTENT", page.BuildHTML(site));
    // The result is only that of this write, so a failed icon copy does not make it false.
    return output.WriteText({(isHome ? std::string("index") : page.Key) + ".html"}, text);
}

}  // namespace pagestead
