// The page layout editor's rules: frames drawn from the page's objects, the drop frame of a
// drag, placing, moving and swapping objects, growing and shrinking frames, rows and
// columns, and the commit that writes the frames back into the page's Objects.
#include "wizard/core/PageGrid.h"

#include "document/classPage.h"
#include "objects/PageObject.h"
#include "util/MessageService.h"
#include "util/Texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pagestead {

namespace {

using Icon = MessageService::Icon;
using Buttons = MessageService::Buttons;
using Answer = MessageService::Answer;

// Ids of the texts loaded for the grid's questions and notices.
constexpr int TEXT_ROW_OBJECTS_DELETED = 1110;
constexpr int TEXT_COLUMN_OBJECTS_DELETED = 1114;
constexpr int TEXT_DELETE_OBJECT = 2004;
constexpr int TEXT_OVERWRITE_OBJECT = 2005;
constexpr int TEXT_ONE_SLIDE_SHOW = 2018;

// The drawing's measures rounded to the nearest twip, halves to even.
int RoundTwips(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// nn_k: the number with at least two digits, then the kind code.
std::string MakeKey(int number, int kind)
{
    // Number 3 of kind 1 gives "03_1"; number 123 gives "123_1".
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return std::string(digits) + "_" + std::to_string(kind);
}

}  // namespace

// A frame that knows its type answers it; otherwise the kind is read from the digits after the
// last underscore of the key, so "03_12" gives 12. A key without digits there, or with any other
// character after the underscore, gives -1, as does a number that passes 1000 while more digits
// follow, which keeps it from overflowing.
int GridFrame::Kind() const
{
    if (objType >= 0)
        return objType;
    const auto underscore = key.rfind('_');
    if (underscore == std::string::npos || underscore + 1 >= key.size())
        return -1;
    int kind = 0;
    for (std::size_t i = underscore + 1; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9' || kind > 1000)
            return -1;
        kind = kind * 10 + (key[i] - '0');
    }
    return kind;
}

PageGrid::PageGrid(MessageService& messages) : m_messages(messages)
{
}

// Rebuilds the frames from page: one slot per cell, numbered row * Cols + column. The first object
// whose Index names a slot fills it with its span of Ver rows and Hor columns; an object whose
// Index lies outside the grid gets no frame. Selection and scroll start anew.
void PageGrid::Load(classPage& page)
{
    m_page = &page;
    // max(0, ...) keeps a negative count from sizing the vector.
    const int cells = std::max(0, Rows() * Cols());
    m_frames.assign(static_cast<std::size_t>(cells), GridFrame{});
    for (int n = 0; n < cells; ++n) {
        for (const PageObject& object : page.Objects) {
            if (object.Index != n)
                continue;
            GridFrame& frame = m_frames[static_cast<std::size_t>(n)];
            frame.visible = true;
            frame.key = object.Key;
            // Slot 7 of a 3-column grid is row 2, column 1.
            frame.cells = CellRect{n / Cols(), n % Cols(), object.Ver, object.Hor};
            frame.filled = object.Filled;
            frame.objType = object.ObjType();
            break;
        }
    }
    m_selected = -1;
    m_scrollTop = 0;
}

int PageGrid::Rows() const
{
    return m_page ? m_page->Rows : 0;
}

int PageGrid::Cols() const
{
    return m_page ? m_page->Cols : 0;
}

int PageGrid::ColumnWidth() const
{
    // GRID_WIDTH shared evenly among the columns and rounded; with no columns, the whole width.
    return Cols() > 0 ? RoundTwips(static_cast<double>(GRID_WIDTH) / Cols()) : GRID_WIDTH;
}

int PageGrid::RowHeight() const
{
    const int rows = Rows();
    if (rows <= 0)
        return ROW_HEIGHT;
    // Fewer rows than VISIBLE_ROWS are stretched to fill the visible height: 2 rows where
    // VISIBLE_ROWS is 4 get twice ROW_HEIGHT each. More rows keep ROW_HEIGHT.
    return RoundTwips(static_cast<double>(ROW_HEIGHT) * std::max(rows, VISIBLE_ROWS) / rows);
}

int PageGrid::PictureHeight() const
{
    return Rows() * RowHeight() + 240;
}

int PageGrid::ScrollRange() const
{
    // The rows that can scroll out of view; 0 while all of them fit.
    return std::max(0, Rows() - VISIBLE_ROWS);
}

void PageGrid::SetScrollTop(int row)
{
    m_scrollTop = std::clamp(row, 0, ScrollRange());
}

TwipsRect PageGrid::FrameRect(const CellRect& cells) const
{
    const int w = ColumnWidth();
    const int h = RowHeight();
    // A frame is 120 twips narrower and lower than the cells it spans, which leaves a gap between
    // neighbouring frames.
    return TwipsRect{300 + w * cells.column, 180 + h * cells.row, w * cells.columns - 120, h * cells.rows - 120};
}

std::optional<CellRect> PageGrid::CellAt(int x, int y) const
{
    if (!m_page)
        return std::nullopt;
    const int w = ColumnWidth();
    const int h = RowHeight();
    if (x < GRID_LEFT || x >= GRID_LEFT + Cols() * w || y < GRID_TOP || y >= GRID_TOP + Rows() * h)
        return std::nullopt;
    // With column width w, x = GRID_LEFT + 2.5 * w falls in column 2.
    return CellRect{(y - GRID_TOP) / h, (x - GRID_LEFT) / w, 1, 1};
}

int PageGrid::FrameAt(int x, int y) const
{
    // Slots are tried in order, so where widened frames overlap the lower slot wins.
    for (std::size_t n = 0; n < m_frames.size(); ++n) {
        const GridFrame& frame = m_frames[n];
        if (!frame.visible)
            continue;
        TwipsRect hover = FrameRect(frame.cells);
        hover.left -= HOVER_MARGIN;
        hover.top -= HOVER_MARGIN;
        hover.width += 2 * HOVER_MARGIN;
        hover.height += 2 * HOVER_MARGIN;
        if (hover.Contains(x, y))
            return static_cast<int>(n);
    }
    return -1;
}

int PageGrid::FrameCovering(int row, int column, int moving) const
{
    // moving is skipped, so a dragged frame does not block the cells it leaves.
    for (std::size_t n = 0; n < m_frames.size(); ++n) {
        if (static_cast<int>(n) != moving && m_frames[n].visible && m_frames[n].cells.Contains(row, column))
            return static_cast<int>(n);
    }
    return -1;
}

bool PageGrid::CellFree(int row, int column, int moving) const
{
    // A frame covers a cell's centre exactly when the cell lies in the frame's cells: the
    // frame is inset by 60 twips and a cell is always wider and higher than 120.
    return FrameCovering(row, column, moving) < 0;
}

void PageGrid::Select(int frame)
{
    const bool valid =
        frame >= 0 && frame < static_cast<int>(m_frames.size()) && m_frames[static_cast<std::size_t>(frame)].visible;
    // An out-of-range or hidden frame clears the selection instead of keeping the old one.
    m_selected = valid ? frame : -1;
}

bool PageGrid::CanMergeHor() const
{
    // Widening needs a next column inside the grid that is free along all of the frame's rows: a
    // frame at column 1 spanning 2 columns of a 4-column grid checks column 3.
    if (m_selected < 0)
        return false;
    const CellRect& cells = m_frames[static_cast<std::size_t>(m_selected)].cells;
    const int next = cells.column + cells.columns;
    if (next >= Cols())
        return false;
    for (int row = cells.row; row < cells.row + cells.rows; ++row) {
        if (!CellFree(row, next))
            return false;
    }
    return true;
}

bool PageGrid::CanMergeVer() const
{
    // The same test downward, on the row below the frame.
    if (m_selected < 0)
        return false;
    const CellRect& cells = m_frames[static_cast<std::size_t>(m_selected)].cells;
    const int next = cells.row + cells.rows;
    if (next >= Rows())
        return false;
    for (int column = cells.column; column < cells.column + cells.columns; ++column) {
        if (!CellFree(next, column))
            return false;
    }
    return true;
}

bool PageGrid::CanUnMergeHor() const
{
    // Shrinking frees the frame's last column or row, whose cells become empty again.
    return m_selected >= 0 && m_frames[static_cast<std::size_t>(m_selected)].cells.columns > 1;
}

bool PageGrid::CanUnMergeVer() const
{
    return m_selected >= 0 && m_frames[static_cast<std::size_t>(m_selected)].cells.rows > 1;
}

bool PageGrid::CanAddRow() const
{
    // Adding stops at MAX_ROWS or MAX_COLS; deleting stops at one row or column.
    return m_page && Rows() < MAX_ROWS;
}

bool PageGrid::CanDeleteRow() const
{
    return m_page && Rows() > 1;
}

bool PageGrid::CanAddCol() const
{
    return m_page && Cols() < MAX_COLS;
}

bool PageGrid::CanDeleteCol() const
{
    return m_page && Cols() > 1;
}

// The place a drag would land at (x, y). Over a cell another frame covers, the drop is that whole
// frame. Over a free cell the drop grows from that cell, up to 2 by 2, toward the third of the
// cell the pointer is in, but only into free neighbours inside the grid. The target is the slot of
// the drop's top-left cell.
std::optional<DropPlace> PageGrid::DropAt(int x, int y, int moving) const
{
    const auto cell = CellAt(x, y);
    if (!cell)
        return std::nullopt;
    const int row = cell->row;
    const int column = cell->column;

    if (const int n = FrameCovering(row, column, moving); n >= 0)
        return DropPlace{m_frames[static_cast<std::size_t>(n)].cells, n};

    // Which third of the cell the pointer is in, both differences truncated toward zero.
    const double w = ColumnWidth();
    const double h = RowHeight();
    const double centreX = GRID_LEFT + w * column + w / 2;
    const double centreY = GRID_TOP + h * row + h / 2;
    // With w = 900 and the pointer 350 twips left of the centre, -350 / 300 truncates to -1, the
    // left third; 250 twips left gives 0, the middle.
    const int thirdX = static_cast<int>(std::trunc(std::trunc(x - centreX) / (w / 3)));
    const int thirdY = static_cast<int>(std::trunc(std::trunc(y - centreY) / (h / 3)));

    bool left = thirdX == -1 && column > 0;
    bool right = thirdX == 1 && column < Cols() - 1;
    // The first visible row does not grow upward, which would reach the row above the scrolled
    // top.
    bool up = thirdY == -1 && row != m_scrollTop && row > 0;
    bool down = thirdY == 1 && row < Rows() - 1;

    if (up) {
        // Growing diagonally also needs the corner cell free, so a 2-by-2 drop never covers
        // another frame.
        up = CellFree(row - 1, column, moving);
        left = left && CellFree(row - 1, column - 1, moving);
        right = right && CellFree(row - 1, column + 1, moving);
    }
    left = left && CellFree(row, column - 1, moving);
    right = right && CellFree(row, column + 1, moving);
    if (down) {
        down = CellFree(row + 1, column, moving);
        left = left && CellFree(row + 1, column - 1, moving);
        right = right && CellFree(row + 1, column + 1, moving);
    }

    DropPlace drop;
    // The pointer in the lower right third of cell (3, 2), with all neighbours free, gives rows 3
    // and 4, columns 2 and 3, and target 3 * Cols + 2.
    drop.cells = CellRect{up ? row - 1 : row, left ? column - 1 : column, up || down ? 2 : 1, left || right ? 2 : 1};
    drop.target = drop.cells.row * Cols() + drop.cells.column;
    return drop;
}

// The lowest number whose key for kind is used neither by an object of the page nor by another
// visible frame. replaced is the slot being refilled, so its old key does not count. The used keys
// are finite, so the loop ends.
std::string PageGrid::NewKey(int kind, int replaced) const
{
    for (int number = 0;; ++number) {
        const std::string key = MakeKey(number, kind);
        bool taken = m_page && m_page->ObjectExist(key);
        for (std::size_t n = 0; n < m_frames.size() && !taken; ++n) {
            const GridFrame& frame = m_frames[n];
            taken = static_cast<int>(n) != replaced && frame.visible && SameKey(frame.key, key);
        }
        if (!taken)
            return key;
    }
}

void PageGrid::RemoveObject(const std::string& key)
{
    if (m_page && !key.empty())
        m_page->Objects.Remove(key);
}

// Puts a new, empty frame of kind at the drop and returns its slot, or -1 when refused. A page
// takes one slide show only. A visible frame at the target is replaced, after a question when it
// holds content, and its object leaves the page at once. The new frame's object is created only by
// Commit.
int PageGrid::Place(int kind, const std::optional<DropPlace>& drop)
{
    if (!m_page || !drop || drop->target < 0 || drop->target >= static_cast<int>(m_frames.size()))
        return -1;
    // The object codes from OBJ_TEXT to OBJ_SLIDESHOW are taken as one range.
    if (kind < OBJ_TEXT || kind > OBJ_SLIDESHOW)
        return -1;
    if (kind == OBJ_SLIDESHOW) {
        for (const GridFrame& frame : m_frames) {
            if (frame.visible && frame.Kind() == OBJ_SLIDESHOW) {
                m_messages.Show(LoadText(TEXT_ONE_SLIDE_SHOW), Icon::Information, Buttons::Ok);
                return -1;
            }
        }
    }
    const int n = drop->target;
    GridFrame& frame = m_frames[static_cast<std::size_t>(n)];
    if (frame.visible) {
        // An empty frame is replaced without asking.
        if (frame.filled &&
            m_messages.Show(LoadText(TEXT_OVERWRITE_OBJECT), Icon::Question, Buttons::OkCancel) != Answer::Ok)
            return -1;
        RemoveObject(frame.key);
    }
    frame.visible = true;
    frame.cells = drop->cells;
    frame.filled = false;
    frame.objType = kind;
    // The replaced object has left the page, so its key is free again.
    frame.key = NewKey(kind, n);
    return n;
}

// Ends the drag of frame moving. Without a drop (released outside the grid) the frame and its
// object are deleted after a question. Onto another visible frame the two swap key, filled state
// and type, while each keeps its cells. Onto a free place the contents go to the target slot with
// the drop's cells. The selection follows the moved contents.
PageGrid::MoveResult PageGrid::EndMove(int moving, const std::optional<DropPlace>& drop)
{
    if (moving < 0 || moving >= static_cast<int>(m_frames.size()) ||
        !m_frames[static_cast<std::size_t>(moving)].visible)
        return MoveResult::Nothing;
    GridFrame& moved = m_frames[static_cast<std::size_t>(moving)];
    if (!drop) {
        if (m_messages.Show(LoadText(TEXT_DELETE_OBJECT), Icon::Question, Buttons::OkCancel) != Answer::Ok)
            return MoveResult::Nothing;
        RemoveObject(moved.key);
        moved.visible = false;
        if (m_selected == moving)
            m_selected = -1;
        return MoveResult::Deleted;
    }
    const int target = drop->target;
    if (target < 0 || target >= static_cast<int>(m_frames.size()))
        return MoveResult::Nothing;
    GridFrame& other = m_frames[static_cast<std::size_t>(target)];
    if (target != moving && other.visible) {
        std::swap(moved.key, other.key);
        std::swap(moved.filled, other.filled);
        std::swap(moved.objType, other.objType);
        m_selected = target;
        return MoveResult::Swapped;
    }
    // The contents are copied first because target may equal moving: the two are then one frame,
    // which is hidden and shown again with the drop's cells.
    GridFrame carried = moved;
    moved.visible = false;
    other.visible = true;
    other.cells = drop->cells;
    other.key = std::move(carried.key);
    other.filled = carried.filled;
    other.objType = carried.objType;
    m_selected = target;
    return MoveResult::Moved;
}

// Each merge step grows or shrinks the selected frame by one column or row only when its Can test
// allows it; the page changes only at Commit.
void PageGrid::MergeHor()
{
    if (CanMergeHor())
        ++m_frames[static_cast<std::size_t>(m_selected)].cells.columns;
}

void PageGrid::MergeVer()
{
    if (CanMergeVer())
        ++m_frames[static_cast<std::size_t>(m_selected)].cells.rows;
}

void PageGrid::UnMergeHor()
{
    if (CanUnMergeHor())
        --m_frames[static_cast<std::size_t>(m_selected)].cells.columns;
}

void PageGrid::UnMergeVer()
{
    if (CanUnMergeVer())
        --m_frames[static_cast<std::size_t>(m_selected)].cells.rows;
}

// Inserts an empty row after row n, counted from 1. Every object starting in the new row's place
// or later moves one row down, then the grid reloads. With 3 columns and n = 2, an Index of 6 or
// more grows by 3.
void PageGrid::InsertRowAfter(int n)
{
    if (!m_page || n < 1 || n > Rows() || !CanAddRow())
        return;
    // Frames not written back yet would be lost when the grid is drawn anew.
    Commit();
    const int cols = Cols();
    for (PageObject& object : m_page->Objects) {
        if (object.Index >= cols * n)
            object.Index = static_cast<std::int16_t>(object.Index + cols);
    }
    ++m_page->Rows;
    Load(*m_page);
    // Scrolls to two rows above the new one, so it shows under the row it follows.
    if (n >= 2)
        SetScrollTop(n - 2);
}

// Removes row n, counted from 1; the first row is refused. Objects lying wholly in it are deleted
// after one question, objects spanning it lose a row, and objects starting below it move up a row.
bool PageGrid::RemoveRow(int n)
{
    if (!m_page || n < 2 || n > Rows())
        return false;
    Commit();
    const int cols = Cols();
    const int r = n - 1;
    // An object lies wholly in the row when it starts there and is one row high.
    const auto wholly = [&](const PageObject& object) { return object.Index / cols == r && object.Ver <= 1; };
    std::vector<std::string> removed;
    for (const PageObject& object : m_page->Objects) {
        if (wholly(object))
            removed.push_back(object.Key);
    }
    if (!removed.empty() &&
        m_messages.Show(LoadText(TEXT_ROW_OBJECTS_DELETED), Icon::Question, Buttons::OkCancel) != Answer::Ok)
        return false;
    for (const std::string& key : removed)
        RemoveObject(key);
    for (PageObject& object : m_page->Objects) {
        const int start = object.Index / cols;
        // The object covers row r: one starting in row 1 with Ver 3 loses a row when r is 2 and
        // keeps Ver 2.
        if (start <= r && r < start + object.Ver)
            --object.Ver;
        else if (start > r)
            object.Index = static_cast<std::int16_t>(object.Index - cols);
    }
    --m_page->Rows;
    // The scroll position survives the reload, clamped to the smaller range.
    const int scroll = m_scrollTop;
    Load(*m_page);
    SetScrollTop(scroll);
    return true;
}

// Appends a column at the right. An Index is row * cols + column, so it grows by its row number:
// with 3 columns, Index 7 (row 2, column 1) becomes 9, the same cell of 4 columns. Every object is
// marked ReBuild, since the column width changes with the count.
void PageGrid::AddColumn()
{
    if (!m_page || !CanAddCol())
        return;
    Commit();
    const int cols = Cols();
    for (PageObject& object : m_page->Objects) {
        if (object.Index >= cols)
            object.Index = static_cast<std::int16_t>(object.Index + object.Index / cols);
        object.ReBuild = true;
    }
    ++m_page->Cols;
    Load(*m_page);
}

// Removes the rightmost column: objects starting in it are deleted after a question, objects
// reaching into it are cut at its edge, and each Index drops its row number, the reverse of
// AddColumn.
bool PageGrid::RemoveLastColumn()
{
    if (!m_page || !CanDeleteCol())
        return false;
    Commit();
    const int cols = Cols();
    const int c = cols - 1;
    // Whatever starts in the last column lies wholly in it: the grid ends there.
    std::vector<std::string> removed;
    for (const PageObject& object : m_page->Objects) {
        if (object.Index % cols == c)
            removed.push_back(object.Key);
    }
    if (!removed.empty() &&
        m_messages.Show(LoadText(TEXT_COLUMN_OBJECTS_DELETED), Icon::Question, Buttons::OkCancel) != Answer::Ok)
        return false;
    for (const std::string& key : removed)
        RemoveObject(key);
    for (PageObject& object : m_page->Objects) {
        const int column = object.Index % cols;
        // With 4 columns (c = 3), an object at column 1 with Hor 3 keeps Hor 2.
        if (column + object.Hor > c)
            object.Hor = static_cast<std::int16_t>(c - column);
        if (object.Index >= cols)
            object.Index = static_cast<std::int16_t>(object.Index - object.Index / cols);
        object.ReBuild = true;
    }
    --m_page->Cols;
    Load(*m_page);
    return true;
}

// Writes the visible frames back into the page. A frame whose key names an object sets that
// object's Index, Hor and Ver, and marks ReBuild when the width changed. A frame whose key names
// none gets a new object of the frame's kind.
void PageGrid::Commit()
{
    if (!m_page)
        return;
    for (std::size_t n = 0; n < m_frames.size(); ++n) {
        GridFrame& frame = m_frames[n];
        if (!frame.visible)
            continue;
        const auto hor = static_cast<std::int16_t>(frame.cells.columns);
        const auto ver = static_cast<std::int16_t>(frame.cells.rows);
        if (PageObject* object = m_page->Objects.Find(frame.key)) {
            object->Index = static_cast<std::int16_t>(n);
            if (object->Hor != hor)
                object->ReBuild = true;
            object->Hor = hor;
            object->Ver = ver;
            continue;
        }
        // The key is free on the page: new keys skip those of objects without a frame.
        auto created = classPage::CreateNewObject(frame.Kind());
        // When no object is made, the frame stays without one.
        if (!created)
            continue;
        created->Index = static_cast<std::int16_t>(n);
        created->Hor = hor;
        created->Ver = ver;
        created->Key = frame.key;
        m_page->Objects.Add(frame.key, std::move(created));
    }
}

PageObject* PageGrid::SelectedObject() const
{
    // Looked up by key, so a frame placed since the last Commit has no object yet and gives null.
    if (!m_page || m_selected < 0)
        return nullptr;
    return m_page->Objects.Find(m_frames[static_cast<std::size_t>(m_selected)].key);
}

bool PageGrid::DeleteSelected(bool confirm)
{
    if (!m_page || m_selected < 0)
        return false;
    // Asks only with confirm; false when nothing is selected or the user cancels.
    if (confirm && m_messages.Show(LoadText(TEXT_DELETE_OBJECT), Icon::Question, Buttons::OkCancel) != Answer::Ok)
        return false;
    GridFrame& frame = m_frames[static_cast<std::size_t>(m_selected)];
    RemoveObject(frame.key);
    frame.visible = false;
    m_selected = -1;
    return true;
}

std::unique_ptr<PageObject> PageGrid::CopySelected() const
{
    // A fresh object of the same type with the source's properties, for the clipboard; null
    // without a committed selection or when none can be made.
    const PageObject* source = SelectedObject();
    if (!source)
        return nullptr;
    auto copy = classPage::CreateNewObject(source->ObjType());
    if (copy)
        copy->CopyProperties(*source);
    return copy;
}

// Pastes a copy of clipboard into cell as a one-cell frame. Place may refuse a second slide show
// or a cancelled overwrite. The copy is added to the page at once under the frame's new key, so it
// needs no Commit.
bool PageGrid::Paste(const PageObject& clipboard, int cell)
{
    if (!m_page || cell < 0 || cell >= static_cast<int>(m_frames.size()))
        return false;
    const int cols = Cols();
    // A cell inside a larger frame pastes over that frame, from its top-left cell.
    const int covering = FrameCovering(cell / cols, cell % cols);
    const int target = covering >= 0 ? covering : cell;
    // Only the top-left cell is used, so a larger frame pasted over shrinks to one cell.
    const DropPlace drop{CellRect{target / cols, target % cols, 1, 1}, target};
    const int kind = clipboard.ObjType();
    const int n = Place(kind, drop);
    if (n < 0)
        return false;
    auto object = classPage::CreateNewObject(kind);
    if (!object)
        return false;
    object->CopyProperties(clipboard);
    GridFrame& frame = m_frames[static_cast<std::size_t>(n)];
    object->Index = static_cast<std::int16_t>(n);
    object->Hor = 1;
    object->Ver = 1;
    object->Key = frame.key;
    // The frame's filled state comes from the copy, so a later overwrite asks first when the
    // pasted object has content.
    frame.filled = object->Filled;
    m_page->Objects.Add(frame.key, std::move(object));
    return true;
}

}  // namespace pagestead
