#include "table/TableGrid.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"

namespace pagestead {

void TableCell::PutInFile(RecordWriter& f) const
{
    f.Integer(AlignHorizontal);
    f.Integer(AlignVertical);
    f.Colour(BackColor);
    f.FontGroup(Font, "Cell.Font");
    f.Boolean(Font.Underline);
    f.Colour(ForeColor);
    f.Integer(LineCount);
    f.Integer(LineHeight);
    f.Integer(LinkID);
    f.Integer(SizeHor);
    f.Integer(SizeVer);
    f.Text(Text, "Cell.Text");
}

void TableCell::GetFromFile(RecordReader& f)
{
    f.Integer(AlignHorizontal, "Cell.AlignHorizontal");
    f.Integer(AlignVertical, "Cell.AlignVertical");
    f.Colour(BackColor, "Cell.BackColor");
    f.FontGroup(Font, "Cell.Font");
    f.Boolean(Font.Underline, "Cell.Font.Underline");
    f.Colour(ForeColor, "Cell.ForeColor");
    f.Integer(LineCount, "Cell.LineCount");
    f.Integer(LineHeight, "Cell.LineHeight");
    f.Integer(LinkID, "Cell.LinkID");
    f.Integer(SizeHor, "Cell.SizeHor");
    f.Integer(SizeVer, "Cell.SizeVer");
    f.Text(Text, "Cell.Text");
}

namespace {

// An edge list: its upper bound, then every edge. A table has at least one row and one
// column, so an upper bound below 1 is refused like a negative count.
void GetEdges(RecordReader& f, std::vector<std::int16_t>& edges, const char* what)
{
    const std::size_t upperBound = f.Count(what, 2);
    if (f.ok() && upperBound < 1)
        f.Fail(ERR_CORRUPT, std::string("A table without ") + (what[0] == 'c' ? "columns" : "rows"));
    if (!f.ok() || !f.CheckFits(upperBound + 1, 2, what))
        return;
    edges.assign(upperBound + 1, 0);
    for (auto& edge : edges)
        f.Integer(edge, what);
}

void PutEdges(RecordWriter& f, const std::vector<std::int16_t>& edges, const char* what)
{
    f.Count(edges.empty() ? 0 : edges.size() - 1, what);
    for (const auto edge : edges)
        f.Integer(edge);
}

}  // namespace

void TableGrid::PutInFile(RecordWriter& f) const
{
    PutEdges(f, ColEdges, "column edges");
    PutEdges(f, RowEdges, "row edges");
    for (const auto& cell : Cells)
        cell.PutInFile(f);
    f.Integer(BorderWidth);
    f.Boolean(BorderVisible);
    f.Colour(BorderColor);
    f.Integer(Margin);
}

void TableGrid::GetFromFile(RecordReader& f)
{
    // The grid is read aside and taken only when it is whole, so that a table never holds
    // edge lists and cells of different sizes.
    std::vector<std::int16_t> colEdges;
    std::vector<std::int16_t> rowEdges;
    GetEdges(f, colEdges, "column edges");
    GetEdges(f, rowEdges, "row edges");
    if (!f.ok())
        return;
    const auto cellCount = (colEdges.size() - 1) * (rowEdges.size() - 1);
    if (!f.CheckFits(cellCount, TableCell::MIN_RECORD_BYTES, "cells"))
        return;
    std::vector<TableCell> cells(cellCount);
    for (auto& cell : cells) {
        if (!f.ok())
            return;
        cell.GetFromFile(f);
    }
    if (!f.ok())
        return;
    // Spans that leave the grid or overlap would send every later use of the cells out of
    // the table.
    TableGrid read;
    read.ColEdges = std::move(colEdges);
    read.RowEdges = std::move(rowEdges);
    read.Cells = std::move(cells);
    if (const std::string broken = read.CheckSpans(); !broken.empty()) {
        f.Fail(ERR_CORRUPT, "Table cell " + broken);
        return;
    }
    ColEdges = std::move(read.ColEdges);
    RowEdges = std::move(read.RowEdges);
    Cells = std::move(read.Cells);
    f.Integer(BorderWidth, "BorderWidth");
    f.Boolean(BorderVisible, "BorderVisible");
    f.Colour(BorderColor, "BorderColor");
    f.Integer(Margin, "Margin");
}

}  // namespace pagestead
