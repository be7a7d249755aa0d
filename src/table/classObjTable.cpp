#include "table/classObjTable.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"

#include <unordered_set>

namespace pagestead {

void classObjTable::PutFields(RecordWriter& f) const
{
    Grid.PutInFile(f);
    f.Count(Links.size(), "link count");
    for (const auto& link : Links)
        link.PutInFile(f);
}

void classObjTable::GetFields(RecordReader& f)
{
    Grid.GetFromFile(f);
    const std::size_t count = f.Count("link count", classLink::MIN_RECORD_BYTES);
    Links.reserve(Links.size() + count);
    std::unordered_set<std::int16_t> ids;
    for (const auto& link : Links)
        ids.insert(link.Id);
    for (std::size_t i = 0; i < count && f.ok(); ++i) {
        classLink link;
        link.GetFromFile(f);
        // The links are keyed by their Id: a second link with the same Id cannot be added.
        if (f.ok() && !ids.insert(link.Id).second) {
            f.Fail(ERR_DUPLICATE_KEY, "Two links of table '" + Key + "' have the Id " + std::to_string(link.Id));
            return;
        }
        Links.push_back(std::move(link));
    }
}

void classObjTable::GetFromFile_v2x(RecordReader& f, bool /*bPack*/)
{
    f.Fail(ERR_NO_OLDER_RECORD, "A table object cannot be read from a file of format 2");
}

}  // namespace pagestead
