#pragma once

#include "document/Font.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pagestead {

class RecordReader;
class RecordWriter;

// One cell of a table. In a master cell SizeHor and SizeVer are the columns and rows it
// spans (at least 1); in a covered cell they are the offsets to its master (0 or
// negative). Text keeps its line breaks: CR LF where the user broke the line, CR CR LF
// where it wrapped at the cell's width when it was last committed.
struct TableCell {
    std::string Text;
    std::int16_t LineHeight = 240;  // twips: the height of "X" in the cell's font
    std::int16_t LineCount = 1;
    pagestead::Font Font = pagestead::Font::Make("Tahoma", 9.75);
    std::int32_t ForeColor = 0;
    std::int32_t BackColor = 0xFFFFFF;
    std::int16_t AlignVertical = 0;    // 0 top, 1 middle, 2 bottom
    std::int16_t AlignHorizontal = 0;  // 0 left, 1 center, 2 right
    std::int16_t SizeHor = 1;
    std::int16_t SizeVer = 1;
    std::int16_t LinkID = 0;  // Id in the table's Links, 0 for none
    bool Selected = false;    // the editor's selection; never stored

    bool IsMaster() const { return SizeHor > 0 && SizeVer > 0; }

    // Compares what a cell holds; the editor's selection is not part of it.
    bool operator==(const TableCell& other) const
    {
        return Text == other.Text && LineHeight == other.LineHeight && LineCount == other.LineCount &&
               Font == other.Font && ForeColor == other.ForeColor && BackColor == other.BackColor &&
               AlignVertical == other.AlignVertical && AlignHorizontal == other.AlignHorizontal &&
               SizeHor == other.SizeHor && SizeVer == other.SizeVer && LinkID == other.LinkID;
    }

    // The smallest cell record: an empty font name and an empty text.
    static constexpr std::size_t MIN_RECORD_BYTES = 2 + 2 + 4 + 4 + 2 + 2 + 2 + 2 + 4 + 2 + 2 + 2 + 2 + 2 + 4;

    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
};

// A cell's position, row first.
struct CellPos {
    int Row = 0;
    int Col = 0;
    bool operator==(const CellPos&) const = default;
};

// The edge lists and the table-wide values: what an editor takes from a table object and
// gives back besides the cells (iWidth is ColEdges, iHeight RowEdges).
struct TableMain {
    std::vector<std::int16_t> ColEdges;
    std::vector<std::int16_t> RowEdges;
    std::int16_t BorderWidth = 15;
    bool BorderVisible = true;
    std::int32_t BorderColor = 0;
    std::int16_t Margin = 75;

    bool operator==(const TableMain&) const = default;
};

// The grid of a table. Positions and extents are twips, 15 to the pixel of the generated
// page. ColEdges holds the left edge of every column and, last, the right edge of the
// table; ColEdges[0] is 0 and the list increases. RowEdges likewise for rows.
struct TableGrid {
    std::vector<std::int16_t> ColEdges{0, 1365, 2730, 4095};
    std::vector<std::int16_t> RowEdges{0, 405, 810};
    std::vector<TableCell> Cells = std::vector<TableCell>(6);  // rows outer, columns inner
    std::int16_t BorderWidth = 15;                             // twips, 15 to 75
    bool BorderVisible = true;
    std::int32_t BorderColor = 0;
    std::int16_t Margin = 75;  // twips, 15 to 225, never below BorderWidth

    static constexpr int Max_Rows = 96;
    static constexpr int Max_Cols = 48;
    static constexpr int MAX_SIZE = 30000;  // twips, for the right and the bottom edge

    int Rows() const { return static_cast<int>(RowEdges.size()) - 1; }
    int Cols() const { return static_cast<int>(ColEdges.size()) - 1; }
    TableCell& Cell(int row, int col) { return Cells[static_cast<std::size_t>(row * Cols() + col)]; }
    const TableCell& Cell(int row, int col) const { return Cells[static_cast<std::size_t>(row * Cols() + col)]; }

    bool operator==(const TableGrid&) const = default;

    TableMain Main() const { return {ColEdges, RowEdges, BorderWidth, BorderVisible, BorderColor, Margin}; }

    // The master cell whose rectangle holds the cell.
    CellPos MasterOf(int row, int col) const;
    // Of a master cell: the width in twips its text wraps at (its box less the margin on
    // both sides and one 15-twip grid line), and the height in twips its text may take.
    int TextWidth(int row, int col) const;
    int TextRoom(int row, int col) const;
    // Of a master cell: the twips its text needs beyond its room, 0 when it fits.
    int MissingHeight(int row, int col) const;
    // Some cell, master or covered, has a text that is not blank (spaces only).
    bool HasText() const;
    // Some master cell points to the link; covered cells do not count.
    bool FindLink(std::int16_t id) const;
    // Twips: the right edge of the table plus one border.
    int TableWidth() const { return ColEdges.back() + BorderWidth; }
    // The first break of the span representation, as "(row, col): what", or "" when every
    // cell lies in exactly one master cell's rectangle, inside the grid, with (0, 0) a
    // master cell.
    std::string CheckSpans() const;
    // Makes every cell of the master cell's rectangle but the master a covered cell with
    // the offsets to it.
    void MarkRectangle(int row, int col);

    // Fields 9 to 17 of the table record: the edge lists, the cells and the table-wide values.
    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
};

// A cell text as the edit field shows it: every soft break (CR CR LF) taken out.
std::string RemoveSoftBreaks(std::string_view text);

// Every line break of a text from outside (LF, CR or CR LF) as CR LF.
std::string NormaliseBreaks(std::string_view text);

}  // namespace pagestead
