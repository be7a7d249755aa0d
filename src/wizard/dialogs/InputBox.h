#pragma once

#include <QDialog>

namespace pagestead {

class NumberBox;

// frmInputBox: the small modal dialog that asks for one whole number within bounds, under
// the program's title, with the input icon, a caption and a number box with arrows. "&OK" is
// the default button and first takes what was typed, clamped into the bounds, as the value;
// "&Cancel", Escape or closing the window cancel.
class InputBox final : public QDialog {
    Q_OBJECT
public:
    InputBox(const QString& caption, int value, int maximum, int minimum, QWidget* parent = nullptr);

    // The number of the box: after a confirmation, the confirmed value.
    int Value() const;

    void accept() override;

private:
    NumberBox* m_number = nullptr;
};

}  // namespace pagestead
