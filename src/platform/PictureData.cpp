/*
 * Turns stored picture bytes into images. A bare device-independent bitmap is recognised by its
 * header size and given a BMP file header. DecodePicture maps a stored format name to Qt's image
 * reader. DocumentImage fetches a document's image resource, whether it is held as an image or a
 * pixmap.
 */
#include "platform/PictureData.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cstdint>

namespace pagestead {

namespace {

std::uint32_t ReadUInt32(QByteArrayView data, qsizetype offset)
{
    // Past the end of the data the value is 0, so a short header yields offsets computed from
    // zeros instead of a read out of range.
    if (offset + 4 > data.size())
        return 0;
    std::uint32_t value = 0;
    // Little-endian: the byte at offset + 3 ends up highest.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(data[offset + i]);
    return value;
}

std::uint16_t ReadUInt16(QByteArrayView data, qsizetype offset)
{
    if (offset + 2 > data.size())
        return 0;
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(data[offset]) |
                                      (static_cast<std::uint8_t>(data[offset + 1]) << 8));
}

void AppendUInt32(QByteArray& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool StartsWithBM(QByteArrayView data)
{
    return data.size() >= 2 && data[0] == 'B' && data[1] == 'M';
}

std::uint32_t PixelOffset(QByteArrayView dib)
{
    const std::uint32_t headerSize = ReadUInt32(dib, 0);
    constexpr std::uint32_t FILE_HEADER_SIZE = 14;
    // A 12-byte core header keeps its bit count at offset 10 and has 3-byte colour entries, with a
    // full table for up to 8 bits.
    if (headerSize == 12) {
        const std::uint16_t bitCount = ReadUInt16(dib, 10);
        const std::uint32_t colors = bitCount <= 8 ? (1u << bitCount) : 0;
        return FILE_HEADER_SIZE + headerSize + 3 * colors;
    }
    const std::uint16_t bitCount = ReadUInt16(dib, 14);
    const std::uint32_t compression = ReadUInt32(dib, 16);
    // A used-colour count of 0 means a full table for 8 bits or fewer; e.g. an 8-bit picture with
    // a 40-byte header gives 14 + 40 + 4 * 256 = 1078.
    std::uint32_t colors = ReadUInt32(dib, 32);
    if (colors == 0 && bitCount <= 8)
        colors = 1u << bitCount;
    std::uint32_t masks = 0;
    if (headerSize == 40 && compression == 3)  // BI_BITFIELDS: three masks after the header
        masks = 12;
    else if (headerSize == 40 && compression == 6)  // BI_ALPHABITFIELDS: four masks
        masks = 16;
    return FILE_HEADER_SIZE + headerSize + masks + 4 * std::min<std::uint32_t>(colors, 256);
}

}  // namespace

bool IsHeaderlessDib(QByteArrayView data)
{
    if (StartsWithBM(data))
        return false;
    switch (ReadUInt32(data, 0)) {
    case 12:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124: return true;
    default: return false;
    }
}

QByteArray DibToBmp(QByteArrayView dib)
{
    if (StartsWithBM(dib))
        return dib.toByteArray();
    QByteArray bmp;
    bmp.reserve(dib.size() + 14);
    bmp.append("BM");
    // The file size counts the 14 header bytes put in front of the DIB.
    AppendUInt32(bmp, static_cast<std::uint32_t>(dib.size() + 14));
    AppendUInt32(bmp, 0);
    AppendUInt32(bmp, PixelOffset(dib));
    bmp.append(dib.data(), dib.size());
    return bmp;
}

QImage DecodePicture(QByteArrayView data, std::string_view format)
{
    QByteArray bytes;
    QByteArray readerFormat;
    if (format == "dib") {
        bytes = DibToBmp(data);
        readerFormat = "bmp";
    } else if (format == "png" || format == "jpeg" || format == "jpg" || format == "gif" || format == "bmp") {
        bytes = data.toByteArray();
    } else {
        return {};
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // An empty format lets the reader detect the format from the content; with auto-transform off,
    // a stored orientation is ignored.
    QImageReader reader(&buffer, readerFormat);
    reader.setAutoTransform(false);
    return reader.read();
}

QImage DocumentImage(const QTextDocument& document, const QString& name)
{
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    if (resource.canConvert<QImage>())
        return resource.value<QImage>();
    if (resource.canConvert<QPixmap>())
        return resource.value<QPixmap>().toImage();
    return {};
}

}  // namespace pagestead
