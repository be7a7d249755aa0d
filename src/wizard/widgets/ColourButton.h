#pragma once

#include <QAbstractButton>
#include <QColor>

#include <cstdint>

namespace pagestead {

class WizardDialogs;

// The colour swatch of the settings panels: a plain push button showing its colour. A click
// opens the colour dialog on that colour; a chosen colour becomes the button's colour and is
// announced by ColourChanged, a cancelled dialog changes nothing. The tool-tip gives the
// colour as "#RRGGBB".
class ColourButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ColourButton(WizardDialogs& dialogs, QWidget* parent = nullptr);

    // 0x00BBGGRR.
    std::int32_t Colour() const { return m_colour; }
    // Sets the colour without announcing it: what a panel does when it fills its fields.
    void SetColour(std::int32_t colour);

    QSize sizeHint() const override;

signals:
    void ColourChanged(std::int32_t colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ChooseColour();

    WizardDialogs& m_dialogs;
    std::int32_t m_colour = 0;
    bool m_hovered = false;
};

}  // namespace pagestead
