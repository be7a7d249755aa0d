// The table model: loading and reading, measuring cells, the undo snapshot.
#include "table/TableModel.h"

#include "objects/BuildServices.h"
#include "util/TextHelpers.h"

#include <algorithm>

namespace pagestead {

namespace {

// One shared view whose members all do nothing, so m_view is never null and calls on it need no
// checks.
TableEditorView& NoView()
{
    static TableEditorView none;
    return none;
}

}  // namespace

// m_view points at the do-nothing view before Reset runs, so the FieldChanged call inside Reset
// goes nowhere until SetView gives a real view.
TableModel::TableModel(TextMeasurer& measurer, MessageService& messages, TableClipboard& clipboard)
    : m_measurer(measurer), m_messages(messages), m_clipboard(clipboard), m_view(&NoView())
{
    Reset();
}

void TableModel::SetView(TableEditorView* view)
{
    // A null view falls back to the shared do-nothing view rather than being stored.
    m_view = view ? view : &NoView();
}

const TableCell& TableModel::Current() const
{
    static const TableCell none;
    // With no rows or columns there is no cell to return, so a default cell stands in; the span
    // and format getters then still give values on an empty table.
    return Empty() ? none : m_grid.Cell(m_cur.Row, m_cur.Col);
}

void TableModel::Reset()
{
    m_cur = {};
    // A single edge at 0 on each axis is the table with no rows and no columns; edges come in n+1
    // per n lines, as PlainCellAt reads them.
    m_grid.ColEdges = {0};
    m_grid.RowEdges = {0};
    m_grid.Cells.clear();
    m_field = {};
    // The field's undo state is dropped so that Undo can never swap text from an earlier table
    // into this one.
    m_fieldUndo.reset();
    m_view->FieldChanged();
}

void TableModel::SetData(std::vector<std::int16_t> iWidth, std::vector<std::int16_t> iHeight, std::int16_t iBorderWidth,
                         bool bBorderVisible, std::int32_t lBorderColor, std::int16_t iMargin)
{
    Reset();
    // An empty list keeps the single edge Reset set, so that axis has no lines and the grid has no
    // cells.
    if (!iWidth.empty())
        m_grid.ColEdges = std::move(iWidth);
    if (!iHeight.empty())
        m_grid.RowEdges = std::move(iHeight);
    // The product is taken in size_t, and every cell starts as a default cell.
    m_grid.Cells.assign(static_cast<std::size_t>(Rows()) * static_cast<std::size_t>(Cols()), TableCell());
    m_grid.BorderWidth = iBorderWidth;
    m_grid.BorderVisible = bBorderVisible;
    m_grid.BorderColor = lBorderColor;
    m_grid.Margin = iMargin;
    // A snapshot of another table restored into this one would hand that table's cells
    // to this table's object when the panel is committed.
    m_undoAvailable = false;
    m_undo = TableGrid();
}

void TableModel::SetDataItem(int iRow, int iCol, const TableCell& cell)
{
    TableCell& target = m_grid.Cell(iRow, iCol);
    // The caller's cell replaces every field, but the selection flag is kept from the cell already
    // in the grid.
    const bool selected = target.Selected;
    target = cell;
    target.Selected = selected;
}

TableMain TableModel::GetData()
{
    // Committing first makes the returned data include text still being typed in the field.
    if (m_field.Shown)
        CommitField();
    return m_grid.Main();
}

TableCell TableModel::GetDataItem(int iRow, int iCol) const
{
    TableCell cell = m_grid.Cell(iRow, iCol);
    cell.Selected = false;
    return cell;
}

bool TableModel::Filled()
{
    if (m_field.Shown)
        CommitField();
    return m_grid.HasText();
}

void TableModel::DrawAll(bool bExcludeCurrent)
{
    m_view->DrawAll(bExcludeCurrent);
}

void TableModel::Notify()
{
    m_view->DrawAll(false);
    m_view->UpdateToolBar(m_cur.Row, m_cur.Col);
}

std::optional<CellPos> TableModel::CellAt(int x, int y) const
{
    // Masters are scanned in row-major order and the first box holding the point wins. With
    // ColEdges {0, 1000, 2000}, x = 1000 falls in column 0 because the left edge is exclusive and
    // the right one inclusive.
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < Cols(); ++c) {
            const TableCell& cell = m_grid.Cell(r, c);
            // A covered cell has no box of its own; its master's box already includes it.
            if (!cell.IsMaster())
                continue;
            if (m_grid.ColEdges[static_cast<std::size_t>(c)] < x &&
                x <= m_grid.ColEdges[static_cast<std::size_t>(c + cell.SizeHor)] &&
                m_grid.RowEdges[static_cast<std::size_t>(r)] < y &&
                y <= m_grid.RowEdges[static_cast<std::size_t>(r + cell.SizeVer)])
                return CellPos{r, c};
        }
    }
    return std::nullopt;
}

std::optional<CellPos> TableModel::PlainCellAt(int x, int y) const
{
    // Gives the index i with edges[i] < v <= edges[i + 1]. Any v at or before the first edge, or
    // past the last, gives -1.
    const auto find = [](const std::vector<std::int16_t>& edges, int v) {
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
            if (edges[i] < v && v <= edges[i + 1])
                return static_cast<int>(i);
        }
        return -1;
    };
    const int row = find(m_grid.RowEdges, y);
    const int col = find(m_grid.ColEdges, x);
    if (row < 0 || col < 0)
        return std::nullopt;
    return CellPos{row, col};
}

void TableModel::NormaliseCurrent()
{
    if (Empty()) {
        m_cur = {};
        return;
    }
    // The position is clamped into the grid first, then moved to the master of the rectangle
    // covering it, so it is never left on a covered cell.
    m_cur.Row = std::clamp(m_cur.Row, 0, Rows() - 1);
    m_cur.Col = std::clamp(m_cur.Col, 0, Cols() - 1);
    m_cur = m_grid.MasterOf(m_cur.Row, m_cur.Col);
}

int TableModel::Wrap(std::string& text, int row, int col)
{
    const TableCell& cell = m_grid.Cell(row, col);
    // The width passed on is at least 1, even when margins leave the cell no text width.
    const int lines = m_measurer.WrapPlainText(text, cell.Font, std::max(1, m_grid.TextWidth(row, col)));
    // The line count is kept within 1..32767 so it fits the cell's 16-bit LineCount, and an empty
    // text still counts as one line.
    return std::clamp(lines, 1, 32767);
}

void TableModel::Remeasure(int row, int col)
{
    // Old soft breaks are removed first so that wrapping starts again from the user's own text at
    // the current width.
    std::string text = RemoveSoftBreaks(m_grid.Cell(row, col).Text);
    const int lines = Wrap(text, row, col);
    TableCell& cell = m_grid.Cell(row, col);
    cell.Text = std::move(text);
    cell.LineCount = static_cast<std::int16_t>(lines);
}

void TableModel::MoveRowEdges(int from, int amount)
{
    // The move is cut to what is left below TableGrid::MAX_SIZE. For example, with the last edge
    // 100 below the limit, a request of 500 moves every edge by 100.
    amount = std::min(amount, TableGrid::MAX_SIZE - m_grid.RowEdges.back());
    if (amount <= 0)
        return;
    // Moving every edge from index `from` on grows row `from - 1` and shifts every row below it
    // down.
    for (std::size_t i = static_cast<std::size_t>(from); i < m_grid.RowEdges.size(); ++i)
        m_grid.RowEdges[i] = static_cast<std::int16_t>(m_grid.RowEdges[i] + amount);
}

void TableModel::GrowToFit(int row, int col, bool bFirstRow)
{
    const int missing = m_grid.MissingHeight(row, col);
    // With bFirstRow the edge after the rectangle's first row moves; otherwise it is the edge
    // after its last row. For example, a master at row 2 with SizeVer 3 moves edge 5, which grows
    // row 4.
    if (missing > 0)
        MoveRowEdges(bFirstRow ? row + 1 : row + m_grid.Cell(row, col).SizeVer, missing);
}

void TableModel::RemeasureAll()
{
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < Cols(); ++c) {
            const TableCell& cell = m_grid.Cell(r, c);
            if (!cell.IsMaster() || Trim(cell.Text).empty())
                continue;
            // The old count is copied before Remeasure changes the cell. Rows grow only when the
            // count rose, so a text that now needs fewer lines never shrinks its rows.
            const int before = cell.LineCount;
            Remeasure(r, c);
            if (m_grid.Cell(r, c).LineCount > before)
                GrowToFit(r, c, true);
        }
    }
}

void TableModel::Refit(const std::vector<CellPos>& masters, bool bRemeasure)
{
    for (const CellPos& at : masters) {
        // Blank texts are not re-measured, but every listed master is still fitted to its possibly
        // changed box.
        if (bRemeasure && !Trim(m_grid.Cell(at.Row, at.Col).Text).empty())
            Remeasure(at.Row, at.Col);
        GrowToFit(at.Row, at.Col, false);
    }
}

void TableModel::TakeSnapshot()
{
    m_undo = m_grid;
    // Selection is cleared in the snapshot, so restoring it never brings back an old selection.
    for (auto& cell : m_undo.Cells)
        cell.Selected = false;
    // The snapshot holds the table as the user sees it: a shown edit field's text stands in
    // it as committed, so that undoing an operation never loses what was typed.
    if (m_field.Shown && !Empty()) {
        std::string text = m_field.Text;
        const int lines = Wrap(text, m_cur.Row, m_cur.Col);
        TableCell& cell = m_undo.Cell(m_cur.Row, m_cur.Col);
        cell.Text = std::move(text);
        cell.LineCount = static_cast<std::int16_t>(lines);
    }
    m_undoAvailable = true;
}

void TableModel::CommitField()
{
    // With no cells there is nothing to commit into; the field text is left as it is.
    if (Empty())
        return;
    std::string text = m_field.Text;
    const int lines = Wrap(text, m_cur.Row, m_cur.Col);
    TableCell& cell = CurrentCell();
    cell.Text = std::move(text);
    cell.LineCount = static_cast<std::int16_t>(lines);
    // The rectangle's last row grows if the committed text needs more room; rows never shrink
    // here.
    GrowToFit(m_cur.Row, m_cur.Col, false);
}

void TableModel::HideField()
{
    // The view hears of the field only when it actually goes from shown to hidden.
    if (!m_field.Shown)
        return;
    m_field.Shown = false;
    m_view->FieldChanged();
}

void TableModel::Prologue()
{
    // The field is committed before the snapshot so that the row growth caused by committing is
    // part of the state Undo restores. Hiding comes last, so every operation works on a grid with
    // the field hidden.
    if (m_field.Shown)
        CommitField();
    TakeSnapshot();
    HideField();
}

void TableModel::Undo()
{
    // The snapshot is used once. Once it is spent, the next Undo falls through to the field's own
    // undo.
    if (m_undoAvailable) {
        HideField();
        m_grid = m_undo;
        m_undoAvailable = false;
        // The restored grid's spans may cover the current position, so it is moved back onto a
        // master.
        NormaliseCurrent();
        Notify();
        return;
    }
    // The field and its saved state are swapped rather than copied, so m_fieldUndo now holds the
    // text just replaced.
    if (m_field.Shown && m_fieldUndo) {
        std::swap(m_field.Text, m_fieldUndo->Text);
        std::swap(m_field.SelStart, m_fieldUndo->SelStart);
        std::swap(m_field.SelLength, m_fieldUndo->SelLength);
        FieldChangedByUser();
    }
}

}  // namespace pagestead
