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

// How an object's box looks on the page: a border, a background colour and a title line
// above or below the content, each optional.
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

    // Title as last measured: CR CR LF marks each place where it wrapped. Not stored.
    Transient<std::string> WrappedTitle;

    bool operator==(const classAspect&) const = default;

    // Pixels the box's padding and border take off the width: 7 a side as soon as the box
    // has a border or a background, none otherwise.
    int GetWidth() const { return (BorderWidth == 0 && !BackColorEnabled) ? 0 : 14; }

    // Pixels the box's padding, border and title line take off the height when the content
    // is iWidth pixels wide. A title of only spaces takes nothing; any other adds 14 and its
    // wrapped height in TitleFont. Remembers where the title wrapped, in WrappedTitle.
    int GetHeight(int iWidth, frmClass& helper);

    // The table that draws the box around the object's HTMLCode. The title's line breaks
    // come from WrappedTitle, so measure with GetHeight before.
    std::string BuildHTML(const PageObject& oObj) const;

    void CopyProperties(const classAspect& source) { *this = source; }
    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
};

}  // namespace pagestead
