#pragma once

#include "objects/PageObject.h"
#include "objects/classListItem.h"

#include <vector>

namespace pagestead {

// A thumbnail gallery: square tiles, ImagePerRow to a row, with optional pop-up pages
// for the enlarged pictures. Sizes are pixels.
class classObjBrowser : public PageObjectOf<classObjBrowser, OBJ_BROWSER> {
public:
    std::vector<classListItem> ListItem;
    std::int16_t ImagePerRow = 4;
    std::int16_t BorderWidth = 10;  // margin between a tile's edge and its thumbnail
    std::int32_t BackColor = 0xE0E0E0;
    std::int32_t DescriptionColor = 0;
    bool CreatePopUp = false;
    std::int16_t PopWidth = 500;
    std::int16_t PopHeight = 500;
    std::int32_t PopBgColor = 0xFFFFFF;
    std::int32_t PopTxtColor = 0;

    bool operator==(const classObjBrowser&) const = default;

    // In formats 2 and 2P a gallery was a whole page: no prefix; titles and the title
    // colour exist only in format 2P.
    void GetFromFile_v2x(RecordReader& f, bool bPack) override;

protected:
    void PutFields(RecordWriter& f) const override;
    void GetFields(RecordReader& f) override;
};

}  // namespace pagestead
