#include "objects/classObjSlideShow.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"

namespace pagestead {

void classObjSlideShow::PutFields(RecordWriter& f) const
{
    f.Count(Images.size(), "picture count");
    for (const auto& image : Images)
        f.Text(image, "Images");
    f.Integer(BorderWidth);
    f.Colour(BackColor);
    f.Colour(ForeColor);
    f.Integer(Width);
    f.Integer(Height);
    f.Integer(Effect);
    f.Integer(AutoDelay);
    f.Boolean(EnableFullScreen);
    f.Boolean(AutoStart);
}

void classObjSlideShow::GetFields(RecordReader& f)
{
    GetShowFields(f);
    f.Boolean(EnableFullScreen, "EnableFullScreen");
    f.Boolean(AutoStart, "AutoStart");
}

void classObjSlideShow::GetFromFile_v2x(RecordReader& f, bool /*bPack*/)
{
    MakeWholePageObject();
    const RecordReader::Scope scope(f, "slide show '" + Key + "'");
    GetShowFields(f);
}

void classObjSlideShow::GetShowFields(RecordReader& f)
{
    const std::size_t count = f.Count("picture count", 4);
    Images.reserve(Images.size() + count);
    for (std::size_t i = 0; i < count && f.ok(); ++i)
        f.Text(Images.emplace_back(), "Images");
    f.Integer(BorderWidth, "BorderWidth");
    f.Colour(BackColor, "BackColor");
    f.Colour(ForeColor, "ForeColor");
    f.Integer(Width, "Width");
    f.Integer(Height, "Height");
    f.Integer(Effect, "Effect");
    f.Integer(AutoDelay, "AutoDelay");
}

}  // namespace pagestead
