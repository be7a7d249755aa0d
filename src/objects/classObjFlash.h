#pragma once

#include "objects/PageObject.h"

#include <string>

namespace pagestead {

// A Flash animation (.swf), sized in pixels.
class classObjFlash : public PageObjectOf<classObjFlash, OBJ_FLASH> {
public:
    std::string FileName;
    std::int16_t Width = 150;
    std::int16_t Height = 150;

    bool operator==(const classObjFlash&) const = default;

    // Copies the file into the site's "images" folder under its cleaned name and writes
    // the OBJECT tag of the Flash player with an EMBED inside, both Width by Height. A
    // file that cannot be copied gives the error box and false; an empty FileName gives
    // no HTML and false and leaves Height_Content as it was. Height_Content is Height.
    bool BuildHTML(const classSite& oSite, const classPage& oPage) override;

protected:
    void PutFields(RecordWriter& f) const override;
    void GetFields(RecordReader& f) override;
};

}  // namespace pagestead
