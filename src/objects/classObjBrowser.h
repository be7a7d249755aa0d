#pragma once

#include "objects/PageObject.h"
#include "objects/classListItem.h"

#include <string>
#include <string_view>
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

    // Writes the thumbnails ("p_" + picture name) and, with CreatePopUp, the enlarged
    // pictures and their pop-up pages ("pop_...html") into the folder page key / object
    // key of the export folder, and the table of tiles into HTMLCode. False, with HTMLCode
    // left as it was, when the list is empty or the folder cannot be created. A picture
    // that cannot be loaded is logged and gets no tile.
    bool BuildHTML(const classSite& oSite, const classPage& oPage) override;

    // In formats 2 and 2P a gallery was a whole page: no prefix; titles and the title
    // colour exist only in format 2P.
    void GetFromFile_v2x(RecordReader& f, bool bPack) override;

protected:
    void PutFields(RecordWriter& f) const override;
    void GetFields(RecordReader& f) override;
};

// A size in pixels.
struct PictureSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const PictureSize&) const = default;
};

// The size of a w × h picture fitted into a box of X × Y, keeping its proportions: a
// picture wider than high takes the box's width, any other its height, and the other side
// follows (the box's other side when it would overflow). Divisions in single precision,
// results rounded to the nearest integer with halves to even, and never below 1, so that
// a degenerate box or a hairline picture still gives a picture. Shared by the gallery and
// the slide show.
PictureSize FitPicture(int w, int h, int X, int Y);

// The name under which a converted picture is saved as JPEG: a cleaned name with the
// extension "bmp", "gif" or "dib" becomes its base name, the digit 0, 1 or 2 and ".jpg",
// so that pictures of the same base name do not overwrite each other; any other name is
// kept as it is.
std::string JpegPictureName(std::string_view cleanedName);

}  // namespace pagestead
