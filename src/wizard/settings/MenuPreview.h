#pragma once

#include "document/Font.h"

#include <QWidget>

#include <cstdint>

namespace pagestead {

// The live preview of panel 80: up to six menu items ("1 Page", "2 Page", ...) stacked in a
// box, each with the border width and colour, the background colour and its label centred in
// the font colour and the menu font; the item under the pointer takes the mouse-over
// background and font colours. As many items are drawn as fit the box, at least one.
// Colours are 0x00BBGGRR; a background of -1 is none.
//
// The menu font being edited lives here (the font of the preview box): the panel puts the
// record's font here with the look, the font dialog changes it, and the panel stores it back.
class MenuPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int NO_ITEM = -1;
    static constexpr int MAX_ITEMS = 6;

    // What the preview shows, as the menu record holds it; the font is the one being edited.
    struct Look {
        int borderWidth = 1;  // pixels; below 0 counts as 0
        std::int32_t borderColour = 0;
        std::int32_t backColour = 0xFFFFFF;
        std::int32_t backOverColour = 0;
        std::int32_t fontColour = 0;
        std::int32_t fontOverColour = 0xFFFFFF;
        Font font = Font::Make("Arial", 10);
    };

    explicit MenuPreview(QWidget* parent = nullptr);

    void SetLook(const Look& look);
    const Font& MenuFont() const { return m_look.font; }

    // How many items fit the box with the present border and font (1 to MAX_ITEMS).
    int ItemCount() const;
    // Where item n (from 0) is drawn.
    QRect ItemRect(int n) const;
    // The item drawn at the point, NO_ITEM when none.
    int ItemAt(QPointF point) const;
    int HoveredItem() const { return m_hoveredItem; }
    void SetHoveredItem(int item);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRect Box() const;
    int ItemHeight() const;

    Look m_look;
    int m_hoveredItem = NO_ITEM;
};

}  // namespace pagestead
