#pragma once

#include "table/TableModel.h"

#include <QAbstractScrollArea>

#include <optional>

class QTextEdit;

namespace pagestead {

// vaTable: the grid editor of the table panel. It draws a TableModel as the page will show
// it (cells at their edges in their colours and fonts, grid bars or dotted lines, the
// selection inverted, the part beyond the page cell on a hatched ground), shows the edit
// field over the current cell, and turns the mouse and the keys into the model's calls:
// a click edits a cell in place, a drag selects cells or moves a border, Tab and the arrows
// move between cells. 15 twips of the model are one pixel of the view.
//
// The keyboard: the view is one stop of the window's Tab chain; reaching it starts editing
// the current cell. In the edit field Tab and Shift+Tab move to the next and previous cell,
// the arrows leave the cell at the text's ends, Shift with an arrow at the text's end in
// its direction selects cells, and Ctrl+Tab and Ctrl+Shift+Tab go on to the next and the
// previous control of the window. Alt+Shift+Right and Alt+Shift+Left widen and narrow the
// current cell's column, Alt+Shift+Down and Alt+Shift+Up make its row higher and lower,
// a pixel at a time. Cut, Copy, Paste and Undo work in the field and, while it is hidden,
// on the selected cells.
class TableGridView final : public QAbstractScrollArea, public TableEditorView {
    Q_OBJECT
public:
    // The model is not owned; the view makes itself the model's view.
    explicit TableGridView(TableModel& model, QWidget* parent = nullptr);
    ~TableGridView() override;

    TableModel& Model() { return m_model; }

    // The edit field of the moment (hidden while no cell is being edited). It is a child of
    // the viewport, placed over the current cell's text.
    QTextEdit* EditField() const;
    // The point of the viewport that shows a point of the drawing surface (twips), with the
    // scroll bars where they are; and back.
    QPoint ViewportPoint(int xTwips, int yTwips) const;
    QPoint SurfacePoint(QPoint viewport) const;
    // Where a border drag would go now, in twips of the surface; nothing while none runs.
    std::optional<int> DragLine() const;

    // TableEditorView.
    void DrawAll(bool bExcludeCurrent) override;
    void DrawCell(int iRow, int iCol, bool bBackgroundOnly) override;
    void UpdateToolBar(int iRow, int iCol) override;
    void FieldChanged() override;

signals:
    // The current cell after a click or a keyboard move into a cell and after every change
    // of the table's structure; the panel refreshes its toolbars.
    void ToolBarUpdate(int row, int column);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the pointer is over: a cell's bottom or right edge (a border can be dragged
    // there), a linked cell, the table, or nothing.
    enum class Pointer { Outside, Table, Link, RowBorder, ColBorder };
    struct PointerHit {
        Pointer kind = Pointer::Outside;
        CellPos cell;  // the master cell whose edge or inside it is
    };
    enum class Drag { None, Select, RowBorder, ColBorder };

    bool Empty() const { return m_model.Rows() < 1 || m_model.Cols() < 1; }
    QPoint Scroll() const;
    // The pixel of the surface under a point of the viewport.
    QPoint SurfacePixel(QPoint viewport) const;
    // Pixels: the drawing surface, at least as large as the area inside the frame.
    QSize SurfaceSize() const;
    PointerHit PointerAt(QPoint surfacePixel) const;
    void UpdateScrollBars();
    void UpdatePointer(QPoint surfacePixel);

    void PaintGrid(QPainter& painter) const;
    // Pixels of the surface: the part of a master cell inside its borders, which its
    // background fills and its text is clipped to.
    QRect CellBox(int row, int col) const;
    void PaintCell(QPainter& painter, int row, int col) const;
    void PaintDragLines(QPainter& painter) const;

    // The edit field over the current cell, in the cell's font, colours and alignment;
    // its text and caret as the model has them.
    void PlaceField();
    void LoadField();
    void ScrollFieldIntoView();
    void HideField();
    // The field's text in the model's form (CR LF breaks, UTF-8), and its selection as
    // byte offsets into that text.
    std::string FieldText() const;
    void SendFieldSelection();
    void OnFieldTextChanged();
    // The caret at the character nearest to a point of the surface (pixels).
    void PlaceCaretAt(QPoint surfacePixel);

    bool FieldKey(QKeyEvent* event);
    bool CommonKey(QKeyEvent* event);
    // Cut, Copy, Paste and Undo to the model; false for other keys.
    bool ClipboardKey(QKeyEvent* event);
    void PreviousCell();
    // Alt+Shift with an arrow key: Right and Left move the current cell's right border,
    // Down and Up its bottom border, one pixel (15 twips) that way, within the limits of a
    // drag; a shown edit field goes on with its caret where it was.
    void ResizeByKey(int key);
    // Shift with an arrow: the selection's far corner one cell further that way.
    void ExtendSelection(int dRow, int dCol);
    // Ctrl+Tab, Ctrl+Shift+Tab: the focus to the next or previous control outside the grid.
    void LeaveGrid(bool forward);
    // The view's accessible description: the current cell and its text, and while cells are
    // selected the rows and columns the selection spans ("; selected rows 2 to 3, column 1").
    void UpdateAccessibleTexts();
    QString SelectionDescription() const;

    TableModel& m_model;
    QTextEdit* m_field = nullptr;
    QWidget* m_corner = nullptr;
    // Off while the view itself loads text or a caret into the field, so that only the
    // user's changes go to the model.
    bool m_tracking = true;
    // On while the view takes the focus back from a field it hides.
    bool m_keepingFocus = false;
    Drag m_drag = Drag::None;
    int m_dragDelta = 0;     // twips the dragged border will move
    CellPos m_selectionEnd;  // the plain cell the selection was last extended to
};

}  // namespace pagestead
