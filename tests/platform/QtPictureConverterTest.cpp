/*
 * Tests QtPictureConverter alone on real files. It loads PNG, JPEG, BMP and GIF from file and from
 * memory, plus a BMP without its file header as "dib". Each failure must set its error code, and
 * the next success must clear it. Resizing must give exact sizes, JPEG quality must show in file
 * size, and a picture decoded at reduced scale must keep its own size. Far reductions must average
 * out detail, and transparency must become white. Helpers build pictures in memory with QImage (or
 * by hand for GIF) and write them into the fixture's temporary folder. QImageReader then reads
 * back the format and size of each saved file.
 */
#include "platform/QtPictureConverter.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace pagestead {
namespace {

// A picture with detail in it, so that JPEG quality shows in the file size.
QImage Pattern(int width, int height)
{
    // The channels depend on x and y, so neighbouring pixels differ. For example, pixel (1, 0) is
    // red 37, green 1, blue 5.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * x + y * 7) % 256, (x ^ y) * 5 % 256));
    }
    return image;
}

// A GIF file of the given size in four colours. Qt reads GIF files but does not write
// them: this writes the LZW data with a clear code before every two pixels, so that every
// code stays three bits wide.
QByteArray Gif(int width, int height)
{
    QByteArray gif("GIF89a");
    // Writes a 16-bit value low byte first. For example, 300 becomes 0x2C then 0x01.
    const auto word = [&](int value) {
        gif.append(static_cast<char>(value & 0xFF));
        gif.append(static_cast<char>(value >> 8));
    };
    word(width);
    word(height);
    gif.append("\x91\x00\x00", 3);  // a global table of 4 colours
    gif.append("\x00\x00\x00\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF", 12);
    // The image descriptor places the image at (0, 0) and gives it the full width and height.
    gif.append(',');
    word(0);
    word(0);
    word(width);
    word(height);
    gif.append('\x00');
    gif.append('\x02');  // the smallest code size: codes 0-3 are colours, 4 clears, 5 ends
    QByteArray codes;
    // bits holds codes not yet written, lowest bits first. count is how many of those bits are
    // pending.
    std::uint32_t bits = 0;
    int count = 0;
    // Adds a 3-bit code above the pending bits and writes out each full byte. For example, codes
    // 4, 0, 1 give bits 0x44 with count 9, so byte 0x44 is written and 1 bit stays pending.
    const auto code = [&](std::uint32_t value) {
        bits |= value << count;
        count += 3;
        while (count >= 8) {
            codes.append(static_cast<char>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    // Pixel i takes colour i % 4, cycling in row order. A clear code comes before every even
    // pixel, so 5x3 gives 15 pixels and 8 clear codes.
    for (int i = 0; i < width * height; ++i) {
        if (i % 2 == 0)
            code(4);
        code(static_cast<std::uint32_t>(i % 4));
    }
    // After the end code, a last partial byte is written with its unused high bits as zero.
    code(5);
    if (count > 0)
        codes.append(static_cast<char>(bits & 0xFF));
    // The code bytes are split into sub-blocks of at most 255 bytes, each preceded by its length.
    // A zero-length block ends the data, and ';' ends the file.
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif.append(static_cast<char>(block.size()));
        gif.append(block);
    }
    gif.append('\x00');
    gif.append(';');
    return gif;
}

// Encodes the image into memory through a QBuffer, with no file involved.
QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Writes the bytes as given, so damaged, empty and non-picture files can be made too. The QFile
// closes when it goes out of scope, so the file is complete before the converter reads it.
std::string WriteFile(const std::filesystem::path& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path.string()));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path.string();
}

// A view over the array's bytes with no copy. It is valid only while that QByteArray lives, which
// is why the cases keep their arrays.
std::span<const std::uint8_t> Span(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// What a saved file is: its format as Qt recognises it from the content, and its size.
std::string Saved(const std::string& path)
{
    // QImageReader detects the format from the content, not the extension, so a ".jpg" path that
    // held another format would fail the comparison.
    QImageReader reader(QString::fromStdString(path));
    return reader.format().toStdString() + " " + std::to_string(reader.size().width()) + "x" +
           std::to_string(reader.size().height());
}

class QtPictureConverterTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    QtPictureConverter converter;
};

TEST_F(QtPictureConverterTest, LoadsEveryFormatAtItsSize)
{
    struct Case {
        const char* format;
        QByteArray file;
        int width;
        int height;
    };
    // Kept apart because the same bytes, minus their first 14, feed the "dib" check after the
    // loop.
    const QByteArray bmp = Encoded(Pattern(17, 9), "BMP");
    const Case cases[] = {
        {"png", Encoded(Pattern(37, 21), "PNG"), 37, 21},
        {"jpeg", Encoded(Pattern(40, 30), "JPEG"), 40, 30},
        {"bmp", bmp, 17, 9},
        {"gif", Gif(5, 3), 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string path = WriteFile(folder / (std::string("picture.") + c.format), c.file);
        converter.SetQuality(70);
        EXPECT_TRUE(converter.LoadFile(path));
        EXPECT_EQ(converter.FXError(), 0);
        EXPECT_EQ(converter.Width(), c.width);
        EXPECT_EQ(converter.Height(), c.height);

        // Loading the same bytes from memory, with the format named, must give the same size. Each
        // load replaces the previous picture.
        EXPECT_TRUE(converter.LoadData(Span(c.file), c.format));
        EXPECT_EQ(std::pair(converter.Width(), converter.Height()), std::pair(c.width, c.height));
    }
    // A device-independent bitmap is a BMP file without its 14-byte file header.
    EXPECT_TRUE(converter.LoadData(Span(bmp.mid(14)), "dib"));
    EXPECT_EQ(std::pair(converter.Width(), converter.Height()), std::pair(17, 9));
}

TEST_F(QtPictureConverterTest, AFailedOperationSaysWhyAndTheNextSuccessClearsIt)
{
    // The damaged file is the first half of a valid PNG. The text file has a .png name but is not
    // a picture, and the GIF file is empty.
    const QByteArray png = Encoded(Pattern(30, 20), "PNG");
    const std::string good = WriteFile(folder / "good.png", png);
    const std::string damaged = WriteFile(folder / "damaged.png", png.left(png.size() / 2));
    const std::string text = WriteFile(folder / "notes.png", "these are not the bytes of a picture");
    const std::string empty = WriteFile(folder / "empty.gif", QByteArray());
    struct Case {
        std::string what;
        std::function<bool()> operation;
        int error;
    };
    // Missing, truncated and empty files give ERROR_CANNOT_READ. Readable bytes that are not a
    // picture, and metafile data, give ERROR_UNSUPPORTED. The last two cases load the good file
    // first, so only the Resize or SaveJPEG fails. If that load failed, && would stop early and
    // the error would be a read error, failing the check.
    const std::vector<Case> cases = {
        {"a missing file", [&] { return converter.LoadFile((folder / "missing.png").string()); },
         QtPictureConverter::ERROR_CANNOT_READ},
        {"a damaged file", [&] { return converter.LoadFile(damaged); }, QtPictureConverter::ERROR_CANNOT_READ},
        {"an empty file", [&] { return converter.LoadFile(empty); }, QtPictureConverter::ERROR_CANNOT_READ},
        {"a file that is no picture", [&] { return converter.LoadFile(text); }, QtPictureConverter::ERROR_UNSUPPORTED},
        {"a metafile", [&] { return converter.LoadData(Span(png), "wmf"); }, QtPictureConverter::ERROR_UNSUPPORTED},
        {"a resize with nothing loaded", [&] { return converter.Resize(10, 10); },
         QtPictureConverter::ERROR_NO_PICTURE},
        {"a save with nothing loaded", [&] { return converter.SaveJPEG((folder / "nothing.jpg").string()); },
         QtPictureConverter::ERROR_NO_PICTURE},
        {"a resize to no width", [&] { return converter.LoadFile(good) && converter.Resize(0, 10); },
         QtPictureConverter::ERROR_BAD_SIZE},
        {"a save into a missing folder",
         [&] { return converter.LoadFile(good) && converter.SaveJPEG((folder / "no" / "such.jpg").string()); },
         QtPictureConverter::ERROR_CANNOT_WRITE},
    };
    // Release first, so no picture is left from the case before. After each failure, loading the
    // good file must succeed and bring FXError back to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        converter.Release();
        EXPECT_FALSE(c.operation());
        EXPECT_EQ(converter.FXError(), c.error);
        EXPECT_TRUE(converter.LoadFile(good));
        EXPECT_EQ(converter.FXError(), 0);
    }
    // Failed saves create neither the file nor the missing folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "nothing.jpg"));
    EXPECT_FALSE(std::filesystem::exists(folder / "no"));
}

TEST_F(QtPictureConverterTest, ResizesToExactlyTheSizeAsked)
{
    const std::string path = WriteFile(folder / "wide.png", Encoded(Pattern(400, 300), "PNG"));
    // The sizes include shrinking, 1x1, enlarging beyond the source (800x50, 37x401), changed
    // proportions, and the unchanged 400x300. The file is reloaded each round because Resize
    // changes the loaded picture.
    const std::pair<int, int> sizes[] = {{100, 100}, {1, 1}, {399, 1}, {800, 50}, {37, 401}, {400, 300}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ASSERT_TRUE(converter.LoadFile(path));
        EXPECT_TRUE(converter.Resize(width, height));
        EXPECT_EQ(converter.FXError(), 0);
        EXPECT_EQ(std::pair(converter.Width(), converter.Height()), std::pair(width, height));
        const std::string saved = (folder / "resized.jpg").string();
        EXPECT_TRUE(converter.SaveJPEG(saved));
        EXPECT_EQ(Saved(saved), "jpeg " + std::to_string(width) + "x" + std::to_string(height));
    }
}

TEST_F(QtPictureConverterTest, SavesAJpegAtTheQualitySet)
{
    ASSERT_TRUE(converter.LoadFile(WriteFile(folder / "detail.png", Encoded(Pattern(120, 90), "PNG"))));
    const std::string low = (folder / "low.jpg").string();
    const std::string high = (folder / "high.jpg").string();
    // The quality is read when saving, so two saves of one loaded picture give two files. On this
    // detailed pattern, the quality-10 file must be smaller.
    converter.SetQuality(10);
    EXPECT_TRUE(converter.SaveJPEG(low));
    converter.SetQuality(95);
    EXPECT_TRUE(converter.SaveJPEG(high));
    EXPECT_EQ(Saved(low), "jpeg 120x90");
    EXPECT_EQ(Saved(high), "jpeg 120x90");
    EXPECT_LT(std::filesystem::file_size(low), std::filesystem::file_size(high));

    QFile file(QString::fromStdString(high));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(3) == QByteArray("\xFF\xD8\xFF", 3)) << "a JPEG file starts with its SOI marker";
}

// A picture loaded for a small size may be decoded at a reduced scale; what it reports and
// what it saves are still the picture's own.
TEST_F(QtPictureConverterTest, APictureDecodedSmallStillHasItsOwnSize)
{
    const std::string path = WriteFile(folder / "large.jpg", Encoded(Pattern(1200, 900), "JPEG"));
    // With a 100x100 target size, the JPEG may be decoded small. Width, Height and a save without
    // Resize must still show the full 1200x900.
    ASSERT_TRUE(converter.LoadFile(path, 100, 100));
    EXPECT_EQ(std::pair(converter.Width(), converter.Height()), std::pair(1200, 900));
    const std::string whole = (folder / "whole.jpg").string();
    EXPECT_TRUE(converter.SaveJPEG(whole));
    EXPECT_EQ(Saved(whole), "jpeg 1200x900");

    // One size below and one above the 100x100 hint. Each needs a fresh load because Resize
    // changes the picture.
    const std::pair<int, int> sizes[] = {{100, 75}, {1000, 700}};
    for (const auto& [width, height] : sizes) {
        ASSERT_TRUE(converter.LoadFile(path, 100, 100));
        EXPECT_TRUE(converter.Resize(width, height));
        const std::string resized = (folder / "resized.jpg").string();
        EXPECT_TRUE(converter.SaveJPEG(resized));
        EXPECT_EQ(Saved(resized), "jpeg " + std::to_string(width) + "x" + std::to_string(height));
    }
}

// Stripes one pixel wide shrunk far are an even grey, whether the picture was decoded small
// or in full: no pixel shows the stripes again (aliasing).
TEST_F(QtPictureConverterTest, AFarReductionAveragesFineDetail)
{
    // Neighbouring pixels alternate black and white in both directions, so any fair average is
    // mid-grey.
    QImage stripes(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(stripes.scanLine(y));
        for (int x = 0; x < stripes.width(); ++x)
            line[x] = (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    const std::string path = WriteFile(folder / "stripes.jpg", Encoded(stripes, "JPEG"));
    for (const bool decodedSmall : {true, false}) {
        SCOPED_TRACE(decodedSmall ? "decoded small" : "decoded in full");
        // The reduced decode uses the 120x90 target itself, a shrink of about 13 times from
        // 1600x1200.
        ASSERT_TRUE(decodedSmall ? converter.LoadFile(path, 120, 90) : converter.LoadFile(path));
        ASSERT_TRUE(converter.Resize(120, 90));
        const std::string saved = (folder / "grey.jpg").string();
        // Quality 95 keeps JPEG artefacts small enough for the grey bounds below.
        converter.SetQuality(95);
        ASSERT_TRUE(converter.SaveJPEG(saved));
        const QImage grey(QString::fromStdString(saved));
        int darkest = 255, lightest = 0;
        for (int y = 0; y < grey.height(); ++y) {
            for (int x = 0; x < grey.width(); ++x) {
                darkest = std::min(darkest, qGray(grey.pixel(x, y)));
                lightest = std::max(lightest, qGray(grey.pixel(x, y)));
            }
        }
        // Every pixel must lie within 28 of 128. A pixel that came out near black or white would
        // mean the alternating pattern reappeared.
        EXPECT_GE(darkest, 100);
        EXPECT_LE(lightest, 156);
    }
}

TEST_F(QtPictureConverterTest, TransparentPartsBecomeWhite)
{
    // Fully transparent everywhere, so every pixel of the JPEG shows only what the transparency
    // was replaced with.
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    ASSERT_TRUE(converter.LoadFile(WriteFile(folder / "clear.png", Encoded(image, "PNG"))));
    const std::string saved = (folder / "clear.jpg").string();
    // Quality 100 keeps the white close to 255; 250 leaves room for rounding in the JPEG.
    converter.SetQuality(100);
    ASSERT_TRUE(converter.SaveJPEG(saved));
    const QColor pixel = QImage(QString::fromStdString(saved)).pixelColor(5, 5);
    EXPECT_GE(pixel.red(), 250);
    EXPECT_GE(pixel.green(), 250);
    EXPECT_GE(pixel.blue(), 250);
}

}  // namespace
}  // namespace pagestead
