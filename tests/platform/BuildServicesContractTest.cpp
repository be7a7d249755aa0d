// The Qt services and the fakes that unit tests use in their place answer alike where the
// interfaces of objects/BuildServices.h (and the fakes' own promises) say they do.
#include "objects/BuildServices.h"

#include "TestSupport.h"
#include "objects/richtext/RichText.h"
#include "platform/QtPictureConverter.h"
#include "platform/QtTextMeasurer.h"
#include "support/FakeMeasurer.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace pagestead {
namespace {

// Name generator for the typed suites: gtest calls GetName<T> with the type's index, which is
// ignored. It returns "Fake" for the two fakes and "Qt" for every other type, so a test reads as,
// for example, PictureConverterContract/Fake.
struct ServiceNames {
    template <class T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, test::FakePictureConverter> || std::is_same_v<T, test::FakeTextMeasurer> ? "Fake"
                                                                                                          : "Qt";
    }
};

// gtest builds a new fixture for each test, so every test starts with an unused converter of type
// T and an empty temporary folder.
template <class T>
class PictureConverterContract : public ::testing::Test {
protected:
    T converter;
    test::TempFolder folder;
};

using Converters = ::testing::Types<QtPictureConverter, test::FakePictureConverter>;
// Each TYPED_TEST below runs once for QtPictureConverter and once for the fake.
TYPED_TEST_SUITE(PictureConverterContract, Converters, ServiceNames);

// Writes a solid dark green PNG of the given size and returns its path as the std::string the
// converter takes. The result of save is not checked; the "load a picture" step is what shows the
// file was written.
std::string WritePng(const std::filesystem::path& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(QString::fromStdString(path.string()), "PNG");
    return path.string();
}

// One script of operations, run on each converter: the same result and the same error
// code at every step, 0 exactly when the step worked.
TYPED_TEST(PictureConverterContract, TheSameFailureGivesTheSameErrorCode)
{
    // Bound as the base interface, so the script uses only what PictureConverter declares and both
    // types face the same calls.
    PictureConverter& converter = this->converter;
    const std::string png = WritePng(this->folder / "picture.png", 30, 20);
    // Content for the metafile step only; that step expects ERROR_UNSUPPORTED for these bytes.
    const std::vector<std::uint8_t> bytes = {0x89, 0x50, 0x4E, 0x47};
    // One scripted call: a label for the trace, the call returning success, and the FXError
    // expected right after it (0 for success).
    struct Step {
        std::string what;
        std::function<bool()> operation;
        int error;
    };
    // The order carries state: the first five steps run with nothing loaded, so Resize and
    // SaveJPEG fail with ERROR_NO_PICTURE. The 30x20 PNG is then loaded. A failed Resize(0, 3)
    // must keep that picture, because the next Resize(7, 3) expects 0. The failed save must keep
    // the 7x3 result. The fake is held to the numeric codes that QtPictureConverter defines.
    const std::vector<Step> steps = {
        {"load a missing file", [&] { return converter.LoadFile((this->folder / "missing.png").string()); },
         QtPictureConverter::ERROR_CANNOT_READ},
        {"load a metafile", [&] { return converter.LoadData(bytes, "wmf"); }, QtPictureConverter::ERROR_UNSUPPORTED},
        {"load no data", [&] { return converter.LoadData({}, "png"); }, QtPictureConverter::ERROR_CANNOT_READ},
        {"resize after a failed load", [&] { return converter.Resize(5, 5); }, QtPictureConverter::ERROR_NO_PICTURE},
        {"save after a failed load", [&] { return converter.SaveJPEG((this->folder / "none.jpg").string()); },
         QtPictureConverter::ERROR_NO_PICTURE},
        {"load a picture", [&] { return converter.LoadFile(png); }, 0},
        {"resize to no width", [&] { return converter.Resize(0, 3); }, QtPictureConverter::ERROR_BAD_SIZE},
        {"resize", [&] { return converter.Resize(7, 3); }, 0},
        {"save into a missing folder", [&] { return converter.SaveJPEG((this->folder / "no" / "x.jpg").string()); },
         QtPictureConverter::ERROR_CANNOT_WRITE},
        {"save", [&] { return converter.SaveJPEG((this->folder / "saved.jpg").string()); }, 0},
    };
    // Comparing with error == 0 turns each expected code into an expected return value. A step
    // that succeeds must also reset FXError: "resize" expects 0 right after ERROR_BAD_SIZE.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.operation(), step.error == 0);
        EXPECT_EQ(converter.FXError(), step.error);
    }
    // The size comes from the last good Resize(7, 3), not from the loaded 30x20, and the failed
    // save into a missing folder left it unchanged.
    EXPECT_EQ(converter.Width(), 7);
    EXPECT_EQ(converter.Height(), 3);
    // The fake, too, must write a non-empty file, and a save with nothing loaded must create no
    // file.
    EXPECT_GT(std::filesystem::file_size(this->folder / "saved.jpg"), 0u);
    EXPECT_FALSE(std::filesystem::exists(this->folder / "none.jpg"));

    // Release drops the picture and the error, so width, height and FXError all read 0 afterwards.
    converter.Release();
    EXPECT_EQ(converter.Width(), 0);
    EXPECT_EQ(converter.Height(), 0);
    EXPECT_EQ(converter.FXError(), 0);
}

TYPED_TEST(PictureConverterContract, TheQualityStartsAt70AndIsKeptWithin0To100)
{
    PictureConverter& converter = this->converter;
    // 70 is the value before any SetQuality call.
    EXPECT_EQ(converter.Quality(), 70);
    // Pairs of asked and kept values. Out-of-range values are clamped: 150 keeps 100, -5 keeps 0,
    // and 85 is kept as asked.
    const std::pair<int, int> settings[] = {{150, 100}, {-5, 0}, {85, 85}};
    for (const auto& [asked, kept] : settings) {
        converter.SetQuality(asked);
        EXPECT_EQ(converter.Quality(), kept) << asked;
    }
    // Unlike size and error, the quality survives a load and a Release: it still reads 85.
    ASSERT_TRUE(converter.LoadFile(WritePng(this->folder / "picture.png", 4, 4)));
    converter.Release();
    EXPECT_EQ(converter.Quality(), 85);
}

// A new measurer of type T for each test.
template <class T>
class TextMeasurerContract : public ::testing::Test {
protected:
    T measurer;
};

using Measurers = ::testing::Types<QtTextMeasurer, test::FakeTextMeasurer>;
TYPED_TEST_SUITE(TextMeasurerContract, Measurers, ServiceNames);

// Counts non-overlapping matches, resuming the search after the end of each match. Because
// "\r\r\n" contains "\r\n", each soft wrap is also counted once as a line end. For example,
// "a\r\r\nb\r\nc" holds two "\r\n" and one "\r\r\n".
int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Long enough to wrap at narrow widths and to fit on one line at 60000 twips.
const std::string SENTENCE = "The quick brown fox jumps over the lazy dog and runs far away";

TYPED_TEST(TextMeasurerContract, WrapsMarkEveryWrapWithCrCrLfAndLoseNothing)
{
    TextMeasurer& measurer = this->measurer;
    const Font font = Font::Make("Arial", 10);
    // wraps is exact where every measurer must agree (0). It is -1 where the count depends on font
    // metrics, so only "at least one" is checked.
    struct Case {
        std::string text;
        int widthTwips;
        int wraps;  // -1: some
    };
    // The cases cover a fitting sentence, a wrapped sentence, hard line ends that must stay as
    // they are, hard and soft ends mixed, a single word too long for the width (so it must be
    // broken inside the word), and empty text, which is still one line.
    const Case cases[] = {
        {SENTENCE, 60000, 0},
        {SENTENCE, 1500, -1},
        {"first line\r\nsecond\r\n\r\nlast", 60000, 0},
        {"first line of some length\r\nsecond line of some length", 1200, -1},
        {"Supercalifragilisticexpialidocious", 450, -1},
        {"", 1500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.widthTwips));
        std::string wrapped = c.text;
        // The text is changed in place: a "\r\r\n" is inserted at each soft wrap, and the number
        // of lines is returned.
        const int lines = measurer.WrapPlainText(wrapped, font, c.widthTwips);
        const int wraps = Count(wrapped, "\r\r\n");
        // Every line end, hard or soft, starts a new line. For "first line\r\nsecond\r\n\r\nlast"
        // there are 3 "\r\n", so 4 lines.
        EXPECT_EQ(lines, Count(wrapped, "\r\n") + 1);
        // All line ends minus the soft ones must equal the original hard line ends, so no hard end
        // is added or lost.
        EXPECT_EQ(Count(wrapped, "\r\n") - wraps, Count(c.text, "\r\n"));
        if (c.wraps < 0)
            EXPECT_GT(wraps, 0);
        else
            EXPECT_EQ(wraps, c.wraps);
        // Stripping every soft wrap must give back the exact input: wrapping only inserts and
        // never drops or changes a character, spaces included.
        std::string unwrapped = wrapped;
        // Each pass searches from the start again and removes the three characters of one soft
        // wrap.
        for (std::size_t at; (at = unwrapped.find("\r\r\n")) != std::string::npos;)
            unwrapped.erase(at, 3);
        EXPECT_EQ(unwrapped, c.text);
    }
}

TYPED_TEST(TextMeasurerContract, ANarrowerWidthNeverGivesFewerLines)
{
    TextMeasurer& measurer = this->measurer;
    const Font font = Font::Make("Times New Roman", 12);
    // Starting at 0 lets the first width pass with any count.
    int previous = 0;
    // Widths shrink from 30000 to 300 twips. Each one must give at least as many lines as the
    // wider one before it.
    for (const int width : {30000, 6000, 3000, 1500, 750, 300}) {
        std::string text = SENTENCE;
        const int lines = measurer.WrapPlainText(text, font, width);
        EXPECT_GE(lines, previous) << width;
        previous = lines;
    }
    // At 300 twips the sentence must have wrapped at least once, so the check is not passing
    // trivially on one line throughout.
    EXPECT_GT(previous, 1);
}

TYPED_TEST(TextMeasurerContract, LinesGrowWithTheFont)
{
    TextMeasurer& measurer = this->measurer;
    int previous = 0;
    // The line height must rise strictly with each size, not merely stay the same.
    for (const double size : {8.0, 10.0, 14.0, 24.0}) {
        const int height = measurer.LineHeightTwips(Font::Make("Arial", size));
        EXPECT_GT(height, previous) << size;
        previous = height;
    }
}

// One paragraph per string, with runs of the given size. An empty string gives a paragraph with no
// items, which the height test still counts as a full line.
RichText Paragraphs(const std::vector<std::string>& texts, double size = 10)
{
    RichText text;
    for (const std::string& line : texts) {
        RichParagraph paragraph;
        if (!line.empty())
            paragraph.Items.push_back(RichRun{.Text = line, .FontSize = size});
        text.Paragraphs.push_back(std::move(paragraph));
    }
    return text;
}

TYPED_TEST(TextMeasurerContract, ATextIsAsHighAsItsLines)
{
    TextMeasurer& measurer = this->measurer;
    const int line = measurer.LineHeightTwips(Font::Make("Arial", 10));
    // A text with no paragraphs at all still measures one line.
    EXPECT_EQ(measurer.RichTextHeightTwips(RichText{}, 3000), line) << "an empty text is one line";
    EXPECT_EQ(measurer.RichTextHeightTwips(Paragraphs({"one"}), 3000), line);
    // Four paragraphs, one of them empty, measure exactly four lines.
    EXPECT_EQ(measurer.RichTextHeightTwips(Paragraphs({"one", "", "three", "four"}), 3000), 4 * line);
    // A 20-point run must make its line taller than a 10-point line.
    EXPECT_GT(measurer.RichTextHeightTwips(Paragraphs({"one"}, 20), 3000), line);

    const RichText sentence = Paragraphs({SENTENCE});
    // At 60000 twips the sentence stays on one line. At 1500 twips it wraps, so the height grows.
    const int wide = measurer.RichTextHeightTwips(sentence, 60000);
    const int narrow = measurer.RichTextHeightTwips(sentence, 1500);
    EXPECT_EQ(wide, line);
    EXPECT_GT(narrow, wide);

    // The picture's Data is not a real picture. The height must come from the declared Height: 50
    // pixels at 15 twips per pixel is at least 750 twips.
    RichText picture;
    picture.Paragraphs.push_back(
        {RichParagraph::Align::Left, {RichPicture{.Format = "wmf", .Data = {1, 2}, .Width = 100, .Height = 50}}});
    EXPECT_GE(measurer.RichTextHeightTwips(picture, 3000), 50 * 15);
}

}  // namespace
}  // namespace pagestead
