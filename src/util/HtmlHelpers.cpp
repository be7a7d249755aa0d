/*
 * Turns text and layout values into HTML. EncodeHTML rewrites a string in place with one
 * ReplaceText pass per table entry, and ColorToHTML builds a hexadecimal colour. VAlignName and
 * AlignName map small codes to attribute words. The functions share no state.
 */
#include "util/HtmlHelpers.h"

#include "util/TextHelpers.h"

#include <array>
#include <string_view>

namespace pagestead {

void EncodeHTML(std::string& text, bool keep)
{
    // Table entries are string_view pairs, so both tables can be static constexpr and need no
    // allocation.
    struct Replacement {
        std::string_view find;
        std::string_view repl;
    };
    static constexpr std::array<Replacement, 4> MARKUP = {{
        {"&", "&amp;"},
        {"<", "&lt;"},
        {">", "&gt;"},
        {"\"", "&quot;"},
    }};
    static constexpr std::array<Replacement, 11> ACCENTS = {{
        {"\u2019", "'"},
        {"\u00E0", "&agrave;"},
        {"\u00E8", "&egrave;"},
        {"\u00E9", "&eacute;"},
        {"\u00EC", "&igrave;"},
        {"\u00F2", "&ograve;"},
        {"\u00F9", "&ugrave;"},
        {"\u00A3", "&pound;"},
        {"\u00E7", "&ccedil;"},
        {"\u00B0", "&deg;"},
        {"\u00A7", "&sect;"},
    }};
    if (!keep) {
        for (const auto& [find, repl] : MARKUP)
            text = ReplaceText(text, find, repl);
    }
    for (const auto& [find, repl] : ACCENTS)
        text = ReplaceText(text, find, repl);
}

std::string ColorToHTML(std::int32_t colour)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    // Red is the low byte, so 0x00336699 splits into 0x99, 0x66 and 0x33 and gives "#996633". Each
    // part is at most 255, so both HEX indexes stay within 0 to 15.
    const std::int32_t parts[] = {colour & 0xFF, (colour / 256) & 0xFF, (colour / 65536) & 0xFF};
    std::string html = "#";
    for (const std::int32_t part : parts) {
        html += HEX[part >> 4];
        html += HEX[part & 0xF];
    }
    return html;
}

std::string VAlignName(std::int16_t n)
{
    switch (n) {
    case 0: return "top";
    case 1: return "middle";
    case 2: return "bottom";
    default: return {};
    }
}

std::string AlignName(std::int16_t n)
{
    switch (n) {
    case 0: return "left";
    case 1: return "center";
    case 2: return "right";
    default: return {};
    }
}

}  // namespace pagestead
