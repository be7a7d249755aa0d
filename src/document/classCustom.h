#pragma once

#include "document/Font.h"

#include <cstdint>
#include <string>

namespace pagestead {

class RecordReader;
class RecordWriter;

// The user's own template: five areas, each a picture (type 0) or a plain colour (type 1).
// Heights are pixels; pictures are paths on the user's computer.
struct classCustom {
    std::int16_t BodyType = 0;
    std::string BodyImage;
    std::int32_t BodyColor = 0xFFFFFF;
    bool BodyShadow = false;
    std::int32_t BodyShadowColor = 0;
    std::int16_t TopType = 0;
    std::string TopImage;  // a picture, or a Flash file shown instead of the title
    std::int32_t TopColor = 0xC0C0C0;
    Font TopFont = Font::Make("Tahoma", 16);
    std::int32_t TopFontColor = 0;
    std::int16_t TopHeight = 100;
    std::int16_t MenuType = 0;
    std::string MenuImage;
    std::int32_t MenuColor = 0xC0C0C0;
    std::int16_t MainType = 0;
    std::string MainImage;
    std::int32_t MainColor = 0xFFFFFF;
    Font MainFont = Font::Make("Tahoma", 12);
    std::int32_t MainFontColor = 0;
    std::int16_t BottomType = 0;
    std::string BottomImage;
    std::int32_t BottomColor = 0xC0C0C0;
    Font BottomFont = Font::Make("Tahoma", 8);
    std::int32_t BottomFontColor = 0;
    std::int16_t BottomHeight = 20;

    bool operator==(const classCustom&) const = default;

    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
};

}  // namespace pagestead
