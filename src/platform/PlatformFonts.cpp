#include "platform/PlatformFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QString>
#include <QStringList>

#include <mutex>

namespace pagestead {

namespace {

const char* const WINE_FONT_FOLDER = "/usr/share/wine/fonts/";

quint32 BigEndian32(const QByteArray& data, qsizetype offset)
{
    quint32 value = 0;
    for (qsizetype i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<quint8>(data[offset + i]);
    return value;
}

// Wine's Tahoma carries two things that make Qt space its lines unlike Windows: the "use
// typo metrics" bit of its OS/2 table (lines 1989 units apart instead of 2049 + 423), and
// embedded bitmaps whose line metrics differ again at small sizes. With the bit cleared
// and the bitmap tables hidden (renamed to tags nothing reads), Tahoma 8 is 13 pixels high
// and Tahoma 9.75 16 pixels, as on Windows.
void UseWindowsLineMetrics(QByteArray& font)
{
    if (font.size() < 12)
        return;
    const qsizetype tables = (static_cast<quint8>(font[4]) << 8) | static_cast<quint8>(font[5]);
    for (qsizetype i = 0; i < tables && 12 + 16 * (i + 1) <= font.size(); ++i) {
        const qsizetype entry = 12 + 16 * i;
        const QByteArray tag = font.mid(entry, 4);
        if (tag == "EBLC" || tag == "EBDT") {
            font.replace(entry, 4, tag.toLower());
        } else if (tag == "OS/2") {
            const qsizetype fsSelection = static_cast<qsizetype>(BigEndian32(font, entry + 8)) + 62;
            if (fsSelection + 2 <= font.size())
                font[fsSelection + 1] = static_cast<char>(font[fsSelection + 1] & ~0x80);
        }
    }
}

void LoadWineTahoma()
{
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        return;
    for (const char* name : {"tahoma.ttf", "tahomabd.ttf"}) {
        QFile file(QString::fromLatin1(WINE_FONT_FOLDER) + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray font = file.readAll();
        UseWindowsLineMetrics(font);
        QFontDatabase::addApplicationFontFromData(font);
    }
}

}  // namespace

void InstallFontSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        LoadWineTahoma();
        QFont::insertSubstitutions(QStringLiteral("Arial"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                                   {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")});
        QFont::insertSubstitutions(QStringLiteral("Courier New"),
                                   {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")});
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    });
}

QFont MakeQFont(const Font& font)
{
    InstallFontSubstitutions();
    QFont result(QString::fromStdString(font.Name));
    result.setPointSizeF(font.Size > 0 ? font.Size : 1);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.Strikethrough);
    return result;
}

QPaintDevice* MeasuringDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 96 dots per inch; the device rounds dots per metre back to whole dots per inch.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return &device;
}

}  // namespace pagestead
