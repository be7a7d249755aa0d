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

protected:
    void PutFields(RecordWriter& f) const override;
    void GetFields(RecordReader& f) override;
};

}  // namespace pagestead
