// The HTML of a table: every master cell an absolutely placed box in a box of the table's size.
#include "table/classObjTable.h"

#include "document/classPage.h"
#include "util/HtmlHelpers.h"
#include "util/TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pagestead {

namespace {

constexpr double TWIPS_PER_PIXEL = 15.0;

// A number as the style writes it: whole values without a fraction, others with up to 15
// significant digits and a point, whatever the locale.
std::string Decimal(double value)
{
    char buffer[32];
    value += 0.0;  // no "-0"
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

std::string Pixels(double twips)
{
    return Decimal(twips / TWIPS_PER_PIXEL);
}

}  // namespace

std::string classObjTable::CellHTML(const classSite& oSite, const classPage& oPage, int row, int col) const
{
    const TableCell& cell = Grid.Cell(row, col);
    const auto colEdge = [&](int c) { return Grid.ColEdges[static_cast<std::size_t>(c)]; };
    const auto rowEdge = [&](int r) { return Grid.RowEdges[static_cast<std::size_t>(r)]; };
    const int top = rowEdge(row);
    const int bottom = rowEdge(row + cell.SizeVer);
    const int left = colEdge(col);
    const int right = colEdge(col + cell.SizeHor);

    // The box's width and height include its border and padding, as the grid's edges do.
    std::string html = "<DIV style=\"position: absolute; box-sizing: border-box; top:" + Pixels(top) +
                       "px; left:" + Pixels(left) + "px; width:" + Pixels(right + Grid.BorderWidth - left) +
                       "px; height:" + Pixels(bottom + Grid.BorderWidth - top) + "px; ";
    if (Grid.BorderVisible)
        html += "border: " + Pixels(Grid.BorderWidth) + "px solid " + ColorToHTML(Grid.BorderColor) + "; ";
    html += "background-color: " + ColorToHTML(cell.BackColor) +
            "; padding: " + Pixels(Grid.Margin - Grid.BorderWidth + 15) + "px; font-family: " + cell.Font.Name +
            "; color: " + ColorToHTML(cell.ForeColor) + "; font-size: " + Decimal(std::nearbyint(cell.Font.Size)) +
            "pt; text-align: " + AlignName(cell.AlignHorizontal) + "; \">";
    if (cell.Font.Bold)
        html += "<B>";
    if (cell.Font.Italic)
        html += "<I>";

    // The room left under the text, in twips.
    const int free = bottom - top - 2 * Grid.Margin - cell.LineHeight * cell.LineCount - 15;
    const bool shifted = cell.AlignVertical == 1 || cell.AlignVertical == 2;
    if (cell.AlignVertical == 1)
        html +=
            "<SPAN style=\"position: relative; top: " + Decimal(std::nearbyint(free / TWIPS_PER_PIXEL / 2)) + "px\">";
    else if (cell.AlignVertical == 2)
        html += "<SPAN style=\"position: relative; top: " + Pixels(free) + "px\">";

    std::string text = cell.Text;
    EncodeHTML(text, false);
    text = ReplaceText(ReplaceText(text, "\r\r\n", "<BR>"), "\r\n", "<BR>");
    if (cell.LinkID < 1) {
        html += text;
    } else {
        const auto link =
            std::find_if(Links.begin(), Links.end(), [&](const classLink& entry) { return entry.Id == cell.LinkID; });
        html += link != Links.end() ? link->BuildHTML(oSite, oPage, *this) : "<A HREF=\"#\">";
        html += text + "</A>";
    }

    if (cell.Font.Bold)
        html += "</B>";
    if (cell.Font.Italic)
        html += "</I>";
    if (shifted)
        html += "</SPAN>";
    return html + "</DIV>";
}

bool classObjTable::BuildHTML(const classSite& oSite, const classPage& oPage)
{
    if (!Filled)
        return false;
    const int width = oPage.GetObjectWidth(oSite, *this);
    std::string cells;
    int right = 0;  // twips: the right edge plus one border of the rightmost cell written
    for (int c = 0; c < Grid.Cols(); ++c) {
        std::string column;
        int columnRight = right;
        bool fits = true;
        for (int r = 0; r < Grid.Rows() && fits; ++r) {
            const TableCell& cell = Grid.Cell(r, c);
            if (!cell.IsMaster())
                continue;
            const int edge = Grid.ColEdges[static_cast<std::size_t>(c + cell.SizeHor)];
            fits = edge + 15 <= 15 * width;
            if (fits) {
                column += CellHTML(oSite, oPage, r, c);
                columnRight = std::max(columnRight, edge + Grid.BorderWidth);
            }
        }
        // A column with a cell too wide for the object is left out with every later one.
        if (!fits)
            break;
        cells += column;
        right = columnRight;
    }
    Height_Content = Height();
    HTMLCode = "<DIV style=\"position: relative; height:" + std::to_string(Height_Content) +
               "px; width:" + Pixels(right) + "px\">\r\n" + cells + "\r\n</DIV>";
    return true;
}

}  // namespace pagestead
