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

// The frame drawn around a page object's content: border, background and an optional
// caption. Each object owns one; the object's record writes it among its own fields.
struct classAspect {
    bool BackColorEnabled = false;
    std::int32_t BackColor = 0xFFFFFF;
    std::int32_t BorderColor = 0;
    std::int16_t BorderWidth = 0;  // in pixels; the editor offers 0 to 5
    std::string Title;
    Font TitleFont = Font::Make("Tahoma", 8);
    bool TitleBackColorEnabled = false;
    std::int32_t TitleBackColor = 0;
    std::int32_t TitleForeColor = 0xFFFFFF;
    // Caption placement: 0 to 2 above the content, 3 to 5 below it; the value modulo 3 picks
    // left, centre or right.
    std::int16_t TitleAlign = 0;

    // The caption as last measured, with CR CR LF at each wrap; not part of the record.
    Transient<std::string> WrappedTitle;

    bool operator==(const classAspect&) const = default;

    // Pixels of width the frame takes from the content: 7 on each side once a border or a
    // background is drawn, nothing otherwise.
    int GetWidth() const { return (BorderWidth == 0 && !BackColorEnabled) ? 0 : 14; }

    // Pixels of height the frame takes above and below content iWidth pixels wide: the padding
    // of GetWidth, and for a caption that is not blank 14 more plus the caption's wrapped
    // height in TitleFont. Keeps the wrapped caption in WrappedTitle for BuildHTML.
    int GetHeight(int iWidth, frmClass& helper);

    // oObj's HTMLCode inside a one-column table that draws the frame, with the caption row
    // before or after it. Uses WrappedTitle: call GetHeight first.
    std::string BuildHTML(const PageObject& oObj) const;

    void CopyProperties(const classAspect& source) { *this = source; }
    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
};

}  // namespace pagestead
