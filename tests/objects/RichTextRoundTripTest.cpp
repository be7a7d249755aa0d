/*
 * Tests the stored rich-text form: WriteRichText turns a RichText model (paragraphs of runs and
 * pictures, plus font and colour tables) into an RTF-like string, and ReadRichText parses it back.
 * Describe renders a model as a short string, used by PrintTo for gtest messages and to compare
 * what the reader kept. The tests check that a set of models and the demo file's texts survive
 * writing and reading unchanged, pin the exact bytes written, show how the tables grow with what
 * runs use, run written texts through RichTextToHtml, and show what the reader keeps of texts it
 * did not write.
 */
#include "objects/richtext/RichTextReader.h"
#include "objects/richtext/RichTextToHtml.h"
#include "objects/richtext/RichTextWriter.h"
#include "util/HtmlHelpers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace pagestead {

// A text as its paragraphs: {alignment, then each run as its quoted text followed by what
// differs from a new run, each picture as <format width x height, bytes>}.
std::string Describe(const RichText& text)
{
    // Indexed by the Align value cast to int, so this relies on Left, Center, Right and Justify
    // being 0 to 3 in that order; left alignment adds no mark.
    static const char* const ALIGNMENTS[] = {"", "center ", "right ", "justify "};
    // A default run is the baseline, so only fields that differ from it become marks.
    const RichRun plain;
    std::string out;
    for (const RichParagraph& paragraph : text.Paragraphs) {
        // Paragraphs are separated by a single space, with none before the first.
        out += out.empty() ? "{" : " {";
        out += ALIGNMENTS[static_cast<int>(paragraph.Alignment)];
        bool first = true;
        for (const RichInline& item : paragraph.Items) {
            out += first ? "" : " ";
            first = false;
            if (const auto* picture = std::get_if<RichPicture>(&item)) {
                out += "<" + picture->Format + " " + std::to_string(picture->Width) + "x" +
                       std::to_string(picture->Height) + ", " + std::to_string(picture->Data.size()) + " bytes>";
                continue;
            }
            const RichRun& run = std::get<RichRun>(item);
            std::vector<std::string> marks;
            if (run.FontName != plain.FontName)
                marks.push_back(run.FontName);
            if (run.FontSize != plain.FontSize)
                marks.push_back(std::to_string(run.FontSize).substr(0, std::to_string(run.FontSize).find('.') + 2) +
                                "pt");
            if (run.Color != plain.Color)
                marks.push_back(ColorToHTML(run.Color));
            if (run.Bold)
                marks.push_back("b");
            if (run.Italic)
                marks.push_back("i");
            if (run.Underline)
                marks.push_back("u");
            if (run.Offset != 0)
                marks.push_back(run.Offset > 0 ? "up" : "down");
            if (run.LinkId != 0)
                marks.push_back("link " + std::to_string(run.LinkId));
            out += "\"" + run.Text + "\"";
            // Marks go into one bracket after the quoted text, for example b and i give ["b",]
            // then "i]", which is [b,i].
            for (std::size_t i = 0; i < marks.size(); ++i)
                out += (i == 0 ? "[" : ",") + marks[i] + (i + 1 == marks.size() ? "]" : "");
        }
        out += "}";
    }
    return out;
}

// gtest finds this overload through argument-dependent lookup in namespace pagestead when it
// prints a RichText in a failure. It adds the tables, which Describe leaves out.
void PrintTo(const RichText& text, std::ostream* os)
{
    *os << Describe(text) << " fonts";
    for (const std::string& font : text.Fonts)
        *os << " " << font;
    *os << " colours";
    for (const std::int32_t colour : text.Colors)
        *os << " " << ColorToHTML(colour);
}

namespace {

using Align = RichParagraph::Align;

// Colours keep red in the low byte: 0x0000FF prints as #FF0000.
constexpr std::int32_t RED = 0x0000FF;
constexpr std::int32_t BROWN = 0x1A2A3B;  // #3B2A1A
constexpr std::int32_t AMBER = 0x003A8B;  // #8B3A00

RichRun Plain(std::string text)
{
    return RichRun{.Text = std::move(text)};
}

RichRun Linked(std::string text, std::int16_t id)
{
    return RichRun{.Text = std::move(text), .LinkId = id};
}

// Every picture gets the same eight data bytes whatever its format, so Describe reports 8 bytes.
RichPicture Picture(std::string format, int width, int height)
{
    return RichPicture{.Format = std::move(format),
                       .Data = {0x89, 0x50, 0x4E, 0x47, 0x00, 0xFF, 0x7B, 0x7D},
                       .Width = width,
                       .Height = height};
}

RichParagraph Paragraph(std::vector<RichInline> items, Align alignment = Align::Left)
{
    return RichParagraph{.Alignment = alignment, .Items = std::move(items)};
}

// A text whose tables list what its runs use, as a text read from its stored form has.
RichText Text(std::vector<RichParagraph> paragraphs, std::vector<std::string> fonts = {"Arial"},
              std::vector<std::int32_t> colours = {0})
{
    // The default tables, Arial and black, match what a plain run uses.
    return RichText{.Paragraphs = std::move(paragraphs), .Fonts = std::move(fonts), .Colors = std::move(colours)};
}

struct Case {
    std::string name;
    RichText text;
};

std::vector<Case> Models()
{
    // Each model is a shape the writer must keep. The "fonts and colours" case lists table entries
    // that no run uses, and the last three cases keep texts with no runs at all.
    return {
        {"paragraphs", Text({Paragraph({Plain("Hello")}), Paragraph({Plain("world")})})},
        {"bold, italic and underline overlapping",
         Text({Paragraph({Plain("plain "), RichRun{.Text = "bold ", .Bold = true},
                          RichRun{.Text = "both ", .Bold = true, .Italic = true},
                          RichRun{.Text = "italic", .Italic = true}, RichRun{.Text = " under", .Underline = true},
                          Plain(" end")})})},
        {"superscript next to subscript",
         Text({Paragraph({Plain("H"), RichRun{.Text = "2", .Offset = -10}, Plain("O x"),
                          RichRun{.Text = "2", .Offset = 10}, RichRun{.Text = "n", .Offset = -10}})})},
        {"sizes in half points",
         Text({Paragraph({RichRun{.Text = "small", .FontSize = 8}, RichRun{.Text = "half", .FontSize = 10.5},
                          RichRun{.Text = "big", .FontSize = 36}})})},
        {"fonts and colours, some only listed",
         Text({Paragraph({RichRun{.Text = "Title", .FontName = "Georgia", .Color = AMBER},
                          RichRun{.Text = " body", .FontName = "Times New Roman", .Color = BROWN}})},
              {"Georgia", "Arial", "Times New Roman"}, {BROWN, AMBER, 0xFFFFFF})},
        {"links side by side", Text({Paragraph({Plain("see "), Linked("here", 1), Plain(" or "), Linked("there", 2),
                                                Linked("next", 3), Plain(".")})})},
        {"a link across formatting and paragraphs",
         Text({Paragraph({RichRun{.Text = "bold link", .Bold = true, .LinkId = 1}, Linked(" plain link", 1)}),
               Paragraph({Linked("still linked", 1)}), Paragraph({Plain("after")})})},
        {"underline around and inside links",
         Text({Paragraph({RichRun{.Text = "u ", .Underline = true},
                          RichRun{.Text = "u+link", .Underline = true, .LinkId = 1},
                          RichRun{.Text = " u", .Underline = true}, Plain(" "), Linked("link ", 2),
                          RichRun{.Text = "u", .Underline = true, .LinkId = 2}, Linked(" link", 2)})})},
        {"alignments", Text({Paragraph({Plain("centred")}, Align::Center), Paragraph({Plain("right")}, Align::Right),
                             Paragraph({Plain("justified")}, Align::Justify), Paragraph({Plain("left")}),
                             Paragraph({}, Align::Center), Paragraph({Plain("centred again")}, Align::Center)})},
        {"pictures", Text({Paragraph({Plain("before "), Picture("png", 64, 48), Plain(" after")}),
                           Paragraph({Picture("jpeg", 300, 200), Picture("dib", 1, 1)}),
                           Paragraph({Linked("linked ", 1), Picture("wmf", 20, 10), Linked(" text", 1)}),
                           Paragraph({Picture("emf", 0, 0)})})},
        {"special characters",
         Text({Paragraph({Plain("{braces} \\back\\slash, \\b and \\par\\i0 ")}),
               Paragraph(
                   {Plain("caf\xC3\xA9 cr\xC3\xA8me \xC3\xA0 5 \xC2\xA3 \xE2\x80\x93 \xE2\x80\x9Cquotes\xE2\x80\x9D "
                          "\xE2\x82\xAC \xC2\xBD")}),
               Paragraph({Plain("\xCE\xA9 \xC5\x91 \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80\ttab")})})},
        {"empty paragraphs", Text({Paragraph({}), Paragraph({Plain("after an empty one")}), Paragraph({}),
                                   Paragraph({}), Paragraph({Plain("last")}), Paragraph({})})},
        {"formatting that ends or starts with a paragraph",
         Text({Paragraph({RichRun{.Text = "Title", .FontSize = 14, .Bold = true, .Color = RED}}),
               Paragraph({Plain("body")}),
               Paragraph({Plain("line "), RichRun{.Text = "bold to the end", .Bold = true}}),
               Paragraph({RichRun{.Text = "bold from the start", .Bold = true}, Plain(" then plain")}),
               Paragraph({RichRun{.Text = "italic", .Italic = true}}),
               Paragraph({RichRun{.Text = "on", .Italic = true}, Plain(" off")})},
              {"Arial"}, {0, RED})},
        {"only empty paragraphs", Text({Paragraph({}), Paragraph({})})},
        {"one centred empty paragraph", Text({Paragraph({}, Align::Center)})},
        {"nothing", Text({})},
    };
}

TEST(RichTextStoredForm, ModelsComeBackFromTheirStoredForm)
{
    for (const Case& c : Models()) {
        SCOPED_TRACE(c.name);
        // The model must come back equal, and writing it again must give the same bytes, so the
        // stored form is stable.
        const std::string stored = WriteRichText(c.text);
        EXPECT_EQ(ReadRichText(stored), c.text) << stored;
        EXPECT_EQ(WriteRichText(ReadRichText(stored)), stored);
    }
}

void CollectStoredTexts(const nlohmann::json& json, std::vector<std::string>& texts)
{
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            // Only strings under a "Text" key that contain "\plain " count as stored rich text;
            // all other values are searched recursively.
            if (key == "Text" && value.is_string() && value.get<std::string>().find("\\plain ") != std::string::npos)
                texts.push_back(value.get<std::string>());
            else
                CollectStoredTexts(value, texts);
        }
    } else if (json.is_array()) {
        for (const auto& value : json)
            CollectStoredTexts(value, texts);
    }
}

TEST(RichTextStoredForm, TheDemoTextsComeBackByteForByte)
{
    // PAGESTEAD_SOURCE_DIR must be defined when the test is built.
    std::ifstream in(std::string(PAGESTEAD_SOURCE_DIR) + "/examples/demo.json");
    ASSERT_TRUE(in) << "examples/demo.json";
    std::vector<std::string> texts;
    CollectStoredTexts(nlohmann::json::parse(in), texts);
    // Stops the test from passing with nothing checked if the demo file holds no rich text.
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts)
        EXPECT_EQ(WriteRichText(ReadRichText(text)), text);
}

TEST(RichTextStoredForm, TheFormOfATextIsExactlyThis)
{
    const RichText text = Text(
        {Paragraph(
             {RichRun{.Text = "Rye & Honey", .FontName = "Georgia", .FontSize = 14, .Bold = true, .Color = AMBER}},
             Align::Center),
         Paragraph(
             {RichRun{.Text = "Bread {fresh} at 7\\8, caf\xC3\xA9 \xCE\xA9 ", .FontName = "Georgia", .Color = BROWN},
              RichRun{.Text = "map", .FontName = "Georgia", .Color = BROWN, .LinkId = 1},
              RichRun{.Text = " ", .FontName = "Georgia", .Color = BROWN},
              RichPicture{.Format = "png", .Data = {0x89, 0x50}, .Width = 2, .Height = 1},
              RichRun{.Text = " x", .FontName = "Georgia", .Color = BROWN},
              RichRun{.Text = "2", .FontName = "Georgia", .Color = BROWN, .Offset = 10}})},
        {"Georgia", "Arial"}, {BROWN, AMBER});
    EXPECT_EQ(WriteRichText(text),
              "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Georgia;}\r\n{\\f1\\fnil Arial;}\r\n}\r\n"
              "{\\colortbl\\red59\\green42\\blue26;\\red139\\green58\\blue0;\r\n}\r\n"
              "\\plain \\qc \\f0 \\fs20 \\cf0 \\fs28 \\cf1 \\b Rye & Honey\\b0 \\fs20 \\cf0 \\par\r\n"
              "\\pard \\ql Bread \\u123 {fresh\\u125 } at 7\\u92 /8, caf\xC3\xA9 \\u937 ? "
              "\\ATXht1 \\ATXul1280 map\\ATXul0 \\ATXht0  "
              "{\\pict \\pngblip \\picw2 \\pich1 \\picwgoal30 \\pichgoal15 \r\n8950} x\\up10 2\\up0 \r\n");
}

TEST(RichTextStoredForm, TablesListTheTextsOwnThenWhatItsRunsUse)
{
    RichText text =
        Text({Paragraph({RichRun{.Text = "a", .FontName = "Times New Roman", .Color = RED}, RichRun{.Text = "b"},
                         RichRun{.Text = "c", .FontName = "Times New Roman", .Color = 0xFF0000}})},
             {}, {});
    // With empty tables, fonts appear in order of first use: Times New Roman, then Arial for run
    // b. Colours are red, black and then 0xFF0000, which is written as blue 255.
    const std::string stored = WriteRichText(text);
    const std::string start =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}\r\n{\\f1\\fnil Arial;}\r\n}\r\n"
        "{\\colortbl\\red255\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\r\n}\r\n"
        "\\plain \\f0 \\fs20 \\cf0 a";
    EXPECT_EQ(stored.substr(0, start.size()), start);
    text.Fonts = {"Times New Roman", "Arial"};
    text.Colors = {RED, 0, 0xFF0000};
    // Reading fills in the tables, so the model must list them to compare equal.
    EXPECT_EQ(ReadRichText(stored), text);

    text.Fonts = {"Georgia"};
    text.Colors = {AMBER};
    // The text's own entries stay first, and what its runs use is appended once each.
    const RichText read = ReadRichText(WriteRichText(text));
    EXPECT_EQ(read.Fonts, (std::vector<std::string>{"Georgia", "Times New Roman", "Arial"}));
    EXPECT_EQ(read.Colors, (std::vector<std::int32_t>{AMBER, RED, 0, 0xFF0000}));
    EXPECT_EQ(read.Paragraphs, text.Paragraphs);

    // What a table entry cannot hold is left out of the name; a "\\plain " in the table
    // would start the body.
    const RichText odd = Text({Paragraph({RichRun{.Text = "x", .FontName = "Odd\\plain ;{Name}"}})}, {}, {});
    const std::string entry = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Oddplain Name;}";
    // Backslash, semicolon and braces are dropped from the name: "Odd\plain ;{Name}" becomes
    // "Oddplain Name".
    EXPECT_EQ(WriteRichText(odd).substr(0, entry.size()), entry);
    EXPECT_EQ(Describe(ReadRichText(WriteRichText(odd))), "{\"x\"[Oddplain Name]}");
}

TEST(RichTextStoredForm, WrittenTextsConvertToTheHtmlOfTheirContent)
{
    // The writer's leading \f0, \fs20 and \cf0 give a FONT and an empty SPAN before the first
    // run's SPAN.
    const std::string start = "<DIV><FONT FACE=\"Arial\"><SPAN style=\"color: #000000; font-size: 10pt\"></SPAN>"
                              "<SPAN style=\"color: #000000; font-size: 10pt\">";
    struct HtmlCase {
        std::string name;
        RichText text;
        std::string html;
    };
    // Ω comes out as the written fallback "?". Alignment back to left after a centred paragraph
    // gets an explicit LEFT DIV. \fs and \cf each open a SPAN, so a size change leaves an empty
    // SPAN before the coloured one.
    const std::vector<HtmlCase> cases = {
        {"paragraphs", Text({Paragraph({Plain("Hello")}), Paragraph({Plain("world")})}), start + "Hello<BR>world"},
        {"tags nest",
         Text({Paragraph({RichRun{.Text = "a", .Bold = true}, RichRun{.Text = "b", .Bold = true, .Italic = true},
                          RichRun{.Text = "c", .Italic = true}, Plain("x"), RichRun{.Text = "2", .Offset = 10},
                          RichRun{.Text = "n", .Offset = -10}})}),
         start + "<B>a<I>b</I></B><I>c</I>x<SUP>2</SUP><SUB>n</SUB>"},
        {"links", Text({Paragraph({Plain("see "), Linked("here", 1), Linked("there", 2), Plain(".")})}),
         start + "see <A HREF=\"link1\">here</A><A HREF=\"link2\">there</A>."},
        {"an underline around a link",
         Text(
             {Paragraph({RichRun{.Text = "u ", .Underline = true}, RichRun{.Text = "x", .Underline = true, .LinkId = 1},
                         RichRun{.Text = " v", .Underline = true}})}),
         start + "<U>u <A HREF=\"link1\">x</A> v</U>"},
        {"an underline inside a link",
         Text({Paragraph({Linked("a", 2), RichRun{.Text = "b", .Underline = true, .LinkId = 2}, Linked("c", 2)})}),
         start + "<A HREF=\"link2\">a<U>b</U>c</A>"},
        {"characters the form escapes", Text({Paragraph({Plain("{x} \\b C:\\data caf\xC3\xA9 <b>\t\xCE\xA9")})}),
         start + "{x} /b C:/data caf&eacute; &lt;b&gt;\t?"},
        {"alignments",
         Text({Paragraph({Plain("first")}), Paragraph({Plain("second")}, Align::Center),
               Paragraph({Plain("third")}, Align::Center), Paragraph({Plain("fourth")})}),
         start +
             "first</DIV><DIV style=\"text-align:CENTER\">second<BR>third</DIV><DIV style=\"text-align:LEFT\">fourth"},
        {"a size and a colour",
         Text({Paragraph({Plain("a"), RichRun{.Text = "b", .FontSize = 14, .Color = RED}})}, {"Arial"}, {0, RED}),
         start + "a</SPAN><SPAN style=\"color: #000000; font-size: 14pt\"></SPAN>"
                 "<SPAN style=\"color: #FF0000; font-size: 14pt\">b"},
        {"a picture", Text({Paragraph({Plain("a "), Picture("png", 64, 48), Plain(" b")})}),
         start + "a [picture 0 <png 64x48, 8 bytes>] b"},
    };
    // Links with Ids 1 and 2, so every \ATXht in the cases finds its link.
    std::vector<classLink> links(2);
    links[0].Id = 1;
    links[1].Id = 2;
    for (const HtmlCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stored = WriteRichText(c.text);
        const std::string html = RichTextToHtml(
            stored, false, links,
            [](const classLink& link) { return "<A HREF=\"link" + std::to_string(link.Id) + "\">"; },
            [](std::string_view group, int counter) {
                // Re-reads the group with ReadPictureGroup and strips the outer braces from
                // Describe's paragraph, so the placeholder shows format, size and byte count.
                const RichText picture = Text({Paragraph({ReadPictureGroup(group)})});
                const std::string described = Describe(picture);
                return "[picture " + std::to_string(counter) + " " + described.substr(1, described.size() - 2) + "]";
            });
        EXPECT_EQ(html, c.html) << stored;
    }
}

// Texts of the stored form's shape that the HTML converter leaves open (numbers beyond
// the tables, no tables, numbers that are not numbers) or that other programs write.
TEST(RichTextStoredForm, TheReaderKeepsWhatItCanOfTextsItDidNotWrite)
{
    const std::string tables =
        "{\\rtf1\\ansi{\\fonttbl\r\n{\\f0\\fnil Arial;}\r\n{\\f1\\fnil Times New Roman;}\r\n}\r\n"
        "{\\colortbl\\red0\\green0\\blue0;\r\n\\red255\\green0\\blue0;\r\n}\r\n\\plain ";
    struct ReadCase {
        std::string stored;
        std::string read;
    };
    const ReadCase cases[] = {
        {tables + "\\f1 a\\f7 b\\cf1 c\\cf9 d", "{\"a\"[Times New Roman] \"b\" \"c\"[#FF0000] \"d\"}"},
        {"{\\rtf1{\\fonttbl{\\f0\\fnil Georgia;}\r\n}\r\n\\plain \\cf2 a\\f0 b", "{\"ab\"[Georgia]}"},
        {"{\\rtf1\\plain \\f3 \\cf1 \\fs24 big", "{\"big\"[12.0pt]}"},
        {tables + "\\cfx a\\fs b\\f c\\ATXhtq d\\fs-8 e\\fs99999999999 f\\cf-1 g", "{\"abcdefg\"}"},
        {tables + "\\ATXht99999 a\\ATXht0 \\ATXht-2 b", "{\"a\" \"b\"[link -2]}"},
        {tables + "a{\\pict\\pngblip 89504e", "{\"a\" <png 0x0, 3 bytes>}"},
        {tables + "a}b{c{\\*\\unknown hidden}d", "{\"abcd\"}"},
        {tables + "text\\b", "{\"text\"}"},
        {tables + "caf\\'e9 \\u8364 ?5 \\u-10179 ?\\u-8704 ? \\u123 ?\\u123 {\\u125 }\\uc0\\u937 x",
         "{\"caf\xC3\xA9 \xE2\x82\xAC"
         "5 \xF0\x9F\x98\x80 {{}\xCE\xA9x\"}"},
        {tables + "a\\tab b\\line c\\par\r\n\\pard\\qc d", "{\"a\tb\"} {\"c\"} {center \"d\"}"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Georgia;}}\r\nhello}", "{\"hello\"[Georgia]}"},
        {tables + "a\\b \\i \\i0 \\b0 b\\ATXht1 \\ATXht0 c", "{\"abc\"}"},
        {tables + "caf\xE9 \x01ok\\u2 ", "{\"caf\xC3\xA9 ok\"}"},
        {"{\\rtf1{\\colortbl\\red300\\green-5\\blue7;\r\n}\r\n\\plain x", "{\"x\"[#FF0007]}"},
        {"", ""},
        {tables, ""},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(Describe(ReadRichText(c.stored)), c.read) << c.stored;

    // Tables read from the text are kept as given, even though only one entry is used.
    const RichText read = ReadRichText(tables + "x");
    EXPECT_EQ(read.Fonts, (std::vector<std::string>{"Arial", "Times New Roman"}));
    EXPECT_EQ(read.Colors, (std::vector<std::int32_t>{0, RED}));
}

}  // namespace
}  // namespace pagestead
