/*
 * Draws every picture of the wizard's window with QPainter, sized in device-independent pixels and
 * made at the screen's pixel ratio. Each public function asks Canvas for a transparent pixmap,
 * paints on it with the shared colour constants and mostly with Stroke's round pens, and returns
 * it. Nothing is cached, so each call draws afresh. Private helpers draw the parts that more than
 * one picture needs: the section symbols, the page sheet and the drag pointer.
 * FolderPreviewPicture reuses TreePicture, and the style sheet repeats some of the constants'
 * values as hex colours.
 */
#include "wizard/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pagestead {

namespace {

// WindowStyleSheet writes several of these values again as hex text (#0f172a, #475569, #2563eb),
// so a change here does not carry over there by itself.
const QColor INK(0x0F, 0x17, 0x2A);
const QColor MUTED(0x47, 0x55, 0x69);
const QColor ACCENT(0x25, 0x63, 0xEB);
const QColor ACCENT_LIGHT(0x60, 0xA5, 0xFA);
const QColor SIDEBAR(0x17, 0x1E, 0x2F);  // the section buttons' BackColor too
const QColor PAGE(0xF8, 0xFA, 0xFC);

// The symbols of the six sections, drawn in a 24 x 24 box.
void DrawSectionSymbol(QPainter& p, int section, const QColor& colour)
{
    // The caller moves the painter to the box's top-left corner. Pen and brush are left changed on
    // return, which SectionPicture undoes with its save and restore.
    p.setPen(Stroke(colour));
    p.setBrush(Qt::NoBrush);
    // Sections 0 to 4 have their own symbols; 5 and every other value, negative ones included, get
    // the cloud of the default branch.
    switch (section) {
    case 0:  // general settings: sliders
        for (int i = 0; i < 3; ++i) {
            const qreal y = 6 + i * 6;
            p.drawLine(QPointF(4, y), QPointF(20, y));
            // Knob positions per bar: i 0 at x 8 (y 6), i 1 at x 15 (y 12), i 2 at x 11 (y 18), so
            // the three sliders look set to different values.
            const qreal x = (i == 1) ? 15 : (i == 0 ? 8 : 11);
            // The brush is set only for the filled knob and cleared right after, so the bars and
            // the next symbol stay unfilled.
            p.setBrush(colour);
            p.drawEllipse(QPointF(x, y), 2.4, 2.4);
            p.setBrush(Qt::NoBrush);
        }
        break;
    case 1:  // map: a tree of boxes
        p.drawRoundedRect(QRectF(8, 3, 8, 6), 1.5, 1.5);
        p.drawRoundedRect(QRectF(2, 15, 8, 6), 1.5, 1.5);
        p.drawRoundedRect(QRectF(14, 15, 8, 6), 1.5, 1.5);
        p.drawLine(QPointF(12, 9), QPointF(12, 12));
        p.drawLine(QPointF(6, 12), QPointF(18, 12));
        p.drawLine(QPointF(6, 12), QPointF(6, 15));
        p.drawLine(QPointF(18, 12), QPointF(18, 15));
        break;
    case 2: {  // pages: a sheet with a folded corner and lines
        QPainterPath sheet;
        sheet.moveTo(5, 2.5);
        sheet.lineTo(14, 2.5);
        sheet.lineTo(19, 7.5);
        sheet.lineTo(19, 21.5);
        sheet.lineTo(5, 21.5);
        sheet.closeSubpath();
        p.drawPath(sheet);
        p.drawLine(QPointF(14, 2.5), QPointF(14, 7.5));
        p.drawLine(QPointF(14, 7.5), QPointF(19, 7.5));
        p.drawLine(QPointF(8, 12), QPointF(16, 12));
        p.drawLine(QPointF(8, 16), QPointF(14, 16));
        break;
    }
    case 3:  // advanced: a gear
        p.drawEllipse(QPointF(12, 12), 3, 3);
        for (int i = 0; i < 8; ++i) {
            // Save and restore around each tooth keep the translation and rotation from piling up.
            // Tooth i is the segment from radius 6.5 to 9.5 turned by i × 45 degrees, giving eight
            // teeth around the full circle.
            p.save();
            p.translate(12, 12);
            p.rotate(i * 45);
            p.drawLine(QPointF(0, -6.5), QPointF(0, -9.5));
            p.restore();
        }
        p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
        break;
    case 4:  // web site: a browser window
        p.drawRoundedRect(QRectF(2.5, 4, 19, 16), 2.5, 2.5);
        p.drawLine(QPointF(2.5, 8.5), QPointF(21.5, 8.5));
        // From here the brush fills, so the two window dots come out solid while the frame drawn
        // before stays hollow.
        p.setBrush(colour);
        p.drawEllipse(QPointF(5.5, 6.3), 0.9, 0.9);
        p.drawEllipse(QPointF(8.3, 6.3), 0.9, 0.9);
        break;
    default: {  // upload: a cloud with an arrow
        QPainterPath cloud;
        cloud.moveTo(7, 18);
        cloud.cubicTo(2, 18, 2, 11, 7, 11);
        cloud.cubicTo(8, 5, 17, 5, 17.5, 11);
        cloud.cubicTo(22.5, 11, 22.5, 18, 17, 18);
        p.drawPath(cloud);
        // The arrow's shaft and both head strokes meet at (12, 12), pointing up into the cloud.
        p.drawLine(QPointF(12, 21), QPointF(12, 12));
        p.drawLine(QPointF(9, 15), QPointF(12, 12));
        p.drawLine(QPointF(15, 15), QPointF(12, 12));
        break;
    }
    }
}

}  // namespace

QPixmap Canvas(QSize size, qreal ratio)
{
    // QSize times a qreal rounds each side, so at ratio 1.5 an 18 x 18 picture gets 27 x 27
    // pixels. Giving the pixmap the same ratio lets painters keep drawing in 18 x 18 units.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new QPixmap's pixels are undefined, so it is cleared to transparent before anything is
    // drawn.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPen Stroke(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPixmap LogoPicture(qreal ratio)
{
    QPixmap pixmap = Canvas(QSize(184, 44), ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs diagonally across the mark's square, from ACCENT_LIGHT at its top-left (0,
    // 4) to ACCENT at its bottom-right (36, 40).
    QLinearGradient mark(0, 4, 36, 40);
    mark.setColorAt(0, ACCENT_LIGHT);
    mark.setColorAt(1, ACCENT);
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawRoundedRect(QRectF(2, 4, 36, 36), 9, 9);
    // A little house: the stead of the pages.
    QPainterPath house;
    // Roof peak at (20, 13) over a body 18 wide from y 21 to 31, filled white with no outline
    // since the pen is off.
    house.moveTo(11, 21);
    house.lineTo(20, 13);
    house.lineTo(29, 21);
    house.lineTo(29, 31);
    house.lineTo(11, 31);
    house.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(house);
    p.setBrush(ACCENT);
    // The door, 5 x 7, is centred under the peak (17.5 + 2.5 = 20) and stands on the house's base
    // line (24 + 7 = 31).
    p.drawRoundedRect(QRectF(17.5, 24, 5, 7), 1, 1);
    QFont font = p.font();
    font.setPixelSize(17);
    font.setWeight(QFont::DemiBold);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(46, 4, 140, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Pagestead"));
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    // Two absolute pixels of extra spacing between the letters of "PRO"; the font copy keeps the
    // family of the painter's default font.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(font);
    p.setPen(ACCENT_LIGHT);
    p.drawText(QRectF(47, 24, 140, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PRO"));
    return pixmap;
}

QPixmap SectionPicture(int section, const QString& caption, SectionLook look, QSize size, qreal ratio)
{
    QPixmap pixmap = Canvas(size, ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QColor text(0xCB, 0xD5, 0xE1);
    // Only the current section gets a background, a rounded rectangle filling the whole face.
    // Normal and Disabled faces stay transparent, so the sidebar shows behind them, and they
    // differ only in text colour.
    if (look == SectionLook::Current) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x25, 0x63, 0xEB, 235));
        p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 8, 8);
        text = Qt::white;
    } else if (look == SectionLook::Disabled) {
        text = QColor(0x64, 0x74, 0x8B);
    }
    p.save();
    // The 24 x 24 symbol starts 14 pixels from the left and is centred vertically: for a face 44
    // high it starts at y (44 − 24) / 2 = 10.
    p.translate(14, (size.height() - 24) / 2.0);
    DrawSectionSymbol(p, section, text);
    p.restore();
    QFont font = p.font();
    font.setPixelSize(14);
    font.setWeight(look == SectionLook::Current ? QFont::Medium : QFont::Normal);
    p.setFont(font);
    p.setPen(text);
    // The caption starts at x 50, right of the symbol (14 + 24 = 38), and its box ends 4 pixels
    // short of the right edge.
    p.drawText(QRectF(50, 0, size.width() - 54, size.height()), Qt::AlignLeft | Qt::AlignVCenter, caption);
    return pixmap;
}

namespace {

// A sheet with a folded corner and three lines of text, in an 18 x 18 box.
void DrawSheet(QPainter& p, const QColor& outline, const QColor& paper, const QColor& lines, Qt::PenStyle style)
{
    // The outline runs clockwise from the top-left; the corner cut between (10.5, 1.5) and (14.5,
    // 5.5) is the fold.
    QPainterPath sheet;
    sheet.moveTo(3.5, 1.5);
    sheet.lineTo(10.5, 1.5);
    sheet.lineTo(14.5, 5.5);
    sheet.lineTo(14.5, 16.5);
    sheet.lineTo(3.5, 16.5);
    sheet.closeSubpath();
    QPen pen = Stroke(outline, 1.1);
    // The style applies to the outline and the fold only; the text lines get a fresh solid pen.
    pen.setStyle(style);
    p.setPen(pen);
    p.setBrush(paper);
    p.drawPath(sheet);
    p.setBrush(Qt::NoBrush);
    // The fold is drawn after the brush is cleared, so only its two edges show.
    p.drawPolyline(QPolygonF({QPointF(10.5, 1.5), QPointF(10.5, 5.5), QPointF(14.5, 5.5)}));
    p.setPen(Stroke(lines, 1.3));
    p.drawLine(QPointF(6, 8.5), QPointF(12, 8.5));
    p.drawLine(QPointF(6, 11), QPointF(12, 11));
    p.drawLine(QPointF(6, 13.5), QPointF(10, 13.5));
}

// The drag pointers: an arrow whose tip is the picture's top-left corner (the hot spot), a
// sheet under it, and a round badge at the bottom right: a green tick where a drop is taken,
// a red bar where it is not. 32 x 32.
void DrawDragPointer(QPainter& p, bool ok)
{
    // The sheet is drawn first so that the arrow lies on top of it. Moved to (9, 7) and scaled by
    // 1.1, its bottom-right corner lands near (24.95, 25.15), under the badge drawn last.
    p.save();
    p.translate(9, 7);
    p.scale(1.1, 1.1);
    DrawSheet(p, MUTED, Qt::white, QColor(0xCB, 0xD5, 0xE1), Qt::SolidLine);
    p.restore();
    QPainterPath arrow;
    // The tip at (1, 1) is the point a cursor made from this picture must use as its hot spot. The
    // arrow is filled with INK and outlined in white so it shows on dark and light backgrounds.
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 17);
    arrow.lineTo(5, 13.2);
    arrow.lineTo(8, 19.5);
    arrow.lineTo(10.6, 18.3);
    arrow.lineTo(7.7, 12.2);
    arrow.lineTo(13, 12.2);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(INK);
    p.drawPath(arrow);
    // The badge has radius 6.6 around (24.5, 24.5) with a white ring 1.5 wide. Its outer edge
    // reaches 24.5 + 6.6 + 0.75 = 31.85, just inside the 32 x 32 picture.
    const QPointF centre(24.5, 24.5);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(ok ? QColor(0x16, 0xA3, 0x4A) : QColor(0xDC, 0x26, 0x26));
    p.drawEllipse(centre, 6.6, 6.6);
    p.setPen(Stroke(Qt::white, 2.0));
    if (ok)
        p.drawPolyline(
            QPolygonF({centre + QPointF(-3, 0.2), centre + QPointF(-0.8, 2.5), centre + QPointF(3.2, -2.3)}));
    else
        p.drawLine(centre + QPointF(-3, 0), centre + QPointF(3, 0));
}

}  // namespace

QPixmap TreePicture(const QString& name, qreal ratio)
{
    // Any name starting with "Drag" gives a 32 x 32 pointer. Only the exact name "DragOK" shows
    // the accepting badge, so "DragKO" and any other Drag name show the refusing one.
    if (name.startsWith(QLatin1String("Drag"))) {
        QPixmap pointer = Canvas(QSize(32, 32), ratio);
        QPainter p(&pointer);
        p.setRenderHint(QPainter::Antialiasing);
        DrawDragPointer(p, name == QLatin1String("DragOK"));
        return pointer;
    }
    QPixmap pixmap = Canvas(QSize(18, 18), ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Every name starting with "Folder" draws the folder. It is open only when the name ends with
    // "Open", so "Folder_Close" gives a closed one.
    if (name.startsWith(QLatin1String("Folder"))) {
        const bool open = name.endsWith(QLatin1String("Open"));
        p.setPen(Stroke(QColor(0xB4, 0x53, 0x09), 1.1));
        p.setBrush(QColor(0xFB, 0xBF, 0x24));
        QPainterPath folder;
        folder.moveTo(1.5, 4);
        folder.lineTo(6.5, 4);
        folder.lineTo(8, 5.5);
        folder.lineTo(16.5, 5.5);
        folder.lineTo(16.5, 15);
        folder.lineTo(1.5, 15);
        folder.closeSubpath();
        p.drawPath(folder);
        // The open flap is drawn over the body's lower part, slanted so its top edge sticks out
        // one unit past the body (17.5 against 16.5).
        if (open) {
            p.setBrush(QColor(0xFD, 0xE6, 0x8A));
            QPainterPath flap;
            flap.moveTo(3.5, 8);
            flap.lineTo(17.5, 8);
            flap.lineTo(15.5, 15);
            flap.lineTo(1.5, 15);
            flap.closeSubpath();
            p.drawPath(flap);
        }
    } else if (name == QLatin1String("Custom")) {
        p.setPen(Qt::NoPen);
        const QColor colours[4] = {QColor(0xEF, 0x44, 0x44), QColor(0xF5, 0x9E, 0x0B), QColor(0x10, 0xB9, 0x81),
                                   ACCENT};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colours[i]);
            // Qt counts pie angles in sixteenths of a degree, counter-clockwise from three
            // o'clock, so quarter i covers i × 90 to (i + 1) × 90 degrees in its own colour.
            p.drawPie(QRectF(2, 2, 14, 14), i * 90 * 16, 90 * 16);
        }
        // A white dot covers the centre where the four quarters meet.
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(9, 9), 2.6, 2.6);
    } else if (name == QLatin1String("Page")) {
        DrawSheet(p, ACCENT, Qt::white, ACCENT_LIGHT, Qt::SolidLine);
    } else if (name == QLatin1String("Hidden")) {
        // The sheet greyed and dashed, crossed by a closed eye's bar.
        DrawSheet(p, QColor(0x94, 0xA3, 0xB8), PAGE, QColor(0xE2, 0xE8, 0xF0), Qt::DashLine);
        // The round badge is centred at (12.6, 12.6) so it covers the sheet's lower-right part;
        // radius 5.2 keeps it within the box (12.6 + 5.2 = 17.8).
        p.setPen(QPen(Qt::white, 1.0));
        p.setBrush(MUTED);
        p.drawEllipse(QPointF(12.6, 12.6), 5.2, 5.2);
        QPainterPath eye;
        eye.moveTo(9.6, 12.6);
        eye.quadTo(12.6, 9.4, 15.6, 12.6);
        eye.quadTo(12.6, 15.8, 9.6, 12.6);
        p.setPen(Stroke(Qt::white, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(eye);
        p.drawLine(QPointF(10, 15.2), QPointF(15.2, 10));
    } else if (name == QLatin1String("Home")) {
        p.setPen(Stroke(ACCENT, 1.2));
        p.setBrush(Qt::white);
        QPainterPath house;
        // The walls are an open path. drawPath still fills it with the white brush as if it were
        // closed, while the outline leaves out the top side, which the roof covers.
        house.moveTo(3.5, 8.5);
        house.lineTo(3.5, 16);
        house.lineTo(14.5, 16);
        house.lineTo(14.5, 8.5);
        p.drawPath(house);
        p.setBrush(ACCENT);
        QPainterPath roof;
        // The roof is a filled chevron. Its outer edge climbs from (1.2, 9.4) to the peak (9, 2),
        // and its inner edge meets 2.8 lower at the peak, so it reads as a thick roof line.
        roof.moveTo(1.2, 9.4);
        roof.lineTo(9, 2);
        roof.lineTo(16.8, 9.4);
        roof.lineTo(15.2, 10.6);
        roof.lineTo(9, 4.8);
        roof.lineTo(2.8, 10.6);
        roof.closeSubpath();
        p.drawPath(roof);
        // The door reuses the ACCENT brush set for the roof and is drawn without an outline.
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(7.4, 11, 3.2, 5), 0.8, 0.8);
    } else {
        // Every name not matched above, such as "Model", gets this card: an outlined frame with a
        // filled title bar, a side block and two short lines.
        p.setPen(Stroke(MUTED, 1.1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(2, 3, 14, 12), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(ACCENT);
        p.drawRect(QRectF(2.6, 3.6, 12.8, 3));
        p.setBrush(QColor(0xCB, 0xD5, 0xE1));
        p.drawRect(QRectF(4, 8.5, 3, 5));
        p.drawRect(QRectF(8.5, 8.5, 5.5, 1.6));
        p.drawRect(QRectF(8.5, 11.5, 4, 1.6));
    }
    return pixmap;
}

QPixmap MenuTypePicture(bool horizontal, bool pressed, qreal ratio)
{
    QPixmap pixmap = Canvas(QSize(200, 140), ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // pressed changes only the colours of the frame, the top bar and the menu items; the layout
    // stays the same.
    const QColor frame = pressed ? ACCENT : QColor(0x94, 0xA3, 0xB8);
    p.setPen(QPen(frame, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(10, 10, 180, 120), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? ACCENT : QColor(0x64, 0x74, 0x8B));
    p.drawRoundedRect(QRectF(18, 18, 164, 18), 4, 4);  // the top bar
    const QColor item = pressed ? ACCENT_LIGHT : QColor(0xCB, 0xD5, 0xE1);
    p.setBrush(item);
    if (horizontal) {
        // Five items across: item i starts at 18 + 33 × i, so the last spans 150 to 179, inside
        // the top bar, which ends at 182.
        for (int i = 0; i < 5; ++i)
            p.drawRoundedRect(QRectF(18 + i * 33, 42, 29, 10), 3, 3);
    } else {
        // Five items down the left side, 15 apart from y 42, ending at x 58 so the content can
        // start at x 66.
        for (int i = 0; i < 5; ++i)
            p.drawRoundedRect(QRectF(18, 42 + i * 15, 40, 10), 3, 3);
    }
    p.setBrush(QColor(0xE2, 0xE8, 0xF0));
    // The content area sits under the menu when the menu runs across the top, and to the right of
    // it when the menu runs down the side.
    const QRectF content = horizontal ? QRectF(18, 60, 164, 62) : QRectF(66, 42, 116, 80);
    for (int line = 0; line < 5; ++line)
        p.drawRoundedRect(
            QRectF(content.left(), content.top() + line * 13, content.width() * (line % 2 ? 0.7 : 1.0), 7), 3, 3);
    return pixmap;
}

QPixmap BigButtonPicture(const QString& name, qreal ratio)
{
    QPixmap pixmap = Canvas(QSize(48, 48), ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xDB, 0xEA, 0xFE));
    p.drawEllipse(QRectF(0, 0, 48, 48));
    // After the round 48-wide backdrop, the glyph is drawn in a 24 x 24 box moved to (12, 12), so
    // it sits centred.
    p.translate(12, 12);
    p.setPen(Stroke(ACCENT, 2));
    p.setBrush(Qt::NoBrush);
    // Names are compared case-sensitively. Anything other than "save", "test" and "menu" gets the
    // two linked rounds of the last branch, which serves "links".
    if (name == QLatin1String("save")) {
        p.drawRoundedRect(QRectF(2, 2, 20, 20), 3, 3);
        p.drawRect(QRectF(7, 2, 10, 6));
        p.drawRect(QRectF(6, 13, 12, 9));
    } else if (name == QLatin1String("test")) {
        p.drawEllipse(QPointF(12, 12), 10, 10);
        p.drawEllipse(QRectF(7, 2, 10, 20));
        p.drawLine(QPointF(2, 12), QPointF(22, 12));
    } else if (name == QLatin1String("menu")) {
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(3, 2 + i * 7.5, 18, 5), 2, 2);
    } else {
        p.drawRoundedRect(QRectF(1, 8, 12, 8), 4, 4);
        p.drawRoundedRect(QRectF(11, 8, 12, 8), 4, 4);
    }
    return pixmap;
}

QPixmap FolderPreviewPicture(qreal ratio)
{
    QPixmap pixmap = Canvas(QSize(120, 96), ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by 120 / 18 ≈ 6.67 makes the 18 units of the folder picture span the full 120-pixel
    // width, while the 96-pixel height shows 96 / 6.67 = 14.4 of its units.
    p.scale(120.0 / 18.0, 120.0 / 18.0);
    // The folder is made at seven times the ratio so it keeps about one pixel per screen pixel
    // once scaled up, and its own pixel ratio makes drawPixmap treat it as 18 x 18 units. The
    // shift of −1.5 moves the folder's 4 to 15 span up to 2.5 to 13.5, inside the 14.4 units that
    // show.
    p.drawPixmap(QPointF(0, -1.5), TreePicture(QStringLiteral("Folder_Open"), ratio * 7));
    return pixmap;
}

QPixmap MessagePicture(MessageService::Icon icon, qreal ratio)
{
    QColor badge;
    // The sign is white on every badge except the warning's.
    QColor sign = Qt::white;
    switch (icon) {
    case MessageService::Icon::Error: badge = QColor(0xDC, 0x26, 0x26); break;
    case MessageService::Icon::Warning:
        badge = QColor(0xF5, 0x9E, 0x0B);
        sign = INK;  // white on amber is too faint
        break;
    case MessageService::Icon::Question: badge = ACCENT; break;
    case MessageService::Icon::Information: badge = QColor(0x08, 0x91, 0xB2); break;
    // Icon::None returns a null pixmap here, before any canvas is made.
    case MessageService::Icon::None: return {};
    }
    QPixmap pixmap = Canvas(QSize(40, 40), ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(badge);
    if (icon == MessageService::Icon::Warning) {
        // A rounded triangle, the shape warnings are known by.
        QPainterPath triangle;
        triangle.moveTo(20, 6);
        triangle.lineTo(36, 34);
        triangle.lineTo(4, 34);
        triangle.closeSubpath();
        // Stroking the triangle with a 6-wide, round-joined pen of the fill colour rounds its
        // corners and grows it by 3 units on each side. Its 6 to 34 span thus becomes 3 to 37,
        // inside the 40 x 40 canvas.
        p.setPen(QPen(badge, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(triangle);
        p.setPen(Qt::NoPen);
    } else {
        // Every other kind gets a 36 x 36 rounded square, 2 units in from each edge.
        p.drawRoundedRect(QRectF(2, 2, 36, 36), 10, 10);
    }
    // One round pen, 3.4 wide, draws each sign's strokes. The dots below are filled circles drawn
    // with the pen off.
    p.setPen(Stroke(sign, 3.4));
    p.setBrush(Qt::NoBrush);
    switch (icon) {
    case MessageService::Icon::Error:
        p.drawLine(QPointF(14, 14), QPointF(26, 26));
        p.drawLine(QPointF(26, 14), QPointF(14, 26));
        break;
    case MessageService::Icon::Warning:
        p.drawLine(QPointF(20, 16), QPointF(20, 24));
        p.setPen(Qt::NoPen);
        p.setBrush(sign);
        p.drawEllipse(QPointF(20, 29.5), 2, 2);
        break;
    case MessageService::Icon::Question: {
        QPainterPath hook;
        // Two cubic curves form the hook: an arc from (15, 15.5) over to (25, 15.5), then a curve
        // down to the stem's foot at (20, 23.5). The dot sits below it at y 29.
        hook.moveTo(15, 15.5);
        hook.cubicTo(15, 9.5, 25, 9.5, 25, 15.5);
        hook.cubicTo(25, 19.5, 20, 19.5, 20, 23.5);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(sign);
        p.drawEllipse(QPointF(20, 29), 2, 2);
        break;
    }
    case MessageService::Icon::Information:
        p.drawLine(QPointF(20, 18), QPointF(20, 29));
        p.setPen(Qt::NoPen);
        p.setBrush(sign);
        p.drawEllipse(QPointF(20, 12), 2.2, 2.2);
        break;
    case MessageService::Icon::None: break;
    }
    return pixmap;
}

QPixmap InputPicture(qreal ratio)
{
    QPixmap pixmap = Canvas(QSize(40, 40), ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ACCENT);
    p.drawRoundedRect(QRectF(2, 2, 36, 36), 10, 10);
    p.setBrush(Qt::white);
    // A white field lies across the badge, with a short caret stroke near its left end in the
    // badge's colour.
    p.drawRoundedRect(QRectF(8, 14, 24, 12), 3, 3);
    p.setPen(Stroke(ACCENT, 2));
    p.drawLine(QPointF(13, 17), QPointF(13, 23));
    p.setPen(Stroke(Qt::white, 2));
    // An I-beam text cursor, its stem running from y 9 to 31 with serifs 6 wide at both ends.
    p.drawLine(QPointF(26, 9), QPointF(26, 31));
    p.drawLine(QPointF(23, 9), QPointF(29, 9));
    p.drawLine(QPointF(23, 31), QPointF(29, 31));
    return pixmap;
}

void PaintWindowBackground(QPainter& painter, const QRect& rect, int sidebarWidth)
{
    // The whole rect gets the page colour. Then a sidebar strip sidebarWidth wide, as high as
    // rect, is laid over it from x 0.
    painter.fillRect(rect, PAGE);
    painter.fillRect(QRect(0, 0, sidebarWidth, rect.height()), SIDEBAR);
}

QString WindowStyleSheet()
{
    // Rules chosen by object name (#frmMain, #titleLine, #panelText, #progressPanel, #tips, #note)
    // reach only widgets whose objectName matches. The other rules reach every widget of their
    // type.
    return QStringLiteral(R"(
QWidget#frmMain { color: #0f172a; }
QLabel#titleLine { font-size: 22px; font-weight: 600; color: #0f172a; }
QLabel#panelText { font-size: 13px; color: #475569; }
QWidget#progressPanel { background: #ffffff; border: 1px solid #cbd5e1; border-radius: 10px; }
QProgressBar { border: none; background: #e2e8f0; border-radius: 4px; }
QProgressBar::chunk { background: #2563eb; border-radius: 4px; }
QLineEdit, QPlainTextEdit, QTextEdit, QListWidget, QTreeWidget, QSpinBox {
    background: #ffffff; border: 1px solid #cbd5e1; border-radius: 6px; padding: 5px 7px;
    selection-background-color: #2563eb; }
QLineEdit:focus, QListWidget:focus, QTreeWidget:focus { border: 1px solid #2563eb; }
QTreeView QLineEdit { padding: 0 4px; border-radius: 3px; }
QLineEdit:read-only { background: #f1f5f9; }
QLineEdit:disabled { color: #94a3b8; background: #f1f5f9; }
QGroupBox { border: 1px solid #e2e8f0; border-radius: 8px; margin-top: 14px; padding: 12px; background: #ffffff; }
QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 4px; color: #334155; font-weight: 600; }
QLabel#tips { background: #eff6ff; border: 1px solid #bfdbfe; border-radius: 8px; padding: 10px; color: #1e3a8a; }
QLabel#note { color: #64748b; }
)");
}

}  // namespace pagestead
