/*
 * Converts a classSite document to and from its JSON project form, and refuses any JSON it cannot
 * take whole. Each record type has one Fields (or KindFields) list, and both Writer and Reader run
 * it: Writer fills a JSON object, and Reader takes the same keys out of one, refusing wrong types,
 * out-of-range integers, over-long lists and keys that no field took. Text is read through
 * SiteFromJsonText, which checks the size and runs JsonScan over the text before any tree is
 * built, then parses it, then calls SiteFromJson, which reads the records and last runs
 * CheckDocument. Every refusal carries the dotted JSON path of its place, such as
 * site.Pages[2].Objects[0].Hor, and ends as the one error text.
 */
#include "document/JsonProject.h"

#include "document/DocumentCheck.h"
#include "document/classSite.h"
#include "objects/classObjBrowser.h"
#include "objects/classObjFlash.h"
#include "objects/classObjImage.h"
#include "objects/classObjSlideShow.h"
#include "objects/classObjText.h"
#include "objects/classObjVideo.h"
#include "table/classObjTable.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace pagestead {
namespace {

// A refusal of the JSON: where and what. Thrown and caught inside this file only.
struct Refusal {
    // The dotted place in the JSON, such as "site.Pages[2].Key"; it is empty for the top level,
    // which Message shows as "(top level)".
    std::string path;
    std::string message;
};

// The most entries a list of the project file holds: its count is an Integer.
constexpr std::size_t MAX_LIST_SIZE = 32767;

// Joins a key onto a path; at the top level the key stands alone: ("", "site") gives "site", and
// ("site", "Title") gives "site.Title".
std::string ChildPath(const std::string& path, std::string_view key)
{
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Adds a list position: ("site.Pages", 2) gives "site.Pages[2]".
std::string ElementPath(const std::string& path, std::size_t i)
{
    return path + "[" + std::to_string(i) + "]";
}

// The value as the messages quote it: scalars as written, shortened on a character
// boundary; lists and objects by their kind.
std::string Describe(const Json& value)
{
    if (value.is_array())
        return "a list";
    if (value.is_object())
        return "an object";
    std::string text = value.dump();
    constexpr std::size_t MAX_QUOTE = 40;
    if (text.size() > MAX_QUOTE) {
        // Steps back while the byte at the cut is a UTF-8 continuation byte (10xxxxxx), so the cut
        // falls at the start of a character: if a two-byte character takes bytes 39 and 40, the
        // cut moves from 40 to 39.
        std::size_t cut = MAX_QUOTE;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text = text.substr(0, cut) + "...";
    }
    return text;
}

// Unwinds the whole read by throwing; SiteFromJson catches the Refusal and turns it into the error
// text. JsonScan never throws and has its own Refuse, which only records the message.
[[noreturn]] void Refuse(const std::string& path, std::string message)
{
    throw Refusal{path, std::move(message)};
}

[[noreturn]] void RefuseValue(const std::string& path, const std::string& expected, const Json& found)
{
    Refuse(path, "expected " + expected + ", found " + Describe(found));
}

template <std::integral T>
T IntegerIn(const Json& value, const std::string& path)
{
    constexpr auto LOW = std::numeric_limits<T>::min();
    constexpr auto HIGH = std::numeric_limits<T>::max();
    // Only JSON integers: a number written with a fraction or an exponent is refused.
    if (value.is_number_unsigned()) {
        // The parser keeps a non-negative integer as unsigned and a negative one as signed, so
        // each kind is range-checked in its own width: 40000 read as std::int16_t passes
        // is_number_unsigned but fails the bound 32767.
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(HIGH))
            return static_cast<T>(n);
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= LOW && n <= HIGH)
            return static_cast<T>(n);
    }
    // Reached for an out-of-range integer and for any other value (a fraction, a text, a boolean,
    // null); with std::int16_t it reads "expected an integer from -32768 to 32767, found 40000".
    RefuseValue(path, "an integer from " + std::to_string(LOW) + " to " + std::to_string(HIGH), value);
}

std::string_view FormatName(ProjectFormat format)
{
    // These are the three names SiteFromJson accepts for "format"; a value outside the three cases
    // falls through to "3".
    switch (format) {
    case ProjectFormat::Current: return "3";
    case ProjectFormat::Packed: return "2P";
    case ProjectFormat::Oldest: return "2";
    }
    return "3";
}

// Whether a font carries "Underline" in its JSON form (only a table cell's font does).
enum class Underline { Without, With };

// Strips const from T, so one Fields list matches both the const records Writer is given and the
// mutable ones Reader fills.
template <class T, class U>
concept Is = std::same_as<std::remove_const_t<T>, U>;

// The record field lists. Each record's fields are listed once, in record order, in one
// function that both directions run: Writer puts each field into a JSON object, Reader
// takes it out of one, so that the two directions cannot disagree.

class Reader;
class Writer;

// Declared ahead so that the members of Writer and Reader below, which handle pages, objects and
// cells, can name these lists before their bodies appear.
template <class V, class R>
requires Is<R, classPage>
void Fields(V& v, R& page);

template <class V, class R>
requires Is<R, PageObject>
void Fields(V& v, R& object);

template <class V, class R>
requires Is<R, TableCell>
void Fields(V& v, R& cell);

// Declared ahead because Reader::Objects, an ordinary member function, calls it as soon as a table
// has been read.
void CheckTable(const classObjTable& table, const std::string& path);

// Writes each field into m_json under its name. Each nested record, each entry of a record list,
// each page, each object and each cell gets a fresh JSON object, filled by another Writer through
// Object.
class Writer {
public:
    explicit Writer(Json& json) : m_json(json) {}

    // Each overload assigns the value as it stands; nothing is range-checked on the way out.
    void Field(const char* name, const std::int16_t& value) { m_json[name] = value; }
    void Field(const char* name, const std::int32_t& value) { m_json[name] = value; }
    void Field(const char* name, const bool& value) { m_json[name] = value; }
    void Field(const char* name, const std::string& value) { m_json[name] = value; }
    void Field(const char* name, const std::vector<std::string>& values) { m_json[name] = values; }
    void Edges(const char* name, const std::vector<std::int16_t>& edges) { m_json[name] = edges; }

    void Field(const char* name, const Font& font, Underline underline = Underline::Without)
    {
        // Only Name, Size, Bold, Italic and, for a table cell, Underline are written, so reading
        // leaves Strikethrough and Charset as the target font had them, and Weight changes only
        // through SetBold. Size 8.0 is written as 8 and 8.5 as 8.5; the 1e15 bound keeps the cast
        // inside std::int64_t.
        Json json = Json::object();
        json["Name"] = font.Name;
        // Whole sizes are written as integers, so that the usual font reads as it is typed.
        if (std::trunc(font.Size) == font.Size && std::abs(font.Size) < 1e15)
            json["Size"] = static_cast<std::int64_t>(font.Size);
        else
            json["Size"] = font.Size;
        json["Bold"] = font.Bold;
        json["Italic"] = font.Italic;
        if (underline == Underline::With)
            json["Underline"] = font.Underline;
        m_json[name] = std::move(json);
    }

    // Writes the kind code the object reports; Reader::Objects reads this code before anything
    // else of the object, because it chooses the class.
    void ObjType(const PageObject& object) { m_json["ObjType"] = object.ObjType(); }

    template <class T>
    void Record(const char* name, const T& record)
    {
        m_json[name] = Object(record);
    }

    template <class T>
    void Records(const char* name, const std::vector<T>& records)
    {
        Json list = Json::array();
        for (const auto& record : records)
            list.push_back(Object(record));
        m_json[name] = std::move(list);
    }

    // Only Reader uses the home page key, to check pages against it; here the pages are written in
    // list order.
    void Pages(const char* name, const KeyedList<classPage>& pages, const std::string& /*homeKey*/)
    {
        Json list = Json::array();
        for (const auto& page : pages)
            list.push_back(Object(page));
        m_json[name] = std::move(list);
    }

    void Objects(const char* name, const KeyedList<PageObject>& objects)
    {
        Json list = Json::array();
        for (const auto& object : objects)
            list.push_back(Object(object));
        m_json[name] = std::move(list);
    }

    void Cells(const char* name, const TableGrid& grid)
    {
        Json rows = Json::array();
        // Cells is one flat list, written row by row. The step is at least 1, so a grid with Cols
        // 0 cannot loop forever. Six cells with 3 columns give two rows, [0..2] and [3..5]; a
        // count that is not a multiple of the columns leaves a shorter last row.
        const auto cols = static_cast<std::size_t>(std::max(grid.Cols(), 1));
        for (std::size_t first = 0; first < grid.Cells.size(); first += cols) {
            Json row = Json::array();
            for (std::size_t i = first; i < std::min(first + cols, grid.Cells.size()); ++i)
                row.push_back(Object(grid.Cells[i]));
            rows.push_back(std::move(row));
        }
        m_json[name] = std::move(rows);
    }

    // Runs the record's field list through a new Writer over an empty object and returns that
    // object; every nested record is written this way.
    template <class T>
    static Json Object(const T& record)
    {
        Json json = Json::object();
        Writer writer(json);
        Fields(writer, record);
        return json;
    }

private:
    Json& m_json;
};

// Reads one JSON object into one record. Each Field takes its key if it is present and checks its
// type and range; a key left absent keeps the record's current value. Finish then refuses any key
// that no field took. Each nested record gets its own Reader, path and taken set.
class Reader {
public:
    Reader(const Json& json, std::string path) : m_json(json), m_path(std::move(path))
    {
        // Every Reader stands on an object, so Take and Finish can look up members without further
        // checks.
        if (!json.is_object())
            RefuseValue(m_path, "an object", json);
    }

    void Field(const char* name, std::int16_t& value)
    {
        // An absent key leaves the value as it is, so a record read from sparse JSON keeps its
        // defaults.
        if (const Json* json = Take(name))
            value = IntegerIn<std::int16_t>(*json, ChildPath(m_path, name));
    }

    void Field(const char* name, std::int32_t& value)
    {
        if (const Json* json = Take(name))
            value = IntegerIn<std::int32_t>(*json, ChildPath(m_path, name));
    }

    void Field(const char* name, bool& value)
    {
        if (const Json* json = Take(name)) {
            // Only true and false are taken; 0, 1 and "true" are refused.
            if (!json->is_boolean())
                RefuseValue(ChildPath(m_path, name), "true or false", *json);
            value = json->get<bool>();
        }
    }

    void Field(const char* name, std::string& value)
    {
        if (const Json* json = Take(name))
            value = Text(*json, ChildPath(m_path, name));
    }

    void Field(const char* name, std::vector<std::string>& values)
    {
        const Json* list = List(name);
        if (!list)
            return;
        // The texts are gathered first and then replace the whole list at once; a refusal partway
        // through throws out of the read.
        std::vector<std::string> read;
        for (std::size_t i = 0; i < list->size(); ++i)
            read.push_back(Text((*list)[i], ElementPath(ChildPath(m_path, name), i)));
        values = std::move(read);
    }

    // An edge list: at least two edges, the first 0, each greater than the one before.
    void Edges(const char* name, std::vector<std::int16_t>& edges)
    {
        const Json* list = List(name);
        if (!list)
            return;
        const std::string path = ChildPath(m_path, name);
        std::vector<std::int16_t> read;
        // Each edge is checked as it is read, so the refusal names the first bad position: [0, 10,
        // 10] is refused at [2], and [5, 10] at [0].
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = ElementPath(path, i);
            read.push_back(IntegerIn<std::int16_t>((*list)[i], at));
            if (i == 0 && read[0] != 0)
                Refuse(at, "the first edge must be 0");
            if (i > 0 && read[i] <= read[i - 1])
                Refuse(at, "each edge must be greater than the one before");
        }
        // An empty list or a one-edge list passes the loop and is refused here; an absent key
        // keeps the edges the table had.
        if (read.size() < 2)
            Refuse(path, "expected at least 2 edges (a table has at least one row and one column)");
        edges = std::move(read);
    }

    void Field(const char* name, Font& font, Underline underline = Underline::Without)
    {
        // A font is a nested object read by its own Reader, so its inner Finish refuses any key it
        // does not know, such as Underline outside a table cell.
        const Json* json = Take(name);
        if (!json)
            return;
        Reader reader(*json, ChildPath(m_path, name));
        reader.Field("Name", font.Name);
        if (const Json* size = reader.Take("Size")) {
            // Unlike the integer fields, Size may be any JSON number, fractions included, as long
            // as it lies in the 16-bit range.
            if (!size->is_number() || size->get<double>() < -32768.0 || size->get<double>() > 32767.0)
                RefuseValue(ChildPath(reader.m_path, "Size"), "a number from -32768 to 32767", *size);
            font.Size = size->get<double>();
        }
        // SetBold runs only when Bold changes, so Weight moves to 700 or 400 with a changed Bold
        // and is left alone otherwise.
        bool bold = font.Bold;
        reader.Field("Bold", bold);
        if (bold != font.Bold)
            font.SetBold(bold);
        reader.Field("Italic", font.Italic);
        if (underline == Underline::With)
            reader.Field("Underline", font.Underline);
        reader.Finish();
    }

    // The kind was read before the object was made; here it is only marked as known.
    void ObjType(const PageObject& /*object*/) { Take("ObjType"); }

    template <class T>
    void Record(const char* name, T& record)
    {
        // An absent record keeps its current contents; a present one is read field by field into
        // the record, not swapped for a new one.
        if (const Json* json = Take(name))
            Read(*json, ChildPath(m_path, name), record);
    }

    template <class T>
    void Records(const char* name, std::vector<T>& records)
    {
        const Json* list = List(name);
        if (!list)
            return;
        // A present list replaces the vector whole: each entry starts as a default-constructed
        // record and takes only the keys its JSON gives.
        std::vector<T> read(list->size());
        for (std::size_t i = 0; i < list->size(); ++i)
            Read((*list)[i], ElementPath(ChildPath(m_path, name), i), read[i]);
        records = std::move(read);
    }

    void Pages(const char* name, KeyedList<classPage>& pages, const std::string& homeKey)
    {
        const Json* list = List(name);
        if (!list)
            return;
        // Pages are added to the existing list rather than replacing it; each page is read in full
        // before its key is checked.
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string path = ElementPath(ChildPath(m_path, name), i);
            auto page = std::make_unique<classPage>();
            Read((*list)[i], path, *page);
            const std::string key = page->Key;
            // homeKey is the home page's key as read just before, because the site's field list
            // reads HomePage before Pages; SameKey decides what counts as the same key.
            if (SameKey(key, homeKey))
                Refuse(ChildPath(path, "Key"), "'" + ShortText(key) + "' is the key of the home page");
            // A false result from Add is taken to mean a second page with the same key.
            if (!pages.Add(key, std::move(page)))
                Refuse(ChildPath(path, "Key"), "a second page with the key '" + ShortText(key) + "'");
        }
    }

    void Objects(const char* name, KeyedList<PageObject>& objects)
    {
        const Json* list = List(name);
        if (!list)
            return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& json = (*list)[i];
            const std::string path = ElementPath(ChildPath(m_path, name), i);
            if (!json.is_object())
                RefuseValue(path, "an object", json);
            // The kind decides which class is made, so it is found by hand before any Reader
            // exists; it is range-checked here as an Int32, and CreateNewObject then decides
            // whether it names a known kind.
            const auto kind = json.find("ObjType");
            if (kind == json.end())
                Refuse(path, "missing ObjType (the object's kind, 0 to 6)");
            const std::string kindPath = ChildPath(path, "ObjType");
            const auto code = IntegerIn<std::int32_t>(*kind, kindPath);
            // A null result means the code names no kind.
            auto object = classPage::CreateNewObject(code);
            if (!object)
                Refuse(kindPath, "unknown object kind " + std::to_string(code) + " (the kinds are 0 to 6)");
            Read(json, path, *object);
            // Table grids and links are checked only once the whole object has been read, edges,
            // cells and links included.
            if (const auto* table = dynamic_cast<const classObjTable*>(object.get()))
                CheckTable(*table, path);
            const std::string key = object->Key;
            if (!objects.Add(key, std::move(object)))
                Refuse(ChildPath(path, "Key"), "a second object with the key '" + ShortText(key) + "'");
        }
    }

    // Rows outer; the edges are read first and give the shape.
    void Cells(const char* name, TableGrid& grid)
    {
        const std::string path = ChildPath(m_path, name);
        // The table's field list reads the edges before Cells, so the shape here comes from the
        // edges just read, or from the grid's own edges when those keys were absent.
        const auto rows = static_cast<std::size_t>(grid.Rows());
        const auto cols = static_cast<std::size_t>(grid.Cols());
        const std::string shape = std::to_string(rows) + " row" + (rows == 1 ? "" : "s") + " of " +
                                  std::to_string(cols) + " cell" + (cols == 1 ? "" : "s");
        const Json* list = List(name);
        // Without a Cells key, the grid keeps its present cells only if their count still fits the
        // shape, so new edges given without cells are refused.
        if (!list) {
            if (grid.Cells.size() != rows * cols)
                Refuse(path, "missing; RowEdges and ColEdges make " + shape);
            return;
        }
        if (list->size() != rows)
            Refuse(path, "expected " + shape + " (from RowEdges and ColEdges), found " + std::to_string(list->size()) +
                             " row" + (list->size() == 1 ? "" : "s"));
        // Cells are stored row after row: in a 3-column grid, row 1, column 2 is cells[1 * 3 + 2]
        // = cells[5].
        std::vector<TableCell> cells(rows * cols);
        for (std::size_t r = 0; r < rows; ++r) {
            const Json& row = (*list)[r];
            const std::string rowPath = ElementPath(path, r);
            if (!row.is_array())
                RefuseValue(rowPath, "a list of " + std::to_string(cols) + " cells", row);
            if (row.size() != cols)
                Refuse(rowPath, "expected " + std::to_string(cols) + " cell" + (cols == 1 ? "" : "s") +
                                    " (from ColEdges), found " + std::to_string(row.size()));
            for (std::size_t c = 0; c < cols; ++c)
                Read(row[c], ElementPath(rowPath, c), cells[r * cols + c]);
        }
        grid.Cells = std::move(cells);
    }

    // Refuses the keys that no field took.
    void Finish() const
    {
        // Collects every key of this object that Take never marked, in the object's own iteration
        // order.
        std::vector<std::string> unknown;
        for (const auto& [key, value] : m_json.items()) {
            if (!m_taken.contains(key))
                unknown.push_back("\"" + ShortText(key) + "\"");
        }
        if (unknown.empty())
            return;
        // A few are named; a message never grows with the text.
        constexpr std::size_t NAMED = 5;
        std::string list;
        for (std::size_t i = 0; i < std::min(unknown.size(), NAMED); ++i)
            list += (list.empty() ? "" : ", ") + unknown[i];
        // With 7 unknown keys, 5 are named and the message ends "and 2 more".
        if (unknown.size() > NAMED)
            list += " and " + std::to_string(unknown.size() - NAMED) + " more";
        Refuse(m_path, (unknown.size() == 1 ? "unknown key " : "unknown keys ") + list);
    }

    const Json* Take(const char* name)
    {
        // Only keys that are found get marked; Finish treats every other key of the object as
        // unknown.
        const auto it = m_json.find(name);
        if (it == m_json.end())
            return nullptr;
        m_taken.insert(name);
        return &*it;
    }

private:
    template <class T>
    static void Read(const Json& json, const std::string& path, T& record)
    {
        // Each record gets a fresh Reader, so the taken keys of one nested object never hide the
        // unknown keys of another.
        Reader reader(json, path);
        Fields(reader, record);
        reader.Finish();
    }

    static std::string Text(const Json& json, const std::string& path)
    {
        // Only strings are taken; a number where a text is expected is refused, not converted.
        if (!json.is_string())
            RefuseValue(path, "a text", json);
        return json.get<std::string>();
    }

    // Every list of the project file is stored with an Integer count.
    const Json* List(const char* name)
    {
        // Refuses a value that is not a list, and a list longer than MAX_LIST_SIZE, before any
        // entry is read, so an oversized list is never built.
        const Json* json = Take(name);
        if (json && !json->is_array())
            RefuseValue(ChildPath(m_path, name), "a list", *json);
        if (json && json->size() > MAX_LIST_SIZE)
            Refuse(ChildPath(m_path, name), std::to_string(json->size()) + " entries, more than the " +
                                                std::to_string(MAX_LIST_SIZE) + " a project file can hold");
        return json;
    }

    const Json& m_json;
    std::string m_path;
    // The keys marked by Take in this object; Finish checks each of the object's keys against this
    // set.
    std::set<std::string, std::less<>> m_taken;
};

// The field lists, in record order.

template <class V, class R>
requires Is<R, classLink>
void Fields(V& v, R& link)
{
    // Field order here is the order of both the write and the read; in a plain record like this
    // one, each key is read on its own and nothing depends on that order.
    v.Field("Action", link.Action);
    v.Field("Data", link.Data);
    v.Field("Id", link.Id);
    v.Field("Description", link.Description);
    v.Field("BackgColor", link.BackgColor);
    v.Field("TextColor", link.TextColor);
    v.Field("BorderColor", link.BorderColor);
    v.Field("DoFade", link.DoFade);
    v.Field("TextSize", link.TextSize);
}

template <class V, class R>
requires Is<R, classMenu>
void Fields(V& v, R& menu)
{
    v.Field("Custom", menu.Custom);
    v.Field("Width", menu.Width);
    v.Field("BorderWidth", menu.BorderWidth);
    v.Field("BorderColor", menu.BorderColor);
    v.Field("BackColor", menu.BackColor);
    v.Field("BackOverColor", menu.BackOverColor);
    v.Field("FontColor", menu.FontColor);
    v.Field("FontOverColor", menu.FontOverColor);
    v.Field("Font", menu.Font);
    v.Field("ImageSrc", menu.ImageSrc);
    v.Field("Alpha", menu.Alpha);
}

template <class V, class R>
requires Is<R, classCustom>
void Fields(V& v, R& custom)
{
    v.Field("BodyType", custom.BodyType);
    v.Field("BodyImage", custom.BodyImage);
    v.Field("BodyColor", custom.BodyColor);
    v.Field("BodyShadow", custom.BodyShadow);
    v.Field("BodyShadowColor", custom.BodyShadowColor);
    v.Field("TopType", custom.TopType);
    v.Field("TopImage", custom.TopImage);
    v.Field("TopColor", custom.TopColor);
    v.Field("TopFont", custom.TopFont);
    v.Field("TopFontColor", custom.TopFontColor);
    v.Field("TopHeight", custom.TopHeight);
    v.Field("MenuType", custom.MenuType);
    v.Field("MenuImage", custom.MenuImage);
    v.Field("MenuColor", custom.MenuColor);
    v.Field("MainType", custom.MainType);
    v.Field("MainImage", custom.MainImage);
    v.Field("MainColor", custom.MainColor);
    v.Field("MainFont", custom.MainFont);
    v.Field("MainFontColor", custom.MainFontColor);
    v.Field("BottomType", custom.BottomType);
    v.Field("BottomImage", custom.BottomImage);
    v.Field("BottomColor", custom.BottomColor);
    v.Field("BottomFont", custom.BottomFont);
    v.Field("BottomFontColor", custom.BottomFontColor);
    v.Field("BottomHeight", custom.BottomHeight);
}

template <class V, class R>
requires Is<R, classAspect>
void Fields(V& v, R& aspect)
{
    v.Field("BackColorEnabled", aspect.BackColorEnabled);
    v.Field("BackColor", aspect.BackColor);
    v.Field("BorderColor", aspect.BorderColor);
    v.Field("BorderWidth", aspect.BorderWidth);
    v.Field("Title", aspect.Title);
    v.Field("TitleFont", aspect.TitleFont);
    v.Field("TitleBackColorEnabled", aspect.TitleBackColorEnabled);
    v.Field("TitleBackColor", aspect.TitleBackColor);
    v.Field("TitleForeColor", aspect.TitleForeColor);
    v.Field("TitleAlign", aspect.TitleAlign);
}

template <class V, class R>
requires Is<R, classRollOver>
void Fields(V& v, R& rollOver)
{
    v.Field("Enabled", rollOver.Enabled);
    v.Field("Height", rollOver.Height);
    v.Field("Mode", rollOver.Mode);
    v.Field("Direction", rollOver.Direction);
    v.Field("MouseStop", rollOver.MouseStop);
    v.Field("Speed", rollOver.Speed);
}

template <class V, class R>
requires Is<R, classListItem>
void Fields(V& v, R& item)
{
    v.Field("FileName", item.FileName);
    v.Field("Title", item.Title);
    v.Field("Description", item.Description);
    v.Record("Link", item.Link);
}

template <class V, class R>
requires Is<R, TableCell>
void Fields(V& v, R& cell)
{
    v.Field("Text", cell.Text);
    v.Field("LineHeight", cell.LineHeight);
    v.Field("LineCount", cell.LineCount);
    // Only a cell's font carries Underline; every other Font field is read and written without it.
    v.Field("Font", cell.Font, Underline::With);
    v.Field("ForeColor", cell.ForeColor);
    v.Field("BackColor", cell.BackColor);
    v.Field("AlignVertical", cell.AlignVertical);
    v.Field("AlignHorizontal", cell.AlignHorizontal);
    v.Field("SizeHor", cell.SizeHor);
    v.Field("SizeVer", cell.SizeVer);
    v.Field("LinkID", cell.LinkID);
}

template <class V, class R>
requires Is<R, classObjText>
void KindFields(V& v, R& text)
{
    v.Field("Text", text.Text);
    v.Field("HTMLEnabled", text.HTMLEnabled);
    v.Records("Links", text.Links);
    v.Record("RollOver", text.RollOver);
}

template <class V, class R>
requires Is<R, classObjImage>
void KindFields(V& v, R& image)
{
    v.Field("FileName", image.FileName);
    v.Field("Description", image.Description);
    v.Field("JPGFactor", image.JPGFactor);
    v.Field("Shadow", image.Shadow);
    v.Field("ShadowColor", image.ShadowColor);
    v.Record("Link", image.Link);
}

template <class V, class R>
requires Is<R, classObjFlash>
void KindFields(V& v, R& flash)
{
    v.Field("FileName", flash.FileName);
    v.Field("Width", flash.Width);
    v.Field("Height", flash.Height);
}

template <class V, class R>
requires Is<R, classObjVideo>
void KindFields(V& v, R& video)
{
    v.Field("FileName", video.FileName);
    v.Field("Width", video.Width);
    v.Field("Height", video.Height);
    v.Field("DoLoop", video.DoLoop);
    v.Field("ShowControls", video.ShowControls);
}

template <class V, class R>
requires Is<R, classObjTable>
void KindFields(V& v, R& table)
{
    // ColEdges and RowEdges must come before Cells, because Reader::Cells takes the grid's shape
    // from them.
    v.Edges("ColEdges", table.Grid.ColEdges);
    v.Edges("RowEdges", table.Grid.RowEdges);
    v.Cells("Cells", table.Grid);
    v.Field("BorderWidth", table.Grid.BorderWidth);
    v.Field("BorderVisible", table.Grid.BorderVisible);
    v.Field("BorderColor", table.Grid.BorderColor);
    v.Field("Margin", table.Grid.Margin);
    v.Records("Links", table.Links);
}

template <class V, class R>
requires Is<R, classObjBrowser>
void KindFields(V& v, R& browser)
{
    v.Records("ListItem", browser.ListItem);
    v.Field("CreatePopUp", browser.CreatePopUp);
    v.Field("PopWidth", browser.PopWidth);
    v.Field("PopHeight", browser.PopHeight);
    v.Field("ImagePerRow", browser.ImagePerRow);
    v.Field("BorderWidth", browser.BorderWidth);
    v.Field("BackColor", browser.BackColor);
    v.Field("DescriptionColor", browser.DescriptionColor);
    v.Field("PopBgColor", browser.PopBgColor);
    v.Field("PopTxtColor", browser.PopTxtColor);
}

template <class V, class R>
requires Is<R, classObjSlideShow>
void KindFields(V& v, R& show)
{
    v.Field("Images", show.Images);
    v.Field("BorderWidth", show.BorderWidth);
    v.Field("BackColor", show.BackColor);
    v.Field("ForeColor", show.ForeColor);
    v.Field("Width", show.Width);
    v.Field("Height", show.Height);
    v.Field("Effect", show.Effect);
    v.Field("AutoDelay", show.AutoDelay);
    v.Field("EnableFullScreen", show.EnableFullScreen);
    v.Field("AutoStart", show.AutoStart);
}

// The object's class, with the constness of the reference it was reached through.
template <class Kind, class R>
auto& As(R& object)
{
    // Writer passes a const PageObject and gets a const subclass reference back; Reader passes a
    // mutable one and gets a mutable reference. The cast is unchecked, so it rests on ObjType
    // matching the object's class.
    if constexpr (std::is_const_v<R>)
        return static_cast<const Kind&>(object);
    else
        return static_cast<Kind&>(object);
}

template <class V, class R>
requires Is<R, PageObject>
void Fields(V& v, R& object)
{
    // ObjType comes first: Writer writes the kind here, while Reader only marks the key it has
    // already used to make the object.
    v.ObjType(object);
    v.Field("Filled", object.Filled);
    v.Field("Index", object.Index);
    v.Field("Key", object.Key);
    v.Field("AlignHorizontal", object.AlignHorizontal);
    v.Field("AlignVertical", object.AlignVertical);
    v.Field("Hor", object.Hor);
    v.Field("Ver", object.Ver);
    v.Record("Aspect", object.Aspect);
    // A kind code outside these cases adds no kind fields.
    switch (object.ObjType()) {
    case OBJ_TEXT: KindFields(v, As<classObjText>(object)); break;
    case OBJ_IMAGE: KindFields(v, As<classObjImage>(object)); break;
    case OBJ_FLASH: KindFields(v, As<classObjFlash>(object)); break;
    case OBJ_VIDEO: KindFields(v, As<classObjVideo>(object)); break;
    case OBJ_TABLE: KindFields(v, As<classObjTable>(object)); break;
    case OBJ_BROWSER: KindFields(v, As<classObjBrowser>(object)); break;
    case OBJ_SLIDESHOW: KindFields(v, As<classObjSlideShow>(object)); break;
    default: break;
    }
}

template <class V, class R>
requires Is<R, classPage>
void Fields(V& v, R& page)
{
    v.Field("Key", page.Key);
    v.Field("Parent", page.Parent);
    v.Field("Index", page.Index);
    v.Field("Title", page.Title);
    v.Field("Child", page.Child);
    v.Field("Hidden", page.Hidden);
    v.Field("MainEffect", page.MainEffect);
    v.Field("MainEffectTime", page.MainEffectTime);
    v.Field("TitleEffect", page.TitleEffect);
    v.Field("Rows", page.Rows);
    v.Field("Cols", page.Cols);
    // Objects come last; Add in Reader::Objects checks an object's key only against the other
    // objects of this same page.
    v.Objects("Objects", page.Objects);
}

template <class V, class R>
requires Is<R, classSite>
void Fields(V& v, R& site)
{
    v.Field("Title", site.Title);
    v.Field("AuthorName", site.AuthorName);
    v.Field("AuthorEmail", site.AuthorEmail);
    v.Field("Description", site.Description);
    v.Field("Keywords", site.Keywords);
    v.Field("Note", site.Note);
    v.Field("Icon", site.Icon);
    v.Field("StructureType", site.StructureType);
    v.Field("ModelPath", site.ModelPath);
    // The stored folder, not the one a preview build would use.
    std::string exportFolder = site.StoredExportFolder();
    // The folder goes through a local copy: Writer writes it, and Reader overwrites it only when
    // the key is present. Only the mutable side stores it back through SetExportFolder, which a
    // const site could not call.
    v.Field("ExportFolder", exportFolder);
    if constexpr (!std::is_const_v<R>)
        site.SetExportFolder(std::move(exportFolder));
    v.Record("Menu", site.Menu);
    v.Record("Custom", site.Custom);
    v.Field("LinkActiveColor", site.LinkActiveColor);
    v.Field("LinkVisitedColor", site.LinkVisitedColor);
    v.Field("LinkOverColor", site.LinkOverColor);
    v.Field("LinkOverBackColor", site.LinkOverBackColor);
    v.Field("LinkOverBackColorEnabled", site.LinkOverBackColorEnabled);
    v.Field("LinkUnderline", site.LinkUnderline);
    v.Field("FTPAddress", site.FTPAddress);
    v.Field("FTPLogin", site.FTPLogin);
    v.Field("FTPSavePassword", site.FTPSavePassword);
    v.Field("FTPPassword", site.FTPPassword);
    v.Field("FTPFolder", site.FTPFolder);
    // HomePage must be read before Pages, because reading the pages refuses any page that has the
    // home page's key.
    v.Record("HomePage", site.HomePage);
    v.Pages("Pages", site.Pages, site.HomePage.Key);
}

// The invariants of a table grid (the edges were checked as they were read): every cell
// lies in exactly one master cell's rectangle, which lies inside the grid; every link Id
// is used once; every cell's link is one of the table's links.
void CheckTable(const classObjTable& table, const std::string& path)
{
    // Runs after the whole table has been read: first the spans, then the link Ids, then each
    // cell's LinkID against those Ids.
    const TableGrid& grid = table.Grid;
    const int rows = grid.Rows();
    const int cols = grid.Cols();
    const std::string cellsPath = ChildPath(path, "Cells");
    const auto cellPath = [&](int r, int c) {
        return ElementPath(ElementPath(cellsPath, static_cast<std::size_t>(r)), static_cast<std::size_t>(c));
    };
    // The grid names a cell "(row, col)"; the JSON names it by its place in Cells.
    if (const std::string broken = grid.CheckSpans(); !broken.empty()) {
        // Matches a cell named "(row, col)", such as "(1, 2)".
        static const std::regex CELL(R"(\((\d+), (\d+)\))");
        std::smatch first;
        if (!std::regex_search(broken, first, CELL) || first.position(0) != 0 ||
            broken.compare(static_cast<std::size_t>(first.length(0)), 2, ": ") != 0)
            Refuse(cellsPath, broken);
        // When the text from CheckSpans starts with a cell and ": ", the refusal is placed at that
        // cell: "(1, 2): ... (0, 2) ..." goes to the path ...Cells[1][2], and every other cell in
        // the rest is rewritten, here to Cells[0][2]. Any other text is refused at Cells as it
        // stands.
        const int r = std::stoi(first[1].str());
        const int c = std::stoi(first[2].str());
        Refuse(cellPath(r, c),
               std::regex_replace(broken.substr(static_cast<std::size_t>(first.length(0)) + 2), CELL, "Cells[$1][$2]"));
    }
    // Each Id may appear only once; a second use is refused at its own Links entry.
    std::unordered_set<std::int16_t> ids;
    for (std::size_t i = 0; i < table.Links.size(); ++i) {
        if (!ids.insert(table.Links[i].Id).second)
            Refuse(ChildPath(ElementPath(ChildPath(path, "Links"), i), "Id"),
                   "a second link with the Id " + std::to_string(table.Links[i].Id));
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const std::int16_t id = grid.Cell(r, c).LinkID;
            // A LinkID of 0 is not checked against the links.
            if (id != 0 && !ids.contains(id))
                Refuse(ChildPath(cellPath(r, c), "LinkID"), "no link with the Id " + std::to_string(id) + " in Links");
        }
    }
}

std::string Message(const Refusal& refusal)
{
    // Path "site.Title" with the message "expected a text, found 3" gives "site.Title: expected a
    // text, found 3".
    return (refusal.path.empty() ? std::string("(top level)") : refusal.path) + ": " + refusal.message;
}

// The JSON text is read once before it is parsed, building nothing, so that what a
// project never holds is refused before it takes memory: nesting deeper than a project's,
// a key given twice in one object (the parser would keep one of the values without a
// word), a number out of range, and a text whose parsed form would take more than a few
// times its own size. Invalid JSON is refused here too. Messages name the place and
// quote at most a short piece of the text.
class JsonScan {
public:
    // The budget is 64 MB plus 8 bytes for each byte of text: a 10 MB text may spend 64 + 80 = 144
    // MB of estimated parsed size.
    explicit JsonScan(std::size_t textSize) : m_budget(JSON_MEMORY_SLACK + JSON_MEMORY_FACTOR * textSize) {}

    // The refusal, when the scan stopped at one.
    std::optional<std::string> error;

    // The parser calls one of these for each value. Each call places the value in its list and
    // charges its estimated size; a false return stops the parse.
    bool null() { return Value(0); }
    bool boolean(bool /*value*/) { return Value(0); }
    bool number_integer(Json::number_integer_t /*value*/) { return Value(0); }
    bool number_unsigned(Json::number_unsigned_t /*value*/) { return Value(0); }
    bool number_float(Json::number_float_t /*value*/, const Json::string_t& /*text*/) { return Value(0); }
    bool string(Json::string_t& value) { return Value(STRING_BYTES + value.size()); }
    bool binary(Json::binary_t& /*value*/) { return Value(0); }
    bool start_object(std::size_t /*size*/) { return Open(true); }
    bool start_array(std::size_t /*size*/) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& key)
    {
        // The key is recorded for Path before the duplicate check, so a refusal names the repeated
        // key itself.
        Frame& frame = m_frames.back();
        frame.key = key;
        frame.hasKey = true;
        // Duplicates are caught per object; the same key in two sibling objects is allowed.
        if (!frame.keys.insert(key).second)
            return Refuse(Path(), "the key is given twice");
        return Spend(MEMBER_BYTES + key.size());
    }

    bool parse_error(std::size_t /*position*/, const std::string& token, const Json::exception& e)
    {
        // 406: a number too large for a double, such as 1e400.
        if (e.id == 406) {
            // The failing number is counted as the next element, so the path names its own list
            // position.
            Place();
            return Refuse(Path(), "the number " + ShortText(token) + " is out of range");
        }
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ...; last read:
        // '<token>'...": the prefix goes, the token is shortened.
        std::string what = e.what();
        // Drops the "[json.exception.parse_error.101] " prefix, so the message starts with the
        // parser's own words.
        if (const auto end = what.find("] "); what.starts_with("[json.") && end != std::string::npos)
            what.erase(0, end + 2);
        const std::string lastRead = "; last read: '";
        if (const auto at = what.find(lastRead); at != std::string::npos) {
            // tail is where the text after the quoted token and its closing quote begins. That
            // rest is kept only when the message really quotes the token at that place; otherwise
            // the message ends after the shortened token.
            const std::size_t tail = at + lastRead.size() + token.size() + 1;
            what =
                what.substr(0, at) + lastRead + ShortText(token) + "'" +
                (what.compare(at + lastRead.size(), token.size(), token) == 0 && tail <= what.size() ? what.substr(tail)
                                                                                                     : std::string());
        }
        // A parse error carries no path; the parser's text, cut at 400 characters, gives the line
        // and column.
        error = "invalid JSON: " + ShortText(what, 400);
        return false;
    }

private:
    // A project's JSON form nests at most 10 containers deep: the top level, "site",
    // "Pages", a page, "Objects", a table, "Cells", a row, a cell and its "Font".
    static constexpr std::size_t MAX_DEPTH = 10;
    // The parsed form may take this many times the text's size, plus the slack.
    static constexpr std::size_t JSON_MEMORY_FACTOR = 8;
    static constexpr std::size_t JSON_MEMORY_SLACK = 64u << 20;
    // What the parsed form and the document take, over-estimated: a value's slot in its
    // list (lists grow by doubling), a member of an object, a container or text on the heap,
    // and the record a page or an object of the document becomes (a table, the largest,
    // starts with its default grid of 6 cells).
    static constexpr std::size_t ELEMENT_BYTES = 2 * sizeof(Json);
    static constexpr std::size_t MEMBER_BYTES = 2 * sizeof(Json::object_t::value_type);
    static constexpr std::size_t CONTAINER_BYTES = sizeof(Json::object_t) + 16;
    static constexpr std::size_t STRING_BYTES = sizeof(Json::string_t) + 16;
    static constexpr std::size_t PAGE_BYTES = sizeof(classPage) + 128;
    static constexpr std::size_t OBJECT_BYTES = sizeof(classObjTable) + 6 * sizeof(TableCell) + 128;

    // One open container. An object frame keeps its keys, for the duplicate check, and its current
    // key; a list frame keeps the count of elements placed. Path uses both.
    struct Frame {
        explicit Frame(bool isObject) : object(isObject) {}

        bool object;
        std::unordered_set<std::string> keys;
        std::string key;  // the key of the member being read
        bool hasKey = false;
        std::size_t count = 0;  // the elements of a list placed so far
    };

    // Counts the value about to be read as the next element of the list it is in.
    void Place()
    {
        // Only a list counts positions; the members of an object are named by their keys.
        if (!m_frames.empty() && !m_frames.back().object)
            ++m_frames.back().count;
    }

    bool Value(std::size_t bytes)
    {
        Place();
        return Spend(ELEMENT_BYTES + bytes);
    }

    bool Open(bool object)
    {
        Place();
        // Each container is charged its slot and its heap block; the depth is checked before the
        // charge is made.
        std::size_t bytes = ELEMENT_BYTES + CONTAINER_BYTES;
        // A record of the document: an entry of a "Pages" or an "Objects" list.
        if (object && m_frames.size() >= 2 && !m_frames.back().object) {
            // For {"site":{"Pages":[{...}]}}, the page opens while the frames are top, site and
            // list: back() is the list, and the site frame below it has the current key "Pages".
            const Frame& owner = m_frames[m_frames.size() - 2];
            if (owner.key == "Pages")
                bytes += PAGE_BYTES;
            else if (owner.key == "Objects")
                bytes += OBJECT_BYTES;
        }
        m_frames.emplace_back(object);
        // The frame is pushed first, so the 11th open container is the one refused and Path names
        // it.
        if (m_frames.size() > MAX_DEPTH)
            return Refuse(Path(), "nested deeper than a project's " + std::to_string(MAX_DEPTH) + " levels");
        return Spend(bytes);
    }

    bool Close()
    {
        // Close only pops; the spent bytes are not given back, so the budget bounds the total size
        // of the parsed form.
        m_frames.pop_back();
        return true;
    }

    bool Spend(std::size_t bytes)
    {
        // The running total only grows, and the first charge that takes it past the budget stops
        // the scan.
        m_spent += bytes;
        if (m_spent <= m_budget)
            return true;
        return Refuse(Path(), "too large to read: its parsed form would take more than " +
                                  std::to_string(m_budget >> 20) + " MB (" + std::to_string(JSON_MEMORY_FACTOR) +
                                  " times the text's size and " + std::to_string(JSON_MEMORY_SLACK >> 20) + " MB)");
    }

    bool Refuse(const std::string& path, const std::string& message)
    {
        // Sets error and returns false, which makes sax_parse stop and return false.
        error = Message(Refusal{path, message});
        return false;
    }

    // Where the scan is, with every key shortened.
    std::string Path() const
    {
        // Builds the path from the outermost frame in: in {"site":{"Pages":[{},{},{"Key":1}]}}, at
        // the key it gives "site.Pages[2].Key".
        std::string path;
        for (const auto& frame : m_frames) {
            if (frame.object && frame.hasKey)
                path = ChildPath(path, ShortText(frame.key));
            else if (!frame.object && frame.count > 0)
                path = ElementPath(path, frame.count - 1);
        }
        return path;
    }

    std::vector<Frame> m_frames;
    std::size_t m_budget;
    std::size_t m_spent = 0;
};

// The JSON path of the field a document check found at fault.
std::string ProblemPath(const DocumentProblem& problem)
{
    // SITE leaves the path at "site", HOME_PAGE adds "HomePage", and a position adds Pages[i]:
    // page 3, object 1 and field "Hor" give "site.Pages[3].Objects[1].Hor".
    std::string path = "site";
    if (problem.page == DocumentProblem::HOME_PAGE)
        path = ChildPath(path, "HomePage");
    else if (problem.page >= 0)
        path = ElementPath(ChildPath(path, "Pages"), static_cast<std::size_t>(problem.page));
    if (problem.object >= 0)
        path = ElementPath(ChildPath(path, "Objects"), static_cast<std::size_t>(problem.object));
    return ChildPath(path, problem.field);
}

}  // namespace

Json SiteToJson(const classSite& site)
{
    Json json = Json::object();
    // The format name comes from the site's LoadedFormat, through FormatName.
    json["format"] = FormatName(site.LoadedFormat());
    Writer(json).Record("site", site);
    return json;
}

Json PageToJson(const classPage& page)
{
    Json json = Json::object();
    // Record writes into a named member, so the page is written under "page" and that member alone
    // is then moved out.
    Writer(json).Record("page", page);
    return std::move(json["page"]);
}

std::string SiteToJsonText(const classSite& site)
{
    // Indented by two spaces per level, with a closing newline.
    return SiteToJson(site).dump(2) + "\n";
}

bool SiteFromJson(const Json& json, classSite& site, std::string& error)
{
    try {
        // The root path is empty, so messages name the top-level keys as plain "format" and
        // "site".
        Reader root(json, "");
        if (const Json* format = root.Take("format")) {
            // format is optional and is only checked here: it must be one of the three names
            // FormatName gives, and its value is not stored in the site.
            if (!format->is_string() || (*format != "3" && *format != "2P" && *format != "2"))
                RefuseValue("format", "\"3\", \"2P\" or \"2\"", *format);
        }
        root.Record("site", site);
        // Unknown top-level keys are refused only after site has been read, so a bad field inside
        // site is reported first.
        root.Finish();
        // The rules that span records, such as grid limits and safe keys, are checked once the
        // whole site is in place, and the problem becomes a refusal at its JSON path.
        if (const auto problem = CheckDocument(site))
            Refuse(ProblemPath(*problem), problem->what + " (" + problem->Owner() + ")");
        return true;
    } catch (const Refusal& refusal) {
        // After a refusal, the site holds whatever had been read up to that point.
        error = Message(refusal);
        return false;
    }
}

bool SiteFromJsonText(std::string_view text, classSite& site, std::string& error)
{
    // The size limit is checked first, before the scan's budget, which grows with the size of the
    // text.
    if (text.size() > MAX_PROJECT_FILE_SIZE) {
        error = Message({"", "the JSON text is " + std::to_string(text.size()) + " bytes, more than the " +
                                 std::to_string(MAX_PROJECT_FILE_SIZE >> 20) + " MB a project may have"});
        return false;
    }
    // The scan parses the text once with callbacks and builds nothing, so its limits hold before
    // any tree is built.
    JsonScan scan(text.size());
    if (!Json::sax_parse(text, &scan)) {
        // value_or covers a stop that left no message.
        error = scan.error.value_or("invalid JSON");
        return false;
    }
    Json json;
    try {
        // The second parse, this time building the tree that Reader walks.
        json = Json::parse(text);
    } catch (const Json::exception&) {
        // The scan read the same text with the same parser; nothing is left to fail here.
        error = "invalid JSON";
        return false;
    }
    // Reads the records and runs the document check; the result and the error text come from
    // there.
    return SiteFromJson(json, site, error);
}

}  // namespace pagestead
