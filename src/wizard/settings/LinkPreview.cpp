/*
 * Paints three sample link lines on a preview card from a stored Look. SetLook replaces the look
 * and schedules a repaint, and paintEvent redraws everything from it each time.
 */
#include "wizard/settings/LinkPreview.h"

#include "platform/QtColour.h"
#include "wizard/settings/PreviewCard.h"

#include <QPainter>

namespace pagestead {

namespace {

constexpr int PADDING = 20;       // inside the card, pixels
constexpr int LINE_SPACING = 14;  // between the sample lines
constexpr int BACK_MARGIN_X = 4;  // the mouse-over background beyond the text
constexpr int BACK_MARGIN_Y = 2;

}  // namespace

LinkPreview::LinkPreview(QWidget* parent) : QWidget(parent)
{
    // The fixed size policy, with a minimum equal to the hint, keeps the widget at 240 by 150 in
    // the layout.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize LinkPreview::sizeHint() const
{
    return {240, 150};
}

QSize LinkPreview::minimumSizeHint() const
{
    return sizeHint();
}

void LinkPreview::SetLook(const Look& look)
{
    m_look = look;
    update();
}

void LinkPreview::paintEvent(QPaintEvent*)
{
    QFont font = this->font();
    // The font is two points larger than the widget's own. The same font feeds the metrics, so
    // each line's box matches the drawn text.
    font.setPointSizeF(font.pointSizeF() + 2);
    font.setUnderline(m_look.underline);
    QPainter painter(this);
    PaintPreviewCard(painter, *this, font);
    const QFontMetrics metrics(font, this);

    struct Sample {
        QString text;
        std::int32_t colour;
        bool background;
    };
    const Sample samples[] = {
        {QStringLiteral("Active link"), m_look.activeColour, false},
        {QStringLiteral("Visited link"), m_look.visitedColour, false},
        {QStringLiteral("Mouse over link"), m_look.overColour, m_look.overBackEnabled},
    };
    int top = PADDING;
    for (const Sample& sample : samples) {
        const QRect line(PADDING, top, metrics.horizontalAdvance(sample.text), metrics.height());
        if (sample.background) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ToQColor(m_look.overBackColour));
            // The background reaches 4 pixels beyond the text on each side and 2 above and below.
            // For example, a 100 by 18 text box gives a 108 by 22 rounded rectangle.
            painter.drawRoundedRect(line.adjusted(-BACK_MARGIN_X, -BACK_MARGIN_Y, BACK_MARGIN_X, BACK_MARGIN_Y), 2, 2);
        }
        painter.setPen(ToQColor(sample.colour));
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, sample.text);
        // Example: with a line height of 18, the lines start at 20, 52 and 84.
        top += metrics.height() + LINE_SPACING;
    }
}

}  // namespace pagestead
