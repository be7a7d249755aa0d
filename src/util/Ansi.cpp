/*
 * Converts text between Windows-1252 bytes and UTF-8. Bytes below 80 pass through unchanged, bytes
 * 80 to 9F go through a table, and bytes A0 to FF equal their own code points. The reverse
 * direction decodes and checks each UTF-8 sequence, then looks up its code point the same way.
 * IsAnsiRepresentable runs the whole conversion only to count the characters that are lost.
 */
#include "util/Ansi.h"

#include "util/TextHelpers.h"

#include <array>
#include <cstdint>

namespace pagestead {
namespace {

// Code points of the bytes 80 to 9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> HIGH_CONTROLS = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Decodes one UTF-8 character at text[pos]; returns false for an invalid sequence.
bool DecodeUtf8(std::string_view text, std::size_t& pos, char32_t& cp)
{
    const auto lead = static_cast<std::uint8_t>(text[pos]);
    int extra = 0;
    if (lead < 0x80) {
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
        cp = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
        cp = lead & 0x07;
        extra = 3;
    } else {
        ++pos;
        return false;
    }
    // A sequence cut off by the end of the text is invalid. Example: lead E2 with only one byte
    // after it gives pos + 2 >= size.
    if (pos + extra >= text.size()) {
        ++pos;
        return false;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<std::uint8_t>(text[pos + i]);
        // On a bad continuation byte only the lead byte is consumed, so decoding starts again at
        // the byte right after it.
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    constexpr char32_t MIN_FOR_LENGTH[] = {0, 0x80, 0x800, 0x10000};
    pos += extra + 1;
    // Overlong forms, values past 10FFFF and surrogates are refused, yet pos has already moved
    // past the whole sequence. Example: E0 80 80 decodes to 0, which is below the 800 that a
    // three-byte form needs.
    if (cp < MIN_FOR_LENGTH[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    return true;
}

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int AnsiByte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    // A linear search of the 32 entries. The undefined bytes map back from their C1 controls, so
    // they survive a round trip.
    for (std::size_t i = 0; i < HIGH_CONTROLS.size(); ++i) {
        if (HIGH_CONTROLS[i] == cp)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi)
{
    std::string out;
    out.reserve(ansi.size());
    for (const char c : ansi) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x80)
            out += c;
        else if (byte < 0xA0)
            AppendUtf8(out, HIGH_CONTROLS[byte - 0x80]);
        else
            AppendUtf8(out, byte);
    }
    return out;
}

std::string Utf8ToAnsi(std::string_view utf8, std::size_t* lost)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t lostCount = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto byte = static_cast<std::uint8_t>(utf8[pos]);
        if (byte < 0x80) {
            out += utf8[pos++];
            continue;
        }
        char32_t cp = 0;
        // An invalid sequence and a code point the code page lacks both become a single "?" and
        // count once.
        const int ansi = DecodeUtf8(utf8, pos, cp) ? AnsiByte(cp) : -1;
        if (ansi < 0) {
            out += '?';
            ++lostCount;
        } else {
            out += static_cast<char>(ansi);
        }
    }
    if (lost)
        *lost = lostCount;
    return out;
}

bool IsAnsiRepresentable(std::string_view utf8)
{
    std::size_t lost = 0;
    Utf8ToAnsi(utf8, &lost);
    return lost == 0;
}

}  // namespace pagestead
