/*
 * Tests the JSON form of a site: writing it with SiteToJson, reading it back with SiteFromJson or
 * SiteFromJsonText, and the errors the reader gives. The round-trip tests need a fixture that sets
 * every field away from its default. CollectLeaves flattens both that fixture and a defaults-only
 * site into schema places so the two can be compared field by field. The import tests feed small
 * JSON texts and check either the resulting site or a substring of the error, which names the JSON
 * path of the bad value. DemoTest loads the bundled demo project once per test and checks its
 * content.
 */
#include "document/JsonProject.h"

#include "TestSupport.h"
#include "document/classSite.h"
#include "objects/classObjBrowser.h"
#include "objects/classObjFlash.h"
#include "objects/classObjImage.h"
#include "objects/classObjSlideShow.h"
#include "objects/classObjText.h"
#include "objects/classObjVideo.h"
#include "support/DocumentPrinter.h"
#include "support/SampleProject.h"
#include "table/classObjTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pagestead {
namespace {

using ::testing::HasSubstr;

std::string ReadText(const std::string& path)
{
    // Delegates to the static reader of the test support's program-folder helper, so no folder
    // needs to be set up just to read a file.
    return test::ScopedProgramFolder::ReadAll(path);
}

std::string EveryFieldJson()
{
    // The path is joined at compile time from the test-data directory macro and a literal.
    return ReadText(PAGESTEAD_TEST_DATA "/every-field.json");
}

// Every record at its defaults, with one entry in each list, so that every field of the
// JSON form has a default to compare with.
classSite DefaultsOfEveryField()
{
    classSite site;
    site.HomePage = classPage();
    auto page = std::make_unique<classPage>();
    // Walks every kind from OBJ_TEXT through OBJ_SLIDESHOW, so those constants must be
    // consecutive. Setting each key to the kind number keeps the keys distinct within the page.
    for (std::int32_t kind = OBJ_TEXT; kind <= OBJ_SLIDESHOW; ++kind) {
        auto object = classPage::CreateNewObject(kind);
        object->Key = std::to_string(kind);
        // Each list gets one default element so that the fields of list elements also appear in
        // the JSON form; an empty list would give CollectLeaves no leaves to compare.
        if (auto* text = dynamic_cast<classObjText*>(object.get()))
            text->Links.emplace_back();
        if (auto* table = dynamic_cast<classObjTable*>(object.get()))
            table->Links.emplace_back();
        if (auto* browser = dynamic_cast<classObjBrowser*>(object.get()))
            browser->ListItem.emplace_back();
        if (auto* show = dynamic_cast<classObjSlideShow*>(object.get()))
            show->Images.emplace_back();
        // The key is copied before the move, because the object can't be read after it has been
        // moved into Add.
        const std::string key = object->Key;
        page->Objects.Add(key, std::move(object));
    }
    // The single page is stored under an empty key; only its objects matter for collecting default
    // leaves.
    site.Pages.Add("", std::move(page));
    return site;
}

// The values of a JSON form by their place in the schema: list positions are dropped, the
// home page counts as a page and objects are told apart by kind (".site.Pages[].Objects[]{4}.Margin").
void CollectLeaves(const Json& json, const std::string& place, std::multimap<std::string, Json>& leaves)
{
    if (json.is_object()) {
        // An object carrying ObjType gets its kind appended to the place, and ObjType itself is
        // then skipped. For {"site":{"HomePage":{"Objects":[{"ObjType":4,"Margin":3}]}}} the leaf
        // lands at ".site.Pages[].Objects[]{4}.Margin" with value 3.
        const std::string at = json.contains("ObjType") ? place + "{" + json["ObjType"].dump() + "}" : place;
        for (const auto& [key, value] : json.items()) {
            if (key != "ObjType")
                CollectLeaves(value, at + (key == "HomePage" ? ".Pages[]" : "." + key), leaves);
        }
    } else if (json.is_array()) {
        // Every element of a list maps to the same place, which is why leaves is a multimap. An
        // empty list or object adds no leaf at all.
        for (const auto& element : json)
            CollectLeaves(element, place + "[]", leaves);
    } else {
        // Only scalars (strings, numbers, booleans, null) are stored as leaves.
        leaves.emplace(place, json);
    }
}

TEST(JsonRoundTripTest, FixtureGivesEveryFieldANonDefaultValue)
{
    // The fixture must set every place to a value that differs from its default. Otherwise a field
    // dropped in a round trip could come back as its default and go unnoticed.
    std::multimap<std::string, Json> fixture;
    CollectLeaves(Json::parse(EveryFieldJson()), "", fixture);
    std::multimap<std::string, Json> defaults;
    CollectLeaves(SiteToJson(DefaultsOfEveryField()), "", defaults);

    for (const auto& [place, value] : fixture) {
        // The format of a document made from JSON is the current one; edge lists start at 0.
        if (place == ".format" || place.ends_with("Edges[]"))
            continue;
        // find returns the first default at that place; the defaults site holds one element per
        // list, so there is one value to compare with.
        const auto d = defaults.find(place);
        ASSERT_NE(d, defaults.end()) << place;
        EXPECT_NE(value, d->second) << place;
    }
    // The reverse check: each place the writer emits for a defaults site must also be set
    // somewhere in the fixture.
    for (const auto& [place, value] : defaults)
        EXPECT_TRUE(fixture.contains(place)) << place << " is missing from the fixture";
}

TEST(JsonRoundTripTest, JsonToDocumentToJsonKeepsEveryField)
{
    const std::string text = EveryFieldJson();
    classSite site;
    std::string error;
    ASSERT_TRUE(SiteFromJsonText(text, site, error)) << error;
    // The two indented dumps are compared as text, so every number must also be written in the
    // same form as in the fixture, not only to an equal value.
    EXPECT_EQ(SiteToJson(site).dump(2), Json::parse(text).dump(2));
}

TEST(JsonRoundTripTest, DocumentToJsonToDocumentKeepsEveryField)
{
    const classSite sample = test::MakeSampleSite();
    classSite back;
    std::string error;
    // This runs the in-memory Json overload, not the text one, and relies on classSite equality
    // covering every field of the sample site.
    ASSERT_TRUE(SiteFromJson(SiteToJson(sample), back, error)) << error;
    EXPECT_EQ(back, sample);
}

TEST(JsonRoundTripTest, WritesTheLoadedFormatAndTheStoredExportFolder)
{
    test::ScopedProgramFolder program;
    classSite site;
    site.SetExportFolder("/srv/www/bakery");
    // The export folder given to SetExportFolder must be written even while BuildTest is set.
    site.BuildTest = true;  // a preview build reads another folder; the stored one is written
    const Json json = SiteToJson(site);
    // A site made in code is written with format "3", and "format" must be the first key of the
    // object.
    EXPECT_EQ(json["format"], "3");
    EXPECT_EQ(json["site"]["ExportFolder"], "/srv/www/bakery");
    EXPECT_EQ(json.begin().key(), "format");
}

TEST(JsonRoundTripTest, WritesWholeFontSizesAsIntegers)
{
    classSite site;
    site.Menu.Font.Size = 10.5;
    site.Custom.TopFont.Size = 16;
    const Json json = SiteToJson(site);
    // A fractional size keeps its fraction, while a whole size of 16 is written as "16" and not as
    // a float.
    EXPECT_EQ(json["site"]["Menu"]["Font"]["Size"].dump(), "10.5");
    EXPECT_EQ(json["site"]["Custom"]["TopFont"]["Size"].dump(), "16");
}

TEST(JsonImportTest, MissingFieldsTakeTheirDefaults)
{
    // An empty object, an empty site with an older format, and an empty home page with an empty
    // page list must all give a site equal to a default classSite.
    for (const char* text :
         {R"({})", R"({"format": "2P", "site": {}})", R"({"site": {"HomePage": {}, "Pages": []}})"}) {
        classSite site;
        std::string error;
        ASSERT_TRUE(SiteFromJsonText(text, site, error)) << text << ": " << error;
        EXPECT_TRUE(site == classSite()) << text << "\n" << SiteToJsonText(site);
    }

    classSite site;
    std::string error;
    // A page that gives only its Key must equal a default classPage with that key.
    ASSERT_TRUE(SiteFromJsonText(R"({"site": {"Pages": [{"Key": "news"}]}})", site, error)) << error;
    ASSERT_EQ(site.Pages.size(), 1u);
    classPage expected;
    expected.Key = "news";
    EXPECT_TRUE(site.Pages[0] == expected);
}

// The key is needed: it names the object's files.
TEST(JsonImportTest, AnObjectWithOnlyItsKindAndKeyIsANewObjectOfThatKind)
{
    for (std::int32_t kind = OBJ_TEXT; kind <= OBJ_SLIDESHOW; ++kind) {
        const std::string text =
            R"({"site": {"HomePage": {"Objects": [{"ObjType": )" + std::to_string(kind) + R"(, "Key": "k"}]}}})";
        classSite site;
        std::string error;
        ASSERT_TRUE(SiteFromJsonText(text, site, error)) << error;
        ASSERT_EQ(site.HomePage.Objects.size(), 1u);
        auto expected = classPage::CreateNewObject(kind);
        expected->Key = "k";
        EXPECT_TRUE(site.HomePage.Objects[0].IsEqual(*expected)) << "kind " << kind;
    }
}

TEST(JsonImportTest, AcceptsEveryValueOfAFieldsRange)
{
    const char* text = R"({"site": {
        "StructureType": -2147483648, "LinkActiveColor": 2147483647, "LinkOverColor": -1,
        "Menu": {"Font": {"Size": 10.5}, "Width": 32767, "Alpha": -32768}}})";
    classSite site;
    std::string error;
    ASSERT_TRUE(SiteFromJsonText(text, site, error)) << error;
    // Written as -2147483647 - 1 so that the literal stays an int; 2147483648 on its own does not
    // fit in int.
    EXPECT_EQ(site.StructureType, -2147483647 - 1);
    EXPECT_EQ(site.LinkActiveColor, 2147483647);
    EXPECT_EQ(site.LinkOverColor, -1);
    EXPECT_EQ(site.Menu.Font.Size, 10.5);
    EXPECT_EQ(site.Menu.Width, 32767);
    EXPECT_EQ(site.Menu.Alpha, -32768);
}

TEST(JsonImportTest, RefusesBadInputNamingWhereItIs)
{
    struct Case {
        std::string json;
        std::string message;
    };
    // The messages are matched as substrings, so some cases check only the path and the start of
    // the message. Paths count list positions from 0: the third page is Pages[2].
    const std::vector<Case> cases = {
        // Types and ranges.
        {R"({"site": {"Pages": [{"Key": "a"}, {"Key": "b"}, {"Key": "c", "Objects": [{"ObjType": 0, "Hor": 40000}]}]}})",
         "site.Pages[2].Objects[0].Hor: expected an integer from -32768 to 32767, found 40000"},
        {R"({"site": {"HomePage": {"Objects": [{"ObjType": 1, "Ver": 1.5}]}}})",
         "site.HomePage.Objects[0].Ver: expected an integer from -32768 to 32767, found 1.5"},
        {R"({"site": {"HomePage": {"Index": -32769}}})", "site.HomePage.Index: expected an integer from -32768"},
        {R"({"site": {"HomePage": {"Rows": "2"}}})",
         R"(site.HomePage.Rows: expected an integer from -32768 to 32767, found "2")"},
        {R"({"site": {"LinkActiveColor": 2147483648}})",
         "site.LinkActiveColor: expected an integer from -2147483648 to 2147483647, found 2147483648"},
        {R"({"site": {"StructureType": -2147483649}})", "site.StructureType: expected an integer"},
        {R"({"site": {"LinkOverColor": 18446744073709551615}})", "site.LinkOverColor: expected an integer"},
        {R"({"site": {"LinkOverColor": 1e3}})", "site.LinkOverColor: expected an integer"},
        {R"({"site": {"LinkUnderline": 1}})", "site.LinkUnderline: expected true or false, found 1"},
        {R"({"site": {"Title": null}})", "site.Title: expected a text, found null"},
        {R"({"site": {"Menu": {"Font": {"Size": "big"}}}})",
         "site.Menu.Font.Size: expected a number from -32768 to 32767"},
        {R"({"site": {"Menu": {"Font": {"Size": 32767.5}}}})", "site.Menu.Font.Size: expected a number"},
        {R"({"site": {"Custom": {"TopFont": "Arial"}}})", R"(site.Custom.TopFont: expected an object, found "Arial")"},
        {R"({"site": {"HomePage": {"Objects": [{"ObjType": 6, "Images": ["a.jpg", 2]}]}}})",
         "site.HomePage.Objects[0].Images[1]: expected a text, found 2"},
        {R"({"format": "4"})", R"(format: expected "3", "2P" or "2", found "4")"},
        {R"({"format": 3})", "format: expected"},
        {R"([])", "(top level): expected an object, found a list"},
        {R"({"site": {"Pages": {}}})", "site.Pages: expected a list, found an object"},
        {R"({"site": {"Pages": [{"Key": "a", "Objects": [3]}]}})",
         "site.Pages[0].Objects[0]: expected an object, found 3"},
        // Unknown keys, a field of another kind among them.
        {R"({"sites": {}, "Format": "3"})", R"((top level): unknown keys "sites", "Format")"},
        {R"({"site": {"Titel": "x"}})", R"(site: unknown key "Titel")"},
        {R"({"site": {"Menu": {"Font": {"Underline": true}}}})", R"(site.Menu.Font: unknown key "Underline")"},
        {R"({"site": {"Pages": [{"Key": "a", "Objects": [{"ObjType": 0, "FileName": "x.jpg"}]}]}})",
         R"(site.Pages[0].Objects[0]: unknown key "FileName")"},
        {R"({"site": {"HomePage": {"Objects": [{"ObjType": 0, "Links": [{"Action": 2, "Dat": ""}]}]}}})",
         R"(site.HomePage.Objects[0].Links[0]: unknown key "Dat")"},
        // Object kinds.
        {R"({"site": {"Pages": [{"Key": "a", "Objects": [{"Key": "0_00"}]}]}})",
         "site.Pages[0].Objects[0]: missing ObjType"},
        {R"({"site": {"Pages": [{"Key": "a", "Objects": [{"ObjType": 7}]}]}})",
         "site.Pages[0].Objects[0].ObjType: unknown object kind 7"},
        {R"({"site": {"Pages": [{"Key": "a", "Objects": [{"ObjType": "text"}]}]}})",
         "site.Pages[0].Objects[0].ObjType: expected an integer"},
        // Keys used twice, without regard to case.
        {R"({"site": {"Pages": [{"Key": "news"}, {"Key": "News"}]}})",
         "site.Pages[1].Key: a second page with the key 'News'"},
        {R"({"site": {"Pages": [{"Key": "a"}, {}, {}]}})", "site.Pages[2].Key: a second page with the key ''"},
        {R"({"site": {"Pages": [{"Key": "INDEX"}]}})", "site.Pages[0].Key: 'INDEX' is the key of the home page"},
        {R"({"site": {"HomePage": {"Objects": [{"ObjType": 0, "Key": "0_00"}, {"ObjType": 1, "Key": "0_00"}]}}})",
         "site.HomePage.Objects[1].Key: a second object with the key '0_00'"},
        // Not JSON, or JSON with a key given twice.
        {R"({"site": )", "invalid JSON: parse error at line 1, column 10"},
        {"{\"site\": {\"Title\": \"\xff\"}}", "invalid JSON"},
        {R"({"site": {"Title": "a", "Title": "b"}})", "site.Title: the key is given twice"},
        {R"({"site": {"Pages": [{"Key": "a"}, {"Key": "b", "Objects": [{"ObjType": 0, "Key": "x", "Key": "y"}]}]}})",
         "site.Pages[1].Objects[0].Key: the key is given twice"},
    };
    for (const auto& c : cases) {
        classSite site;
        std::string error;
        EXPECT_FALSE(SiteFromJsonText(c.json, site, error)) << c.json;
        EXPECT_THAT(error, HasSubstr(c.message)) << c.json;
    }
}

TEST(JsonImportTest, RefusesATableThatIsNotAValidGrid)
{
    struct Case {
        std::string fields;
        // Each message here must follow "site.HomePage.Objects[0]." exactly, since that prefix is
        // joined to it before matching.
        std::string message;  // after "site.HomePage.Objects[0]."
    };
    // Three column edges and two row edges describe one row of two cells, each 900 wide and 405
    // tall.
    const std::string oneByTwo = R"("ColEdges": [0, 900, 1800], "RowEdges": [0, 405], )";
    const std::vector<Case> cases = {
        {R"("ColEdges": [0, 900], "RowEdges": [0, 405])", "Cells: missing; RowEdges and ColEdges make 1 row of 1 cell"},
        {R"("ColEdges": [0], "RowEdges": [0, 405], "Cells": [[]])", "ColEdges: expected at least 2 edges"},
        {R"("RowEdges": [])", "RowEdges: expected at least 2 edges"},
        {R"("ColEdges": [15, 900])", "ColEdges[0]: the first edge must be 0"},
        {R"("RowEdges": [0, 405, 405])", "RowEdges[2]: each edge must be greater than the one before"},
        {R"("ColEdges": [0, 40000])", "ColEdges[1]: expected an integer from -32768 to 32767"},
        {oneByTwo + R"("Cells": [[{}, {}], [{}, {}]])",
         "Cells: expected 1 row of 2 cells (from RowEdges and ColEdges), found 2 rows"},
        {oneByTwo + R"("Cells": [[{}]])", "Cells[0]: expected 2 cells (from ColEdges), found 1"},
        {oneByTwo + R"("Cells": [{}])", "Cells[0]: expected a list of 2 cells, found an object"},
        {oneByTwo + R"("Cells": [[{}, {"Txt": ""}]])", R"(Cells[0][1]: unknown key "Txt")"},
        {oneByTwo + R"("Cells": [[{}, {"Font": {"Size": 10, "Strikethrough": true}}]])",
         R"(Cells[0][1].Font: unknown key "Strikethrough")"},
        {oneByTwo + R"("Cells": [[{"SizeHor": 3}, {"SizeHor": -1, "SizeVer": 0}]])",
         "Cells[0][0]: spans past the edge of the table"},
        {oneByTwo + R"("Cells": [[{"SizeVer": 2}, {}]])", "Cells[0][0]: spans past the edge of the table"},
        {oneByTwo + R"("Cells": [[{"SizeHor": 2}, {}]])",
         "Cells[0][1]: offsets 1, 1 do not lead to its master cell Cells[0][0]"},
        {oneByTwo + R"("Cells": [[{"SizeHor": 2}, {"SizeHor": 1, "SizeVer": 1}]])",
         "Cells[0][1]: offsets 1, 1 do not lead to its master cell Cells[0][0]"},
        {oneByTwo + R"("Cells": [[{}, {"SizeHor": -1, "SizeVer": 0}]])",
         "Cells[0][1]: lies in 0 master cells' rectangles"},
        {oneByTwo + R"("Cells": [[{}, {"SizeHor": 0, "SizeVer": 0}]])",
         "Cells[0][1]: lies in 0 master cells' rectangles"},
        {oneByTwo + R"("Cells": [[{"SizeHor": 0, "SizeVer": -1}, {}]])", "Cells[0][0]: not a master cell"},
        {oneByTwo + R"("Cells": [[{}, {"LinkID": 3}]], "Links": [{"Id": 1}])",
         "Cells[0][1].LinkID: no link with the Id 3 in Links"},
        {R"("Links": [{"Id": 1, "Action": 5}, {"Id": 1, "Action": 6}])", "Links[1].Id: a second link with the Id 1"},
    };
    for (const auto& c : cases) {
        // Each case's fields are spliced into a kind 4 object on the home page, so one JSON
        // template serves every case.
        const std::string json = R"({"site": {"HomePage": {"Objects": [{"ObjType": 4, )" + c.fields + "}]}}}";
        classSite site;
        std::string error;
        EXPECT_FALSE(SiteFromJsonText(json, site, error)) << json;
        EXPECT_THAT(error, HasSubstr("site.HomePage.Objects[0]." + c.message)) << json;
    }
}

TEST(JsonImportTest, TakesAValidMergedGridWithItsCellsRowsOuter)
{
    // Four column edges and three row edges give 2 rows of 3 cells. "a" is a 2 by 2 master; the
    // three cells it covers give offsets back to it (-1,0, 0,-1 and -1,-1), and they hold no text.
    const char* json = R"({"site": {"HomePage": {"Objects": [{"ObjType": 4, "Key": "4_00",
        "ColEdges": [0, 900, 1800, 2700], "RowEdges": [0, 405, 810],
        "Cells": [[{"Text": "a", "SizeHor": 2, "SizeVer": 2}, {"SizeHor": -1, "SizeVer": 0}, {"Text": "c", "LinkID": 2}],
                  [{"SizeHor": 0, "SizeVer": -1}, {"SizeHor": -1, "SizeVer": -1}, {"Text": "f"}]],
        "Links": [{"Id": 2, "Action": 6}]}]}}})";
    classSite site;
    std::string error;
    ASSERT_TRUE(SiteFromJsonText(json, site, error)) << error;
    // The static_cast relies on ObjType 4 having produced a classObjTable.
    const auto& grid = static_cast<const classObjTable&>(site.HomePage.Objects[0]).Grid;
    ASSERT_EQ(grid.Rows(), 2);
    ASSERT_EQ(grid.Cols(), 3);
    // Cell takes the row first and then the column, matching the rows-outer order of Cells.
    EXPECT_EQ(grid.Cell(0, 2).Text, "c");
    EXPECT_EQ(grid.Cell(0, 2).LinkID, 2);
    EXPECT_EQ(grid.Cell(1, 2).Text, "f");
    EXPECT_EQ(grid.Cell(1, 1).SizeHor, -1);
}

// The demo project of the source tree, whose files lie in the media folder beside it.
class DemoTest : public ::testing::Test {
protected:
    // Media paths count only with this folder name followed by a slash; see IsMedia.
    static constexpr const char* MEDIA = "media";

    void SetUp() override
    {
        // The demo is read from the source tree, not from the test data, so an edit to the demo is
        // checked here.
        std::string text = ReadText(PAGESTEAD_SOURCE_DIR "/examples/demo.json");
        ASSERT_FALSE(text.empty());
        // The text must contain no '@' directly followed by DEMO.
        ASSERT_EQ(text.find('@' + std::string("DEMO")), std::string::npos);
        std::string error;
        ASSERT_TRUE(SiteFromJsonText(text, m_site, error)) << error;
    }

    std::vector<const classPage*> AllPages() const
    {
        // The home page comes first, then the pages in stored order. The pointers point into
        // m_site and stay valid as long as the fixture lives.
        std::vector<const classPage*> pages{&m_site.HomePage};
        for (const auto& page : m_site.Pages)
            pages.push_back(&page);
        return pages;
    }

    static std::vector<std::string> Fields(const std::string& data)
    {
        std::vector<std::string> fields;
        std::size_t start = 0;
        // Splits on each '|' and keeps empty fields, so n bars give n + 1 fields: "a||b" gives
        // "a", "" and "b", and "" gives one empty field.
        for (auto bar = data.find('|'); bar != std::string::npos; bar = data.find('|', start)) {
            fields.push_back(data.substr(start, bar - start));
            start = bar + 1;
        }
        fields.push_back(data.substr(start));
        return fields;
    }

    // "media/x.jpg" is media, while "media" alone and "mediax/y" are not.
    bool IsMedia(const std::string& path) const { return path.starts_with(std::string(MEDIA) + "/"); }

    classSite m_site;
};

TEST_F(DemoTest, HasEveryObjectKindAndEveryLinkAction)
{
    std::set<std::int32_t> kinds;
    std::vector<const classLink*> links;
    bool video = false;
    bool sound = false;
    bool mergedCell = false;
    for (const auto* page : AllPages()) {
        for (const auto& object : page->Objects) {
            kinds.insert(object.ObjType());
            if (const auto* text = dynamic_cast<const classObjText*>(&object)) {
                // Each text object's text must contain a "\plain " and a "\par" followed by CR LF.
                EXPECT_THAT(text->Text, HasSubstr("\\plain ")) << object.Key;
                EXPECT_THAT(text->Text, HasSubstr("\\par\r\n")) << object.Key;
                for (const auto& link : text->Links)
                    links.push_back(&link);
            } else if (const auto* image = dynamic_cast<const classObjImage*>(&object)) {
                links.push_back(&image->Link);
            } else if (const auto* media = dynamic_cast<const classObjVideo*>(&object)) {
                video = video || media->FileName.ends_with(".mp4");
                sound = sound || media->FileName.ends_with(".mp3");
            } else if (const auto* table = dynamic_cast<const classObjTable*>(&object)) {
                for (const auto& link : table->Links)
                    links.push_back(&link);
                for (const auto& cell : table->Grid.Cells) {
                    // A merged cell is a master covering more than one cell; 2 by 1 counts because
                    // 2 * 1 > 1.
                    mergedCell = mergedCell || (cell.IsMaster() && cell.SizeHor * cell.SizeVer > 1);
                    EXPECT_TRUE(cell.Text.empty() || cell.IsMaster()) << "a covered cell holds text";
                }
            } else if (const auto* browser = dynamic_cast<const classObjBrowser*>(&object)) {
                EXPECT_EQ(browser->ListItem.size(), 3u);
            } else if (const auto* show = dynamic_cast<const classObjSlideShow*>(&object)) {
                EXPECT_EQ(show->Images.size(), 3u);
            }
        }
    }
    // The demo must use every kind from 0 through 6.
    EXPECT_EQ(kinds, (std::set<std::int32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(video);
    EXPECT_TRUE(sound);
    EXPECT_TRUE(mergedCell);

    std::set<std::int32_t> actions;
    for (const auto* link : links) {
        actions.insert(link->Action);
        // Link Data holds '|'-separated fields whose number and form depend on the action; each
        // case below checks the form that action's links use in the demo.
        const auto fields = Fields(link->Data);
        switch (link->Action) {
        case 1:
        case 6: EXPECT_EQ(link->Data, ""); break;
        case 2:
            ASSERT_EQ(fields.size(), 3u) << link->Data;
            // For action 2, the second field must name the home page or an existing page, and the
            // third must be "0" or "1".
            EXPECT_TRUE(fields[1] == m_site.HomePage.Key || m_site.PageExist(fields[1])) << link->Data;
            EXPECT_TRUE(fields[2] == "0" || fields[2] == "1") << link->Data;
            break;
        case 3:
            ASSERT_EQ(fields.size(), 5u) << link->Data;
            EXPECT_TRUE(IsMedia(fields[0])) << link->Data;
            break;
        case 4:
            ASSERT_EQ(fields.size(), 2u) << link->Data;
            EXPECT_TRUE(fields[0].starts_with("https://")) << link->Data;
            break;
        case 5: EXPECT_THAT(link->Data, ::testing::MatchesRegex("[a-z]+@example\\.com")); break;
        case 7: EXPECT_EQ(fields.size(), 2u) << link->Data; break;
        case 8: EXPECT_FALSE(link->Data.empty()); break;
        case 9: {
            // For action 9, the Data is a page key, and that page must hold a slide show.
            const classPage* show = m_site.Pages.Find(link->Data);
            ASSERT_NE(show, nullptr) << link->Data;
            bool hasShow = false;
            for (const auto& object : show->Objects)
                hasShow = hasShow || object.ObjType() == OBJ_SLIDESHOW;
            EXPECT_TRUE(hasShow) << link->Data;
            break;
        }
        default: ADD_FAILURE() << "action " << link->Action;
        }
    }
    // Every action from 1 through 9 must occur on at least one link.
    EXPECT_EQ(actions, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(DemoTest, SiteMapHasThreeMenuLevelsAndAHiddenPageInIndexOrder)
{
    EXPECT_EQ(m_site.StructureType, 0);
    std::map<std::string, int> depth;
    bool hidden = false;
    std::set<int> levelsWithPages;
    for (std::size_t i = 0; i < m_site.Pages.size(); ++i) {
        const classPage& page = m_site.Pages[i];
        // Each page's Index must equal its position, so the stored order is the index order.
        EXPECT_EQ(page.Index, static_cast<int>(i)) << page.Key;
        if (page.Parent == "Menu") {
            depth[page.Key] = 1;
        } else {
            // Parents come first in site-map order, and only menu levels hold entries.
            const classPage* parent = m_site.Pages.Find(page.Parent);
            ASSERT_NE(parent, nullptr) << page.Key;
            EXPECT_FALSE(parent->Child) << page.Parent;
            EXPECT_LT(parent->Index, page.Index) << page.Key;
            // operator[] yields 0 for a parent not seen yet, which would make the depth 1. The
            // EXPECT_LT above reports that case, so depths are right only when parents come first.
            depth[page.Key] = depth[page.Parent] + 1;
        }
        // Only pages with Child set count as entries; their depths must cover exactly levels 1, 2
        // and 3.
        if (page.Child)
            levelsWithPages.insert(depth[page.Key]);
        // At least one entry page, not a menu level, must be hidden.
        hidden = hidden || (page.Hidden && page.Child);
    }
    EXPECT_EQ(levelsWithPages, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(hidden);
}

TEST_F(DemoTest, ObjectsFitTheirPageGridWithoutOverlap)
{
    for (const auto* page : AllPages()) {
        // One counter per grid cell of the page, numbered row by row.
        std::vector<int> taken(static_cast<std::size_t>(page->Rows * page->Cols), 0);
        std::map<std::int32_t, int> serial;
        for (const auto& object : page->Objects) {
            const std::string where = page->Key + " / " + object.Key;
            char expectedKey[8];
            // Keys are the kind followed by a two-digit serial counted per kind in page order: the
            // second text object is "0_01". The 8-byte buffer fits these; snprintf truncates
            // anything longer.
            std::snprintf(expectedKey, sizeof expectedKey, "%d_%02d", object.ObjType(), serial[object.ObjType()]++);
            EXPECT_EQ(object.Key, expectedKey) << where;
            EXPECT_TRUE(object.Filled) << where;
            // Index is the object's top-left cell counted row by row: Index 7 on a 3-column page
            // is row 2, column 1.
            const int row = object.Index / page->Cols;
            const int col = object.Index % page->Cols;
            ASSERT_GE(object.Hor, 1) << where;
            ASSERT_GE(object.Ver, 1) << where;
            // These ASSERTs stop the test before the loop below could index past the end of taken.
            ASSERT_LE(row + object.Ver, page->Rows) << where;
            ASSERT_LE(col + object.Hor, page->Cols) << where;
            for (int r = row; r < row + object.Ver; ++r) {
                for (int c = col; c < col + object.Hor; ++c)
                    EXPECT_EQ(taken[static_cast<std::size_t>(r * page->Cols + c)]++, 0) << where;
            }
        }
    }
}

TEST_F(DemoTest, UsesTheCustomTemplateAndTheStagedMediaAndStoresEveryCharacter)
{
    // The demo must name the custom template, change its settings from the defaults and set the
    // menu to use them.
    EXPECT_EQ(m_site.ModelPath, "Custom template");
    EXPECT_FALSE(m_site.Custom == classCustom());
    EXPECT_TRUE(m_site.Menu.Custom);
    for (const auto* page : AllPages()) {
        for (const auto& object : page->Objects) {
            std::vector<std::string> files;
            if (const auto* image = dynamic_cast<const classObjImage*>(&object))
                files.push_back(image->FileName);
            if (const auto* video = dynamic_cast<const classObjVideo*>(&object))
                files.push_back(video->FileName);
            if (const auto* browser = dynamic_cast<const classObjBrowser*>(&object)) {
                for (const auto& item : browser->ListItem)
                    files.push_back(item.FileName);
            }
            if (const auto* show = dynamic_cast<const classObjSlideShow*>(&object))
                files.insert(files.end(), show->Images.begin(), show->Images.end());
            if (const auto* flash = dynamic_cast<const classObjFlash*>(&object))
                files.push_back(flash->FileName);
            // Every file an object refers to (image, video, browser item, slide show image, flash)
            // must lie under media/.
            for (const auto& file : files)
                EXPECT_TRUE(IsMedia(file)) << page->Key << " / " << object.Key << ": " << file;
        }
    }
    // The demo's claim to store every character rests on LossyFields returning an empty list.
    EXPECT_THAT(m_site.LossyFields(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace pagestead
