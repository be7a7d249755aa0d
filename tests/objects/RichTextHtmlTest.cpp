/*
 * Runs short rich-text bodies through RichTextToHtml and checks the HTML it emits. Convert puts a
 * fixed font table (Arial, Times New Roman), a colour table (black, red) and a \plain in front of
 * each body. It also supplies two callbacks: one renders an anchor from a link's Id, and the other
 * records each picture group and returns a numbered placeholder. The cases cover character
 * formatting, font sizes, alignment, escaping, links, pictures and tables that are short or
 * missing.
 */
#include "objects/richtext/RichTextToHtml.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

// \f0 and \f1 name Arial and Times New Roman; \cf0 and \cf1 are black and #FF0000.
const std::string TABLES = "{\\rtf1\\ansi{\\fonttbl\r\n{\\f0\\fnil Arial;}\r\n{\\f1\\fnil Times New Roman;}\r\n}\r\n"
                           "{\\colortbl\\red0\\green0\\blue0;\r\n\\red255\\green0\\blue0;\r\n}\r\n";

std::string Convert(const std::string& body, bool htmlEnabled = false, const std::vector<classLink>& links = {},
                    std::vector<std::string>* pictures = nullptr)
{
    return RichTextToHtml(
        TABLES + "\\plain " + body, htmlEnabled, links,
        [](const classLink& link) { return "<A HREF=\"link" + std::to_string(link.Id) + "\">"; },
        [&](std::string_view group, int counter) {
            // The caller may pass no vector, in which case groups are only counted.
            if (pictures)
                pictures->emplace_back(group);
            return "[picture " + std::to_string(counter) + "]";
        });
}

TEST(RichTextHtml, TheEditorsFormBecomesHtml)
{
    struct Case {
        std::string body;
        std::string html;
    };
    // \fs counts half points: fs24 gives 12pt, fs21 gives 10pt and fs23 gives 12pt, and a SPAN
    // opened before any \fs shows 0pt. A paragraph followed by \pard closes its DIV without a
    // <BR>; without \pard the <BR> is kept. A doubled backslash becomes /, and a link Id missing
    // from the list gives HREF="#".
    const Case cases[] = {
        {"Hello\\par\r\nworld", "<DIV>Hello<BR>world"},
        {"\\b bold\\b0 plain", "<DIV><B>bold</B>plain"},
        {"\\i it\\i0 \\ATXul1024 under\\ATXul0 \\up10 2\\up0 \\dn10 x\\dn0 ",
         "<DIV><I>it</I><U>under</U><SUP>2</SUP><SUB>x</SUB>"},
        {"\\cf1 red \\fs24 big", "<DIV><SPAN style=\"color: #FF0000; font-size: 0pt\">red </SPAN>"
                                 "<SPAN style=\"color: #FF0000; font-size: 12pt\">big"},
        {"\\fs21 a\\fs23 b\\cf0 c", "<DIV><SPAN style=\"color: #000000; font-size: 10pt\">a</SPAN>"
                                    "<SPAN style=\"color: #000000; font-size: 12pt\">b</SPAN>"
                                    "<SPAN style=\"color: #000000; font-size: 12pt\">c"},
        {"\\f1 Times\\f0 Arial", "<DIV><FONT FACE=\"Times New Roman\">Times</FONT><FONT FACE=\"Arial\">Arial"},
        {"line\\par\r\n\\pard \\qc centred", "<DIV>line</DIV><DIV style=\"text-align:CENTER\">centred"},
        {"line\\par\r\n\\qc centred", "<DIV>line<BR></DIV><DIV style=\"text-align:CENTER\">centred"},
        {"a \\pard\\qc b", "<DIV>a b"},
        {"C:\\\\data", "<DIV>C:/data"},
        {"\\cf0 kept\\unknown", "<DIV><SPAN style=\"color: #000000; font-size: 0pt\">"},
        {"kept\\unknown", "<DIV>"},
        {"<b>&\"</b> è", "<DIV>&lt;b&gt;&amp;&quot;&lt;/b&gt; &egrave;"},
        {"\\ATXht2 \\ATXul1280 linked\\ATXul0 \\ATXht0 after", "<DIV><A HREF=\"link2\">linked</A>after"},
        {"\\ATXht9 nowhere\\ATXht0 ", "<DIV><A HREF=\"#\">nowhere</A>"},
        {"end}\r\n", "<DIV>end}"},
    };
    // Only Id 2 exists, so \ATXht2 finds its link and \ATXht9 does not.
    classLink link;
    link.Id = 2;
    for (const auto& c : cases)
        EXPECT_EQ(Convert(c.body, false, {link}), c.html) << c.body;
    // With HTML enabled, < and & pass through untouched, but è is still written as an entity.
    EXPECT_EQ(Convert("<b>& è", true), "<DIV><b>& &egrave;");
}

TEST(RichTextHtml, PicturesAreCountedAndTheirGroupsHandedOver)
{
    std::vector<std::string> pictures;
    // The counter starts at 0 in each conversion, and each group is handed over whole, braces
    // included.
    EXPECT_EQ(Convert("a{\\pict\\pngblip 89504e47}b{\\pict\\jpegblip ffd8}c", false, {}, &pictures),
              "<DIV>a[picture 0]b[picture 1]c");
    EXPECT_EQ(pictures, (std::vector<std::string>{"{\\pict\\pngblip 89504e47}", "{\\pict\\jpegblip ffd8}"}));
}

TEST(RichTextHtml, TablesThatAreShortOrMissingNeitherCrashNorLoseTheText)
{
    const auto convert = [](const std::string& text) {
        return RichTextToHtml(
            text, false, {}, [](const classLink&) { return std::string(); },
            [](std::string_view, int) { return std::string(); });
    };
    // \cf5 and \f3 point past missing tables and give black and an empty FACE; \fsx is not a
    // number, so the size stays 0pt.
    EXPECT_EQ(convert("{\\rtf1\\plain \\cf5 a\\f3 b\\fsx c"),
              "<DIV><SPAN style=\"color: #000000; font-size: 0pt\">a<FONT FACE=\"\">b</SPAN>"
              "<SPAN style=\"color: #000000; font-size: 0pt\">c");
    EXPECT_EQ(convert(TABLES + "\\plain \\cf7 far"), "<DIV><SPAN style=\"color: #000000; font-size: 0pt\">far");
    // Text without \plain yields only the opening DIV.
    EXPECT_EQ(convert("no body at all"), "<DIV>");
}

}  // namespace
}  // namespace pagestead
