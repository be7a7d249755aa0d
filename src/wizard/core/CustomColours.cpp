/*
 * Loads and saves the colour dialog's sixteen custom colours through the ini helpers. Reading
 * splits each value on commas, accepts three or four parts, parses each part as a clamped byte and
 * packs red, green and blue into one integer. Writing unpacks the same three bytes and appends a
 * zero fourth part.
 */
#include "wizard/core/CustomColours.h"

#include "util/IniFile.h"
#include "util/TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace pagestead {
namespace {

constexpr const char* SECTION = "Custom Colors";
constexpr const char* WHITE_VALUE = "255,255,255,0";
constexpr std::int32_t WHITE = 0x00FFFFFF;
// Room for any sensible value; a longer one is cut and then read as white.
constexpr std::int32_t VALUE_SIZE = 64;

std::string KeyOf(std::size_t i)
{
    return "Color_" + std::to_string(i);
}

// A whole decimal number with an optional sign, clamped to 0..255; nullopt for anything
// else. A number too large for any integer is clamped all the same.
std::optional<std::int32_t> ParseByte(std::string_view part)
{
    const std::string trimmed = Trim(part);
    std::string_view text = trimmed;
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // After one leading '+' is dropped a second one is refused, so "++5" is not read as 5;
    // from_chars itself takes a '-' but no '+'.
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed part must be read: "12a" stops early and is refused.
    if (end != text.data() + text.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return std::nullopt;
    // An overflowing number keeps its sign: a twenty-digit negative reads as 0, a twenty-digit
    // positive as 255.
    if (ec == std::errc::result_out_of_range)
        return text.front() == '-' ? 0 : 255;
    // "-5" reads as 0 and "300" as 255.
    return static_cast<std::int32_t>(std::clamp(value, 0LL, 255LL));
}

std::int32_t ParseColour(std::string_view value)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = value.find(',', start);
        // substr with npos takes the rest, so "1,2,3" gives "1", "2" and "3", and an empty value
        // gives one empty part.
        parts.push_back(value.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    // The fourth part must be a whole number, but its value is not used.
    if (parts.size() < 3 || parts.size() > 4 || (parts.size() == 4 && !ParseByte(parts[3])))
        return WHITE;
    const auto red = ParseByte(parts[0]);
    const auto green = ParseByte(parts[1]);
    const auto blue = ParseByte(parts[2]);
    if (!red || !green || !blue)
        return WHITE;
    // "255,128,0,0" gives 0x000080FF.
    return *red | *green << 8 | *blue << 16;
}

}  // namespace

std::array<std::int32_t, 16> ReadCustomColours(const std::string& file)
{
    std::array<std::int32_t, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = ParseColour(ReadIni(SECTION, KeyOf(i), WHITE_VALUE, VALUE_SIZE, file));
    return colours;
}

bool WriteCustomColours(const std::string& file, const std::array<std::int32_t, 16>& colours)
{
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Unsigned, so the shifts only pick bytes: 0x00FF8000 is written as "0,128,255,0".
        const auto colour = static_cast<std::uint32_t>(colours[i]);
        const std::string value = std::to_string(colour & 0xFF) + "," + std::to_string(colour >> 8 & 0xFF) + "," +
                                  std::to_string(colour >> 16 & 0xFF) + ",0";
        if (!WriteIni(SECTION, KeyOf(i), value, file))
            return false;
    }
    return true;
}

}  // namespace pagestead
