#pragma once

#include <QWidget>

#include <array>

namespace pagestead {

class VaButton;

// The column on the left of the main window: the logo (which opens the maker's address) and
// the six section buttons, top to bottom "General settings" to "Internet upload". A button's
// state is 0 normal (clickable), 1 disabled, 2 current.
class SectionColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr int SECTION_COUNT = 6;

    SectionColumn(int width, QWidget* parent);

    int State(int index) const;
    void SetState(int index, int state);
    // Every button normal (enabled) or disabled.
    void EnableAll(bool enabled);
    // Input taken away while the window is busy, the states kept.
    void SetInputEnabled(bool enabled);

signals:
    void SectionClicked(int index);
    void LogoClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<VaButton*, SECTION_COUNT> m_buttons{};
};

}  // namespace pagestead
