#include "objects/classObjVideo.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"

namespace pagestead {

void classObjVideo::PutFields(RecordWriter& f) const
{
    f.Boolean(DoLoop);
    f.Boolean(ShowControls);
    f.Text(FileName, "FileName");
    f.Integer(Width);
    f.Integer(Height);
}

void classObjVideo::GetFields(RecordReader& f)
{
    f.Boolean(DoLoop, "DoLoop");
    f.Boolean(ShowControls, "ShowControls");
    f.Text(FileName, "FileName");
    f.Integer(Width, "Width");
    f.Integer(Height, "Height");
}

}  // namespace pagestead
