#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace pagestead {

class classPage;
class classSite;

// Keys keep the order in which they were written: the order of the project records.
using Json = nlohmann::ordered_json;

// The project document in its JSON form: {"format": "3" | "2P" | "2", "site": {...}}, every
// key the name of its field, in record order. "format" is the format the document was read
// from; texts are UTF-8, numbers and colours integers, a font size an integer when it is a
// whole number of points.
Json SiteToJson(const classSite& site);

// One page in the JSON form, as it stands in "HomePage" or "Pages".
Json PageToJson(const classPage& page);

// SiteToJson as text: two-space indents, ending with a line break.
std::string SiteToJsonText(const classSite& site);

// Fills site, a newly constructed document, from the JSON form. A field that is missing
// keeps its default; "format" is checked but not kept (the document is saved in the
// current format). Refused, with false and error set to "<JSON path>: <what is wrong>"
// (for example "site.Pages[2].Objects[0].Hor: expected an integer from -32768 to 32767"):
// a value of the wrong type or out of its field's range, an unknown key, an object without
// "ObjType" or of an unknown kind, a page or object key used twice on its list (keys
// compare without regard to case; the home page's key counts among the pages'), a table
// whose edges, cells, merged cells, link Ids or cell links do not make a valid grid, a
// list longer than the project file can hold, and whatever the document check refuses
// (CheckDocument: unsafe keys, a ModelPath outside the models folder, grids out of their
// limits, negative sizes), named by its JSON path and its page and object. Messages quote
// at most a short piece of a value. After a refusal site holds what was read before it.
bool SiteFromJson(const Json& json, classSite& site, std::string& error);

// SiteFromJson of a JSON text. Refused before the document is parsed: a text larger than
// the largest project file (MAX_PROJECT_FILE_SIZE), invalid JSON, nesting deeper than a
// project's, a key given twice in one object, a number out of range (1e400), and a text
// whose parsed form would take more than a few times its size.
bool SiteFromJsonText(std::string_view text, classSite& site, std::string& error);

}  // namespace pagestead
