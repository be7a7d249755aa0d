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
// record's font here, the font dialog changes it, and the panel stores it back.
class MenuPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int NO_ITEM = -1;
    static constexpr int MAX_ITEMS = 6;

    explicit MenuPreview(QWidget* parent = nullptr);

    void setBorderWidth(int pixels);
    void setBorderColour(std::int32_t colour);
    void setBackColour(std::int32_t colour);
    void setBackOverColour(std::int32_t colour);
    void setFontColour(std::int32_t colour);
    void setFontOverColour(std::int32_t colour);
    void setMenuFont(const Font& font);
    const Font& MenuFont() const { return m_font; }

    // How many items fit the box with the present border and font (1 to MAX_ITEMS).
    int ItemCount() const;
    // Where item n (from 0) is drawn.
    QRect ItemRect(int n) const;
    // The item drawn at the point, NO_ITEM when none.
    int ItemAt(QPointF point) const;
    int HoveredItem() const { return m_hoveredItem; }
    void setHoveredItem(int item);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRect Box() const;
    int ItemHeight() const;

    int m_borderWidth = 1;
    std::int32_t m_borderColour = 0;
    std::int32_t m_backColour = 0xFFFFFF;
    std::int32_t m_backOverColour = 0;
    std::int32_t m_fontColour = 0;
    std::int32_t m_fontOverColour = 0xFFFFFF;
    Font m_font = Font::Make("Arial", 10);
    int m_hoveredItem = NO_ITEM;
};

}  // namespace pagestead
