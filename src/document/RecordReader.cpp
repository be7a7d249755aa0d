/*
 * Decodes the project file's fields from the buffer. Every typed read goes through Take, which
 * checks the bytes left and advances the position; once an error is recorded, Take refuses, so
 * later reads leave their fields as they were. Fail keeps only the first error and appends the
 * byte offset. Where names the field with the open Scope names, innermost first: "the field Hor of
 * object '1_00' of page 'news'". Text and Count rewind to the field's start before failing, so the
 * offset reported is where the bad field begins.
 */
#include "document/RecordReader.h"

#include "util/Ansi.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace pagestead {

bool RecordReader::Take(std::size_t n, const char* field, const std::uint8_t*& bytes)
{
    if (!ok())
        return false;
    if (remaining() < n) {
        Fail(ERR_PAST_END, std::string("The file ends inside ") + Where(field));
        return false;
    }
    bytes = m_data.data() + m_pos;
    m_pos += n;
    return true;
}

std::string RecordReader::Where(const char* field) const
{
    std::string where = std::string("the field ") + field;
    for (auto it = m_scopes.rbegin(); it != m_scopes.rend(); ++it)
        where += " of " + *it;
    return where;
}

void RecordReader::Fail(std::int32_t number, const std::string& what)
{
    if (!ok())
        return;
    m_error = {number, what + " at byte " + std::to_string(m_pos)};
}

void RecordReader::Integer(std::int16_t& value, const char* field)
{
    const std::uint8_t* b = nullptr;
    // Little-endian: bytes FF 7F give 0x7FFF = 32767; bytes FF FF give 0xFFFF, which the cast
    // turns into -1.
    if (Take(2, field, b))
        value = static_cast<std::int16_t>(b[0] | (b[1] << 8));
}

void RecordReader::Long(std::int32_t& value, const char* field)
{
    const std::uint8_t* b = nullptr;
    if (Take(4, field, b))
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                          (static_cast<std::uint32_t>(b[2]) << 16) |
                                          (static_cast<std::uint32_t>(b[3]) << 24));
}

void RecordReader::Boolean(bool& value, const char* field)
{
    // raw starts from the current value, so a failed Integer, which leaves raw untouched, also
    // leaves value unchanged.
    std::int16_t raw = value ? -1 : 0;
    Integer(raw, field);
    value = raw != 0;
}

void RecordReader::Text(std::string& value, const char* field)
{
    std::int32_t rawCount = 0;
    const std::size_t start = m_pos;
    Long(rawCount, field);
    if (!ok())
        return;
    // The count is the bit pattern of a float: 0x40400000 is 3.0f, three characters.
    const float count = std::bit_cast<float>(rawCount);
    if (!std::isfinite(count)) {
        m_pos = start;
        Fail(ERR_CORRUPT, std::string("The character count is not a number in ") + Where(field));
        return;
    }
    // Rounded as the file's writer rounds, halves to even. A count that rounds to 0 is a
    // count of 0: the field keeps its default, as it does for every empty text written.
    const double n = std::nearbyint(static_cast<double>(count));
    // Negative counts also land here and leave value unchanged.
    if (n <= 0)
        return;
    // Compared as doubles before any cast to size_t, so a huge count such as 1e30 cannot overflow
    // the cast.
    if (n > static_cast<double>(remaining())) {
        m_pos = start;
        Fail(ERR_PAST_END, std::string("The file ends inside ") + Where(field));
        return;
    }
    const std::uint8_t* b = nullptr;
    if (Take(static_cast<std::size_t>(n), field, b))
        value = AnsiToUtf8(std::string_view(reinterpret_cast<const char*>(b), static_cast<std::size_t>(n)));
}

void RecordReader::FontGroup(Font& font, const char* field)
{
    const std::string name = std::string(field) + ".Name";
    Text(font.Name, name.c_str());
    std::int16_t size = 0;
    Integer(size, field);
    // Size and bold are stored only after all four reads succeed; bold goes through SetBold rather
    // than straight into the field.
    bool bold = font.Bold;
    Boolean(bold, field);
    Boolean(font.Italic, field);
    if (ok()) {
        font.Size = size;
        font.SetBold(bold);
    }
}

std::size_t RecordReader::Count(const char* what, std::size_t minBytesEach, bool wide)
{
    std::int32_t count = 0;
    const std::size_t start = m_pos;
    if (wide) {
        Long(count, what);
    } else {
        std::int16_t narrow = 0;
        Integer(narrow, what);
        count = narrow;
    }
    if (!ok())
        return 0;
    if (count < 0) {
        m_pos = start;
        Fail(ERR_CORRUPT, "Negative " + Where(what) + " (" + std::to_string(count) + ")");
        return 0;
    }
    // CheckFits's message gave the position after the count; it is replaced with one giving the
    // count's own start.
    if (!CheckFits(static_cast<std::uint64_t>(count), minBytesEach, what)) {
        m_pos = start;
        m_error.description = "The " + Where(what) + " (" + std::to_string(count) +
                              ") is more than the rest of the file can hold at byte " + std::to_string(start);
        return 0;
    }
    return static_cast<std::size_t>(count);
}

bool RecordReader::CheckFits(std::uint64_t count, std::size_t minBytesEach, const char* what)
{
    if (!ok())
        return false;
    // count is at most 2^31 and minBytesEach small: the product cannot overflow.
    if (count * minBytesEach <= remaining())
        return true;
    Fail(ERR_CORRUPT,
         "The " + Where(what) + " (" + std::to_string(count) + ") is more than the rest of the file can hold");
    return false;
}

}  // namespace pagestead
