#pragma once

#include "objects/Dialogs.h"

#include "wizard/dialogs/DialogFrame.h"

class QButtonGroup;
class QLineEdit;
class QPixmap;

namespace pagestead {

class NumberBox;

// The "FrontPage counter" dialog: the style of the hit counter (five options, each with a
// sample picture and a name), the number of digits it shows and the folder of the counter program on the
// web server. It always opens with the defaults of CounterChoice; nothing of an earlier counter
// is read. The caller takes Choice() only when the dialog was accepted ("&Ok" or Enter);
// "&Cancel", Escape or closing give nothing. F1 asks for the dialog's help topic.
class HitCounterDialog final : public HelpDialog {
    Q_OBJECT
public:
    static constexpr int HELP_TOPIC = 110;
    static constexpr int STYLE_COUNT = 5;
    static constexpr int MAX_DIGITS = 10;

    explicit HitCounterDialog(QWidget* parent = nullptr);

    // The answers the fields show: the folder exactly as typed.
    CounterChoice Choice() const;

    void accept() override;

private:
    QWidget* StyleGroup();
    QWidget* SettingsGroup();

    QButtonGroup* m_style = nullptr;
    NumberBox* m_digits = nullptr;
    QLineEdit* m_folder = nullptr;
};

// The sample picture of counter style 0 to 4, 132 x 28 pixels (device-independent) at the
// given pixel ratio: five digits as the counter of that style shows them.
QPixmap CounterStylePicture(int style, qreal ratio);

}  // namespace pagestead
