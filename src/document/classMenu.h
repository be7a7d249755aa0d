#pragma once

#include "document/Font.h"

#include <cstdint>
#include <string>

namespace pagestead {

class RecordReader;
class RecordWriter;

// How the site's menu looks. Colours are 0x00BBGGRR; BackColor -1 means no background.
struct classMenu {
    bool Custom = false;       // the user's own values instead of the template's
    std::int16_t Width = 148;  // pixels; not stored in the project file
    std::int16_t BorderWidth = 1;
    std::int32_t BorderColor = 0;
    std::int32_t BackColor = 0xFFFFFF;
    std::int32_t BackOverColor = 0;
    std::int32_t FontColor = 0;
    std::int32_t FontOverColor = 0xFFFFFF;
    pagestead::Font Font = pagestead::Font::Make("Arial", 10);
    std::string ImageSrc = "images/ar_menu.gif";
    std::int16_t Alpha = 85;  // opacity of the pop-up lists, percent

    bool operator==(const classMenu&) const = default;

    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);

    // Reads a template's "settings.js": every field but Custom is overwritten, a setting
    // that is missing (or has no ";" after it) takes its default. A missing file reads as
    // an empty text, so every setting takes its default.
    void LoadSettings(const std::string& sFileName);

    // Writes the site's "settings.js" with menuType as the value of "menuType".
    bool SaveSettings(const std::string& sFileName, int miMenuType) const;
};

}  // namespace pagestead
