#include "objects/classObjText.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"

namespace pagestead {

void classObjText::PutFields(RecordWriter& f) const
{
    f.Text(Text, "Text");
    f.Count(Links.size(), "link count");
    for (const auto& link : Links)
        link.PutInFile(f);
    f.Boolean(HTMLEnabled);
    RollOver.PutInFile(f);
}

void classObjText::GetFields(RecordReader& f)
{
    GetTextAndLinks(f);
    f.Boolean(HTMLEnabled, "HTMLEnabled");
    RollOver.GetFromFile(f);
}

void classObjText::GetOlderFields(RecordReader& f)
{
    GetTextAndLinks(f);
}

void classObjText::GetTextAndLinks(RecordReader& f)
{
    f.Text(Text, "Text");
    const std::size_t count = f.Count("link count", classLink::MIN_RECORD_BYTES);
    Links.reserve(Links.size() + count);
    for (std::size_t i = 0; i < count && f.ok(); ++i)
        Links.emplace_back().GetFromFile(f);
}

}  // namespace pagestead
