#pragma once

#include "objects/PageObject.h"

#include <string>

namespace pagestead {

// A video or a sound, played by the visitor's browser. Sizes are pixels.
class classObjVideo : public PageObjectOf<classObjVideo, OBJ_VIDEO> {
public:
    std::string FileName;
    std::int16_t Width = 150;
    std::int16_t Height = 150;
    bool DoLoop = true;
    bool ShowControls = false;

    bool operator==(const classObjVideo&) const = default;

    // A file whose cleaned name has the extension wav, mp3, wma or mid is a sound; every
    // other file is a video.
    bool IsSound() const;

    // The height of the player in pixels: Height for a video; for a sound 45 with the
    // control bar and 0 without it.
    int PlayerHeight() const;

    // Copies the file into the site's "images" folder under its cleaned name and writes
    // its EMBED tag, Width by PlayerHeight(); a sound without the control bar is hidden.
    // A file that cannot be copied gives the error box and false; an empty FileName gives
    // no HTML and false and leaves Height_Content as it was. Height_Content is
    // PlayerHeight().
    bool BuildHTML(const classSite& oSite, const classPage& oPage) override;

protected:
    void PutFields(RecordWriter& f) const override;
    void GetFields(RecordReader& f) override;
};

}  // namespace pagestead
