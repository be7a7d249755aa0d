#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <string_view>

class QString;
class QTextDocument;

namespace pagestead {

// True when the data starts like a device-independent bitmap without the file header of
// a BMP file: a little-endian header size of 12, 40, 52, 56, 64, 108 or 124 bytes.
bool IsHeaderlessDib(QByteArrayView data);

// The BMP file of a device-independent bitmap: a file header is put in front, its pixel
// offset counting the colour table and the bit masks that follow the header. Data that
// already starts with "BM" comes back as it is.
QByteArray DibToBmp(QByteArrayView dib);

// Decodes picture data of a stored format ("png", "jpeg", "jpg", "gif", "bmp", "dib"); a
// null image for "wmf", "emf", other formats and data that does not decode.
QImage DecodePicture(QByteArrayView data, std::string_view format);

// The image resource of a document by its name; a null image when it has none.
QImage DocumentImage(const QTextDocument& document, const QString& name);

}  // namespace pagestead
