/*
 * Draws a stack of sample menu items in a fixed box on a white card, and tracks which item the
 * pointer is over. ItemHeight, ItemCount, ItemRect and ItemAt all derive from the current look
 * (font metrics and border width), so hit-testing always matches what paintEvent drew. SetLook and
 * SetHoveredItem schedule a repaint, and the mouse handlers feed SetHoveredItem.
 */
#include "wizard/settings/MenuPreview.h"

#include "platform/PlatformFonts.h"
#include "platform/QtColour.h"
#include "util/Texts.h"
#include "wizard/settings/PreviewCard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace pagestead {

namespace {

constexpr int BOX_WIDTH = 220;  // the box the items stand in, pixels
constexpr int BOX_HEIGHT = 176;
constexpr int PADDING = 12;      // between the widget's card and the box
constexpr int TEXT_PADDING = 5;  // above and below an item's label

}  // namespace

MenuPreview::MenuPreview(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize MenuPreview::sizeHint() const
{
    // The box plus padding on each side: 220 + 24 by 176 + 24, so 244 by 200 pixels. The size
    // policy makes this size fixed.
    return {BOX_WIDTH + 2 * PADDING, BOX_HEIGHT + 2 * PADDING};
}

QSize MenuPreview::minimumSizeHint() const
{
    return sizeHint();
}

void MenuPreview::SetLook(const Look& look)
{
    m_look = look;
    // A negative width is stored as 0, so adjusted() never grows the inner rectangle outward and
    // ItemHeight never shrinks below the text height.
    m_look.borderWidth = std::max(0, look.borderWidth);
    update();
}

void MenuPreview::SetHoveredItem(int item)
{
    // This avoids a repaint on every mouse move within the same item.
    if (item == m_hoveredItem)
        return;
    m_hoveredItem = item;
    update();
}

QRect MenuPreview::Box() const
{
    return {PADDING, PADDING, BOX_WIDTH, BOX_HEIGHT};
}

int MenuPreview::ItemHeight() const
{
    const QFontMetrics metrics(MakeQFont(m_look.font), this);
    // For example, a font 16 pixels high with border 1 gives 16 + 10 + 2 = 28 pixels.
    return metrics.height() + 2 * TEXT_PADDING + 2 * m_look.borderWidth;
}

int MenuPreview::ItemCount() const
{
    // The max(1, …) guards against division by zero. For 28-pixel items, 176 / 28 = 6, which is
    // kept. For a 200-pixel item, 176 / 200 = 0, which is raised to 1, and the clip in paintEvent
    // cuts that item off.
    return std::clamp(BOX_HEIGHT / std::max(1, ItemHeight()), 1, MAX_ITEMS);
}

QRect MenuPreview::ItemRect(int n) const
{
    const QRect box = Box();
    const int height = ItemHeight();
    // Items are stacked from the top of the box with no gap between them.
    return {box.left(), box.top() + n * height, box.width(), height};
}

int MenuPreview::ItemAt(QPointF point) const
{
    const int count = ItemCount();
    for (int n = 0; n < count; ++n) {
        // Only drawn items are tested, so a point in the empty box below the last item gives
        // NO_ITEM.
        if (QRectF(ItemRect(n)).contains(point))
            return n;
    }
    return NO_ITEM;
}

void MenuPreview::paintEvent(QPaintEvent*)
{
    // The card is the page's white, as behind a generated menu.
    QPainter painter(this);
    PaintPreviewCard(painter, *this, MakeQFont(m_look.font));
    const QString page = QString::fromStdString(LoadText(3022));
    const int count = ItemCount();
    // Items taller than the box (a huge font) are cut at its edge.
    painter.setClipRect(Box());
    for (int n = 0; n < count; ++n) {
        const QRect item = ItemRect(n);
        const bool over = n == m_hoveredItem;
        const std::int32_t back = over ? m_look.backOverColour : m_look.backColour;
        const QRect inside =
            item.adjusted(m_look.borderWidth, m_look.borderWidth, -m_look.borderWidth, -m_look.borderWidth);
        // A background of -1 is not filled, so the card's white shows through.
        if (back != -1)
            painter.fillRect(inside, ToQColor(back));
        if (m_look.borderWidth > 0) {
            QPainterPath border;
            // With the odd-even rule, the area between the outer and inner rectangles is filled,
            // leaving a ring borderWidth pixels thick.
            border.setFillRule(Qt::OddEvenFill);
            border.addRect(item);
            border.addRect(inside);
            painter.fillPath(border, ToQColor(m_look.borderColour));
        }
        painter.setPen(ToQColor(over ? m_look.fontOverColour : m_look.fontColour));
        painter.drawText(inside, Qt::AlignCenter, QStringLiteral("%1 %2").arg(n + 1).arg(page));
    }
}

void MenuPreview::mouseMoveEvent(QMouseEvent* event)
{
    SetHoveredItem(ItemAt(event->position()));
    QWidget::mouseMoveEvent(event);
}

void MenuPreview::leaveEvent(QEvent* event)
{
    SetHoveredItem(NO_ITEM);
    QWidget::leaveEvent(event);
}

}  // namespace pagestead
