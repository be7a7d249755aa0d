/*
 * Draws a table model's grid on a scroll area and edits its current cell through a QTextEdit laid
 * over that cell. Geometry comes from the model in twips, 15 to a pixel, and Px and the scroll
 * bars' values turn it into viewport pixels. The model reports changes through DrawAll, DrawCell,
 * UpdateToolBar and FieldChanged. The view sends back field text, caret and selection, border
 * resizes, cell selections and key commands, and m_tracking silences those reports while LoadField
 * copies the model into the field. Mouse presses start either a border drag or a cell selection
 * (m_drag), and keys reach the model through keyPressEvent or through the event filter on the
 * field.
 */
#include "wizard/panels/TableGridView.h"

#include "platform/PlatformFonts.h"
#include "platform/QtColour.h"
#include "util/TextHelpers.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace pagestead {

namespace {

// Every model position is in twips; every drawn or hit-tested one is in pixels.
constexpr int TWIPS_PER_PIXEL = 15;
const QColor HATCH_COLOUR(0xE0, 0xE0, 0xE0);
const QColor DRAG_LINE_COLOUR(0x80, 0x80, 0x80);

// The pixel that holds a position in twips (rounded down, also below 0).
int Px(int twips)
{
    // Floor division: -1 twip gives -((1 + 14) / 15) = -1, where plain division would give 0; 29
    // gives 1.
    return twips >= 0 ? twips / TWIPS_PER_PIXEL : -((-twips + TWIPS_PER_PIXEL - 1) / TWIPS_PER_PIXEL);
}

std::size_t Index(int i)
{
    return static_cast<std::size_t>(i);
}

QColor Inverse(const QColor& colour)
{
    // Selected cells are drawn with each channel flipped, so white (255, 255, 255) becomes black.
    return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
}

// Twips: the top of a master cell's first text line, by its vertical alignment. The edit
// field stands there too.
int TextTop(const TableGrid& grid, int row, int col)
{
    // The text's height is LineHeight times LineCount. With top 0, bottom 600, two lines of 225
    // and margin 30: centred (1) gives 15 + (600 - 450 - 15) / 2 = 82, bottom (2) gives 600 - 450
    // - 30 = 120, and any other value gives 0 + 30 + 15 = 45.
    const TableCell& cell = grid.Cell(row, col);
    const int top = grid.RowEdges[Index(row)];
    // The edge past the last row the cell spans, so a merged cell takes its full height.
    const int bottom = grid.RowEdges[Index(row + cell.SizeVer)];
    const int height = cell.LineHeight * cell.LineCount;
    switch (cell.AlignVertical) {
    case 1: return top + 15 + (bottom - top - height - 15) / 2;
    case 2: return bottom - height - grid.Margin;
    default: return top + grid.Margin + 15;
    }
}

// Twips: the left end of a drawn line of a master cell, by its horizontal alignment; the
// line is drawnWidth twips wide.
int LineLeft(const TableGrid& grid, int row, int col, int drawnWidth)
{
    const TableCell& cell = grid.Cell(row, col);
    const int left = grid.ColEdges[Index(col)] + grid.Margin;
    // The free width left by the line; negative when the line is wider than the text width.
    int room = grid.TextWidth(row, col) - drawnWidth;
    switch (cell.AlignHorizontal) {
    case 1:
        // Centred: an odd room first loses 15 twips and is then halved, so a room of 105 gives
        // left + 15 + 45; a negative room counts as 0.
        if (room % 2 != 0)
            room -= 15;
        return left + 15 + std::max(room, 0) / 2;
    // Right-aligned lines start room twips in; with no room left they fall back to the left
    // position.
    case 2: return room > 0 ? left + room : left + 15;
    default: return left + 15;
    }
}

// The edit field holds the model's text with one line break character where the model has
// CR LF (the model edits no other breaks); the model counts UTF-8 bytes where the field
// counts UTF-16 units.
QString ToFieldText(std::string_view text)
{
    // "a\r\nb" becomes "a\nb"; a lone CR or LF is kept as it is.
    return QString::fromStdString(ReplaceText(text, "\r\n", "\n"));
}

bool IsBreak(QChar c)
{
    // The document's raw text puts U+2029 between blocks; plain newlines and U+2028 count as
    // breaks too.
    return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// The field's raw text (paragraph and line separators as its breaks) in the model's form.
std::string ToModelText(const QString& text)
{
    // Every break becomes CR LF, so a field text of a, break, b gives "a\r\nb", four bytes.
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (IsBreak(c))
            out += QStringLiteral("\r\n");
        else
            out += c;
    }
    return out.toStdString();
}

// The field's position (UTF-16 units) of a byte offset into the model's text, and back.
int FieldIndex(const std::string& text, std::size_t offset)
{
    // Converts the model prefix up to the offset; for "é\r\nx", offset 4 (é is two bytes, then CR
    // and LF) gives index 2, é and one break. An offset past the end is clamped to the text's
    // size.
    return static_cast<int>(ToFieldText(std::string_view(text).substr(0, std::min(offset, text.size()))).size());
}

std::size_t ModelOffset(const QString& text, int index)
{
    // The way back: the field prefix up to index, in model form, measured in bytes; index 2 of the
    // example above gives 4.
    return ToModelText(text.left(index)).size();
}

Qt::Alignment FieldAlignment(int alignHorizontal)
{
    switch (alignHorizontal) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Row and column steps of an arrow key.
QPoint ArrowStep(int key)
{
    switch (key) {
    case Qt::Key_Left: return {-1, 0};
    case Qt::Key_Right: return {1, 0};
    case Qt::Key_Up: return {0, -1};
    default: return {0, 1};
    }
}

bool IsTab(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

// Alt+Shift with an arrow: the current cell's right or bottom border one pixel that way.
bool IsResizeKey(const QKeyEvent* event)
{
    // The keypad modifier is masked out so keypad arrows count; Control or any other extra
    // modifier makes it no resize key.
    return IsArrow(event->key()) && (event->modifiers() & ~Qt::KeypadModifier) == (Qt::AltModifier | Qt::ShiftModifier);
}

bool IsClipboardKey(const QKeyEvent* event)
{
    return event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy) ||
           event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Undo);
}

}  // namespace

TableGridView::TableGridView(TableModel& model, QWidget* parent) : QAbstractScrollArea(parent), m_model(model)
{
    setObjectName(QStringLiteral("vaTable"));
    setAccessibleName(QStringLiteral("Table"));
    setFocusPolicy(Qt::StrongFocus);
    // Enter starts editing the current cell rather than pressing the window's default button.
    setProperty("keepsEnter", true);
    viewport()->setAccessibleName(accessibleName());
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setAccessibleName(QStringLiteral("Table rows"));
    horizontalScrollBar()->setAccessibleName(QStringLiteral("Table columns"));
    // Both bars start off; UpdateScrollBars turns each on only when the surface is larger than the
    // viewport.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_corner = new QWidget(this);
    m_corner->setObjectName(QStringLiteral("fmeTableScrollBox"));
    m_corner->setAccessibleName(QStringLiteral("Table scroll corner"));
    m_corner->setAutoFillBackground(true);
    setCornerWidget(m_corner);

    // A child of the viewport, so its geometry is in viewport pixels, as ViewportPoint gives them.
    m_field = new QTextEdit(viewport());
    m_field->setObjectName(QStringLiteral("txtTableItem"));
    m_field->setFrameShape(QFrame::NoFrame);
    m_field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_field->setAcceptRichText(false);
    m_field->setAcceptDrops(false);
    // Undo, cut, copy and paste are the model's (its one-level undo and its clipboard).
    m_field->setUndoRedoEnabled(false);
    m_field->setContextMenuPolicy(Qt::NoContextMenu);
    // Tab is not a focus move for the field; the event filter catches it first and moves between
    // cells.
    m_field->setTabChangesFocus(false);
    // Reached from the view, which is the stop in the window's Tab chain.
    m_field->setFocusPolicy(Qt::ClickFocus);
    m_field->document()->setDocumentMargin(0);
    // Wrapped as the measurer wraps the cell: on its 96 dpi device, at the text width, at
    // word boundaries or anywhere in a word too long for a line.
    m_field->document()->documentLayout()->setPaintDevice(MeasuringDevice());
    m_field->setLineWrapMode(QTextEdit::FixedPixelWidth);
    m_field->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_field->hide();
    // Key presses in the field pass through FieldKey before the field sees them.
    m_field->installEventFilter(this);
    // Text changes and caret moves go to the model; both handlers check m_tracking so that
    // LoadField's own changes are not sent back.
    connect(m_field, &QTextEdit::textChanged, this, &TableGridView::OnFieldTextChanged);
    connect(m_field, &QTextEdit::cursorPositionChanged, this, &TableGridView::SendFieldSelection);
    connect(m_field, &QTextEdit::selectionChanged, this, &TableGridView::SendFieldSelection);

    // The model keeps this view for its calls; the destructor clears it again.
    m_model.SetView(this);
    UpdateScrollBars();
    UpdateAccessibleTexts();
}

TableGridView::~TableGridView()
{
    m_model.SetView(nullptr);
}

QTextEdit* TableGridView::EditField() const
{
    return m_field;
}

QPoint TableGridView::Scroll() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QPoint TableGridView::ViewportPoint(int xTwips, int yTwips) const
{
    // Twips are floored to a pixel and the scroll offset is subtracted.
    return QPoint(Px(xTwips), Px(yTwips)) - Scroll();
}

QPoint TableGridView::SurfacePoint(QPoint viewport) const
{
    // Gives the twips at the pixel's left or top edge.
    return SurfacePixel(viewport) * TWIPS_PER_PIXEL;
}

QPoint TableGridView::SurfacePixel(QPoint viewport) const
{
    return viewport + Scroll();
}

std::optional<int> TableGridView::DragLine() const
{
    // The dragged border's position in twips: the current cell's far edge plus the pending delta.
    // There is none without a border drag or cells.
    if (Empty())
        return std::nullopt;
    const TableGrid& grid = m_model.Grid();
    const TableCell& cell = grid.Cell(m_model.CurRow(), m_model.CurCol());
    switch (m_drag) {
    case Drag::RowBorder: return grid.RowEdges[Index(m_model.CurRow() + cell.SizeVer)] + m_dragDelta;
    case Drag::ColBorder: return grid.ColEdges[Index(m_model.CurCol() + cell.SizeHor)] + m_dragDelta;
    default: return std::nullopt;
    }
}

// ---- The model's calls ----

void TableGridView::DrawAll(bool)
{
    UpdateScrollBars();
    PlaceField();
    viewport()->update();
    UpdateAccessibleTexts();
}

void TableGridView::DrawCell(int iRow, int iCol, bool)
{
    // An index outside the grid repaints the whole viewport instead of one cell.
    if (iRow < 0 || iCol < 0 || iRow >= m_model.Rows() || iCol >= m_model.Cols()) {
        viewport()->update();
        return;
    }
    const TableGrid& grid = m_model.Grid();
    const TableCell& cell = grid.Cell(iRow, iCol);
    // A span below 1 counts as 1, so the box never collapses.
    const int right = iCol + std::max<int>(cell.SizeHor, 1);
    const int bottom = iRow + std::max<int>(cell.SizeVer, 1);
    const QRect box(ViewportPoint(grid.ColEdges[Index(iCol)], grid.RowEdges[Index(iRow)]),
                    ViewportPoint(grid.ColEdges[Index(right)], grid.RowEdges[Index(bottom)]));
    // One pixel wider and taller, so the border line on the far edges is repainted too.
    viewport()->update(box.adjusted(0, 0, 1, 1));
    UpdateAccessibleTexts();
}

void TableGridView::UpdateToolBar(int iRow, int iCol)
{
    UpdateAccessibleTexts();
    emit ToolBarUpdate(iRow, iCol);
}

void TableGridView::FieldChanged()
{
    // A field the model hides, or an empty table, takes the field away.
    if (!m_model.Field().Shown || Empty()) {
        HideField();
        UpdateAccessibleTexts();
        return;
    }
    LoadField();
    PlaceField();
    // Shown and focused only when it was hidden; later calls leave the focus where it is.
    if (m_field->isHidden()) {
        m_field->show();
        m_field->setFocus(Qt::OtherFocusReason);
    }
    ScrollFieldIntoView();
    UpdateAccessibleTexts();
}

// ---- Geometry and scroll bars ----

QSize TableGridView::SurfaceSize() const
{
    // Never smaller than the viewport, so the background always fills it.
    const QSize inside = maximumViewportSize();
    if (Empty())
        return inside;
    const TableGrid& grid = m_model.Grid();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The grid's last edge plus the border width, a scroll bar's width and one pixel more.
    const int width = Px(grid.ColEdges.back() + grid.BorderWidth) + bar + 1;
    const int height = Px(grid.RowEdges.back() + grid.BorderWidth) + bar + 1;
    return QSize(std::max(inside.width(), width), std::max(inside.height(), height));
}

void TableGridView::UpdateScrollBars()
{
    const QSize inside = maximumViewportSize();
    const QSize surface = SurfaceSize();
    // The step is one column's share of the viewport: 600 pixels and 4 columns scroll 150 a step
    // and 300 a page. The vertical step is also divided by the column count.
    const int cols = std::max(1, m_model.Cols());
    const auto set = [](QScrollBar* bar, int excess, int step) {
        // No excess: the range is 0 and the bar is turned off below.
        if (excess < 1) {
            bar->setRange(0, 0);
            return false;
        }
        bar->setRange(0, excess);
        bar->setSingleStep(std::max(1, step));
        bar->setPageStep(2 * std::max(1, step));
        return true;
    };
    const bool horizontal = set(horizontalScrollBar(), surface.width() - inside.width(), inside.width() / cols);
    const bool vertical = set(verticalScrollBar(), surface.height() - inside.height(), inside.height() / cols);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_corner->setVisible(horizontal && vertical);
}

TableGridView::PointerHit TableGridView::PointerAt(QPoint surfacePixel) const
{
    if (Empty())
        return {};
    const TableGrid& grid = m_model.Grid();
    // The pixel's left and top edge in twips.
    const int x = surfacePixel.x() * TWIPS_PER_PIXEL;
    const int y = surfacePixel.y() * TWIPS_PER_PIXEL;
    // Master cells are tested in row order and the first match wins; within a cell a border beats
    // a link.
    for (int r = 0; r < m_model.Rows(); ++r) {
        for (int c = 0; c < m_model.Cols(); ++c) {
            const TableCell& cell = grid.Cell(r, c);
            if (!cell.IsMaster())
                continue;
            const int left = grid.ColEdges[Index(c)];
            const int right = grid.ColEdges[Index(c + cell.SizeHor)];
            const int top = grid.RowEdges[Index(r)];
            const int bottom = grid.RowEdges[Index(r + cell.SizeVer)];
            // Open at the near edge and closed at the far one, so a point on a cell's left edge
            // belongs to the cell before it.
            const bool across = left < x && x <= right;
            const bool down = top < y && y <= bottom;
            // A border hit is the pixel holding the cell's bottom or right edge, along the cell's
            // span; a bottom at 300 twips is pixel 20.
            if (across && surfacePixel.y() == Px(bottom))
                return {Pointer::RowBorder, {r, c}};
            if (down && surfacePixel.x() == Px(right))
                return {Pointer::ColBorder, {r, c}};
            if (across && down && cell.LinkID > 0)
                return {Pointer::Link, {r, c}};
        }
    }
    // Inside the grid's outer edges but on no border or link: the plain table.
    if (x >= 0 && x <= grid.ColEdges.back() && y >= 0 && y <= grid.RowEdges.back())
        return {Pointer::Table, {}};
    return {};
}

void TableGridView::UpdatePointer(QPoint surfacePixel)
{
    switch (PointerAt(surfacePixel).kind) {
    case Pointer::RowBorder: viewport()->setCursor(Qt::SizeVerCursor); break;
    case Pointer::ColBorder: viewport()->setCursor(Qt::SizeHorCursor); break;
    case Pointer::Link: viewport()->setCursor(Qt::PointingHandCursor); break;
    case Pointer::Table: viewport()->setCursor(Qt::IBeamCursor); break;
    case Pointer::Outside: viewport()->unsetCursor(); break;
    }
}

// ---- Drawing ----

void TableGridView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QPoint scroll = Scroll();
    // Shifted by the scroll, so everything below draws in surface pixels.
    painter.translate(-scroll);
    // Grown so that the fills cover the viewport at any scroll position.
    const QSize surface = SurfaceSize().expandedTo(viewport()->size() + QSize(scroll.x(), scroll.y()));
    // The page cell's part in its background colour, the rest of the surface hatched.
    const int pageEnd = std::clamp(Px(m_model.MaxFrameWidth), 0, surface.width());
    painter.fillRect(QRect(0, 0, pageEnd, surface.height()), ToQColor(m_model.TableBackColor));
    const QRect beyond(pageEnd, 0, surface.width() - pageEnd, surface.height());
    painter.fillRect(beyond, Qt::white);
    painter.fillRect(beyond, QBrush(HATCH_COLOUR, Qt::BDiagPattern));
    if (Empty())
        return;
    PaintGrid(painter);
    // Laying out a cell's text is what costs: only the cells the update reaches are drawn.
    const QRect update = event->rect().translated(scroll);
    for (int r = 0; r < m_model.Rows(); ++r) {
        for (int c = 0; c < m_model.Cols(); ++c) {
            if (m_model.Grid().Cell(r, c).IsMaster() && CellBox(r, c).intersects(update))
                PaintCell(painter, r, c);
        }
    }
    // Drag lines come last, so they stand over the cells.
    PaintDragLines(painter);
}

void TableGridView::PaintGrid(QPainter& painter) const
{
    const TableGrid& grid = m_model.Grid();
    const QColor colour = ToQColor(grid.BorderColor);
    // The grid's outer edges in pixels.
    const int left = Px(grid.ColEdges.front());
    const int right = Px(grid.ColEdges.back());
    const int top = Px(grid.RowEdges.front());
    const int bottom = Px(grid.RowEdges.back());
    if (grid.BorderVisible) {
        // A bar covers its edge and the border width less one pixel beyond it.
        const int thickness = std::max(1, Px(grid.BorderWidth));
        for (const int edge : grid.RowEdges)
            painter.fillRect(QRect(left, Px(edge), right - left + thickness, thickness), colour);
        for (const int edge : grid.ColEdges)
            painter.fillRect(QRect(Px(edge), top, thickness, bottom - top + thickness), colour);
        return;
    }
    // Without visible borders the edges are drawn as dotted one-pixel lines.
    QPen pen(colour, 1, Qt::DotLine);
    painter.setPen(pen);
    for (const int edge : grid.RowEdges)
        painter.drawLine(left, Px(edge), right, Px(edge));
    for (const int edge : grid.ColEdges)
        painter.drawLine(Px(edge), top, Px(edge), bottom);
}

QRect TableGridView::CellBox(int row, int col) const
{
    const TableGrid& grid = m_model.Grid();
    const TableCell& cell = grid.Cell(row, col);
    // The inside of the borders: from past the near edge's border width to one pixel (15 twips)
    // before the far edge.
    return QRect(
        QPoint(Px(grid.ColEdges[Index(col)] + grid.BorderWidth), Px(grid.RowEdges[Index(row)] + grid.BorderWidth)),
        QPoint(Px(grid.ColEdges[Index(col + cell.SizeHor)] - 15), Px(grid.RowEdges[Index(row + cell.SizeVer)] - 15)));
}

void TableGridView::PaintCell(QPainter& painter, int row, int col) const
{
    const TableGrid& grid = m_model.Grid();
    const TableCell& cell = grid.Cell(row, col);
    QColor back = ToQColor(cell.BackColor);
    QColor fore = ToQColor(cell.ForeColor);
    if (cell.Selected) {
        back = Inverse(back);
        fore = Inverse(fore);
    }
    const QRect box = CellBox(row, col);
    painter.fillRect(box, back);
    // The shown edit field stands over the current cell's text.
    if (cell.Text.empty() || (m_model.Field().Shown && row == m_model.CurRow() && col == m_model.CurCol()))
        return;
    painter.save();
    // Clipped to the box, so long lines are cut at the cell's edge.
    painter.setClipRect(box);
    painter.setPen(fore);
    const QFont font = MakeQFont(cell.Font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    int y = TextTop(grid, row, col);
    // A line ends at every CR LF, a soft break's too; every CR left in a line is dropped
    // (SplitText leaves out a blank last line, which would draw nothing anyway).
    for (std::string line : SplitText(cell.Text, "\r\n", false)) {
        std::erase(line, '\r');
        // Laid out on the measuring device, so that the line is as wide as the model
        // measured it whatever the screen.
        QTextLayout layout(QString::fromStdString(line), font, MeasuringDevice());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine textLine = layout.createLine();
        if (textLine.isValid()) {
            // A very wide line with NoWrap keeps the whole text on one line, whose natural width
            // is then measured.
            textLine.setLineWidth(100000);
            textLine.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
        const int width =
            textLine.isValid() ? static_cast<int>(std::lround(textLine.naturalTextWidth() * TWIPS_PER_PIXEL)) : 0;
        const int x = LineLeft(grid, row, col, width);
        // Twips divided by 15 as reals, so fractional pixel positions are kept.
        layout.draw(&painter,
                    QPointF(static_cast<qreal>(x) / TWIPS_PER_PIXEL, static_cast<qreal>(y) / TWIPS_PER_PIXEL));
        // Each line steps down by the model's line height, not the font's.
        y += cell.LineHeight;
    }
    painter.restore();
}

void TableGridView::PaintDragLines(QPainter& painter) const
{
    const std::optional<int> at = DragLine();
    if (!at)
        return;
    const TableGrid& grid = m_model.Grid();
    const int right = Px(grid.ColEdges.back());
    const int bottom = Px(grid.RowEdges.back());
    const int line = Px(*at);
    painter.setPen(QPen(DRAG_LINE_COLOUR, 1, Qt::DashLine));
    if (m_drag == Drag::RowBorder) {
        painter.drawLine(Px(grid.ColEdges.front()), line, right, line);
        // A row border dragged below the grid gets a line down the right edge as well, joining the
        // grid's corner to it; a column border dragged past the right gets one along the bottom.
        if (line > bottom)
            painter.drawLine(right, bottom, right, line);
    } else {
        painter.drawLine(line, Px(grid.RowEdges.front()), line, bottom);
        if (line > right)
            painter.drawLine(right, bottom, line, bottom);
    }
}

void TableGridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    // The field follows the viewport's new size and the bars' new ranges.
    PlaceField();
}

void TableGridView::scrollContentsBy(int, int)
{
    // Nothing is blitted: the field moves to the new offset and the whole viewport repaints.
    PlaceField();
    viewport()->update();
}

// ---- The edit field ----

void TableGridView::PlaceField()
{
    if (!m_model.Field().Shown || Empty())
        return;
    const TableGrid& grid = m_model.Grid();
    const int row = m_model.CurRow();
    const int col = m_model.CurCol();
    const TableCell& cell = grid.Cell(row, col);
    // The same place as the drawn text: the column edge, the margin and one pixel in, at TextTop.
    const QPoint at = ViewportPoint(grid.ColEdges[Index(col)] + grid.Margin + 15, TextTop(grid, row, col));
    // At least 1 by 1 pixel, as high as all of the cell's lines.
    const QSize size(std::max(1, Px(grid.TextWidth(row, col))), std::max(1, Px(cell.LineHeight * cell.LineCount)));
    m_field->setGeometry(QRect(at, size));
}

void TableGridView::LoadField()
{
    const TableEditField& field = m_model.Field();
    const TableGrid& grid = m_model.Grid();
    const TableCell& cell = grid.Cell(m_model.CurRow(), m_model.CurCol());
    // Tracking is off, so the text, format and cursor changes below reach neither
    // SendFieldSelection nor OnFieldTextChanged.
    m_tracking = false;
    const QFont font = MakeQFont(cell.Font);
    // Font, palette, style sheet and wrap width are set only when they differ, so a reload with
    // nothing new does not restyle the field.
    if (m_field->font() != font)
        m_field->setFont(font);
    QPalette palette = m_field->palette();
    palette.setColor(QPalette::Base, ToQColor(cell.BackColor));
    palette.setColor(QPalette::Text, ToQColor(cell.ForeColor));
    if (palette != m_field->palette())
        m_field->setPalette(palette);
    // The window's style sheet gives text boxes a frame, a padding and a white ground: the
    // field has none of them, so that its text stands where the cell's text is drawn.
    const QString sheet = QStringLiteral("QTextEdit { border: none; border-radius: 0; padding: 0; margin: 0; "
                                         "background: %1; color: %2; }")
                              .arg(ToQColor(cell.BackColor).name(), ToQColor(cell.ForeColor).name());
    if (m_field->styleSheet() != sheet)
        m_field->setStyleSheet(sheet);
    const int width = std::max(1, Px(grid.TextWidth(m_model.CurRow(), m_model.CurCol())));
    if (m_field->lineWrapColumnOrWidth() != width)
        m_field->setLineWrapColumnOrWidth(width);
    // The text is replaced only when it differs, since setPlainText also resets the cursor.
    if (FieldText() != field.Text)
        m_field->setPlainText(ToFieldText(field.Text));
    // Every line exactly as high as the model counts it, so that the field's lines stand
    // where the cell's lines are drawn.
    const Qt::Alignment alignment = FieldAlignment(cell.AlignHorizontal);
    const qreal lineHeight = static_cast<qreal>(cell.LineHeight) / TWIPS_PER_PIXEL;
    bool formatted = true;
    // Stops at the first block whose format differs; only then is the whole document reformatted.
    for (QTextBlock block = m_field->document()->begin(); block.isValid() && formatted; block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        formatted = format.alignment() == alignment && format.lineHeightType() == QTextBlockFormat::FixedHeight &&
                    format.lineHeight() == lineHeight;
    }
    if (!formatted) {
        QTextCursor all(m_field->document());
        all.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(alignment);
        format.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
        all.mergeBlockFormat(format);
    }
    // The field's selection in model bytes is compared with the model's; only on a difference is
    // the cursor set, anchored at the start with its position at the end.
    const QString text = m_field->document()->toRawText();
    QTextCursor cursor = m_field->textCursor();
    const std::size_t start = ModelOffset(text, cursor.selectionStart());
    const std::size_t end = ModelOffset(text, cursor.selectionEnd());
    if (start != field.SelStart || end != field.SelStart + field.SelLength) {
        cursor.setPosition(FieldIndex(field.Text, field.SelStart));
        cursor.setPosition(FieldIndex(field.Text, field.SelStart + field.SelLength), QTextCursor::KeepAnchor);
        m_field->setTextCursor(cursor);
    }
    m_tracking = true;
}

void TableGridView::ScrollFieldIntoView()
{
    const QRect field = m_field->geometry();
    const QRect area = viewport()->rect();
    // Scrolls fully to one end rather than by the exact amount needed.
    if (field.right() > area.right())
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
    else if (field.left() < area.left())
        horizontalScrollBar()->setValue(0);
    if (field.bottom() > area.bottom())
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    else if (field.top() < area.top())
        verticalScrollBar()->setValue(0);
}

void TableGridView::HideField()
{
    if (m_field->isHidden())
        return;
    // The keyboard stays with the grid: a hidden field would hand it to the next control.
    if (m_field->hasFocus()) {
        // m_keepingFocus tells focusInEvent that this is no new arrival, so it starts no editing.
        m_keepingFocus = true;
        setFocus(Qt::OtherFocusReason);
        m_keepingFocus = false;
    }
    m_field->hide();
}

std::string TableGridView::FieldText() const
{
    return ToModelText(m_field->document()->toRawText());
}

void TableGridView::SendFieldSelection()
{
    if (!m_tracking || !m_model.Field().Shown)
        return;
    const QString text = m_field->document()->toRawText();
    // A caret moved by a change of the text comes to the model with that text.
    if (ToModelText(text) != m_model.Field().Text)
        return;
    const QTextCursor cursor = m_field->textCursor();
    const std::size_t start = ModelOffset(text, cursor.selectionStart());
    const std::size_t end = ModelOffset(text, cursor.selectionEnd());
    const TableEditField& field = m_model.Field();
    // Sent only on a change, as a start and a length.
    if (start != field.SelStart || end - start != field.SelLength)
        m_model.SetFieldSelection(start, end - start);
}

void TableGridView::OnFieldTextChanged()
{
    if (!m_tracking || !m_model.Field().Shown)
        return;
    const QString text = m_field->document()->toRawText();
    const std::string changed = ToModelText(text);
    if (changed == m_model.Field().Text)
        return;  // a change of format only
    // The model gets the whole new text and the caret's byte offset.
    m_model.ChangeFieldText(changed, ModelOffset(text, m_field->textCursor().position()));
}

void TableGridView::PlaceCaretAt(QPoint surfacePixel)
{
    if (!m_model.Field().Shown || Empty())
        return;
    const TableGrid& grid = m_model.Grid();
    const QPoint origin(Px(grid.ColEdges[Index(m_model.CurCol())] + grid.Margin + 15),
                        Px(TextTop(grid, m_model.CurRow(), m_model.CurCol())));
    // The click is made relative to the field's top-left, both in surface pixels, so the scroll
    // cancels out and the field's own hit test finds the character.
    const QTextCursor cursor = m_field->cursorForPosition(surfacePixel - origin);
    m_model.SetFieldSelection(ModelOffset(m_field->document()->toRawText(), cursor.position()), 0);
}

// ---- The mouse ----

void TableGridView::mousePressEvent(QMouseEvent* event)
{
    // Other buttons, an empty table or a press during a drag go to the base class.
    if (event->button() != Qt::LeftButton || Empty() || m_drag != Drag::None) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const QPoint pixel = SurfacePixel(event->position().toPoint());
    const PointerHit hit = PointerAt(pixel);
    if (hit.kind == Pointer::RowBorder || hit.kind == Pointer::ColBorder) {
        // The border's cell becomes current without showing the field (false), so DragLine
        // measures from that cell.
        m_model.BeginEdit(hit.cell.Row, hit.cell.Col, false);
        m_drag = hit.kind == Pointer::RowBorder ? Drag::RowBorder : Drag::ColBorder;
        m_dragDelta = 0;
        viewport()->update();
        return;
    }
    // Outside every cell the cell of the last hit, the current one, is clicked.
    const QPoint point = pixel * TWIPS_PER_PIXEL;
    const CellPos cell = m_model.CellAt(point.x(), point.y()).value_or(CellPos{m_model.CurRow(), m_model.CurCol()});
    const QPoint scroll = Scroll();
    m_model.BeginEdit(cell.Row, cell.Col, true);
    PlaceCaretAt(pixel);
    // Once the view scrolled to show the field, the pointer no longer stands where it was
    // pressed: no selection follows it.
    if (Scroll() == scroll) {
        m_drag = Drag::Select;
        // The selection's moving corner starts at the clicked cell.
        m_selectionEnd = {m_model.CurRow(), m_model.CurCol()};
    }
}

void TableGridView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pixel = SurfacePixel(event->position().toPoint());
    if (Empty()) {
        viewport()->unsetCursor();
        return;
    }
    const TableGrid& grid = m_model.Grid();
    const TableCell& cell = grid.Cell(m_model.CurRow(), m_model.CurCol());
    switch (m_drag) {
    // Without a drag only the pointer's shape follows.
    case Drag::None: UpdatePointer(pixel); return;
    case Drag::RowBorder: {
        const int edge = grid.RowEdges[Index(m_model.CurRow() + cell.SizeVer)];
        // The pointer's offset from the border in twips, passed through RowResizeDelta; pixel 30
        // (450 twips) over an edge at 400 asks for 50.
        m_dragDelta = m_model.RowResizeDelta(pixel.y() * TWIPS_PER_PIXEL - edge);
        viewport()->update();
        return;
    }
    case Drag::ColBorder: {
        const int edge = grid.ColEdges[Index(m_model.CurCol() + cell.SizeHor)];
        m_dragDelta = m_model.ColResizeDelta(pixel.x() * TWIPS_PER_PIXEL - edge);
        viewport()->update();
        return;
    }
    case Drag::Select: {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        const QPoint point = pixel * TWIPS_PER_PIXEL;
        // Only a position over a cell the model calls plain moves the corner.
        if (const auto plain = m_model.PlainCellAt(point.x(), point.y())) {
            m_selectionEnd = *plain;
            m_model.SelectTo(plain->Row, plain->Col);
        }
        return;
    }
    }
}

void TableGridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    // The drag state is cleared before the model is called, whatever happens next.
    const Drag drag = std::exchange(m_drag, Drag::None);
    const int delta = std::exchange(m_dragDelta, 0);
    if (drag == Drag::RowBorder || drag == Drag::ColBorder) {
        viewport()->update();
        // A resize takes a snapshot: the toolbars follow (their Undo).
        if (delta != 0 && (drag == Drag::RowBorder ? m_model.ResizeRow(delta) : m_model.ResizeCol(delta)))
            UpdateToolBar(m_model.CurRow(), m_model.CurCol());
    }
    UpdatePointer(SurfacePixel(event->position().toPoint()));
}

// ---- The keyboard ----

bool TableGridView::event(QEvent* event)
{
    // Tab moves between cells: the window's Tab chain does not see it (but for an empty
    // table, where it would find nothing to move to).
    if (event->type() == QEvent::KeyPress && IsTab(static_cast<QKeyEvent*>(event)) && !Empty()) {
        // Handled here because QWidget::event would otherwise use Tab to move focus before
        // keyPressEvent sees it.
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride && !Empty()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override keeps window shortcuts from taking these keys; clipboard keys are
        // claimed only while the field is hidden, since the field gets them when shown.
        if (IsTab(key) || IsResizeKey(key) || (!m_model.Field().Shown && IsClipboardKey(key))) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool TableGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field) {
        // Keys FieldKey handles never reach the text edit.
        if (event->type() == QEvent::KeyPress && FieldKey(static_cast<QKeyEvent*>(event)))
            return true;
        if (event->type() == QEvent::ShortcutOverride &&
            (IsTab(static_cast<QKeyEvent*>(event)) || IsResizeKey(static_cast<QKeyEvent*>(event)))) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool TableGridView::CommonKey(QKeyEvent* event)
{
    if (Empty())
        return false;
    if (IsResizeKey(event)) {
        ResizeByKey(event->key());
        return true;
    }
    if (!IsTab(event))
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Shift+Tab usually arrives as Backtab; Shift is checked as well.
    const bool back = event->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
    if (modifiers & Qt::ControlModifier) {
        // Ctrl+Tab leaves the grid for the next or previous control.
        LeaveGrid(!back);
    } else if (back) {
        PreviousCell();
    } else {
        // The caret is sent first, so the model's Tab starts from where it is.
        SendFieldSelection();
        m_model.KeyTab();
    }
    return true;
}

bool TableGridView::FieldKey(QKeyEvent* event)
{
    if (CommonKey(event))
        return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // Plain arrows go to the model, whose answer says whether it used the key; false lets the
    // field move its caret.
    if (IsArrow(key) && modifiers == Qt::NoModifier) {
        SendFieldSelection();
        switch (key) {
        case Qt::Key_Right: return m_model.KeyRight();
        case Qt::Key_Left: return m_model.KeyLeft();
        case Qt::Key_Up: return m_model.KeyUp();
        default: return m_model.KeyDown();
        }
    }
    if (IsArrow(key) && modifiers == Qt::ShiftModifier) {
        // At the text's end in the arrow's direction the selection goes on into the cells.
        QTextCursor probe = m_field->textCursor();
        const QTextCursor::MoveOperation moves[] = {QTextCursor::PreviousCharacter, QTextCursor::NextCharacter,
                                                    QTextCursor::Up, QTextCursor::Down};
        const QPoint step = ArrowStep(key);
        // Index into moves: Left 0, Right 1, Up 2, Down 3.
        const int which = key == Qt::Key_Left ? 0 : key == Qt::Key_Right ? 1 : key == Qt::Key_Up ? 2 : 3;
        // A copy of the cursor is tried: if it can move, the caret is not at the text's end in
        // that direction and the field handles the key itself.
        if (probe.movePosition(moves[which]))
            return false;
        ExtendSelection(step.y(), step.x());
        return true;
    }
    SendFieldSelection();
    // The caret is sent first; clipboard keys go to the model, any other key to the field.
    return ClipboardKey(event);
}

bool TableGridView::ClipboardKey(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cut))
        m_model.Cut();
    else if (event->matches(QKeySequence::Copy))
        m_model.Copy();
    else if (event->matches(QKeySequence::Paste))
        m_model.Paste();
    else if (event->matches(QKeySequence::Undo))
        m_model.Undo();
    else
        return false;
    return true;
}

void TableGridView::keyPressEvent(QKeyEvent* event)
{
    if (CommonKey(event))
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (Empty()) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (IsArrow(key) && modifiers == Qt::ShiftModifier) {
        const QPoint step = ArrowStep(key);
        ExtendSelection(step.y(), step.x());
        return;
    }
    // With the field hidden (cells selected, or after a toolbar's operation) the clipboard
    // keys work on the cells. A cut takes a snapshot: the toolbars follow (an undo that
    // restores one tells them itself).
    if (!m_model.Field().Shown && ClipboardKey(event)) {
        if (event->matches(QKeySequence::Cut))
            UpdateToolBar(m_model.CurRow(), m_model.CurCol());
        return;
    }
    // A key for the cell: its editing starts, and a typed character goes into it.
    const bool typed = !event->text().isEmpty() && event->text().front().isPrint() &&
                       !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool opens = IsArrow(key) || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2;
    if ((typed || opens) && !m_model.Field().Shown) {
        m_model.BeginEdit(m_model.CurRow(), m_model.CurCol(), true);
        // Once the field shows, the caret is put at the text's end and the same key event is sent
        // to the field.
        if (typed && m_model.Field().Shown) {
            // The character goes after the cell's text, not before it.
            m_model.SetFieldSelection(m_model.Field().Text.size(), 0);
            QCoreApplication::sendEvent(m_field, event);
        }
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TableGridView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Focus taken back by HideField, or an empty table, starts nothing.
    if (m_keepingFocus || Empty())
        return;
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason: break;
    default: return;  // a click places the caret itself; a window coming back keeps its state
    }
    // Focus passes to a shown field; a hidden field with no cells selected starts editing the
    // current cell.
    if (m_model.Field().Shown)
        m_field->setFocus(event->reason());
    else if (!m_model.HasSelection())  // a selection waits for the toolbars or Shift with an arrow
        m_model.BeginEdit(m_model.CurRow(), m_model.CurCol(), true);
}

void TableGridView::PreviousCell()
{
    if (Empty())
        return;
    if (!m_model.Field().Shown)
        m_model.BeginEdit(m_model.CurRow(), m_model.CurCol(), true);
    // The first cell has none before it: the caret stays where it is.
    if (m_model.CurRow() == 0 && m_model.CurCol() == 0)
        return;
    // From the start of the text Left goes to the previous cell.
    m_model.SetFieldSelection(0, 0);
    // With the caret at 0, the model's Left goes to the previous cell.
    m_model.KeyLeft();
}

void TableGridView::ResizeByKey(int key)
{
    SendFieldSelection();
    // Copied, since the resize hides the field and changes the model's.
    const TableEditField field = m_model.Field();
    const bool column = key == Qt::Key_Left || key == Qt::Key_Right;
    // One pixel, 15 twips, per key press.
    const int step = key == Qt::Key_Right || key == Qt::Key_Down ? TWIPS_PER_PIXEL : -TWIPS_PER_PIXEL;
    const int delta = column ? m_model.ColResizeDelta(step) : m_model.RowResizeDelta(step);
    // The limits of a drag stop the border; they never push it the other way (as they
    // would for a column already narrower than its limit).
    if (delta == 0 || (delta > 0) != (step > 0))
        return;
    if (!(column ? m_model.ResizeCol(delta) : m_model.ResizeRow(delta)))
        return;
    // The resize committed and hid the field: editing goes on where it was.
    if (field.Shown) {
        m_model.BeginEdit(m_model.CurRow(), m_model.CurCol(), true);
        m_model.SetFieldSelection(field.SelStart, field.SelLength);
    } else {
        UpdateToolBar(m_model.CurRow(), m_model.CurCol());
    }
}

void TableGridView::ExtendSelection(int dRow, int dCol)
{
    if (Empty())
        return;
    const TableCell& cell = m_model.Grid().Cell(m_model.CurRow(), m_model.CurCol());
    if (!m_model.HasSelection()) {
        // From the current cell's side that faces the move.
        m_selectionEnd = {dRow > 0 ? m_model.CurRow() + cell.SizeVer - 1 : m_model.CurRow(),
                          dCol > 0 ? m_model.CurCol() + cell.SizeHor - 1 : m_model.CurCol()};
    }
    // Clamped into the grid: at row 0, Up leaves the corner where it is and nothing is selected
    // anew.
    const CellPos next{std::clamp(m_selectionEnd.Row + dRow, 0, m_model.Rows() - 1),
                       std::clamp(m_selectionEnd.Col + dCol, 0, m_model.Cols() - 1)};
    if (next == m_selectionEnd)
        return;
    m_selectionEnd = next;
    m_model.SelectTo(next.Row, next.Col);
}

void TableGridView::LeaveGrid(bool forward)
{
    QWidget* next = this;
    for (;;) {
        // Walks the focus chain, skipping the view's own children (the field) and widgets of other
        // windows; reaching the view again or the chain's end leaves focus as it is.
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        if (next == nullptr || next == this)
            return;
        if (isAncestorOf(next) || next->window() != window())
            continue;
        // The first visible, enabled widget that takes Tab focus gets it.
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

QString TableGridView::SelectionDescription() const
{
    const TableGrid& grid = m_model.Grid();
    // The bounds start inverted, so with no selected master cell bottom stays -1 and the
    // description is empty.
    int top = m_model.Rows();
    int bottom = -1;
    int left = m_model.Cols();
    int right = -1;
    for (int r = 0; r < m_model.Rows(); ++r) {
        for (int c = 0; c < m_model.Cols(); ++c) {
            const TableCell& cell = grid.Cell(r, c);
            if (!cell.Selected || !cell.IsMaster())
                continue;
            top = std::min(top, r);
            // Spans widen the box: a cell at row 2 spanning 3 rows reaches row 4.
            bottom = std::max(bottom, r + cell.SizeVer - 1);
            left = std::min(left, c);
            right = std::max(right, c + cell.SizeHor - 1);
        }
    }
    if (bottom < 0)
        return {};
    // 1-based, as the current cell is told.
    const auto range = [](const QString& one, const QString& many, int first, int last) {
        // Top 1 and bottom 1 give "row 2"; 0 to 2 gives "rows 1 to 3".
        return first == last ? one.arg(first + 1) : many.arg(first + 1).arg(last + 1);
    };
    return QStringLiteral("; selected ") +
           range(QStringLiteral("row %1"), QStringLiteral("rows %1 to %2"), top, bottom) + QStringLiteral(", ") +
           range(QStringLiteral("column %1"), QStringLiteral("columns %1 to %2"), left, right);
}

void TableGridView::UpdateAccessibleTexts()
{
    QString name;
    QString description;
    if (!Empty()) {
        const int row = m_model.CurRow();
        const int col = m_model.CurCol();
        name = QStringLiteral("Row %1, column %2").arg(row + 1).arg(col + 1);
        const std::string text =
            m_model.Field().Shown ? m_model.Field().Text : RemoveSoftBreaks(m_model.Grid().Cell(row, col).Text);
        description = name + QStringLiteral(": ") + QString::fromStdString(ReplaceText(text, "\r\n", " ")) +
                      SelectionDescription();
    }
    // Name and description changes are announced only when the text differs.
    if (m_field->accessibleName() != name) {
        m_field->setAccessibleName(name);
        m_field->viewport()->setAccessibleName(name);
        QAccessibleEvent changed(m_field, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    if (accessibleDescription() != description) {
        setAccessibleDescription(description);
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

}  // namespace pagestead
