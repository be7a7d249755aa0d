/*
 * Tests ReadIni and WriteIni against settings files written to a temporary folder. The fixture
 * names one file in that folder. WriteFile puts raw bytes there before a read, and FileBytes reads
 * them back after a write so tests can compare whole files byte for byte. Reads are checked for
 * case-insensitive names, trimming, quote pairs, comments, the size limit and the fallback
 * default. Writes are checked for where a key lands, which bytes change and what a failed write
 * leaves behind.
 */
#include "util/IniFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace pagestead {
namespace {

class IniFileTest : public ::testing::Test {
protected:
    // Binary mode keeps "\r\n" and bytes above 0x7F exactly as given, which the line-ending and
    // Windows-1252 cases depend on.
    void WriteFile(const std::string& bytes) const { std::ofstream(file(), std::ios::binary) << bytes; }
    std::string FileBytes() const { return test::ScopedProgramFolder::ReadAll(file()); }
    fs::path file() const { return folder.path() / "VaCusCol.dat"; }
    std::string name() const { return file().string(); }

    // gtest builds a new fixture for each test, so each test gets its own TempFolder object.
    test::TempFolder folder;
};

// A settings file as the Windows program and people editing it by hand leave it.
const std::string SAMPLE = "; settings\r\n"
                           "[Custom Colors]\r\n"
                           "Color_0=255,0,0,0\r\n"
                           "  color_1 =  0,255,0,0  \r\n"
                           "Color_2=\r\n"
                           "Color_3=   \r\n"
                           ";Color_4=1,2,3,0\r\n"
                           "Color_5=\"  quoted  \"\r\n"
                           "Color_6='x'\r\n"
                           "Color_7=\"\r\n"
                           "Color_0=duplicate\r\n"
                           "\r\n"
                           "[Settings]\n"
                           "splash=Caf\xE9 \x80\n"
                           "url=http://example.com/a=b\n"
                           "[ settings ]\r\n"
                           "url=second section\r\n"
                           "[Other\r\n"
                           "key=no bracket\r\n";

TEST_F(IniFileTest, ReadsValuesAsWindowsDoes)
{
    WriteFile(SAMPLE);
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    // Color_1 is found with padded or differently cased names because names are compared trimmed
    // and without regard to case, but "CustomColors" without the space is a different section.
    const Case cases[] = {
        {"Custom Colors", "Color_0", "255,0,0,0"},  // the first of two keys
        {"CUSTOM COLORS", "COLOR_1", "0,255,0,0"},  // names in any case, values trimmed
        {"Custom Colors", " Color_1 ", "0,255,0,0"},
        {"Custom Colors", "Color_2", "default"},     // empty
        {"Custom Colors", "Color_3", "default"},     // blank
        {"Custom Colors", "Color_4", "default"},     // a comment
        {"Custom Colors", "Color_5", "  quoted  "},  // quotes taken away, the inside kept
        {"Custom Colors", "Color_6", "x"},
        {"Custom Colors", "Color_7", "\""},
        {"Custom Colors", "Color_9", "default"},
        {"CustomColors", "Color_0", "default"},
        {"Settings", "splash", "Café €"},               // Windows-1252 on disk, LF lines
        {"settings", "URL", "http://example.com/a=b"},  // the first section of that name
        {"Other", "key", "no bracket"},
        {"Missing", "key", "default"},
    };
    // The size of 128 exceeds every value here, so no case is cut short by the limit.
    for (const auto& c : cases)
        EXPECT_EQ(ReadIni(c.section, c.key, "default", 128, name()), c.expected) << c.section << "/" << c.key;
}

// Only one pair of the same quote at both ends is taken away; a quote without its partner,
// or with a partner of the other kind, is part of the value.
TEST_F(IniFileTest, QuotesThatDoNotPairStayInTheValue)
{
    struct Case {
        const char* value;  // as it stands in the file
        const char* expected;
    };
    // Trimming comes before quote removal, so " \"abc\" " loses its blanks first and then its
    // quotes, giving abc; "\"\"x\"\"" loses only its outer pair.
    const Case cases[] = {
        {"\"abc", "\"abc"},   {"abc\"", "abc\""},     {"\"a\"b\"", "a\"b"}, {"'abc\"", "'abc\""},
        {"\"abc'", "\"abc'"}, {"\"\"x\"\"", "\"x\""}, {"'a'b'", "a'b"},     {" \"abc\" ", "abc"},
    };
    for (const auto& c : cases) {
        WriteFile(std::string("[Settings]\r\nurl=") + c.value + "\r\n");
        EXPECT_EQ(ReadIni("Settings", "url", "default", 128, name()), c.expected) << c.value;
    }
}

TEST_F(IniFileTest, ReadsAtMostSizeMinusOneCharacters)
{
    WriteFile("[Settings]\r\nsplash=Caf\xE9s\r\n");
    // Size counts characters, not bytes, and one is held back, so a size of 5 gives the four
    // characters "Café" and a size of 1 or 0 gives nothing.
    EXPECT_EQ(ReadIni("Settings", "splash", "", 5, name()), "Café");
    EXPECT_EQ(ReadIni("Settings", "splash", "", 4, name()), "Caf");
    EXPECT_EQ(ReadIni("Settings", "splash", "", 1, name()), "");
    EXPECT_EQ(ReadIni("Settings", "splash", "", 0, name()), "");
    // The default is cut by the same rule: a size of 4 keeps three accented characters of five.
    EXPECT_EQ(ReadIni("Settings", "none", "àèìòù", 4, name()), "àèì");
    // Trailing blanks of the default are trimmed just as those of a value read from the file.
    EXPECT_EQ(ReadIni("Settings", "none", "255,255,255,0  ", 64, name()), "255,255,255,0");
}

TEST_F(IniFileTest, MissingFileGivesTheDefault)
{
    // No file, a missing parent folder and a path that is a folder all give the default rather
    // than a failure.
    EXPECT_EQ(ReadIni("Custom Colors", "Color_0", "255,255,255,0", 64, name()), "255,255,255,0");
    EXPECT_EQ(ReadIni("Custom Colors", "Color_0", "x", 64, (folder.path() / "none" / "a.dat").string()), "x");
    EXPECT_EQ(ReadIni("Custom Colors", "Color_0", "x", 64, folder.path().string()), "x");  // a folder
}

TEST_F(IniFileTest, WriteCreatesFileSectionAndKey)
{
    ASSERT_TRUE(WriteIni("Custom Colors", "Color_0", "1,2,3,0", name()));
    // A new file gets the section header before the key, and CRLF after each line.
    EXPECT_EQ(FileBytes(), "[Custom Colors]\r\nColor_0=1,2,3,0\r\n");
    ASSERT_TRUE(WriteIni("Custom Colors", "Color_1", "4,5,6,0", name()));
    ASSERT_TRUE(WriteIni("Settings", "splash", "Café €", name()));
    EXPECT_EQ(FileBytes(), "[Custom Colors]\r\nColor_0=1,2,3,0\r\nColor_1=4,5,6,0\r\n"
                           "[Settings]\r\nsplash=Caf\xE9 \x80\r\n");
    EXPECT_EQ(ReadIni("Settings", "splash", "", 128, name()), "Café €");
}

TEST_F(IniFileTest, WriteChangesOnlyTheLineOfTheKey)
{
    WriteFile(SAMPLE);
    ASSERT_TRUE(WriteIni("custom colors", "COLOR_1", "9,9,9,0", name()));
    std::string expected = SAMPLE;
    // 24 is the length of the old line without its CRLF. The rewritten line drops the padding and
    // keeps the key as it is spelt in the file, while the CRLF and every other line stay the same.
    expected.replace(expected.find("  color_1 =  0,255,0,0  "), 24, "color_1=9,9,9,0");
    EXPECT_EQ(FileBytes(), expected);

    ASSERT_TRUE(WriteIni("Settings", "url", "http://example.org", name()));
    // 27 covers the line and its "\n", so the LF ending is kept; only the first of the two
    // sections named settings changes.
    expected.replace(expected.find("url=http://example.com/a=b\n"), 27, "url=http://example.org\n");
    EXPECT_EQ(FileBytes(), expected);
    EXPECT_EQ(ReadIni("SETTINGS", "url", "", 128, name()), "http://example.org");
}

TEST_F(IniFileTest, WriteAddsANewKeyAfterTheLastLineOfItsSection)
{
    WriteFile("[A]\r\nx=1\r\n\r\n[B]\ny=2");
    ASSERT_TRUE(WriteIni("a", "z", "3", name()));
    // z goes after x=1 and before the blank line, so a blank line between sections does not count
    // as part of section A.
    EXPECT_EQ(FileBytes(), "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\ny=2");
    ASSERT_TRUE(WriteIni("B", "w", "4", name()));  // the last line had no line break
    EXPECT_EQ(FileBytes(), "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\ny=2\r\nw=4\r\n");
    ASSERT_TRUE(WriteIni("C", "v", "", name()));
    // A missing section is appended at the end of the file, with its header and the key.
    EXPECT_EQ(FileBytes(), "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\ny=2\r\nw=4\r\n[C]\r\nv=\r\n");
    // An empty value is written as "v=" but reads back as the default, the same as any other empty
    // value.
    EXPECT_EQ(ReadIni("C", "v", "blank", 16, name()), "blank");
}

TEST_F(IniFileTest, WriteRefusesWhatTheFileCannotHold)
{
    WriteFile(SAMPLE);
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Each case would break the line format: an empty section or a blank key, a line break in the
    // value, "=" in a key, a key that would read as a comment or a header, or "]" in a section.
    // The last case is a value the file cannot hold.
    const Case cases[] = {
        {"", "key", "v"},
        {"S", " ", "v"},
        {"S", "key", "two\r\nlines"},
        {"S", "a=b", "v"},
        {"S", ";key", "v"},
        {"S", "[key", "v"},
        {"S]", "key", "v"},
        {"S", "key", "\xE2\x82\xAC is fine but \xCE\xA9 is not"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(WriteIni(c.section, c.key, c.value, name())) << c.section << "/" << c.key << "=" << c.value;
    // Refused writes leave the file byte for byte as it was.
    EXPECT_EQ(FileBytes(), SAMPLE);
}

TEST_F(IniFileTest, FailedWriteLeavesNothingBehind)
{
    const fs::path missing = folder.path() / "none" / "a.dat";
    EXPECT_FALSE(WriteIni("S", "k", "v", missing.string()));
    // The missing parent folder is not created on the way to failing.
    EXPECT_FALSE(fs::exists(missing.parent_path()));

    // A folder where the file should be: the folder stays as it was.
    fs::create_directories(folder.path() / "dir.dat" / "inside");
    EXPECT_FALSE(WriteIni("S", "k", "v", (folder.path() / "dir.dat").string()));
    EXPECT_TRUE(fs::is_directory(folder.path() / "dir.dat" / "inside"));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path()))
        ++entries;
    // Only dir.dat remains in the test folder, so the failed write leaves no temporary file beside
    // the target.
    EXPECT_EQ(entries, 1u);  // no temporary file left over
}

}  // namespace
}  // namespace pagestead
