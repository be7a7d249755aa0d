#pragma once

// The rules of the page layout editor without its widgets: the frames that stand for the
// objects of a page while it is edited, where a dragged object would land, placing, moving,
// swapping and resizing frames, inserting and removing rows and columns, and bringing the
// frames and the page's Objects into line. Positions are in twips on the grid's picture, as
// the panel draws it; the panel only converts the pointer and draws.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pagestead {

class MessageService;
class PageObject;
class classPage;

// A rectangle of whole cells.
struct CellRect {
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;

    bool Contains(int r, int c) const { return r >= row && r < row + rows && c >= column && c < column + columns; }
    bool operator==(const CellRect&) const = default;
};

// A rectangle in twips on the grid's picture.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
    bool operator==(const TwipsRect&) const = default;
};

// The place of one object while the page is edited. Frames are filed under the cell number
// of their top-left cell; a hidden frame holds nothing.
struct GridFrame {
    bool visible = false;
    std::string key;  // nn_k: a number of at least two digits, "_", the kind code
    CellRect cells;
    bool filled = false;  // drawn light blue when filled, white when empty
    // The kind code of the object the frame stands for; -1 when only the key tells it.
    // Keys from older projects are written the other way round (k_nn), so the key alone
    // does not always give the kind.
    int objType = -1;

    // The kind code: objType when known, else read from the key; -1 when the key has none.
    int Kind() const;
};

// Where a dragged object would land: the drop frame, highlighted while dragging, and its
// top-left cell.
struct DropPlace {
    CellRect cells;
    int target = 0;  // cell number of the top-left cell
    bool operator==(const DropPlace&) const = default;
};

class PageGrid {
public:
    // The drawing's fixed measures, in twips.
    static constexpr int GRID_LEFT = 240;
    static constexpr int GRID_TOP = 120;
    static constexpr int GRID_WIDTH = 4230;
    static constexpr int ROW_HEIGHT = 1155;  // of each of the three rows always shown
    static constexpr int VISIBLE_ROWS = 3;
    static constexpr int HOVER_MARGIN = 60;
    static constexpr int MAX_ROWS = 28;
    static constexpr int MAX_COLS = 5;

    // Questions and refusals (2004, 2005, 2018, 1110, 1114) are asked through messages.
    explicit PageGrid(MessageService& messages);

    // Draws the page anew: a frame for every object (the first in list order for each
    // cell), none selected, the scroll position back to 0. The page outlives the editing.
    void Load(classPage& page);
    bool HasPage() const { return m_page != nullptr; }
    classPage& Page() const { return *m_page; }
    int Rows() const;
    int Cols() const;

    // Geometry: the column width w, the row height h, the height of the picture
    // (Rows * h + 240), and the scroll bar (range 0 to Rows - 3; shown when above 0).
    int ColumnWidth() const;
    int RowHeight() const;
    int PictureHeight() const;
    int ScrollRange() const;
    int ScrollTop() const { return m_scrollTop; }
    void SetScrollTop(int row);
    // The rectangle of a frame of those cells on the picture (not moved by the scrolling).
    TwipsRect FrameRect(const CellRect& cells) const;
    // The cell under a point of the picture, or nothing outside the grid.
    std::optional<CellRect> CellAt(int x, int y) const;

    // The frames, one per cell number (Rows * Cols of them).
    const std::vector<GridFrame>& Frames() const { return m_frames; }
    // The first visible frame whose rectangle, enlarged by 60 twips on every side, holds the
    // point; -1 when none.
    int FrameAt(int x, int y) const;
    // The cell number of the visible frame covering a cell, frame `moving` left out; -1 when
    // the cell is free.
    int FrameCovering(int row, int column, int moving = -1) const;
    // No visible frame covers the cell's centre; the frame being moved counts as free.
    bool CellFree(int row, int column, int moving = -1) const;

    // The selected frame (its border is red), -1 when none.
    int Selected() const { return m_selected; }
    void Select(int frame);

    // The toolbar's state for the selected frame.
    bool CanEdit() const { return m_selected >= 0; }  // EditObj, Aspect, AlignObj
    bool CanMergeHor() const;
    bool CanMergeVer() const;
    bool CanUnMergeHor() const;
    bool CanUnMergeVer() const;
    bool CanAddRow() const;     // Str_AddRowAt
    bool CanDeleteRow() const;  // Str_DelRowAt
    bool CanAddCol() const;     // Str_AddCol
    bool CanDeleteCol() const;  // Str_DelCol

    // The drop frame for the pointer at (x, y) while a new object is dragged (moving -1) or
    // frame `moving` is moved: the frame under the pointer, or the cell under it grown by the
    // thirds rule; nothing outside the grid.
    std::optional<DropPlace> DropAt(int x, int y, int moving = -1) const;

    // Places a new object of kind on the drop place: refuses a second slide show (2018),
    // asks before replacing a filled object (2005) and removes the replaced object from the
    // page at once. The frame number placed, or -1 when nothing was placed.
    int Place(int kind, const std::optional<DropPlace>& drop);

    // The end of a move of frame `moving`.
    enum class MoveResult { Nothing, Deleted, Swapped, Moved };
    // Off the grid (no drop): asks 2004, removes the object. Over another frame: the two
    // exchange keys, colours and kinds, each keeping its rectangle. Over free cells: the
    // frame moves there with the drop frame's size. The selection follows the moved object.
    MoveResult EndMove(int moving, const std::optional<DropPlace>& drop);

    // One column or row more or less for the selected frame.
    void MergeHor();
    void MergeVer();
    void UnMergeHor();
    void UnMergeVer();

    // Rows and columns: the page's objects change at once and the frames are drawn anew.
    // InsertRowAfter(n), n from 1 to Rows; the scroll position goes to n - 2 when n >= 2.
    void InsertRowAfter(int n);
    // RemoveRow(n), n from 2 to Rows; false when the user cancelled 1110.
    bool RemoveRow(int n);
    void AddColumn();
    // False when the user cancelled 1114.
    bool RemoveLastColumn();

    // Brings the page's Objects into line with the frames: sizes and cells of the objects
    // that have a frame, new empty objects for new frames. Always succeeds.
    void Commit();

    // The object of the selected frame (after a commit it always exists); null when none.
    PageObject* SelectedObject() const;
    // Removes the selected object from the page and hides its frame; with confirm true
    // asks 2004 first. False when cancelled or nothing was selected.
    bool DeleteSelected(bool confirm);
    // A copy of the selected object, for the clipboard; null when nothing is selected.
    std::unique_ptr<PageObject> CopySelected() const;
    // Places a 1 x 1 copy of clipboard on cell (with the placing rules: 2018, 2005) and adds
    // it to the page; false when refused or cancelled.
    bool Paste(const PageObject& clipboard, int cell);

private:
    // The key nn_k with the smallest nn that no visible frame other than `replaced` and no
    // object of the page holds.
    std::string NewKey(int kind, int replaced) const;
    void RemoveObject(const std::string& key);

    MessageService& m_messages;
    classPage* m_page = nullptr;
    std::vector<GridFrame> m_frames;
    int m_selected = -1;
    int m_scrollTop = 0;
};

}  // namespace pagestead
