/*
 * Checks the reading and writing of sixteen custom colours in the INI section "Custom Colors",
 * under keys Color_0 to Color_15. Each value is written as "red,green,blue,0", with red taken from
 * the lowest byte. Writing merges into whatever file is already there. Reading turns a missing
 * file, a missing key or an unparsable value into white, and clamps out-of-range numbers.
 */
#include "wizard/core/CustomColours.h"

#include "TestSupport.h"
#include "util/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace pagestead {
namespace {

constexpr std::int32_t WHITE = 0x00FFFFFF;

class CustomColoursTest : public ::testing::Test {
protected:
    std::string file() const { return (folder.path() / "VaCusCol.dat").string(); }
    void WriteFile(const std::string& bytes) const { std::ofstream(file(), std::ios::binary) << bytes; }
    // Reads the stored text exactly as written, with an empty default, so a key that was not
    // written shows as "".
    std::string Value(int i) const { return ReadIni("Custom Colors", "Color_" + std::to_string(i), "", 64, file()); }

    test::TempFolder folder;
};

TEST_F(CustomColoursTest, WrittenColoursReadBack)
{
    std::array<std::int32_t, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = static_cast<std::int32_t>(0x0F0F0F * i);
    // Red is the lowest byte: 0x00030201 is written as "1,2,3,0".
    colours[0] = 0x00030201;  // red 1, green 2, blue 3
    colours[1] = 0;
    colours[2] = WHITE;
    // 0x000080FF has 0xFF in the low byte, which is written as "255,128,0,0".
    colours[3] = 0x000080FF;  // orange
    ASSERT_TRUE(WriteCustomColours(file(), colours));

    EXPECT_EQ(Value(0), "1,2,3,0");
    EXPECT_EQ(Value(3), "255,128,0,0");
    for (int i = 0; i < 16; ++i)
        EXPECT_NE(Value(i), "") << "Color_" << i;
    EXPECT_EQ(ReadCustomColours(file()), colours);
}

TEST_F(CustomColoursTest, TheHighestByteIsNotStored)
{
    std::array<std::int32_t, 16> colours{};
    colours.fill(WHITE);
    // The byte 0x7F is dropped: 0x56, 0x34 and 0x12 are written as 86,52,18 and read back as
    // 0x00123456.
    colours[0] = 0x7F123456;
    // -1 is 0xFFFFFFFF; once the top byte is dropped, it is written as 255,255,255 and read back
    // as WHITE.
    colours[1] = -1;
    ASSERT_TRUE(WriteCustomColours(file(), colours));
    EXPECT_EQ(Value(0), "86,52,18,0");
    EXPECT_EQ(Value(1), "255,255,255,0");
    const auto read = ReadCustomColours(file());
    EXPECT_EQ(read[0], 0x00123456);
    EXPECT_EQ(read[1], WHITE);
}

TEST_F(CustomColoursTest, WritingCompletesAPartialFileAndKeepsTheRest)
{
    // The old Color_7 is overwritten, the fifteen missing keys are added, and the [Other] section
    // must survive.
    WriteFile("[Custom Colors]\r\nColor_7=9,9,9,0\r\n[Other]\r\nkey=kept\r\n");
    std::array<std::int32_t, 16> colours{};
    colours.fill(0x00010101);
    ASSERT_TRUE(WriteCustomColours(file(), colours));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Value(i), "1,1,1,0") << "Color_" << i;
    EXPECT_EQ(ReadIni("Other", "key", "", 64, file()), "kept");
}

TEST_F(CustomColoursTest, AMissingFileOrKeyIsWhite)
{
    std::array<std::int32_t, 16> whites{};
    whites.fill(WHITE);
    EXPECT_EQ(ReadCustomColours(file()), whites);
    // A file in a folder that does not exist reads the same as a missing file.
    EXPECT_EQ(ReadCustomColours((folder.path() / "none" / "VaCusCol.dat").string()), whites);

    WriteFile("[Custom Colors]\r\nColor_15=0,0,0,0\r\n");
    auto expected = whites;
    expected[15] = 0;
    EXPECT_EQ(ReadCustomColours(file()), expected);
}

TEST_F(CustomColoursTest, MalformedValuesAreClampedOrWhite)
{
    struct Case {
        const char* value;
        std::int32_t expected;
    };
    // 300 is clamped to 255 for red, -5 to 0 for green, and blue stays 20, giving 0x001400FF.
    // Numbers too large for any integer are clamped the same way, not rejected. Anything other
    // than three or four plain, optionally signed integers gives white.
    const Case cases[] = {
        {"10,20,30,0", 0x001E140A},
        {" 10 , 20 ,30 , 0", 0x001E140A},  // spaces around the numbers
        {"10,20,30", 0x001E140A},          // no fourth number
        {"10,20,30,77", 0x001E140A},       // the fourth number is ignored
        {"+10,20,30,0", 0x001E140A},
        {"300,-5,20,0", 0x001400FF},  // clamped to 0..255
        {"99999999999999999999999,-99999999999999999999999,0,0", 0x000000FF},
        {"", WHITE},  // a blank value is a missing one
        {"red", WHITE},
        {"10,20", WHITE},
        {"10,20,30,0,0", WHITE},
        {"10,,30,0", WHITE},
        {"10,20,30,", WHITE},
        {"10,20,30,x", WHITE},
        {"1.5,20,30,0", WHITE},
        {"0x10,20,30,0", WHITE},
        {"10 20,30,40,0", WHITE},
        {"-,20,30,0", WHITE},
        {"++1,20,30,0", WHITE},
    };
    for (const auto& c : cases) {
        WriteFile(std::string("[Custom Colors]\r\nColor_4=") + c.value + "\r\n");
        const auto colours = ReadCustomColours(file());
        EXPECT_EQ(colours[4], c.expected) << "\"" << c.value << "\"";
        // Each case rewrites the whole file with Color_4 alone, so every other key, such as
        // Color_5, must still read as white.
        EXPECT_EQ(colours[5], WHITE);
    }
}

TEST_F(CustomColoursTest, WritingIntoAMissingFolderFails)
{
    std::array<std::int32_t, 16> colours{};
    EXPECT_FALSE(WriteCustomColours((folder.path() / "none" / "VaCusCol.dat").string(), colours));
    // A failed write must not create the missing folder.
    EXPECT_FALSE(fs::exists(folder.path() / "none"));
}

}  // namespace
}  // namespace pagestead
