#include "wizard/settings/MenuPreview.h"

#include "platform/PlatformFonts.h"
#include "platform/QtColour.h"
#include "util/Texts.h"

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
    return {BOX_WIDTH + 2 * PADDING, BOX_HEIGHT + 2 * PADDING};
}

QSize MenuPreview::minimumSizeHint() const
{
    return sizeHint();
}

void MenuPreview::setBorderWidth(int pixels)
{
    m_borderWidth = std::max(0, pixels);
    update();
}

void MenuPreview::setBorderColour(std::int32_t colour)
{
    m_borderColour = colour;
    update();
}

void MenuPreview::setBackColour(std::int32_t colour)
{
    m_backColour = colour;
    update();
}

void MenuPreview::setBackOverColour(std::int32_t colour)
{
    m_backOverColour = colour;
    update();
}

void MenuPreview::setFontColour(std::int32_t colour)
{
    m_fontColour = colour;
    update();
}

void MenuPreview::setFontOverColour(std::int32_t colour)
{
    m_fontOverColour = colour;
    update();
}

void MenuPreview::setMenuFont(const Font& font)
{
    m_font = font;
    update();
}

void MenuPreview::setHoveredItem(int item)
{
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
    const QFontMetrics metrics(MakeQFont(m_font), this);
    return metrics.height() + 2 * TEXT_PADDING + 2 * m_borderWidth;
}

int MenuPreview::ItemCount() const
{
    return std::clamp(BOX_HEIGHT / std::max(1, ItemHeight()), 1, MAX_ITEMS);
}

QRect MenuPreview::ItemRect(int n) const
{
    const QRect box = Box();
    const int height = ItemHeight();
    return {box.left(), box.top() + n * height, box.width(), height};
}

int MenuPreview::ItemAt(QPointF point) const
{
    const int count = ItemCount();
    for (int n = 0; n < count; ++n) {
        if (QRectF(ItemRect(n)).contains(point))
            return n;
    }
    return NO_ITEM;
}

void MenuPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The card the menu stands on: the page's white, as behind a generated menu.
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

    const QFont font = MakeQFont(m_font);
    painter.setFont(font);
    const QString page = QString::fromStdString(LoadText(3022));
    const int count = ItemCount();
    // Items taller than the box (a huge font) are cut at its edge.
    painter.setClipRect(Box());
    for (int n = 0; n < count; ++n) {
        const QRect item = ItemRect(n);
        const bool over = n == m_hoveredItem;
        const std::int32_t back = over ? m_backOverColour : m_backColour;
        const QRect inside = item.adjusted(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
        if (back != -1)
            painter.fillRect(inside, ToQColor(back));
        if (m_borderWidth > 0) {
            QPainterPath border;
            border.setFillRule(Qt::OddEvenFill);
            border.addRect(item);
            border.addRect(inside);
            painter.fillPath(border, ToQColor(m_borderColour));
        }
        painter.setPen(ToQColor(over ? m_fontOverColour : m_fontColour));
        painter.drawText(inside, Qt::AlignCenter, QStringLiteral("%1 %2").arg(n + 1).arg(page));
    }
}

void MenuPreview::mouseMoveEvent(QMouseEvent* event)
{
    setHoveredItem(ItemAt(event->position()));
    QWidget::mouseMoveEvent(event);
}

void MenuPreview::leaveEvent(QEvent* event)
{
    setHoveredItem(NO_ITEM);
    QWidget::leaveEvent(event);
}

}  // namespace pagestead
