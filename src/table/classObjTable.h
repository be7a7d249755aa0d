#pragma once

#include "objects/PageObject.h"
#include "objects/classLink.h"
#include "table/TableGrid.h"

#include <vector>

namespace pagestead {

class LinkEditor;
class TableModel;

// A table placed on a page: its grid and the links its cells point to by Id.
class classObjTable : public PageObjectOf<classObjTable, OBJ_TABLE> {
public:
    TableGrid Grid;
    std::vector<classLink> Links;  // each with a unique positive Id

    bool operator==(const classObjTable&) const = default;

    // Pixels: the bottom edge of the table plus one border, over 15, rounded half to even.
    std::int16_t Height() const;
    // Twips: the right edge of the table plus one border.
    int TableWidth() const { return Grid.TableWidth(); }
    // Some master cell points to the link with this Id.
    bool FindLink(std::int16_t iLinkID) const { return Grid.FindLink(iLinkID); }

    // Loads the grid into the editor's model and has it drawn; the model's current cell is
    // then (0, 0).
    void SetData(TableModel& oVaTableControl) const;
    // Takes the editor's grid back (a shown edit field committed first). Filled is the
    // caller's to set.
    void GetData(TableModel& oVaTableControl);
    TableMain GetPropertiesMain() const { return Grid.Main(); }
    TableCell GetPropertiesItem(int iRow, int iCol) const { return Grid.Cell(iRow, iCol); }

    // Edits the link with the Id iLinkID, or a new one, in the link dialog without tool-tip
    // options; gives the LinkID the cell must carry: 0 for "No link", the new link's Id (the
    // smallest free one) when one was created, and iLinkID when the dialog was cancelled on
    // an existing link (0 on a new one).
    std::int16_t AddLink(LinkEditor& oForm, std::int16_t iLinkID);
    // Drops the links no master cell points to.
    void RemoveUnusedLinks();

    // The table as absolutely placed cells in a box of the table's size, the columns that
    // do not fit the object's width left out. False, and nothing changed, while the table is
    // not Filled.
    bool BuildHTML(const classSite& oSite, const classPage& oPage) override;

    // The table came after formats 2 and 2P: a table in such a file fails the load.
    void GetFromFile_v2x(RecordReader& f, bool bPack) override;

protected:
    void PutFields(RecordWriter& f) const override;
    void GetFields(RecordReader& f) override;

private:
    // The element of one master cell, its text encoded and its line breaks as <BR>.
    std::string CellHTML(const classSite& oSite, const classPage& oPage, int row, int col) const;
};

}  // namespace pagestead
