#include "document/classAspect.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"

namespace pagestead {

void classAspect::PutInFile(RecordWriter& f) const
{
    f.Boolean(BackColorEnabled);
    f.Colour(BackColor);
    f.Colour(BorderColor);
    f.Integer(BorderWidth);
    f.Text(Title, "Aspect.Title");
    f.FontGroup(TitleFont, "Aspect.TitleFont");
    f.Boolean(TitleBackColorEnabled);
    f.Colour(TitleBackColor);
    f.Colour(TitleForeColor);
    f.Integer(TitleAlign);
}

void classAspect::GetFromFile(RecordReader& f)
{
    f.Boolean(BackColorEnabled, "Aspect.BackColorEnabled");
    f.Colour(BackColor, "Aspect.BackColor");
    f.Colour(BorderColor, "Aspect.BorderColor");
    f.Integer(BorderWidth, "Aspect.BorderWidth");
    f.Text(Title, "Aspect.Title");
    f.FontGroup(TitleFont, "Aspect.TitleFont");
    f.Boolean(TitleBackColorEnabled, "Aspect.TitleBackColorEnabled");
    f.Colour(TitleBackColor, "Aspect.TitleBackColor");
    f.Colour(TitleForeColor, "Aspect.TitleForeColor");
    f.Integer(TitleAlign, "Aspect.TitleAlign");
}

}  // namespace pagestead
