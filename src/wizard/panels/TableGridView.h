#pragma once

#include "table/TableModel.h"

#include <QAbstractScrollArea>

#include <optional>

class QPlainTextEdit;

namespace pagestead {

// vaTable: the grid editor of the table panel. It draws a TableModel as the page will show
// it (cells at their edges in their colours and fonts, grid bars or dotted lines, the
// selection inverted, the part beyond the page cell on a hatched ground), shows the edit
// field over the current cell, and turns the mouse and the keys into the model's calls:
// a click edits a cell in place, a drag selects cells or moves a border, Tab and the arrows
// move between cells. 15 twips of the model are one pixel of the view.
class TableGridView final : public QAbstractScrollArea, public TableEditorView {
    Q_OBJECT
public:
    // The model is not owned; the view makes itself the model's view.
    explicit TableGridView(TableModel& model, QWidget* parent = nullptr);
    ~TableGridView() override;

    TableModel& Model() { return m_model; }

    // The edit field of the moment (hidden while no cell is being edited).
    QPlainTextEdit* EditField() const;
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
    TableModel& m_model;
};

}  // namespace pagestead
