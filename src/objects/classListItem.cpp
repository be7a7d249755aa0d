/*
 * Reads and writes one image browser entry: three texts, then the entry's link record, in the same
 * order in both directions.
 */
#include "objects/classListItem.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"

namespace pagestead {

void classListItem::PutInFile(RecordWriter& f) const
{
    f.Text(FileName, "ListItem.FileName");
    f.Text(Title, "ListItem.Title");
    f.Text(Description, "ListItem.Description");
    Link.PutInFile(f);
}

void classListItem::GetFromFile(RecordReader& f)
{
    f.Text(FileName, "ListItem.FileName");
    f.Text(Title, "ListItem.Title");
    f.Text(Description, "ListItem.Description");
    Link.GetFromFile(f);
}

}  // namespace pagestead
