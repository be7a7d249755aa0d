/*
 * Stores a link's record, turns a link into the opening anchor of its HTML, and edits a link
 * inside an owner's list. BuildHTML takes the action's fields from Data, split at "|". For a local
 * file it also copies the file into the output folder through the site's helper. EditInList runs
 * the dialog on a copy and writes it back only when the dialog is confirmed.
 */
#include "objects/classLink.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/frmClass.h"
#include "util/FileHelpers.h"
#include "util/HtmlHelpers.h"
#include "util/PathHelpers.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"

#include <algorithm>

namespace pagestead {

void classLink::PutInFile(RecordWriter& f) const
{
    // The writer takes no field names, but its order must match GetFromFile field for field.
    f.Long(Action);
    f.Text(Data, "Link.Data");
    f.Integer(Id);
    f.Text(Description, "Link.Description");
    f.Colour(BackgColor);
    f.Colour(TextColor);
    f.Colour(BorderColor);
    f.Boolean(DoFade);
    f.Integer(TextSize);
}

void classLink::GetFromFile(RecordReader& f)
{
    f.Long(Action, "Link.Action");
    f.Text(Data, "Link.Data");
    f.Integer(Id, "Link.Id");
    f.Text(Description, "Link.Description");
    f.Colour(BackgColor, "Link.BackgColor");
    f.Colour(TextColor, "Link.TextColor");
    f.Colour(BorderColor, "Link.BorderColor");
    f.Boolean(DoFade, "Link.DoFade");
    f.Integer(TextSize, "Link.TextSize");
}

std::string classLink::GetDescription() const
{
    return LoadText(3200 + Action);
}

namespace {

// The tool-tip handlers of an anchor; empty without a description.
std::string ToolTip(const classLink& link)
{
    if (link.Description.empty())
        return {};
    // A quote becomes \' so that the text stays inside the quoted script argument, and CR LF
    // becomes <BR>. The last two arguments are the size and 1 or 0 for fading.
    return " onmouseover=\"ViewTip('" + ReplaceText(ReplaceText(link.Description, "'", "\\'"), "\r\n", "<BR>") + "','" +
           ColorToHTML(link.BackgColor) + "','" + ColorToHTML(link.TextColor) + "','" + ColorToHTML(link.BorderColor) +
           "'," + std::to_string(link.TextSize) + "," + (link.DoFade ? "1" : "0") + ")\" onMouseOut=\"HideTip()\"";
}

std::string NewWindow(const std::string& flag)
{
    // Only the value "1" opens a new window; any other value, including an empty one, adds
    // nothing.
    return flag == "1" ? " TARGET=\"_New\"" : "";
}

// The page that shows a linked picture alone, with a button that closes the window.
std::string PopUpPicturePage(const std::string& siteTitle, const std::string& picture)
{
    return "<HTML>\r\n"
           "<HEAD>\r\n"
           "\t<TITLE>" +
           siteTitle +
           "</TITLE>\r\n"
           "</HEAD>\r\n"
           "<BODY>\r\n"
           "<TABLE BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"0\" WIDTH=\"100%\" HEIGHT=\"100%\">\r\n"
           "\t<TR><TD WIDTH=\"100%\" VALIGN=\"MIDDLE\">\r\n"
           "<CENTER><IMG SRC=\"" +
           picture +
           "\" BORDER=\"0\"></CENTER>\r\n"
           "\t</TD></TR>\r\n"
           "\t<TR><TD WIDTH=\"100%\" HEIGHT=\"30\" VALIGN=\"BOTTOM\">\r\n"
           "<CENTER><INPUT TYPE=\"BUTTON\" style=\"font-family:Tahoma; font-size:12px; border:1px outset; "
           "background: #E4E4E4;\" VALUE=\"  " +
           LoadText(3050) +
           "  \" ONCLICK=\"window.close()\"></CENTER>\r\n"
           "\t</TD></TR>\r\n"
           "</TABLE></BODY>\r\n"
           "</HTML>";
}

}  // namespace

std::string classLink::BuildHTML(const classSite& oSite, const classPage& oPage, const PageObject& oObj) const
{
    const std::string tip = ToolTip(*this);
    const auto field = [this](int n) { return GetField(Data, n, '|'); };
    switch (Action) {
    case 1: return "<A HREF=\"#\"" + tip + ">";
    case 2: return "<A HREF=\"" + field(2) + ".html\"" + NewWindow(field(3)) + tip + ">";
    case 3: {
        // The copy is not checked here: a missing or refused file is a warning of the build,
        // and a failed write ends it.
        const std::string name = CleanFileName(field(1));
        frmClass& helper = *oSite.Helper();
        OutputFolder& output = helper.Output(oSite);
        if (ErrorInfo error; helper.CheckSource(field(1), SourceKind::AnyFile, oPage.Key, oObj.Key, error) &&
                             !output.CopyFile(field(1), {LowerCase(name)}, error) && !output.Failed())
            helper.Warn(oPage.Key, oObj.Key, field(1), error);
        // Field 2 is the opening mode: 0 or 1 gives a plain link (1 in a new window), 2 gives a
        // pop-up window, and anything else gives no anchor at all.
        const std::string mode = field(2);
        if (mode == "0" || mode == "1")
            return "<A HREF=\"" + name + "\"" + NewWindow(mode) + tip + ">";
        if (mode != "2")
            return {};
        std::string target = name;
        const std::string extension = GetFileExtension(name);
        // Only gif, jpg and png files get a page of their own. For page key p1, object key 3 and
        // Id 2, that page is p1_pop32.html.
        if (extension == "gif" || extension == "jpg" || extension == "png") {
            target = oPage.Key + "_pop" + oObj.Key + std::to_string(Id) + ".html";
            output.WriteText({target}, PopUpPicturePage(oSite.Title, name));
        }
        // Fields 3 and 4 go in unchanged as the window's width and height. A field 5 of "0" gives
        // 'no'; any other value gives 'yes'.
        return "<A HREF=\"javascript:popUpWin('" + target + "'," + field(3) + "," + field(4) + ",'" +
               (field(5) == "0" ? "no" : "yes") + "');\"" + tip + ">";
    }
    case 4: return "<A HREF=\"" + field(1) + "\"" + NewWindow(field(2)) + tip + ">";
    // Actions 5, 8 and 9 use the whole of Data instead of one field: the mail address, the alert
    // text, and the slide show name in ss_<Data>.html.
    case 5: return "<A HREF=\"mailto:" + Data + "\"" + tip + ">";
    case 6: return "<A HREF=\"javascript:window.print()\"" + tip + ">";
    case 7:
        return "<A HREF=\"javascript:window.external.AddFavorite('" + field(1) + "','" +
               ReplaceText(field(2), "'", "\\'") + "')\"" + tip + ">";
    case 8: return "<A HREF=\"javascript:alert('" + ReplaceText(Data, "'", "\\'") + "')\"" + tip + ">";
    case 9: return "<A HREF=\"javascript:popUpWin('ss_" + Data + ".html',-1,-1)\"" + tip + ">";
    default: return {};
    }
}

std::int16_t classLink::EditInList(std::vector<classLink>& links, LinkEditor& oForm, std::int16_t iLinkID,
                                   bool bEnableTip)
{
    // An Id of 0 or less never matches, so the dialog starts from a default link, as it also does
    // for an Id that no entry carries.
    const auto existing = iLinkID > 0 ? std::find_if(links.begin(), links.end(),
                                                     [&](const classLink& link) { return link.Id == iLinkID; })
                                      : links.end();
    classLink edited = existing != links.end() ? *existing : classLink();
    // On cancel the list is unchanged. The answer is the found link's Id, or 0 when no link was
    // found, whatever iLinkID was.
    if (!edited.ShowDialog(oForm, bEnableTip))
        return edited.Id;
    if (existing != links.end())
        *existing = edited;
    // An existing link switched to "no link" stays in the list with action 1, yet the content gets
    // 0. A new "no link" is never added.
    if (edited.Action == 1)
        return 0;
    if (existing == links.end()) {
        // Searches upward from 1 for the smallest free Id: with Ids 1, 2 and 4 taken, the new link
        // gets 3.
        std::int16_t id = 1;
        while (std::any_of(links.begin(), links.end(), [&](const classLink& link) { return link.Id == id; }))
            ++id;
        edited.Id = id;
        links.push_back(edited);
    }
    return edited.Id;
}

}  // namespace pagestead
