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

// The dressing of an object's box on the page: a frame line, a fill colour and a caption
// line of text. Each page object owns one and writes it into its own record.
struct classAspect {
    bool BackColorEnabled = false;
    std::int32_t BackColor = 0xFFFFFF;
    std::int32_t BorderColor = 0;
    std::int16_t BorderWidth = 0;  // pixels; the dialog lets the user pick up to 5
    std::string Title;
    Font TitleFont = Font::Make("Tahoma", 8);
    bool TitleBackColorEnabled = false;
    std::int32_t TitleBackColor = 0;
    std::int32_t TitleForeColor = 0xFFFFFF;
    // Caption placement: below 3 the caption goes on top, from 3 on at the foot; the value
    // modulo 3 picks left, centred or right.
    std::int16_t TitleAlign = 0;

    // Title after the latest GetHeight, with CR CR LF inserted at each soft wrap. Lives only
    // while the program runs; the project file never holds it.
    Transient<std::string> WrappedTitle;

    bool operator==(const classAspect&) const = default;

    // Pixels the dressing takes off the box's width: a frame or a fill needs 7 on the left
    // and 7 on the right, a bare box nothing.
    int GetWidth() const { return (BorderWidth == 0 && !BackColorEnabled) ? 0 : 14; }

    // Pixels the dressing adds to the box's height at iWidth pixels wide. That is the frame's
    // share from GetWidth; a caption with any visible character adds its wrapped lines in
    // TitleFont and 14 pixels of spacing. Stores the wrapped caption in WrappedTitle.
    int GetHeight(int iWidth, frmClass& helper);

    // Wraps oObj's HTMLCode in a one-column table carrying the frame and fill, with the
    // caption as an extra row before or after it. Call GetHeight before: the caption's line
    // breaks come from WrappedTitle.
    std::string BuildHTML(const PageObject& oObj) const;

    void CopyProperties(const classAspect& source) { *this = source; }
    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
};

}  // namespace pagestead
