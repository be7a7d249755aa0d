#pragma once

#include "objects/BuildServices.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pagestead::test {

// A text measurer whose figures follow from the text alone, whatever the font's name:
// - every character (a UTF-8 code point, a space too) is 7 pixels = 105 twips wide;
// - the height of "X", one line, is the font's size in points × 20 twips, rounded to the
//   nearest whole twip (halves away from zero): Tahoma 8 gives 160, 9.75 gives 195;
// - WrapPlainText splits the text at its CR LF and fills each part greedily: a line holds
//   width / 105 characters (at least 1) and wraps after the last space that fits; the
//   spaces at a wrap point stay at the end of the line, however many; a word longer than
//   a line is cut at the line's length. Each wrap point gets CR CR LF;
// - RichTextHeightTwips wraps each paragraph's text (its runs joined) in the same way;
//   the paragraph is that many lines of the line height of its largest run (Arial 10,
//   200 twips, when it has none) high, or, when that is more, as high as its tallest
//   picture (Height × 15 twips); pictures take no width. A text without paragraphs is one
//   line of 200 twips.
// The widths it was asked for are kept, in order, and so are those of the texts it was
// told of ahead (it measures nothing ahead).
class FakeTextMeasurer final : public TextMeasurer {
public:
    static constexpr int CHARACTER_WIDTH_TWIPS = 105;

    int RichTextHeightTwips(const RichText& text, int widthTwips) override;
    int LineHeightTwips(const Font& font) override;
    int WrapPlainText(std::string& text, const Font& font, int widthTwips) override;
    void MeasureAhead(std::vector<Job> jobs) override;

    std::vector<int> RichTextWidths;
    std::vector<int> AheadWidths;
    std::vector<int> WrapWidths;
};

// A picture converter that decodes nothing and records every call; it fails with the
// interface's error codes:
// - LoadFile gives the picture the size listed for its path (as passed) in PictureSizes,
//   or else DEFAULT_WIDTH × DEFAULT_HEIGHT when the file exists; a missing file fails
//   with ERROR_CANNOT_READ. LoadData accepts "png", "jpeg", "jpg", "gif", "bmp" and "dib"
//   at the default size, fails with ERROR_UNSUPPORTED for any other format ("wmf",
//   "emf") and with ERROR_CANNOT_READ for empty data;
// - Resize fails with ERROR_NO_PICTURE before a load and ERROR_BAD_SIZE below 1 × 1;
// - SaveJPEG writes the one line "JPEG <width>x<height> quality <quality>" into the file
//   and fails with ERROR_CANNOT_WRITE when it cannot;
// - FailNextWith, when not 0, makes the next load, resize or save fail with that code.
// Calls holds one line per call of LoadFile ("LoadFile <path> <neededWidth>
// <neededHeight>"), LoadData ("LoadData <format> <byte count>"), Resize ("Resize <width>
// <height>"), SaveJPEG ("SaveJPEG <path> <quality>"), Release ("Release") and SetQuality
// ("SetQuality <quality>").
class FakePictureConverter final : public PictureConverter {
public:
    static constexpr int DEFAULT_WIDTH = 64;
    static constexpr int DEFAULT_HEIGHT = 48;

    bool LoadFile(const std::string& path, int neededWidth = 0, int neededHeight = 0) override;
    bool LoadData(std::span<const std::uint8_t> data, const std::string& format) override;
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    bool Resize(int width, int height) override;
    bool SaveJPEG(const std::string& path) override;
    void Release() override;

    int Quality() const override { return m_quality; }
    void SetQuality(int quality) override;
    int FXError() const override { return m_error; }

    // Writes a file holding content at path and lists it in PictureSizes with the given
    // size; gives the path.
    std::string AddPicture(const std::filesystem::path& path, int width, int height, const std::string& content);

    std::map<std::string, std::pair<int, int>> PictureSizes;
    int FailNextWith = 0;
    std::vector<std::string> Calls;

private:
    void Clear();
    bool Load(int width, int height);
    bool Result(int error);
    bool TakeFailure();

    bool m_loaded = false;
    int m_width = 0;
    int m_height = 0;
    int m_quality = 70;
    int m_error = 0;
};

}  // namespace pagestead::test
