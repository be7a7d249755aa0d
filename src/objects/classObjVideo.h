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

protected:
    void PutFields(RecordWriter& f) const override;
    void GetFields(RecordReader& f) override;
};

}  // namespace pagestead
