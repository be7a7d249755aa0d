/*
 * Draws and handles the page layout grid of a PageGrid model: rows, columns, object frames with
 * their kind pictures, a keyboard cursor, and a drop preview while dragging. The model works in
 * twips; Scale, Origin and the scroll top convert twips to widget pixels and back. The model holds
 * the frames, the selection and the scroll top, while the view keeps the cursor cell, hover, press
 * and drag state. A drag comes from the kind list through StartNewDrag, DragTo and EndDrag, or
 * from pulling a frame's picture, and FinishDrag passes the result to Place or EndMove.
 */
#include "wizard/panels/PageGridView.h"

#include "wizard/ObjectArtwork.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace pagestead {

namespace {

// Colours of the drawing. The frames' and the drop frame's are those of the model's
// description, stored there as 0x00BBGGRR.
const QColor CANVAS(0xFF, 0xFF, 0xFF);  // the card the grid lies on
const QColor GRID_FILL(0xFF, 0xFF, 0xFF);
const QColor OUTLINE(0x94, 0xA3, 0xB8);
const QColor GRID_LINE(0xCB, 0xD5, 0xE1);
const QColor ROW_NUMBER(0x64, 0x74, 0x8B);
const QColor FILLED(0xD3, 0xEA, 0xFB);    // 0xFBEAD3
const QColor BORDER(0x8B, 0x8B, 0x8B);    // 0x8B8B8B
const QColor SELECTED(0xE0, 0x1B, 0x24);  // red
const QColor HOVER(0x25, 0x63, 0xEB);
const QColor DROP_BORDER(0xC0, 0xC0, 0xFF);  // 0xFFC0C0
const QColor DROP_FILL(0xEA, 0xFB, 0xDC);    // 0xDCFBEA
const QColor FOCUS(0x25, 0x63, 0xEB);

// A blank margin in pixels around the picture; the scroll bar's width is kept free at the right.
constexpr int PADDING = 6;
constexpr int SCROLL_WIDTH = 14;
constexpr int EDGE_BAND = 24;  // pixels above and below the rows shown that scroll a drag

// A rectangle on whole pixels, inset by half a pixel so that a one-pixel pen draws crisp.
QRectF Crisp(const QRectF& r)
{
    // Example: 10.4 to 50.6 rounds to 10 to 51 and is drawn from 10.5 to 50.5.
    const QRectF whole(QPointF(std::round(r.left()), std::round(r.top())),
                       QPointF(std::round(r.right()), std::round(r.bottom())));
    return whole.adjusted(0.5, 0.5, -0.5, -0.5);
}

}  // namespace

PageGridView::PageGridView(PageGrid& grid, QWidget* parent) : QWidget(parent), m_grid(grid)
{
    setObjectName(QStringLiteral("pageGrid"));
    setAccessibleName(QStringLiteral("Page grid"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setMinimumSize(300, 250);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The scroll bar mirrors the model's scroll top and stays hidden until SyncScrollBar finds
    // rows to scroll.
    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setObjectName(QStringLiteral("gridScroll"));
    m_scroll->setAccessibleName(QStringLiteral("Page rows"));
    m_scroll->setFocusPolicy(Qt::NoFocus);  // the grid's cursor scrolls from the keyboard
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(PageGrid::VISIBLE_ROWS);
    m_scroll->hide();
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) {
        // Only a change made on the scroll bar itself reaches the model here: SyncScrollBar blocks
        // the signal, and equal values are ignored.
        if (m_grid.HasPage() && value != m_grid.ScrollTop()) {
            m_grid.SetScrollTop(value);
            update();
        }
    });
}

// ---- Geometry ----

qreal PageGridView::Scale() const
{
    // The picture fits the space left of the scroll bar and inside the padding in both directions,
    // with the smaller ratio winning; a space under one pixel counts as one, so the scale never
    // reaches zero.
    const qreal width = std::max(1, this->width() - SCROLL_WIDTH - 2 * PADDING);
    const qreal height = std::max(1, this->height() - 2 * PADDING);
    return std::min(width / PICTURE_WIDTH, height / VISIBLE_HEIGHT);
}

QPointF PageGridView::Origin() const
{
    const qreal width = this->width() - SCROLL_WIDTH - 2 * PADDING;
    // The picture is centred horizontally and rounded to a whole pixel so that half-pixel lines
    // stay sharp; vertically it starts at the padding.
    return {std::round(PADDING + (width - PICTURE_WIDTH * Scale()) / 2), qreal(PADDING)};
}

QPointF PageGridView::ToWidget(QPointF twips) const
{
    const qreal s = Scale();
    // Rows scrolled off the top shift the picture up by ScrollTop times RowHeight twips; without a
    // page nothing is shifted.
    const int top = m_grid.HasPage() ? m_grid.ScrollTop() * m_grid.RowHeight() : 0;
    return Origin() + QPointF(twips.x() * s, (twips.y() - top) * s);
}

QPointF PageGridView::ToPicture(QPointF widget) const
{
    const qreal s = Scale();
    const int top = m_grid.HasPage() ? m_grid.ScrollTop() * m_grid.RowHeight() : 0;
    // The inverse of ToWidget: pixels back to twips, with the scrolled rows added back.
    const QPointF at = (widget - Origin()) / s;
    return {at.x(), at.y() + top};
}

QRectF PageGridView::ToWidget(const TwipsRect& rect) const
{
    // Both corners are converted, so the rectangle follows the scroll and may lie partly outside
    // the rows shown.
    return QRectF(ToWidget(QPointF(rect.left, rect.top)),
                  ToWidget(QPointF(rect.left + rect.width, rect.top + rect.height)));
}

QPoint PageGridView::CellCentre(int row, int column) const
{
    // The centre of a single cell, whether or not a frame covers it.
    return ToWidget(m_grid.FrameRect(CellRect{row, column, 1, 1})).center().toPoint();
}

QRectF PageGridView::PictureRect(const GridFrame& frame) const
{
    const TwipsRect r = m_grid.FrameRect(frame.cells);
    // The kind picture is a square no larger than PICTURE_SIZE, shrunk to the frame's shorter side
    // and centred in it.
    const int side = std::min({PICTURE_SIZE, r.width, r.height});
    return ToWidget(TwipsRect{r.left + (r.width - side) / 2, r.top + (r.height - side) / 2, side, side});
}

QRectF PageGridView::ShownRect() const
{
    // Only whole rows: when the grid is scrolled, the margins above and below the rows shown
    // stay blank rather than showing the edges of the rows beyond.
    const int h = m_grid.HasPage() ? m_grid.RowHeight() : PageGrid::ROW_HEIGHT;
    const int top = m_grid.HasPage() ? m_grid.ScrollTop() : 0;
    const int lastRow = top + PageGrid::VISIBLE_ROWS;
    // Unscrolled, the area starts at y 0 and keeps the margin above the first row; scrolled, it
    // starts at the top of the first row shown.
    const int firstY = top > 0 ? PageGrid::GRID_TOP + top * h : 0;
    // When rows remain below, the area ends at the bottom of the last whole row shown; otherwise
    // it runs to the full visible height.
    const int endY =
        m_grid.HasPage() && lastRow < m_grid.Rows() ? PageGrid::GRID_TOP + lastRow * h : top * h + VISIBLE_HEIGHT;
    const QPointF from = ToWidget(QPointF(0, firstY));
    const QPointF to = ToWidget(QPointF(PICTURE_WIDTH, endY));
    // The top is rounded down and the bottom up plus one pixel, so the half-pixel lines at the
    // edges fall inside the clip.
    return QRectF(QPointF(from.x(), std::floor(from.y())), QPointF(to.x(), std::ceil(to.y()) + 1));
}

// ---- State ----

void PageGridView::Reset(bool newPage)
{
    // A new page puts the cursor on the first cell; the same page keeps the cursor, clamped below
    // to the grid's current size.
    if (newPage) {
        m_cursorRow = 0;
        m_cursorColumn = 0;
    }
    // All hover, press and drag state is dropped in both cases.
    m_hovered = -1;
    m_dragKind = -1;
    m_moving = -1;
    m_pressed = -1;
    m_drop.reset();
    unsetCursor();
    if (m_grid.HasPage()) {
        m_cursorRow = std::clamp(m_cursorRow, 0, m_grid.Rows() - 1);
        m_cursorColumn = std::clamp(m_cursorColumn, 0, m_grid.Cols() - 1);
    }
    Refresh();
}

void PageGridView::SelectAtCursor()
{
    if (m_grid.HasPage())
        SetCursorCell(m_cursorRow, m_cursorColumn);
}

void PageGridView::Refresh()
{
    SyncScrollBar();
    UpdateDescription();
    update();
}

void PageGridView::SyncScrollBar()
{
    if (!m_grid.HasPage())
        return;
    const int range = m_grid.ScrollRange();
    // The signal is blocked so that setting the value does not loop back through valueChanged into
    // the model.
    const QSignalBlocker block(m_scroll);
    m_scroll->setRange(0, std::max(0, range));
    m_scroll->setValue(m_grid.ScrollTop());
    m_scroll->setVisible(range > 0);
}

void PageGridView::ScrollTo(int row)
{
    int top = m_grid.ScrollTop();
    // Makes the smallest scroll that brings the row into view: a row above the top becomes the
    // top, and a row below becomes the last row shown. With VISIBLE_ROWS rows shown from top 0,
    // row VISIBLE_ROWS moves the top to 1.
    if (row < top)
        top = row;
    else if (row >= top + PageGrid::VISIBLE_ROWS)
        top = row - PageGrid::VISIBLE_ROWS + 1;
    top = std::clamp(top, 0, std::max(0, m_grid.ScrollRange()));
    if (top != m_grid.ScrollTop()) {
        m_grid.SetScrollTop(top);
        SyncScrollBar();
        update();
    }
}

QString PageGridView::CursorText() const
{
    // Rows and columns are counted from 1 for the reader, so the cursor at 0, 0 reads "Row 1,
    // column 1: ".
    QString text = QStringLiteral("Row %1, column %2: ").arg(m_cursorRow + 1).arg(m_cursorColumn + 1);
    const int frame = m_grid.HasPage() ? m_grid.FrameCovering(m_cursorRow, m_cursorColumn) : -1;
    if (frame < 0)
        return text + QStringLiteral("empty");
    const GridFrame& f = m_grid.Frames()[static_cast<std::size_t>(frame)];
    text += ObjectKindCaption(f.Kind());
    if (f.cells.columns > 1 || f.cells.rows > 1)
        text += QStringLiteral(", %1 by %2 cells").arg(f.cells.columns).arg(f.cells.rows);
    if (frame == m_grid.Selected())
        text += QStringLiteral(", selected");
    return text;
}

void PageGridView::UpdateDescription()
{
    const QString text = CursorText();
    // The accessibility event is sent only when the text changes, so repeated refreshes stay
    // silent.
    if (text == accessibleDescription())
        return;
    setAccessibleDescription(text);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

DropPlace PageGridView::CursorDrop() const
{
    // The target is the covering frame's index, or for an empty cell its row-major cell number:
    // row 2, column 1 of a 3-column grid gives 7.
    const int frame = m_grid.FrameCovering(m_cursorRow, m_cursorColumn);
    if (frame >= 0)
        return DropPlace{m_grid.Frames()[static_cast<std::size_t>(frame)].cells, frame};
    return DropPlace{CellRect{m_cursorRow, m_cursorColumn, 1, 1}, m_cursorRow * m_grid.Cols() + m_cursorColumn};
}

int PageGridView::PasteCellAt(QPointF widget) const
{
    // Points outside the rows shown give -1; elsewhere a frame's index comes before the cell
    // number, which is numbered as in CursorDrop.
    if (!ShownRect().contains(widget))
        return -1;
    const QPointF at = ToPicture(widget);
    const int frame = m_grid.FrameAt(static_cast<int>(at.x()), static_cast<int>(at.y()));
    if (frame >= 0)
        return frame;
    const std::optional<CellRect> cell = m_grid.CellAt(static_cast<int>(at.x()), static_cast<int>(at.y()));
    return cell ? cell->row * m_grid.Cols() + cell->column : -1;
}

void PageGridView::SetCursorCell(int row, int column)
{
    m_cursorRow = row;
    m_cursorColumn = column;
    // Selects the frame covering the new cell, passing -1 when none covers it; the grid scrolls to
    // the row before the redraw.
    m_grid.Select(m_grid.FrameCovering(row, column));
    ScrollTo(row);
    Refresh();
    emit SelectionChanged();
}

void PageGridView::MoveCursor(int dRow, int dColumn)
{
    int row = m_cursorRow + dRow;
    int column = m_cursorColumn + dColumn;
    // From inside a frame the cursor leaves by the frame's edge, so each press reaches the
    // next frame or cell.
    if (const int frame = m_grid.FrameCovering(m_cursorRow, m_cursorColumn); frame >= 0) {
        // Example: inside a frame at column 2 that spans 2 columns, Right goes to column 4 from
        // anywhere in the frame.
        const CellRect& cells = m_grid.Frames()[static_cast<std::size_t>(frame)].cells;
        if (dColumn > 0)
            column = cells.column + cells.columns;
        else if (dColumn < 0)
            column = cells.column - 1;
        if (dRow > 0)
            row = cells.row + cells.rows;
        else if (dRow < 0)
            row = cells.row - 1;
    }
    // A move off the grid is ignored: the cursor stays where it is and no signal is sent.
    if (row < 0 || row >= m_grid.Rows() || column < 0 || column >= m_grid.Cols())
        return;
    SetCursorCell(row, column);
}

// ---- Drags ----

void PageGridView::StartNewDrag(int kind)
{
    // Clearing the edge lets the first entry into a scroll band count.
    m_edge = 0;
    m_dragKind = kind;
    m_moving = -1;
    m_drop.reset();
    setCursor(ObjectKindCursor(kind, devicePixelRatioF()));
}

void PageGridView::StartMove(int frame)
{
    // A move reuses the new-object drag with the frame's own kind, then records which frame is
    // moving; the pending press is used up.
    StartNewDrag(m_grid.Frames()[static_cast<std::size_t>(frame)].Kind());
    m_moving = frame;
    m_pressed = -1;
}

void PageGridView::DragTo(QPointF global)
{
    // Drags from the kind list report global positions, and only an active drag uses them.
    if (Dragging())
        UpdateDrop(mapFromGlobal(global));
}

void PageGridView::EndDrag(QPointF global)
{
    if (Dragging())
        FinishDrag(mapFromGlobal(global));
}

void PageGridView::UpdateDrop(QPointF widget)
{
    std::optional<DropPlace> drop;
    // Scrolling comes first, so the drop is looked up in the grid as it will be drawn.
    ScrollAtEdge(widget);
    if (m_grid.HasPage() && ShownRect().contains(widget)) {
        const QPointF at = ToPicture(widget);
        // DropAt gets the moving frame's index, or -1 for a new object; outside the rows shown
        // there is no drop.
        drop = m_grid.DropAt(static_cast<int>(at.x()), static_cast<int>(at.y()), m_moving);
    }
    // Repaints only when the drop place has changed.
    if (drop != m_drop) {
        m_drop = drop;
        update();
    }
}

void PageGridView::ScrollAtEdge(QPointF widget)
{
    // A dragged object reaches hidden rows through a band just above or below the rows shown:
    // each entry into the band scrolls one row that way.
    int edge = 0;
    if (m_grid.HasPage()) {
        const QRectF shown = ShownRect();
        if (widget.x() >= shown.left() && widget.x() <= shown.right()) {
            if (widget.y() < shown.top() && widget.y() >= shown.top() - EDGE_BAND)
                edge = -1;
            else if (widget.y() > shown.bottom() && widget.y() <= shown.bottom() + EDGE_BAND)
                edge = 1;
        }
    }
    // The scroll happens on entering a band, not while the pointer stays in it: m_edge remembers
    // the band, and leaving it and coming back scrolls one more row.
    if (edge != 0 && edge != m_edge) {
        m_grid.SetScrollTop(m_grid.ScrollTop() + edge);
        SyncScrollBar();
        update();
    }
    m_edge = edge;
}

void PageGridView::FinishDrag(QPointF widget)
{
    UpdateDrop(widget);
    // The drag state is copied and cleared before the model is called, so the repaint and the
    // signals below see no drag running.
    const int kind = m_dragKind;
    const int moving = m_moving;
    const std::optional<DropPlace> drop = m_drop;
    m_dragKind = -1;
    m_moving = -1;
    m_drop.reset();
    unsetCursor();
    update();
    if (moving < 0) {
        // A new object goes to Place; when Place returns a negative index but a drop frame is
        // shown there, that frame is selected instead.
        const int placed = m_grid.Place(kind, drop);
        if (placed >= 0)
            m_grid.Select(placed);
        else if (drop && m_grid.Frames()[static_cast<std::size_t>(drop->target)].visible)
            m_grid.Select(drop->target);
    } else {
        m_grid.EndMove(moving, drop);
    }
    // The cursor follows the selection to the selected frame's top-left cell.
    if (const int selected = m_grid.Selected(); selected >= 0) {
        const CellRect& cells = m_grid.Frames()[static_cast<std::size_t>(selected)].cells;
        m_cursorRow = cells.row;
        m_cursorColumn = cells.column;
    }
    // Hover and pointer shape are worked out again for the point where the drag ended.
    UpdateHover(widget);
    Refresh();
    emit SelectionChanged();
}

void PageGridView::UpdateHover(QPointF widget)
{
    int hovered = -1;
    if (m_grid.HasPage() && ShownRect().contains(widget)) {
        const QPointF at = ToPicture(widget);
        hovered = m_grid.FrameAt(static_cast<int>(at.x()), static_cast<int>(at.y()));
    }
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
    // During a drag the pointer keeps the kind's picture.
    if (Dragging())
        return;
    // The open hand shows only over the picture, where a left press arms a move, not over the rest
    // of the frame.
    const bool onPicture =
        hovered >= 0 && PictureRect(m_grid.Frames()[static_cast<std::size_t>(hovered)]).contains(widget);
    if (onPicture)
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
}

// ---- Events ----

bool PageGridView::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // The grid's own keys come before the window's default button and shortcuts.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override sends these keys on to keyPressEvent; other keys take the normal
        // path.
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Delete:
        case Qt::Key_Menu:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: event->accept(); return true;
        default: break;
        }
    }
    return QWidget::event(event);
}

void PageGridView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const qreal s = Scale();
    const QPointF origin = Origin();
    // The scroll bar sits 2 pixels right of the picture and is as tall as the scaled visible
    // height.
    m_scroll->setGeometry(static_cast<int>(origin.x() + PICTURE_WIDTH * s) + 2, static_cast<int>(origin.y()),
                          SCROLL_WIDTH, static_cast<int>(VISIBLE_HEIGHT * s));
}

void PageGridView::mousePressEvent(QMouseEvent* event)
{
    // Focus is taken on any press, even one that is then ignored, so the keys work after a click
    // on the grid.
    setFocus(Qt::MouseFocusReason);
    const QPointF at = event->position();
    if (Dragging() || !m_grid.HasPage())
        return;
    UpdateHover(at);
    const QPointF picture = ToPicture(at);
    // The cursor moves to the pressed cell only when that cell lies within the rows shown.
    if (const auto cell = m_grid.CellAt(static_cast<int>(picture.x()), static_cast<int>(picture.y()));
        cell && ShownRect().contains(at)) {
        m_cursorRow = cell->row;
        m_cursorColumn = cell->column;
    }
    // A left press on a frame's picture only arms a move; mouseMoveEvent starts it once the
    // pointer has travelled the platform's drag distance.
    if (event->button() == Qt::LeftButton && m_hovered >= 0 &&
        PictureRect(m_grid.Frames()[static_cast<std::size_t>(m_hovered)]).contains(at)) {
        m_pressed = m_hovered;
        m_pressPoint = at;
        setCursor(Qt::ClosedHandCursor);
    }
}

void PageGridView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (Dragging()) {
        UpdateDrop(at);
        return;
    }
    // The distance is measured as the Manhattan length from the press point.
    if (m_pressed >= 0 && (event->buttons() & Qt::LeftButton) &&
        (at - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        StartMove(m_pressed);
        UpdateDrop(at);
        return;
    }
    UpdateHover(at);
}

void PageGridView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (Dragging()) {
        FinishDrag(at);
        return;
    }
    // Without a drag, a release is a click: it selects the frame under the pointer, or passes -1
    // over empty space, and moves the cursor to that frame.
    m_pressed = -1;
    if (!m_grid.HasPage())
        return;
    UpdateHover(at);
    m_grid.Select(m_hovered);
    if (m_hovered >= 0) {
        const CellRect& cells = m_grid.Frames()[static_cast<std::size_t>(m_hovered)].cells;
        m_cursorRow = cells.row;
        m_cursorColumn = cells.column;
    }
    Refresh();
    emit SelectionChanged();
    // A right click also asks for the menu, with its target numbered as in PasteCellAt.
    if (event->button() == Qt::RightButton)
        emit MenuRequested(mapToGlobal(at.toPoint()), PasteCellAt(at));
}

void PageGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click on a frame selects it and asks to edit it; on empty space nothing happens.
    if (event->button() != Qt::LeftButton || Dragging() || !m_grid.HasPage())
        return;
    UpdateHover(event->position());
    if (m_hovered < 0)
        return;
    m_grid.Select(m_hovered);
    Refresh();
    emit SelectionChanged();
    emit EditRequested();
}

void PageGridView::wheelEvent(QWheelEvent* event)
{
    // The event is ignored when nothing scrolls, so an enclosing widget can take the wheel.
    if (!m_grid.HasPage() || m_grid.ScrollRange() <= 0) {
        event->ignore();
        return;
    }
    // One step for every 120 units; smaller deltas give 0 and are dropped. A positive delta
    // scrolls toward the first row.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) {
        m_grid.SetScrollTop(std::clamp(m_grid.ScrollTop() - steps, 0, m_grid.ScrollRange()));
        SyncScrollBar();
        update();
    }
}

void PageGridView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // During a drag the hovered frame is kept.
    if (!Dragging() && m_hovered >= 0) {
        m_hovered = -1;
        update();
    }
}

void PageGridView::keyPressEvent(QKeyEvent* event)
{
    // Keys take the default handling while there is no page or a drag is running.
    if (!m_grid.HasPage() || Dragging()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Shift+F10 counts as the menu key; F10 passes through the switch to the check below.
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Left: MoveCursor(0, -1); return;
    case Qt::Key_Right: MoveCursor(0, 1); return;
    case Qt::Key_Up: MoveCursor(-1, 0); return;
    case Qt::Key_Down: MoveCursor(1, 0); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The object under the cursor, which a user who has only tabbed in has not selected yet.
        if (const int frame = m_grid.FrameCovering(m_cursorRow, m_cursorColumn);
            frame >= 0 && frame != m_grid.Selected())
            SelectAtCursor();
        // Enter asks to edit only when a frame is selected; on an empty cell nothing is sent.
        if (m_grid.Selected() >= 0)
            emit EditRequested();
        return;
    case Qt::Key_Delete:
        // Delete only sends a request; nothing is removed here.
        if (m_grid.Selected() >= 0)
            emit DeleteRequested();
        return;
    default: break;
    }
    if (event->key() == Qt::Key_Menu || shiftF10) {
        // The menu key acts on the cell under the cursor: its frame is selected, or -1 is passed
        // for an empty cell, and the menu opens at the cell's centre.
        m_grid.Select(m_grid.FrameCovering(m_cursorRow, m_cursorColumn));
        Refresh();
        emit SelectionChanged();
        const DropPlace cell = CursorDrop();
        emit MenuRequested(mapToGlobal(CellCentre(m_cursorRow, m_cursorColumn)), cell.target);
        return;
    }
    QWidget::keyPressEvent(event);
}

void PageGridView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The cursor frame is drawn only while the grid has focus, so gaining or losing focus
    // repaints.
    UpdateDescription();
    update();
}

void PageGridView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// ---- Drawing ----

void PageGridView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), CANVAS);
    if (!m_grid.HasPage())
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Everything is clipped to the rows shown, and the drawing order puts the frames over the
    // grid, with the drop and the cursor on top.
    p.setClipRect(ShownRect());
    PaintGrid(p);
    const auto& frames = m_grid.Frames();
    for (std::size_t n = 0; n < frames.size(); ++n)
        if (frames[n].visible)
            PaintFrame(p, static_cast<int>(n), frames[n]);
    PaintDrop(p);
    PaintCursor(p);
}

void PageGridView::PaintGrid(QPainter& p) const
{
    const int rows = m_grid.Rows();
    const int cols = m_grid.Cols();
    const int w = m_grid.ColumnWidth();
    const int h = m_grid.RowHeight();
    const QRectF grid = ToWidget(TwipsRect{PageGrid::GRID_LEFT, PageGrid::GRID_TOP, w * cols, h * rows});
    p.setPen(Qt::NoPen);
    p.setBrush(GRID_FILL);
    p.drawRect(Crisp(grid));
    p.setPen(QPen(GRID_LINE, 1));
    for (int c = 1; c < cols; ++c) {
        // Each line sits on the half pixel of a rounded x, so a one-pixel pen draws one sharp
        // column of pixels.
        const qreal x = std::round(ToWidget(QPointF(PageGrid::GRID_LEFT + w * c, 0)).x()) + 0.5;
        p.drawLine(QPointF(x, grid.top()), QPointF(x, grid.bottom()));
    }
    // A line under every row but the last; the numbers at the rows' middles (for one row at
    // mid-height, for two at a quarter and three quarters of the height).
    QFont font = p.font();
    // Row numbers are 180 twips high, kept between 10 and 14 pixels: at a scale of 0.06 that is
    // 10.8, drawn at 11.
    font.setPixelSize(std::clamp(static_cast<int>(std::lround(180 * Scale())), 10, 14));
    p.setFont(font);
    for (int r = 0; r < rows; ++r) {
        const qreal top = ToWidget(QPointF(0, PageGrid::GRID_TOP + h * r)).y();
        const qreal bottom = ToWidget(QPointF(0, PageGrid::GRID_TOP + h * (r + 1))).y();
        if (r + 1 < rows) {
            p.setPen(QPen(GRID_LINE, 1));
            const qreal y = std::round(bottom) + 0.5;
            p.drawLine(QPointF(grid.left(), y), QPointF(grid.right(), y));
        }
        p.setPen(ROW_NUMBER);
        // The numbers are centred in the margin between the picture's left edge and the grid.
        const QRectF margin(ToWidget(QPointF(0, 0)).x(), top, grid.left() - ToWidget(QPointF(0, 0)).x(), bottom - top);
        p.drawText(margin, Qt::AlignCenter, QString::number(r + 1));
    }
    p.setPen(QPen(OUTLINE, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Crisp(grid));
}

void PageGridView::PaintFrame(QPainter& p, int number, const GridFrame& frame) const
{
    const QRectF box = Crisp(ToWidget(m_grid.FrameRect(frame.cells)));
    const bool selected = number == m_grid.Selected();
    const bool hovered = number == m_hovered && !Dragging();
    p.setPen(Qt::NoPen);
    p.setBrush(frame.filled ? FILLED : QColor(Qt::white));
    p.drawRoundedRect(box, 3, 3);
    // A hovered frame that is not selected gets a soft 4-pixel halo under its border.
    if (hovered && !selected) {
        p.setPen(QPen(QColor(HOVER.red(), HOVER.green(), HOVER.blue(), 70), 4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, 3, 3);
    }
    p.setPen(QPen(selected ? SELECTED : (hovered ? HOVER : BORDER), selected ? 2 : 1));
    p.setBrush(Qt::NoBrush);
    // The 2-pixel selected border is inset a further half pixel so it stays inside the frame.
    p.drawRoundedRect(selected ? box.adjusted(0.5, 0.5, -0.5, -0.5) : box, 3, 3);
    const QRectF picture = PictureRect(frame);
    // The frame being moved fades its picture to 35%, while the drop preview shows where it will
    // go.
    if (number == m_moving)
        p.setOpacity(0.35);
    PaintObjectKind(p, frame.Kind(), picture);
    p.setOpacity(1);
}

void PageGridView::PaintDrop(QPainter& p) const
{
    if (!Dragging() || !m_drop)
        return;
    const QRectF box = Crisp(ToWidget(m_grid.FrameRect(m_drop->cells)));
    p.setPen(QPen(DROP_BORDER, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(DROP_FILL.red(), DROP_FILL.green(), DROP_FILL.blue(), 235));
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // A bare frame holding only the drop cells gives PictureRect the square for the dragged kind.
    GridFrame shown;
    shown.cells = m_drop->cells;
    p.setOpacity(0.6);
    PaintObjectKind(p, m_dragKind, PictureRect(shown));
    p.setOpacity(1);
}

void PageGridView::PaintCursor(QPainter& p) const
{
    // No cursor is drawn without focus or while a drag is running.
    if (!hasFocus() || Dragging())
        return;
    // Around the whole object the cursor stands on, else around its cell.
    const TwipsRect cell = m_grid.FrameRect(CursorDrop().cells);
    // The box stands 30 twips out on every side, so it shows outside the frame's own border.
    const QRectF box = Crisp(ToWidget(TwipsRect{cell.left - 30, cell.top - 30, cell.width + 60, cell.height + 60}));
    QPen pen(FOCUS, 2, Qt::DashLine);
    pen.setDashPattern({3, 2});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, 4, 4);
}

}  // namespace pagestead
