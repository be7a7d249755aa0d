// The shape of a table grid: master and covered cells, the room of a cell's text, the scans.
#include "table/TableGrid.h"

#include "util/TextHelpers.h"

#include <algorithm>

namespace pagestead {

CellPos TableGrid::MasterOf(int row, int col) const
{
    const TableCell& cell = Cell(row, col);
    if (cell.IsMaster())
        return {row, col};
    // A covered cell's offsets are 0 or negative, so adding them leads to its master. At (2,3)
    // with SizeVer -1 and SizeHor -2, the master is (1,1).
    return {row + cell.SizeVer, col + cell.SizeHor};
}

int TableGrid::TextWidth(int row, int col) const
{
    const TableCell& cell = Cell(row, col);
    // With the default 1365-twip columns and margin 75: 1365 - 150 - 15 = 1200.
    return ColEdges[static_cast<std::size_t>(col + cell.SizeHor)] - ColEdges[static_cast<std::size_t>(col)] -
           2 * Margin - 15;
}

int TableGrid::TextRoom(int row, int col) const
{
    const TableCell& cell = Cell(row, col);
    // A default row of 405 twips leaves 405 - 150 - 15 = 240, one line of the default 240-twip
    // height.
    return RowEdges[static_cast<std::size_t>(row + cell.SizeVer)] - RowEdges[static_cast<std::size_t>(row)] -
           2 * Margin - 15;
}

int TableGrid::MissingHeight(int row, int col) const
{
    const TableCell& cell = Cell(row, col);
    // Three lines of 240 twips in a room of 240 need 480 more twips.
    return std::max(0, cell.LineHeight * cell.LineCount - TextRoom(row, col));
}

bool TableGrid::HasText() const
{
    // Covered cells count as well, so text left in a covered cell still makes the table non-empty.
    return std::any_of(Cells.begin(), Cells.end(), [](const TableCell& cell) { return !Trim(cell.Text).empty(); });
}

bool TableGrid::FindLink(std::int16_t id) const
{
    return std::any_of(Cells.begin(), Cells.end(),
                       [&](const TableCell& cell) { return cell.IsMaster() && cell.LinkID == id; });
}

void TableGrid::MarkRectangle(int row, int col)
{
    const TableCell& master = Cell(row, col);
    const int rows = master.SizeVer;
    const int cols = master.SizeHor;
    // The caller must have set a span that stays inside the grid. Cells outside the new rectangle
    // are not reset.
    for (int r = row; r < row + rows; ++r) {
        for (int c = col; c < col + cols; ++c) {
            if (r == row && c == col)
                continue;
            Cell(r, c).SizeHor = static_cast<std::int16_t>(col - c);
            Cell(r, c).SizeVer = static_cast<std::int16_t>(row - r);
        }
    }
}

std::string TableGrid::CheckSpans() const
{
    const int rows = Rows();
    const int cols = Cols();
    // An empty edge list gives -1 rows or columns, which this check refuses.
    if (rows < 0 || cols < 0 || Cells.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols))
        return "the cells do not match the edge lists";
    const auto at = [](int r, int c) { return "(" + std::to_string(r) + ", " + std::to_string(c) + "): "; };
    if (rows > 0 && cols > 0 && !Cell(0, 0).IsMaster())
        return at(0, 0) + "not a master cell";
    std::vector<int> owners(Cells.size(), 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const TableCell& cell = Cell(r, c);
            if (!cell.IsMaster())
                continue;
            // The span is checked to fit the grid before its cells are counted, so the loops below
            // never index past the grid.
            if (r + cell.SizeVer > rows || c + cell.SizeHor > cols)
                return at(r, c) + "spans past the edge of the table";
            for (int rr = r; rr < r + cell.SizeVer; ++rr) {
                for (int cc = c; cc < c + cell.SizeHor; ++cc) {
                    ++owners[static_cast<std::size_t>(rr * cols + cc)];
                    const TableCell& covered = Cell(rr, cc);
                    // Each covered cell in the rectangle must point back exactly to this master.
                    if ((rr != r || cc != c) && (covered.SizeHor != c - cc || covered.SizeVer != r - rr))
                        return at(rr, cc) + "offsets " + std::to_string(covered.SizeHor) + ", " +
                               std::to_string(covered.SizeVer) + " do not lead to its master cell " +
                               at(r, c).substr(0, at(r, c).size() - 2);
                }
            }
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int owner = owners[static_cast<std::size_t>(r * cols + c)];
            // Counts of 0 mark cells that no master covers, and counts of 2 or more mark
            // overlapping rectangles.
            if (owner != 1)
                return at(r, c) + "lies in " + std::to_string(owner) + " master cells' rectangles";
        }
    }
    return {};
}

std::string RemoveSoftBreaks(std::string_view text)
{
    return ReplaceText(text, "\r\r\n", "");
}

std::string NormaliseBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A soft break CR CR LF would come out as two CR LF here, so BeginEdit takes soft breaks
        // out first.
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "\r\n";
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace pagestead
