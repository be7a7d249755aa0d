#include "objects/richtext/RichTextWriter.h"

#include "util/Ansi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace pagestead {
namespace {

constexpr int BODY_HALF_POINTS = 20;  // the "\fs20 " the body starts with: 10 points
constexpr int TWIPS_PER_PIXEL = 15;
constexpr std::size_t PICTURE_BYTES_PER_LINE = 64;

// What the control words of the body set, with fonts and colours as table numbers.
struct Format {
    std::size_t font = 0;
    int halfPoints = BODY_HALF_POINTS;
    std::size_t colour = 0;
    bool underline = false;
    int link = 0;
    bool bold = false;
    bool italic = false;
    int offset = 0;  // 1 superscript, -1 subscript
};

// The parts of a format that are opened and closed like tags. When several open together
// they open in this order: an underline that is already on lets a link go without the link
// underline, and a link outside bold and italic stays one anchor across their changes.
enum class Tag { Underline, Link, Bold, Italic, Offset };
constexpr Tag TAGS[] = {Tag::Underline, Tag::Link, Tag::Bold, Tag::Italic, Tag::Offset};

int TagValue(const Format& format, Tag tag)
{
    switch (tag) {
    case Tag::Underline: return format.underline ? 1 : 0;
    case Tag::Link: return format.link;
    case Tag::Bold: return format.bold ? 1 : 0;
    case Tag::Italic: return format.italic ? 1 : 0;
    case Tag::Offset: return format.offset;
    }
    return 0;
}

void SetTagValue(Format& format, Tag tag, int value)
{
    switch (tag) {
    case Tag::Underline: format.underline = value != 0; break;
    case Tag::Link: format.link = value; break;
    case Tag::Bold: format.bold = value != 0; break;
    case Tag::Italic: format.italic = value != 0; break;
    case Tag::Offset: format.offset = value; break;
    }
}

// A font name as a table entry can hold it: an entry is a group on a line of its own, its
// name ends at the ";", and a backslash would start a control word (a "\plain " in the
// table would be taken for the start of the body).
std::string TableFontName(std::string_view name)
{
    std::string clean;
    for (const char c : name) {
        if (c != ';' && c != '{' && c != '}' && c != '\r' && c != '\n' && c != '\\')
            clean += c;
    }
    return clean;
}

// The font and colour tables: the text's own, then what its runs use besides.
class Tables {
public:
    explicit Tables(const RichText& text)
    {
        for (const std::string& font : text.Fonts)
            m_fonts.push_back(TableFontName(font));
        m_colours = text.Colors;
        for (const RichParagraph& paragraph : text.Paragraphs) {
            for (const RichInline& item : paragraph.Items) {
                const auto* run = std::get_if<RichRun>(&item);
                if (!run || run->Text.empty())
                    continue;
                AddOnce(m_fonts, TableFontName(run->FontName));
                AddOnce(m_colours, run->Color);
            }
        }
        if (m_fonts.empty())
            m_fonts.push_back(RichRun{}.FontName);
        if (m_colours.empty())
            m_colours.push_back(RichRun{}.Color);
    }

    std::size_t FontNumber(const std::string& name) const { return Find(m_fonts, TableFontName(name)); }
    std::size_t ColourNumber(std::int32_t colour) const { return Find(m_colours, colour); }

    void Write(std::string& out) const
    {
        out += "{\\rtf1\\ansi\\deff0{\\fonttbl";
        for (std::size_t i = 0; i < m_fonts.size(); ++i)
            out += "{\\f" + std::to_string(i) + "\\fnil " + m_fonts[i] + ";}\r\n";
        out += "}\r\n{\\colortbl";
        for (const std::int32_t colour : m_colours) {
            const auto value = static_cast<std::uint32_t>(colour);
            out += "\\red" + std::to_string(value & 0xFF) + "\\green" + std::to_string((value >> 8) & 0xFF) + "\\blue" +
                   std::to_string((value >> 16) & 0xFF) + ";";
        }
        out += "\r\n}\r\n";
    }

private:
    template <class T>
    static void AddOnce(std::vector<T>& list, const T& value)
    {
        if (std::find(list.begin(), list.end(), value) == list.end())
            list.push_back(value);
    }
    template <class T>
    static std::size_t Find(const std::vector<T>& list, const T& value)
    {
        return static_cast<std::size_t>(std::find(list.begin(), list.end(), value) - list.begin());
    }

    std::vector<std::string> m_fonts;
    std::vector<std::int32_t> m_colours;
};

const char* AlignmentWord(RichParagraph::Align alignment)
{
    switch (alignment) {
    case RichParagraph::Align::Left: return "\\ql ";
    case RichParagraph::Align::Center: return "\\qc ";
    case RichParagraph::Align::Right: return "\\qr ";
    case RichParagraph::Align::Justify: return "\\qj ";
    }
    return "\\ql ";
}

// The stored-form keyword of a picture format, "" for a format the form cannot hold.
std::string_view PictureKeyword(const std::string& format)
{
    if (format == "png")
        return "\\pngblip ";
    if (format == "jpeg" || format == "jpg")
        return "\\jpegblip ";
    if (format == "dib" || format == "bmp")
        return "\\dibitmap0 ";
    if (format == "wmf")
        return "\\wmetafile8 ";
    if (format == "emf")
        return "\\emfblip ";
    return {};
}

// Decodes the UTF-8 character that starts at the byte text[pos], 0x80 or above, and moves
// pos past it; false, with pos past that byte alone, when it starts no valid character.
bool NextCodePoint(std::string_view text, std::size_t& pos, char32_t& cp)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
    if (extra == 0 || pos + extra >= text.size()) {
        ++pos;
        return false;
    }
    cp = lead & (0x3F >> extra);
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += extra + 1;
    static constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    return cp >= SMALLEST[extra] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

void AppendUnicode(std::string& out, char32_t cp)
{
    const auto unit = [&](char32_t value) {
        // The stored form gives a UTF-16 unit as a signed 16-bit number.
        const int n = value > 0x7FFF ? static_cast<int>(value) - 0x10000 : static_cast<int>(value);
        out += "\\u" + std::to_string(n) + " ?";
    };
    if (cp > 0xFFFF) {
        unit(0xD800 + ((cp - 0x10000) >> 10));
        unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
        unit(cp);
    }
}

class BodyWriter {
public:
    BodyWriter(const Tables& tables, std::string& out) : m_tables(tables), m_out(out) {}

    void Write(const std::vector<RichParagraph>& paragraphs)
    {
        auto alignment = RichParagraph::Align::Left;
        if (!paragraphs.empty() && paragraphs.front().Alignment != alignment) {
            alignment = paragraphs.front().Alignment;
            m_out += AlignmentWord(alignment);
        }
        m_out += "\\f0 \\fs" + std::to_string(BODY_HALF_POINTS) + " \\cf0 ";
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            const RichParagraph& paragraph = paragraphs[i];
            if (i > 0) {
                MoveTo(MarkFormat(FirstFormat(paragraph)));
                m_out += "\\par\r\n";
                if (paragraph.Alignment != alignment) {
                    // "\pard" between the "\par" and the alignment lets the converter take
                    // back the line break it has just written.
                    m_out += "\\pard ";
                    m_out += AlignmentWord(paragraph.Alignment);
                }
                alignment = paragraph.Alignment;
            }
            for (const RichInline& item : paragraph.Items) {
                if (const auto* run = std::get_if<RichRun>(&item)) {
                    if (run->Text.empty())
                        continue;
                    MoveTo(FormatOf(*run));
                    WriteText(run->Text);
                } else {
                    WritePicture(std::get<RichPicture>(item));
                }
            }
        }
        Format closed = m_current;
        for (const Tag tag : TAGS)
            SetTagValue(closed, tag, 0);
        MoveTo(closed);
    }

private:
    Format FormatOf(const RichRun& run) const
    {
        Format format;
        format.font = m_tables.FontNumber(run.FontName);
        format.halfPoints = std::max(1, static_cast<int>(std::lround(run.FontSize * 2)));
        format.colour = m_tables.ColourNumber(run.Color);
        format.underline = run.Underline;
        format.link = run.LinkId;
        format.bold = run.Bold;
        format.italic = run.Italic;
        format.offset = run.Offset > 0 ? 1 : run.Offset < 0 ? -1 : 0;
        return format;
    }

    // The format a paragraph's text starts in; the body's starting format when it has none.
    Format FirstFormat(const RichParagraph& paragraph) const
    {
        for (const RichInline& item : paragraph.Items) {
            const auto* run = std::get_if<RichRun>(&item);
            if (run && !run->Text.empty())
                return FormatOf(*run);
        }
        return Format{};
    }

    // The format of a paragraph end: what the next paragraph starts without goes back to
    // the body's starting format before the "\par"; the rest changes after it.
    Format MarkFormat(const Format& next) const
    {
        const Format start;
        Format mark = m_current;
        if (next.font == start.font)
            mark.font = start.font;
        if (next.halfPoints == start.halfPoints)
            mark.halfPoints = start.halfPoints;
        if (next.colour == start.colour)
            mark.colour = start.colour;
        for (const Tag tag : TAGS) {
            if (TagValue(next, tag) == 0)
                SetTagValue(mark, tag, 0);
        }
        return mark;
    }

    // Writes the control words that change the current format to the target: tags closed
    // from the innermost down to the lowest one that changes, then the font, size and
    // colour, then the closed tags that stay on reopened in their order and the new ones.
    void MoveTo(const Format& target)
    {
        std::size_t keep = 0;
        while (keep < m_open.size() && TagValue(target, m_open[keep]) == TagValue(m_current, m_open[keep]))
            ++keep;
        std::vector<Tag> reopen;
        while (m_open.size() > keep) {
            const Tag tag = m_open.back();
            Close(tag);
            m_open.pop_back();
            if (TagValue(target, tag) != 0)
                reopen.insert(reopen.begin(), tag);
        }
        if (target.font != m_current.font)
            m_out += "\\f" + std::to_string(target.font) + " ";
        if (target.halfPoints != m_current.halfPoints)
            m_out += "\\fs" + std::to_string(target.halfPoints) + " ";
        if (target.colour != m_current.colour)
            m_out += "\\cf" + std::to_string(target.colour) + " ";
        m_current.font = target.font;
        m_current.halfPoints = target.halfPoints;
        m_current.colour = target.colour;
        for (const Tag tag : reopen)
            Open(tag, TagValue(target, tag));
        for (const Tag tag : TAGS) {
            if (TagValue(target, tag) != 0 && std::find(m_open.begin(), m_open.end(), tag) == m_open.end())
                Open(tag, TagValue(target, tag));
        }
    }

    // A link opened inside an underline has no link underline of its own and ends without
    // "\ATXul0 ": the converter would otherwise take the underline's end for the link's.
    void Open(Tag tag, int value)
    {
        switch (tag) {
        case Tag::Underline: m_out += "\\ATXul1024 "; break;
        case Tag::Link:
            m_out += "\\ATXht" + std::to_string(value) + " ";
            if (!m_current.underline)
                m_out += "\\ATXul1280 ";
            break;
        case Tag::Bold: m_out += "\\b "; break;
        case Tag::Italic: m_out += "\\i "; break;
        case Tag::Offset: m_out += value > 0 ? "\\up10 " : "\\dn10 "; break;
        }
        SetTagValue(m_current, tag, value);
        m_open.push_back(tag);
    }

    void Close(Tag tag)
    {
        switch (tag) {
        case Tag::Underline: m_out += "\\ATXul0 "; break;
        case Tag::Link: m_out += m_current.underline ? "\\ATXht0 " : "\\ATXul0 \\ATXht0 "; break;
        case Tag::Bold: m_out += "\\b0 "; break;
        case Tag::Italic: m_out += "\\i0 "; break;
        case Tag::Offset: m_out += m_current.offset > 0 ? "\\up0 " : "\\dn0 "; break;
        }
        SetTagValue(m_current, tag, 0);
    }

    void WriteText(std::string_view text)
    {
        for (std::size_t pos = 0; pos < text.size();) {
            const char c = text[pos];
            if (c == '\\' || c == '{' || c == '}') {
                // The converter drops a control word with what follows it up to a space; it
                // passes on the character shown instead of a "\u", and reads "\\" as "/".
                m_out += c == '\\' ? "\\u92 /" : c == '{' ? "\\u123 {" : "\\u125 }";
                ++pos;
            } else if (c == '\r' || c == '\n') {
                m_out += "\\par\r\n";
                pos += c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
            } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
                ++pos;
            } else if (static_cast<unsigned char>(c) < 0x80) {
                m_out += c;
                ++pos;
            } else {
                const std::size_t start = pos;
                char32_t cp = 0;
                if (!NextCodePoint(text, pos, cp))
                    m_out += '?';
                else if (const std::string_view character = text.substr(start, pos - start);
                         IsAnsiRepresentable(character))
                    m_out += character;
                else
                    AppendUnicode(m_out, cp);
            }
        }
    }

    void WritePicture(const RichPicture& picture)
    {
        const std::string_view keyword = PictureKeyword(picture.Format);
        std::span<const std::uint8_t> data = picture.Data;
        if (picture.Format == "bmp" && data.size() > 14 && data[0] == 'B' && data[1] == 'M')
            data = data.subspan(14);  // a DIB is a BMP without its file header
        if (keyword.empty() || data.empty())
            return;
        // Pictures carry no link of their own.
        Format unlinked = m_current;
        unlinked.link = 0;
        MoveTo(unlinked);
        const auto twips = [](int pixels) { return std::to_string(std::int64_t{pixels} * TWIPS_PER_PIXEL); };
        m_out += "{\\pict ";
        m_out += keyword;
        m_out += "\\picw" + std::to_string(picture.Width) + " \\pich" + std::to_string(picture.Height) + " \\picwgoal" +
                 twips(picture.Width) + " \\pichgoal" + twips(picture.Height) + " ";
        static constexpr char HEX[] = "0123456789abcdef";
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (i % PICTURE_BYTES_PER_LINE == 0)
                m_out += "\r\n";
            m_out += HEX[data[i] >> 4];
            m_out += HEX[data[i] & 0xF];
        }
        m_out += "}";
    }

    const Tables& m_tables;
    std::string& m_out;
    Format m_current;
    std::vector<Tag> m_open;  // the tags that are on, in the order they were opened
};

}  // namespace

std::string WriteRichText(const RichText& text)
{
    const Tables tables(text);
    std::string out;
    tables.Write(out);
    out += "\\plain ";
    BodyWriter(tables, out).Write(text.Paragraphs);
    out += "\r\n";
    return out;
}

}  // namespace pagestead
