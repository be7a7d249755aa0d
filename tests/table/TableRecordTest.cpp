#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "table/classObjTable.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

TEST(TableRecord, ANewTableIsWrittenInTheRecordsOrder)
{
    classObjTable table;
    table.Key = "4_00";
    RecordWriter w;
    table.PutInFile(w);

    RecordWriter expected;
    expected.Boolean(false);
    expected.Integer(0);
    expected.Text("4_00", "Key");
    expected.Integer(1);
    expected.Integer(1);
    expected.Integer(0);
    expected.Integer(0);
    classAspect().PutInFile(expected);
    for (const std::int16_t value : {3, 0, 1365, 2730, 4095, 2, 0, 405, 810})
        expected.Integer(value);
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
    expected.Integer(15);
    expected.Boolean(true);
    expected.Colour(0);
    expected.Integer(75);
    expected.Integer(0);  // links
    EXPECT_EQ(w.bytes(), expected.bytes());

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

}  // namespace
}  // namespace pagestead
