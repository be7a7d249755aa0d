// What the build cannot honour is refused where the document enters: by the project-file
// reader and by the JSON import alike, each naming the page, the object and the field.
// Every case is a valid sample project with one value spoiled, sent through both.

#include "TestSupport.h"
#include "document/DocumentCheck.h"
#include "document/JsonProject.h"
#include "document/classSite.h"
#include "objects/ObjectTestSupport.h"
#include "objects/classObjBrowser.h"
#include "objects/classObjFlash.h"
#include "objects/classObjSlideShow.h"
#include "objects/classObjText.h"
#include "objects/classObjVideo.h"
#include "objects/frmClass.h"
#include "support/FakeMeasurer.h"
#include "support/SampleProject.h"
#include "table/classObjTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace pagestead::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// How one document fared at the two entrances.
struct Entry {
    // read and readError come from parsing the project-file bytes; imported and importError come
    // from the JSON import of the same site.
    bool read = false;
    std::string readError;
    bool imported = false;
    std::string importError;
};

// Writes the site to project-file bytes and reads them into a fresh classSite, then sends the same
// site through SiteToJsonText and SiteFromJsonText, recording each outcome for the checks below.
Entry Enter(const classSite& site)
{
    Entry entry;
    ErrorInfo error;
    // Writing must succeed, so any refusal seen afterwards comes from the reading side and not
    // from ToBytes.
    const std::string bytes = site.ToBytes(&error);
    EXPECT_EQ(error.number, 0) << error.description;
    classSite read;
    // FromBytes takes a byte span, so the string's chars are reinterpreted as uint8_t; the same
    // ErrorInfo is reused and its description becomes the reader's message.
    entry.read = read.FromBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, &error);
    entry.readError = error.description;
    classSite imported;
    // The JSON comes from the original site, not from the read one, so the import is tested even
    // when the reader refuses.
    entry.imported = SiteFromJsonText(SiteToJsonText(site), imported, entry.importError);
    return entry;
}

// The sample project with a page "victim" added last (site.Pages[6]) that holds one
// filled text object "0_00" in its 2 x 2 grid.
classSite SiteWithVictimPage(const std::function<void(classPage&)>& spoil = {})
{
    classSite site = test::MakeSampleSite();
    auto page = std::make_unique<classPage>();
    page->Key = "victim";
    page->Parent = "Menu";
    // Index is the number of pages already present, which is the position the page takes once
    // added.
    page->Index = static_cast<std::int16_t>(site.Pages.size());
    page->Child = true;
    page->Objects.Add("0_00", test::MakeSampleObject(OBJ_TEXT, "0_00"));
    // The spoil callback runs before the page is stored, so it may change the key the page is
    // stored under.
    if (spoil)
        spoil(*page);
    // The key is copied after spoiling and before the move, because page no longer owns the page
    // once moved.
    const std::string key = page->Key;
    site.Pages.Add(key, std::move(page));
    return site;
}

// JSON path of the victim page in the import's messages; it holds only while the sample site has
// six pages before the victim.
constexpr const char* VICTIM_PAGE = "site.Pages[6]";

// Both entrances refuse, the reader with owner + field, the import with the JSON path, and
// both with the same account of what is wrong.
void ExpectRefused(const classSite& site, const std::string& owner, const std::string& path, const std::string& what)
{
    // The reader's message must hold the owner followed by what, such as "page 'victim', Key: is
    // empty".
    const Entry entry = Enter(site);
    EXPECT_FALSE(entry.read) << path;
    EXPECT_THAT(entry.readError, HasSubstr(owner + what)) << path;
    EXPECT_FALSE(entry.imported) << path;
    // The import's message drops the field name before the first ": " of what, because path
    // already ends with it; for "Key: is empty" it expects "site.Pages[6].Key: is empty".
    EXPECT_THAT(entry.importError, HasSubstr(path + ": " + what.substr(what.find(": ") + 2))) << path;
}

// The opposite of ExpectRefused: both entrances must take the site, and a failure shows the reason
// each one gave.
void ExpectAccepted(const classSite& site, const std::string& what)
{
    const Entry entry = Enter(site);
    EXPECT_TRUE(entry.read) << what << ": " << entry.readError;
    EXPECT_TRUE(entry.imported) << what << ": " << entry.importError;
}

struct KeyCase {
    std::string key;
    // The rest of the expected message, which ExpectRefused receives with "Key: " in front.
    std::string what;  // after "Key: "
};

// Each form of a key that would name a file elsewhere or no file at all.
const std::vector<KeyCase>& HostileKeys()
{
    // Built once and returned by reference. The 65-character key is one past the 64 characters the
    // accepted keys allow, and the NUL key is built with an explicit length because a literal
    // alone would stop at the NUL.
    static const std::vector<KeyCase> cases = {
        {"", "is empty"},
        {std::string(65, 'k'), "'kkkkkkkkkkkkkkkkkkkk...' is 65 characters long"},
        {"../victim", "'../victim' contains \"/\""},
        {"/etc/cron.d/job", "'/etc/cron.d/job' contains \"/\""},
        {"..\\victim", "'..\\victim' contains \"\\\""},
        {"..victim", "'..victim' contains \"..\""},
        {"victim..", "'victim..' contains \"..\""},
        {std::string("victim\0", 7), "'victim\\x00' contains a NUL character"},
        {"vic\ttim", "'vic\\ttim' contains the control character \\t"},
        {"vic\x1b[2Jtim", "'vic\\x1B[2Jtim' contains the control character \\x1B"},
        {"vic\x7ftim", "'vic\\x7Ftim' contains the control character \\x7F"},
        {".", "is \".\""},
    };
    return cases;
}

TEST(DocumentEntry, RefusesAPageKeyThatIsNoSafeFileNameStem)
{
    for (const auto& c : HostileKeys()) {
        const classSite site = SiteWithVictimPage([&](classPage& page) { page.Key = c.key; });
        // The owner text quotes the key through ShortText, as the reader does, so a hostile key
        // never appears raw in the expected message.
        ExpectRefused(site, "page '" + ShortText(c.key) + "', ", std::string(VICTIM_PAGE) + ".Key", "Key: " + c.what);
    }
}

TEST(DocumentEntry, RefusesAnObjectKeyThatIsNoSafeFileNameStem)
{
    for (const auto& c : HostileKeys()) {
        // An object that is not filled yet is refused all the same: its key is kept.
        const classSite site = SiteWithVictimPage([&](classPage& page) {
            // The image is stored under the hostile key after the page's text object, which is why
            // its path is Objects[1].
            auto object = test::MakeSampleObject(OBJ_IMAGE, c.key);
            object->Filled = false;
            page.Objects.Add(c.key, std::move(object));
        });
        ExpectRefused(site, "page 'victim', object '" + ShortText(c.key) + "', ",
                      std::string(VICTIM_PAGE) + ".Objects[1].Key", "Key: " + c.what);
    }
}

// The project file cannot store a direction control (Windows-1252 has none): only the
// import can meet one.
TEST(DocumentEntry, TheImportRefusesAKeyWithADirectionControl)
{
    classSite site;
    std::string error;
    EXPECT_FALSE(SiteFromJsonText(R"({"site": {"Pages": [{"Key": "txt.\u202Eexe"}]}})", site, error));
    EXPECT_THAT(error, HasSubstr("site.Pages[0].Key: 'txt.\\u202Eexe' contains the control character \\u202E"));
}

TEST(DocumentEntry, RefusesABadHomePageKey)
{
    classSite site = test::MakeSampleSite();
    // The home page has its own owner text and JSON path, apart from the Pages list.
    site.HomePage.Key = "../index";
    ExpectRefused(site, "home page '../index', ", "site.HomePage.Key", "Key: '../index' contains \"/\"");
}

TEST(DocumentEntry, TakesTheKeysTheWizardMakesAndOtherPlainNames)
{
    // All of these must pass: dots that are not doubled, a non-ASCII letter, and a key of exactly
    // 64 characters.
    const std::vector<std::string> keys = {"pg000", "lv001", "00_0", "News", "a.b", "café", std::string(64, 'k')};
    for (const auto& key : keys) {
        ExpectAccepted(SiteWithVictimPage([&](classPage& page) {
                           page.Key = key;
                           auto object = test::MakeSampleObject(OBJ_IMAGE, key);
                           // Index 1 is a cell of the victim's 2 x 2 grid, so the object is valid
                           // apart from its key.
                           object->Index = 1;
                           page.Objects.Add(key, std::move(object));
                       }),
                       key);
    }
}

TEST(DocumentEntry, RefusesAModelPathOutsideTheModelsFolder)
{
    struct Case {
        std::string modelPath;
        std::string what;
    };
    // Backslashes and a drive letter count as path syntax just as slashes do; the NUL case gets an
    // explicit length of 12 so the characters after the NUL are kept.
    const std::vector<Case> cases = {
        {"/etc", "'/etc' is an absolute path"},
        {"\\srv\\models", "'\\srv\\models' is an absolute path"},
        {"C:\\Models\\Simple", "'C:\\Models\\Simple' is an absolute path"},
        {"..\\..\\..\\etc", "'..\\..\\..\\etc' leads out of the models folder with \"..\""},
        {"Simple/../../../etc", "'Simple/../../../etc' leads out of the models folder"},
        {"Simple\\..", "'Simple\\..' leads out of the models folder"},
        {std::string("Simple\0Paper", 12), "'Simple\\x00Paper' contains a NUL character"},
    };
    for (const auto& c : cases) {
        classSite site = test::MakeSampleSite();
        site.ModelPath = c.modelPath;
        // The site itself is the owner of ModelPath, hence "the site, " in the reader's message.
        ExpectRefused(site, "the site, ", "site.ModelPath", "ModelPath: " + c.what);
    }
}

TEST(DocumentEntry, TakesTheModelPathsOfTemplatesAndTheCustomTemplate)
{
    // "" is a new document's; "Custom template" is text 3024, the custom template's folder.
    for (const std::string path : {"", "Custom template", "Simple\\Paper", "Bold/Slate", "Night..Day\\Blue"}) {
        // The paths include "Night..Day\\Blue": ".." inside a folder name is no step up, unlike
        // the "Simple\\.." that is refused.
        classSite site = test::MakeSampleSite();
        site.ModelPath = path;
        ExpectAccepted(site, path);
    }
}

TEST(DocumentEntry, RefusesPageGridsOutOfTheirLimits)
{
    struct Case {
        std::int16_t rows;
        std::int16_t cols;
        std::string what;
    };
    // The limits are 1 to 28 rows and 1 to 5 columns; -32768 is the lowest int16_t value, checked
    // without the rest of the message.
    const std::vector<Case> cases = {
        {-2, 2, "Rows: -2 (a page has 1 to 28 rows)"}, {0, 2, "Rows: 0 (a page has 1 to 28 rows)"},
        {29, 2, "Rows: 29 (a page has 1 to 28 rows)"}, {2, 0, "Cols: 0 (a page has 1 to 5 columns)"},
        {2, 6, "Cols: 6 (a page has 1 to 5 columns)"}, {2, -32768, "Cols: -32768"},
    };
    for (const auto& c : cases) {
        const classSite site = SiteWithVictimPage([&](classPage& page) {
            page.Rows = c.rows;
            page.Cols = c.cols;
        });
        // The field name is the text before the first colon, so "Rows: 0 (...)" gives the path
        // site.Pages[6].Rows.
        const std::string field = c.what.substr(0, c.what.find(':'));
        ExpectRefused(site, "page 'victim', ", std::string(VICTIM_PAGE) + "." + field, c.what);
    }
}

TEST(DocumentEntry, RefusesFilledObjectsOutsideTheirGrid)
{
    struct Case {
        std::int16_t index;
        std::int16_t hor;
        std::int16_t ver;
        std::string what;
    };
    // The victim page is 2 x 2: cells 0 and 1 in the first row, 2 and 3 in the second.
    const std::vector<Case> cases = {
        {-1, 1, 1, "Index: -1 is no cell of the page's grid of 2 x 2 cells (0 to 3)"},
        {4, 1, 1, "Index: 4 is no cell of the page's grid of 2 x 2 cells (0 to 3)"},
        {1, 2, 1, "Hor: 2 columns from column 2 do not fit in the page's grid of 2 x 2 cells"},
        {2, 1, 2, "Ver: 2 rows from row 2 do not fit in the page's grid of 2 x 2 cells"},
        {0, -1, 1, "Hor: -1 columns from column 1 do not fit"},
        {0, 1, -3, "Ver: -3 rows from row 1 do not fit"},
    };
    // Cells count row by row from 0: index 1 is row 1, column 2, so a Hor of 2 would need column
    // 3; index 2 is row 2, column 1, so a Ver of 2 would need row 3.
    for (const auto& c : cases) {
        const classSite site = SiteWithVictimPage([&](classPage& page) {
            // Objects[0] is the text object "0_00" that every victim page starts with.
            page.Objects[0].Index = c.index;
            page.Objects[0].Hor = c.hor;
            page.Objects[0].Ver = c.ver;
        });
        const std::string field = c.what.substr(0, c.what.find(':'));
        ExpectRefused(site, "page 'victim', object '0_00', ", std::string(VICTIM_PAGE) + ".Objects[0]." + field,
                      c.what);
    }
}

TEST(DocumentEntry, TakesGridsAtTheirLimitsAndObjectsThatAreNotLaidOut)
{
    ExpectAccepted(SiteWithVictimPage([](classPage& page) {
                       // 28 x 5 gives 140 cells, numbered 0 to 139.
                       page.Rows = 28;
                       page.Cols = 5;
                       page.Objects[0].Index = 139;  // the last cell
                   }),
                   "28 x 5, the last cell");
    ExpectAccepted(SiteWithVictimPage([](classPage& page) {
                       page.Rows = 28;
                       page.Cols = 5;
                       // A span of 5 columns by 28 rows from cell 0 covers the grid exactly.
                       page.Objects[0].Hor = 5;
                       page.Objects[0].Ver = 28;
                   }),
                   "an object over the whole grid");
    ExpectAccepted(SiteWithVictimPage([](classPage& page) {
                       page.Rows = 1;
                       page.Cols = 1;
                   }),
                   "1 x 1");
    // An older file's size code without a span leaves a filled object 0 x 0.
    ExpectAccepted(SiteWithVictimPage([](classPage& page) {
                       page.Objects[0].Index = 3;
                       page.Objects[0].Hor = 0;
                       page.Objects[0].Ver = 0;
                   }),
                   "a span of 0");
    // An object that is not filled is never laid out.
    ExpectAccepted(SiteWithVictimPage([](classPage& page) {
                       page.Objects[0].Filled = false;
                       page.Objects[0].Index = 99;
                       page.Objects[0].Hor = 7;
                   }),
                   "not filled");
}

TEST(DocumentEntry, RefusesNegativeSizesOfFilledObjects)
{
    struct Case {
        std::int32_t kind;
        // Casts the object to its concrete class, so kind must match that cast for the sample
        // object built from it.
        std::function<void(PageObject&)> spoil;
        std::string what;
    };
    const std::vector<Case> cases = {
        {OBJ_TEXT, [](PageObject& o) { o.Aspect.BorderWidth = -1; }, "Aspect.BorderWidth: -1"},
        {OBJ_TEXT, [](PageObject& o) { static_cast<classObjText&>(o).RollOver.Height = -150; },
         "RollOver.Height: -150"},
        {OBJ_FLASH, [](PageObject& o) { static_cast<classObjFlash&>(o).Width = -1; }, "Width: -1"},
        {OBJ_VIDEO, [](PageObject& o) { static_cast<classObjVideo&>(o).Height = -2; }, "Height: -2"},
        {OBJ_BROWSER, [](PageObject& o) { static_cast<classObjBrowser&>(o).PopWidth = -500; }, "PopWidth: -500"},
        {OBJ_BROWSER, [](PageObject& o) { static_cast<classObjBrowser&>(o).ImagePerRow = -4; }, "ImagePerRow: -4"},
        {OBJ_SLIDESHOW, [](PageObject& o) { static_cast<classObjSlideShow&>(o).Width = -640; }, "Width: -640"},
        {OBJ_SLIDESHOW, [](PageObject& o) { static_cast<classObjSlideShow&>(o).BorderWidth = -5; }, "BorderWidth: -5"},
        {OBJ_TABLE, [](PageObject& o) { static_cast<classObjTable&>(o).Grid.Margin = -75; }, "Margin: -75"},
    };
    // Each case clears the page and adds one sample object under the key "k", so its path is
    // always Objects[0].
    for (const auto& c : cases) {
        const classSite site = SiteWithVictimPage([&](classPage& page) {
            page.Objects.Clear();
            auto object = test::MakeSampleObject(c.kind, "k");
            c.spoil(*object);
            page.Objects.Add("k", std::move(object));
        });
        const std::string field = c.what.substr(0, c.what.find(':'));
        // The reader must add "(a size is never negative)" after the field and value.
        ExpectRefused(site, "page 'victim', object 'k', ", std::string(VICTIM_PAGE) + ".Objects[0]." + field,
                      c.what + " (a size is never negative)");
    }
}

// A table grid the table's limits do not allow. The import's own grid checks may speak
// first, naming the edge or cell at fault; either way the table is refused.
TEST(DocumentEntry, RefusesTableGridsOutOfTheTablesLimits)
{
    struct Case {
        std::vector<std::int16_t> colEdges;
        std::vector<std::int16_t> rowEdges;
        std::string readWhat;    // after "object 'k', "
        std::string importWhat;  // after "site.Pages[6].Objects[0]."
    };
    // 50 edges 300 twips apart make 49 columns, one past the limit, and only 14700 twips wide;
    // likewise, 98 edges make 97 rows in 29100 twips, so only the count is at fault.
    std::vector<std::int16_t> cols49(50);
    std::vector<std::int16_t> rows97(98);
    for (std::size_t i = 0; i < cols49.size(); ++i)
        cols49[i] = static_cast<std::int16_t>(300 * i);
    for (std::size_t i = 0; i < rows97.size(); ++i)
        rows97[i] = static_cast<std::int16_t>(300 * i);
    const std::vector<Case> cases = {
        {{0, 900, 900},
         {0, 405},
         "ColEdges: edge 2 (900) is not greater than the one before",
         "ColEdges[2]: each edge must be greater"},
        {{0, 1800, 900}, {0, 405}, "ColEdges: edge 2 (900) is not greater", "ColEdges[2]: each edge"},
        {{0, 900},
         {0, 30001},
         "RowEdges: the table is 30001 twips, more than 30000",
         "RowEdges: the table is 30001 twips"},
        {cols49, {0, 405}, "ColEdges: 49 columns (a table has 1 to 48)", "ColEdges: 49 columns"},
        {{0, 900}, rows97, "RowEdges: 97 rows (a table has 1 to 96)", "RowEdges: 97 rows"},
    };
    for (const auto& c : cases) {
        const classSite site = SiteWithVictimPage([&](classPage& page) {
            page.Objects.Clear();
            auto table = std::make_unique<classObjTable>();
            table->Key = "k";
            table->Filled = true;
            table->Hor = 1;
            table->Ver = 1;
            table->Grid.ColEdges = c.colEdges;
            table->Grid.RowEdges = c.rowEdges;
            // One cell for each column and row between edges; for {0, 900, 900} and {0, 405} that
            // is 2 x 1 = 2 cells, so the cell count never causes the refusal.
            table->Grid.Cells.assign((c.colEdges.size() - 1) * (c.rowEdges.size() - 1), TableCell());
            page.Objects.Add("k", std::move(table));
        });
        // The two messages are checked apart, unlike in ExpectRefused, because the import may name
        // an edge index such as ColEdges[2] where the reader names only the field.
        const Entry entry = Enter(site);
        EXPECT_FALSE(entry.read) << c.readWhat;
        EXPECT_THAT(entry.readError, HasSubstr("page 'victim', object 'k', " + c.readWhat));
        EXPECT_FALSE(entry.imported) << c.readWhat;
        EXPECT_THAT(entry.importError, HasSubstr(std::string(VICTIM_PAGE) + ".Objects[0]." + c.importWhat));
    }
}

TEST(DocumentEntry, RefusesNegativeLineMeasuresOfATableCell)
{
    const classSite site = SiteWithVictimPage([](classPage& page) {
        page.Objects.Clear();
        auto table = test::MakeSampleObject(OBJ_TABLE, "k");
        // Only this one cell of the sample table gets a negative LineHeight; the reader and the
        // import must both name the cell by the same pair.
        static_cast<classObjTable&>(*table).Grid.Cell(1, 0).LineHeight = -240;
        page.Objects.Add("k", std::move(table));
    });
    const Entry entry = Enter(site);
    EXPECT_FALSE(entry.read);
    EXPECT_THAT(entry.readError, HasSubstr("object 'k', Cells: cell (1, 0): LineHeight -240 is negative"));
    EXPECT_FALSE(entry.imported);
    EXPECT_THAT(entry.importError, HasSubstr("site.Pages[6].Objects[0].Cells: cell (1, 0): LineHeight -240"));
}

TEST(DocumentEntry, MessagesQuoteAShortHarmlessPieceOfAHugeKey)
{
    // A key of 1 << 20 = 1048576 characters with an escape character at index 3, to check that
    // both messages stay short and escaped.
    std::string key(1 << 20, 'k');
    key[3] = '\x1b';
    const Entry entry = Enter(SiteWithVictimPage([&](classPage& page) { page.Key = key; }));
    ASSERT_FALSE(entry.read);
    ASSERT_FALSE(entry.imported);
    for (const std::string& message : {entry.readError, entry.importError}) {
        // 400 bytes bounds each message, far below the key's length, so the key cannot have been
        // copied in whole.
        EXPECT_LT(message.size(), 400u) << message.substr(0, 400);
        EXPECT_THAT(message, HasSubstr("'kkk\\x1Bkkkkkkkkkkkkkkkk...' is 1048576 characters long"));
        // The raw escape character must not appear anywhere, only its \x1B spelling.
        EXPECT_THAT(message, Not(HasSubstr("\x1b")));
    }
}

TEST(ShortText, KeepsShortTextsAndCutsLongOnesOnACharacter)
{
    struct Case {
        std::string text;
        std::size_t maxChars;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"news", 40, "news"},
        {"abcdef", 6, "abcdef"},
        {"abcdefg", 6, "abcdef..."},
        {"ééééé", 3, "ééé..."},  // characters, not bytes
        {"a\tb\r\nc", 40, "a\\tb\\r\\nc"},
        {std::string("\0\x01", 2), 40, "\\x00\\x01"},
        {"\xff\xfe", 40, "\\xFF\\xFE"},
        {"a\xc2\x9b"
         "b",
         40, "a\\u009Bb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortText(c.text, c.maxChars), c.shown) << c.shown;
}

// Whatever loads builds: documents at the edges of what the check lets in go through a
// whole build without a failure.
TEST(DocumentEntry, DocumentsAtTheLimitsBuild)
{
    test::ScopedProgramFolder program;
    // The model sits two folders deep under Vertical, to match the ModelPath "Test\\Plain" written
    // with a backslash.
    const auto model = program.path() / "Models" / "Vertical" / "Test" / "Plain";
    std::filesystem::create_directories(model);
    std::ofstream(model / "index.html", std::ios::binary) << "<HTML><BODY>VA_MENU|VA_CONTENT</BODY></HTML>";
    std::ofstream(model / "settings.js", std::ios::binary) << "borWid = 0;\r\nmenuWidth = 120;";
    std::filesystem::create_directories(program.path() / "Res");
    std::ofstream(program.path() / "Res" / "engine.js", std::ios::binary) << "// engine";

    classSite site;
    site.ModelPath = "Test\\Plain";
    site.SetExportFolder((program.path() / "out").string());
    site.HomePage.Rows = 28;
    site.HomePage.Cols = 5;
    const auto add = [&](const std::string& key, std::int16_t index, std::int16_t hor, std::int16_t ver) {
        auto text = test::MakeSampleObject(OBJ_TEXT, key);
        text->Index = index;
        text->Hor = hor;
        text->Ver = ver;
        site.HomePage.Objects.Add(key, std::move(text));
    };
    // "whole" covers all 28 x 5 cells from cell 0, "last" takes cell 139 and "none" has a 0 x 0
    // span, the limits accepted above.
    add("whole", 0, 5, 28);
    add("last", 139, 1, 1);
    add("none", 7, 0, 0);
    auto table = test::MakeSampleObject(OBJ_TABLE, "wide");
    auto& grid = static_cast<classObjTable&>(*table).Grid;
    grid.ColEdges.clear();
    // Max_Cols + 1 edges spread evenly up to MAX_SIZE give the most columns at the greatest width;
    // the product is worked out before the cast, and the last edge is exactly MAX_SIZE.
    for (int c = 0; c <= TableGrid::Max_Cols; ++c)
        grid.ColEdges.push_back(static_cast<std::int16_t>(c * TableGrid::MAX_SIZE / TableGrid::Max_Cols));
    grid.RowEdges = {0, TableGrid::MAX_SIZE};
    // One row of Max_Cols columns needs exactly Max_Cols cells.
    grid.Cells.assign(TableGrid::Max_Cols, TableCell());
    table->Index = 50;
    site.HomePage.Objects.Add("wide", std::move(table));

    // The site goes through ToBytes and FromBytes so the build runs on what the reader let in, not
    // on the site as made in memory.
    const std::string bytes = site.ToBytes();
    classSite loaded;
    ErrorInfo error;
    ASSERT_TRUE(loaded.FromBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, &error))
        << error.description;
    test::FakeTextMeasurer measurer;
    test::FakePictureConverter converter;
    test::RecordingMessages messages;
    // The build gets its helper as a frmClass made from the fake text measurer, the fake picture
    // converter and a recorder of messages.
    loaded.SetHelper(std::make_shared<frmClass>(measurer, converter, messages));
    EXPECT_TRUE(loaded.Build_All(""));
    EXPECT_TRUE(std::filesystem::exists(program.path() / "out" / "index.html"));
}

}  // namespace
}  // namespace pagestead::cli
