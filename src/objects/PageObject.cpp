/*
 * Reads and writes the record prefix that every kind shares, in the current format and in the
 * older format 2 layout. After the prefix it hands the rest of the record to the kind's own field
 * readers and writers. It also resets an object to the filled, whole-page shape that the older
 * whole-page readers start from.
 */
#include "objects/PageObject.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"

namespace pagestead {

void PageObject::PutInFile(RecordWriter& f) const
{
    const RecordWriter::Scope scope(f, "object '" + Key + "'");
    f.Boolean(Filled);
    f.Integer(Index);
    f.Text(Key, "Key");
    f.Integer(AlignHorizontal);
    f.Integer(AlignVertical);
    f.Integer(Hor);
    f.Integer(Ver);
    Aspect.PutInFile(f);
    PutFields(f);
}

void PageObject::GetFromFile(RecordReader& f)
{
    f.Boolean(Filled, "Filled");
    f.Integer(Index, "Index");
    f.Text(Key, "Key");
    // The scope opens only after Key is read, because its label names the key. Filled and Index
    // are therefore read outside it.
    const RecordReader::Scope scope(f, "object '" + Key + "'");
    f.Integer(AlignHorizontal, "AlignHorizontal");
    f.Integer(AlignVertical, "AlignVertical");
    f.Integer(Hor, "Hor");
    f.Integer(Ver, "Ver");
    Aspect.GetFromFile(f);
    GetFields(f);
}

void PageObject::GetFromFile_v2x(RecordReader& f, bool /*bPack*/)
{
    f.Boolean(Filled, "Filled");
    f.Integer(Index, "Index");
    f.Text(Key, "Key");
    const RecordReader::Scope scope(f, "object '" + Key + "'");
    f.Integer(AlignHorizontal, "AlignHorizontal");
    f.Integer(AlignVertical, "AlignVertical");
    std::int32_t sizeCode = -1;
    f.Long(sizeCode, "size code");
    // The size code gives the span; any other value leaves Hor and Ver as they were.
    switch (sizeCode) {
    case 0: Hor = 1, Ver = 1; break;
    // Code 1 spans two columns by one row, and code 2 the reverse, one column by two rows.
    case 1: Hor = 2, Ver = 1; break;
    case 2: Hor = 1, Ver = 2; break;
    case 3: Hor = 2, Ver = 2; break;
    default: break;
    }
    Aspect.GetFromFile(f);
    GetOlderFields(f);
}

bool PageObject::BuildHTML(const classSite& /*oSite*/, const classPage& /*oPage*/)
{
    return false;
}

void PageObject::MakeWholePageObject()
{
    Filled = true;
    Index = 0;
    // For a slide show, kind 6, the key becomes "6_00".
    Key = std::to_string(ObjType()) + "_00";
    AlignHorizontal = 1;
    AlignVertical = 1;
    Hor = 1;
    Ver = 1;
    Aspect = classAspect();
}

}  // namespace pagestead
