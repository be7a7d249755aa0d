/*
 * Draws every picture of the layout editor with QPainter calls instead of loading image files.
 * Object kinds go through PaintObjectKind, which maps any box onto a 48 x 48 design space and
 * paints a gradient tile before DrawKindSymbol adds the kind's white symbol; ObjectKindPicture and
 * ObjectKindCursor wrap that in a pixmap. ToolbarPicture and EditorToolPicture each draw on a 20 x
 * 20 canvas chosen by a string key and return a null pixmap for an unknown key. EditorToolPicture
 * hands the table structure keys to ToolbarPicture, so both toolbars share those symbols. A
 * disabled flag swaps the colours for pale ones or white.
 */
#include "wizard/ObjectArtwork.h"

#include "wizard/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace pagestead {

namespace {

// Palette of the page toolbar pictures: INK for outlines, ACCENT for highlights, ADD for growing
// or inserting marks, REMOVE for shrinking, deleting or striking out, and FAINT in place of all of
// them when a picture is disabled.
const QColor INK(0x1E, 0x29, 0x3B);
const QColor FAINT(0xB6, 0xC0, 0xCE);
const QColor ACCENT(0x25, 0x63, 0xEB);
const QColor ADD(0x16, 0xA3, 0x4A);
const QColor REMOVE(0xDC, 0x26, 0x26);

// Look of one object kind: its caption in the Objects list and the two ends of the tile's vertical
// gradient. The bottom colour is also handed to DrawKindSymbol, which uses it for shapes cut out
// of the white symbol.
struct KindLook {
    const char* caption;
    QColor top;
    QColor bottom;
};

// Indexed by kind code, so the order of the rows must match the cases of DrawKindSymbol's switch
// (0 text through 6 slide show).
const std::array<KindLook, OBJECT_KIND_COUNT> KINDS = {{
    {"Text", QColor(0x60, 0xA5, 0xFA), QColor(0x25, 0x63, 0xEB)},
    {"Image", QColor(0x34, 0xD3, 0x99), QColor(0x05, 0x96, 0x69)},
    {"Flash animation", QColor(0xFB, 0x92, 0x3C), QColor(0xDC, 0x26, 0x26)},
    {"Video/Sound", QColor(0xC0, 0x84, 0xFC), QColor(0x7C, 0x3A, 0xED)},
    {"Table", QColor(0x2D, 0xD4, 0xBF), QColor(0x0D, 0x94, 0x88)},
    {"Image Browser", QColor(0xF4, 0x72, 0xB6), QColor(0xDB, 0x27, 0x77)},
    {"SlideShow", QColor(0x81, 0x8C, 0xF8), QColor(0x43, 0x38, 0xCA)},
}};

// The white symbols of the kinds, drawn in a 48 x 48 box on their tile.
void DrawKindSymbol(QPainter& p, int kind, const QColor& tile)
{
    const QColor white = Qt::white;
    // Default pen for the outlined symbols; the cases that draw filled shapes switch to NoPen
    // themselves.
    p.setPen(Stroke(white, 3));
    p.setBrush(Qt::NoBrush);
    // Coordinates are in the 48 x 48 space set up by PaintObjectKind's translate and scale, so no
    // case needs to know the real pixel size.
    switch (kind) {
    case 0: {  // text: a capital and lines of a paragraph
        QFont font = p.font();
        font.setFamily(QStringLiteral("Liberation Serif"));
        font.setPixelSize(22);
        font.setBold(true);
        p.setFont(font);
        // The T takes the upper left corner, so the two short lines at y 14 and 22 run beside it
        // and the two at y 30 and 37 run below it like a paragraph.
        p.drawText(QRectF(9, 8, 16, 20), Qt::AlignCenter, QStringLiteral("T"));
        p.drawLine(QPointF(27, 14), QPointF(39, 14));
        p.drawLine(QPointF(27, 22), QPointF(39, 22));
        p.drawLine(QPointF(10, 30), QPointF(39, 30));
        p.drawLine(QPointF(10, 37), QPointF(31, 37));
        break;
    }
    case 1: {  // image: a landscape with a sun
        p.setPen(Stroke(white, 2.5));
        p.drawRoundedRect(QRectF(8, 10, 32, 28), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QPointF(31, 18), 3.2, 3.2);
        // One closed polygon whose bottom corners sit at 9.5 and 38.5, just inside the inner edge
        // of the frame's 2.5 wide stroke (8 + 1.25 = 9.25), so the fill stays within the outline.
        QPainterPath hills;
        hills.moveTo(9.5, 36.5);
        hills.lineTo(19, 23);
        hills.lineTo(25, 31);
        hills.lineTo(29, 26.5);
        hills.lineTo(38.5, 36.5);
        hills.closeSubpath();
        p.drawPath(hills);
        break;
    }
    case 2: {  // Flash animation: a bolt on a strip of film
        p.setPen(Stroke(white, 2.2));
        p.drawRoundedRect(QRectF(8, 9, 32, 30), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        // Four sprocket holes on each side at y 12.5, 19, 25.5 and 32; each is 3.2 tall, so the
        // last ends at 35.2, inside the strip's bottom edge at 39.
        for (int i = 0; i < 4; ++i) {
            p.drawRect(QRectF(11, 12.5 + i * 6.5, 2.6, 3.2));
            p.drawRect(QRectF(34.4, 12.5 + i * 6.5, 2.6, 3.2));
        }
        QPainterPath bolt;
        bolt.moveTo(26.5, 11);
        bolt.lineTo(17.5, 26);
        bolt.lineTo(23.5, 26);
        bolt.lineTo(21, 37);
        bolt.lineTo(30.5, 21.5);
        bolt.lineTo(24.5, 21.5);
        bolt.closeSubpath();
        p.drawPath(bolt);
        break;
    }
    case 3: {  // video or sound: a play button with sound waves
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QPointF(20, 24), 12, 12);
        // The triangle is filled with the tile's bottom colour so it looks cut out of the white
        // disc; this is why the caller passes the tile colour in.
        p.setBrush(tile);
        QPainterPath play;
        play.moveTo(16.5, 17.5);
        play.lineTo(26.5, 24);
        play.lineTo(16.5, 30.5);
        play.closeSubpath();
        p.drawPath(play);
        p.setPen(Stroke(white, 2.6));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree: a start of -50 and a span of 100 degrees
        // give an arc facing right around 3 o'clock, and the larger rectangle on the next line
        // gives the outer wave.
        p.drawArc(QRectF(24, 14, 16, 20), -50 * 16, 100 * 16);
        p.drawArc(QRectF(25, 9, 20, 30), -50 * 16, 100 * 16);
        break;
    }
    case 4: {  // table: a grid with a header row
        const QRectF table(8, 10, 32, 28);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        QPainterPath header;
        header.addRoundedRect(table, 4, 4);
        // The header row is the filled rounded table clipped to its top 8 units (y 10 to 18), so
        // it keeps the rounded top corners but has a straight bottom edge; save and restore drop
        // the clip before the outline is drawn.
        p.save();
        p.setClipRect(QRectF(table.left(), table.top(), table.width(), 8));
        p.drawPath(header);
        p.restore();
        p.setPen(Stroke(white, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(table, 4, 4);
        // One row divider at y 28 and two column dividers that start at the header's bottom edge,
        // y 18.
        p.drawLine(QPointF(8, 28), QPointF(40, 28));
        p.drawLine(QPointF(19, 18), QPointF(19, 38));
        p.drawLine(QPointF(29, 18), QPointF(29, 38));
        break;
    }
    case 5: {  // image browser: a gallery of thumbnails
        p.setPen(Qt::NoPen);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column) {
                // Thumbnails start at 9 and 25 on each axis and are 13 wide with a 3 unit gap, so
                // the grid covers 9 to 38.
                const QRectF thumb(9 + column * 16, 9 + row * 16, 13, 13);
                p.setBrush(white);
                p.drawRoundedRect(thumb, 2.5, 2.5);
                // Each hill is cut out in the tile colour, like the play triangle.
                p.setBrush(tile);
                QPainterPath hill;
                hill.moveTo(thumb.left() + 2, thumb.bottom() - 2);
                hill.lineTo(thumb.left() + 6, thumb.top() + 6);
                hill.lineTo(thumb.right() - 2, thumb.bottom() - 2);
                hill.closeSubpath();
                p.drawPath(hill);
            }
        }
        break;
    }
    case 6: {  // slide show: a screen on its stand with the next arrow
        p.setPen(Stroke(white, 2.4));
        // The bar across the top is wider than the screen below it, and the stand branches into
        // two legs at y 35.
        p.drawLine(QPointF(7, 9.5), QPointF(41, 9.5));
        p.drawRoundedRect(QRectF(9.5, 9.5, 29, 21), 2, 2);
        p.drawLine(QPointF(24, 30.5), QPointF(24, 35));
        p.drawLine(QPointF(24, 35), QPointF(17, 41));
        p.drawLine(QPointF(24, 35), QPointF(31, 41));
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        QPainterPath next;
        next.moveTo(20.5, 14.5);
        next.lineTo(29, 20);
        next.lineTo(20.5, 25.5);
        next.closeSubpath();
        p.drawPath(next);
        break;
    }
    // Reached for codes outside 0 to 6; PaintObjectKind pairs it with a grey tile, and it uses the
    // painter's current font at 26 pixels.
    default: {
        QFont font = p.font();
        font.setPixelSize(26);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 48, 48), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
}

// An arrow head at tip pointing in direction (dx, dy), each -1, 0 or 1.
void ArrowHead(QPainter& p, QPointF tip, int dx, int dy)
{
    // Two 3 unit strokes run back from the tip at 45 degrees; e.g. dx = 1 at tip (10, 10) draws to
    // (7, 7) and (7, 13). When dx is non-zero, dy is not read.
    const qreal s = 3;
    if (dx != 0) {
        p.drawLine(tip, tip + QPointF(-dx * s, -s));
        p.drawLine(tip, tip + QPointF(-dx * s, s));
    } else {
        p.drawLine(tip, tip + QPointF(-s, -dy * s));
        p.drawLine(tip, tip + QPointF(s, -dy * s));
    }
}

// A plus or a minus sign centred at (x, y).
void Sign(QPainter& p, QPointF centre, bool plus, const QColor& colour)
{
    // Sets its own pen, so a caller that draws more afterwards has to set the pen again.
    p.setPen(Stroke(colour, 2));
    p.drawLine(centre + QPointF(-3, 0), centre + QPointF(3, 0));
    if (plus)
        p.drawLine(centre + QPointF(0, -3), centre + QPointF(0, 3));
}

// The page transition: two overlapping pages, the front one fading in with sparkles; with
// no transition the pages are plain and struck through.
void DrawEffect(QPainter& p, bool on, bool enabled)
{
    // The back page keeps one outline colour whether on or off; only the front page's colour tells
    // on (ACCENT) from off.
    const QColor back = enabled ? QColor(0x94, 0xA3, 0xB8) : FAINT;
    const QColor front = enabled ? (on ? ACCENT : QColor(0x64, 0x74, 0x8B)) : FAINT;
    p.setPen(Stroke(back, 1.4));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2, 2.5, 11, 13), 1.5, 1.5);
    p.setPen(Stroke(front, 1.6));
    // Only the enabled "on" face gets a gradient fill; otherwise the front page keeps the white
    // brush set for the back page.
    if (on && enabled) {
        QLinearGradient fill(6, 5, 17, 18);
        fill.setColorAt(0, QColor(0xDB, 0xEA, 0xFE));
        fill.setColorAt(1, QColor(0x93, 0xC5, 0xFD));
        p.setBrush(fill);
    }
    p.drawRoundedRect(QRectF(6.5, 5.5, 11, 13), 1.5, 1.5);
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(enabled ? QColor(0xF5, 0x9E, 0x0B) : FAINT);
        QPainterPath star;
        // A four-pointed sparkle at the front page's top right corner: each quadTo bends toward
        // the centre c, pinching the sides in between the four tips 3.5 units out.
        const QPointF c(16.5, 4.5);
        star.moveTo(c + QPointF(0, -3.5));
        star.quadTo(c, c + QPointF(3.5, 0));
        star.quadTo(c, c + QPointF(0, 3.5));
        star.quadTo(c, c + QPointF(-3.5, 0));
        star.quadTo(c, c + QPointF(0, -3.5));
        p.drawPath(star);
    } else {
        // With no transition, a diagonal strike runs from the bottom left to the top right across
        // both pages.
        p.setPen(Stroke(enabled ? REMOVE : FAINT, 1.8));
        p.drawLine(QPointF(3, 18), QPointF(18, 3));
    }
}

}  // namespace

QString ObjectKindCaption(int kind)
{
    // An out-of-range code gives a null QString rather than reading past the table.
    if (kind < 0 || kind >= OBJECT_KIND_COUNT)
        return {};
    // The captions are ASCII literals, so reading them as Latin-1 keeps them unchanged.
    return QString::fromLatin1(KINDS[static_cast<std::size_t>(kind)].caption);
}

void PaintObjectKind(QPainter& painter, int kind, const QRectF& box)
{
    // An unknown code gets a fixed grey gradient and falls into DrawKindSymbol's question mark
    // case.
    const bool known = kind >= 0 && kind < OBJECT_KIND_COUNT;
    const QColor top = known ? KINDS[static_cast<std::size_t>(kind)].top : QColor(0xCB, 0xD5, 0xE1);
    const QColor bottom = known ? KINDS[static_cast<std::size_t>(kind)].bottom : QColor(0x94, 0xA3, 0xB8);
    // save and restore keep the translate, scale, hints, pen, brush and font set here and in
    // DrawKindSymbol from reaching the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The shorter side keeps the tile square and centred; e.g. a 96 x 64 box gives side 64, an
    // offset of (16, 0) and a scale of 64 / 48 = 1.333.
    const qreal side = std::min(box.width(), box.height());
    painter.translate(box.center() - QPointF(side / 2, side / 2));
    painter.scale(side / 48.0, side / 48.0);
    QLinearGradient fill(0, 0, 0, 48);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The tile is 46 units wide with a 1 unit margin inside the 48 unit square.
    painter.drawRoundedRect(QRectF(1, 1, 46, 46), 11, 11);
    DrawKindSymbol(painter, kind, bottom);
    painter.restore();
}

QPixmap ObjectKindPicture(int kind, int size, qreal ratio)
{
    // The painted box is the whole size x size logical area.
    QPixmap pixmap = Canvas(QSize(size, size), ratio);
    QPainter p(&pixmap);
    PaintObjectKind(p, kind, QRectF(0, 0, size, size));
    return pixmap;
}

QCursor ObjectKindCursor(int kind, qreal ratio)
{
    // The hot spot (20, 20) is the middle of the 40 unit picture, so the pointer holds the tile by
    // its centre.
    return QCursor(ObjectKindPicture(kind, 40, ratio), 20, 20);
}

QPixmap ToolbarPicture(const QString& name, bool enabled, qreal ratio)
{
    QPixmap pixmap = Canvas(QSize(20, 20), ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Each colour is chosen once here; the drawing below never tests enabled again except for
    // fills.
    const QColor ink = enabled ? INK : FAINT;
    const QColor add = enabled ? ADD : FAINT;
    const QColor remove = enabled ? REMOVE : FAINT;
    const QColor accent = enabled ? ACCENT : FAINT;
    p.setPen(Stroke(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    // The cell symbols: an object of one cell and the cell it grows into or gives up.
    const auto cellPair = [&](bool horizontal, bool grow) {
        const QRectF first = horizontal ? QRectF(1.5, 5.5, 7, 9) : QRectF(5.5, 1.5, 9, 7);
        const QRectF second = horizontal ? QRectF(11.5, 5.5, 7, 9) : QRectF(5.5, 11.5, 9, 7);
        p.setPen(Stroke(ink, 1.4));
        p.setBrush(enabled ? QColor(0xD3, 0xEA, 0xFB) : Qt::white);
        // united() spans both cells, so the merged object is one filled box; e.g. horizontally 1.5
        // to 8.5 and 11.5 to 18.5 unite to 1.5 to 18.5.
        p.drawRect(grow ? first : first.united(second));
        p.setBrush(Qt::NoBrush);
        if (grow) {
            p.setPen(QPen(ink, 1.2, Qt::DotLine));
            p.drawRect(second);
        } else {
            p.setPen(QPen(ink, 1.2));
            if (horizontal)
                p.drawLine(QPointF(11.5, 5.5), QPointF(11.5, 14.5));
            else
                p.drawLine(QPointF(5.5, 11.5), QPointF(14.5, 11.5));
        }
        // The arrow is 5 units long, centred on the second cell, with its head at the end it
        // points to.
        p.setPen(Stroke(grow ? add : remove, 1.6));
        const QPointF centre = second.center();
        if (horizontal) {
            // dx is -1 when shrinking, so the arrow points back toward the first cell.
            const int dx = grow ? 1 : -1;
            p.drawLine(centre - QPointF(dx * 2.5, 0), centre + QPointF(dx * 2.5, 0));
            ArrowHead(p, centre + QPointF(dx * 2.5, 0), dx, 0);
        } else {
            const int dy = grow ? 1 : -1;
            p.drawLine(centre - QPointF(0, dy * 2.5), centre + QPointF(0, dy * 2.5));
            ArrowHead(p, centre + QPointF(0, dy * 2.5), 0, dy);
        }
    };
    // The row and column symbols: three rows or columns, one of them marked.
    const auto lines = [&](bool rows, bool plus) {
        p.setPen(Stroke(ink, 1.4));
        for (int i = 0; i < 3; ++i) {
            const QRectF band = rows ? QRectF(1.5, 1.5 + i * 4.5, 11, 4.5) : QRectF(1.5 + i * 4.5, 1.5, 4.5, 11);
            p.setBrush(i == 2 ? (plus ? QColor(0xDC, 0xFC, 0xE7) : QColor(0xFE, 0xE2, 0xE2)) : Qt::white);
            // A disabled picture overrides the tint, leaving all three bands white.
            if (!enabled)
                p.setBrush(Qt::white);
            p.drawRect(band);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(plus ? add : remove);
        // Centre 14.5 and radius 5 reach 19.5, just inside the 20 unit canvas.
        p.drawEllipse(QPointF(14.5, 14.5), 5, 5);
        Sign(p, QPointF(14.5, 14.5), plus, Qt::white);
    };
    if (name == QLatin1String("EditObj")) {
        QPainterPath pencil;
        pencil.moveTo(4, 16);
        pencil.lineTo(5, 12);
        pencil.lineTo(13.5, 3.5);
        pencil.lineTo(16.5, 6.5);
        pencil.lineTo(8, 15);
        pencil.closeSubpath();
        p.setBrush(enabled ? QColor(0xFD, 0xE6, 0x8A) : Qt::white);
        p.drawPath(pencil);
        p.drawLine(QPointF(11.5, 5.5), QPointF(14.5, 8.5));
        p.setPen(Stroke(accent, 1.5));
        p.drawLine(QPointF(10, 17.5), QPointF(17, 17.5));
    } else if (name == QLatin1String("Aspect")) {
        // A cell with a thick coloured border and a rounded inner panel.
        p.setPen(QPen(accent, 3));
        p.setBrush(enabled ? QColor(0xDB, 0xEA, 0xFE) : Qt::white);
        p.drawRoundedRect(QRectF(3, 3, 14, 14), 3, 3);
        p.setPen(Stroke(ink, 1.3));
        p.drawLine(QPointF(7, 8.5), QPointF(13, 8.5));
        p.drawLine(QPointF(7, 11.5), QPointF(11, 11.5));
    } else if (name == QLatin1String("AlignObj")) {
        // A frame with a centred accent square and four ticks crossing the frame's edges at its
        // midlines.
        p.drawRect(QRectF(2.5, 2.5, 15, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawRoundedRect(QRectF(6, 6, 8, 8), 1.5, 1.5);
        p.setPen(Stroke(ink, 1.2));
        p.drawLine(QPointF(10, 0.5), QPointF(10, 4));
        p.drawLine(QPointF(10, 16), QPointF(10, 19.5));
        p.drawLine(QPointF(0.5, 10), QPointF(4, 10));
        p.drawLine(QPointF(16, 10), QPointF(19.5, 10));
    } else if (name == QLatin1String("MergeHor")) {
        cellPair(true, true);
    } else if (name == QLatin1String("UnMergeHor")) {
        cellPair(true, false);
    } else if (name == QLatin1String("MergeVer")) {
        cellPair(false, true);
    } else if (name == QLatin1String("UnMergeVer")) {
        cellPair(false, false);
    } else if (name == QLatin1String("Str_AddRowAt")) {
        lines(true, true);
    } else if (name == QLatin1String("Str_DelRowAt")) {
        lines(true, false);
    } else if (name == QLatin1String("Str_AddCol")) {
        lines(false, true);
    } else if (name == QLatin1String("Str_DelCol")) {
        lines(false, false);
    } else if (name == QLatin1String("EffectOn") || name == QLatin1String("EffectOff")) {
        // Both names share DrawEffect; only EffectOn draws the sparkle and gradient, EffectOff the
        // strike.
        DrawEffect(p, name == QLatin1String("EffectOn"), enabled);
    } else {
        // An unknown name returns a null pixmap, and the canvas drawn on so far is discarded.
        return {};
    }
    return pixmap;
}

namespace {

constexpr int EDITOR_PICTURE_SIZE = 20;

// A letter of the attribute buttons, drawn in the picture's middle.
void PaintLetter(QPainter& painter, const QString& letter, bool bold, bool italic, bool underline, const QRectF& box)
{
    // The font is built fresh rather than taken from the painter, with its pixel size equal to the
    // box height, so the letter fills its box; e.g. the full 20 unit box gives a 20 pixel letter.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(static_cast<int>(box.height()));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, letter);
}

}  // namespace

QPixmap EditorToolPicture(const QString& key, bool enabled, qreal ratio)
{
    // The table's rows, columns and spans change as the page grid's do.
    static const std::pair<const char*, const char*> PAGE_EDITOR[] = {
        {"AddRow", "Str_AddRowAt"}, {"DelRow", "Str_DelRowAt"},   {"AddCol", "Str_AddCol"},
        {"DelCol", "Str_DelCol"},   {"MergeHor", "MergeHor"},     {"UnMergeHor", "UnMergeHor"},
        {"MergeVer", "MergeVer"},   {"UnMergeVer", "UnMergeVer"},
    };
    // Keys found here are drawn by ToolbarPicture under the page toolbar's name, so both toolbars
    // show the same table symbols with the same disabled colours.
    for (const auto& [own, page] : PAGE_EDITOR) {
        if (key == QLatin1String(own))
            return ToolbarPicture(QString::fromLatin1(page), enabled, ratio);
    }
    QPixmap pixmap = Canvas(QSize(EDITOR_PICTURE_SIZE, EDITOR_PICTURE_SIZE), ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Uses its own two colours instead of the shared palette; a disabled accent falls back to the
    // pale ink.
    const QColor ink = enabled ? QColor(0x33, 0x41, 0x55) : QColor(0xCB, 0xD5, 0xE1);
    const QColor accent = enabled ? QColor(0x25, 0x63, 0xEB) : ink;
    painter.setPen(Stroke(ink, 1.6));
    const QRectF full(0, 0, EDITOR_PICTURE_SIZE, EDITOR_PICTURE_SIZE);
    // Draws horizontal strokes 3.5 units apart from y 5, one per pair of x ends; four pairs reach
    // y 15.5.
    const auto lines = [&](std::initializer_list<std::pair<double, double>> spans) {
        double y = 5;
        for (const auto& [from, to] : spans) {
            painter.drawLine(QPointF(from, y), QPointF(to, y));
            y += 3.5;
        }
    };
    if (key == QLatin1String("Cut")) {
        painter.drawEllipse(QPointF(6, 15), 2.5, 2.5);
        painter.drawEllipse(QPointF(14, 15), 2.5, 2.5);
        painter.drawLine(QPointF(7.5, 13), QPointF(14, 3));
        painter.drawLine(QPointF(12.5, 13), QPointF(6, 3));
    } else if (key == QLatin1String("Copy")) {
        painter.drawRoundedRect(QRectF(3, 3, 9, 11), 1.5, 1.5);
        painter.drawRoundedRect(QRectF(8, 7, 9, 11), 1.5, 1.5);
    } else if (key == QLatin1String("Paste")) {
        painter.drawRoundedRect(QRectF(4, 4, 12, 14), 1.5, 1.5);
        painter.setPen(Stroke(accent, 1.6));
        painter.drawRoundedRect(QRectF(7, 2, 6, 4), 1, 1);
    } else if (key == QLatin1String("Undo")) {
        QPainterPath path(QPointF(5, 8));
        path.cubicTo(QPointF(10, 3), QPointF(18, 6), QPointF(15, 15));
        painter.drawPath(path);
        painter.drawLine(QPointF(5, 8), QPointF(5, 3.5));
        painter.drawLine(QPointF(5, 8), QPointF(9.5, 8.5));
    } else if (key == QLatin1String("Link")) {
        painter.setPen(Stroke(accent, 1.8));
        painter.drawRoundedRect(QRectF(2, 7, 9, 6), 3, 3);
        painter.drawRoundedRect(QRectF(9, 7, 9, 6), 3, 3);
    } else if (key == QLatin1String("Image")) {
        painter.drawRoundedRect(QRectF(2.5, 4, 15, 12), 1.5, 1.5);
        painter.setPen(Stroke(accent, 1.4));
        painter.drawPolyline(
            QPolygonF{QPointF(4, 14), QPointF(8, 9), QPointF(11, 12), QPointF(13, 10), QPointF(16, 14)});
        painter.drawEllipse(QPointF(13, 7.5), 1.2, 1.2);
    } else if (key == QLatin1String("Counter")) {
        painter.drawRoundedRect(QRectF(1.5, 5, 17, 10), 2, 2);
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(8);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(accent);
        // The text is centred in the whole canvas, so it lands inside the box drawn at y 5 to 15.
        painter.drawText(full, Qt::AlignCenter, QStringLiteral("123"));
    } else if (key == QLatin1String("HTML")) {
        painter.setPen(Stroke(accent, 1.6));
        painter.drawPolyline(QPolygonF{QPointF(6, 5), QPointF(2, 10), QPointF(6, 15)});
        painter.drawPolyline(QPolygonF{QPointF(14, 5), QPointF(18, 10), QPointF(14, 15)});
        painter.setPen(Stroke(ink, 1.6));
        painter.drawLine(QPointF(11.5, 4), QPointF(8.5, 16));
    } else if (key == QLatin1String("RollOver")) {
        // Three full lines of text with an upward accent arrow beside them.
        lines({{2, 12}, {2, 12}, {2, 12}});
        painter.setPen(Stroke(accent, 1.6));
        painter.drawLine(QPointF(14, 15), QPointF(14, 4));
        painter.drawPolyline(QPolygonF{QPointF(11.5, 6.5), QPointF(14, 4), QPointF(16.5, 6.5)});
    } else if (key == QLatin1String("Bold")) {
        PaintLetter(painter, QStringLiteral("B"), true, false, false, full);
    } else if (key == QLatin1String("Italic")) {
        PaintLetter(painter, QStringLiteral("I"), false, true, false, full);
    } else if (key == QLatin1String("Under")) {
        PaintLetter(painter, QStringLiteral("U"), false, false, true, full);
    } else if (key == QLatin1String("FColor")) {
        // The letter's box is raised to -2 to 15 to leave room for the colour bar at y 16 to 19.
        PaintLetter(painter, QStringLiteral("A"), true, false, false, QRectF(0, -2, 20, 17));
        painter.fillRect(QRectF(3, 16, 14, 3), enabled ? QColor(0xDC, 0x26, 0x26) : ink);
    } else if (key == QLatin1String("Sup") || key == QLatin1String("Sub")) {
        // The x fills the left 13 units; the small 2 goes into the top or the bottom half of the
        // right strip, depending on the key.
        PaintLetter(painter, QStringLiteral("x"), false, false, false, QRectF(0, 2, 13, 16));
        painter.setPen(accent);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(9);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(key == QLatin1String("Sup") ? QRectF(11, 0, 8, 10) : QRectF(11, 10, 8, 10), Qt::AlignCenter,
                         QStringLiteral("2"));
    } else if (key == QLatin1String("Left")) {
        // The start and end x of each line show left, centred, right or full alignment.
        lines({{2, 18}, {2, 12}, {2, 18}, {2, 10}});
    } else if (key == QLatin1String("Center")) {
        lines({{2, 18}, {5, 15}, {2, 18}, {6, 14}});
    } else if (key == QLatin1String("Right")) {
        lines({{2, 18}, {8, 18}, {2, 18}, {10, 18}});
    } else if (key == QLatin1String("Justify")) {
        lines({{2, 18}, {2, 18}, {2, 18}, {2, 18}});
    } else if (key == QLatin1String("Margin")) {
        // A cell and, inside it, the room its text keeps from the edges.
        painter.drawRect(QRectF(2.5, 2.5, 15, 15));
        painter.setPen(QPen(accent, 1.2, Qt::DashLine));
        painter.drawRect(QRectF(6.5, 6.5, 7, 7));
    } else if (key == QLatin1String("BorderWidth")) {
        painter.drawLine(QPointF(3, 4.5), QPointF(17, 4.5));
        painter.setPen(Stroke(ink, 2.6));
        painter.drawLine(QPointF(3, 9.5), QPointF(17, 9.5));
        painter.setPen(Stroke(ink, 4));
        painter.drawLine(QPointF(3, 15.5), QPointF(17, 15.5));
    } else if (key == QLatin1String("BorderColor")) {
        // A grid of four cells over the colour its lines take.
        painter.drawRect(QRectF(3, 2, 14, 11));
        painter.drawLine(QPointF(10, 2), QPointF(10, 13));
        painter.drawLine(QPointF(3, 7.5), QPointF(17, 7.5));
        painter.fillRect(QRectF(3, 16, 14, 3), enabled ? QColor(0x16, 0xA3, 0x4A) : ink);
    } else if (key == QLatin1String("BackColor")) {
        // A filled cell over the colour it is filled with.
        painter.setBrush(enabled ? QColor(0xFD, 0xE6, 0x8A) : QColor(Qt::white));
        painter.drawRect(QRectF(3, 2, 14, 11));
        painter.fillRect(QRectF(3, 16, 14, 3), enabled ? QColor(0xD9, 0x77, 0x06) : ink);
    } else if (key == QLatin1String("A_Top") || key == QLatin1String("A_Middle") || key == QLatin1String("A_Bottom")) {
        // Two lines of text at the top, the middle or the bottom of a cell.
        painter.setPen(Stroke(ink, 1.2));
        painter.drawRect(QRectF(2.5, 2.5, 15, 15));
        // The three tops keep the two-line block 3.5 units from the frame: 6 under the top at 2.5,
        // 8.75 putting the block 8.75 to 11.25 around the centre at 10, and 11.5 ending at 14, 3.5
        // above the bottom at 17.5.
        const double top = key == QLatin1String("A_Top") ? 6 : key == QLatin1String("A_Middle") ? 8.75 : 11.5;
        painter.setPen(Stroke(accent, 1.6));
        painter.drawLine(QPointF(6, top), QPointF(14, top));
        painter.drawLine(QPointF(6, top + 2.5), QPointF(11.5, top + 2.5));
    } else {
        // An unknown key returns a null pixmap.
        return {};
    }
    return pixmap;
}

}  // namespace pagestead
