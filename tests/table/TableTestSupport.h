#pragma once

#include "support/FakeMeasurer.h"
#include "support/RecordingMessages.h"
#include "support/TableGrids.h"
#include "table/TableModel.h"
#include "util/MessageService.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace pagestead {

// Failures print positions, cells and grids readably.
inline void PrintTo(const CellPos& at, std::ostream* os)
{
    *os << "(" << at.Row << ", " << at.Col << ")";
}

inline void PrintTo(const TableCell& cell, std::ostream* os)
{
    *os << "{Text \"" << cell.Text << "\", LineHeight " << cell.LineHeight << ", LineCount " << cell.LineCount
        << ", Font " << cell.Font.Name << " " << cell.Font.Size << (cell.Font.Bold ? " bold" : "")
        << (cell.Font.Italic ? " italic" : "") << (cell.Font.Underline ? " underline" : "") << ", ForeColor "
        << cell.ForeColor << ", BackColor " << cell.BackColor << ", Align " << cell.AlignHorizontal << "/"
        << cell.AlignVertical << ", Size " << cell.SizeHor << "/" << cell.SizeVer << ", LinkID " << cell.LinkID << "}";
}

inline void PrintTo(const TableGrid& grid, std::ostream* os)
{
    *os << "{ColEdges";
    for (const auto edge : grid.ColEdges)
        *os << " " << edge;
    *os << ", RowEdges";
    for (const auto edge : grid.RowEdges)
        *os << " " << edge;
    *os << ", BorderWidth " << grid.BorderWidth << (grid.BorderVisible ? " visible" : " hidden") << ", BorderColor "
        << grid.BorderColor << ", Margin " << grid.Margin << ", cells:";
    for (const auto& cell : grid.Cells) {
        *os << "\n  ";
        PrintTo(cell, os);
    }
    *os << "}";
}

}  // namespace pagestead

namespace pagestead::test {

// Every call of the model on its view, one line each.
class RecordingView final : public TableEditorView {
public:
    void DrawAll(bool bExcludeCurrent) override { Events.push_back(bExcludeCurrent ? "DrawAll current" : "DrawAll"); }
    void DrawCell(int iRow, int iCol, bool bBackgroundOnly) override
    {
        Events.push_back("DrawCell " + std::to_string(iRow) + " " + std::to_string(iCol) +
                         (bBackgroundOnly ? " background" : ""));
    }
    void UpdateToolBar(int iRow, int iCol) override
    {
        Events.push_back("UpdateToolBar " + std::to_string(iRow) + " " + std::to_string(iCol));
    }
    void FieldChanged() override { Events.push_back("FieldChanged"); }
    std::vector<std::string> Events;
};

// A grid drawn as rows of letters, one letter per cell: the cells of one letter form one
// rectangle whose master holds the letter as its text; "." is an empty 1 by 1 cell. Columns
// are 1365 twips wide and rows 405 high, the cells are new cells otherwise.
inline TableGrid GridFromPicture(const std::vector<std::string>& rows)
{
    const int rowCount = static_cast<int>(rows.size());
    const int colCount = static_cast<int>(rows.front().size());
    TableGrid grid = Grid(rowCount, colCount, 1365, 405);
    std::map<char, std::pair<CellPos, CellPos>> boxes;
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < colCount; ++c) {
            const char letter = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (letter == '.')
                continue;
            auto [it, added] = boxes.try_emplace(letter, CellPos{r, c}, CellPos{r, c});
            it->second.second = {std::max(it->second.second.Row, r), std::max(it->second.second.Col, c)};
        }
    }
    for (const auto& [letter, box] : boxes) {
        TableCell& master = grid.Cell(box.first.Row, box.first.Col);
        master.Text = std::string(1, letter);
        master.SizeVer = static_cast<std::int16_t>(box.second.Row - box.first.Row + 1);
        master.SizeHor = static_cast<std::int16_t>(box.second.Col - box.first.Col + 1);
        grid.MarkRectangle(box.first.Row, box.first.Col);
    }
    return grid;
}

// The shape of a grid as GridFromPicture draws it: each cell shows the first character of
// its master's text, "." for an empty one; rows end with "/".
inline std::string Picture(const TableGrid& grid)
{
    std::string out;
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Cols(); ++c) {
            const CellPos master = grid.MasterOf(r, c);
            const std::string& text = grid.Cell(master.Row, master.Col).Text;
            out += text.empty() ? '.' : text[0];
        }
        out += '/';
    }
    return out;
}

// A model with the fake measurer (105 twips to the character; "X" is the font's size times
// 20 twips high), recorded messages and view, and a clipboard of its own.
class TableModelFixture : public ::testing::Test {
protected:
    TableModelFixture() { model.SetView(&view); }

    void LoadPicture(const std::vector<std::string>& rows) { Load(model, GridFromPicture(rows)); }

    // The grid keeps its span representation, and the current cell is a master cell.
    void ExpectSound() const
    {
        EXPECT_EQ(model.Grid().CheckSpans(), "");
        EXPECT_TRUE(model.Grid().Cell(model.CurRow(), model.CurCol()).IsMaster())
            << model.CurRow() << ", " << model.CurCol();
    }

    const TableCell& Cell(int row, int col) const { return model.Grid().Cell(row, col); }

    FakeTextMeasurer measurer;
    RecordingMessages messages;
    FakeClipboard clipboard;
    RecordingView view;
    TableModel model{measurer, messages, clipboard};
};

}  // namespace pagestead::test
