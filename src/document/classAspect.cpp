/*
 * Writes and reads an object's box dressing, and turns it into HTML around the object's own
 * markup. PutInFile and GetFromFile list the same fields in the same order, so a change to one
 * must be made to the other. GetHeight measures the caption through the helper form and leaves the
 * wrapped text in WrappedTitle. BuildHTML emits that text with <BR> breaks, so GetHeight has to
 * run first.
 */
#include "document/classAspect.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "objects/PageObject.h"
#include "objects/frmClass.h"
#include "util/HtmlHelpers.h"
#include "util/TextHelpers.h"

#include <cmath>

namespace pagestead {

void classAspect::PutInFile(RecordWriter& f) const
{
    f.Boolean(BackColorEnabled);
    f.Colour(BackColor);
    f.Colour(BorderColor);
    f.Integer(BorderWidth);
    f.Text(Title, "Aspect.Title");
    f.FontGroup(TitleFont, "Aspect.TitleFont");
    f.Boolean(TitleBackColorEnabled);
    f.Colour(TitleBackColor);
    f.Colour(TitleForeColor);
    f.Integer(TitleAlign);
}

void classAspect::GetFromFile(RecordReader& f)
{
    f.Boolean(BackColorEnabled, "Aspect.BackColorEnabled");
    f.Colour(BackColor, "Aspect.BackColor");
    f.Colour(BorderColor, "Aspect.BorderColor");
    f.Integer(BorderWidth, "Aspect.BorderWidth");
    f.Text(Title, "Aspect.Title");
    f.FontGroup(TitleFont, "Aspect.TitleFont");
    f.Boolean(TitleBackColorEnabled, "Aspect.TitleBackColorEnabled");
    f.Colour(TitleBackColor, "Aspect.TitleBackColor");
    f.Colour(TitleForeColor, "Aspect.TitleForeColor");
    f.Integer(TitleAlign, "Aspect.TitleAlign");
}

int classAspect::GetHeight(int iWidth, frmClass& helper)
{
    int height = GetWidth();
    // Reset to the plain title first, so a blank title leaves no wraps from an earlier, longer
    // caption.
    WrappedTitle.value = Title;
    if (!Trim(Title).empty()) {
        // The helper measures in its own Font, so the title font is set on it before measuring,
        // and it keeps that font afterwards.
        helper.Font = TitleFont;
        // With a border and a caption the helper measures at 26 pixels, the height is 14 + 14 + 26
        // = 54.
        height += 14 + helper.GetTextHeight(WrappedTitle.value, iWidth, 0);
    }
    return height;
}

// Soft wraps and hard line breaks alike turn into <BR>. No escaping is done: a caption with
// tags in it keeps them, which is how users style a caption.
std::string classAspect::BuildHTML(const PageObject& oObj) const
{
    std::string caption;
    if (!Title.empty()) {
        static constexpr const char* ALIGNS[] = {"left", "center", "right"};
        // A modulo that stays non-negative, so any value indexes ALIGNS: -1 gives ((-1 % 3) + 3) %
        // 3 = 2, right; 4 gives 1, centred.
        const int align = ((TitleAlign % 3) + 3) % 3;
        // CR CR LF is replaced before CR LF; the other order would leave a stray CR before each
        // soft-wrap <BR>.
        const std::string text = ReplaceText(ReplaceText(WrappedTitle.value, "\r\r\n", "<BR>"), "\r\n", "<BR>");
        caption = "<TR><TD";
        if (TitleBackColorEnabled)
            caption += " BGCOLOR=\"" + ColorToHTML(TitleBackColor) + "\"";
        caption += std::string(" ALIGN=\"") + ALIGNS[align] + "\"><SPAN style=\"font-family: " + TitleFont.Name +
                   "; font-size: " + std::to_string(static_cast<long>(std::nearbyint(TitleFont.Size))) +
                   "pt; color:" + ColorToHTML(TitleForeColor) + "; ";
        if (TitleFont.Bold)
            caption += "font-weight: bold; ";
        if (TitleFont.Italic)
            caption += "font-style:italic; ";
        caption += "\">" + text + "</SPAN></TD></TR>\r\n";
    }
    // With a fill, padding 7 - BorderWidth keeps the content 7 pixels from the outer edge: border
    // 2 gives padding 5. Without a fill the padding is 0.
    std::string html = "<TABLE BORDER=\"0\" CELLPADDING=\"" + std::to_string(BackColorEnabled ? 7 - BorderWidth : 0) +
                       "\" CELLSPACING=\"0\" WIDTH=\"100%\" HEIGHT=\"100%\"";
    if (BorderWidth > 0)
        html += " style=\"border: " + std::to_string(BorderWidth) + "px solid " + ColorToHTML(BorderColor) + ";\"";
    html += ">";
    // A TitleAlign outside 0 to 5 builds the caption but places it in neither row.
    if (TitleAlign >= 0 && TitleAlign <= 2)
        html += caption;
    html += "<TR><TD HEIGHT=\"100%\"";
    if (BackColorEnabled)
        html += " BGCOLOR=\"" + ColorToHTML(BackColor) + "\"";
    html += " VALIGN=\"" + VAlignName(oObj.AlignVertical) + "\"";
    if (oObj.ObjType() != OBJ_TEXT)
        html += " ALIGN=\"" + AlignName(oObj.AlignHorizontal) + "\"";
    html += ">\r\n\r\n" + oObj.HTMLCode + "</TD></TR>";
    if (TitleAlign >= 3 && TitleAlign <= 5)
        html += caption;
    return html + "</TABLE>";
}

}  // namespace pagestead
