// Draws the four themed button bitmaps, pixel by pixel so that the files come out the same
// with any Qt version, into the folder given as the only argument.
//
// Each bitmap is 18 x 18 pixels: 8-pixel corners around a 2-pixel middle band, which the
// button stretches. The fill changes only from row to row and the middle band (rows and
// columns 8 and 9) is uniform, so the stretched pieces join without seams. The pixels
// outside the rounded frame are transparent: the button's own colour shows there.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <optional>

namespace {

constexpr int SIZE = 18;
constexpr int LAST = SIZE - 1;

struct LookColours {
    const char* name;
    QRgb border;
    QRgb top;                         // first inner row
    QRgb middle;                      // the middle band
    QRgb bottom;                      // last inner row
    std::optional<QRgb> ring;         // a one-pixel ring inside the frame
    std::optional<QRgb> innerShadow;  // the inner row and column along the top and left
};

QRgb mix(QRgb from, QRgb to, double t)
{
    const auto channel = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)), channel(qBlue(from), qBlue(to)));
}

// The fill of an inner row: a gradient from the top to the band, the band, a gradient to
// the bottom.
QRgb rowFill(const LookColours& look, int y)
{
    if (y <= 7)
        return mix(look.top, look.middle, (y - 1) / 7.0);
    if (y <= 9)
        return look.middle;
    return mix(look.middle, look.bottom, (y - 9) / 7.0);
}

bool isFrame(int x, int y)
{
    const bool edgeColumn = x == 0 || x == LAST;
    const bool edgeRow = y == 0 || y == LAST;
    if (edgeColumn && edgeRow)
        return false;
    if (edgeRow)
        return x >= 2 && x <= LAST - 2;
    if (edgeColumn)
        return y >= 2 && y <= LAST - 2;
    return (x == 1 || x == LAST - 1) && (y == 1 || y == LAST - 1);
}

// The pixels that round the corners off: the frame colour, faint.
bool isCornerShade(int x, int y)
{
    const bool nearColumn = x == 1 || x == LAST - 1;
    const bool nearRow = y == 1 || y == LAST - 1;
    const bool edgeColumn = x == 0 || x == LAST;
    const bool edgeRow = y == 0 || y == LAST;
    return (nearColumn && edgeRow) || (edgeColumn && nearRow);
}

bool isOutside(int x, int y)
{
    return (x == 0 || x == LAST) && (y == 0 || y == LAST);
}

bool touchesFrame(int x, int y)
{
    return x == 1 || x == LAST - 1 || y == 1 || y == LAST - 1;
}

QImage draw(const LookColours& look)
{
    QImage image(SIZE, SIZE, QImage::Format_ARGB32);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            QRgb pixel = rowFill(look, y);
            if (isOutside(x, y))
                pixel = qRgba(0, 0, 0, 0);
            else if (isCornerShade(x, y))
                pixel = qRgba(qRed(look.border), qGreen(look.border), qBlue(look.border), 0x50);
            else if (isFrame(x, y))
                pixel = look.border;
            else if (look.ring && touchesFrame(x, y))
                pixel = *look.ring;
            else if (look.innerShadow && (x == 1 || y == 1))
                pixel = *look.innerShadow;
            image.setPixel(x, y, pixel);
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const LookColours looks[] = {
        {"BMP_BTN_Up", qRgb(0x70, 0x80, 0x94), qRgb(0xFF, 0xFF, 0xFF), qRgb(0xEF, 0xEF, 0xEA), qRgb(0xD8, 0xD6, 0xCC),
         std::nullopt, std::nullopt},
        {"BMP_BTN_Down", qRgb(0x5C, 0x6A, 0x7C), qRgb(0xCF, 0xCD, 0xC3), qRgb(0xE0, 0xDF, 0xD7), qRgb(0xEC, 0xEB, 0xE5),
         std::nullopt, qRgb(0xB9, 0xB7, 0xAD)},
        {"BMP_BTN_Over", qRgb(0x70, 0x80, 0x94), qRgb(0xFF, 0xFF, 0xFF), qRgb(0xF7, 0xF7, 0xF3), qRgb(0xE0, 0xDE, 0xD4),
         qRgb(0xF2, 0xB2, 0x4A), std::nullopt},
        {"BMP_BTN_Disabled", qRgb(0xC2, 0xC0, 0xB6), qRgb(0xF4, 0xF3, 0xEE), qRgb(0xF4, 0xF3, 0xEE),
         qRgb(0xF4, 0xF3, 0xEE), std::nullopt, std::nullopt},
    };
    for (const LookColours& look : looks) {
        const QString path = folder.filePath(QString::fromLatin1(look.name) + QStringLiteral(".png"));
        if (!draw(look).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
