#include "objects/classRollOver.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"

namespace pagestead {

void classRollOver::PutInFile(RecordWriter& f) const
{
    f.Boolean(Enabled);
    f.Integer(Height);
    f.Integer(Mode);
    f.Integer(Direction);
    f.Boolean(MouseStop);
    f.Integer(Speed);
}

void classRollOver::GetFromFile(RecordReader& f)
{
    f.Boolean(Enabled, "RollOver.Enabled");
    f.Integer(Height, "RollOver.Height");
    f.Integer(Mode, "RollOver.Mode");
    f.Integer(Direction, "RollOver.Direction");
    f.Boolean(MouseStop, "RollOver.MouseStop");
    f.Integer(Speed, "RollOver.Speed");
}

}  // namespace pagestead
