#include "util/Ansi.h"

#include <gtest/gtest.h>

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
