/*
 * Loads a picture from a file or from stored data, optionally scales it, and writes it as JPEG.
 * Each load first calls Release, then Decode fills m_image, m_width and m_height. When a JPEG was
 * decoded reduced, m_width and m_height still report the full size and m_encoded keeps its bytes.
 * Resize beyond the decoded size, and SaveJPEG, then decode it again in full first. Loading,
 * resizing and saving report each outcome through Fail or Succeed, which leaves FXError with the
 * last code.
 */
#include "platform/QtPictureConverter.h"

#include "platform/PictureData.h"
#include "util/PathHelpers.h"
#include "util/SystemError.h"
#include "util/TextHelpers.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace pagestead {

namespace {

QString QtPath(const std::string& path)
{
    return QString::fromStdString(NativePath(path).string());
}

QImage Opaque(const QImage& image)
{
    // With alpha the picture is painted over a white fill, so transparent pixels become white.
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

// The size to decode a JPEG picture at: the smallest of its sizes reduced by 8, 4 or 2 that
// is still at least the needed size, so that the decoder's own scaling (in the frequency
// domain, an average of each 8, 4 or 2 pixels square) does the large reduction. The
// reduced sides are rounded down: the decoder's sides are rounded up, and Qt only asks it
// for a reduction by d when the side asked for fits d times into the picture's. The
// picture's own size when no reduction leaves enough.
QSize ReducedSize(QSize size, int neededWidth, int neededHeight)
{
    // E.g. 4000 by 3000 needing 400 by 300 gives 500 by 375 at d = 8; needing 600 by 300, d = 4
    // gives 1000 by 750. A need of 0 counts as 1.
    if ((neededWidth <= 0 && neededHeight <= 0) || size.isEmpty())
        return size;
    for (const int d : {8, 4, 2}) {
        const QSize reduced(size.width() / d, size.height() / d);
        if (reduced.width() >= std::max(neededWidth, 1) && reduced.height() >= std::max(neededHeight, 1))
            return reduced;
    }
    return size;
}

}  // namespace

bool QtPictureConverter::LoadFile(const std::string& path, int neededWidth, int neededHeight)
{
    // Released first, so a failed load leaves no earlier picture behind.
    Release();
    QFile file(QtPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return Fail(ERROR_CANNOT_READ);
    const QByteArray bytes = file.readAll();
    // A read error after opening also fails, instead of decoding partial bytes.
    if (file.error() != QFileDevice::NoError)
        return Fail(ERROR_CANNOT_READ);
    return Decode(bytes, neededWidth, neededHeight);
}

bool QtPictureConverter::LoadData(std::span<const std::uint8_t> data, const std::string& format)
{
    Release();
    const std::string name = AsciiLowerCase(format);
    const QByteArrayView view(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    if (name == "dib")
        return Decode(DibToBmp(view), 0, 0);
    if (name == "png" || name == "jpeg" || name == "jpg" || name == "gif" || name == "bmp")
        return Decode(view.toByteArray(), 0, 0);
    return Fail(ERROR_UNSUPPORTED);
}

bool QtPictureConverter::Decode(const QByteArray& encoded, int neededWidth, int neededHeight)
{
    if (encoded.isEmpty())
        return Fail(ERROR_CANNOT_READ);
    // File data may also be a bare DIB; it is given a BMP file header before its format is
    // detected.
    QByteArray bytes = IsHeaderlessDib(encoded) ? DibToBmp(encoded) : encoded;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "jpeg" && format != "gif" && format != "png")
        return Fail(ERROR_UNSUPPORTED);
    const QSize size = reader.size();
    const QSize decodeSize = format == "jpeg" ? ReducedSize(size, neededWidth, neededHeight) : size;
    const bool reduced = decodeSize != size;
    if (reduced)
        reader.setScaledSize(decodeSize);
    const QImage image = reader.read();
    if (image.isNull())
        return Fail(ERROR_CANNOT_READ);
    m_image = Opaque(image);
    // A reduced decoding reports the picture's full size and keeps the encoded bytes for a later
    // full decoding.
    m_width = reduced ? size.width() : m_image.width();
    m_height = reduced ? size.height() : m_image.height();
    m_encoded = reduced ? bytes : QByteArray();
    return Succeed();
}

bool QtPictureConverter::DecodeInFull()
{
    // Copied first because Decode takes its argument by reference and itself reassigns m_encoded.
    // With no needed size it decodes in full and clears m_encoded; on failure the reduced picture
    // stays.
    const QByteArray encoded = m_encoded;
    return Decode(encoded, 0, 0);
}

bool QtPictureConverter::Resize(int width, int height)
{
    if (m_image.isNull())
        return Fail(ERROR_NO_PICTURE);
    if (width < 1 || height < 1)
        return Fail(ERROR_BAD_SIZE);
    // A reduced decoding is enough for shrinking; only a side larger than it needs the full
    // picture.
    if (!m_encoded.isEmpty() && (width > m_image.width() || height > m_image.height()) && !DecodeInFull())
        return false;
    QImage image = m_image;
    // Each step halves, rounding up, every side still over twice its target: 4000 by 3000 to 300
    // by 200 goes 2000 by 1500, 1000 by 750, 500 by 375, then the final step.
    while (image.width() > 2 * width || image.height() > 2 * height) {
        const int stepWidth = image.width() > 2 * width ? (image.width() + 1) / 2 : image.width();
        const int stepHeight = image.height() > 2 * height ? (image.height() + 1) / 2 : image.height();
        image = image.scaled(stepWidth, stepHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull())
        return Fail(ERROR_BAD_SIZE);
    m_image = image;
    // The image is no longer a reduced decoding, so there is nothing to decode again.
    m_encoded.clear();
    m_width = width;
    m_height = height;
    return Succeed();
}

bool QtPictureConverter::SaveJPEG(const std::string& path)
{
    m_writeError = {};
    if (m_image.isNull())
        return Fail(ERROR_NO_PICTURE);
    if (!m_encoded.isEmpty() && !DecodeInFull())
        return false;
    // Encoded in memory first, so a failed encoding leaves the file untouched.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(m_quality);
    if (!writer.write(m_image)) {
        m_writeError = {ERR_FILE_ACCESS, writer.errorString().toStdString()};
        return Fail(ERROR_CANNOT_WRITE);
    }
    const std::filesystem::path file = NativePath(path);
    struct stat info {};
    // Whether the file existed decides the cleanup: a file this call created is unlinked on
    // failure, while an existing one is left truncated.
    const bool existed = ::lstat(file.c_str(), &info) == 0;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    bool written = fd >= 0 && WriteAll(fd, std::string_view(jpeg.constData(), static_cast<std::size_t>(jpeg.size())));
    if (!written)
        m_writeError = ErrorFromErrno();
    // A close error after a complete write still counts as failure; an earlier failure's errno was
    // taken before close.
    if (fd >= 0 && ::close(fd) != 0 && written) {
        m_writeError = ErrorFromErrno();
        written = false;
    }
    if (!written) {
        if (!existed)
            ::unlink(file.c_str());
        return Fail(ERROR_CANNOT_WRITE);
    }
    return Succeed();
}

void QtPictureConverter::Release()
{
    m_image = QImage();
    m_encoded.clear();
    m_width = 0;
    m_height = 0;
    m_error = 0;
    m_writeError = {};
}

void QtPictureConverter::SetQuality(int quality)
{
    // E.g. 150 becomes 100 and -5 becomes 0.
    m_quality = std::clamp(quality, 0, 100);
}

bool QtPictureConverter::Fail(int error)
{
    m_error = error;
    return false;
}

bool QtPictureConverter::Succeed()
{
    m_error = 0;
    return true;
}

}  // namespace pagestead
