/*
 * Produces the site's menu: the first-level menu as an HTML table for the page template, and the
 * res files used by the pop-up menus. BuildMenu first loads the template's menu settings into
 * site.Menu unless the menu is custom. It then builds the table with FirstLevelMenu, writes the
 * sub-menu arrays from MenuArrays, copies the program's engine script and writes the settings file
 * through the output folder. FirstLevelList and SubMenuList split the site map in site-map order,
 * and ArrayName names each level's array by its path of ordinals. TemplateFolder resolves
 * ModelPath under the program's models folder and gives an empty string for any path it does not
 * accept.
 */
#include "generator/MenuScripts.h"

#include "document/classSite.h"
#include "objects/frmClass.h"
#include "util/FileHelpers.h"
#include "util/HtmlHelpers.h"
#include "util/PathHelpers.h"
#include "util/ProgramFolder.h"
#include "util/TextHelpers.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace pagestead {
namespace {

// The entries of Pages in site-map order (by Index; entries with the same Index keep
// their list order, so that a damaged project still gives every entry once).
std::vector<const classPage*> InSiteMapOrder(const classSite& site)
{
    std::vector<const classPage*> entries;
    entries.reserve(site.Pages.size());
    for (const auto& page : site.Pages)
        entries.push_back(&page);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const classPage* a, const classPage* b) { return a->Index < b->Index; });
    return entries;
}

std::vector<const classPage*> FirstLevelList(const classSite& site)
{
    // The home page always comes first, so the list is never empty and FirstLevelMenu never
    // divides by zero.
    std::vector<const classPage*> list{&site.HomePage};
    for (const classPage* page : InSiteMapOrder(site)) {
        if (page->Parent == "Menu" && !page->Hidden)
            list.push_back(page);
    }
    return list;
}

// Hidden entries and first-level pages are left out: what remains are the first-level
// levels and everything below them.
std::vector<const classPage*> SubMenuList(const classSite& site)
{
    std::vector<const classPage*> list;
    for (const classPage* page : InSiteMapOrder(site)) {
        if (!page->Hidden && !(page->Parent == "Menu" && page->Child))
            list.push_back(page);
    }
    return list;
}

// "arMenu" and the ordinals on the path to the level at position i of the list: the
// ordinal of an entry counts the entries up to it that have the same parent.
std::string ArrayName(const std::vector<const classPage*>& list, std::size_t i)
{
    // The count runs over list positions 0 to at inclusive, so the first entry under a parent gets
    // ordinal 1.
    const auto ordinal = [&](std::size_t at) {
        return std::count_if(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                             [&](const classPage* p) { return SameKey(p->Parent, list[at]->Parent); });
    };
    // Example: for a list of level A under Menu, page B under A and level C under A, C at position
    // 2 gets ordinal 2 and its parent A at position 0 gets ordinal 1. Menu is not in the list, so
    // the name is arMenu1_2.
    std::string path = std::to_string(ordinal(i));
    // Up the parents found in the list; a damaged site map cannot make this endless.
    std::size_t at = i;
    for (std::size_t depth = 0; depth < list.size(); ++depth) {
        const auto parent = std::find_if(list.begin(), list.end(),
                                         [&](const classPage* p) { return SameKey(p->Key, list[at]->Parent); });
        if (parent == list.end())
            break;
        at = static_cast<std::size_t>(parent - list.begin());
        path = std::to_string(ordinal(at)) + "_" + path;
    }
    return "arMenu" + path;
}

std::string Number(double value)
{
    // The cast truncates toward zero: 100 / 7 gives "14".
    return std::to_string(static_cast<long long>(value));
}

}  // namespace

std::string TemplateFolder(const classSite& site)
{
    namespace fs = std::filesystem;
    const fs::path relative = NativePath(site.ModelPath);
    // No folder is given for a ModelPath that is rooted, contains a ".." part or holds a NUL
    // character, or for a menu type that has no models folder.
    if (site.GetModelsFolder().empty() || relative.has_root_path() ||
        std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; }) ||
        site.ModelPath.find('\0') != std::string::npos)
        return {};
    const fs::path folder = ProgramFolder() / NativePath(site.GetModelsFolder()) / relative;
    // Through the links there may be on the way, it still lies in the models folder.
    std::error_code ec;
    const fs::path models = fs::weakly_canonical(ProgramFolder() / "Models", ec);
    const fs::path resolved = ec ? fs::path() : fs::weakly_canonical(folder, ec);
    // The resolved folder must begin with every component of the resolved models folder; a link
    // that leads outside it, or a failure to resolve either path, gives no folder.
    const auto end = std::mismatch(models.begin(), models.end(), resolved.begin(), resolved.end()).first;
    if (ec || models.empty() || end != models.end())
        return {};
    return folder.string();
}

std::string FirstLevelMenu(const classSite& site)
{
    const classMenu& menu = site.Menu;
    const bool vertical = site.StructureType == 0;
    const std::vector<const classPage*> entries = FirstLevelList(site);
    const std::size_t n = entries.size();
    // In a horizontal menu, cells keep menu.Width only when all of them fit in the page width.
    // With 762 and Width 120, 6 entries give a table of 720, while 7 entries (108.9 each) give a
    // 100% table with "14%" cells.
    const bool fits = static_cast<double>(site.GetPageWidth()) / static_cast<double>(n) >= menu.Width;
    const std::string tableWidth =
        vertical || fits ? Number(vertical ? menu.Width : menu.Width * static_cast<double>(n)) : std::string("100%");
    const std::string cellWidth =
        vertical || fits ? std::to_string(menu.Width) : Number(100.0 / static_cast<double>(n)) + "%";

    std::string html = "\r\n<TABLE";
    if (vertical)
        html += " ALIGN=\"CENTER\"";
    html += " BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"0\" WIDTH=\"" + tableWidth + "\"";
    if (menu.BackColor != -1)
        html += " BGCOLOR=\"" + ColorToHTML(menu.BackColor) + "\"";
    html += ">\r\n\t<TR>\r\n";

    int levels = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const classPage& entry = *entries[i];
        const std::string b = std::to_string(i + 1);
        const bool last = i + 1 == n;
        std::string border;
        if (menu.BorderWidth > 0) {
            const std::string w = std::to_string(menu.BorderWidth);
            // Only the last cell draws the side it shares with the next cell, so adjacent borders
            // are not doubled: the bottom side in a vertical menu and the right side in a
            // horizontal one.
            const std::string shared = last ? w : "0";
            border =
                " style=\"border-width: " +
                (vertical ? w + "px " + w + "px " + shared + "px " + w : w + "px " + shared + "px " + w + "px " + w) +
                "px; border-style: solid; border-color: " + ColorToHTML(menu.BorderColor) + ";\"";
        }
        html += "\t\t<TD WIDTH=\"" + cellWidth + "\"" + border + ">\r\n";
        if (entry.Child) {
            html += "\t\t<DIV ID=\"ID_elPage" + b + "\" class=\"cMenu\" onClick=\"javascript:window.location='" +
                    entry.Key + ".html';\" onMouseOver=\"chgPageStl(1," + b + ")\" onMouseOut=\"chgPageStl(0," + b +
                    ")\">";
        } else {
            // Levels are numbered 1, 2, ... in list order, skipping pages, and these numbers form
            // the elMenu IDs passed to popUp and popDown.
            const std::string l = std::to_string(++levels);
            html += "\t\t<DIV ID=\"ID_elMenu" + l + "\" class=\"cMenu\" onMouseOver=\"popUp('elMenu" + l +
                    "',event)\" onMouseOut=\"popDown('elMenu" + l + "')\">";
            if (vertical && !menu.ImageSrc.empty())
                html += "<IMG SRC=\"" + menu.ImageSrc + "\" BORDER=\"0\" VSPACE=\"3\" ALIGN=\"RIGHT\">";
        }
        html += entry.Title + "</div>\r\n\t\t</TD>\r\n";
        if (vertical && !last)
            html += "\t</TR>\r\n\t<TR>\r\n";
    }
    return html + "\t</TR>\r\n</TABLE>\r\n";
}

std::string MenuArrays(const classSite& site)
{
    const std::vector<const classPage*> list = SubMenuList(site);
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const classPage& level = *list[i];
        if (level.Child)
            continue;
        std::string lines;
        for (const classPage* child : list) {
            // Children are gathered from the whole list in site-map order; hidden entries are
            // already left out of it.
            if (child->Parent != level.Key)
                continue;
            if (!lines.empty())
                lines += ",\r\n";
            // Each child line holds a title, a target and a flag: the page's .html file with 0, or
            // an empty target with 1 for a level. Double quotes in the title are escaped for the
            // JavaScript string.
            lines += "\"" + ReplaceText(child->Title, "\"", "\\\"") + "\",\"" +
                     (child->Child ? child->Key + ".html" : std::string()) + "\"," + (child->Child ? "0" : "1");
        }
        // A level with no children gets no array, only the blank line after it.
        if (!lines.empty())
            text += ArrayName(list, i) + " = new Array(\r\n" + lines + "\r\n)\r\n";
        text += "\r\n";
    }
    return text;
}

std::string BuildMenu(classSite& site)
{
    // Loading the template's settings changes site.Menu itself, so this is skipped for a custom
    // menu or when there is no template folder.
    if (const std::string folder = TemplateFolder(site); !site.Menu.Custom && !folder.empty())
        site.Menu.LoadSettings(folder + "/settings.js");
    const std::string html = FirstLevelMenu(site);
    // Helper() is dereferenced without a check, so BuildMenu needs a document with a helper
    // attached.
    frmClass& helper = *site.Helper();
    OutputFolder& output = helper.Output(site);
    output.WriteText({"res", "arrays.js"}, MenuArrays(site));
    const std::string engine = (ProgramFolder() / "Res" / "engine.js").string();
    // A missing engine script only gives a warning, unless the output folder itself has failed.
    if (ErrorInfo missing; !output.CopyFile(engine, {"res", "engine.js"}, missing) && !output.Failed())
        helper.Warn("", "program", engine, missing);
    // The menu record writes its settings file itself, by path.
    const SitePath settings{"res", "settings.js"};
    // SaveSettings writes the file at the temporary path given by the output folder, and its
    // result goes to Commit for res/settings.js; an empty temporary path skips both steps.
    if (const std::string temporary = output.TemporaryPath(settings); !temporary.empty())
        output.Commit(settings, site.Menu.SaveSettings(temporary, site.StructureType));
    return html;
}

}  // namespace pagestead
