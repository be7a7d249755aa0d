// The table's structure: rows and columns inserted and removed, cells merged and unmerged,
// row and column borders dragged.
#include "table/TableModel.h"

#include "util/MessageService.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"

#include <algorithm>

namespace pagestead {

namespace {

// Message numbers passed to LoadText for the size-limit warning and the refused merge.
constexpr int TEXT_MAXIMUM_SIZE = 2016;
constexpr int TEXT_MERGE_IMPOSSIBLE = 2017;

// The grid along one axis, so that rows and columns share one implementation: its lines
// are the rows (the cells across a line are its columns), or the columns.
struct Axis {
    // True: lines are rows, and the cells across a line are its columns. False: the other way
    // round.
    bool rows;

    int Lines(const TableGrid& g) const { return rows ? g.Rows() : g.Cols(); }
    int Across(const TableGrid& g) const { return rows ? g.Cols() : g.Rows(); }
    std::vector<std::int16_t>& Edges(TableGrid& g) const { return rows ? g.RowEdges : g.ColEdges; }
    // Maps an axis-relative (line, across) pair to (row, col): swapped when the axis is columns.
    CellPos Pos(int line, int across) const { return rows ? CellPos{line, across} : CellPos{across, line}; }
    int Line(CellPos p) const { return rows ? p.Row : p.Col; }
    int AcrossOf(CellPos p) const { return rows ? p.Col : p.Row; }
    TableCell& At(TableGrid& g, int line, int across) const
    {
        const CellPos p = Pos(line, across);
        return g.Cell(p.Row, p.Col);
    }
    const TableCell& At(const TableGrid& g, int line, int across) const
    {
        const CellPos p = Pos(line, across);
        return g.Cell(p.Row, p.Col);
    }
    // The span along the lines' direction (rows: SizeVer) and across it.
    std::int16_t& Along(TableCell& c) const { return rows ? c.SizeVer : c.SizeHor; }
    std::int16_t Along(const TableCell& c) const { return rows ? c.SizeVer : c.SizeHor; }
    // The span across the lines (rows: SizeHor); a merge along the lines needs it to match.
    std::int16_t& Wide(TableCell& c) const { return rows ? c.SizeHor : c.SizeVer; }
    std::int16_t Wide(const TableCell& c) const { return rows ? c.SizeHor : c.SizeVer; }
};

// The cell inserted below (right of) another: its formatting, no text, no link, no span.
TableCell NewCellAfter(const TableCell& from)
{
    TableCell cell;
    cell.Font = from.Font;
    // Underline is cleared because the new cell has no link, and the font is underlined only while
    // there is a link.
    cell.Font.Underline = false;
    cell.ForeColor = from.ForeColor;
    cell.BackColor = from.BackColor;
    cell.AlignVertical = from.AlignVertical;
    cell.AlignHorizontal = from.AlignHorizontal;
    cell.LineHeight = from.LineHeight;
    return cell;
}

void AddOnce(std::vector<CellPos>& cells, CellPos cell)
{
    // A linear search that keeps the order of first appearance. The same master can be reached
    // from several columns or rows, and it must be refitted only once.
    if (std::find(cells.begin(), cells.end(), cell) == cells.end())
        cells.push_back(cell);
}

}  // namespace

void TableModel::ShowSizeLimit()
{
    m_messages.Show(LoadText(TEXT_MAXIMUM_SIZE), MessageService::Icon::Warning);
}

bool TableModel::AddRow()
{
    return AddLine(true);
}

bool TableModel::AddCol()
{
    return AddLine(false);
}

bool TableModel::DelRow()
{
    return DelLine(true);
}

bool TableModel::DelCol()
{
    return DelLine(false);
}

bool TableModel::AddLine(bool rows)
{
    if (Empty())
        return false;
    const Axis axis{rows};
    const int r = axis.Line(m_cur);
    {
        const std::vector<std::int16_t>& edges = axis.Edges(m_grid);
        // These checks come before Prologue, so a refused insert leaves no snapshot and the field
        // untouched. The new line copies the current line's extent.
        const int extent = edges[static_cast<std::size_t>(r + 1)] - edges[static_cast<std::size_t>(r)];
        const int limit = rows ? Max_Rows : Max_Cols;
        // Refused when the line count is already at the limit, or when adding the current line's
        // extent would push the last edge past TableGrid::MAX_SIZE.
        if (axis.Lines(m_grid) >= limit || edges.back() + extent > TableGrid::MAX_SIZE) {
            ShowSizeLimit();
            return false;
        }
    }
    Prologue();
    // The copy is taken after Prologue, so it already holds the committed field text.
    const TableGrid old = m_grid;
    const int lines = axis.Lines(old);
    const int across = axis.Across(old);

    std::vector<std::int16_t>& edges = axis.Edges(m_grid);
    const std::int16_t extent =
        static_cast<std::int16_t>(edges[static_cast<std::size_t>(r + 1)] - edges[static_cast<std::size_t>(r)]);
    const std::int16_t inserted = edges[static_cast<std::size_t>(r + 1)];
    // A duplicate of edge r+1 is inserted, then every later edge moves by the extent. For example,
    // RowEdges {0, 500, 900} with r = 0 becomes {0, 500, 500, 900}, then {0, 500, 1000, 1400}, so
    // the new row is 500 high like row 0.
    edges.insert(edges.begin() + r + 1, inserted);
    for (std::size_t i = static_cast<std::size_t>(r + 2); i < edges.size(); ++i)
        edges[i] = static_cast<std::int16_t>(edges[i] + extent);
    // The cell array is rebuilt at the new size; the loop below fills every position.
    m_grid.Cells.assign(static_cast<std::size_t>(Rows()) * static_cast<std::size_t>(Cols()), TableCell());

    // The new cell of each line across goes right after the rectangle that holds the
    // current line there, and the cells from there on move one line on: no rectangle is
    // split. A rectangle that held the current line and went on past it keeps its number
    // of lines, so its box changes.
    std::vector<CellPos> changed;
    for (int j = 0; j < across; ++j) {
        const CellPos at = axis.Pos(r, j);
        const CellPos master = old.MasterOf(at.Row, at.Col);
        // n is the line just after the rectangle that holds the current line in this column or
        // row. For example, current row 1 inside a master at row 0 with SizeVer 3 gives n = 3:
        // rows 0..2 are copied, the new cell goes to row 3, and old rows 3 and on move down one.
        const int n = axis.Line(master) + axis.Along(old.Cell(master.Row, master.Col));
        // A rectangle reaching past r+1 now takes in the inserted edge and has a bigger box.
        if (n > r + 1)
            AddOnce(changed, master);
        for (int i = 0; i <= lines; ++i) {
            TableCell& target = axis.At(m_grid, i, j);
            if (i < n)
                target = axis.At(old, i, j);
            else if (i == n)
                target = NewCellAfter(axis.At(old, n - 1, j));
            else
                target = axis.At(old, i - 1, j);
        }
    }
    // Only an added column changes a rectangle's width, so texts are re-measured only then. An
    // added row only makes boxes taller, which GrowToFit cannot shrink.
    Refit(changed, !rows);
    Notify();
    return true;
}

bool TableModel::DelLine(bool rows)
{
    const Axis axis{rows};
    // A table with one line on this axis keeps it.
    if (Empty() || axis.Lines(m_grid) < 2)
        return false;
    Prologue();
    const int r = axis.Line(m_cur);
    const TableGrid old = m_grid;
    const int lines = axis.Lines(old);
    const int across = axis.Across(old);

    // The rectangles as they will be: one crossing the removed line loses it (a master
    // moving up into its old place), one wholly after it moves back a line, one lying only
    // in it disappears.
    struct Rect {
        int line;
        int across;
        int along;
        int wide;
    };
    std::vector<Rect> rects;
    std::vector<CellPos> shrunk;
    for (int i = 0; i < lines; ++i) {
        for (int j = 0; j < across; ++j) {
            const TableCell& cell = axis.At(old, i, j);
            if (!cell.IsMaster())
                continue;
            Rect rect{i, j, axis.Along(cell), axis.Wide(cell)};
            // A master after the removed line moves back one line with its spans unchanged.
            if (i > r) {
                --rect.line;
            } else if (i + rect.along > r) {
                if (--rect.along == 0)
                    continue;
                // The position recorded is the master's place after removal, for the refit below.
                shrunk.push_back(axis.Pos(rect.line, rect.across));
            }
            rects.push_back(rect);
        }
    }

    std::vector<std::int16_t>& edges = axis.Edges(m_grid);
    // For example, edges {0, 500, 1000, 1400} with r = 1 lose 500 twips: edge 2 is erased, giving
    // {0, 500, 1400}, and the later edges are shifted to {0, 500, 900}.
    const int extent = edges[static_cast<std::size_t>(r + 1)] - edges[static_cast<std::size_t>(r)];
    edges.erase(edges.begin() + r + 1);
    for (std::size_t i = static_cast<std::size_t>(r + 1); i < edges.size(); ++i)
        edges[i] = static_cast<std::int16_t>(edges[i] - extent);
    m_grid.Cells.assign(static_cast<std::size_t>(Rows()) * static_cast<std::size_t>(Cols()), TableCell());
    // Each new line i takes old line i, or old line i+1 from r on, so line r is skipped.
    for (int i = 0; i < lines - 1; ++i) {
        for (int j = 0; j < across; ++j)
            axis.At(m_grid, i, j) = axis.At(old, i < r ? i : i + 1, j);
    }
    // The copied cells still carry their old spans, so each surviving master gets its new spans
    // before its rectangle is marked.
    for (const Rect& rect : rects) {
        TableCell& master = axis.At(m_grid, rect.line, rect.across);
        axis.Along(master) = static_cast<std::int16_t>(rect.along);
        axis.Wide(master) = static_cast<std::int16_t>(rect.wide);
        const CellPos p = axis.Pos(rect.line, rect.across);
        m_grid.MarkRectangle(p.Row, p.Col);
    }

    // Removing the last line would leave the current index past the end; otherwise it now points
    // at the line that followed.
    if (rows && m_cur.Row == Rows())
        m_cur.Row = Rows() - 1;
    if (!rows && m_cur.Col == Cols())
        m_cur.Col = Cols() - 1;
    NormaliseCurrent();
    // Only removed columns change a rectangle's width, so texts are re-measured only then.
    Refit(shrunk, !rows);
    Notify();
    return true;
}

bool TableModel::SetSizeHor(int value)
{
    // Only 1 and -1 act; any other value changes nothing and gives false.
    if (value == 1)
        return Merge(true);
    if (value == -1)
        return Unmerge(true);
    return false;
}

bool TableModel::SetSizeVer(int value)
{
    if (value == 1)
        return Merge(false);
    if (value == -1)
        return Unmerge(false);
    return false;
}

bool TableModel::Merge(bool hor)
{
    if (Empty())
        return false;
    // A horizontal merge grows the span along the columns.
    const Axis axis{!hor};
    // The field is committed before the checks, so even a refused merge keeps the typed text in
    // the cell. The snapshot is taken only once the merge will happen.
    if (m_field.Shown)
        CommitField();
    const TableCell& master = Current();
    // next is the first line after the current rectangle, where the neighbour to merge starts.
    const int next = axis.Line(m_cur) + axis.Along(master);
    if (next >= axis.Lines(m_grid))
        return false;
    const TableCell& neighbour = axis.At(m_grid, next, axis.AcrossOf(m_cur));
    // The neighbour must span as many lines across as the master. For example, a master two rows
    // high can merge right only with a cell two rows high.
    if (axis.Wide(neighbour) != axis.Wide(master)) {
        m_messages.Show(LoadText(TEXT_MERGE_IMPOSSIBLE), MessageService::Icon::Information);
        return false;
    }
    TakeSnapshot();
    const std::int16_t added = axis.Along(neighbour);
    // The master's span grows by the neighbour's span along the axis, so the whole neighbour
    // rectangle is taken in.
    axis.Along(CurrentCell()) = static_cast<std::int16_t>(axis.Along(CurrentCell()) + added);
    m_grid.MarkRectangle(m_cur.Row, m_cur.Col);
    // Only a horizontal merge widens the text area, so only then is the text re-wrapped.
    if (hor)
        Remeasure(m_cur.Row, m_cur.Col);
    GrowToFit(m_cur.Row, m_cur.Col, false);
    HideField();
    Notify();
    return true;
}

bool TableModel::Unmerge(bool hor)
{
    const Axis axis{!hor};
    if (Empty() || axis.Along(Current()) <= 1)
        return false;
    Prologue();
    TableCell& master = CurrentCell();
    // The span shrinks first, so freedLine is the old rectangle's last line. For example, a master
    // at column 2 with SizeHor 3 becomes SizeHor 2, and column 4 is freed.
    axis.Along(master) = static_cast<std::int16_t>(axis.Along(master) - 1);
    const int freedLine = axis.Line(m_cur) + axis.Along(master);
    const int wide = axis.Wide(master);
    std::vector<CellPos> freed;
    // Every cell of the freed line across the master's width becomes 1 by 1.
    for (int k = 0; k < wide; ++k) {
        TableCell& cell = axis.At(m_grid, freedLine, axis.AcrossOf(m_cur) + k);
        cell.SizeHor = 1;
        cell.SizeVer = 1;
        freed.push_back(axis.Pos(freedLine, axis.AcrossOf(m_cur) + k));
    }
    if (hor)
        Remeasure(m_cur.Row, m_cur.Col);
    GrowToFit(m_cur.Row, m_cur.Col, false);
    // A freed cell gets back its text as it was when it was covered, perhaps measured for
    // another box than its own now.
    Refit(freed, true);
    Notify();
    return true;
}

int TableModel::RowResizeDelta(int delta) const
{
    // Growth is not limited here; ResizeRow checks it against TableGrid::MAX_SIZE.
    if (Empty() || delta >= 0)
        return delta;
    // Each column is checked through the master covering the current rectangle's last row, since
    // shrinking that row shrinks each such box.
    const int last = m_cur.Row + Current().SizeVer - 1;
    for (int c = 0; c < Cols(); ++c) {
        const CellPos p = m_grid.MasterOf(last, c);
        const TableCell& cell = m_grid.Cell(p.Row, p.Col);
        const int height = m_grid.RowEdges[static_cast<std::size_t>(p.Row + cell.SizeVer)] -
                           m_grid.RowEdges[static_cast<std::size_t>(p.Row)];
        // Needed height is LineHeight × LineCount + 2 × Margin + 15. For example, 240 × 2 + 120 +
        // 15 = 615 in an 800-high box limits delta to -185 or above.
        delta = std::max(delta, cell.LineHeight * cell.LineCount + 2 * m_grid.Margin + 15 - height);
    }
    return delta;
}

int TableModel::ColResizeDelta(int delta) const
{
    if (Empty())
        return delta;
    const std::size_t c = static_cast<std::size_t>(m_cur.Col);
    // The text width is the column width minus 15 and both margins. For example, a 1500-wide
    // column with margin 100 has 1285, so a delta of -1200 becomes -985; an already narrow column
    // gets a positive delta.
    const int width = m_grid.ColEdges[c + 1] - m_grid.ColEdges[c] - 15 - 2 * m_grid.Margin;
    if (width + delta < 300)
        delta = 300 - width;
    return delta;
}

bool TableModel::ResizeRow(int delta)
{
    delta = RowResizeDelta(delta);
    if (Empty() || delta == 0)
        return false;
    // Only growth can pass the limit; a shrink skips this check.
    if (m_grid.RowEdges.back() + delta > TableGrid::MAX_SIZE) {
        ShowSizeLimit();
        return false;
    }
    Prologue();
    // The edges after the current rectangle's last row move, so that row changes height and the
    // rows below shift.
    for (std::size_t i = static_cast<std::size_t>(m_cur.Row + Current().SizeVer); i < m_grid.RowEdges.size(); ++i)
        m_grid.RowEdges[i] = static_cast<std::int16_t>(m_grid.RowEdges[i] + delta);
    DrawAll(false);
    return true;
}

bool TableModel::ResizeCol(int delta)
{
    delta = ColResizeDelta(delta);
    if (Empty() || delta == 0)
        return false;
    if (m_grid.ColEdges.back() + delta > TableGrid::MAX_SIZE) {
        ShowSizeLimit();
        return false;
    }
    Prologue();
    const int col = m_cur.Col;
    // Only column col changes width; the columns right of it shift.
    for (std::size_t i = static_cast<std::size_t>(col + 1); i < m_grid.ColEdges.size(); ++i)
        m_grid.ColEdges[i] = static_cast<std::int16_t>(m_grid.ColEdges[i] + delta);
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c <= col; ++c) {
            const TableCell& cell = m_grid.Cell(r, c);
            // Only masters whose rectangle includes column col have a new text width; the others
            // are skipped.
            if (!cell.IsMaster() || c + cell.SizeHor <= col || Trim(cell.Text).empty())
                continue;
            const int before = cell.LineCount;
            Remeasure(r, c);
            if (m_grid.Cell(r, c).LineCount > before)
                GrowToFit(r, c, true);
        }
    }
    DrawAll(false);
    return true;
}

}  // namespace pagestead
