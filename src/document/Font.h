#pragma once

#include <cstdint>
#include <string>

namespace pagestead {

// A font description. The project file keeps name, size (rounded to whole points), bold
// and italic, and a table cell also underline; the other values stay at their defaults
// when a font is read.
struct Font {
    std::string Name = "Tahoma";
    double Size = 8;  // points, may be fractional
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    std::int16_t Weight = 400;
    std::int16_t Charset = 0;

    bool operator==(const Font&) const = default;

    static Font Make(std::string name, double size, bool bold = false, bool italic = false)
    {
        Font font;
        font.Name = std::move(name);
        font.Size = size;
        font.SetBold(bold);
        font.Italic = italic;
        return font;
    }
    void SetBold(bool bold)
    {
        Bold = bold;
        Weight = bold ? 700 : 400;
    }
};

}  // namespace pagestead
