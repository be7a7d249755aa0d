/*
 * Keeps an integer value, its range and its steps apart from the text of the spin box's line edit.
 * The value changes only through SetValue, which clamps, shows and signals. The typed text is read
 * back by SyncTextWithScroll when the box is left, on Enter, before a step, or at a panel's
 * request. Arrows and the wheel reach StepByAmount through stepBy and Page keys reach it directly;
 * typed characters pass through AcceptsCharacter, in keyPressEvent with a beep and in validate.
 */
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
    ShowValue();
}

void NumberBox::SetValue(int value)
{
    const int clamped = std::clamp(value, m_minimum, m_maximum);
    // Compared after clamping, so a value that clamps to the current one emits nothing; the text
    // is shown again either way, which drops any typing not yet synced.
    const bool changed = clamped != m_value;
    m_value = clamped;
    ShowValue();
    if (changed)
        emit ValueChanged(m_value);
}

void NumberBox::SetRange(int minimum, int maximum)
{
    m_minimum = minimum;
    // A maximum under the minimum is raised to it, so SetRange(5, 2) allows only 5. The current
    // value is clamped again, signalling if it moved. The size hint, which measures the range's
    // ends, is refreshed.
    m_maximum = std::max(minimum, maximum);
    SetValue(m_value);
    updateGeometry();
}

void NumberBox::SyncTextWithScroll()
{
    SetValue(ValueFromText(lineEdit()->text()));
}

void NumberBox::stepBy(int steps)
{
    StepByAmount(steps * m_singleStep);
}

void NumberBox::StepByAmount(int amount)
{
    // What was typed counts first, as it does when the box is left for the arrows.
    SyncTextWithScroll();
    // Added in long long so a value near INT_MAX plus a step cannot overflow before the clamp.
    const long long target = static_cast<long long>(m_value) + amount;
    SetValue(static_cast<int>(std::clamp<long long>(target, m_minimum, m_maximum)));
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
        if (!AcceptsCharacter(character))
            return QValidator::Invalid;
    }
    // Never Intermediate: any text made of accepted characters passes, and turning it into a value
    // waits for SyncTextWithScroll.
    return QValidator::Acceptable;
}

QString NumberBox::TextFromValue(int value) const
{
    return QString::number(value);
}

int NumberBox::ValueFromText(const QString& text) const
{
    return RoundToInt(LeadingNumber(text));
}

bool NumberBox::AcceptsCharacter(QChar character) const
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
    // Compared as doubles before the cast, which would be undefined outside int's range; 2.5 gives
    // 2 and 3.5 gives 4.
    if (rounded >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(rounded);
}

void NumberBox::ShowValue()
{
    lineEdit()->setText(TextFromValue(m_value));
}

QSize NumberBox::sizeHint() const
{
    // Wide enough for the longest value of the range, the arrows and a margin.
    const QFontMetrics metrics(font());
    const int text = std::max(metrics.horizontalAdvance(TextFromValue(m_minimum)),
                              metrics.horizontalAdvance(TextFromValue(m_maximum)));
    const QSize base = QAbstractSpinBox::sizeHint();
    // Example: a widest end of 20 pixels gives 68, raised to the 72 minimum.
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
        // Handled here with the box's own page step and accepted, so the base class never sees
        // Page keys. A read-only box swallows them without stepping.
        if (!isReadOnly())
            StepByAmount(event->key() == Qt::Key_PageUp ? m_pageStep : -m_pageStep);
        event->accept();
        return;
    case Qt::Key_Return:
    // The typed text becomes the value, then the base class gets the key as well.
    case Qt::Key_Enter: SyncTextWithScroll(); break;
    default: break;
    }
    const QString text = event->text();
    const bool typed =
        !text.isEmpty() && text[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed && !std::all_of(text.begin(), text.end(), [this](QChar c) { return AcceptsCharacter(c); })) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

}  // namespace pagestead
