#pragma once

#include <QWidget>

#include <cstdint>

namespace pagestead {

// The preview of panel 81: "Active link", "Visited link" and "Mouse over link" in the active,
// visited and mouse-over colours (0x00BBGGRR); the third on the mouse-over background when
// that is enabled; all three underlined when links are underlined.
class LinkPreview : public QWidget {
    Q_OBJECT
public:
    explicit LinkPreview(QWidget* parent = nullptr);

    void setActiveColour(std::int32_t colour);
    void setVisitedColour(std::int32_t colour);
    void setOverColour(std::int32_t colour);
    void setOverBackColour(std::int32_t colour);
    void setOverBackEnabled(bool enabled);
    void setUnderline(bool underline);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int32_t m_activeColour = 0;
    std::int32_t m_visitedColour = 0;
    std::int32_t m_overColour = 0;
    std::int32_t m_overBackColour = 0xFFFFFF;
    bool m_overBackEnabled = false;
    bool m_underline = true;
};

}  // namespace pagestead
