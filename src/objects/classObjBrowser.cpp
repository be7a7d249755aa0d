#include "objects/classObjBrowser.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"

namespace pagestead {

void classObjBrowser::PutFields(RecordWriter& f) const
{
    f.Count(ListItem.size(), "entry count");
    for (const auto& item : ListItem)
        item.PutInFile(f);
    f.Boolean(CreatePopUp);
    f.Integer(PopWidth);
    f.Integer(PopHeight);
    f.Integer(ImagePerRow);
    f.Integer(BorderWidth);
    f.Colour(BackColor);
    f.Colour(DescriptionColor);
    f.Colour(PopBgColor);
    f.Colour(PopTxtColor);
}

void classObjBrowser::GetFields(RecordReader& f)
{
    const std::size_t count = f.Count("entry count", classListItem::MIN_RECORD_BYTES);
    ListItem.reserve(ListItem.size() + count);
    for (std::size_t i = 0; i < count && f.ok(); ++i)
        ListItem.emplace_back().GetFromFile(f);
    f.Boolean(CreatePopUp, "CreatePopUp");
    f.Integer(PopWidth, "PopWidth");
    f.Integer(PopHeight, "PopHeight");
    f.Integer(ImagePerRow, "ImagePerRow");
    f.Integer(BorderWidth, "BorderWidth");
    f.Colour(BackColor, "BackColor");
    f.Colour(DescriptionColor, "DescriptionColor");
    f.Colour(PopBgColor, "PopBgColor");
    f.Colour(PopTxtColor, "PopTxtColor");
}

void classObjBrowser::GetFromFile_v2x(RecordReader& f, bool bPack)
{
    MakeWholePageObject();
    const RecordReader::Scope scope(f, "image browser '" + Key + "'");
    const std::size_t count = f.Count("entry count", bPack ? 8 : 4);
    ListItem.reserve(ListItem.size() + count);
    for (std::size_t i = 0; i < count && f.ok(); ++i) {
        auto& item = ListItem.emplace_back();
        f.Text(item.FileName, "ListItem.FileName");
        if (bPack)
            f.Text(item.Title, "ListItem.Title");
    }
    f.Boolean(CreatePopUp, "CreatePopUp");
    f.Integer(PopWidth, "PopWidth");
    f.Integer(PopHeight, "PopHeight");
    f.Integer(ImagePerRow, "ImagePerRow");
    f.Integer(BorderWidth, "BorderWidth");
    f.Colour(BackColor, "BackColor");
    f.Colour(PopBgColor, "PopBgColor");
    if (bPack)
        f.Colour(DescriptionColor, "DescriptionColor");
}

}  // namespace pagestead
