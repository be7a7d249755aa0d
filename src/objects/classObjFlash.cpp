#include "objects/classObjFlash.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"

namespace pagestead {

void classObjFlash::PutFields(RecordWriter& f) const
{
    f.Text(FileName, "FileName");
    f.Integer(Width);
    f.Integer(Height);
}

void classObjFlash::GetFields(RecordReader& f)
{
    f.Text(FileName, "FileName");
    f.Integer(Width, "Width");
    f.Integer(Height, "Height");
}

}  // namespace pagestead
