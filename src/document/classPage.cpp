/*
 * Writes and reads one page record with its objects, in the current layout and in the two older
 * ones, and works out an object's width on the page grid. PutInFile writes the page fields and
 * then each object after its kind code. GetFromFile reads them back in the same order.
 * GetFromFile_v2x reads an older record whose layout mode sets Rows and Cols. Both readers pass
 * the objects to GetObjectList or ReadObject, which build each one through CreateNewObject and add
 * it to Objects under its key. A read stops once the reader reports a failure, and objects added
 * before it stay.
 */
#include "document/classPage.h"

#include "document/DocumentCheck.h"
#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "document/classSite.h"
#include "objects/ObjectFactory.h"

#include <cmath>

namespace pagestead {

std::unique_ptr<PageObject> classPage::CreateNewObject(std::int32_t eObjType)
{
    return CreateObjectOfKind(eObjType);
}

int classPage::GetObjectWidth(const classSite& oSite, const PageObject& oObj) const
{
    // Without this guard a grid of zero columns would divide by zero below.
    if (Cols < 1)
        return 0;
    const double pageWidth = oSite.GetPageWidth();
    // Hor cells plus the gaps between them: for a page width of 606 and Cols 2, one cell is (606 -
    // 20 - 10) / 2 = 288. Hor 1 then gives 288, and Hor 2 gives 10 + 576 = 586, the whole width
    // less the two outer gaps, before the frame width is taken off.
    const double width = 10.0 * (oObj.Hor - 1) + oObj.Hor * (pageWidth - 10.0 * Cols - 10.0) / Cols;
    return static_cast<int>(std::nearbyint(width)) - oObj.Aspect.GetWidth();
}

PageObject* classPage::ObjectAtCell(int n) const
{
    for (auto& object : Objects) {
        if (object.Index == n && object.Filled)
            return &object;
    }
    return nullptr;
}

void classPage::PutInFile(RecordWriter& f) const
{
    // The writer's scope opens first, since Key is already known; the readers below read Key
    // before opening theirs so that their error context can name the page.
    const RecordWriter::Scope scope(f, "page '" + Key + "'");
    f.Text(Key, "Key");
    f.Text(Parent, "Parent");
    f.Integer(Index);
    f.Text(Title, "Title");
    f.Boolean(Child);
    f.Integer(MainEffect);
    f.Integer(MainEffectTime);
    f.Integer(TitleEffect);
    f.Boolean(Hidden);
    f.Integer(Rows);
    f.Integer(Cols);
    f.Count(Objects.size(), "object count");
    for (const auto& object : Objects) {
        // The kind code goes before each object so that GetObjectList can create the right class
        // before the object's own fields are read.
        f.Long(object.ObjType());
        object.PutInFile(f);
    }
}

void classPage::GetFromFile(RecordReader& f)
{
    f.Text(Key, "Key");
    const RecordReader::Scope scope(f, "page '" + ShortText(Key) + "'");
    f.Text(Parent, "Parent");
    f.Integer(Index, "Index");
    f.Text(Title, "Title");
    f.Boolean(Child, "Child");
    f.Integer(MainEffect, "MainEffect");
    f.Integer(MainEffectTime, "MainEffectTime");
    f.Integer(TitleEffect, "TitleEffect");
    f.Boolean(Hidden, "Hidden");
    f.Integer(Rows, "Rows");
    f.Integer(Cols, "Cols");
    GetObjectList(f, false, false);
}

void classPage::GetFromFile_v2x(RecordReader& f, bool bPack)
{
    f.Text(Key, "Key");
    const RecordReader::Scope scope(f, "page '" + ShortText(Key) + "'");
    f.Text(Parent, "Parent");
    f.Integer(Index, "Index");
    f.Text(Title, "Title");
    f.Boolean(Child, "Child");
    std::int32_t mode = 0;
    f.Long(mode, "layout mode");
    f.Integer(MainEffect, "MainEffect");
    f.Integer(MainEffectTime, "MainEffectTime");
    f.Integer(TitleEffect, "TitleEffect");
    // Only the packed older format stores Hidden; in the other older format it keeps its default.
    if (bPack)
        f.Boolean(Hidden, "Hidden");
    if (!f.ok())
        return;

    // The layout mode sets the grid: modes 1 to 9 hold an object list, 10 a whole-page
    // image browser, 11 a whole-page slide show; any other mode keeps the 2 by 2 grid and
    // holds nothing.
    struct Grid {
        std::int16_t rows;
        std::int16_t cols;
    };
    static constexpr Grid MODES[] = {{1, 1}, {1, 2}, {2, 1}, {1, 3}, {3, 1}, {2, 2},
                                     {2, 3}, {3, 2}, {3, 3}, {1, 1}, {1, 1}};
    if (mode < 1 || mode > 11)
        return;
    // mode - 1 indexes MODES: mode 8 gives 3 rows by 2 columns, and mode 10 or 11 a single 1 by 1
    // cell.
    Rows = MODES[mode - 1].rows;
    Cols = MODES[mode - 1].cols;
    if (mode == 10) {
        // These two modes store exactly one object, with no count and no kind code before it.
        ReadObject(f, OBJ_BROWSER, true, bPack);
    } else if (mode == 11) {
        ReadObject(f, OBJ_SLIDESHOW, true, bPack);
    } else {
        GetObjectList(f, true, bPack);
    }
}

void classPage::GetObjectList(RecordReader& f, bool older, bool bPack)
{
    // The smallest object: a kind code and the prefix, or in the older formats a kind code
    // and a whole-page slide show of no pictures.
    const std::size_t count = f.Count("object count", 4 + (older ? 20 : PageObject::MIN_PREFIX_BYTES));
    for (std::size_t i = 0; i < count && f.ok(); ++i) {
        std::int32_t kind = 0;
        f.Long(kind, "object kind");
        ReadObject(f, kind, older, bPack);
    }
}

void classPage::ReadObject(RecordReader& f, std::int32_t kind, bool older, bool bPack)
{
    if (!f.ok())
        return;
    auto object = CreateNewObject(kind);
    if (!object) {
        f.Fail(ERR_OBJECT_NOT_SET, "Unknown object kind " + std::to_string(kind));
        return;
    }
    if (older)
        object->GetFromFile_v2x(f, bPack);
    else
        object->GetFromFile(f);
    if (!f.ok())
        return;
    const std::string key = object->Key;
    // The object is added only after a successful read, so a half-read object never reaches
    // Objects; Add refusing the key means another object on this page already has it.
    if (!Objects.Add(key, std::move(object)))
        f.Fail(ERR_DUPLICATE_KEY, "A second object with the key '" + ShortText(key) + "'");
}

}  // namespace pagestead
