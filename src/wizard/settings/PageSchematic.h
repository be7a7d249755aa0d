#pragma once

#include "document/Font.h"

#include <QWidget>

#include <array>

namespace pagestead {

// The drawing of panel 14: a page with its six frames. The background surrounds the page;
// the top bar runs across the top; the menu is a column at the left under the top bar
// (vertical menu, frame 2) or a thin strip under the top bar (horizontal menu, frame 3);
// the page contents fill the rest above the bottom bar. The frame under the pointer is
// highlighted, the current frame is drawn in the accent colour.
//
// It also holds the title font being edited (the font of the drawing area): the panel puts
// the record's font here, the font dialog changes it, and the panel stores it back.
class PageSchematic : public QWidget {
    Q_OBJECT
public:
    // No frame: the pointer is outside the six frames, or no frame is current.
    static constexpr int NO_FRAME = -1;

    explicit PageSchematic(QWidget* parent = nullptr);

    void SetVerticalMenu(bool vertical);
    bool VerticalMenu() const { return m_verticalMenu; }
    void SetCurrentFrame(int frame);
    int CurrentFrame() const { return m_currentFrame; }
    void SetHoveredFrame(int frame);
    int HoveredFrame() const { return m_hoveredFrame; }

    const Font& TitleFont() const { return m_titleFont; }
    void SetTitleFont(const Font& font);

    // The frame drawn at the point (widget pixels), NO_FRAME outside the drawing.
    int FrameAt(QPointF point) const;
    // Where a frame is drawn; empty for the menu frame that the menu type leaves out.
    QRectF FrameRect(int frame) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A press on the drawing: the frame under the pointer, NO_FRAME when none.
    void FrameClicked(int frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::array<QRectF, 6> Layout() const;

    bool m_verticalMenu = true;
    int m_currentFrame = 1;
    int m_hoveredFrame = NO_FRAME;
    Font m_titleFont;
};

}  // namespace pagestead
