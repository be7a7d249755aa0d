#include "wizard/widgets/ColourButton.h"

#include "platform/QtColour.h"
#include "util/HtmlHelpers.h"
#include "wizard/WizardDialogs.h"

#include <QPainter>

namespace pagestead {

ColourButton::ColourButton(WizardDialogs& dialogs, QWidget* parent) : QAbstractButton(parent), m_dialogs(dialogs)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetColour(0);
    connect(this, &QAbstractButton::clicked, this, &ColourButton::ChooseColour);
}

void ColourButton::SetColour(std::int32_t colour)
{
    m_colour = colour;
    setToolTip(QString::fromStdString(ColorToHTML(colour)));
    update();
}

QSize ColourButton::sizeHint() const
{
    return {52, 26};
}

void ColourButton::ChooseColour()
{
    const std::int32_t chosen = m_dialogs.ShowColorDialog(m_colour, window());
    if (chosen == -1)
        return;
    SetColour(chosen);
    emit ColourChanged(chosen);
}

void ColourButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const bool enabled = isEnabled();

    // The frame: a rounded face with a thin border that takes the accent colour under the
    // pointer and while focused, a touch darker while pressed.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor face = colours.color(QPalette::Button);
    if (isDown())
        face = face.darker(108);
    QColor border = colours.color(QPalette::Mid);
    if (enabled && (m_hovered || hasFocus()))
        border = colours.color(QPalette::Highlight);
    painter.setPen(QPen(border, 1));
    painter.setBrush(face);
    painter.drawRoundedRect(frame, 5, 5);

    // The swatch, inset by 4 pixels, with a hairline of its own so that white and very light
    // colours stay visible on a light face.
    QColor swatch = ToQColor(m_colour);
    QColor outline = QColor(0, 0, 0, 70);
    if (!enabled) {
        swatch.setAlpha(90);
        outline.setAlpha(35);
    }
    painter.setPen(QPen(outline, 1));
    painter.setBrush(swatch);
    painter.drawRoundedRect(frame.adjusted(4, 4, -4, -4), 3, 3);
}

void ColourButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ColourButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace pagestead
