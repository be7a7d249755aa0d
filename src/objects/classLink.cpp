#include "objects/classLink.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"

namespace pagestead {

void classLink::PutInFile(RecordWriter& f) const
{
    f.Long(Action);
    f.Text(Data, "Link.Data");
    f.Integer(Id);
    f.Text(Description, "Link.Description");
    f.Colour(BackgColor);
    f.Colour(TextColor);
    f.Colour(BorderColor);
    f.Boolean(DoFade);
    f.Integer(TextSize);
}

void classLink::GetFromFile(RecordReader& f)
{
    f.Long(Action, "Link.Action");
    f.Text(Data, "Link.Data");
    f.Integer(Id, "Link.Id");
    f.Text(Description, "Link.Description");
    f.Colour(BackgColor, "Link.BackgColor");
    f.Colour(TextColor, "Link.TextColor");
    f.Colour(BorderColor, "Link.BorderColor");
    f.Boolean(DoFade, "Link.DoFade");
    f.Integer(TextSize, "Link.TextSize");
}

}  // namespace pagestead
