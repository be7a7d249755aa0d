/*
 * Tests how ModelCatalogue reads a catalogue text with a vertical and a horizontal section. Each
 * section holds "name;kind" records: kind 1 opens a folder and kind 2 adds a template to the last
 * folder of that section's tree. Parse fills both trees or, on failure, leaves both empty and
 * reports a reason through ErrorInfo. Folders, ModelPaths, Contains and DefaultPath then read one
 * tree, and Load does the same from a file. The last tests load the catalogue in the resources
 * folder and check that every template folder it names holds the files the generator and the
 * chooser read.
 */
#include "generator/ModelCatalogue.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace pagestead {
namespace {

using Folders = std::vector<ModelFolder>;

// ---- Reading records ----

TEST(ModelCatalogueTest, ReadsBothTreesInOrder)
{
    // Each test builds its own catalogue, so nothing read earlier can leak into the trees checked
    // here.
    ModelCatalogue catalogue;
    ErrorInfo error;
    // The section line picks the tree that the following records go to, and "\r\n" ends each
    // record.
    ASSERT_TRUE(catalogue.Parse("[Vertical Menu]\r\n"
                                "Business;1\r\n"
                                "Harbour;2\r\n"
                                "Ledger;2\r\n"
                                "Personal;1\r\n"
                                "Meadow;2\r\n"
                                "[Horizontal Menu]\r\n"
                                "Business;1\r\n"
                                "Slate;2\r\n",
                                &error))
        << error.description;
    // Folders keep file order, and so do the templates inside each folder.
    EXPECT_EQ(catalogue.Folders(ModelCatalogue::VERTICAL),
              (Folders{{"Business", {"Harbour", "Ledger"}}, {"Personal", {"Meadow"}}}));
    EXPECT_EQ(catalogue.Folders(ModelCatalogue::HORIZONTAL), (Folders{{"Business", {"Slate"}}}));
    // Each path is the folder name, the backslash separator, then the template name, in file order
    // across folders.
    EXPECT_EQ(catalogue.ModelPaths(ModelCatalogue::VERTICAL),
              (std::vector<std::string>{"Business\\Harbour", "Business\\Ledger", "Personal\\Meadow"}));
    // Contains matches only a full folder-and-template path of the tree asked for.
    EXPECT_TRUE(catalogue.Contains(ModelCatalogue::VERTICAL, "Personal\\Meadow"));
    EXPECT_FALSE(catalogue.Contains(ModelCatalogue::HORIZONTAL, "Personal\\Meadow"));
    // A bare folder name is no template, and a forward slash is not the separator, so neither is
    // found.
    EXPECT_FALSE(catalogue.Contains(ModelCatalogue::VERTICAL, "Personal"));
    EXPECT_FALSE(catalogue.Contains(ModelCatalogue::VERTICAL, "Personal/Meadow"));
}

// Each case is one catalogue whose vertical tree must read as expected; the horizontal
// tree is a fixed valid tail so that only the records under test vary.
struct RecordCase {
    // Also the instantiated test's name, so it must be a valid identifier.
    const char* name;
    // The text placed between the vertical section line and the horizontal tail.
    std::string records;
    Folders expected;
};

class RecordRulesTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordRulesTest, VerticalTree)
{
    const auto& c = GetParam();
    ModelCatalogue catalogue;
    ErrorInfo error;
    // The "\r\n" after the records ends their last one before the horizontal section line starts.
    ASSERT_TRUE(catalogue.Parse("[Vertical Menu]\r\n" + c.records + "\r\n[Horizontal Menu]\r\nH;1\r\nh;2\r\n", &error))
        << error.description;
    EXPECT_EQ(catalogue.Folders(ModelCatalogue::VERTICAL), c.expected);
    EXPECT_EQ(catalogue.Folders(ModelCatalogue::HORIZONTAL), (Folders{{"H", {"h"}}}));
}

// In the HalvesToEven case, kinds round half to even: 0.5 gives 0 and 3.5 gives 4, so both are
// ignored, while 1.49 gives 1 and 1.5 and 2.5 give 2. In NameWithCommaIsTwoRecords the comma
// splits "Old, New;2" into "Old", which has no separator and is ignored, and " New;2", which is
// trimmed. In OtherKindsIgnored, kinds 3, 0 and -1, an empty kind, text and a missing separator
// are skipped, while "2e0" reads as 2.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordRulesTest,
    ::testing::Values(
        RecordCase{"CommaEndsRecord", "A;1,a;2, b;2", {{"A", {"a", "b"}}}},
        RecordCase{"NameWithCommaIsTwoRecords", "A;1\r\nOld, New;2\r\nx;2", {{"A", {"New", "x"}}}},
        RecordCase{"LineEndsLfAndCr", "A;1\na;2\rb;2", {{"A", {"a", "b"}}}},
        RecordCase{"BlankRecordsSkipped", "\r\n   \r\nA;1,,\t,\r\n\r\na;2", {{"A", {"a"}}}},
        RecordCase{"BlanksAroundTrimmed", "  Big Folder ; 1 \r\n\tMy Site\t;\t2", {{"Big Folder", {"My Site"}}}},
        RecordCase{"RoundedToNearest", "A;0.6\r\na;1.6\r\nb;2.4", {{"A", {"a", "b"}}}},
        RecordCase{"HalvesToEven", "B;0.5\r\nC;1.49\r\nb;2.5\r\nd;1.5\r\ne;3.5", {{"C", {"b", "d"}}}},
        RecordCase{"LeadingNumberRead", "A;1 folder\r\na;2x\r\nb;+2", {{"A", {"a", "b"}}}},
        RecordCase{"OtherKindsIgnored",
                   "A;1\r\na;2\r\nx;3\r\ny;0\r\nz;-1\r\nw;\r\nv;two\r\nnoSeparator\r\nu;2e0",
                   {{"A", {"a", "u"}}}},
        RecordCase{"ThirdFieldIgnored", "A;1;2\r\na;2;1", {{"A", {"a"}}}},
        RecordCase{"TemplateGoesToLastFolder", "A;1\r\na;2\r\nB;1\r\nb;2\r\nc;2", {{"A", {"a"}}, {"B", {"b", "c"}}}},
        RecordCase{"EmptyFolderKept", "A;1\r\nB;1\r\nb;2", {{"A", {}}, {"B", {"b"}}}},
        RecordCase{"SectionLineAfterFolderCommaSplit", "A;1,a;2,[Vertical Menu],b;2", {{"A", {"a", "b"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Returning to a section continues its tree, and a template read there goes to the last folder
// that section opened before it was left.
TEST(ModelCatalogueTest, SectionComingBackAppendsToItsTree)
{
    ModelCatalogue catalogue;
    ErrorInfo error;
    ASSERT_TRUE(
        catalogue.Parse("[Vertical Menu]\nA;1\n[Horizontal Menu]\nH;1\nh;2\n[Vertical Menu]\na;2\nB;1\nb;2\n", &error))
        << error.description;
    // "a" lands under A even though H was opened in between, because folders of the other tree are
    // never used.
    EXPECT_EQ(catalogue.Folders(ModelCatalogue::VERTICAL), (Folders{{"A", {"a"}}, {"B", {"b"}}}));
    EXPECT_EQ(catalogue.Folders(ModelCatalogue::HORIZONTAL), (Folders{{"H", {"h"}}}));
}

// ---- Failures ----

struct FailureCase {
    const char* name;
    // The whole catalogue text handed to Parse.
    std::string text;
    std::string reason;      // a part of the description
    std::string lastRecord;  // what the log line "ReadModels:" names
};

class CatalogueFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CatalogueFailureTest, RefusedWithReason)
{
    const auto& c = GetParam();
    ModelCatalogue catalogue;
    ErrorInfo error;
    // A failed Parse always reports ERR_INVALID_FORMAT, whatever the reason.
    EXPECT_FALSE(catalogue.Parse(c.text, &error));
    EXPECT_EQ(error.number, ERR_INVALID_FORMAT);
    EXPECT_NE(error.description.find(c.reason), std::string::npos) << error.description;
    // LastRecord names the record being read when parsing stopped. That is the last record of the
    // text when the fault is only found at its end.
    EXPECT_EQ(catalogue.LastRecord(), c.lastRecord);
    // A failure leaves both trees empty, not the part read before the fault.
    EXPECT_TRUE(catalogue.Folders(ModelCatalogue::VERTICAL).empty());
    EXPECT_TRUE(catalogue.Folders(ModelCatalogue::HORIZONTAL).empty());
}

// Fixed valid sections, combined with faulty text so that each case fails for one reason only.
const std::string VALID_HORIZONTAL = "[Horizontal Menu]\r\nH;1\r\nh;2\r\n";
const std::string VALID_VERTICAL = "[Vertical Menu]\r\nV;1\r\nv;2\r\n";

INSTANTIATE_TEST_SUITE_P(
    Failures, CatalogueFailureTest,
    ::testing::Values(
        FailureCase{"Empty", "", "[Vertical Menu] has no folder holding a template", ""},
        FailureCase{"RecordBeforeSection", "\r\nV;1\r\n" + VALID_VERTICAL + VALID_HORIZONTAL,
                    "line 2 \"V;1\": a record before the first section line", "V;1"},
        FailureCase{"IgnoredKindBeforeSectionToo", "x;7\r\n" + VALID_VERTICAL + VALID_HORIZONTAL,
                    "a record before the first section line", "x;7"},
        FailureCase{"MisspelledSection", "[Vertical menu]\r\nV;1\r\nv;2\r\n" + VALID_HORIZONTAL,
                    "line 1 \"[Vertical menu]\": a record before the first section line", "[Vertical menu]"},
        FailureCase{"TemplateBeforeFolder", VALID_VERTICAL + "[Horizontal Menu]\r\nh;2\r\nH;1\r\n",
                    "line 5 \"h;2\": a template before any folder of its menu type", "h;2"},
        FailureCase{"FolderOfOtherTreeNotUsed", "[Vertical Menu]\nV;1\n[Horizontal Menu]\nh;2\n",
                    "a template before any folder of its menu type", "h;2"},
        FailureCase{"HorizontalMissing", VALID_VERTICAL, "[Horizontal Menu] has no folder holding a template", "v;2"},
        FailureCase{"FoldersWithoutTemplates", VALID_VERTICAL + "[Horizontal Menu]\r\nH;1\r\nG;1\r\nx;3\r\n",
                    "[Horizontal Menu] has no folder holding a template", "x;3"}),
    [](const auto& info) { return std::string(info.param.name); });

// Parse is called here without an ErrorInfo, so the error argument is optional.
TEST(ModelCatalogueTest, FailedParseForgetsAnEarlierCatalogue)
{
    ModelCatalogue catalogue;
    ASSERT_TRUE(catalogue.Parse(VALID_VERTICAL + VALID_HORIZONTAL));
    // The second Parse fails for lack of a horizontal tree and discards the catalogue the first
    // one read.
    EXPECT_FALSE(catalogue.Parse(VALID_VERTICAL));
    EXPECT_TRUE(catalogue.ModelPaths(ModelCatalogue::VERTICAL).empty());
    // With nothing read, the default path is an empty string.
    EXPECT_EQ(catalogue.DefaultPath(ModelCatalogue::VERTICAL), "");
}

// ---- The chooser's default: the third node (custom entry, then the nodes read) ----

TEST(ModelCatalogueTest, DefaultPathIsTheThirdNode)
{
    // The chooser's list starts with a custom entry, then has every node in read order, so the
    // third node is the second node read. In the last case those nodes are A and then B, so the
    // default is the folder B rather than a template.
    const struct {
        std::string vertical;
        std::string expected;
    } cases[] = {
        {"A;1\r\na;2\r\nb;2", "A\\a"},
        {"x;3\r\nA;1\r\na;2", "A\\a"},      // ignored records are no nodes
        {"A;1\r\nB;1\r\nb;2\r\na;2", "B"},  // the second folder came before any template
    };
    for (const auto& c : cases) {
        ModelCatalogue catalogue;
        ErrorInfo error;
        ASSERT_TRUE(catalogue.Parse("[Vertical Menu]\r\n" + c.vertical + "\r\n" + VALID_HORIZONTAL, &error))
            << error.description;
        EXPECT_EQ(catalogue.DefaultPath(ModelCatalogue::VERTICAL), c.expected) << c.vertical;
        // For the horizontal tree the nodes are the custom entry, H, then H\h, so the default is
        // "H\h".
        EXPECT_EQ(catalogue.DefaultPath(ModelCatalogue::HORIZONTAL), "H\\h");
    }
}

// ---- The file ----

TEST(ModelCatalogueTest, LoadReadsWindows1252)
{
    test::TempFolder folder;
    const auto file = folder / "Models.ini";
    // Written in binary so the "\r\n" line ends and the bytes above 0x7F reach Load unchanged.
    std::ofstream(file, std::ios::binary) << "[Vertical Menu]\r\nCaf\xE9;1\r\nJard\xEDn;2\r\n" + VALID_HORIZONTAL;
    ModelCatalogue catalogue;
    ErrorInfo error;
    ASSERT_TRUE(catalogue.Load(file.string(), &error)) << error.description;
    // Load decodes the file as Windows-1252, so the high bytes come back as the characters in the
    // expected path.
    EXPECT_EQ(catalogue.ModelPaths(ModelCatalogue::VERTICAL), std::vector<std::string>{"Caf\u00E9\\Jard\u00EDn"});
}

TEST(ModelCatalogueTest, LoadOfMissingFileFails)
{
    test::TempFolder folder;
    ModelCatalogue catalogue;
    ErrorInfo error;
    // The folder exists, but the file inside it was never written.
    EXPECT_FALSE(catalogue.Load((folder / "Models.ini").string(), &error));
    // A missing file is reported with a nonzero number and a description, not as a format error.
    EXPECT_NE(error.number, 0);
    EXPECT_FALSE(error.description.empty());
    // The failed Load leaves the catalogue empty.
    EXPECT_TRUE(catalogue.ModelPaths(ModelCatalogue::VERTICAL).empty());
}

// ---- The catalogue and the templates delivered with the program ----

const fs::path RESOURCES = fs::path(PAGESTEAD_SOURCE_DIR) / "resources";

// Every template's page file; the custom template's besides these.
const std::vector<std::string> PAGE_PLACEHOLDERS = {"VA_MENU", "VA_SITE_TITLE", "VA_EMAIL",
                                                    "VA_NOTE", "VA_TITLE",      "VA_CONTENT"};
// Every name but VA_TOP_CONTENT starts with a blank, so a match needs a blank before the
// placeholder in the page.
const std::vector<std::string> CUSTOM_PLACEHOLDERS = {
    " VA_BODY_IMAGE",   " VA_BODY_COLOR",   " VA_BODY_SHADOW",   " VA_TOP_IMAGE",  "VA_TOP_CONTENT", " VA_TOP_COLOR",
    " VA_TOP_HEIGHT",   " VA_MENU_IMAGE",   " VA_MENU_COLOR",    " VA_MAIN_IMAGE", " VA_MAIN_COLOR", " VA_MAIN_FONT",
    " VA_BOTTOM_IMAGE", " VA_BOTTOM_COLOR", " VA_BOTTOM_HEIGHT", " VA_BOTTOM_FONT"};

// The settings names the menu record reads and the engine uses, in the order written.
const std::vector<std::string> SETTINGS = {"menuType", "menuWidth", "childOverTop", "childOverLeft", "secondsVisible",
                                           "borWid",   "borCol",    "fntCol",       "fntOverCol",    "backCol",
                                           "overCol",  "fntSiz",    "fntSty",       "fntWeight",     "fntFam",
                                           "opacity",  "imgSrc"};

// Reads the whole file, which is empty when the file cannot be read. The ASSERT_FALSE(empty)
// checks below rely on this.
std::string ReadAll(const fs::path& file)
{
    return test::ScopedProgramFolder::ReadAll(file);
}

std::string Lower(std::string text)
{
    // The cast to unsigned char keeps bytes above 0x7F from reaching tolower as negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Turns a catalogue path into its folder under resources/Models. For example, "Business\Harbour"
// in the vertical tree gives Models/Vertical/Business/Harbour.
fs::path TemplateFolder(int structureType, const std::string& modelPath)
{
    std::string native = modelPath;
    std::replace(native.begin(), native.end(), MODEL_PATH_SEPARATOR, '/');
    return RESOURCES / "Models" / (structureType == ModelCatalogue::VERTICAL ? "Vertical" : "Horizontal") / native;
}

// What every template folder must hold for the generator and the chooser.
void CheckTemplateFolder(int structureType, const std::string& modelPath)
{
    // Every failure inside carries the template's path.
    SCOPED_TRACE(modelPath);
    const auto folder = TemplateFolder(structureType, modelPath);
    // The generator fills these placeholders and inserts its head lines before "</head>", which is
    // searched case-insensitively.
    const std::string page = ReadAll(folder / "index.html");
    ASSERT_FALSE(page.empty()) << folder / "index.html";
    for (const auto& placeholder : PAGE_PLACEHOLDERS)
        EXPECT_NE(page.find(placeholder), std::string::npos) << placeholder;
    EXPECT_NE(Lower(page).find("</head>"), std::string::npos);
    EXPECT_NE(Lower(page).find("charset=\"windows-1252\""), std::string::npos);
    EXPECT_TRUE(std::all_of(page.begin(), page.end(), [](unsigned char c) { return c < 0x80; }))
        << "the page file is plain ASCII, so it reads the same in Windows-1252";

    const std::string settings = ReadAll(folder / "settings.js");
    ASSERT_FALSE(settings.empty()) << folder / "settings.js";
    // The search position moves to each name found, so the next name must come after it. A missing
    // name leaves the position where it was, so the later names are still checked.
    std::size_t at = 0;
    for (const auto& name : SETTINGS) {
        const auto found = settings.find(name + " = ", at);
        EXPECT_NE(found, std::string::npos) << name << " missing or out of order";
        if (found != std::string::npos)
            at = found;
    }
    // The menu type written in the settings must equal the tree's number, VERTICAL or HORIZONTAL.
    EXPECT_NE(settings.find("menuType = " + std::to_string(structureType) + ";"), std::string::npos);
    // The menu record reads only upper-case hexadecimal digits (a lower-case colour would
    // come out as another colour), and an empty backCol is the only colour without "#".
    const std::regex colour(R"re((borCol|fntCol|fntOverCol|backCol|overCol) = "([^"]*)";)re");
    int colours = 0;
    // Counts every colour assignment matched, including those that fail the check.
    for (std::sregex_iterator it(settings.begin(), settings.end(), colour), end; it != end; ++it, ++colours) {
        const std::string value = (*it)[2];
        // A colour must be "#" followed by six upper-case hexadecimal digits. Only backCol may
        // instead be empty.
        const bool ok = std::regex_match(value, std::regex("#[0-9A-F]{6}")) || ((*it)[1] == "backCol" && value.empty());
        EXPECT_TRUE(ok) << (*it)[0];
    }
    // Exactly five: one for each colour name in the pattern, with no duplicates.
    EXPECT_EQ(colours, 5);

    EXPECT_TRUE(fs::is_regular_file(folder / "images" / "ar_menu.gif"));
    // "GIF8" opens every GIF file, and the JPEG preview must start with the JPEG start-of-image
    // marker.
    EXPECT_EQ(ReadAll(folder / "images" / "ar_menu.gif").substr(0, 4), "GIF8");
    EXPECT_EQ(ReadAll(folder / "VaPreview.jpg").substr(0, 3), "\xFF\xD8\xFF") << "a JPEG preview";
}

// Checks the shipped catalogue against the shipped template folders.
TEST(DeliveredModelsTest, CatalogueReadsAndEveryTemplateIsOnDisk)
{
    ModelCatalogue catalogue;
    ErrorInfo error;
    ASSERT_TRUE(catalogue.Load((RESOURCES / "Models.ini").string(), &error)) << error.description;
    for (const auto structureType : {ModelCatalogue::VERTICAL, ModelCatalogue::HORIZONTAL}) {
        const auto paths = catalogue.ModelPaths(structureType);
        // Each tree must list at least two templates.
        EXPECT_GE(paths.size(), 2u);
        // The third node could be a folder, as in the DefaultPathIsTheThirdNode cases, so this
        // requires the shipped catalogue to put a template there.
        EXPECT_TRUE(catalogue.Contains(structureType, catalogue.DefaultPath(structureType)))
            << "the default selection is a template";
        for (const auto& path : paths)
            CheckTemplateFolder(structureType, path);
    }
}

// "Custom template" is checked by its folder name, not through the catalogue.
TEST(DeliveredModelsTest, CustomTemplatesCarryEveryPlaceholder)
{
    for (const auto structureType : {ModelCatalogue::VERTICAL, ModelCatalogue::HORIZONTAL}) {
        CheckTemplateFolder(structureType, "Custom template");
        const std::string page = ReadAll(TemplateFolder(structureType, "Custom template") / "index.html");
        for (const auto& placeholder : CUSTOM_PLACEHOLDERS)
            EXPECT_NE(page.find(placeholder), std::string::npos) << "'" << placeholder << "'";
        // The body shadow goes inside a style attribute: the replacement is a declaration.
        EXPECT_TRUE(std::regex_search(page, std::regex(R"(style="[^"]* VA_BODY_SHADOW[^"]*")", std::regex::icase)));
    }
}

}  // namespace
}  // namespace pagestead
