#pragma once

#include "objects/PageObject.h"
#include "objects/classLink.h"

#include <string>

namespace pagestead {

// A picture of the user's, converted to JPEG when it must be.
class classObjImage : public PageObjectOf<classObjImage, OBJ_IMAGE> {
public:
    std::string FileName;
    std::string Description;      // the ALT text
    std::int16_t JPGFactor = 70;  // JPEG quality of the conversion
    bool Shadow = false;
    std::int32_t ShadowColor = 0;
    classLink Link;

    bool operator==(const classObjImage&) const = default;

protected:
    void PutFields(RecordWriter& f) const override;
    void GetFields(RecordReader& f) override;
};

}  // namespace pagestead
