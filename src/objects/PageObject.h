#pragma once

#include "document/classAspect.h"
#include "objects/BuildServices.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace pagestead {

class RecordReader;
class RecordWriter;
class classPage;
class classSite;

// Object kind codes: stored before each object record and answered by ObjType().
enum ObjKind : std::int32_t {
    OBJ_TEXT = 0,
    OBJ_IMAGE = 1,
    OBJ_FLASH = 2,
    OBJ_VIDEO = 3,
    OBJ_TABLE = 4,
    OBJ_BROWSER = 5,
    OBJ_SLIDESHOW = 6,
};

template <class Derived, std::int32_t KIND>
class PageObjectOf;

// What the page, the layout and the editors ask of every object that fills page cells.
class PageObject {
public:
    virtual ~PageObject() = default;

    virtual std::int32_t ObjType() const = 0;

    // The record prefix, stored by every kind.
    bool Filled = false;
    std::int16_t Index = 0;  // cell number of the top-left cell: row * Cols + column
    std::string Key;
    std::int16_t AlignHorizontal = 1;  // 0 left, 1 center, 2 right
    std::int16_t AlignVertical = 1;    // 0 top, 1 middle, 2 bottom
    std::int16_t Hor = 0;              // columns spanned
    std::int16_t Ver = 0;              // rows spanned
    classAspect Aspect;

    // Not stored: the result of the last build.
    std::int16_t Height_Content = 0;  // pixels
    std::string HTMLCode;
    bool ReBuild = true;

    // Produces HTMLCode and Height_Content for this site and page and writes or copies
    // every file the HTML refers to; true when the object was built without an error.
    // A kind whose generation is not there yet builds nothing and answers false.
    virtual bool BuildHTML(const classSite& oSite, const classPage& oPage);

    // The texts BuildHTML will measure, for the measurer to lay out ahead.
    virtual void AddMeasureJobs(const classSite& oSite, const classPage& oPage,
                                std::vector<TextMeasurer::Job>& jobs) const
    {
        (void)oSite, (void)oPage, (void)jobs;
    }

    // The record: the prefix, then the kind's own fields.
    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
    // The record of formats 2 and 2P: the older prefix, whose size code gives the span,
    // then the kind's older fields. The image browser and the slide show were whole pages
    // then and have no prefix; bPack is the format 2P flag.
    virtual void GetFromFile_v2x(RecordReader& f, bool bPack);

    // Makes this object a copy of source, an object of the same class, keeping its own
    // Index, Key and Height_Content; the copy starts with no HTML and ReBuild true.
    // Objects of another class are left alone.
    virtual void CopyProperties(const PageObject& source) = 0;

    // Compares every field, the kind's own included.
    virtual bool IsEqual(const PageObject& other) const = 0;

    // The smallest record of the current format: the prefix with an empty key and title.
    static constexpr std::size_t MIN_PREFIX_BYTES = 2 + 2 + 4 + 2 + 2 + 2 + 2 + 42;

protected:
    template <class Derived, std::int32_t KIND>
    friend class PageObjectOf;

    PageObject() = default;
    // Compares the common fields only: the kinds' own comparisons build on it. Callers
    // compare objects with IsEqual.
    bool operator==(const PageObject&) const = default;
    PageObject(const PageObject&) = default;
    PageObject& operator=(const PageObject&) = default;

    virtual void PutFields(RecordWriter& f) const = 0;
    virtual void GetFields(RecordReader& f) = 0;
    // The kind's fields after the older prefix; by default the same as the current ones.
    virtual void GetOlderFields(RecordReader& f) { GetFields(f); }

    // What the older whole-page readers do first: a filled 1 by 1 object in cell 0 with
    // the key made of its kind code and "_00".
    void MakeWholePageObject();
};

// The kind code and the copying and comparing that every class does the same way.
template <class Derived, std::int32_t KIND>
class PageObjectOf : public PageObject {
public:
    static constexpr std::int32_t KIND_CODE = KIND;

    std::int32_t ObjType() const override { return KIND; }

    void CopyProperties(const PageObject& source) override
    {
        const auto* from = dynamic_cast<const Derived*>(&source);
        if (!from || from == this)
            return;
        const std::int16_t index = Index;
        std::string key = std::move(Key);
        const std::int16_t height = Height_Content;
        static_cast<Derived&>(*this) = *from;
        Index = index;
        Key = std::move(key);
        Height_Content = height;
        HTMLCode.clear();
        ReBuild = true;
    }

    bool IsEqual(const PageObject& other) const override
    {
        const auto* that = dynamic_cast<const Derived*>(&other);
        return that && static_cast<const Derived&>(*this) == *that;
    }

protected:
    friend Derived;
    bool operator==(const PageObjectOf&) const = default;
};

// Lists of objects compare their entries field by field.
inline bool ItemsEqual(const PageObject& a, const PageObject& b)
{
    return a.IsEqual(b);
}

}  // namespace pagestead
