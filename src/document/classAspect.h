#pragma once

#include "document/Font.h"

#include <cstdint>
#include <string>

namespace pagestead {

class RecordReader;
class RecordWriter;

// The frame of an object's page cell: border, background and an optional caption.
struct classAspect {
    bool BackColorEnabled = false;
    std::int32_t BackColor = 0xFFFFFF;
    std::int32_t BorderColor = 0;
    std::int16_t BorderWidth = 0;  // pixels, 0 to 5
    std::string Title;
    Font TitleFont = Font::Make("Tahoma", 8);
    bool TitleBackColorEnabled = false;
    std::int32_t TitleBackColor = 0;
    std::int32_t TitleForeColor = 0xFFFFFF;
    std::int16_t TitleAlign = 0;  // 0-2 top left/centre/right, 3-5 bottom left/centre/right

    bool operator==(const classAspect&) const = default;

    // Horizontal room the frame takes, in pixels: 7 on each side once there is a border
    // or a background.
    int GetWidth() const { return (BorderWidth == 0 && !BackColorEnabled) ? 0 : 14; }

    void CopyProperties(const classAspect& source) { *this = source; }
    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
};

}  // namespace pagestead
