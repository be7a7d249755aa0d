// Editing in place: the edit field, the selection, moves between cells and the clipboard.
#include "table/TableModel.h"

#include "util/TextHelpers.h"

#include <algorithm>

namespace pagestead {

namespace {

// A byte offset moved back to the start of its character and out of a CR LF pair.
std::size_t CharacterStart(const std::string& text, std::size_t pos)
{
    // Moves an offset that lands on a UTF-8 continuation byte (10xxxxxx) back to its lead byte:
    // with "é" stored as C3 A9, an offset on A9 becomes the offset of C3. An offset at or past the
    // end stays at the end.
    pos = std::min(pos, text.size());
    while (pos > 0 && pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
        --pos;
    // An offset between the CR and LF of a pair moves to the CR, so a selection never splits a
    // line break.
    if (pos > 0 && pos < text.size() && text[pos - 1] == '\r' && text[pos] == '\n')
        --pos;
    return pos;
}

}  // namespace

void TableModel::BeginEdit(int iRow, int iCol, bool bOpenField)
{
    if (Empty())
        return;
    // The open field is committed before m_cur changes, so its text goes to the cell it was opened
    // on.
    if (m_field.Shown) {
        CommitField();
        m_view->DrawCell(m_cur.Row, m_cur.Col, false);
    }
    // After clamping, MasterOf sends a covered cell to its master, so m_cur always names a master
    // cell.
    m_cur = m_grid.MasterOf(std::clamp(iRow, 0, Rows() - 1), std::clamp(iCol, 0, Cols() - 1));
    m_view->UpdateToolBar(m_cur.Row, m_cur.Col);
    HideField();
    ClearSelection();
    if (!bOpenField)
        return;
    // A text from an imported or hand-edited project may break its lines with a lone LF or
    // CR: the field, its caret offsets and every key handled here count CR LF only.
    m_field.Text = NormaliseBreaks(RemoveSoftBreaks(Current().Text));
    m_field.SelStart = 0;
    m_field.SelLength = 0;
    m_field.Shown = true;
    // The field's single undo step is dropped, so it can never bring back the text of the
    // previously edited cell.
    m_fieldUndo.reset();
    m_view->DrawCell(m_cur.Row, m_cur.Col, true);
    m_view->FieldChanged();
}

void TableModel::SetFieldSelection(std::size_t start, std::size_t length)
{
    m_field.SelStart = CharacterStart(m_field.Text, start);
    // The length is cut to the bytes left after the start, and the end is snapped too. With "aé"
    // (3 bytes), start 0 and length 2 give an end on A9, moved back to 1, so the length is 1.
    const std::size_t room = m_field.Text.size() - m_field.SelStart;
    m_field.SelLength = CharacterStart(m_field.Text, m_field.SelStart + std::min(length, room)) - m_field.SelStart;
    m_view->FieldChanged();
}

void TableModel::TypeText(std::string_view text)
{
    if (!m_field.Shown)
        return;
    const std::string typed = NormaliseBreaks(text);
    // The field as it was before the change, which FieldChangedByUser puts back when the new text
    // would push the table past the size limit.
    m_fieldUndo = m_field;
    m_field.Text.replace(m_field.SelStart, m_field.SelLength, typed);
    m_field.SelStart += typed.size();
    m_field.SelLength = 0;
    FieldChangedByUser();
}

void TableModel::ChangeFieldText(std::string text, std::size_t caret)
{
    if (!m_field.Shown)
        return;
    m_fieldUndo = m_field;
    m_field.Text = std::move(text);
    m_field.SelStart = CharacterStart(m_field.Text, caret);
    m_field.SelLength = 0;
    FieldChangedByUser();
}

void TableModel::FieldChangedByUser()
{
    m_undoAvailable = false;
    if (Empty())
        return;
    // Wrap rewrites the text it is given, so it works on a copy and only its returned line count
    // is kept.
    std::string text = m_field.Text;
    const std::int16_t linesBefore = Current().LineCount;
    CurrentCell().LineCount = static_cast<std::int16_t>(Wrap(text, m_cur.Row, m_cur.Col));
    const int missing = m_grid.MissingHeight(m_cur.Row, m_cur.Col);
    // The cell's rows would have to grow by missing, and the table's bottom would pass MAX_SIZE.
    // The line count and the field text go back to what they were before this change.
    if (missing > 0 && m_grid.RowEdges.back() + missing > TableGrid::MAX_SIZE) {
        CurrentCell().LineCount = linesBefore;
        if (m_fieldUndo)
            m_field = *m_fieldUndo;
        m_fieldUndo.reset();
        ShowSizeLimit();
        m_view->FieldChanged();
        return;
    }
    if (missing > 0) {
        // Rows below the cell's rectangle move down by the missing twips. With LineHeight 240,
        // three lines and a room of 240, 480 is added, and a bottom edge of 810 becomes 1290.
        MoveRowEdges(m_cur.Row + Current().SizeVer, missing);
        DrawAll(true);
    }
    m_view->FieldChanged();
}

int TableModel::FieldCaretLine()
{
    if (Empty())
        return 0;
    std::string wrapped = m_field.Text;
    Wrap(wrapped, m_cur.Row, m_cur.Col);
    // The wrapped text is the field's text with a soft break at every wrap point: the
    // caret's line is the number of breaks before it, a wrap point at the caret included.
    const std::size_t caret = m_field.SelStart;
    // w walks the wrapped text and o the field's text in step. A CR CR LF found only in the
    // wrapped text is a wrap point, so just w skips it.
    int line = 0;
    std::size_t w = 0;
    std::size_t o = 0;
    while (w < wrapped.size()) {
        if (wrapped.compare(w, 3, "\r\r\n") == 0 && m_field.Text.compare(o, 3, "\r\r\n") != 0) {
            ++line;
            w += 3;
            continue;
        }
        if (o >= caret)
            break;
        if (wrapped.compare(w, 2, "\r\n") == 0) {
            ++line;
            w += 2;
            o += 2;
            continue;
        }
        ++w;
        ++o;
    }
    return line;
}

bool TableModel::HasSelection() const
{
    return std::any_of(m_grid.Cells.begin(), m_grid.Cells.end(), [](const TableCell& cell) { return cell.Selected; });
}

void TableModel::ClearSelection()
{
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < Cols(); ++c) {
            TableCell& cell = m_grid.Cell(r, c);
            if (cell.Selected) {
                cell.Selected = false;
                m_view->DrawCell(r, c, false);
            }
        }
    }
}

void TableModel::SelectTo(int iRow, int iCol)
{
    if (Empty())
        return;
    iRow = std::clamp(iRow, 0, Rows() - 1);
    iCol = std::clamp(iCol, 0, Cols() - 1);
    // Going back to the current cell when nothing is selected leaves the field open.
    if (m_grid.MasterOf(iRow, iCol) == m_cur && !HasSelection())
        return;
    if (m_field.Shown) {
        CommitField();
        HideField();
    }
    // The rectangle runs from m_cur, which stays the anchor, to the target. Only master cells
    // inside it become selected.
    const int top = std::min(m_cur.Row, iRow);
    const int bottom = std::max(m_cur.Row, iRow);
    const int left = std::min(m_cur.Col, iCol);
    const int right = std::max(m_cur.Col, iCol);
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < Cols(); ++c) {
            TableCell& cell = m_grid.Cell(r, c);
            const bool inside = cell.IsMaster() && r >= top && r <= bottom && c >= left && c <= right;
            // Only cells that join, stay in or leave the selection are redrawn.
            if (inside || cell.Selected) {
                cell.Selected = inside;
                m_view->DrawCell(r, c, false);
            }
        }
    }
}

std::optional<CellPos> TableModel::NextCell() const
{
    const TableCell& cell = Current();
    // The step skips the current cell's span. Past the last column it goes to column 0 of the row
    // under the rectangle: at (0,1) with SizeHor 2 in three columns, 1+2 is not below 3, so the
    // next cell is (SizeVer, 0).
    if (m_cur.Col + cell.SizeHor < Cols())
        return CellPos{m_cur.Row, m_cur.Col + cell.SizeHor};
    if (m_cur.Row + cell.SizeVer < Rows())
        return CellPos{m_cur.Row + cell.SizeVer, 0};
    return std::nullopt;
}

void TableModel::MoveTo(CellPos cell)
{
    BeginEdit(cell.Row, cell.Col, true);
}

bool TableModel::KeyTab()
{
    if (Empty())
        return true;
    // A Tab in the bottom-right cell first adds a row, so NextCell finds a cell to go to. The key
    // is always reported as handled.
    if (m_cur.Col == Cols() - 1 && m_cur.Row == Rows() - 1) {
        if (m_field.Shown)
            CommitField();
        AddRow();
    }
    if (const auto next = NextCell())
        MoveTo(*next);
    return true;
}

bool TableModel::KeyRight()
{
    // The key goes to the field, by returning false, unless the caret sits at the end of the text
    // with nothing selected.
    if (Empty() || !m_field.Shown || m_field.SelStart != m_field.Text.size() || m_field.SelLength != 0)
        return false;
    if (const auto next = NextCell())
        MoveTo(*next);
    return true;
}

bool TableModel::KeyLeft()
{
    if (Empty() || !m_field.Shown || m_field.SelStart != 0 || m_field.SelLength != 0)
        return false;
    // Column Col-1 may be covered. BeginEdit turns it into its master.
    if (m_cur.Col > 0)
        MoveTo({m_cur.Row, m_cur.Col - 1});
    else if (m_cur.Row > 0)
        MoveTo({m_cur.Row - 1, Cols() - 1});
    return true;
}

bool TableModel::KeyUp()
{
    // Moving up needs the caret on the first wrapped line, and moving down needs it on the last.
    if (Empty() || !m_field.Shown || m_cur.Row == 0 || FieldCaretLine() != 0)
        return false;
    MoveTo({m_cur.Row - 1, m_cur.Col});
    return true;
}

bool TableModel::KeyDown()
{
    if (Empty() || !m_field.Shown)
        return false;
    // The row below the cell's rectangle: the row under its first one may be its own.
    const int below = m_cur.Row + Current().SizeVer;
    if (below >= Rows())
        return false;
    std::string wrapped = m_field.Text;
    // Wrap's count of lines for the field's current text is compared with the caret's line.
    const int lines = Wrap(wrapped, m_cur.Row, m_cur.Col);
    if (FieldCaretLine() != lines - 1)
        return false;
    MoveTo({below, m_cur.Col});
    return true;
}

std::string TableModel::SelectionText() const
{
    std::string text;
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < Cols(); ++c) {
            const TableCell& cell = m_grid.Cell(r, c);
            // Each target cell adds its text, soft breaks removed, and a tab.
            if (cell.IsMaster() && (cell.Selected || (r == m_cur.Row && c == m_cur.Col)))
                text += RemoveSoftBreaks(cell.Text) + "\t";
        }
        // Trim tests everything gathered so far. Rows before the first non-blank text add no
        // break; after it, every row ends with CR LF, even a row with no target.
        if (!Trim(text).empty())
            text += "\r\n";
    }
    return text;
}

void TableModel::Copy()
{
    if (Empty())
        return;
    if (m_field.Shown) {
        // With the field open, only the field's selection is copied. An empty selection leaves the
        // clipboard as it was.
        if (m_field.SelLength > 0)
            m_clipboard.SetText(m_field.Text.substr(m_field.SelStart, m_field.SelLength));
        return;
    }
    m_clipboard.SetText(SelectionText());
}

void TableModel::Cut()
{
    if (Empty())
        return;
    TakeSnapshot();
    if (m_field.Shown) {
        if (m_field.SelLength == 0)
            return;
        m_clipboard.SetText(m_field.Text.substr(m_field.SelStart, m_field.SelLength));
        m_fieldUndo = m_field;
        m_field.Text.erase(m_field.SelStart, m_field.SelLength);
        m_field.SelLength = 0;
        FieldChangedByUser();
        return;
    }
    m_clipboard.SetText(SelectionText());
    // Texts are emptied and line counts set to 1. Row heights stay as they are.
    for (const CellPos& at : Targets()) {
        TableCell& cell = m_grid.Cell(at.Row, at.Col);
        cell.Text.clear();
        cell.LineCount = 1;
        m_view->DrawCell(at.Row, at.Col, false);
    }
}

void TableModel::Paste()
{
    if (Empty() || !m_field.Shown)
        return;
    // Tabs become three spaces. The text is inserted at the selection start and the selected text
    // stays, after the pasted text.
    const std::string text = NormaliseBreaks(ReplaceText(m_clipboard.Text(), "\t", "   "));
    m_fieldUndo = m_field;
    m_field.Text.insert(m_field.SelStart, text);
    m_field.SelStart += text.size();
    m_field.SelLength = 0;
    FieldChangedByUser();
}

}  // namespace pagestead
