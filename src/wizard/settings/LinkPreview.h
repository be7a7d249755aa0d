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
    // What the preview shows, as the site's link fields hold it.
    struct Look {
        std::int32_t activeColour = 0;
        std::int32_t visitedColour = 0;
        std::int32_t overColour = 0;
        std::int32_t overBackColour = 0xFFFFFF;
        bool overBackEnabled = false;
        bool underline = true;
    };

    explicit LinkPreview(QWidget* parent = nullptr);

    void SetLook(const Look& look);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
};

}  // namespace pagestead
