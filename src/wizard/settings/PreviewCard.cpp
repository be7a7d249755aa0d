#include "wizard/settings/PreviewCard.h"

#include <QPainter>
#include <QWidget>

namespace pagestead {

namespace {

constexpr qreal CARD_RADIUS = 8;  // pixels

}  // namespace

void PaintPreviewCard(QPainter& painter, const QWidget& widget, const QFont& font)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The half-pixel inset puts the one-pixel frame on whole pixels.
    painter.setPen(QPen(widget.palette().color(QPalette::Mid), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(widget.rect()).adjusted(0.5, 0.5, -0.5, -0.5), CARD_RADIUS, CARD_RADIUS);
    painter.setFont(font);
}

}  // namespace pagestead
