/*
 * Checks that classObjTable::PutInFile writes a table's record in a fixed field order and that
 * GetFromFile reads it back. The first test builds the expected bytes by hand with a second
 * RecordWriter and reads the record back through a RecordReader. The second test writes grids
 * whose spans are inconsistent and expects the read to fail with ERR_CORRUPT and a message naming
 * the cell, leaving the grid at its default. It then checks that a proper merged rectangle
 * survives the round trip.
 */
#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "table/classObjTable.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

TEST(TableRecord, ANewTableIsWrittenInTheRecordsOrder)
{
    // Only Key is set, so every other field has its default value.
    classObjTable table;
    table.Key = "4_00";
    RecordWriter w;
    table.PutInFile(w);

    // The expected record is built field by field in the same order PutInFile uses, so any change
    // of order or width shows up as a byte difference.
    RecordWriter expected;
    expected.Boolean(false);
    expected.Integer(0);
    expected.Text("4_00", "Key");
    expected.Integer(1);
    expected.Integer(1);
    expected.Integer(0);
    expected.Integer(0);
    classAspect().PutInFile(expected);
    // The column count 3 with its 4 edges, then the row count 2 with its 3 edges.
    for (const std::int16_t value : {3, 0, 1365, 2730, 4095, 2, 0, 405, 810})
        expected.Integer(value);
    // Each of the six cells writes the same 15 values in this order.
    for (int cell = 0; cell < 6; ++cell) {
        expected.Integer(0);        // AlignHorizontal
        expected.Integer(0);        // AlignVertical
        expected.Colour(0xFFFFFF);  // BackColor
        expected.Text("Tahoma", "font");
        expected.Integer(10);     // 9.75 points, rounded
        expected.Boolean(false);  // bold
        expected.Boolean(false);  // italic
        expected.Boolean(false);  // underline
        expected.Colour(0);       // ForeColor
        expected.Integer(1);      // LineCount
        expected.Integer(240);    // LineHeight
        expected.Integer(0);      // LinkID
        expected.Integer(1);      // SizeHor
        expected.Integer(1);      // SizeVer
        expected.Text("", "Text");
    }
    // Then the grid's border width, border visibility, border colour and margin, and finally the
    // link count.
    expected.Integer(15);
    expected.Boolean(true);
    expected.Colour(0);
    expected.Integer(75);
    expected.Integer(0);  // links
    EXPECT_EQ(w.bytes(), expected.bytes());

    // The 9.75-point default font comes back as 10, since the file keeps whole points.
    const std::vector<std::uint8_t> bytes(w.bytes().begin(), w.bytes().end());
    RecordReader r(bytes);
    classObjTable read;
    read.GetFromFile(r);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(read.Grid.Cols(), 3);
    EXPECT_EQ(read.Grid.Rows(), 2);
    EXPECT_EQ(read.Grid.Cell(1, 2).Font.Size, 10);
    EXPECT_EQ(read.Grid.Cell(1, 2).Font.Name, "Tahoma");
}

TEST(TableRecord, SpansThatLeaveTheGridOrOverlapFailTheRead)
{
    struct Case {
        int row;
        int col;
        std::int16_t sizeHor;
        std::int16_t sizeVer;
        std::string error;
    };
    // Each case sets one span on a default 2 × 3 grid. A 2-column span from column 2 and a 2-row
    // span from row 1 leave the grid, and SizeHor 0 is not a master. Offsets of -1, -1 at (1, 1)
    // point into no rectangle. A span of 2 at (0, 0) leaves (0, 1) still claiming 1, 1, which does
    // not lead back to (0, 0).
    const Case cases[] = {
        {0, 2, 2, 1, "Table cell (0, 2): spans past the edge of the table"},
        {1, 0, 1, 2, "Table cell (1, 0): spans past the edge of the table"},
        {0, 0, 0, 1, "Table cell (0, 0): not a master cell"},
        {1, 1, -1, -1, "Table cell (1, 1): lies in 0 master cells' rectangles"},
        {0, 0, 2, 1, "Table cell (0, 1): offsets 1, 1 do not lead to its master cell (0, 0)"},
    };
    for (const auto& c : cases) {
        classObjTable table;
        table.Grid.Cell(c.row, c.col).SizeHor = c.sizeHor;
        table.Grid.Cell(c.row, c.col).SizeVer = c.sizeVer;
        RecordWriter w;
        table.PutInFile(w);
        const std::vector<std::uint8_t> bytes(w.bytes().begin(), w.bytes().end());
        RecordReader r(bytes);
        classObjTable read;
        read.GetFromFile(r);
        // A failed read reports ERR_CORRUPT, names the cell in its text, and leaves the read grid
        // at its default.
        EXPECT_EQ(r.error().number, ERR_CORRUPT) << c.error;
        EXPECT_NE(r.error().description.find(c.error), std::string::npos) << r.error().description;
        EXPECT_EQ(read.Grid, TableGrid());
    }

    // A merged cell whose covered cells lead to it reads back as it was written.
    classObjTable merged;
    // Setting the sizes to 10 first lets the grids compare equal after the round trip.
    for (auto& cell : merged.Grid.Cells)
        cell.Font.Size = 10;  // as the file keeps it
    merged.Grid.Cell(0, 1).SizeHor = 2;
    merged.Grid.Cell(0, 1).SizeVer = 2;
    // (0, 1) spans 2 × 2 to (1, 2). MarkRectangle makes its covered cells point back to it, so the
    // read accepts them.
    merged.Grid.MarkRectangle(0, 1);
    RecordWriter w;
    merged.PutInFile(w);
    const std::vector<std::uint8_t> bytes(w.bytes().begin(), w.bytes().end());
    RecordReader r(bytes);
    classObjTable read;
    read.GetFromFile(r);
    EXPECT_TRUE(r.ok()) << r.error().description;
    EXPECT_EQ(read.Grid, merged.Grid);
}

}  // namespace
}  // namespace pagestead
