#pragma once

#include "document/Font.h"
#include "document/Transient.h"

#include <cstdint>
#include <string>

namespace pagestead {

class PageObject;
class RecordReader;
class RecordWriter;
class frmClass;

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

    // The title with CR CR LF where the measuring wrapped it.
    Transient<std::string> WrappedTitle;

    bool operator==(const classAspect&) const = default;

    // Horizontal room the frame takes, in pixels: 7 on each side once there is a border
    // or a background.
    int GetWidth() const { return (BorderWidth == 0 && !BackColorEnabled) ? 0 : 14; }

    // Vertical room the frame and the caption take at the given width in pixels: GetWidth(),
    // plus, for a title that is not blank, 14 and the title's height in TitleFont. Keeps the
    // title with its wrap points marked for BuildHTML.
    int GetHeight(int iWidth, frmClass& helper);

    // The cell's table around the object's HTMLCode; GetHeight must have run first.
    std::string BuildHTML(const PageObject& oObj) const;

    void CopyProperties(const classAspect& source) { *this = source; }
    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
};

}  // namespace pagestead
