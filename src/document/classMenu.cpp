/*
 * Stores the menu's look in the project file and converts it to and from a template's settings.js,
 * a script of name = value; lines. PutInFile and GetFromFile share one field order, which leaves
 * out Width. LoadSettings finds each value by searching the text for its name, then reads it as a
 * colour, number or text, falling back to a default. SaveSettings writes the same names back, plus
 * three constant settings and a fixed image path.
 */
#include "document/classMenu.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "util/FileHelpers.h"
#include "util/HtmlHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace pagestead {

void classMenu::PutInFile(RecordWriter& f) const
{
    f.Boolean(Custom);
    f.Integer(BorderWidth);
    f.Colour(BorderColor);
    f.Colour(BackColor);
    f.Colour(BackOverColor);
    f.Colour(FontColor);
    f.Colour(FontOverColor);
    f.FontGroup(Font, "Menu.Font");
    f.Text(ImageSrc, "Menu.ImageSrc");
    f.Integer(Alpha);
}

void classMenu::GetFromFile(RecordReader& f)
{
    f.Boolean(Custom, "Menu.Custom");
    f.Integer(BorderWidth, "Menu.BorderWidth");
    f.Colour(BorderColor, "Menu.BorderColor");
    f.Colour(BackColor, "Menu.BackColor");
    f.Colour(BackOverColor, "Menu.BackOverColor");
    f.Colour(FontColor, "Menu.FontColor");
    f.Colour(FontOverColor, "Menu.FontOverColor");
    f.FontGroup(Font, "Menu.Font");
    f.Text(ImageSrc, "Menu.ImageSrc");
    f.Integer(Alpha, "Menu.Alpha");
}

namespace {

// The raw value of a setting: after the first occurrence of its name (case-sensitive) up
// to the next ";", without any "=" or double quote, trimmed of spaces. Nothing when the
// name is missing or no ";" follows it.
std::optional<std::string> SettingValue(std::string_view text, std::string_view name)
{
    // A case-sensitive substring search whose first hit may lie inside a longer name; "overCol"
    // does not match "fntOverCol" only because of the capital O.
    const auto at = text.find(name);
    if (at == std::string_view::npos)
        return std::nullopt;
    const auto start = at + name.size();
    const auto end = text.find(';', start);
    if (end == std::string_view::npos)
        return std::nullopt;
    std::string value;
    // Every = and double quote in the span is dropped: from backCol = "#FF8000"; it keeps two
    // spaces and #FF8000, and trimming leaves #FF8000.
    for (const char c : text.substr(start, end - start)) {
        if (c != '=' && c != '"')
            value += c;
    }
    const auto first = value.find_first_not_of(' ');
    // A value of spaces only gives an empty string, which callers treat apart from a missing
    // setting.
    if (first == std::string::npos)
        return std::string();
    return value.substr(first, value.find_last_not_of(' ') - first + 1);
}

// A hexadecimal digit is its position in "0123456789ABCDEF": lower-case digits and other
// characters give -1, so a colour written in lower case does not read as that colour.
// A missing character counts as 0.
int HexDigit(std::string_view value, std::size_t at)
{
    if (at >= value.size())
        return 0;
    static constexpr std::string_view DIGITS = "0123456789ABCDEF";
    const auto position = DIGITS.find(value[at]);
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

std::int32_t ColourSetting(std::string_view text, std::string_view name, std::int32_t fallback)
{
    const auto value = SettingValue(text, name);
    if (!value)
        return fallback;
    // An empty value, as SaveSettings writes for BackColor -1, reads back as -1.
    if (value->empty())
        return -1;
    // A value is accepted when it is 7 characters long or starts with #; FF8000 without # falls
    // back.
    if (value->size() != 7 && value->front() != '#')
        return fallback;
    std::string_view hex = *value;
    if (hex.front() == '#')
        hex.remove_prefix(1);
    const auto pair = [&](std::size_t at) { return HexDigit(hex, at) * 16 + HexDigit(hex, at + 1); };
    // Pairs are RR GG BB packed as 0x00BBGGRR: #FF8000 gives 255 + 256 * 128 + 65536 * 0 =
    // 0x0080FF.
    return pair(0) + 256 * pair(2) + 65536 * pair(4);
}

// The leading number of the value, as far as it reads as one ("10pt" gives 10, "pt" 0);
// a blank value gives the default. Rounded to a whole number, halves to even.
std::int16_t NumberSetting(std::string_view text, std::string_view name, std::int16_t fallback)
{
    const auto value = SettingValue(text, name);
    if (!value || value->empty())
        return fallback;
    const double number = std::strtod(value->c_str(), nullptr);
    // strtod gives infinity or NaN for text such as "inf" or an overflowing number; those take the
    // fallback.
    if (!std::isfinite(number))
        return fallback;
    // Clamped before the cast, so "1e9" gives 32767.
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(number), -32768.0, 32767.0));
}

std::string TextSetting(std::string_view text, std::string_view name, std::string fallback)
{
    auto value = SettingValue(text, name);
    return value ? *value : fallback;
}

}  // namespace

void classMenu::LoadSettings(const std::string& sFileName)
{
    const std::string text = ReadStringFromFile(sFileName);
    BorderWidth = NumberSetting(text, "borWid", 1);
    BorderColor = ColourSetting(text, "borCol", 0);
    BackColor = ColourSetting(text, "backCol", 0xFFFFFF);
    BackOverColor = ColourSetting(text, "overCol", 0);
    FontColor = ColourSetting(text, "fntCol", 0);
    FontOverColor = ColourSetting(text, "fntOverCol", 0xFFFFFF);
    Font.Name = TextSetting(text, "fntFam", "Arial");
    Font.Size = NumberSetting(text, "fntSiz", 10);
    // Exact comparisons: "Italic" or "bold " with an inner space read as not set.
    Font.Italic = TextSetting(text, "fntSty", "normal") == "italic";
    Font.SetBold(TextSetting(text, "fntWeight", "normal") == "bold");
    ImageSrc = TextSetting(text, "imgSrc", "");
    Alpha = NumberSetting(text, "opacity", 85);
    Width = NumberSetting(text, "menuWidth", 148);
}

bool classMenu::SaveSettings(const std::string& sFileName, int miMenuType) const
{
    const auto colour = [](std::int32_t value) { return ColorToHTML(value); };
    std::string text;
    text += "menuType = " + std::to_string(miMenuType) + ";\r\n";
    text += "menuWidth = " + std::to_string(Width) + ";\r\n";
    // These three settings are always written as constants, and LoadSettings does not read them.
    text += "childOverTop = 0;\r\n";
    text += "childOverLeft = 1;\r\n";
    text += "secondsVisible = 1;\r\n";
    text += "borWid = " + std::to_string(BorderWidth) + ";\r\n";
    text += "borCol = \"" + colour(BorderColor) + "\";\r\n";
    text += "fntCol = \"" + colour(FontColor) + "\";\r\n";
    text += "fntOverCol = \"" + colour(FontOverColor) + "\";\r\n";
    // BackColor -1 is written as an empty string, which ColourSetting reads back as -1.
    text += "backCol = \"" + (BackColor == -1 ? std::string() : colour(BackColor)) + "\";\r\n";
    text += "overCol = \"" + colour(BackOverColor) + "\";\r\n";
    // Written with a pt suffix; NumberSetting reads only the leading number back.
    text += "fntSiz = \"" + std::to_string(static_cast<long>(std::nearbyint(Font.Size))) + "pt\";\r\n";
    text += std::string("fntSty = \"") + (Font.Italic ? "italic" : "normal") + "\";\r\n";
    text += std::string("fntWeight = \"") + (Font.Bold ? "bold" : "normal") + "\";\r\n";
    // The font name is written as it stands; a double quote in it is removed on reading, since
    // SettingValue drops every one.
    text += "fntFam = \"" + Font.Name + "\";\r\n";
    text += "opacity = " + std::to_string(Alpha) + ";\r\n";
    // Always writes the fixed image path rather than ImageSrc, with no line break after the last
    // setting.
    text += "imgSrc = \"images/ar_menu.gif\";";
    return WriteFileFromString(sFileName, text);
}

}  // namespace pagestead
