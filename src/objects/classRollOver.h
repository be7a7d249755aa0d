#pragma once

#include <cstdint>
#include <string>

namespace pagestead {

class RecordReader;
class RecordWriter;

// Scrolling-text settings of a text object.
struct classRollOver {
    bool Enabled = false;
    std::int16_t Height = 150;   // pixels; the text object's content height while enabled
    std::int16_t Mode = 0;       // 0 scroll, 1 slide, 2 alternate
    std::int16_t Direction = 0;  // 0 up, 1 down
    bool MouseStop = false;
    std::int16_t Speed = 5;  // pixels per step

    bool operator==(const classRollOver&) const = default;

    void CopyProperties(const classRollOver& source) { *this = source; }

    // sCode in a MARQUEE element of the settings; it has no width and takes the cell's.
    std::string BuildHTML(const std::string& sCode) const;
    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
};

}  // namespace pagestead
