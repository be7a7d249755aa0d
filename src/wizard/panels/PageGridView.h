#pragma once

// The page grid of the page layout panel, drawn from the grid model's twips geometry and
// scaled to the widget: the grid with its row numbers, a frame for every object with the
// picture of its kind, the drop frame while an object is dragged, and a cursor cell for the
// keyboard. The widget turns the pointer and the keys into the model's operations (hover,
// select, drop, place, move) and tells the panel what it cannot do itself.

#include "wizard/core/PageGrid.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <optional>

class QScrollBar;

namespace pagestead {

class PageGridView final : public QWidget {
    Q_OBJECT
public:
    PageGridView(PageGrid& grid, QWidget* parent);

    // After the model was loaded or its rows or columns changed: no hover, no drag, the
    // cursor on the first cell for a page shown anew (else kept within the grid), the scroll
    // bar set from the model.
    void Reset(bool newPage = false);
    // Selects the object under the cursor (none on an empty cell).
    void SelectAtCursor();
    // After the frames changed: redrawn, the scroll bar and the description brought up to date.
    void Refresh();

    // The position on the widget of a point of the picture (twips) as the grid is scrolled,
    // and the reverse.
    QPointF ToWidget(QPointF twips) const;
    QPointF ToPicture(QPointF widget) const;
    QRectF ToWidget(const TwipsRect& rect) const;
    // The centre of a cell on the widget, for the pointer and for the menu of the keyboard.
    QPoint CellCentre(int row, int column) const;

    // A drag of a new object of kind from the Objects list; positions are global.
    void StartNewDrag(int kind);
    void DragTo(QPointF global);
    void EndDrag(QPointF global);
    bool Dragging() const { return m_dragKind >= 0; }
    const std::optional<DropPlace>& DropFrame() const { return m_drop; }

    // The keyboard's cursor cell.
    int CursorRow() const { return m_cursorRow; }
    int CursorColumn() const { return m_cursorColumn; }
    // The cursor's cell and what lies there: "Row 2, column 1: Image" (or ": empty").
    QString CursorText() const;
    // The drop place of a 1 x 1 object at the cursor cell: the frame covering it when there
    // is one, else the cell itself.
    DropPlace CursorDrop() const;
    // The cell number the menu pastes into for a point of the widget: the frame under it,
    // else the cell under it; -1 outside the grid.
    int PasteCellAt(QPointF widget) const;

signals:
    // The selection or the frames changed: the toolbar follows.
    void SelectionChanged();
    // Double-click on a frame, or Enter with a frame selected.
    void EditRequested();
    // Right click, the Menu key or Shift+F10: the object menu at a global point, pasting into
    // pasteCell (-1: nowhere).
    void MenuRequested(QPoint global, int pasteCell);
    // The Delete key with a frame selected.
    void DeleteRequested();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The part of the picture shown, in twips: the grid's width with its margins, three rows.
    static constexpr int PICTURE_WIDTH = PageGrid::GRID_LEFT + PageGrid::GRID_WIDTH + 120;
    static constexpr int VISIBLE_HEIGHT = PageGrid::VISIBLE_ROWS * PageGrid::ROW_HEIGHT + 240;
    static constexpr int PICTURE_SIZE = 720;  // the kind picture of a frame

    qreal Scale() const;
    QPointF Origin() const;
    QRectF PictureRect(const GridFrame& frame) const;
    // The part of the widget where the rows shown are drawn.
    QRectF ShownRect() const;
    void PaintGrid(QPainter& p) const;
    void PaintFrame(QPainter& p, int number, const GridFrame& frame) const;
    void PaintDrop(QPainter& p) const;
    void PaintCursor(QPainter& p) const;
    void UpdateHover(QPointF widget);
    void UpdateDrop(QPointF widget);
    void ScrollAtEdge(QPointF widget);
    void StartMove(int frame);
    void FinishDrag(QPointF widget);
    void SyncScrollBar();
    void ScrollTo(int row);
    void MoveCursor(int dRow, int dColumn);
    void SetCursorCell(int row, int column);
    void UpdateDescription();

    PageGrid& m_grid;
    QScrollBar* m_scroll = nullptr;
    int m_hovered = -1;
    int m_dragKind = -1;   // the kind dragged, -1 when no drag
    int m_moving = -1;     // the frame moved, -1 for a new object
    int m_pressed = -1;    // a frame whose picture was pressed: a move once the pointer goes
    QPointF m_pressPoint;  // where it was pressed
    std::optional<DropPlace> m_drop;
    int m_edge = 0;  // the band a drag is in: -1 above the rows shown, 1 below, 0 neither
    int m_cursorRow = 0;
    int m_cursorColumn = 0;
};

}  // namespace pagestead
