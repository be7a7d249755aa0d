#pragma once

#include "objects/classLink.h"

#include <string>

namespace pagestead {

class RecordReader;
class RecordWriter;

// One picture of an image browser. Its link is stored and copied but not generated.
struct classListItem {
    std::string FileName;
    std::string Title;        // under the thumbnail
    std::string Description;  // under the enlarged picture
    classLink Link;

    static constexpr std::size_t MIN_RECORD_BYTES = 3 * 4 + classLink::MIN_RECORD_BYTES;

    bool operator==(const classListItem&) const = default;

    void CopyProperties(const classListItem& source) { *this = source; }
    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
};

}  // namespace pagestead
