#include "util/Ansi.h"

#include "util/TextHelpers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace pagestead {
namespace {

TEST(AnsiTest, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const std::string utf8 = AnsiToUtf8(all);
    EXPECT_TRUE(IsAnsiRepresentable(utf8));
    std::size_t lost = 99;
    EXPECT_EQ(Utf8ToAnsi(utf8, &lost), all);
    EXPECT_EQ(lost, 0u);
    EXPECT_EQ(AnsiToUtf8("\x80\x92\xE9"), "€’é");
}

// The code page's 32 bytes from 80 to 9F, as Windows defines them (the five it leaves
// undefined as the C1 control of the same value). Every other byte is its own code point.
constexpr std::array<char32_t, 32> HIGH_BYTES = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

std::string Utf8Of(char32_t cp)
{
    std::string out;
    AppendUtf8(out, cp);
    return out;
}

// Byte by byte in both directions, so that two entries swapped in the table show (a round
// trip alone would not see them).
TEST(AnsiTest, EveryByteIsItsWindows1252Character)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t cp = byte >= 0x80 && byte <= 0x9F ? HIGH_BYTES[static_cast<std::size_t>(byte - 0x80)]
                                                         : static_cast<char32_t>(byte);
        const std::string ansi(1, static_cast<char>(byte));
        EXPECT_EQ(AnsiToUtf8(ansi), Utf8Of(cp)) << "byte " << std::hex << byte;
        std::size_t lost = 0;
        EXPECT_EQ(Utf8ToAnsi(Utf8Of(cp), &lost), ansi) << "U+" << std::hex << static_cast<unsigned>(cp);
        EXPECT_EQ(lost, 0u);
    }
}

TEST(AnsiTest, CharactersOutsideTheCodePageCountAsLost)
{
    std::size_t lost = 0;
    EXPECT_EQ(Utf8ToAnsi("a\xCE\xA9"
                         "b\xE4\xB8\xAD\xC3",
                         &lost),
              "a?b??");  // Ω, 中, a cut sequence
    EXPECT_EQ(lost, 3u);
    EXPECT_FALSE(IsAnsiRepresentable("Ω"));
}

}  // namespace
}  // namespace pagestead
