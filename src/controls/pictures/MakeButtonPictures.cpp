// Draws the four themed button bitmaps, pixel by pixel so that the files come out the same
// with any Qt version, into the folder given as the only argument.
//
// Each bitmap is 18 x 18 pixels: 8-pixel corners around a 2-pixel middle band, which the
// button stretches. The looks are flat, as the window's side bar: one fill, a one-pixel
// border and corners rounded with a radius of 4 pixels. The fill is light in every look, so
// that the dark caption and the focus ring the button draws 3 pixels inside its edges stay
// readable whatever the palette; the pixels outside the rounded corners are transparent (the
// button's own colour shows there) and the curve itself is anti-aliased.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

constexpr int SIZE = 18;
constexpr double RADIUS = 4.0;  // of the outer edge, pixels
constexpr int SAMPLES = 8;      // per pixel and axis, for the coverage of the curve

struct LookColours {
    const char* name;
    QRgb border;
    QRgb fill;
};

// Whether the point (pixels, from the top-left corner of the bitmap) lies inside the square
// inset by the given width, whose corners are rounded with RADIUS less the inset.
bool inside(double x, double y, double inset)
{
    const double low = inset;
    const double high = SIZE - inset;
    if (x < low || x > high || y < low || y > high)
        return false;
    const double radius = RADIUS - inset;
    const double cx = x < low + radius ? low + radius : x > high - radius ? high - radius : x;
    const double cy = y < low + radius ? low + radius : y > high - radius ? high - radius : y;
    const double dx = x - cx;
    const double dy = y - cy;
    return dx * dx + dy * dy <= radius * radius;
}

// The share of the pixel's samples inside the rounded square inset by the width (0 to 1).
double coverage(int px, int py, double inset)
{
    int count = 0;
    for (int sy = 0; sy < SAMPLES; ++sy) {
        for (int sx = 0; sx < SAMPLES; ++sx) {
            if (inside(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES, inset))
                ++count;
        }
    }
    return static_cast<double>(count) / (SAMPLES * SAMPLES);
}

QImage draw(const LookColours& look)
{
    QImage image(SIZE, SIZE, QImage::Format_ARGB32);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const double outer = coverage(x, y, 0.0);
            const double fill = coverage(x, y, 1.0);
            const double border = outer - fill;
            if (outer <= 0.0) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            // The border and fill shares of the pixel, mixed; its opacity is their sum.
            const auto channel = [&](int (*part)(QRgb)) {
                return static_cast<int>((part(look.border) * border + part(look.fill) * fill) / outer + 0.5);
            };
            image.setPixel(x, y,
                           qRgba(channel(qRed), channel(qGreen), channel(qBlue), static_cast<int>(outer * 255 + 0.5)));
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
    // Up: a white just tinted (set apart from a plain white surface) on a subtle slate border.
    // Over: a pale blue with a light blue border. Down: a deeper blue fill with the accent
    // blue border. Disabled: grey on grey, the border faint.
    const LookColours looks[] = {
        {"BMP_BTN_Up", qRgb(0xCB, 0xD5, 0xE1), qRgb(0xFC, 0xFD, 0xFE)},
        {"BMP_BTN_Down", qRgb(0x25, 0x63, 0xEB), qRgb(0xE0, 0xEB, 0xFC)},
        {"BMP_BTN_Over", qRgb(0x60, 0xA5, 0xFA), qRgb(0xEE, 0xF4, 0xFE)},
        {"BMP_BTN_Disabled", qRgb(0xE2, 0xE8, 0xF0), qRgb(0xF1, 0xF5, 0xF9)},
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
