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

// How the cell around an object looks: a border, a background colour and an optional
// caption. Every object has one and saves it with its own fields.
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
    // Where the caption sits: 0, 1, 2 over the object and 3, 4, 5 under it, each three
    // running left, centre, right.
    std::int16_t TitleAlign = 0;

    // The caption as the last measuring wrapped it (CR CR LF where a line was broken); kept in
    // memory only, never saved.
    Transient<std::string> WrappedTitle;

    bool operator==(const classAspect&) const = default;

    // How many pixels narrower the object is than its cell: 14 (7 a side) as soon as the cell
    // has a border or a background colour, else 0.
    int GetWidth() const { return (BorderWidth == 0 && !BackColorEnabled) ? 0 : 14; }

    // How many pixels taller the cell is than the object for a cell iWidth pixels wide: the
    // same 14 as GetWidth, plus, when the caption holds more than blanks, 14 and the height of
    // the caption wrapped in TitleFont. Leaves the wrapped caption in WrappedTitle.
    int GetHeight(int iWidth, frmClass& helper);

    // The cell's table around oObj's HTMLCode, the caption in a row of its own over or under
    // it. Reads WrappedTitle, so GetHeight must have run.
    std::string BuildHTML(const PageObject& oObj) const;

    void CopyProperties(const classAspect& source) { *this = source; }
    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
};

}  // namespace pagestead
