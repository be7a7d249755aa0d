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

// The look of the box a page object sits in. Every object keeps one and saves it with
// its own record.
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
    // Where the caption goes: 0, 1, 2 over the content (left, centred, right), 3, 4, 5 under it.
    std::int16_t TitleAlign = 0;

    // Title with CR CR LF where the last GetHeight broke its lines; never saved.
    Transient<std::string> WrappedTitle;

    bool operator==(const classAspect&) const = default;

    // Horizontal pixels lost to padding and border: 14 (7 left, 7 right) when there is a
    // border or a filled background, else 0.
    int GetWidth() const { return (BorderWidth == 0 && !BackColorEnabled) ? 0 : 14; }

    // Vertical pixels lost to padding, border and caption for content iWidth pixels wide.
    // A blank title adds no caption; a caption costs 14 plus its height wrapped in TitleFont.
    // Fills WrappedTitle as it measures.
    int GetHeight(int iWidth, frmClass& helper);

    // The HTML table around oObj's HTMLCode. It reads WrappedTitle, so GetHeight runs first
    // (the page layout does so).
    std::string BuildHTML(const PageObject& oObj) const;

    void CopyProperties(const classAspect& source) { *this = source; }
    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
};

}  // namespace pagestead
