#pragma once

// Tables for the tests of the table model and of its editor: grids of equal cells, loading
// a grid into a model, and a clipboard of the test's own. Free of any test framework.
#include "table/TableModel.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace pagestead::test {

class FakeClipboard final : public TableClipboard {
public:
    std::string Text() override { return Content; }
    void SetText(const std::string& text) override { Content = text; }
    std::string Content;
};

// A grid of rows x cols new cells, every column colWidth and every row rowHeight twips.
inline TableGrid Grid(int rows, int cols, int colWidth = 1365, int rowHeight = 405)
{
    TableGrid grid;
    grid.ColEdges.clear();
    grid.RowEdges.clear();
    for (int c = 0; c <= cols; ++c)
        grid.ColEdges.push_back(static_cast<std::int16_t>(c * colWidth));
    for (int r = 0; r <= rows; ++r)
        grid.RowEdges.push_back(static_cast<std::int16_t>(r * rowHeight));
    grid.Cells.assign(static_cast<std::size_t>(rows * cols), TableCell());
    return grid;
}

// Loads a grid into a model as a table object does: its edges and table-wide values, then
// every cell.
inline void Load(TableModel& model, const TableGrid& grid)
{
    model.SetData(grid.ColEdges, grid.RowEdges, grid.BorderWidth, grid.BorderVisible, grid.BorderColor, grid.Margin);
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Cols(); ++c)
            model.SetDataItem(r, c, grid.Cell(r, c));
    }
}

}  // namespace pagestead::test
