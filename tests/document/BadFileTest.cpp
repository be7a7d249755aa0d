/*
 * Tests that damaged or unusual project bytes are refused by classSite's loaders, either through
 * Site.Load on a file or through FromBytes on a byte vector. Most tests build a valid project,
 * serialize it with ToBytes, and find the bytes to change by searching for marker titles and texts
 * placed in the project. The tests then overwrite counts, kinds or keys at those offsets. Load is
 * checked through the one-line log message it writes, and FromBytes through the number and
 * description of the returned ErrorInfo. Helpers here only write bytes and locate offsets; the
 * checks themselves are inside each TEST.
 */
#include "TestSupport.h"
#include "document/classSite.h"
#include "objects/classObjBrowser.h"
#include "objects/classObjText.h"
#include "support/OlderFormatWriter.h"
#include "support/SampleProject.h"
#include "table/classObjTable.h"

#include <gtest/gtest.h>

#include <fstream>

namespace pagestead {
namespace {

std::vector<std::uint8_t> AsBytes(const std::string& s)
{
    return {s.begin(), s.end()};
}

// Loads the bytes through a file, as the program does, and gives the log line.
struct LoadResult {
    bool ok;
    std::string log;
};

// Writes the bytes to project.vgx in a scoped program folder, loads that path, and returns the
// result with the folder's log text, so a test sees exactly the message Load wrote.
LoadResult LoadThroughFile(const std::string& bytes)
{
    const test::ScopedProgramFolder program;
    const auto path = program.path() / "project.vgx";
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // Load opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
    classSite site;
    const bool ok = site.Load(path.string());
    return {ok, program.Log()};
}

ErrorInfo FromBytesError(const std::string& bytes)
{
    classSite site;
    ErrorInfo error;
    // A non-fatal check: on an unexpected success the test is marked failed but still gets the
    // (unset) error back.
    EXPECT_FALSE(site.FromBytes(AsBytes(bytes), &error));
    return error;
}

// The byte offset just past the first occurrence of marker.
std::size_t After(const std::string& bytes, const std::string& marker)
{
    const auto at = bytes.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    return at + marker.size();
}

// Writes a 16-bit value little-endian, low byte first, so -1 becomes FF FF and 1000 becomes E8 03.
void PutInteger(std::string& bytes, std::size_t at, std::int16_t value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// A default aspect after its title: the font group "Tahoma" and four more fields.
constexpr std::size_t ASPECT_AFTER_TITLE = 4 + 6 + 2 + 2 + 2 + 2 + 4 + 4 + 2;

TEST(BadFiles, AnUnknownSignatureIsAnInvalidFormat)
{
    // Each case damages or shortens the opening bytes of a valid empty project and reuses the
    // rest, so only the leading bytes differ from a file that loads.
    const std::string valid = classSite().ToBytes();
    const std::string cases[] = {
        "",
        std::string("\x00\x00\xC0\x40", 4),
        std::string("\x00\x00\xC0\x40"
                    "ABCDEF",
                    10) +
            valid.substr(10),
        std::string("\x00\x00\xA0\x40\x0F\x03\x02\x0B\x07", 9) + valid.substr(10),
        std::string("\x00\x00\xC0\x7F", 4) + valid.substr(4),
        std::string("\x00\x00\x00\x00", 4) + valid.substr(10),
    };
    for (const auto& bytes : cases) {
        const auto result = LoadThroughFile(bytes);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.log, "Site.Load: 10000 (Invalid file format).\r\n");
    }
}

TEST(BadFiles, AFileThatEndsInsideARecordIsRefusedWhereverItEnds)
{
    for (const bool older : {false, true}) {
        const std::string bytes =
            older ? test::OlderFormatBytes(test::MakeSampleSite(), true) : test::MakeSampleSite().ToBytes();
        // Every prefix from 10 bytes up to one byte short of the whole file must fail with either
        // a past-end or a corrupt error, in both the current and the older layout.
        for (std::size_t length = 10; length < bytes.size(); ++length) {
            const ErrorInfo error = FromBytesError(bytes.substr(0, length));
            // ASSERT stops at the first bad length and prints it, so one failure does not flood
            // the output.
            ASSERT_TRUE(error.number == ERR_PAST_END || error.number == ERR_CORRUPT)
                << length << ": " << error.number << " " << error.description;
        }
    }
}

TEST(BadFiles, TheLogSaysWhereATruncatedFileEnded)
{
    const std::string bytes = test::MakeSampleSite().ToBytes();
    // The cut falls right after this recipe text, and the log must name the Child field of page
    // 'christmas' and give the cut as the byte offset.
    const std::size_t cut = After(bytes, "Christmas \"Stollen\"");
    const auto result = LoadThroughFile(bytes.substr(0, cut));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.log, "Site.Load: 62 (The file ends inside the field Child of page 'christmas' at byte " +
                              std::to_string(cut) + ").\r\n");
}

TEST(BadFiles, WhatFollowsTheLastPageIsIgnored)
{
    const classSite original = test::MakeSampleSite();
    classSite site;
    // Trailing bytes after the last page are appended, yet the loaded site must compare equal to
    // the original.
    ASSERT_TRUE(site.FromBytes(AsBytes(original.ToBytes() + "tail of a longer project")));
    EXPECT_TRUE(site == original);
}

TEST(BadFiles, CountsThatTheFileCannotHoldAreRefused)
{
    // Every list of a project, each followed by a marker text that locates its count.
    classSite site;
    auto text = test::MakeSampleObject(OBJ_TEXT, "0_00");
    // The links are cleared so that the link count is the value found right after TEXTMARK.
    static_cast<classObjText&>(*text).Text = "TEXTMARK";
    static_cast<classObjText&>(*text).Links.clear();
    auto browser = classPage::CreateNewObject(OBJ_BROWSER);
    browser->Key = "5_00";
    browser->Aspect.Title = "GALLERYMARK";
    auto table = classPage::CreateNewObject(OBJ_TABLE);
    table->Key = "4_00";
    table->Aspect.Title = "TABLEMARK";
    auto show = classPage::CreateNewObject(OBJ_SLIDESHOW);
    show->Key = "6_00";
    show->Aspect.Title = "SHOWMARK";
    site.HomePage.Title = "HOMEMARK";
    site.HomePage.Objects.Add("0_00", std::move(text));
    site.HomePage.Objects.Add("5_00", std::move(browser));
    site.HomePage.Objects.Add("4_00", std::move(table));
    site.HomePage.Objects.Add("6_00", std::move(show));
    const std::string bytes = site.ToBytes();
    // The unmodified bytes must load, so any later failure comes from the patched count.
    ASSERT_TRUE(classSite().FromBytes(AsBytes(bytes)));

    struct Case {
        const char* what;
        std::size_t at;
    };
    const Case lists[] = {
        {"page count", bytes.size() - 2},
        {"object count", After(bytes, "HOMEMARK") + 2 + 2 + 2 + 2 + 2 + 2 + 2},
        {"link count", After(bytes, "TEXTMARK")},
        {"entry count", After(bytes, "GALLERYMARK") + ASPECT_AFTER_TITLE},
        {"column edges", After(bytes, "TABLEMARK") + ASPECT_AFTER_TITLE},
        {"picture count", After(bytes, "SHOWMARK") + ASPECT_AFTER_TITLE},
    };
    for (const auto& list : lists) {
        // Negative, minimum and maximum 16-bit counts must each be refused as corrupt, with the
        // list named in the description.
        for (const std::int16_t count : {std::int16_t{-1}, std::int16_t{-32768}, std::int16_t{32767}}) {
            std::string bad = bytes;
            PutInteger(bad, list.at, count);
            const ErrorInfo error = FromBytesError(bad);
            EXPECT_EQ(error.number, ERR_CORRUPT) << list.what << " " << count;
            EXPECT_NE(error.description.find(list.what), std::string::npos) << error.description;
        }
    }

    // A table needs at least one row and one column.
    std::string noColumns = bytes;
    PutInteger(noColumns, After(bytes, "TABLEMARK") + ASPECT_AFTER_TITLE, 0);
    EXPECT_EQ(FromBytesError(noColumns).number, ERR_CORRUPT);
}

TEST(BadFiles, TableCellsThatTheFileCannotHoldAreRefusedBeforeTheyAreMade)
{
    // 1000 columns and 1000 rows of cells in a file of a few hundred bytes.
    classSite site;
    auto table = classPage::CreateNewObject(OBJ_TABLE);
    table->Key = "4_00";
    auto& grid = static_cast<classObjTable&>(*table).Grid;
    grid.ColEdges = {0, 15};
    grid.RowEdges = {0, 15};
    grid.Cells.assign(1, TableCell());
    site.HomePage.Objects.Add("4_00", std::move(table));
    std::string bytes = site.ToBytes();
    // After returns the end of the 12-byte run, so subtracting 12 gives its start; the run is then
    // swapped for two lists, each a count of 1000 followed by 1001 two-byte edges (2002 bytes).
    const std::size_t colBound = After(bytes, std::string("\x01\x00\x00\x00\x0F\x00\x01\x00\x00\x00\x0F\x00", 12)) - 12;
    std::string edges;
    for (int i = 0; i < 2 * 1001; ++i)
        edges += std::string("\x0F\x00", 2);
    std::string bad = bytes.substr(0, colBound) + std::string("\xE8\x03", 2) + edges.substr(0, 2002) +
                      std::string("\xE8\x03", 2) + edges.substr(0, 2002) + bytes.substr(colBound + 12);
    const ErrorInfo error = FromBytesError(bad);
    EXPECT_EQ(error.number, ERR_CORRUPT);
    // The description must mention cells, showing the refusal comes from the cell count and not
    // from the edges.
    EXPECT_NE(error.description.find("cells"), std::string::npos) << error.description;
}

TEST(BadFiles, AnUnknownObjectKindFailsTheLoad)
{
    classSite site;
    site.HomePage.Title = "HOMEMARK";
    site.HomePage.Objects.Add("0_00", test::MakeSampleObject(OBJ_TEXT, "0_00"));
    std::string bytes = site.ToBytes();
    // The kind byte is taken to sit 16 bytes past the home page title; 7 is written there, and the
    // log must start with the unknown-kind message quoting that 7.
    const std::size_t kindAt = After(bytes, "HOMEMARK") + 8 * 2;
    bytes[kindAt] = 7;
    const auto result = LoadThroughFile(bytes);
    EXPECT_FALSE(result.ok);
    // rfind with position 0 only matches at the start, so this is a prefix check on the log line.
    EXPECT_EQ(result.log.rfind("Site.Load: 91 (Unknown object kind 7", 0), 0u) << result.log;
}

TEST(BadFiles, DuplicateKeysFailTheLoad)
{
    classSite site;
    site.HomePage.Objects.Add("0_00", test::MakeSampleObject(OBJ_TEXT, "0_00"));
    site.HomePage.Objects.Add("0_01", test::MakeSampleObject(OBJ_TEXT, "0_01"));
    // Two empty pages, keyed pageA and pageB; the table goes on pageA.
    for (const char* key : {"pageA", "pageB"}) {
        auto page = std::make_unique<classPage>();
        page->Key = key;
        site.Pages.Add(key, std::move(page));
    }
    auto table = test::MakeSampleObject(OBJ_TABLE, "4_00");
    site.Pages.Find("pageA")->Objects.Add("4_00", std::move(table));
    const std::string bytes = site.ToBytes();

    struct Case {
        std::string from;
        std::string to;
        const char* message;
    };
    const Case cases[] = {
        {"0_01", "0_00", "A second object with the key '0_00'"},
        {"pageB", "PAGEA", "A second page with the key 'PAGEA'"},
        // The table's second link has the Id 3: make it 1.
        {std::string("gallery", 7) + std::string("\x03\x00", 2), std::string("gallery", 7) + std::string("\x01\x00", 2),
         "Two links of table '4_00' have the Id 1"},
    };
    for (const auto& c : cases) {
        std::string bad = bytes;
        // Only the first occurrence of the text is replaced.
        const auto at = bad.find(c.from);
        ASSERT_NE(at, std::string::npos);
        bad.replace(at, c.from.size(), c.to);
        const auto result = LoadThroughFile(bad);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.log.find(std::string("Site.Load: 457 (") + c.message), std::string::npos) << result.log;
    }
}

TEST(BadFiles, ATableInAnOlderFileFailsTheLoad)
{
    classSite site;
    site.HomePage.Objects.Add("1_00", test::MakeSampleObject(OBJ_IMAGE, "1_00"));
    std::string bytes = test::OlderFormatBytes(site, true);
    // The first byte of this run is overwritten with the table kind, a kind the older layout must
    // not hold.
    const std::size_t kindAt = bytes.find(std::string("\x01\x00\x00\x00\xFF\xFF", 6));
    ASSERT_NE(kindAt, std::string::npos);
    bytes[kindAt] = OBJ_TABLE;
    const ErrorInfo error = FromBytesError(bytes);
    EXPECT_EQ(error.number, ERR_NO_OLDER_RECORD);
}

TEST(BadFiles, AMissingFileIsLoggedAndRefused)
{
    const test::ScopedProgramFolder program;
    classSite site;
    EXPECT_FALSE(site.Load((program.path() / "nowhere.vgx").string()));
    // A missing file must be refused and logged with error 53 as the start of the log.
    EXPECT_EQ(program.Log().rfind("Site.Load: 53 (", 0), 0u) << program.Log();
}

TEST(BadFiles, TheDocumentKeepsWhatWasReadBeforeAFailure)
{
    const std::string bytes = test::MakeSampleSite().ToBytes();
    classSite site;
    // The bytes are cut inside the christmas page; what was read before the cut must stay in the
    // site: its title, 8 home page objects and the 4 pages before the broken one.
    EXPECT_FALSE(site.FromBytes(AsBytes(bytes.substr(0, After(bytes, "Christmas \"Stollen\"")))));
    EXPECT_EQ(site.Title, "Bäckerei Sonnenschein");
    EXPECT_EQ(site.HomePage.Objects.size(), 8u);
    EXPECT_EQ(site.Pages.size(), 4u) << "the pages before the broken one";
}

}  // namespace
}  // namespace pagestead
