/*
 * Holds a page table's grid and its list of links, reads and writes them as records, and copies
 * the grid to and from the editor's TableModel. Writing puts the grid first and then a counted
 * list of links, and reading expects that same order. Reading rejects a link whose Id is already
 * taken. SetData and GetData copy the grid's border fields and then every cell, row by row.
 * RemoveUnusedLinks keeps only the links that some cell still points to.
 */
#include "table/classObjTable.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "objects/Dialogs.h"
#include "table/TableModel.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace pagestead {

void classObjTable::PutFields(RecordWriter& f) const
{
    Grid.PutInFile(f);
    f.Count(Links.size(), "link count");
    for (const auto& link : Links)
        link.PutInFile(f);
}

void classObjTable::GetFields(RecordReader& f)
{
    Grid.GetFromFile(f);
    const std::size_t count = f.Count("link count", classLink::MIN_RECORD_BYTES);
    Links.reserve(Links.size() + count);
    // The Ids already in Links go into the set first, so a loaded link also clashes with a link
    // that was there before the read.
    std::unordered_set<std::int16_t> ids;
    for (const auto& link : Links)
        ids.insert(link.Id);
    for (std::size_t i = 0; i < count && f.ok(); ++i) {
        classLink link;
        link.GetFromFile(f);
        // The links are keyed by their Id: a second link with the same Id cannot be added.
        if (f.ok() && !ids.insert(link.Id).second) {
            f.Fail(ERR_DUPLICATE_KEY, "Two links of table '" + Key + "' have the Id " + std::to_string(link.Id));
            return;
        }
        Links.push_back(std::move(link));
    }
}

void classObjTable::GetFromFile_v2x(RecordReader& f, bool /*bPack*/)
{
    f.Fail(ERR_NO_OLDER_RECORD, "A table object cannot be read from a file of format 2");
}

std::int16_t classObjTable::Height() const
{
    // Example: the last row edge at 2985 with a BorderWidth of 15 gives 3000 / 15 = 200. Under the
    // default rounding mode, nearbyint rounds an exact half to the even neighbour.
    return static_cast<std::int16_t>(std::nearbyint((Grid.RowEdges.back() + Grid.BorderWidth) / 15.0));
}

void classObjTable::SetData(TableModel& oVaTableControl) const
{
    oVaTableControl.SetData(Grid.ColEdges, Grid.RowEdges, Grid.BorderWidth, Grid.BorderVisible, Grid.BorderColor,
                            Grid.Margin);
    // The model's grid shape is set first, and only then are the cells filled in, row by row.
    for (int r = 0; r < Grid.Rows(); ++r) {
        for (int c = 0; c < Grid.Cols(); ++c)
            oVaTableControl.SetDataItem(r, c, Grid.Cell(r, c));
    }
    oVaTableControl.DrawAll(false);
}

void classObjTable::GetData(TableModel& oVaTableControl)
{
    TableMain main = oVaTableControl.GetData();
    Grid.ColEdges = std::move(main.ColEdges);
    Grid.RowEdges = std::move(main.RowEdges);
    Grid.BorderWidth = main.BorderWidth;
    Grid.BorderVisible = main.BorderVisible;
    Grid.BorderColor = main.BorderColor;
    Grid.Margin = main.Margin;
    // The cells are rebuilt as Rows() × Cols() default cells and then each one is overwritten from
    // the model, so no cell survives from before.
    Grid.Cells.assign(static_cast<std::size_t>(Grid.Rows()) * static_cast<std::size_t>(Grid.Cols()), TableCell());
    for (int r = 0; r < Grid.Rows(); ++r) {
        for (int c = 0; c < Grid.Cols(); ++c)
            Grid.Cell(r, c) = oVaTableControl.GetDataItem(r, c);
    }
}

std::int16_t classObjTable::AddLink(LinkEditor& oForm, std::int16_t iLinkID)
{
    return classLink::EditInList(Links, oForm, iLinkID, false);
}

void classObjTable::RemoveUnusedLinks()
{
    // A link stays only while FindLink reports that a cell points to its Id.
    std::erase_if(Links, [&](const classLink& link) { return !FindLink(link.Id); });
}

}  // namespace pagestead
