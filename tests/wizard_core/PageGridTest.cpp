// The page layout editor's rules on real pages: the drawing's measures, the drop frame of a
// drag, placing, moving and deleting objects, rows and columns, the commit and the
// clipboard. Questions are answered through a recording message service.
#include "wizard/core/PageGrid.h"

#include "document/classPage.h"
#include "objects/classObjBrowser.h"
#include "objects/classObjFlash.h"
#include "objects/classObjImage.h"
#include "objects/classObjSlideShow.h"
#include "objects/classObjText.h"
#include "objects/classObjVideo.h"
#include "support/RecordingMessages.h"
#include "table/classObjTable.h"
#include "util/Texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

namespace pagestead {

// Printers for gtest, placed in namespace pagestead beside the types so argument-dependent lookup
// finds them and failures show cells and twips instead of raw bytes.
inline void PrintTo(const CellRect& cells, std::ostream* out)
{
    *out << "{row " << cells.row << ", column " << cells.column << ", " << cells.rows << " x " << cells.columns << "}";
}

// A twips rectangle prints as left and top, then width x height.
inline void PrintTo(const TwipsRect& rect, std::ostream* out)
{
    *out << "{" << rect.left << ", " << rect.top << ", " << rect.width << " x " << rect.height << "}";
}

inline void PrintTo(const DropPlace& drop, std::ostream* out)
{
    // A drop place prints as its cells followed by the target cell number that the dropped frame
    // is filed under.
    PrintTo(drop.cells, out);
    *out << " target " << drop.target;
}

namespace {

using Answer = MessageService::Answer;
using Buttons = MessageService::Buttons;
using Icon = MessageService::Icon;
using test::RecordingMessages;
using test::Shown;

// What the grid does to an object: its key, top-left cell and span.
struct Placed {
    std::string key;
    // Cell number of the object's top-left cell: row times columns plus column.
    int index;
    // Columns spanned, while ver is rows spanned, so {"00_4", 4, 2, 1} on a two-column page covers
    // row 2, both columns.
    int hor;
    int ver;
    // Defaulted equality lets whole layouts be compared as vectors, order included.
    bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& placed, std::ostream* out)
{
    *out << "{\"" << placed.key << "\", index " << placed.index << ", " << placed.hor << " x " << placed.ver << "}";
}

// Snapshot of the page's objects in the page's own order, so a comparison also checks where the
// grid inserted or removed each object.
std::vector<Placed> Layout(const classPage& page)
{
    std::vector<Placed> layout;
    for (const PageObject& object : page.Objects)
        layout.push_back({object.Key, object.Index, object.Hor, object.Ver});
    return layout;
}

// The visible frames: cell number, key, cells and colour.
struct FrameState {
    // Index in Frames(), which is the cell number of the frame's top-left cell.
    int number;
    std::string key;
    CellRect cells;
    bool filled;
    bool operator==(const FrameState&) const = default;
};

void PrintTo(const FrameState& frame, std::ostream* out)
{
    *out << "{frame " << frame.number << ", \"" << frame.key << "\", ";
    PrintTo(frame.cells, out);
    *out << (frame.filled ? ", filled}" : ", empty}");
}

// Frames with visible unset are skipped, so the list holds only drawn frames, in cell-number
// order.
std::vector<FrameState> VisibleFrames(const PageGrid& grid)
{
    std::vector<FrameState> frames;
    for (std::size_t n = 0; n < grid.Frames().size(); ++n) {
        const GridFrame& frame = grid.Frames()[n];
        if (frame.visible)
            frames.push_back({static_cast<int>(n), frame.key, frame.cells, frame.filled});
    }
    return frames;
}

// The record kept for an OK/Cancel question with the question icon, showing the loaded text with
// that number.
Shown Question(int text)
{
    return {LoadText(text), Icon::Question, Buttons::OkCancel};
}

// Shared page and grid. Each test adds objects to the page first and then calls LoadGrid, since
// the grid reads the page only when loaded.
class PageGridTest : public ::testing::Test {
protected:
    // Every question a test does not plan an answer for fails it.
    RecordingMessages messages{
        [](const std::string& text) { ADD_FAILURE() << "question without a planned answer: " << text; }};
    classPage page;
    // Declared after messages because members are built in declaration order and the grid is given
    // messages at construction.
    PageGrid grid{messages};

    // Builds an object of the kind's class, files it under key on the page, and clears ReBuild so
    // a test can see which objects the grid later marks for rebuilding. The returned reference
    // stays valid after the move because the page takes the pointer, not the object. The Add check
    // fails the test on a duplicate key.
    PageObject& AddObject(int kind, const std::string& key, int index, int hor = 1, int ver = 1, bool filled = false)
    {
        auto object = classPage::CreateNewObject(kind);
        object->Key = key;
        object->Index = static_cast<std::int16_t>(index);
        object->Hor = static_cast<std::int16_t>(hor);
        object->Ver = static_cast<std::int16_t>(ver);
        object->Filled = filled;
        object->ReBuild = false;
        PageObject& added = *object;
        EXPECT_TRUE(page.Objects.Add(key, std::move(object)));
        return added;
    }

    // Sets the size on the page before Load, because Load takes rows and columns from the page.
    // Calling it again reloads after page.Objects changes.
    void LoadGrid(int rows, int cols)
    {
        page.Rows = static_cast<std::int16_t>(rows);
        page.Cols = static_cast<std::int16_t>(cols);
        grid.Load(page);
    }

    // The drop place of exactly that cell.
    DropPlace CellDrop(int row, int column) const
    {
        // The target is the cell number, so cell (1, 1) of a three-column grid gives target 4.
        return DropPlace{CellRect{row, column, 1, 1}, row * grid.Cols() + column};
    }
};

// ---- Geometry ----

TEST(PageGridGeometry, ColumnWidthAndRowHeightRoundHalvesToEven)
{
    // Expected measures: w is the column width and h the row height in twips, followed by the
    // picture height and the scroll range.
    struct Case {
        int rows;
        int cols;
        int w;
        int h;
        int pictureHeight;
        int scrollRange;
    };
    // 4230 / 4 = 1057.5 and 1155 * 3 / 2 = 1732.5: the halves go to the even neighbour.
    const Case cases[] = {
        {1, 1, 4230, 3465, 3705, 0}, {2, 2, 2115, 1732, 3704, 0}, {3, 3, 1410, 1155, 3705, 0},
        {4, 4, 1058, 1155, 4860, 1}, {7, 5, 846, 1155, 8325, 4},
    };
    // Worked from the cases: w is 4230 split over the columns. h is 3465 split over the rows but
    // never over more than three, so four and seven rows keep 1155. The picture height is rows
    // times h plus 240 (7 x 1155 + 240 = 8325). The scroll range is rows minus three, and zero up
    // to three rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.cols) + " columns");
        // A fresh service, page and grid for each case, so nothing carries over between sizes.
        RecordingMessages messages;
        classPage page;
        page.Rows = static_cast<std::int16_t>(c.rows);
        page.Cols = static_cast<std::int16_t>(c.cols);
        PageGrid grid(messages);
        grid.Load(page);
        EXPECT_EQ(grid.ColumnWidth(), c.w);
        EXPECT_EQ(grid.RowHeight(), c.h);
        EXPECT_EQ(grid.PictureHeight(), c.pictureHeight);
        EXPECT_EQ(grid.ScrollRange(), c.scrollRange);
        // One frame per cell, drawn or not.
        EXPECT_EQ(grid.Frames().size(), static_cast<std::size_t>(c.rows * c.cols));
    }
}

TEST_F(PageGridTest, FrameRectsAreInsetSixtyTwipsFromTheirCells)
{
    LoadGrid(2, 4);  // w 1058, h 1732
    // Each frame is its cells inset 60 twips: left 240 + 60 = 300, top 120 + 60 = 180, width 1058
    // - 120 = 938. A 1 x 2 span at row 1, column 2 starts at 240 + 2 x 1058 + 60 = 2416 and is 2 x
    // 1058 - 120 = 1996 wide.
    EXPECT_EQ(grid.FrameRect(CellRect{0, 0, 1, 1}), (TwipsRect{300, 180, 938, 1612}));
    EXPECT_EQ(grid.FrameRect(CellRect{1, 2, 1, 2}), (TwipsRect{2416, 1912, 1996, 1612}));
    EXPECT_EQ(grid.FrameRect(CellRect{0, 3, 2, 1}), (TwipsRect{3474, 180, 938, 3344}));
}

TEST_F(PageGridTest, CellAtCoversExactlyTheGrid)
{
    LoadGrid(2, 4);  // x 240 to 4472, y 120 to 3584
    struct Case {
        int x;
        int y;
        std::optional<CellRect> cell;
    };
    // Ends are exclusive: 240 + 4 x 1058 = 4472 and 120 + 2 x 1732 = 3584 are outside, while 1297
    // and 1851 are the last points of cell (0, 0).
    const Case cases[] = {
        {240, 120, CellRect{0, 0, 1, 1}},   {239, 120, std::nullopt},           {240, 119, std::nullopt},
        {1297, 1851, CellRect{0, 0, 1, 1}}, {1298, 1851, CellRect{0, 1, 1, 1}}, {1297, 1852, CellRect{1, 0, 1, 1}},
        {4471, 3583, CellRect{1, 3, 1, 1}}, {4472, 500, std::nullopt},          {500, 3584, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(grid.CellAt(c.x, c.y), c.cell);
    }
}

TEST_F(PageGridTest, HoverReachesSixtyTwipsBeyondTheFrame)
{
    AddObject(OBJ_TEXT, "00_0", 0);
    AddObject(OBJ_IMAGE, "00_1", 3);
    LoadGrid(2, 2);  // w 2115, h 1732; frame 0 is 300..2295 x 180..1792
    struct Case {
        int x;
        int y;
        int frame;
    };
    // Frame 0 is hovered from 240 to 2354, 60 twips beyond each side of its 300..2295 frame. 2355
    // already lies in column 1, where only row 1 holds a frame (cell 3), and the empty cells 1 and
    // 2 give -1.
    const Case cases[] = {
        {240, 120, 0},   {239, 500, -1},  {2354, 1851, 0},  {2355, 500, -1},
        {2355, 1852, 3}, {4469, 3583, 3}, {4470, 3583, -1}, {500, 1852, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(grid.FrameAt(c.x, c.y), c.frame);
    }
}

// ---- Loading ----

TEST_F(PageGridTest, LoadDrawsTheFirstObjectOfEachCellAndSelectsNone)
{
    AddObject(OBJ_TEXT, "00_0", 1, 1, 2, true);
    AddObject(OBJ_IMAGE, "00_1", 1);  // a second object of cell 1: not drawn
    AddObject(OBJ_TABLE, "00_4", 4, 2, 1);
    AddObject(OBJ_FLASH, "00_2", 9);  // beyond the grid
    LoadGrid(3, 2);
    // Selection and scroll are set before reloading, so the checks below show that Load resets
    // both.
    grid.Select(4);
    grid.SetScrollTop(5);
    grid.Load(page);
    // Cell 1 shows the text, not the image filed second in the same cell. The flash at cell 9 lies
    // past the six cells of a 3 x 2 grid and gets no frame.
    EXPECT_EQ(VisibleFrames(grid), (std::vector<FrameState>{{1, "00_0", CellRect{0, 1, 2, 1}, true},
                                                            {4, "00_4", CellRect{2, 0, 1, 2}, false}}));
    EXPECT_EQ(grid.Selected(), -1);
    EXPECT_EQ(grid.ScrollTop(), 0);
    EXPECT_FALSE(grid.CanEdit());
}

TEST_F(PageGridTest, FrameKindComesFromTheObjectEvenWithAnOlderKey)
{
    AddObject(OBJ_SLIDESHOW, "6_00", 0, 1, 1, true);  // older projects: kind first
    LoadGrid(2, 2);
    // The key's code after the underscore would read 0, yet the frame reports the object's
    // slide-show kind.
    EXPECT_EQ(grid.Frames()[0].Kind(), OBJ_SLIDESHOW);
    // Because the frame counts as a slide show, a second one is refused with a single information
    // message.
    EXPECT_EQ(grid.Place(OBJ_SLIDESHOW, CellDrop(1, 1)), -1);
    EXPECT_EQ(messages.TextsWithIcons(), std::vector<std::string>{"information: " + LoadText(2018)});
}

TEST(GridFrameKind, ReadsTheCodeAfterTheUnderscore)
{
    // The kind is the digits after the underscore, and the part before it may have any length. A
    // key with no underscore, nothing after it, a non-digit or no text at all gives -1.
    const std::pair<std::string, int> cases[] = {{"00_0", 0}, {"17_6", 6},  {"100_3", 3}, {"05", -1},
                                                 {"05_", -1}, {"05_x", -1}, {"", -1}};
    for (const auto& [key, kind] : cases) {
        GridFrame frame;
        frame.key = key;
        EXPECT_EQ(frame.Kind(), kind) << key;
    }
}

// ---- The toolbar ----

TEST_F(PageGridTest, MergingNeedsTheNextCellsFreeAndStaysInsideTheGrid)
{
    AddObject(OBJ_TEXT, "00_0", 0);
    AddObject(OBJ_IMAGE, "00_1", 1);
    AddObject(OBJ_TABLE, "00_4", 5, 1, 2);  // row 1, column 2, rows 1 and 2
    LoadGrid(3, 3);

    // Selecting a drawn frame enables editing; merging needs the cells next to the frame free and
    // inside the grid.
    grid.Select(0);
    EXPECT_TRUE(grid.CanEdit());
    EXPECT_FALSE(grid.CanMergeHor());  // the image is in the next column
    EXPECT_TRUE(grid.CanMergeVer());
    EXPECT_FALSE(grid.CanUnMergeHor());
    EXPECT_FALSE(grid.CanUnMergeVer());
    grid.MergeHor();  // refused: nothing changes
    // Two downward merges grow frame 0 from one row to three, after which it reaches the last row.
    grid.MergeVer();
    grid.MergeVer();
    EXPECT_EQ(grid.Frames()[0].cells, (CellRect{0, 0, 3, 1}));
    EXPECT_FALSE(grid.CanMergeVer());  // the last row
    EXPECT_TRUE(grid.CanUnMergeVer());

    grid.Select(1);
    EXPECT_TRUE(grid.CanMergeHor());
    grid.MergeHor();
    // Merging right takes the free cell 2, so frame 1 now covers columns 1 and 2 of row 0.
    EXPECT_EQ(grid.Frames()[1].cells, (CellRect{0, 1, 1, 2}));
    EXPECT_FALSE(grid.CanMergeHor());  // the last column
    EXPECT_FALSE(grid.CanMergeVer());  // the table covers row 1, column 2
    grid.UnMergeHor();
    EXPECT_EQ(grid.Frames()[1].cells, (CellRect{0, 1, 1, 1}));
    EXPECT_TRUE(grid.CanMergeVer());  // row 1, column 1 is free

    grid.Select(2);  // a hidden frame cannot be selected
    // Selecting the hidden frame drops the earlier selection of frame 1 rather than keeping it.
    EXPECT_EQ(grid.Selected(), -1);
    EXPECT_FALSE(grid.CanEdit());
    EXPECT_FALSE(grid.CanMergeVer());
}

TEST(PageGridLimits, RowsAndColumnsStayWithinTheirLimits)
{
    struct Case {
        int rows;
        int cols;
        bool addRow;
        bool deleteRow;
        bool addCol;
        bool deleteCol;
    };
    // The cases put the bounds at one row and one column below and 28 rows and 5 columns above. At
    // 27 by 4 every step is allowed; at 28 by 5 only deleting is.
    const Case cases[] = {
        {1, 1, true, false, true, false},
        {27, 4, true, true, true, true},
        {28, 5, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols));
        RecordingMessages messages;
        classPage page;
        page.Rows = static_cast<std::int16_t>(c.rows);
        page.Cols = static_cast<std::int16_t>(c.cols);
        PageGrid grid(messages);
        grid.Load(page);
        EXPECT_EQ(grid.CanAddRow(), c.addRow);
        EXPECT_EQ(grid.CanDeleteRow(), c.deleteRow);
        EXPECT_EQ(grid.CanAddCol(), c.addCol);
        EXPECT_EQ(grid.CanDeleteCol(), c.deleteCol);

        // Appending after the last row and adding a column do nothing at the limit. The new size
        // is read back from the page, which the grid updates directly.
        grid.InsertRowAfter(c.rows);
        grid.AddColumn();
        EXPECT_EQ(page.Rows, c.addRow ? c.rows + 1 : c.rows);
        EXPECT_EQ(page.Cols, c.addCol ? c.cols + 1 : c.cols);
    }
}

TEST(PageGridLimits, TheLastRowAndColumnCannotBeRemoved)
{
    RecordingMessages messages;
    classPage page;
    page.Rows = 1;
    page.Cols = 1;
    PageGrid grid(messages);
    grid.Load(page);
    // Rows are numbered from 1 here; a one-row, one-column page refuses both removals and keeps
    // its size.
    EXPECT_FALSE(grid.RemoveRow(1));
    EXPECT_FALSE(grid.RemoveLastColumn());
    EXPECT_EQ(page.Rows, 1);
    EXPECT_EQ(page.Cols, 1);
}

// ---- The drop frame ----

struct DropCase {
    const char* where;
    std::vector<int> taken;  // cells holding a 1 x 1 object
    int x;
    int y;
    DropPlace drop;
};

TEST_F(PageGridTest, DropFrameFollowsTheThirdsOfTheCellUnderThePointer)
{
    // A 3 x 3 grid: w 1410 (thirds of 470), h 1155 (thirds of 385). The centre cell
    // (1, 1) spans x 1650..3059 with its centre at 2355, y 1275..2429 centred at 1852.5.
    const DropCase cases[] = {
        {"centre", {}, 2355, 1852, {CellRect{1, 1, 1, 1}, 4}},
        {"left of the centre, still the middle third", {}, 2000, 1852, {CellRect{1, 1, 1, 1}, 4}},
        {"last point of the middle third", {}, 2824, 2237, {CellRect{1, 1, 1, 1}, 4}},
        {"right third", {}, 2825, 1852, {CellRect{1, 1, 1, 2}, 4}},
        {"left third", {}, 1885, 1852, {CellRect{1, 0, 1, 2}, 3}},
        {"top third", {}, 2355, 1467, {CellRect{0, 1, 2, 1}, 1}},
        {"just below the top third", {}, 2355, 1468, {CellRect{1, 1, 1, 1}, 4}},
        {"bottom third", {}, 2355, 2238, {CellRect{1, 1, 2, 1}, 4}},
        {"bottom right", {}, 3000, 2400, {CellRect{1, 1, 2, 2}, 4}},
        {"top left", {}, 1700, 1300, {CellRect{0, 0, 2, 2}, 0}},
        {"top right", {}, 3000, 1300, {CellRect{0, 1, 2, 2}, 1}},
        {"bottom left", {}, 1700, 2400, {CellRect{1, 0, 2, 2}, 3}},
        {"top left of the first cell", {}, 250, 130, {CellRect{0, 0, 1, 1}, 0}},
        {"bottom right of the last cell", {}, 4460, 3580, {CellRect{2, 2, 1, 1}, 8}},
        {"bottom right, the cell below right taken", {8}, 3000, 2400, {CellRect{1, 1, 2, 1}, 4}},
        {"bottom right, the cell right taken", {5}, 3000, 2400, {CellRect{1, 1, 2, 1}, 4}},
        {"bottom right, the cell below taken", {7}, 3000, 2400, {CellRect{1, 1, 1, 2}, 4}},
        {"top left, the cell above left taken", {0}, 1700, 1300, {CellRect{0, 1, 2, 1}, 1}},
        {"top left, the cell above taken", {1}, 1700, 1300, {CellRect{1, 0, 1, 2}, 3}},
        {"top left, the cell left taken", {3}, 1700, 1300, {CellRect{0, 1, 2, 1}, 1}},
        // Above and above-left both taken: up is gone, and left went with above-left even
        // though the cell to the left is free.
        {"top left, above and above left taken", {0, 1}, 1700, 1300, {CellRect{1, 1, 1, 1}, 4}},
        {"over a frame", {5}, 3100, 1400, {CellRect{1, 2, 1, 1}, 5}},
    };
    // Traced from the cases: the pointer stays in the cell while it is less than a third of the
    // cell's width or height from the centre. So x 2824 (469 right of 2355) stays, and 2825 (470)
    // grows right; y 1467, 385.5 above 1852.5, grows up, while 1468 does not. Growing right or
    // down keeps the target, while growing left or up moves it to that neighbour's cell.
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.where);
        // Objects are cleared and the grid reloaded per case, so only that case's taken cells hold
        // objects. In a corner, a taken diagonal cell cancels the sideways growth and keeps the
        // vertical one: cell 8 leaves bottom-right growing down only, and cell 0 leaves top-left
        // growing up only.
        page.Objects.Clear();
        for (int cell : c.taken)
            AddObject(OBJ_TEXT, "0" + std::to_string(cell) + "_0", cell);
        LoadGrid(3, 3);
        EXPECT_EQ(grid.DropAt(c.x, c.y), std::optional<DropPlace>(c.drop));
    }
}

TEST_F(PageGridTest, NoDropFrameOutsideTheGrid)
{
    LoadGrid(3, 3);
    // 239 is one left of the grid, and 3585 = 120 + 3 x 1155 is the first point below it.
    EXPECT_EQ(grid.DropAt(239, 500), std::nullopt);
    EXPECT_EQ(grid.DropAt(500, 3585), std::nullopt);
}

TEST_F(PageGridTest, DropFrameOverAWideFrameIsTheWholeFrame)
{
    AddObject(OBJ_TABLE, "00_4", 3, 2, 2);  // rows 1-2, columns 0-1
    LoadGrid(3, 3);
    // Point (2900, 2400) falls in cell (2, 1), inside the table, so the drop is the table's own
    // four cells under its target 3 rather than a growth from that cell.
    EXPECT_EQ(grid.DropAt(2900, 2400), (DropPlace{CellRect{1, 0, 2, 2}, 3}));
}

TEST_F(PageGridTest, GrowingUpStopsAtTheFirstRowShown)
{
    LoadGrid(5, 3);
    // Coordinates stay in picture terms: y 1300 is in row 1 whether or not the view is scrolled.
    // The scroll only stops growing up at the first row shown.
    grid.SetScrollTop(1);
    // Top third of row 1, the first row shown: no growing up.
    EXPECT_EQ(grid.DropAt(2355, 1300), (DropPlace{CellRect{1, 1, 1, 1}, 4}));
    // Top third of row 2: grows into row 1.
    EXPECT_EQ(grid.DropAt(2355, 2455), (DropPlace{CellRect{1, 1, 2, 1}, 4}));
    grid.SetScrollTop(0);
    EXPECT_EQ(grid.DropAt(2355, 1300), (DropPlace{CellRect{0, 1, 2, 1}, 1}));
}

TEST_F(PageGridTest, TheMovedFrameLeavesItsOwnCellsFree)
{
    AddObject(OBJ_TEXT, "00_0", 3, 2, 1);  // row 1, columns 0-1
    AddObject(OBJ_IMAGE, "00_1", 5);
    // The third argument names the frame being moved, whose cells count as free. x 1590 is in the
    // right third of column 0 (945 is its centre) and y 2400 in the bottom third of row 1, so the
    // drop grows right over frame 3's own cell 4 and down.
    LoadGrid(3, 3);
    // Bottom-right third of its own left cell: grows right over its own cell and down.
    EXPECT_EQ(grid.DropAt(3000 - 1410, 2400, 3), (DropPlace{CellRect{1, 0, 2, 2}, 3}));
    // Without the move the same point is over the frame.
    EXPECT_EQ(grid.DropAt(3000 - 1410, 2400), (DropPlace{CellRect{1, 0, 1, 2}, 3}));
    // Right third of its own right cell: the image beside it stops the growing.
    EXPECT_EQ(grid.DropAt(3000, 1852, 3), (DropPlace{CellRect{1, 1, 1, 1}, 4}));
}

// ---- Placing ----

TEST_F(PageGridTest, KeysTakeTheSmallestFreeNumberOfTheirKind)
{
    LoadGrid(2, 2);
    // Place returns the frame number, which is the drop's target cell. The key is a number
    // zero-padded to two digits, an underscore and the kind: two texts become 00_0 and 01_0, and
    // the first image 00_1.
    EXPECT_EQ(grid.Place(OBJ_TEXT, CellDrop(0, 0)), 0);
    EXPECT_EQ(grid.Place(OBJ_TEXT, CellDrop(0, 1)), 1);
    EXPECT_EQ(grid.Place(OBJ_IMAGE, CellDrop(1, 0)), 2);
    EXPECT_EQ(grid.Frames()[0].key, "00_0");
    EXPECT_EQ(grid.Frames()[1].key, "01_0");
    EXPECT_EQ(grid.Frames()[2].key, "00_1");

    // Commit writes the frames to the page, so the deletion below acts on a page object.
    grid.Commit();
    grid.Select(0);
    ASSERT_TRUE(grid.DeleteSelected(false));
    EXPECT_EQ(Layout(page), (std::vector<Placed>{{"01_0", 1, 1, 1}, {"00_1", 2, 1, 1}}));
    // With 00_0 deleted, number 00 is again the smallest free one for text.
    EXPECT_EQ(grid.Place(OBJ_TEXT, CellDrop(1, 1)), 3);
    EXPECT_EQ(grid.Frames()[3].key, "00_0");
    // None of these objects is filled, so no question is asked.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PageGridTest, KeysGoPastTen)
{
    LoadGrid(4, 3);
    for (int cell = 0; cell < 12; ++cell)
        ASSERT_EQ(grid.Place(OBJ_VIDEO, CellDrop(cell / 3, cell % 3)), cell);
    // Numbers stay zero-padded to two digits and keep counting past nine.
    EXPECT_EQ(grid.Frames()[9].key, "09_3");
    EXPECT_EQ(grid.Frames()[11].key, "11_3");
}

TEST_F(PageGridTest, PlacedFrameTakesTheDropRectangleEmpty)
{
    LoadGrid(3, 3);
    const auto drop = grid.DropAt(3000, 2400);  // bottom right of the centre cell
    EXPECT_EQ(grid.Place(OBJ_BROWSER, drop), 4);
    // The browser's frame takes the whole 2 x 2 drop rectangle, unfilled.
    EXPECT_EQ(VisibleFrames(grid), (std::vector<FrameState>{{4, "00_5", CellRect{1, 1, 2, 2}, false}}));
    EXPECT_TRUE(page.Objects.empty());  // the page changes at the commit
    // Without a drop place nothing is placed.
    EXPECT_EQ(grid.Place(OBJ_TEXT, std::nullopt), -1);
}

TEST_F(PageGridTest, PlacingOnAFilledObjectAsksAndCancelLeavesEverything)
{
    auto& image = static_cast<classObjImage&>(AddObject(OBJ_IMAGE, "00_1", 0, 2, 1, true));
    image.FileName = "/photos/beach.jpg";
    LoadGrid(2, 2);
    const auto framesBefore = VisibleFrames(grid);

    messages.answers = {Answer::Cancel};
    // Point (400, 300) is over the image, so the drop is its whole 1 x 2 frame. The image is
    // filled, so the question is asked, and Cancel changes neither frames nor page.
    EXPECT_EQ(grid.Place(OBJ_TEXT, grid.DropAt(400, 300)), -1);
    EXPECT_EQ(messages.shown, std::vector<Shown>{Question(2005)});
    EXPECT_EQ(VisibleFrames(grid), framesBefore);
    EXPECT_EQ(Layout(page), (std::vector<Placed>{{"00_1", 0, 2, 1}}));

    messages.Clear();
    messages.answers = {Answer::Ok};
    // Ok removes the image from the page at once, without waiting for Commit, and the text takes
    // the image's two columns.
    EXPECT_EQ(grid.Place(OBJ_TEXT, grid.DropAt(400, 300)), 0);
    EXPECT_EQ(messages.shown, std::vector<Shown>{Question(2005)});
    EXPECT_TRUE(page.Objects.empty());  // removed at once
    EXPECT_EQ(VisibleFrames(grid), (std::vector<FrameState>{{0, "00_0", CellRect{0, 0, 1, 2}, false}}));
}

TEST_F(PageGridTest, AnEmptyObjectIsReplacedWithoutAskingAndItsKeyIsFreeAgain)
{
    AddObject(OBJ_IMAGE, "00_1", 0);
    AddObject(OBJ_IMAGE, "01_1", 1, 1, 1, true);
    LoadGrid(2, 2);
    // The empty image at cell 0 is removed without a question. Its freed key 00_1 goes to the new
    // image, while the filled 01_1 stays.
    EXPECT_EQ(grid.Place(OBJ_IMAGE, CellDrop(0, 0)), 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Layout(page), (std::vector<Placed>{{"01_1", 1, 1, 1}}));
    EXPECT_EQ(grid.Frames()[0].key, "00_1");
    EXPECT_FALSE(grid.Frames()[0].filled);
}

TEST_F(PageGridTest, OnlyOneSlideShowOnAPage)
{
    AddObject(OBJ_SLIDESHOW, "00_6", 0);
    LoadGrid(2, 2);
    struct Case {
        const char* where;
        DropPlace drop;
    };
    // On a free cell and on the slide show itself: refused without the overwrite question.
    for (const Case& c : {Case{"free cell", CellDrop(1, 1)}, Case{"the slide show", CellDrop(0, 0)}}) {
        SCOPED_TRACE(c.where);
        messages.Clear();
        // The refusal comes before any overwrite question: only the information message is shown,
        // and page and frames are untouched.
        EXPECT_EQ(grid.Place(OBJ_SLIDESHOW, c.drop), -1);
        EXPECT_EQ(messages.shown, (std::vector<Shown>{{LoadText(2018), Icon::Information, Buttons::Ok}}));
        EXPECT_EQ(VisibleFrames(grid), (std::vector<FrameState>{{0, "00_6", CellRect{0, 0, 1, 1}, false}}));
        EXPECT_EQ(page.Objects.size(), 1u);
    }
    // Another kind may replace it, and then a slide show may come back.
    EXPECT_EQ(grid.Place(OBJ_TEXT, CellDrop(0, 0)), 0);
    EXPECT_EQ(grid.Place(OBJ_SLIDESHOW, CellDrop(1, 1)), 3);
}

TEST_F(PageGridTest, AKeyHeldByAnObjectWithoutAFrameIsNotReused)
{
    AddObject(OBJ_TEXT, "00_0", 0, 1, 1, true);
    auto& hidden = static_cast<classObjText&>(AddObject(OBJ_TEXT, "01_0", 0, 1, 1, true));  // behind the first
    hidden.Text = "behind";
    LoadGrid(2, 2);
    // 01_0 lies behind 00_0 in cell 0 and has no frame, yet its number still counts, so the new
    // text in cell 3 becomes 02_0.
    EXPECT_EQ(grid.Place(OBJ_TEXT, CellDrop(1, 1)), 3);
    grid.Commit();
    // Commit keeps the frameless object on the page and adds the new one last.
    EXPECT_EQ(Layout(page), (std::vector<Placed>{{"00_0", 0, 1, 1}, {"01_0", 0, 1, 1}, {"02_0", 3, 1, 1}}));
    const PageObject* added = page.Objects.Find("02_0");
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(added->Filled);
}

// ---- Moving ----

TEST_F(PageGridTest, MovingOntoAnotherFrameSwapsObjectsSizesIncluded)
{
    auto& text = static_cast<classObjText&>(AddObject(OBJ_TEXT, "00_0", 0, 2, 1, true));
    text.Text = "alpha";
    AddObject(OBJ_IMAGE, "00_1", 2, 1, 2);  // rows 1-2 of column 0
    LoadGrid(3, 2);
    grid.Select(0);

    // Point (400, 1400) is over the image's frame in rows 1 and 2, so ending the move there swaps
    // the two objects, each taking the other's cells.
    EXPECT_EQ(grid.EndMove(0, grid.DropAt(400, 1400, 0)), PageGrid::MoveResult::Swapped);
    EXPECT_EQ(VisibleFrames(grid), (std::vector<FrameState>{{0, "00_1", CellRect{0, 0, 1, 2}, false},
                                                            {2, "00_0", CellRect{1, 0, 2, 1}, true}}));
    // The selection follows the moved text to its new frame number.
    EXPECT_EQ(grid.Selected(), 2);
    EXPECT_EQ(grid.Frames()[0].Kind(), OBJ_IMAGE);
    EXPECT_EQ(grid.Frames()[2].Kind(), OBJ_TEXT);

    grid.Commit();
    // After the swap the text is one column by two rows, narrower than before, and the image is
    // two columns wide, so both get ReBuild. The text object itself is kept, with its content.
    EXPECT_EQ(Layout(page), (std::vector<Placed>{{"00_0", 2, 1, 2}, {"00_1", 0, 2, 1}}));
    EXPECT_EQ(text.Text, "alpha");
    EXPECT_TRUE(text.ReBuild);  // one column narrower
    const PageObject* image = page.Objects.Find("00_1");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->ReBuild);
    EXPECT_EQ(grid.SelectedObject(), &text);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PageGridTest, MovingOntoFreeCellsTakesTheDropFrame)
{
    auto& image = AddObject(OBJ_IMAGE, "00_1", 0, 1, 1, true);
    LoadGrid(3, 3);
    grid.Select(0);
    const auto drop = grid.DropAt(3000, 2400, 0);  // bottom right of the centre cell
    // Free cells under the drop let the image take the whole 2 x 2 rectangle at cell 4, and the
    // selection moves with it.
    EXPECT_EQ(grid.EndMove(0, drop), PageGrid::MoveResult::Moved);
    EXPECT_EQ(VisibleFrames(grid), (std::vector<FrameState>{{4, "00_1", CellRect{1, 1, 2, 2}, true}}));
    EXPECT_EQ(grid.Selected(), 4);
    grid.Commit();
    EXPECT_EQ(Layout(page), (std::vector<Placed>{{"00_1", 4, 2, 2}}));
    // Its width grew from one column to two, so Commit marks it for rebuilding.
    EXPECT_TRUE(image.ReBuild);
}

TEST_F(PageGridTest, MovingWithinItsOwnCellsResizes)
{
    AddObject(OBJ_TEXT, "00_0", 4, 2, 2);  // rows 1-2, columns 1-2
    LoadGrid(3, 3);
    // The middle of its top-left cell: the frame shrinks to that one cell.
    EXPECT_EQ(grid.EndMove(4, grid.DropAt(2355, 1852, 4)), PageGrid::MoveResult::Moved);
    EXPECT_EQ(VisibleFrames(grid), (std::vector<FrameState>{{4, "00_0", CellRect{1, 1, 1, 1}, false}}));
}

TEST_F(PageGridTest, MovingOffTheGridAsksBeforeDeleting)
{
    AddObject(OBJ_TEXT, "00_0", 0, 1, 1, true);
    AddObject(OBJ_IMAGE, "00_1", 1);
    LoadGrid(2, 2);
    grid.Select(0);

    messages.answers = {Answer::Cancel};
    // Point (100, 100) is off the grid, so the drop is empty and the deletion question is asked;
    // Cancel keeps the object and its frame.
    EXPECT_EQ(grid.EndMove(0, grid.DropAt(100, 100, 0)), PageGrid::MoveResult::Nothing);
    EXPECT_EQ(messages.shown, std::vector<Shown>{Question(2004)});
    EXPECT_EQ(page.Objects.size(), 2u);
    EXPECT_TRUE(grid.Frames()[0].visible);

    messages.Clear();
    messages.answers = {Answer::Ok};
    // Ok deletes the object from the page straight away and clears the selection; the other object
    // keeps its frame.
    EXPECT_EQ(grid.EndMove(0, std::nullopt), PageGrid::MoveResult::Deleted);
    EXPECT_EQ(messages.shown, std::vector<Shown>{Question(2004)});
    EXPECT_EQ(Layout(page), (std::vector<Placed>{{"00_1", 1, 1, 1}}));
    EXPECT_EQ(VisibleFrames(grid), (std::vector<FrameState>{{1, "00_1", CellRect{0, 1, 1, 1}, false}}));
    EXPECT_EQ(grid.Selected(), -1);
}

// ---- Rows and columns ----

TEST_F(PageGridTest, InsertingARowAfterRowOneMovesTheLowerRowsDown)
{
    AddObject(OBJ_TEXT, "00_0", 0);
    AddObject(OBJ_IMAGE, "00_1", 1, 1, 2);  // rows 0-1 of column 1: spans the new row
    AddObject(OBJ_TABLE, "00_4", 2);        // the first cell of row 1
    AddObject(OBJ_VIDEO, "00_3", 4, 2, 1);  // row 2
    LoadGrid(3, 2);
    // Rows are numbered from 1, so the new row goes in at 0-based row 1. Objects starting there or
    // below move down by the two cells of a row (2 to 4, 4 to 6). The image starting in row 0
    // keeps its index and two-row span, now covering the new row's column 1.
    grid.InsertRowAfter(1);
    EXPECT_EQ(page.Rows, 4);
    EXPECT_EQ(Layout(page),
              (std::vector<Placed>{{"00_0", 0, 1, 1}, {"00_1", 1, 1, 2}, {"00_4", 4, 1, 1}, {"00_3", 6, 2, 1}}));
    EXPECT_EQ(VisibleFrames(grid), (std::vector<FrameState>{{0, "00_0", CellRect{0, 0, 1, 1}, false},
                                                            {1, "00_1", CellRect{0, 1, 2, 1}, false},
                                                            {4, "00_4", CellRect{2, 0, 1, 1}, false},
                                                            {6, "00_3", CellRect{3, 0, 1, 2}, false}}));
    EXPECT_EQ(grid.Frames().size(), 8u);
    EXPECT_EQ(grid.ScrollTop(), 0);
    EXPECT_TRUE(grid.CellFree(1, 0));
    EXPECT_FALSE(grid.CellFree(1, 1));
}

TEST_F(PageGridTest, InsertingARowScrollsToTwoRowsAboveIt)
{
    // Pairs of the row inserted after and the expected top row. The scroll goes to two rows above
    // the new one, never below zero (after 4 gives 2, after 1 gives 0).
    const std::pair<int, int> cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}};
    for (const auto& [after, scroll] : cases) {
        SCOPED_TRACE("after row " + std::to_string(after));
        // Each case reloads a four-row page, since LoadGrid resets the size that the previous
        // insert changed.
        LoadGrid(4, 2);
        grid.InsertRowAfter(after);
        EXPECT_EQ(grid.ScrollTop(), scroll);
    }
}

TEST_F(PageGridTest, InsertingARowKeepsFramesNotCommittedYet)
{
    LoadGrid(2, 2);
    grid.Place(OBJ_TEXT, CellDrop(1, 1));
    grid.InsertRowAfter(1);
    // The frame placed at cell 3 and not yet committed reaches the page through the insert,
    // already moved to cell 5.
    EXPECT_EQ(Layout(page), (std::vector<Placed>{{"00_0", 5, 1, 1}}));
}

TEST_F(PageGridTest, RemovingARowAsksOnceAndCancelLeavesThePage)
{
    AddObject(OBJ_TEXT, "00_0", 0, 1, 2);   // rows 0-1 of column 0
    AddObject(OBJ_IMAGE, "00_1", 3);        // wholly in row 1
    AddObject(OBJ_FLASH, "00_2", 1);        // row 0
    AddObject(OBJ_TABLE, "00_4", 4, 2, 1);  // row 2
    AddObject(OBJ_VIDEO, "00_3", 7);        // row 3, column 1
    LoadGrid(4, 2);
    const auto before = Layout(page);

    messages.answers = {Answer::Cancel};
    // Removing row 2 removes 0-based row 1. The page holds an object wholly in it, so one question
    // is asked, and Cancel leaves rows and layout as they were.
    EXPECT_FALSE(grid.RemoveRow(2));
    EXPECT_EQ(messages.shown, std::vector<Shown>{Question(1110)});
    EXPECT_EQ(Layout(page), before);
    EXPECT_EQ(page.Rows, 4);

    messages.Clear();
    messages.answers = {Answer::Ok};
    EXPECT_TRUE(grid.RemoveRow(2));
    EXPECT_EQ(messages.shown, std::vector<Shown>{Question(1110)});
    EXPECT_EQ(page.Rows, 3);
    EXPECT_EQ(Layout(page),
              (std::vector<Placed>{{"00_0", 0, 1, 1}, {"00_2", 1, 1, 1}, {"00_4", 2, 2, 1}, {"00_3", 5, 1, 1}}));
    EXPECT_EQ(grid.Frames().size(), 6u);
    EXPECT_EQ(VisibleFrames(grid).size(), 4u);
}

TEST_F(PageGridTest, RemovingARowWithoutObjectsOfItsOwnAsksNothing)
{
    AddObject(OBJ_TEXT, "00_0", 0, 1, 3);  // the whole first column
    AddObject(OBJ_IMAGE, "00_1", 1);
    LoadGrid(3, 2);
    // Only the first column's text reaches into the last row, and it just loses a row, so no
    // question is asked.
    EXPECT_TRUE(grid.RemoveRow(3));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Layout(page), (std::vector<Placed>{{"00_0", 0, 1, 2}, {"00_1", 1, 1, 1}}));
    EXPECT_FALSE(grid.RemoveRow(1));  // the first row cannot be chosen
    EXPECT_EQ(page.Rows, 2);
}

TEST_F(PageGridTest, RemovingTheSecondColumnOfAThreeByTwoPage)
{
    AddObject(OBJ_TEXT, "00_0", 0, 2, 1);   // row 0, both columns
    AddObject(OBJ_IMAGE, "00_1", 2, 1, 2);  // rows 1-2 of column 0
    AddObject(OBJ_FLASH, "00_2", 3);        // row 1, column 1
    AddObject(OBJ_VIDEO, "00_3", 5);        // row 2, column 1
    LoadGrid(3, 2);
    const auto before = Layout(page);

    messages.answers = {Answer::Cancel};
    // The flash and the video lie wholly in the last column, so the question is asked; Cancel
    // leaves the layout and marks nothing for rebuilding.
    EXPECT_FALSE(grid.RemoveLastColumn());
    EXPECT_EQ(messages.shown, std::vector<Shown>{Question(1114)});
    EXPECT_EQ(Layout(page), before);
    EXPECT_EQ(page.Cols, 2);
    for (const PageObject& object : page.Objects)
        EXPECT_FALSE(object.ReBuild) << object.Key;

    messages.Clear();
    messages.answers = {Answer::Ok};
    EXPECT_TRUE(grid.RemoveLastColumn());
    EXPECT_EQ(messages.shown, std::vector<Shown>{Question(1114)});
    EXPECT_EQ(page.Cols, 1);
    EXPECT_EQ(page.Rows, 3);
    // Ok removes both, narrows the text to one column, and renumbers for one column, so the image
    // in row 1 goes from 2 to 1. Every remaining object is marked for rebuilding.
    EXPECT_EQ(Layout(page), (std::vector<Placed>{{"00_0", 0, 1, 1}, {"00_1", 1, 1, 2}}));
    for (const PageObject& object : page.Objects)
        EXPECT_TRUE(object.ReBuild) << object.Key;
    EXPECT_EQ(VisibleFrames(grid), (std::vector<FrameState>{{0, "00_0", CellRect{0, 0, 1, 1}, false},
                                                            {1, "00_1", CellRect{1, 0, 2, 1}, false}}));
}

TEST_F(PageGridTest, AddingAColumnKeepsEveryObjectInItsRowAndColumn)
{
    AddObject(OBJ_TEXT, "00_0", 1);         // row 0, column 1
    AddObject(OBJ_IMAGE, "00_1", 2, 2, 1);  // row 1, both columns
    AddObject(OBJ_TABLE, "00_4", 5);        // row 2, column 1
    LoadGrid(3, 2);
    grid.AddColumn();
    EXPECT_EQ(page.Cols, 3);
    // Indexes are renumbered for three columns, keeping each row and column: cell 2 (row 1, column
    // 0) becomes 3, and cell 5 (row 2, column 1) becomes 7. Every object is marked for rebuilding,
    // and nothing is asked.
    EXPECT_EQ(Layout(page), (std::vector<Placed>{{"00_0", 1, 1, 1}, {"00_1", 3, 2, 1}, {"00_4", 7, 1, 1}}));
    for (const PageObject& object : page.Objects)
        EXPECT_TRUE(object.ReBuild) << object.Key;
    EXPECT_TRUE(messages.shown.empty());
}

// ---- Commit ----

TEST_F(PageGridTest, CommitMakesNewEmptyObjectsOfTheirKindsClass)
{
    LoadGrid(3, 3);
    // Each kind from OBJ_TEXT to OBJ_SLIDESHOW goes into the cell of its own number, so frame
    // number, kind and key number line up.
    for (int kind = OBJ_TEXT; kind <= OBJ_SLIDESHOW; ++kind)
        ASSERT_EQ(grid.Place(kind, CellDrop(kind / 3, kind % 3)), kind);
    // Frame numbers equal kinds here, so this selects the table's frame; cell 7 below it is free,
    // so it merges to two rows.
    grid.Select(OBJ_TABLE);
    grid.MergeVer();
    grid.Commit();

    const std::vector<const std::type_info*> classes = {
        &typeid(classObjText),  &typeid(classObjImage),   &typeid(classObjFlash),     &typeid(classObjVideo),
        &typeid(classObjTable), &typeid(classObjBrowser), &typeid(classObjSlideShow),
    };
    // Commit creates one object per frame, in cell order, each of the class its kind calls for,
    // empty and with the frame's span.
    ASSERT_EQ(page.Objects.size(), classes.size());
    for (int kind = OBJ_TEXT; kind <= OBJ_SLIDESHOW; ++kind) {
        const PageObject& object = page.Objects[static_cast<std::size_t>(kind)];
        SCOPED_TRACE(object.Key);
        EXPECT_EQ(typeid(object), *classes[static_cast<std::size_t>(kind)]);
        EXPECT_EQ(object.ObjType(), kind);
        EXPECT_EQ(object.Key, "00_" + std::to_string(kind));
        // KeyAt agrees with each object's key, so the page's key list matches its objects.
        EXPECT_EQ(page.Objects.KeyAt(static_cast<std::size_t>(kind)), object.Key);
        EXPECT_EQ(object.Index, kind);
        EXPECT_EQ(object.Hor, 1);
        EXPECT_EQ(object.Ver, kind == OBJ_TABLE ? 2 : 1);
        EXPECT_FALSE(object.Filled);
    }
    // A second commit changes nothing.
    const auto layout = Layout(page);
    grid.Commit();
    EXPECT_EQ(Layout(page), layout);
}

TEST_F(PageGridTest, CommitKeepsExistingObjectsAndRebuildsOnlyWhenTheWidthChanged)
{
    auto& wide = static_cast<classObjText&>(AddObject(OBJ_TEXT, "00_0", 0, 1, 1, true));
    wide.Text = "grows wider";
    auto& tall = static_cast<classObjImage&>(AddObject(OBJ_IMAGE, "00_1", 2, 1, 1, true));
    tall.FileName = "/photos/tall.png";
    LoadGrid(2, 3);
    grid.Select(0);
    grid.MergeHor();
    grid.Select(2);
    grid.UnMergeHor();  // refused: one column
    grid.MergeVer();
    grid.Commit();

    // The text merged right and grew to two columns, so it is rebuilt. The image only grew taller,
    // so its ReBuild stays clear. Both are the same instances, with their content kept.
    EXPECT_EQ(Layout(page), (std::vector<Placed>{{"00_0", 0, 2, 1}, {"00_1", 2, 1, 2}}));
    EXPECT_EQ(page.Objects.Find("00_0"), &wide);
    EXPECT_EQ(wide.Text, "grows wider");
    EXPECT_TRUE(wide.Filled);
    EXPECT_TRUE(wide.ReBuild);
    EXPECT_EQ(tall.FileName, "/photos/tall.png");
    EXPECT_FALSE(tall.ReBuild);  // only higher
}

// ---- Delete, copy and paste ----

TEST_F(PageGridTest, DeletingTheSelectedObject)
{
    AddObject(OBJ_TEXT, "00_0", 0, 1, 1, true);
    LoadGrid(2, 2);
    EXPECT_FALSE(grid.DeleteSelected(false));  // nothing selected

    grid.Select(0);
    messages.answers = {Answer::Cancel};
    // With true the deletion question comes first, and Cancel keeps the object; with false the
    // object is deleted without asking.
    EXPECT_FALSE(grid.DeleteSelected(true));
    EXPECT_EQ(messages.shown, std::vector<Shown>{Question(2004)});
    EXPECT_EQ(page.Objects.size(), 1u);

    messages.Clear();
    messages.answers = {Answer::Ok};
    EXPECT_TRUE(grid.DeleteSelected(true));
    EXPECT_TRUE(page.Objects.empty());
    EXPECT_TRUE(VisibleFrames(grid).empty());
    // Deleting clears the selection, so SelectedObject gives null.
    EXPECT_EQ(grid.Selected(), -1);
    EXPECT_EQ(grid.SelectedObject(), nullptr);
}

TEST_F(PageGridTest, PastedObjectIsOneByOneAndCarriesTheContent)
{
    auto& image = static_cast<classObjImage&>(AddObject(OBJ_IMAGE, "00_1", 0, 2, 2, true));
    image.FileName = "/photos/beach.jpg";
    image.Description = "The beach";
    LoadGrid(3, 3);
    grid.Select(0);
    // Copying gives a separate object rather than the page's image, and it can be pasted more than
    // once.
    const auto clipboard = grid.CopySelected();
    ASSERT_NE(clipboard, nullptr);
    ASSERT_NE(clipboard.get(), &image);

    ASSERT_TRUE(grid.Paste(*clipboard, 8));
    ASSERT_TRUE(grid.Paste(*clipboard, 6));  // the clipboard stays
    // Paste writes to the page at once, without Commit. Each copy is 1 x 1 at the given cell,
    // takes the next free image number (01, then 02) and is appended in paste order, while frames
    // list by cell.
    EXPECT_EQ(Layout(page), (std::vector<Placed>{{"00_1", 0, 2, 2}, {"01_1", 8, 1, 1}, {"02_1", 6, 1, 1}}));
    for (const char* key : {"01_1", "02_1"}) {
        const auto* pasted = dynamic_cast<const classObjImage*>(page.Objects.Find(key));
        ASSERT_NE(pasted, nullptr) << key;
        EXPECT_EQ(pasted->FileName, "/photos/beach.jpg");
        EXPECT_EQ(pasted->Description, "The beach");
        EXPECT_TRUE(pasted->Filled);
    }
    EXPECT_EQ(VisibleFrames(grid), (std::vector<FrameState>{{0, "00_1", CellRect{0, 0, 2, 2}, true},
                                                            {6, "02_1", CellRect{2, 0, 1, 1}, true},
                                                            {8, "01_1", CellRect{2, 2, 1, 1}, true}}));
    // The clipboard object keeps its own two-column span; only the pasted copies are reduced.
    EXPECT_EQ(clipboard->Hor, 2);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PageGridTest, PastingOverAFilledObjectAsksAndReplacesItWithOneCell)
{
    auto& text = static_cast<classObjText&>(AddObject(OBJ_TEXT, "00_0", 0, 1, 1, true));
    text.Text = "copied words";
    AddObject(OBJ_TABLE, "00_4", 1, 2, 2, true);  // columns 1-2 of rows 0-1
    LoadGrid(2, 3);
    grid.Select(0);
    const auto clipboard = grid.CopySelected();
    ASSERT_NE(clipboard, nullptr);

    messages.answers = {Answer::Cancel};
    EXPECT_FALSE(grid.Paste(*clipboard, 5));  // a cell inside the table
    EXPECT_EQ(messages.shown, std::vector<Shown>{Question(2005)});
    EXPECT_EQ(Layout(page), (std::vector<Placed>{{"00_0", 0, 1, 1}, {"00_4", 1, 2, 2}}));

    messages.Clear();
    messages.answers = {Answer::Ok};
    // Ok removes the table and puts the copy at the table's first cell, 1, as a 1 x 1 object keyed
    // 01_0 with the copied text.
    EXPECT_TRUE(grid.Paste(*clipboard, 5));
    EXPECT_EQ(Layout(page), (std::vector<Placed>{{"00_0", 0, 1, 1}, {"01_0", 1, 1, 1}}));
    const auto* pasted = dynamic_cast<const classObjText*>(page.Objects.Find("01_0"));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->Text, "copied words");
}

TEST_F(PageGridTest, PastingASecondSlideShowIsRefused)
{
    AddObject(OBJ_SLIDESHOW, "00_6", 0, 1, 1, true);
    LoadGrid(2, 2);
    grid.Select(0);
    const auto clipboard = grid.CopySelected();
    ASSERT_NE(clipboard, nullptr);
    // The slide-show copy is refused with one information message before any placement.
    EXPECT_FALSE(grid.Paste(*clipboard, 3));
    EXPECT_EQ(messages.TextsWithIcons(), std::vector<std::string>{"information: " + LoadText(2018)});
    EXPECT_EQ(page.Objects.size(), 1u);
    EXPECT_FALSE(grid.Paste(*clipboard, 4));  // beyond the grid
}

}  // namespace
}  // namespace pagestead
