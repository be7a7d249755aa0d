#pragma once

// The "Objects list" of the page layout panel: the seven object kinds, each a picture with
// its caption. Pressing the left button on a kind starts dragging it (the pointer shows the
// kind's picture until the button is released); Enter or Space on the current kind asks to
// place it at the page grid's cursor cell.

#include <QListWidget>

namespace pagestead {

class ObjectKindList final : public QListWidget {
    Q_OBJECT
public:
    explicit ObjectKindList(QWidget* parent);

    // The point of a kind's row, in the viewport's coordinates.
    QPoint KindCentre(int kind) const;

signals:
    // A drag of a kind began; the moves and the release follow in global coordinates.
    void DragStarted(int kind);
    void DragMoved(QPointF global);
    void DragReleased(QPointF global);
    // Enter or Space on a kind.
    void PlaceRequested(int kind);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void EndDrag();

    bool m_dragging = false;
};

}  // namespace pagestead
