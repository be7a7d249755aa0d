/*
 * Converts the stored rich text to an HTML fragment in two stages. First the font and colour
 * tables in the header become lists of face names and "#RRGGBB" strings. Then the body after
 * "\plain " goes through EncodeHTML and a fixed list of substitutions, and a left-to-right scan
 * handles the control words that remain. The scan keeps the current colour and size, so each "\cf"
 * or "\fs" writes one SPAN carrying both, and it closes an open SPAN or FONT before opening the
 * next. Picture groups go to savePicture with a running counter, and link words are looked up in
 * links.
 */
#include "objects/richtext/RichTextToHtml.h"

#include "util/HtmlHelpers.h"
#include "util/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pagestead {
namespace {

// The text of a table: from just after its opening word up to the next CR LF "}".
std::string TableText(const std::string& text, std::string_view opening)
{
    const auto at = text.find(opening);
    if (at == std::string::npos)
        return {};
    const auto start = at + opening.size();
    // Without a closing CR LF "}" the table runs to the end of the text.
    const auto end = text.find("\r\n}", start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::vector<std::string> FontList(const std::string& text)
{
    std::vector<std::string> fonts;
    // A face is what lies between a line's first space and its first ";", so "{\f0\fnil Arial;}"
    // gives "Arial". A line without a space before a ";" is skipped, so Entry looks up a position
    // among the kept lines, not the "\f" number.
    for (const auto& part : SplitText(TableText(text, "{\\fonttbl"), "\r\n", true)) {
        const auto space = part.find(' ');
        const auto semicolon = part.find(';');
        if (space != std::string::npos && semicolon != std::string::npos && space < semicolon)
            fonts.push_back(part.substr(space + 1, semicolon - space - 1));
    }
    return fonts;
}

// The leading decimal number of a text, 0 when there is none.
int Number(std::string_view text)
{
    // A negative number such as "-1" passes through here and falls to the first entry in Entry.
    return static_cast<int>(std::strtol(std::string(text).c_str(), nullptr, 10));
}

std::vector<std::string> ColourList(const std::string& text)
{
    std::vector<std::string> colours;
    // Line breaks are removed before the split at ";". For example "\red255\green0\blue10" reads
    // "255", "0" and at most three characters after "\blue", giving "#FF000A"; a part with none of
    // these words gives "#000000".
    for (const auto& part : SplitText(ReplaceText(TableText(text, "{\\colortbl"), "\r\n", ""), ";", true)) {
        const auto red = part.find("\\red");
        const auto green = part.find("\\green");
        const auto blue = part.find("\\blue", green == std::string::npos ? 0 : green);
        const auto channel = [](int value) {
            char hex[8];
            // Out-of-range channels are clamped, so 300 becomes "FF".
            std::snprintf(hex, sizeof hex, "%02X", std::clamp(value, 0, 255));
            return std::string(hex);
        };
        const int r = red != std::string::npos && green != std::string::npos && green > red
                          ? Number(part.substr(red + 4, green - red - 4))
                          : 0;
        const int g = green != std::string::npos && blue != std::string::npos
                          ? Number(part.substr(green + 6, blue - green - 6))
                          : 0;
        const int b = blue != std::string::npos ? Number(part.substr(blue + 5, 3)) : 0;
        colours.push_back("#" + channel(r) + channel(g) + channel(b));
    }
    return colours;
}

// Entry n + 1 of a list, counting from 1. A number the list does not have gives its first
// entry, or the fallback for an empty list: the text goes on instead of failing.
std::string Entry(const std::vector<std::string>& list, int n, const std::string& fallback)
{
    // With two entries, n = 2 or n = -1 gives the first entry.
    if (n >= 0 && static_cast<std::size_t>(n) < list.size())
        return list[static_cast<std::size_t>(n)];
    return list.empty() ? fallback : list.front();
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string RichTextToHtml(const std::string& text, bool htmlEnabled, const std::vector<classLink>& links,
                           const std::function<std::string(const classLink&)>& anchorOf,
                           const std::function<std::string(std::string_view pictureGroup, int counter)>& savePicture)
{
    const std::vector<std::string> fonts = FontList(text);
    const std::vector<std::string> colours = ColourList(text);

    const auto plain = text.find("\\plain ");
    // The offset 7 is the length of "\plain ". With no "\plain " the body is empty and the result
    // is just "<DIV>".
    std::string body = plain == std::string::npos ? std::string() : text.substr(plain + 7);
    EncodeHTML(body, htmlEnabled);
    // The link close "\ATXul0 \ATXht0" is shortened first, so its underline end is not turned into
    // "</U>". Every pattern needs its trailing space to match.
    static constexpr std::pair<std::string_view, std::string_view> REPLACEMENTS[] = {
        {"\\ATXul0 \\ATXht0", "\\ATXht0"},
        {"\\ATXul1280 ", ""},
        {"\\par\r\n", "<BR>"},
        {"\\b0 ", "</B>"},
        {"\\b ", "<B>"},
        {"\\i0 ", "</I>"},
        {"\\i ", "<I>"},
        {"\\ATXul0 ", "</U>"},
        {"\\ATXul1024 ", "<U>"},
        {"\\up10 ", "<SUP>"},
        {"\\up0 ", "</SUP>"},
        {"\\dn10 ", "<SUB>"},
        {"\\dn0 ", "</SUB>"},
    };
    for (const auto& [find, replacement] : REPLACEMENTS)
        body = ReplaceText(body, find, replacement);

    std::string output = "<DIV>";
    std::string colour = colours.empty() ? "#000000" : colours.front();
    int fontSize = 0;
    bool noSpanYet = true;
    bool noFontYet = true;
    int pictures = 0;
    std::string_view s = body;
    for (;;) {
        const auto slash = s.find('\\');
        if (slash == std::string_view::npos) {
            output += s;
            break;
        }
        const std::string_view before = s.substr(0, slash);
        const std::string_view rest = s.substr(slash);
        if (StartsWith(rest, "\\\\")) {
            output += before;
            output += '/';
            s = rest.substr(2);
            continue;
        }
        // The "{" must sit before "\pict"; at the very start of the body "\pict" is read as an
        // ordinary word.
        if (StartsWith(rest, "\\pict") && slash > 0) {
            const auto close = rest.find('}');
            if (close != std::string_view::npos) {
                // The group runs from its "{", the character before "\pict", to the first "}".
                output += before.substr(0, before.size() - 1);
                // close counts from the backslash, so close + 2 also takes in the "{". For "{\pict
                // x}", slash is 1, close is 7 and the group has 9 characters.
                output += savePicture(s.substr(slash - 1, close + 2), pictures++);
                s = rest.substr(close + 1);
                continue;
            }
        }
        const auto space = rest.find(' ');
        // A word with no space after it ends the scan, and everything from it onward is dropped.
        if (space == std::string_view::npos)
            break;
        const std::string_view word = rest.substr(0, space);
        std::string q;
        // A colour or size change closes the open SPAN (if any) and opens another.
        const auto span = [&] {
            const std::string close = noSpanYet ? "" : "</SPAN>";
            noSpanYet = false;
            return close + "<SPAN style=\"color: " + colour + "; font-size: " + std::to_string(fontSize) + "pt\">";
        };
        if (word == "\\ql" || word == "\\qc" || word == "\\qr" || word == "\\qj") {
            // An unrecognised word such as "\pard" writes nothing, so a "\par" just before an
            // alignment word leaves "<BR>" at the end. The new DIV replaces that line break.
            if (output.size() >= 4 && output.compare(output.size() - 4, 4, "<BR>") == 0)
                output.resize(output.size() - 4);
            static constexpr std::pair<std::string_view, const char*> ALIGNS[] = {
                {"\\ql", "LEFT"}, {"\\qc", "CENTER"}, {"\\qr", "RIGHT"}, {"\\qj", "JUSTIFY"}};
            for (const auto& [name, align] : ALIGNS) {
                if (word == name)
                    q = std::string("</DIV><DIV style=\"text-align:") + align + "\">";
            }
        } else if (StartsWith(word, "\\cf")) {
            colour = Entry(colours, Number(word.substr(3)), "#000000");
            q = span();
        } else if (StartsWith(word, "\\fs")) {
            fontSize = static_cast<int>(std::nearbyint(Number(word.substr(3)) / 2.0));
            q = span();
        } else if (StartsWith(word, "\\f")) {
            q = (noFontYet ? "" : "</FONT>") + std::string("<FONT FACE=\"") + Entry(fonts, Number(word.substr(2)), "") +
                "\">";
            noFontYet = false;
        } else if (StartsWith(word, "\\ATXht")) {
            // "\ATXht0" closes the anchor; an id not found in links opens a placeholder anchor.
            const int id = Number(word.substr(6));
            if (id == 0) {
                q = "</A>";
            } else {
                const auto link =
                    std::find_if(links.begin(), links.end(), [&](const classLink& l) { return l.Id == id; });
                q = link != links.end() ? anchorOf(*link) : "<A HREF=\"#\">";
            }
        }
        // For an unrecognised word q stays empty: the text before it is kept and the word itself
        // is dropped.
        output += before;
        output += q;
        s = rest.substr(space + 1);
    }
    // Every remaining CR LF is removed, including any in savePicture's results.
    return ReplaceText(output, "\r\n", "");
}

}  // namespace pagestead
