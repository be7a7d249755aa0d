/*
 * Implements both fakes: the text measurer derives every wrap and height from character counts and
 * font sizes alone, and the picture converter keeps a loaded flag, a size, a quality and a last
 * error instead of decoding anything. WrapLine is the one wrapping rule: WrapPlainText uses it to
 * rewrite the text, RichTextHeightTwips only to count lines. The loads, Resize and SaveJPEG first
 * append their line to Calls, then consume FailNextWith through TakeFailure, and settle their
 * outcome through Result, which sets what FXError reports.
 */
#include "support/FakeMeasurer.h"

#include "objects/richtext/RichText.h"
#include "util/PathHelpers.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <variant>

namespace pagestead::test {

namespace {

constexpr int TWIPS_PER_PIXEL = 15;
constexpr int DEFAULT_LINE_HEIGHT = 200;  // Arial 10

bool IsContinuationByte(char c)
{
    // A UTF-8 continuation byte has the form 10xxxxxx; any other byte starts a code point, so
    // skipping these counts characters.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offsets of the code points of a line, with the line's length as the last entry.
std::vector<std::size_t> CodePointOffsets(const std::string& line)
{
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!IsContinuationByte(line[i]))
            offsets.push_back(i);
    }
    // The closing entry lets offsets[count] mark the end of the last code point; an empty line
    // gives just {0}.
    offsets.push_back(line.size());
    return offsets;
}

// Wraps a line without hard breaks; appends it with its wrap points marked when out is
// given. Gives its number of lines.
int WrapLine(const std::string& line, int widthTwips, std::string* out)
{
    const std::vector<std::size_t> offsets = CodePointOffsets(line);
    const std::size_t count = offsets.size() - 1;
    // For example 420 twips / 105 gives 4 characters a line; a width under 105 still gives 1, so
    // each pass of the loop moves start forward.
    const std::size_t capacity = std::max(1, widthTwips / FakeTextMeasurer::CHARACTER_WIDTH_TWIPS);
    const auto isSpace = [&](std::size_t i) { return line[offsets[i]] == ' '; };
    int lines = 1;
    std::size_t start = 0;
    // Trace with capacity 4 and "ab cdef": end is 4 ('d'), the search back stops after the space
    // at 2, wrap becomes 3, "ab " is emitted and "cdef" fits, so 2 lines.
    while (count - start > capacity) {
        std::size_t end = start + capacity;
        std::size_t wrap = end;
        // When the first character past the line is a space, the whole run of spaces stays on this
        // line and the next one starts after it.
        if (isSpace(end)) {
            while (wrap < count && isSpace(wrap))
                ++wrap;
        } else {
            std::size_t space = end;
            while (space > start && !isSpace(space - 1))
                --space;
            // No space after start means one word fills the line, so it is cut at end: "abcdefgh"
            // at capacity 3 gives "abc", "def", "gh".
            if (space > start)
                wrap = space;
        }
        // Spaces running to the end leave nothing to put on a new line, so "abc  " at capacity 3
        // stays one line.
        if (wrap >= count)
            break;
        if (out)
            *out += line.substr(offsets[start], offsets[wrap] - offsets[start]) + "\r\r\n";
        start = wrap;
        ++lines;
    }
    if (out)
        *out += line.substr(offsets[start]);
    return lines;
}

int LineHeightOf(double points)
{
    return static_cast<int>(std::lround(points * 20));
}

}  // namespace

int FakeTextMeasurer::RichTextHeightTwips(const RichText& text, int widthTwips)
{
    // The width is logged before the empty case returns, so every call is recorded.
    RichTextWidths.push_back(widthTwips);
    if (text.Paragraphs.empty())
        return DEFAULT_LINE_HEIGHT;
    int height = 0;
    for (const RichParagraph& paragraph : text.Paragraphs) {
        std::string joined;
        int lineHeight = 0;
        int pictureHeight = 0;
        // Runs add text and may raise the line height; any other item is taken as a picture, whose
        // pixel height becomes twips and which adds no characters.
        for (const RichInline& item : paragraph.Items) {
            if (const auto* run = std::get_if<RichRun>(&item)) {
                joined += run->Text;
                lineHeight = std::max(lineHeight, LineHeightOf(run->FontSize));
            } else {
                pictureHeight = std::max(pictureHeight, std::get<RichPicture>(item).Height * TWIPS_PER_PIXEL);
            }
        }
        if (lineHeight == 0)
            lineHeight = DEFAULT_LINE_HEIGHT;
        // Example: 25 characters without spaces at 10 points in 1050 twips wrap at 10 a line into
        // 3 lines, 600 twips, unless a 50-pixel picture (750 twips) is taller.
        height += std::max(WrapLine(joined, widthTwips, nullptr) * lineHeight, pictureHeight);
    }
    return height;
}

void FakeTextMeasurer::MeasureAhead(std::vector<Job> jobs)
{
    // Only the widths are kept; no job is measured.
    for (const Job& job : jobs)
        AheadWidths.push_back(job.widthTwips);
}

int FakeTextMeasurer::LineHeightTwips(const Font& font)
{
    return LineHeightOf(font.Size);
}

int FakeTextMeasurer::WrapPlainText(std::string& text, const Font&, int widthTwips)
{
    WrapWidths.push_back(widthTwips);
    std::string out;
    int lines = 0;
    std::size_t start = 0;
    for (;;) {
        // Each part between CR LF is wrapped on its own and the CR LF put back; a text ending in
        // CR LF yields an empty last part that still counts, so "a\r\n" gives 2.
        const std::size_t end = text.find("\r\n", start);
        lines +=
            WrapLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start), widthTwips, &out);
        if (end == std::string::npos)
            break;
        out += "\r\n";
        start = end + 2;
    }
    text = std::move(out);
    return lines;
}

std::string FakePictureConverter::AddPicture(const std::filesystem::path& path, int width, int height,
                                             const std::string& content)
{
    // The file is written at the path as given and keyed by its string form, the form LoadFile
    // must receive to find the listed size.
    std::ofstream(path, std::ios::binary) << content;
    PictureSizes[path.string()] = {width, height};
    return path.string();
}

bool FakePictureConverter::LoadFile(const std::string& path, int neededWidth, int neededHeight)
{
    Calls.push_back("LoadFile " + path + " " + std::to_string(neededWidth) + " " + std::to_string(neededHeight));
    // Clearing first means a failed load leaves no picture, so a following Resize or SaveJPEG
    // fails with ERROR_NO_PICTURE.
    Clear();
    if (TakeFailure())
        return false;
    // A listed path is found before the file check, so it loads at its listed size even once the
    // file is gone.
    if (const auto it = PictureSizes.find(path); it != PictureSizes.end())
        return Load(it->second.first, it->second.second);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(NativePath(path), ec))
        return Result(ERROR_CANNOT_READ);
    return Load(DEFAULT_WIDTH, DEFAULT_HEIGHT);
}

bool FakePictureConverter::LoadData(std::span<const std::uint8_t> data, const std::string& format)
{
    Calls.push_back("LoadData " + format + " " + std::to_string(data.size()));
    Clear();
    if (TakeFailure())
        return false;
    static const std::vector<std::string> known = {"png", "jpeg", "jpg", "gif", "bmp", "dib"};
    // The format is matched exactly and before the data, so "PNG", or empty "wmf" data, fails as
    // ERROR_UNSUPPORTED.
    if (std::find(known.begin(), known.end(), format) == known.end())
        return Result(ERROR_UNSUPPORTED);
    if (data.empty())
        return Result(ERROR_CANNOT_READ);
    return Load(DEFAULT_WIDTH, DEFAULT_HEIGHT);
}

bool FakePictureConverter::Resize(int width, int height)
{
    Calls.push_back("Resize " + std::to_string(width) + " " + std::to_string(height));
    // Resize does not clear, so a failure keeps the loaded picture and its previous size.
    if (TakeFailure())
        return false;
    if (!m_loaded)
        return Result(ERROR_NO_PICTURE);
    if (width < 1 || height < 1)
        return Result(ERROR_BAD_SIZE);
    m_width = width;
    m_height = height;
    return Result(0);
}

bool FakePictureConverter::SaveJPEG(const std::string& path)
{
    Calls.push_back("SaveJPEG " + path + " " + std::to_string(m_quality));
    if (TakeFailure())
        return false;
    if (!m_loaded)
        return Result(ERROR_NO_PICTURE);
    // If opening fails, the stream's fail state survives close and becomes ERROR_CANNOT_WRITE.
    std::ofstream file(NativePath(path), std::ios::binary | std::ios::trunc);
    file << "JPEG " << m_width << "x" << m_height << " quality " << m_quality << "\n";
    file.close();
    return Result(file ? 0 : ERROR_CANNOT_WRITE);
}

void FakePictureConverter::Release()
{
    Calls.push_back("Release");
    Clear();
}

void FakePictureConverter::Clear()
{
    // Quality is left alone, so it carries across loads and releases.
    m_loaded = false;
    m_width = 0;
    m_height = 0;
    m_error = 0;
}

void FakePictureConverter::SetQuality(int quality)
{
    Calls.push_back("SetQuality " + std::to_string(quality));
    // The log shows the value asked for while the stored one is clamped: SetQuality(150) logs 150
    // and Quality() gives 100.
    m_quality = std::clamp(quality, 0, 100);
}

bool FakePictureConverter::Load(int width, int height)
{
    m_loaded = true;
    m_width = width;
    m_height = height;
    return Result(0);
}

bool FakePictureConverter::Result(int error)
{
    m_error = error;
    return error == 0;
}

bool FakePictureConverter::TakeFailure()
{
    // FailNextWith acts once: it is zeroed after use, and Result stores it so FXError reports that
    // code.
    if (FailNextWith == 0)
        return false;
    Result(FailNextWith);
    FailNextWith = 0;
    return true;
}

}  // namespace pagestead::test
