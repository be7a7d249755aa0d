#include "wizard/widgets/NumberBox.h"

#include "util/TextHelpers.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>

namespace pagestead {

NumberBox::NumberBox(QWidget* parent) : QAbstractSpinBox(parent)
{
    // The value follows the text only when the box is left, never while typing.
    setKeyboardTracking(false);
    setAccelerated(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    showValue();
}

void NumberBox::setValue(int value)
{
    const int clamped = std::clamp(value, m_minimum, m_maximum);
    const bool changed = clamped != m_value;
    m_value = clamped;
    showValue();
    if (changed)
        emit valueChanged(m_value);
}

void NumberBox::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    setValue(m_value);
    updateGeometry();
}

void NumberBox::SyncTextWithScroll()
{
    setValue(valueFromText(lineEdit()->text()));
}

void NumberBox::stepBy(int steps)
{
    stepByAmount(steps * m_singleStep);
}

void NumberBox::stepByAmount(int amount)
{
    // What was typed counts first, as it does when the box is left for the arrows.
    SyncTextWithScroll();
    const long long target = static_cast<long long>(m_value) + amount;
    setValue(static_cast<int>(std::clamp<long long>(target, m_minimum, m_maximum)));
    selectAll();
}

QAbstractSpinBox::StepEnabled NumberBox::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    StepEnabled enabled = StepNone;
    if (m_value < m_maximum)
        enabled |= StepUpEnabled;
    if (m_value > m_minimum)
        enabled |= StepDownEnabled;
    return enabled;
}

QValidator::State NumberBox::validate(QString& input, int&) const
{
    for (const QChar character : input) {
        if (!acceptsCharacter(character))
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

QString NumberBox::textFromValue(int value) const
{
    return QString::number(value);
}

int NumberBox::valueFromText(const QString& text) const
{
    return RoundToInt(LeadingNumber(text));
}

bool NumberBox::acceptsCharacter(QChar character) const
{
    return character.unicode() < 128 && FilterKey(character.unicode(), 3) != 0;
}

double NumberBox::LeadingNumber(const QString& text)
{
    QString number;
    bool separator = false;
    for (const QChar character : text.trimmed()) {
        if (character.isDigit() && character.unicode() < 128) {
            number += character;
        } else if ((character == QLatin1Char(',') || character == QLatin1Char('.')) && !separator) {
            separator = true;
            number += QLatin1Char('.');
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

int NumberBox::RoundToInt(double number)
{
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double rounded = std::nearbyint(number);
    if (rounded >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(rounded);
}

void NumberBox::showValue()
{
    lineEdit()->setText(textFromValue(m_value));
}

QSize NumberBox::sizeHint() const
{
    // Wide enough for the longest value of the range, the arrows and a margin.
    const QFontMetrics metrics(font());
    const int text = std::max(metrics.horizontalAdvance(textFromValue(m_minimum)),
                              metrics.horizontalAdvance(textFromValue(m_maximum)));
    const QSize base = QAbstractSpinBox::sizeHint();
    return {std::max(text + 48, 72), base.height()};
}

QSize NumberBox::minimumSizeHint() const
{
    return sizeHint();
}

void NumberBox::focusInEvent(QFocusEvent* event)
{
    QAbstractSpinBox::focusInEvent(event);
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

void NumberBox::focusOutEvent(QFocusEvent* event)
{
    SyncTextWithScroll();
    QAbstractSpinBox::focusOutEvent(event);
}

void NumberBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (!isReadOnly())
            stepByAmount(event->key() == Qt::Key_PageUp ? m_pageStep : -m_pageStep);
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: SyncTextWithScroll(); break;
    default: break;
    }
    const QString text = event->text();
    const bool typed =
        !text.isEmpty() && text[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed && !std::all_of(text.begin(), text.end(), [this](QChar c) { return acceptsCharacter(c); })) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

}  // namespace pagestead
