// The table-wide margin and border, and the formatting of cells.
#include "table/TableModel.h"

#include "objects/BuildServices.h"
#include "util/MessageService.h"
#include "util/Texts.h"

#include <algorithm>

namespace pagestead {

bool TableModel::GrowAllWithinLimit(int delta)
{
    // Every column and every row grows by delta, so the last edges grow by delta times the
    // count of columns and rows: a table that would pass the size limit is left as it is.
    if (m_grid.ColEdges.back() + delta * Cols() > TableGrid::MAX_SIZE ||
        m_grid.RowEdges.back() + delta * Rows() > TableGrid::MAX_SIZE) {
        ShowSizeLimit();
        return false;
    }
    // Prologue runs only once the limit check has passed, so a refused change leaves nothing
    // behind.
    Prologue();
    for (std::size_t i = 1; i < m_grid.ColEdges.size(); ++i)
        m_grid.ColEdges[i] = static_cast<std::int16_t>(m_grid.ColEdges[i] + delta * static_cast<int>(i));
    for (std::size_t i = 1; i < m_grid.RowEdges.size(); ++i)
        m_grid.RowEdges[i] = static_cast<std::int16_t>(m_grid.RowEdges[i] + delta * static_cast<int>(i));
    return true;
}

bool TableModel::SetMargin(int value)
{
    if (Empty())
        return false;
    // The margin is kept between 15 and 225 and at least the border width. It widens each column
    // and row by twice its change, once on each side.
    value = std::max(value, 15);
    value = std::max(value, static_cast<int>(m_grid.BorderWidth));
    value = std::min(value, 225);
    if (!GrowAllWithinLimit(2 * (value - m_grid.Margin)))
        return false;
    m_grid.Margin = static_cast<std::int16_t>(value);
    RemeasureAll();
    DrawAll(false);
    return true;
}

bool TableModel::SetBorderWidth(int value)
{
    if (Empty())
        return false;
    const bool visible = value > 0;
    // Any value up to 0 hides the border but still stores a width of at least 15. A value more
    // than 15 above the margin is set to the margin.
    value = std::max(value, 15);
    if (value > m_grid.Margin + 15)
        value = m_grid.Margin;
    value = std::min(value, 75);
    // The snapshot is taken before the visibility changes, so that Undo shows hidden
    // borders again.
    if (!GrowAllWithinLimit(2 * (value - m_grid.BorderWidth)))
        return false;
    m_grid.BorderVisible = visible;
    m_grid.BorderWidth = static_cast<std::int16_t>(value);
    RemeasureAll();
    DrawAll(false);
    return true;
}

void TableModel::SetBorderColor(std::int32_t value)
{
    // The colour changes no size, so no remeasuring is needed.
    TakeSnapshot();
    m_grid.BorderColor = value;
    DrawAll(m_field.Shown);
}

std::vector<CellPos> TableModel::Targets() const
{
    std::vector<CellPos> cells;
    if (Empty())
        return cells;
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < Cols(); ++c) {
            // The current cell is always a target, besides every selected cell, so a formatting
            // change with no selection touches the current cell alone.
            if (m_grid.Cell(r, c).Selected || (r == m_cur.Row && c == m_cur.Col))
                cells.push_back({r, c});
        }
    }
    return cells;
}

// apply is a plain function pointer. The captureless lambdas of the setters below convert to it.
void TableModel::Format(void (*apply)(TableCell&, std::int32_t), std::int32_t value)
{
    if (Empty())
        return;
    Prologue();
    for (const CellPos& at : Targets()) {
        apply(m_grid.Cell(at.Row, at.Col), value);
        m_view->DrawCell(at.Row, at.Col, false);
    }
}

void TableModel::SetBackColor(std::int32_t value)
{
    Format([](TableCell& cell, std::int32_t v) { cell.BackColor = v; }, value);
}

void TableModel::SetForeColor(std::int32_t value)
{
    Format([](TableCell& cell, std::int32_t v) { cell.ForeColor = v; }, value);
}

void TableModel::SetAlignHorizontal(int value)
{
    Format([](TableCell& cell, std::int32_t v) { cell.AlignHorizontal = static_cast<std::int16_t>(v); }, value);
}

void TableModel::SetAlignVertical(int value)
{
    Format([](TableCell& cell, std::int32_t v) { cell.AlignVertical = static_cast<std::int16_t>(v); }, value);
}

void TableModel::SetFont(const pagestead::Font& font)
{
    if (Empty())
        return;
    Prologue();
    // The clamp keeps the height inside the int16 LineHeight field.
    const int lineHeight = std::clamp(m_measurer.LineHeightTwips(font), 1, 32767);
    for (const CellPos& at : Targets()) {
        TableCell& cell = m_grid.Cell(at.Row, at.Col);
        cell.Font = font;
        cell.LineHeight = static_cast<std::int16_t>(lineHeight);
        // Each target is rewrapped for its new line height, then its rows grow to fit the text.
        Remeasure(at.Row, at.Col);
        GrowToFit(at.Row, at.Col, true);
    }
    DrawAll(false);
}

void TableModel::SetLinkID(int value)
{
    if (Empty())
        return;
    Prologue();
    // A link is set on the current cell only, not on the selection. The underline is turned on
    // exactly when a link is set.
    TableCell& cell = CurrentCell();
    cell.LinkID = static_cast<std::int16_t>(value);
    cell.Font.Underline = value > 0;
    m_view->DrawCell(m_cur.Row, m_cur.Col, false);
}

}  // namespace pagestead
