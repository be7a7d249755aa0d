#pragma once

#include <QAbstractSpinBox>

namespace pagestead {

// A numeric field of the wizard: a text box with up/down arrows kept in step. The arrows (and
// the Up/Down keys, the mouse wheel) move the value by the single step, Page Up/Page Down by
// the page step, never past the range. What is typed becomes the value when the box is left
// (SyncTextWithScroll): read as a number, clamped into the range and shown again. Only digits
// and "," can be typed (FilterKey mode 3; another key beeps and is dropped), and the box selects
// its whole content when it gets the focus.
//
// A typed text is read as a number with "," or "." as decimal separator up to the first other
// character ("" reads as 0, "12,6" as 12.6) and rounded to the nearest whole value, halves to
// even. Boxes that show their value in another unit override the three conversion functions.
class NumberBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

    int Value() const { return m_value; }
    // Clamps into the range and shows the value; ValueChanged when it changed.
    void SetValue(int value);
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    void SetRange(int minimum, int maximum);
    void SetSingleStep(int step) { m_singleStep = step; }
    void SetPageStep(int step) { m_pageStep = step; }

    // Takes the typed text as the value, clamped into the range, and shows the value in its
    // own form. The box does it when it loses the focus or Enter is pressed; a panel does it
    // before it stores, since a click on a button that takes no focus does not leave the box.
    void SyncTextWithScroll();

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void ValueChanged(int value);

protected:
    // The text shown for a value.
    virtual QString TextFromValue(int value) const;
    // The value of a typed text, not yet clamped.
    virtual int ValueFromText(const QString& text) const;
    // Whether a character may be typed.
    virtual bool AcceptsCharacter(QChar character) const;

    // The number at the start of text: digits with at most one "," or "." as decimal
    // separator; reading stops at the first other character, and no digit at all reads as 0.
    static double LeadingNumber(const QString& text);
    // Halves to even, clamped into the range of int.
    static int RoundToInt(double number);

    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowValue();
    void StepByAmount(int amount);

    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 99;
    int m_singleStep = 1;
    int m_pageStep = 10;
};

}  // namespace pagestead
