// The layout of a page's grid: rows take the heights of the objects placed in them,
// columns share the page width, 10-pixel margins and gaps everywhere.
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/frmClass.h"

#include <cmath>
#include <vector>

namespace pagestead {
namespace {

// An object still to be placed: its current cell, the rows and the height (pixels) it
// still has to place.
struct Placement {
    int cell;
    int rows;
    int height;
};

int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// Row heights from the placements. A row holding a single-row object is as high as its
// highest single-row object; a row crossed only by objects spanning several rows takes,
// from the highest of them, its share of the height per remaining row.
std::vector<int> RowHeights(std::vector<Placement> placements, int rows, int cols)
{
    std::vector<int> heights(static_cast<std::size_t>(rows) + 1, 0);
    for (int r = 0; r < rows; ++r) {
        int& height = heights[static_cast<std::size_t>(r)];
        bool singleRowsOnly = false;
        const auto inRow = [&](const Placement& p) { return p.cell >= r * cols && p.cell <= (r + 1) * cols - 1; };
        for (const auto& p : placements) {
            if (!inRow(p))
                continue;
            if (p.rows == 1 && !singleRowsOnly) {
                height = 0;
                singleRowsOnly = true;
            }
            if (singleRowsOnly && p.rows != 1)
                continue;
            if (p.rows < 1)
                continue;
            const double share = static_cast<double>(p.height) / p.rows;
            if (share > height)
                height = RoundHalfEven(share);
        }
        for (auto& p : placements) {
            if (inRow(p) && p.rows > 1) {
                p.height = std::max(p.height - height, 0);
                p.rows -= 1;
                p.cell += cols;
            }
        }
    }
    return heights;
}

// A full build generates every object again; a preview only the objects marked for it,
// unless the page width changed.
bool Regenerates(const classSite& oSite, const PageObject& object)
{
    return object.Filled && (!oSite.BuildTest || object.ReBuild || oSite.WidthChanged);
}

}  // namespace

void classPage::AddMeasureJobs(const classSite& oSite, std::vector<TextMeasurer::Job>& jobs) const
{
    for (const auto& object : Objects) {
        if (Regenerates(oSite, object))
            object.AddMeasureJobs(oSite, *this, jobs);
    }
}

std::string classPage::BuildHTML(const classSite& oSite)
{
    frmClass& helper = *oSite.Helper();
    std::vector<Placement> placements;
    for (auto& object : Objects) {
        if (!object.Filled)
            continue;
        if (Regenerates(oSite, object)) {
            if (object.BuildHTML(oSite, *this) && oSite.BuildTest)
                object.ReBuild = false;
        }
        const int width = GetObjectWidth(oSite, object);
        placements.push_back(
            {object.Index, object.Ver, object.Aspect.GetHeight(width, helper) + object.Height_Content});
    }
    if (placements.empty())
        return {};

    const int pageWidth = oSite.GetPageWidth();
    const int cols = std::max<int>(Cols, 1);
    const int cellWidth = RoundHalfEven((pageWidth - 10.0 * cols - 10.0) / cols);
    const std::vector<int> heights = RowHeights(placements, Rows, cols);
    const auto rowHeight = [&](int r) { return r >= 0 && r < Rows ? heights[static_cast<std::size_t>(r)] : 0; };

    std::string boxes;
    int top = 10;
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const PageObject* object = ObjectAtCell(r * cols + c);
            if (!object)
                continue;
            int height = 10 * (object->Ver - 1);
            for (int k = r; k < r + object->Ver; ++k)
                height += rowHeight(k);
            const int width = object->Hor * cellWidth + 10 * (object->Hor - 1);
            const int left = c * (cellWidth + 10) + 10;
            boxes += "<DIV ID=\"" + object->Key +
                     "\" style=\"position: absolute; overflow: hidden; height:" + std::to_string(height) +
                     "px; width:" + std::to_string(width) + "px; top: " + std::to_string(top) +
                     "px; left: " + std::to_string(left) + "px;\">\r\n" + object->Aspect.BuildHTML(*object) +
                     "</DIV>\r\n\r\n";
        }
        top += rowHeight(r) + 10;
    }
    const int total = top;
    return "\r\n\r\n<DIV style=\"height:" + std::to_string(total) + "px; width:" + std::to_string(pageWidth) +
           "px; position: relative\">\r\n"
           "<DIV ID=\"vaToolTip\" STYLE=\"position:absolute; visibility:hide; z-index:200\"></DIV>\r\n\r\n" +
           boxes + "\r\n\r\n</DIV>\r\n\r\n";
}

}  // namespace pagestead
