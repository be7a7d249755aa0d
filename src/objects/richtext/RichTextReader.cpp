/*
 * Parses stored RTF text into RichText paragraphs, runs and pictures. ReadRichText first takes the
 * font and colour tables from anywhere in the text. It then gives a BodyReader either what follows
 * the first "\plain " or the text inside the outer braces. BodyReader walks the body once, holding
 * the current formatting in m_run and the characters read since the last change in m_pending. Each
 * real change of formatting flushes the pending text as a run, merged into the previous run when
 * their formatting is equal. ReadPictureGroup decodes "\pict" groups both for the reader and for
 * SaveRichTextPicture.
 */
#include "objects/richtext/RichTextReader.h"

#include "util/Ansi.h"
#include "util/TextHelpers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace pagestead {
namespace {

// A control word: its letters and its number (with hasNumber false when none), and the
// position after it and its delimiting space.
struct ControlWord {
    std::string_view name;
    int number = 0;
    bool hasNumber = false;
};

// Reads the control word starting at text[pos] == '\\'; pos moves past it.
ControlWord ReadControlWord(std::string_view text, std::size_t& pos)
{
    ControlWord word;
    std::size_t at = pos + 1;
    const std::size_t start = at;
    while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])))
        ++at;
    word.name = text.substr(start, at - start);
    std::size_t digits = at;
    if (digits < text.size() && text[digits] == '-')
        ++digits;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
    if (digits > at && !(digits == at + 1 && text[at] == '-')) {
        std::from_chars(text.data() + at, text.data() + digits, word.number);
        word.hasNumber = true;
        at = digits;
    }
    // Only one space is the delimiter; any further spaces are text.
    if (at < text.size() && text[at] == ' ')
        ++at;
    pos = at;
    return word;
}

// The end of the group that starts at text[open] == '{' (the position after its "}"), or
// the end of the text.
std::size_t GroupEnd(std::string_view text, std::size_t open)
{
    // Braces are counted from open, and an escaped character is stepped over, so "\}" never
    // closes. For "{a{b}c}" from 0 the result is 7; an unclosed group gives the text's size.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '{') {
            ++depth;
        } else if (text[i] == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = AsciiLower(c);
    // Either case of a hex digit is accepted; anything else gives -1.
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The entries of a table: the fonts (the text between each entry's first space and its
// ";") or the colours ("\red", "\green", "\blue"), in table order.
std::vector<std::string> FontTable(std::string_view text)
{
    std::vector<std::string> fonts;
    // Only the first font table is read.
    const auto at = text.find("{\\fonttbl");
    if (at == std::string_view::npos)
        return fonts;
    const std::string_view table = text.substr(at, GroupEnd(text, at) - at);
    // Each "{" after the table's own opens an entry that runs to the next "}". "{\f0\fswiss
    // Arial;}" gives "Arial". An entry without a space before its ";" gives an empty name, which
    // is still kept so that positions follow the table.
    for (std::size_t open = table.find('{', 1); open != std::string_view::npos; open = table.find('{', open + 1)) {
        const std::string_view entry = table.substr(open, table.find('}', open) - open);
        const auto space = entry.find(' ');
        const auto semicolon = entry.find(';');
        std::string name;
        if (space != std::string_view::npos && semicolon != std::string_view::npos && space < semicolon) {
            // No font has a name with the CR LF that end the table's lines, a brace or a
            // backslash in it.
            for (const char c : entry.substr(space + 1, semicolon - space - 1)) {
                if (c != '\r' && c != '\n' && c != '{' && c != '}' && c != '\\')
                    name += c;
            }
        }
        fonts.push_back(std::move(name));
    }
    return fonts;
}

std::vector<std::int32_t> ColourTable(std::string_view text)
{
    std::vector<std::int32_t> colours;
    const auto at = text.find("{\\colortbl");
    if (at == std::string_view::npos)
        return colours;
    // The table's text without its 10-character "{\colortbl" and its closing "}".
    const std::string_view table = text.substr(at + 10, GroupEnd(text, at) - at - 11);
    int channels[3] = {0, 0, 0};
    bool any = false;
    for (std::size_t pos = 0; pos < table.size();) {
        if (table[pos] == '\\') {
            const ControlWord word = ReadControlWord(table, pos);
            // Each ";" ends an entry, and channels are clamped to 0..255: "\red255\green0\blue0;"
            // gives 0x0000FF. An entry without any colour word, such as a bare ";", adds nothing.
            const int index = word.name == "red" ? 0 : word.name == "green" ? 1 : word.name == "blue" ? 2 : -1;
            if (index >= 0) {
                channels[index] = std::clamp(word.number, 0, 255);
                any = true;
            }
        } else if (table[pos++] == ';') {
            if (any)
                colours.push_back(channels[0] | (channels[1] << 8) | (channels[2] << 16));
            channels[0] = channels[1] = channels[2] = 0;
            any = false;
        }
    }
    return colours;
}

// The length of the valid UTF-8 character at text[pos], 0 when the bytes there are none.
std::size_t Utf8Length(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    // Lead bytes 0x80 to 0xC1, and 0xF5 and above, start no valid character.
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || pos + length > text.size())
        return 0;
    // 0x7F >> length keeps the lead's payload bits: 5 for length 2, 4 for 3 and 3 for 4.
    std::uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    static constexpr std::uint32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, values beyond 0x10FFFF and surrogates. E0 80 80 decodes to 0, below
    // 0x800, and so gives 0.
    const bool valid = cp >= SMALLEST[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    return valid ? length : 0;
}

// The text with every byte that is not part of a valid UTF-8 character read as a
// Windows-1252 character, as in a text that was never converted from the code page.
std::string ValidUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = Utf8Length(text, pos);
        // A byte that fails is converted by itself and the scan moves on by one byte, so one bad
        // byte never swallows the valid characters after it.
        out += length > 0 ? std::string(text.substr(pos, length)) : AnsiToUtf8(text.substr(pos, 1));
        pos += std::max<std::size_t>(length, 1);
    }
    return out;
}

// Builds a RichText from a body in one pass. Read is called once and then Take, which flushes the
// last pending text.
class BodyReader {
public:
    BodyReader(std::vector<std::string> fonts, std::vector<std::int32_t> colours)
        : m_fonts(std::move(fonts)), m_colours(std::move(colours))
    {
        // A last paragraph always exists, so Flush, Picture and the alignment words can use back()
        // without a check.
        m_text.Paragraphs.emplace_back();
        if (!m_colours.empty())
            m_run.Color = m_colours.front();
        if (!m_fonts.empty())
            m_run.FontName = m_fonts.front();
    }

    // One pass over the body, without recursion: groups of the text are entered in place,
    // groups that hold no text (tables, "\*" destinations) are passed over by depth, and a
    // picture group ends at its first "}".
    void Read(std::string_view body)
    {
        int depth = 0;
        int skipBelow = -1;  // while >= 0, everything is passed over until depth drops below it
        for (std::size_t pos = 0; pos < body.size();) {
            const char c = body[pos];
            if (c == '{' || c == '}') {
                // Braces change the depth even while skipping, so a skipped group ends at its own
                // closing brace: with skipBelow 2, depth falling to 1 ends the skip.
                depth += c == '{' ? 1 : -1;
                if (skipBelow >= 0 && depth < skipBelow)
                    skipBelow = -1;
                if (c == '{' && skipBelow < 0) {
                    const std::string_view rest = body.substr(pos);
                    // The picture group is taken up to its first "}" and counted as a group
                    // entered and left, so the depth ends as it was.
                    if (rest.substr(0, 6) == "{\\pict") {
                        const auto close = rest.find('}');
                        const std::size_t length = close == std::string_view::npos ? rest.size() : close + 1;
                        Picture(ReadPictureGroup(rest.substr(0, length)));
                        pos += length;
                        --depth;
                        continue;
                    }
                    // The group's own depth is recorded, and everything inside it, inner groups
                    // included, is passed over.
                    if (rest.substr(0, 3) == "{\\*" || rest.substr(0, 9) == "{\\fonttbl" ||
                        rest.substr(0, 10) == "{\\colortbl" || rest.substr(0, 12) == "{\\stylesheet" ||
                        rest.substr(0, 6) == "{\\info")
                        skipBelow = depth;
                }
                ++pos;
            } else if (skipBelow >= 0) {
                // While skipping, a backslash passes over itself and the next character, so "\{"
                // or "\}" inside a skipped group never moves the depth.
                pos += c == '\\' ? 2 : 1;
            } else if (c == '\\' && pos + 1 < body.size() &&
                       (body[pos + 1] == '\\' || body[pos + 1] == '{' || body[pos + 1] == '}')) {
                // An escaped backslash or brace is the literal character.
                Character(std::string(1, body[pos + 1]));
                pos += 2;
            } else if (c == '\\' && pos + 1 < body.size() && body[pos + 1] == '\'') {
                // "\'hh" is one code-page byte. A bad hex digit drops the character, but the four
                // characters are passed over either way.
                const int high = pos + 2 < body.size() ? HexValue(body[pos + 2]) : -1;
                const int low = pos + 3 < body.size() ? HexValue(body[pos + 3]) : -1;
                if (high >= 0 && low >= 0)
                    Character(AnsiToUtf8(std::string(1, static_cast<char>(high * 16 + low))));
                pos += 4;
            } else if (c == '\\') {
                Control(ReadControlWord(body, pos), body, pos);
            } else if (c == '\r' || c == '\n') {
                ++pos;
            } else {
                // A plain stretch runs to the next backslash, brace or line end and is made valid
                // UTF-8.
                std::size_t end = pos;
                while (end < body.size() && body[end] != '\\' && body[end] != '{' && body[end] != '}' &&
                       body[end] != '\r' && body[end] != '\n')
                    ++end;
                Character(ValidUtf8(body.substr(pos, end - pos)));
                pos = end;
            }
        }
    }

    RichText Take()
    {
        Flush();
        // A text with nothing in it is no paragraphs, however its tables read.
        if (m_text.Paragraphs.size() == 1 && m_text.Paragraphs.front() == RichParagraph{})
            m_text.Paragraphs.clear();
        // The tables are returned whole, whether the runs use them or not.
        m_text.Fonts = m_fonts;
        m_text.Colors = m_colours;
        return std::move(m_text);
    }

private:
    void Control(const ControlWord& word, std::string_view body, std::size_t& pos)
    {
        // A word without a number, or with a nonzero one, turns a flag on: "\b" and "\b1" set
        // bold, and "\b0" clears it.
        const auto on = !word.hasNumber || word.number != 0;
        // Both \par and \line start a new paragraph that keeps the current alignment.
        if (word.name == "par" || word.name == "line") {
            Flush();
            const auto align = m_text.Paragraphs.back().Alignment;
            m_text.Paragraphs.emplace_back().Alignment = align;
        } else if (word.name == "tab") {
            Character("\t");
        } else if (word.name == "b") {
            Set(m_run.Bold, on);
        } else if (word.name == "i") {
            Set(m_run.Italic, on);
        } else if (word.name == "ul" || word.name == "ulnone") {
            Set(m_run.Underline, word.name == "ul" && on);
        } else if (word.name == "ATXul") {
            // 1024 underlines; 1280 is the underline drawn under linked text, which the
            // link mark stands for.
            if (word.number != 1280)
                Set(m_run.Underline, word.number == 1024);
        } else if (word.name == "up" || word.name == "dn" || word.name == "super" || word.name == "sub" ||
                   word.name == "nosupersub") {
            int offset = 0;
            if (word.name == "up" || word.name == "super")
                offset = (word.name == "super" || word.number != 0) ? 10 : 0;
            else if (word.name == "dn" || word.name == "sub")
                offset = (word.name == "sub" || word.number != 0) ? -10 : 0;
            SetValue(m_run.Offset, offset);
        } else if (word.name == "f" && word.hasNumber) {
            // A number beyond the table is its first entry, as in the HTML converter.
            if (!m_fonts.empty())
                SetValue(m_run.FontName, Entry(m_fonts, word.number));
        } else if (word.name == "fs" && word.hasNumber) {
            // Sizes are in half points: "\fs24" is 12 points. A size of 0 or less is ignored.
            if (word.number > 0)
                SetValue(m_run.FontSize, word.number / 2.0);
        } else if (word.name == "cf" && word.hasNumber) {
            // Without a colour table the colour is RichRun's default; with one, an index out of
            // range gives the first entry.
            SetValue(m_run.Color, m_colours.empty() ? RichRun{}.Color : Entry(m_colours, word.number));
        } else if (word.name == "ATXht") {
            // A number no link Id can have marks nothing.
            const bool fits = word.number >= std::numeric_limits<std::int16_t>::min() &&
                              word.number <= std::numeric_limits<std::int16_t>::max();
            // For example, "\ATXht70000" lies outside int16 and gives 0.
            SetValue(m_run.LinkId, static_cast<std::int16_t>(fits ? word.number : 0));
        } else if (word.name == "ql" || word.name == "qc" || word.name == "qr" || word.name == "qj") {
            static constexpr RichParagraph::Align ALIGNS[] = {RichParagraph::Align::Left, RichParagraph::Align::Center,
                                                              RichParagraph::Align::Right,
                                                              RichParagraph::Align::Justify};
            const int index = word.name == "ql" ? 0 : word.name == "qc" ? 1 : word.name == "qr" ? 2 : 3;
            m_text.Paragraphs.back().Alignment = ALIGNS[index];
        } else if (word.name == "pard") {
            // "\pard" puts only the current paragraph back to left alignment.
            m_text.Paragraphs.back().Alignment = RichParagraph::Align::Left;
        } else if (word.name == "uc" && word.hasNumber) {
            // A negative count becomes 0, so no fallback characters are skipped.
            m_fallbackLength = std::max(0, word.number);
        } else if (word.name == "u" && word.hasNumber) {
            const auto unit = static_cast<std::uint32_t>(word.number < 0 ? word.number + 65536 : word.number) & 0xFFFF;
            Unicode(unit);
            SkipFallback(body, pos, unit);
        }
    }

    // A UTF-16 unit of a "\u"; a character beyond 16 bits comes as two.
    void Unicode(std::uint32_t unit)
    {
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // A high surrogate waits for its low partner and adds nothing yet.
            m_highSurrogate = unit;
            return;
        }
        // The waiting high surrogate is cleared whatever follows, so one not followed by a low
        // surrogate is dropped.
        const std::uint32_t high = std::exchange(m_highSurrogate, 0);
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            if (high != 0)
                AppendUtf8(m_pending, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
        std::string character;
        AppendUtf8(character, unit);
        Character(character);
    }

    // Passes over the characters that stand in for a "\u" in older readers ("\uc", one
    // by default): a character, a "\'hh" or an escaped symbol. A brace counts only as
    // the stand-in for itself; anything else ends the stand-ins early.
    void SkipFallback(std::string_view body, std::size_t& pos, std::uint32_t unit) const
    {
        for (int i = 0; i < m_fallbackLength && pos < body.size(); ++i) {
            const char c = body[pos];
            if (c == '\\' && pos + 1 < body.size() && body[pos + 1] == '\'') {
                // A "\'hh" counts as one fallback character.
                pos = std::min(body.size(), pos + 4);
            } else if (c == '\\' && pos + 1 < body.size() &&
                       (body[pos + 1] == '\\' || body[pos + 1] == '{' || body[pos + 1] == '}')) {
                pos += 2;
            } else if (c == '{' || c == '}') {
                // Otherwise the fallback ends here, and the brace is left to change the depth in
                // Read.
                if (unit != static_cast<unsigned char>(c))
                    return;
                ++pos;
            } else if (c == '\\' || c == '\r' || c == '\n') {
                return;
            } else {
                // A plain character counts once, together with its UTF-8 continuation bytes.
                ++pos;
                while (pos < body.size() && (static_cast<unsigned char>(body[pos]) & 0xC0) == 0x80)
                    ++pos;
            }
        }
    }

    template <class T>
    void SetValue(T& field, const T& value)
    {
        // An unchanged value flushes nothing, so "\b\b" keeps one run. A change first flushes the
        // pending text under the old formatting.
        if (field == value)
            return;
        Flush();
        field = value;
    }
    void Set(bool& field, bool value) { SetValue(field, value); }

    // Control characters other than the tab are no text.
    void Character(const std::string& text)
    {
        // Any character drops a high surrogate that is still waiting.
        m_highSurrogate = 0;
        for (const char c : text) {
            // Bytes of 0x80 and above pass, since they belong to UTF-8 characters.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
                m_pending += c;
        }
    }

    template <class T>
    static T Entry(const std::vector<T>& table, int number)
    {
        // A negative or too large number gives the first entry; callers check first that the table
        // is not empty.
        return number >= 0 && static_cast<std::size_t>(number) < table.size() ? table[static_cast<std::size_t>(number)]
                                                                              : table.front();
    }

    void Flush()
    {
        if (m_pending.empty())
            return;
        auto& items = m_text.Paragraphs.back().Items;
        // A change undone before any text leaves the text in the run before it.
        if (auto* last = items.empty() ? nullptr : std::get_if<RichRun>(&items.back())) {
            // Only formatting is compared, because m_run's Text is always empty. In "a\b\b0 b", \b
            // flushes "a", \b0 flushes nothing, and Take then merges "b" into a single run "ab".
            RichRun formatting = *last;
            formatting.Text = m_run.Text;
            if (formatting == m_run) {
                last->Text += m_pending;
                m_pending.clear();
                return;
            }
        }
        RichRun run = m_run;
        run.Text = std::move(m_pending);
        m_pending.clear();
        items.emplace_back(std::move(run));
    }

    void Picture(RichPicture picture)
    {
        // A picture without data adds nothing and does not split the pending text.
        if (picture.Data.empty())
            return;
        // Flushing first keeps the text read before the picture in front of it.
        Flush();
        m_text.Paragraphs.back().Items.emplace_back(std::move(picture));
    }

    std::vector<std::string> m_fonts;
    std::vector<std::int32_t> m_colours;
    RichText m_text;
    // The current formatting; its Text stays empty.
    RichRun m_run;
    // The text read since the last flush, all in m_run's formatting.
    std::string m_pending;
    int m_fallbackLength = 1;
    // 0 when no high surrogate is waiting.
    std::uint32_t m_highSurrogate = 0;
};

}  // namespace

RichPicture ReadPictureGroup(std::string_view group)
{
    RichPicture picture;
    int goalWidth = 0;
    int goalHeight = 0;
    std::vector<std::uint8_t> data;
    int high = -1;
    // Control words set the format and the sizes. Every other hex digit anywhere in the group is
    // data, two digits to a byte, and all other characters are ignored.
    for (std::size_t pos = 0; pos < group.size();) {
        const char c = group[pos];
        if (c == '\\') {
            const ControlWord word = ReadControlWord(group, pos);
            if (word.name == "pngblip")
                picture.Format = "png";
            else if (word.name == "jpegblip")
                picture.Format = "jpeg";
            else if (word.name == "dibitmap")
                picture.Format = "dib";
            else if (word.name == "wmetafile")
                picture.Format = "wmf";
            else if (word.name == "emfblip")
                picture.Format = "emf";
            else if (word.name == "picwgoal")
                goalWidth = word.number;
            else if (word.name == "pichgoal")
                goalHeight = word.number;
            else if (word.name == "picw")
                picture.Width = word.number;
            else if (word.name == "pich")
                picture.Height = word.number;
            continue;
        }
        if (const int value = HexValue(c); value >= 0) {
            if (high < 0) {
                high = value;
            } else {
                data.push_back(static_cast<std::uint8_t>(high * 16 + value));
                // An odd last digit is never stored.
                high = -1;
            }
        }
        ++pos;
    }
    // Goal sizes in twips win over \picw and \pich: "\picwgoal1500" gives a Width of 100 pixels.
    if (goalWidth > 0)
        picture.Width = goalWidth / 15;
    if (goalHeight > 0)
        picture.Height = goalHeight / 15;
    // Without a known format the data is dropped, so callers see an empty picture.
    if (!picture.Format.empty())
        picture.Data = std::move(data);
    return picture;
}

RichText ReadRichText(std::string_view stored)
{
    // The tables are read from the whole stored text, wherever they stand.
    BodyReader reader(FontTable(stored), ColourTable(stored));
    const auto plain = stored.find("\\plain ");
    if (plain != std::string_view::npos) {
        // The body of the editor's own text starts after the 7 characters of the first "\plain ".
        reader.Read(stored.substr(plain + 7));
    } else {
        // Another program's text: its body follows the tables inside the outer group.
        std::string_view body = stored;
        if (body.substr(0, 1) == "{")
            body = body.substr(1, body.size() >= 2 && body.back() == '}' ? body.size() - 2 : body.size() - 1);
        reader.Read(body);
    }
    return reader.Take();
}

}  // namespace pagestead
