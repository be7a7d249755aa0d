#pragma once

#include "document/Font.h"
#include "table/TableClipboard.h"
#include "table/TableGrid.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pagestead {

class MessageService;
class TextMeasurer;

// What the table editor control does for the model: it redraws what the model changed and
// follows the current cell with its toolbars. Every member does nothing by default.
class TableEditorView {
public:
    virtual ~TableEditorView() = default;
    // The whole table; with bExcludeCurrent the current cell without its text, because the
    // shown edit field covers it.
    virtual void DrawAll(bool bExcludeCurrent) { (void)bExcludeCurrent; }
    virtual void DrawCell(int iRow, int iCol, bool bBackgroundOnly) { (void)iRow, (void)iCol, (void)bBackgroundOnly; }
    // Raised with the current cell after a move into a cell and after every change of the
    // table's structure.
    virtual void UpdateToolBar(int iRow, int iCol) { (void)iRow, (void)iCol; }
    // The model showed, hid, loaded or placed the edit field, or set its caret.
    virtual void FieldChanged() {}
};

// The edit field: the current cell's text being edited in place.
struct TableEditField {
    bool Shown = false;
    std::string Text;           // without soft breaks; the user's own line breaks are CR LF
    std::size_t SelStart = 0;   // the caret: a byte offset into Text, at the start of a character
    std::size_t SelLength = 0;  // bytes selected from the caret on

    bool operator==(const TableEditField&) const = default;
};

// The grid editor's model: the grid being edited, its current cell and selection, the edit
// field, one level of undo, and every editing operation. The editor control draws it and
// turns the user's mouse and keys into its calls; everything here works without a window.
//
// Positions and extents are twips. Cell texts are measured with the measurer: the height of
// a line is that of "X" in the cell's font, and a text is wrapped at its cell's text width
// with a soft break (CR CR LF) at every wrap point. Operations that refuse tell the user
// through the message service.
class TableModel {
public:
    static constexpr int Max_Rows = TableGrid::Max_Rows;
    static constexpr int Max_Cols = TableGrid::Max_Cols;

    TableModel(TextMeasurer& measurer, MessageService& messages, TableClipboard& clipboard);

    // The view to tell of changes; nullptr for none. Not owned.
    void SetView(TableEditorView* view);

    // Loading and reading.

    // Empties the editor: no rows and no columns, current cell (0, 0), the edit field hidden.
    void Reset();
    // Resets, then takes the edge lists and the table-wide values; every cell is a new
    // 1 by 1 cell until SetDataItem fills it. Loading a table discards the undo snapshot.
    void SetData(std::vector<std::int16_t> iWidth, std::vector<std::int16_t> iHeight, std::int16_t iBorderWidth,
                 bool bBorderVisible, std::int32_t lBorderColor, std::int16_t iMargin);
    // Every field of one cell but its selection. Indices are the caller's to keep inside.
    void SetDataItem(int iRow, int iCol, const TableCell& cell);
    // Commits a shown edit field, then gives the edge lists and the table-wide values.
    TableMain GetData();
    // A copy of one cell, unselected.
    TableCell GetDataItem(int iRow, int iCol) const;

    int Rows() const { return m_grid.Rows(); }
    int Cols() const { return m_grid.Cols(); }
    // The current cell: always a master cell while the grid has cells.
    int CurRow() const { return m_cur.Row; }
    int CurCol() const { return m_cur.Col; }
    // Commits a shown edit field, then: some cell, master or covered, has a text that is not
    // blank.
    bool Filled();
    int TableWidth() const { return m_grid.TableWidth(); }
    bool FindLink(std::int16_t iLinkID) const { return m_grid.FindLink(iLinkID); }
    const TableGrid& Grid() const { return m_grid; }
    bool UndoAvailable() const { return m_undoAvailable; }
    // Undo would change something: there is a snapshot, or the shown edit field holds a change
    // of the user's to take back (or, Undo having swapped it, to bring back).
    bool CanUndo() const { return m_undoAvailable || (m_field.Shown && m_fieldUndo && *m_fieldUndo != m_field); }

    // Twips: the width of the page cell that will hold the table. Only drawn and warned about.
    int MaxFrameWidth = 0;
    // The background of that page cell, painted under the grid.
    std::int32_t TableBackColor = 0xFFFFFF;

    // Structure. Each gives false when it changed nothing.

    // A row below the current row (a column right of the current column), as high (wide) as
    // it; the new cell of each column goes right below the rectangle that holds the current
    // row there, so no rectangle is split. Refused with message 2016 when the table would
    // pass 30000 twips or Max_Rows (Max_Cols).
    bool AddRow();
    bool AddCol();
    // Removes the current row (column); every rectangle crossing it loses one row (column).
    // A 1-row (1-column) table keeps its row (column).
    bool DelRow();
    bool DelCol();

    // The current cell's spans. Writing 1 merges it with the cell right of it (below it),
    // refused with message 2017 when the two are not as high (wide); writing -1 gives back
    // its last column (row) as 1 by 1 cells.
    int SizeHor() const { return Current().SizeHor; }
    int SizeVer() const { return Current().SizeVer; }
    bool SetSizeHor(int value);
    bool SetSizeVer(int value);

    // Table-wide values, twips. A margin is clamped to 15..225 and never below the border
    // width; a border width to 15..75 and at most the margin plus 15 (a value of 0 or below
    // hides the borders). Both change the width of every column and the height of every row
    // by twice the change, so texts keep their widths; refused with message 2016 when that
    // would make the table pass 30000 twips.
    int Margin() const { return m_grid.Margin; }
    bool SetMargin(int value);
    int BorderWidth() const { return m_grid.BorderWidth; }
    bool SetBorderWidth(int value);
    bool BorderVisible() const { return m_grid.BorderVisible; }
    std::int32_t BorderColor() const { return m_grid.BorderColor; }
    void SetBorderColor(std::int32_t value);

    // Cell formatting: read from the current cell, written to it and every selected cell.
    std::int32_t BackColor() const { return Current().BackColor; }
    void SetBackColor(std::int32_t value);
    std::int32_t ForeColor() const { return Current().ForeColor; }
    void SetForeColor(std::int32_t value);
    int AlignHorizontal() const { return Current().AlignHorizontal; }
    void SetAlignHorizontal(int value);
    int AlignVertical() const { return Current().AlignVertical; }
    void SetAlignVertical(int value);
    pagestead::Font Font() const { return Current().Font; }
    // Re-measures every changed cell and grows rows its text no longer fits.
    void SetFont(const pagestead::Font& font);
    // The current cell only; its font is underlined while it has a link.
    int LinkID() const { return Current().LinkID; }
    void SetLinkID(int value);

    // Restores the snapshot taken by the last operation, once; when there is none (typing
    // in the edit field discards it), undoes the edit field's last change.
    void Undo();
    // With the edit field shown: its selection. Otherwise the texts of the selected cells
    // and the current cell, a tab after each, CR LF after every row once some text was
    // gathered; Cut then empties those cells.
    void Cut();
    void Copy();
    // With the edit field shown only: the clipboard text, each tab as three spaces, goes in
    // at the caret (a selection is kept); the caret ends after it.
    void Paste();

    // The editor's mouse and keys.

    // Tells the view to redraw everything.
    void DrawAll(bool bExcludeCurrent);
    // The master cell whose box holds the point of the drawing surface (a point on an edge
    // belongs to the cell above or left of it); nothing outside the table.
    std::optional<CellPos> CellAt(int x, int y) const;
    // The plain cell under the point, spans ignored.
    std::optional<CellPos> PlainCellAt(int x, int y) const;
    // Commits a shown edit field, makes the master of the cell current, clears the
    // selection and, with bOpenField, loads the cell's text into the edit field (without
    // soft breaks, every line break as CR LF) and shows it with the caret at its start. Without bOpenField (a border
    // drag) the field stays hidden.
    void BeginEdit(int iRow, int iCol, bool bOpenField = true);
    const TableEditField& Field() const { return m_field; }
    // Places the caret and the selection; clamped to the text and to characters' starts.
    void SetFieldSelection(std::size_t start, std::size_t length);
    // The user's changes to the shown edit field: typed text replacing the selection, or the
    // field's whole new text with the caret. Rows under the cell grow while its text needs
    // more lines; they never shrink.
    void TypeText(std::string_view text);
    void ChangeFieldText(std::string text, std::size_t caret);
    // The line (from 0) of the edit field's text that holds the caret, wrapped as the cell.
    int FieldCaretLine();
    // Drag-selecting over a plain cell: every master cell in the rectangle from the current
    // cell to it is selected, every other one deselected.
    void SelectTo(int iRow, int iCol);
    bool HasSelection() const;

    // Keys in the edit field; each gives whether it was consumed (a move happened or was due).
    // Tab from the bottom-right cell adds a row first.
    bool KeyTab();
    bool KeyRight();  // at the end of the text: to the next cell
    bool KeyLeft();   // at the start of the text: to the previous cell
    bool KeyUp();     // on the first line: to the cell above
    bool KeyDown();   // on the last line: to the cell below

    // Dragging the current cell's bottom or right border: the delta (twips) the border will
    // move for the pointer's raw delta, limited so that no text of the last row loses room
    // and no column's text width goes below 300; and, on release, the move itself, refused
    // with message 2016 past 30000 twips.
    int RowResizeDelta(int delta) const;
    int ColResizeDelta(int delta) const;
    bool ResizeRow(int delta);
    bool ResizeCol(int delta);

private:
    const TableCell& Current() const;
    TableCell& CurrentCell() { return m_grid.Cell(m_cur.Row, m_cur.Col); }
    bool Empty() const { return Rows() < 1 || Cols() < 1; }
    void Notify();

    // The steps most operations begin with: the undo snapshot, the edit field committed and
    // hidden.
    void Prologue();
    void TakeSnapshot();
    void CommitField();
    void HideField();
    void ClearSelection();
    // The current cell in the grid and a master cell.
    void NormaliseCurrent();

    // Wraps the cell's text without soft breaks at its text width: its Text gets the soft
    // breaks, LineCount the lines.
    void Remeasure(int row, int col);
    // The wrapped form and line count of a text as the cell would hold it.
    int Wrap(std::string& text, int row, int col);
    // Moves every row edge from the given one on down; the table never grows past 30000.
    void MoveRowEdges(int from, int amount);
    // Grows the rows under the master cell until its text fits: its last row, or with
    // bFirstRow its first one.
    void GrowToFit(int row, int col, bool bFirstRow);
    // After a margin or border change: every master cell with text re-measured, rows grown
    // where it gained lines and no longer fits.
    void RemeasureAll();
    // Master cells whose box changed: re-measured (with bRemeasure, for a new width) and
    // fitted.
    void Refit(const std::vector<CellPos>& masters, bool bRemeasure);

    bool AddLine(bool rows);
    bool DelLine(bool rows);
    bool Merge(bool hor);
    bool Unmerge(bool hor);
    // The prologue, then every column and row grown by delta; or message 2016 and false
    // when the table would pass the size limit.
    bool GrowAllWithinLimit(int delta);
    void Format(void (*apply)(TableCell&, std::int32_t), std::int32_t value);
    std::vector<CellPos> Targets() const;
    std::string SelectionText() const;
    // A change of the edit field's text: the row under the cell grows to fit it; a change
    // that would make the table pass 30000 twips is refused with message 2016 and the field
    // keeps the text it had.
    void FieldChangedByUser();
    // Message 2016, "Maximum size of table has been reached!", with the warning icon.
    void ShowSizeLimit();
    void MoveTo(CellPos cell);
    std::optional<CellPos> NextCell() const;

    TextMeasurer& m_measurer;
    MessageService& m_messages;
    TableClipboard& m_clipboard;
    TableEditorView* m_view;

    TableGrid m_grid;
    CellPos m_cur;
    TableEditField m_field;
    std::optional<TableEditField> m_fieldUndo;  // the field before the user's last change

    TableGrid m_undo;
    bool m_undoAvailable = false;
};

}  // namespace pagestead
