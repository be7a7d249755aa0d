#pragma once

#include "document/KeyedList.h"
#include "objects/PageObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pagestead {

class classSite;
class RecordReader;
class RecordWriter;

// An entry of the site map: a page (generated as Key + ".html") or a menu level. A page
// lays its objects out on a grid of Rows by Cols cells; cell number = row * Cols + column.
class classPage {
public:
    std::string Key;
    std::string Parent;  // Key of the containing level, or "Menu" on the first level
    std::int16_t Index = 0;
    std::string Title;
    bool Child = false;               // true for a page, false for a menu level
    bool Hidden = false;              // generated but left out of the menu
    std::int16_t MainEffect = 0;      // 0 none, 1 fade, 2 to 25 reveal transitions
    std::int16_t MainEffectTime = 3;  // half seconds
    std::int16_t TitleEffect = 0;     // stored, not generated
    std::int16_t Rows = 2;
    std::int16_t Cols = 2;
    KeyedList<PageObject> Objects;

    bool operator==(const classPage&) const = default;

    // A new, empty object of the class of the kind code, not added to Objects; nothing
    // for an unknown code.
    static std::unique_ptr<PageObject> CreateNewObject(std::int32_t eObjType);

    bool ObjectExist(std::string_view sKey) const { return Objects.Exists(sKey); }

    // The width in pixels the object's content may take: its share of the page width
    // (10-pixel gaps between and around the cells), rounded to the nearest whole number
    // with halves to even, minus its frame.
    int GetObjectWidth(const classSite& oSite, const PageObject& oObj) const;

    // The page's grid as HTML: every filled object in an absolutely placed box of a
    // relatively placed page box; "" when no object is filled. In a preview build only the
    // objects marked ReBuild (or all, when the page width changed) generate again.
    // Defined by the generator.
    std::string BuildHTML(const classSite& oSite);
    // The texts BuildHTML is going to measure, added to jobs.
    void AddMeasureJobs(const classSite& oSite, std::vector<TextMeasurer::Job>& jobs) const;

    // The first filled object, in list order, whose top-left cell is n; nothing if none.
    PageObject* ObjectAtCell(int n) const;

    // The smallest page records: empty texts and no objects.
    static constexpr std::size_t MIN_RECORD_BYTES = 4 + 4 + 2 + 4 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2;
    static constexpr std::size_t MIN_OLDER_RECORD_BYTES = 4 + 4 + 2 + 4 + 2 + 4 + 2 + 2 + 2;

    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
    void GetFromFile_v2x(RecordReader& f, bool bPack);

private:
    // The object count and the objects, each after its kind code.
    void GetObjectList(RecordReader& f, bool older, bool bPack);
    // Reads one object of the kind just read and adds it under its key; an unknown kind
    // or a key already on the page fails the read.
    void ReadObject(RecordReader& f, std::int32_t kind, bool older, bool bPack);
};

}  // namespace pagestead
