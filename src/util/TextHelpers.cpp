/*
 * Provides character-level helpers for UTF-8 text that may also hold invalid bytes. Utf8Characters
 * cuts text into one view per character, and a byte that does not begin a complete sequence
 * becomes a character of its own. LowerCase, IsControlCharacter and PrintableText read code points
 * from those views through CodePoint. Splitting, field, counting and trimming helpers work on
 * bytes and treat only the space as blank.
 */
#include "util/TextHelpers.h"

#include <limits>

namespace pagestead {
namespace {

// Length of the UTF-8 sequence starting at text[pos], 1 for a byte that does not start a
// valid sequence.
std::size_t SequenceLength(std::string_view text, std::size_t pos)
{
    // Lead bytes 0xC2–0xDF, 0xE0–0xEF and 0xF0–0xF4 open 2-, 3- and 4-byte sequences; any other
    // byte, including a continuation byte, stands alone.
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // A sequence cut short by the end of the text, or with a following byte not of the form
    // 10xxxxxx, falls back to one byte, and the next byte is read again as a new start.
    if (pos + length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

char32_t CodePoint(std::string_view ch)
{
    const auto lead = static_cast<unsigned char>(ch[0]);
    // Only 2- and 3-byte views are decoded; other sizes give the lead byte, so callers check the
    // size. Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    switch (ch.size()) {
    case 2: return ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(ch[1]) & 0x3Fu);
    case 3:
        return ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(ch[1]) & 0x3Fu) << 6) |
               (static_cast<unsigned char>(ch[2]) & 0x3Fu);
    default: return lead;
    }
}

bool IsBlank(std::string_view part)
{
    return part.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::vector<std::string_view> Utf8Characters(std::string_view text)
{
    std::vector<std::string_view> chars;
    chars.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = SequenceLength(text, pos);
        chars.push_back(text.substr(pos, length));
        pos += length;
    }
    return chars;
}

std::string ReplaceText(std::string_view text, std::string_view find, std::string_view repl)
{
    if (find.empty())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    // Matches are found left to right without overlap: replacing "aa" in "aaa" by "b" gives "ba".
    for (std::size_t hit = text.find(find); hit != std::string_view::npos; hit = text.find(find, pos)) {
        out.append(text.substr(pos, hit - pos));
        out.append(repl);
        pos = hit + find.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string GetField(std::string_view text, int n, char sep)
{
    if (text.empty() || n < 1)
        return {};
    std::size_t start = 0;
    // Fields count from 1: GetField("a,b,c", 2, ',') skips one separator and gives "b", and a
    // field past the last one gives "".
    for (int field = 1; field < n; ++field) {
        const std::size_t next = text.find(sep, start);
        if (next == std::string_view::npos)
            return {};
        start = next + 1;
    }
    return std::string(text.substr(start, text.find(sep, start) - start));
}

std::vector<std::string> SplitText(std::string_view text, std::string_view sep, bool skip)
{
    if (text.empty() || sep.empty())
        return {std::string()};
    if (text.find(sep) == std::string_view::npos)
        return {std::string(text)};

    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t hit = text.find(sep); hit != std::string_view::npos; hit = text.find(sep, start)) {
        pieces.push_back(text.substr(start, hit - start));
        start = hit + sep.size();
    }
    pieces.push_back(text.substr(start));
    // A last piece that is empty or all spaces is dropped even without skip: "a,b," gives "a" and
    // "b".
    if (IsBlank(pieces.back()))
        pieces.pop_back();

    std::vector<std::string> parts;
    parts.reserve(pieces.size());
    for (const auto piece : pieces) {
        // With skip, other blank pieces are dropped too; kept pieces are never trimmed.
        if (!skip || !IsBlank(piece))
            parts.emplace_back(piece);
    }
    return parts;
}

std::int16_t CountChar(std::string_view text, std::string_view ch)
{
    if (ch.empty())
        return 0;
    int count = 0;
    for (std::size_t hit = text.find(ch); hit != std::string_view::npos; hit = text.find(ch, hit + ch.size())) {
        // The count stops at 32767 so it fits the 16-bit result.
        if (++count == std::numeric_limits<std::int16_t>::max())
            break;
    }
    return static_cast<std::int16_t>(count);
}

std::int16_t CountChar(std::string_view text, char ch)
{
    return CountChar(text, std::string_view(&ch, 1));
}

bool IsValidEmail(std::string_view text)
{
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos)
        return false;
    return text.find('.', at + 1) != std::string_view::npos && text.back() != '.';
}

int FilterKey(int key, int mode)
{
    const auto isOneOf = [key](std::string_view chars) {
        // Keys outside 1 to 127 never match, so they pass in modes 0 to 2 and are refused in mode
        // 3.
        return key > 0 && key < 128 && chars.find(static_cast<char>(key)) != std::string_view::npos;
    };
    // A result of 0 refuses the key: modes 0 to 2 list refused characters, mode 3 lists the only
    // accepted ones plus key 8, and any other mode passes every key.
    switch (mode) {
    case 0: return isOneOf("<>\"\\/") ? 0 : key;
    case 1: return isOneOf("<>\"\\/ ,;") ? 0 : key;
    case 2: return isOneOf("<>*?\"|,;") ? 0 : key;
    case 3: return key == 8 || isOneOf("0123456789,") ? key : 0;
    default: return key;
    }
}

std::int16_t FlagFromBool(bool value)
{
    return value ? 1 : 0;
}

bool BoolFromFlag(std::int16_t flag)
{
    // Only 1 reads as true; -1 or any other value is false.
    return flag == 1;
}

std::string Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string LowerCase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const auto ch : Utf8Characters(text)) {
        const char32_t cp = CodePoint(ch);
        // Lower-cases ASCII letters and the two-byte code points 0xC0 to 0xDE except 0xD7 by
        // adding 0x20, so 0xC9 becomes 0xE9; every other character, including invalid bytes, is
        // copied unchanged except the four listed below.
        if (ch.size() == 1 && cp >= 'A' && cp <= 'Z') {
            out += static_cast<char>(cp + ('a' - 'A'));
        } else if (ch.size() == 2 && cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) {
            AppendUtf8(out, cp + 0x20);
        } else if (ch.size() == 2 && (cp == 0x160 || cp == 0x152 || cp == 0x17D)) {
            AppendUtf8(out, cp + 1);  // Š Œ Ž
        } else if (ch.size() == 2 && cp == 0x178) {
            AppendUtf8(out, 0xFF);  // Ÿ
        } else {
            out.append(ch);
        }
    }
    return out;
}

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

std::string AsciiLowerCase(std::string_view text)
{
    std::string out(text);
    for (auto& c : out)
        c = AsciiLower(c);
    return out;
}

bool IsControlCharacter(std::string_view ch)
{
    if (ch.empty())
        return false;
    const char32_t cp = CodePoint(ch);
    // Classification goes by encoded length: 4-byte characters and single invalid bytes above 0x7F
    // are never control characters here.
    switch (ch.size()) {
    case 1: return cp < 0x20 || cp == 0x7F;
    case 2: return cp >= 0x80 && cp <= 0x9F;
    case 3: return cp == 0x2028 || cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
    default: return false;
    }
}

std::string PrintableText(std::string_view text, bool keepLineFeeds)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const auto ch : Utf8Characters(text)) {
        const char32_t cp = CodePoint(ch);
        // A lone byte of 0x80 or more is not valid UTF-8, and it is escaped even though
        // IsControlCharacter passes it.
        const bool strayByte = ch.size() == 1 && cp >= 0x80;
        if ((!IsControlCharacter(ch) && !strayByte) || ch == "\t" || (keepLineFeeds && ch == "\n")) {
            out.append(ch);
        } else if (ch == "\r") {
            out += "\\r";
        } else if (ch == "\n") {
            out += "\\n";
        } else if (ch.size() == 1) {
            out += "\\x";
            out += HEX[cp >> 4];
            out += HEX[cp & 0xF];
        } else {
            // Four hex digits suffice, since CodePoint decodes no more than three bytes.
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += HEX[(cp >> shift) & 0xF];
        }
    }
    return out;
}

}  // namespace pagestead
