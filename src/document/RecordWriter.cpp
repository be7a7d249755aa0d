/*
 * Appends project-file fields to m_bytes: little-endian integers, texts converted by Utf8ToAnsi
 * behind a float length, and font groups. A value that does not fit is still written, capped or in
 * full, so the byte layout stays in step. Only the first such problem is kept in m_error. Scope
 * names pushed on m_scopes prefix the field names used in messages.
 */
#include "document/RecordWriter.h"

#include "util/Ansi.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace pagestead {
namespace {
constexpr std::size_t MAX_TEXT = std::size_t{1} << 24;
}

void RecordWriter::Integer(std::int16_t value)
{
    const auto raw = static_cast<std::uint16_t>(value);
    // Low byte first: 300 is 0x012C, written as 2C then 01.
    m_bytes += static_cast<char>(raw & 0xFF);
    m_bytes += static_cast<char>(raw >> 8);
}

void RecordWriter::Long(std::int32_t value)
{
    const auto raw = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes += static_cast<char>((raw >> shift) & 0xFF);
}

void RecordWriter::Text(const std::string& value, const char* field)
{
    std::size_t lost = 0;
    const std::string ansi = Utf8ToAnsi(value, &lost);
    if (lost > 0)
        m_lossy.push_back(Where(field));
    // Only the first error is kept; the text is still written in full.
    if (ansi.size() > MAX_TEXT && m_error.empty())
        m_error = "The text of " + Where(field) + " is too long to be saved";
    // The count is a float: exact for every length up to 2^24 characters.
    Long(std::bit_cast<std::int32_t>(static_cast<float>(ansi.size())));
    m_bytes += ansi;
}

void RecordWriter::Count(std::size_t n, const char* what)
{
    // n is still written, capped at 32767, so the remaining fields stay aligned even though ok()
    // is now false.
    if (n > 32767 && m_error.empty())
        m_error = "The " + Where(what) + " is too large to be saved (" + std::to_string(n) + ")";
    Integer(static_cast<std::int16_t>(std::min<std::size_t>(n, 32767)));
}

std::string RecordWriter::Where(const char* field) const
{
    std::string where;
    for (const auto& scope : m_scopes)
        where += scope + " / ";
    return where + field;
}

void RecordWriter::FontGroup(const Font& font, const char* field)
{
    Text(font.Name, field);
    const double size = std::nearbyint(font.Size);
    // The rounded size is clamped to the int16 range before the cast, since converting an
    // out-of-range double is undefined.
    Integer(static_cast<std::int16_t>(std::clamp(size, -32768.0, 32767.0)));
    Boolean(font.Bold);
    Boolean(font.Italic);
}

}  // namespace pagestead
