#include "wizard/settings/PageSchematic.h"

#include "util/Texts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace pagestead {

namespace {

constexpr int FRAME_COUNT = 6;
constexpr qreal MARGIN = 6;          // around the background, pixels
constexpr qreal PAGE_SIDE = 0.11;    // the background beside the page, share of the width
constexpr qreal PAGE_TOP = 30;       // the background above the page, room for its name
constexpr qreal PAGE_BOTTOM = 16;    // the background under the page
constexpr qreal TOP_SHARE = 0.2;     // top bar, share of the page height
constexpr qreal BOTTOM_SHARE = 0.1;  // bottom bar
constexpr qreal STRIP_SHARE = 0.09;  // horizontal menu strip
// The vertical menu takes the share of the page that it takes of the generated page.
constexpr qreal COLUMN_SHARE = 156.0 / 768.0;

// Colours of the drawing: neutral frames, the current one in the accent colour, the one under
// the pointer in a paler tint of it.
const QColor BACKGROUND_FILL(0xE4, 0xEA, 0xF2);
const QColor FRAME_FILL(0xFA, 0xFB, 0xFD);
const QColor FRAME_BORDER(0xB9, 0xC4, 0xD3);
const QColor LABEL(0x5A, 0x66, 0x78);
const QColor CURRENT_FILL(0xD6, 0xE5, 0xFC);
const QColor CURRENT_BORDER(0x2F, 0x6F, 0xDB);
const QColor CURRENT_LABEL(0x1B, 0x4C, 0xA6);
const QColor HOVER_FILL(0xEC, 0xF3, 0xFE);
const QColor HOVER_BORDER(0x8C, 0xB2, 0xEC);

// Whole pixels, so that one-pixel lines drawn half a pixel inside stay sharp.
QRectF Snapped(qreal left, qreal top, qreal right, qreal bottom)
{
    return QRectF(QPointF(std::round(left), std::round(top)), QPointF(std::round(right), std::round(bottom)));
}

}  // namespace

PageSchematic::PageSchematic(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void PageSchematic::SetVerticalMenu(bool vertical)
{
    m_verticalMenu = vertical;
    update();
}

void PageSchematic::SetCurrentFrame(int frame)
{
    m_currentFrame = frame;
    update();
}

void PageSchematic::SetHoveredFrame(int frame)
{
    if (frame == m_hoveredFrame)
        return;
    m_hoveredFrame = frame;
    update();
}

void PageSchematic::SetTitleFont(const Font& font)
{
    m_titleFont = font;
}

QSize PageSchematic::sizeHint() const
{
    return {300, 300};
}

QSize PageSchematic::minimumSizeHint() const
{
    return {220, 200};
}

std::array<QRectF, 6> PageSchematic::Layout() const
{
    std::array<QRectF, FRAME_COUNT> frames{};
    const QRectF area = QRectF(rect()).adjusted(MARGIN, MARGIN, -MARGIN, -MARGIN);
    const qreal side = std::round(area.width() * PAGE_SIDE);
    const QRectF page =
        Snapped(area.left() + side, area.top() + PAGE_TOP, area.right() - side, area.bottom() - PAGE_BOTTOM);
    frames[0] = area;
    const qreal topBottom = page.top() + std::round(page.height() * TOP_SHARE);
    const qreal bottomTop = page.bottom() - std::round(page.height() * BOTTOM_SHARE);
    frames[1] = Snapped(page.left(), page.top(), page.right(), topBottom);
    frames[5] = Snapped(page.left(), bottomTop, page.right(), page.bottom());
    if (m_verticalMenu) {
        const qreal columnRight = page.left() + std::round(page.width() * COLUMN_SHARE);
        frames[2] = Snapped(page.left(), topBottom, columnRight, bottomTop);
        frames[4] = Snapped(columnRight, topBottom, page.right(), bottomTop);
    } else {
        const qreal stripBottom = topBottom + std::round(page.height() * STRIP_SHARE);
        frames[3] = Snapped(page.left(), topBottom, page.right(), stripBottom);
        frames[4] = Snapped(page.left(), stripBottom, page.right(), bottomTop);
    }
    return frames;
}

QRectF PageSchematic::FrameRect(int frame) const
{
    if (frame < 0 || frame >= FRAME_COUNT)
        return {};
    return Layout()[static_cast<std::size_t>(frame)];
}

int PageSchematic::FrameAt(QPointF point) const
{
    const auto frames = Layout();
    // The page's frames lie on the background: they are looked at first.
    for (int frame = 1; frame < FRAME_COUNT; ++frame) {
        const QRectF& box = frames[static_cast<std::size_t>(frame)];
        if (!box.isEmpty() && box.contains(point))
            return frame;
    }
    return frames[0].contains(point) ? 0 : NO_FRAME;
}

void PageSchematic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const auto frames = Layout();

    const auto fillOf = [this](int frame, const QColor& normal) {
        if (frame == m_currentFrame)
            return CURRENT_FILL;
        return frame == m_hoveredFrame ? HOVER_FILL : normal;
    };
    const auto borderOf = [this](int frame) {
        if (frame == m_currentFrame)
            return CURRENT_BORDER;
        return frame == m_hoveredFrame ? HOVER_BORDER : FRAME_BORDER;
    };

    QFont labelFont = font();
    labelFont.setPointSizeF(std::max(7.0, labelFont.pointSizeF() - 0.5));
    const auto drawLabel = [&](int frame, const QRectF& box, Qt::Alignment alignment) {
        QFont face = labelFont;
        face.setBold(frame == m_currentFrame);
        painter.setFont(face);
        painter.setPen(frame == m_currentFrame ? CURRENT_LABEL : LABEL);
        const QString name = QString::fromStdString(LoadText(3025 + frame));
        const QRectF inner = box.adjusted(4, 2, -4, -2);
        const qreal textWidth = QFontMetricsF(face).horizontalAdvance(name);
        if (textWidth <= inner.width() || inner.height() <= inner.width()) {
            painter.drawText(inner, static_cast<int>(alignment), name);
            return;
        }
        // A tall, narrow frame (the vertical menu) has its name written upwards.
        painter.save();
        painter.translate(inner.center());
        painter.rotate(-90);
        painter.drawText(QRectF(-inner.height() / 2, -inner.width() / 2, inner.height(), inner.width()),
                         Qt::AlignCenter, name);
        painter.restore();
    };

    // The background, with the page casting a soft shadow on it.
    const QRectF& background = frames[0];
    painter.setPen(QPen(borderOf(0), m_currentFrame == 0 ? 2 : 1));
    painter.setBrush(fillOf(0, BACKGROUND_FILL));
    painter.drawRoundedRect(
        m_currentFrame == 0 ? background.adjusted(1, 1, -1, -1) : background.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    drawLabel(0, QRectF(background.left() + 8, background.top() + 4, background.width() - 16, PAGE_TOP - 6),
              Qt::AlignLeft | Qt::AlignVCenter);

    const QRectF page = frames[1].united(frames[5]);
    for (int i = 1; i <= 4; ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 40, 80, 14 - 3 * i));
        painter.drawRoundedRect(page.adjusted(-i + 1, -i + 2, i - 1, i + 1), 3 + i, 3 + i);
    }

    // The frames of the page; the current one last so that its border lies on top.
    QVector<int> order;
    for (int frame = 1; frame < FRAME_COUNT; ++frame) {
        if (!frames[static_cast<std::size_t>(frame)].isEmpty() && frame != m_currentFrame)
            order.push_back(frame);
    }
    if (m_currentFrame >= 1 && m_currentFrame < FRAME_COUNT &&
        !frames[static_cast<std::size_t>(m_currentFrame)].isEmpty())
        order.push_back(m_currentFrame);
    for (const int frame : order) {
        const QRectF& box = frames[static_cast<std::size_t>(frame)];
        const bool current = frame == m_currentFrame;
        painter.setBrush(fillOf(frame, FRAME_FILL));
        painter.setPen(QPen(borderOf(frame), current ? 2 : 1));
        painter.drawRect(current ? box.adjusted(1, 1, -1, -1) : box.adjusted(0.5, 0.5, -0.5, -0.5));
        drawLabel(frame, box, Qt::AlignCenter);
    }
}

void PageSchematic::mouseMoveEvent(QMouseEvent* event)
{
    SetHoveredFrame(FrameAt(event->position()));
    QWidget::mouseMoveEvent(event);
}

void PageSchematic::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    emit FrameClicked(FrameAt(event->position()));
}

void PageSchematic::leaveEvent(QEvent* event)
{
    SetHoveredFrame(NO_FRAME);
    QWidget::leaveEvent(event);
}

}  // namespace pagestead
