#include "objects/classObjImage.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"

namespace pagestead {

void classObjImage::PutFields(RecordWriter& f) const
{
    Link.PutInFile(f);
    f.Text(FileName, "FileName");
    f.Text(Description, "Description");
    f.Integer(JPGFactor);
    f.Boolean(Shadow);
    f.Colour(ShadowColor);
}

void classObjImage::GetFields(RecordReader& f)
{
    Link.GetFromFile(f);
    f.Text(FileName, "FileName");
    f.Text(Description, "Description");
    f.Integer(JPGFactor, "JPGFactor");
    f.Boolean(Shadow, "Shadow");
    f.Colour(ShadowColor, "ShadowColor");
}

}  // namespace pagestead
