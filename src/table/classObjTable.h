#pragma once

#include "objects/PageObject.h"
#include "objects/classLink.h"
#include "table/TableGrid.h"

#include <vector>

namespace pagestead {

// A table placed on a page: its grid and the links its cells point to by Id.
class classObjTable : public PageObjectOf<classObjTable, OBJ_TABLE> {
public:
    TableGrid Grid;
    std::vector<classLink> Links;  // each with a unique positive Id

    bool operator==(const classObjTable&) const = default;

    // The table came after formats 2 and 2P: a table in such a file fails the load.
    void GetFromFile_v2x(RecordReader& f, bool bPack) override;

protected:
    void PutFields(RecordWriter& f) const override;
    void GetFields(RecordReader& f) override;
};

}  // namespace pagestead
