#pragma once

#include "objects/PageObject.h"

#include <string>
#include <vector>

namespace pagestead {

// A slide show of pictures with one of 49 transitions. Sizes are pixels, the delay seconds.
class classObjSlideShow : public PageObjectOf<classObjSlideShow, OBJ_SLIDESHOW> {
public:
    std::vector<std::string> Images;  // full paths, in display order
    std::int16_t BorderWidth = 5;
    std::int32_t BackColor = 0xE0E0E0;
    std::int32_t ForeColor = 0xE0E0E0;
    std::int16_t Width = 640;  // the whole show, frame included
    std::int16_t Height = 480;
    std::int16_t Effect = 0;  // 0 to 48
    std::int16_t AutoDelay = 5;
    bool EnableFullScreen = false;
    bool AutoStart = false;

    bool operator==(const classObjSlideShow&) const = default;

    // In formats 2 and 2P a slide show was a whole page: no prefix, and neither the
    // full-screen nor the automatic start flag.
    void GetFromFile_v2x(RecordReader& f, bool bPack) override;

protected:
    void PutFields(RecordWriter& f) const override;
    void GetFields(RecordReader& f) override;

private:
    void GetShowFields(RecordReader& f);
};

}  // namespace pagestead
