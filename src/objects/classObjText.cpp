/*
 * Stores a text object's rich text, links, HTML flag and scrolling settings, and turns the text
 * into page HTML. BuildHTML converts the text with RichTextToHtml, handing each link to the link's
 * own BuildHTML and each embedded picture to SaveRichTextPicture through the site's shared helper.
 * With scrolling on, it then wraps the result in the MARQUEE of classRollOver. The content height
 * is either the scroll height or the rich text measured at the width the page gives the object.
 * GetFields and GetOlderFields share the reading of text and links, and PutFields writes the
 * fields in the order GetFields reads them.
 */
#include "objects/classObjText.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/frmClass.h"
#include "objects/richtext/RichTextPicture.h"
#include "objects/richtext/RichTextReader.h"
#include "objects/richtext/RichTextToHtml.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pagestead {

void classObjText::PutFields(RecordWriter& f) const
{
    f.Text(Text, "Text");
    f.Count(Links.size(), "link count");
    for (const auto& link : Links)
        link.PutInFile(f);
    f.Boolean(HTMLEnabled);
    RollOver.PutInFile(f);
}

void classObjText::GetFields(RecordReader& f)
{
    GetTextAndLinks(f);
    f.Boolean(HTMLEnabled, "HTMLEnabled");
    RollOver.GetFromFile(f);
}

void classObjText::GetOlderFields(RecordReader& f)
{
    GetTextAndLinks(f);
}

void classObjText::GetTextAndLinks(RecordReader& f)
{
    f.Text(Text, "Text");
    // The count is passed with the smallest size a link record takes.
    const std::size_t count = f.Count("link count", classLink::MIN_RECORD_BYTES);
    // Links are appended to those already in the vector, not replaced.
    Links.reserve(Links.size() + count);
    // The loop stops as soon as the reader fails, so a broken record keeps only the links read
    // before it.
    for (std::size_t i = 0; i < count && f.ok(); ++i)
        Links.emplace_back().GetFromFile(f);
}

bool classObjText::BuildHTML(const classSite& oSite, const classPage& oPage)
{
    frmClass& helper = *oSite.Helper();
    // A full build always converts again; a preview build (BuildTest) reuses HTMLCode whenever it
    // is not empty.
    if (HTMLCode.empty() || !oSite.BuildTest) {
        const auto anchorOf = [&](const classLink& link) { return link.BuildHTML(oSite, oPage, *this); };
        const auto savePicture = [&](std::string_view group, int counter) {
            char number[16];
            // The counter has at least two digits: picture 3 of the object with Index 7 on page
            // key "home" is named home_7_03.jpg.
            std::snprintf(number, sizeof number, "%02d", counter);
            const std::string name = oPage.Key + "_" + std::to_string(Index) + "_" + number + ".jpg";
            return SaveRichTextPicture(group, name, oSite, helper);
        };
        std::string html = RichTextToHtml(Text, HTMLEnabled, Links, anchorOf, savePicture);
        // With scrolling on, the whole converted text goes inside the MARQUEE.
        HTMLCode = RollOver.Enabled ? RollOver.BuildHTML(html) : std::move(html);
    }
    if (RollOver.Enabled) {
        // A scrolling text is never measured: its height is the scroll height.
        Height_Content = RollOver.Height;
    } else {
        const int twips = helper.Measurer().RichTextHeightTwips(ReadRichText(Text), MeasureWidthTwips(oSite, oPage));
        // Twips become pixels at 15 per pixel, rounded to the nearest whole pixel: 4500 twips give
        // 300 pixels.
        Height_Content = static_cast<std::int16_t>(std::nearbyint(twips / 15.0));
    }
    return true;
}

int classObjText::MeasureWidthTwips(const classSite& oSite, const classPage& oPage) const
{
    // Laid out at the width the page gives the text, where a browser wraps its lines.
    return oPage.GetObjectWidth(oSite, *this) * 15;
}

void classObjText::AddMeasureJobs(const classSite& oSite, const classPage& oPage,
                                  std::vector<TextMeasurer::Job>& jobs) const
{
    // Only a text without scrolling gets a job, the same case in which BuildHTML measures, so the
    // two stay in step.
    if (!RollOver.Enabled)
        jobs.push_back({ReadRichText(Text), MeasureWidthTwips(oSite, oPage)});
}

std::int16_t classObjText::AddLink(LinkEditor& oForm, std::int16_t iLinkID)
{
    return classLink::EditInList(Links, oForm, iLinkID, true);
}

std::string classObjText::InsertCounter(CounterDialog& oForm, const classPage& oPage)
{
    CounterChoice choice;
    if (!oForm.AskCounter(choice))
        return {};
    // With Folder "cgi", Style 2, Digits 5 and page key "home", the source is
    // cgi/fpcount.exe/?Page=home.html|Image=2|Digits=5.
    return "<img alt=\"Counter\" src=\"" + choice.Folder + "/fpcount.exe/?Page=" + oPage.Key +
           ".html|Image=" + std::to_string(choice.Style) + "|Digits=" + std::to_string(choice.Digits) + "\">";
}

}  // namespace pagestead
