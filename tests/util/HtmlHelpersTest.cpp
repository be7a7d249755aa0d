/*
 * Checks the HTML helpers by their outputs. EncodeHTML escapes markup characters unless asked to
 * keep them, and in both modes turns the listed accented characters into named entities.
 * ColorToHTML writes an integer colour as a #RRGGBB string whose red part comes from the low byte.
 * The alignment name helpers map 0 to 2 to words and any other value to an empty string.
 */
#include "util/HtmlHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace pagestead {
namespace {

// Wraps the in-place EncodeHTML so each expectation is one expression; the by-value copy is what
// gets changed and returned.
std::string Encoded(std::string text, bool keep)
{
    EncodeHTML(text, keep);
    return text;
}

TEST(EncodeHTMLTest, EscapesMarkupUnlessKept)
{
    EXPECT_EQ(Encoded("a<b & é", false), "a&lt;b &amp; &eacute;");
    // With keep true, "<" and "&" stay as they are, yet "é" still becomes an entity, so the accent
    // replacement runs in both modes.
    EXPECT_EQ(Encoded("a<b & é", true), "a<b & &eacute;");
    // An entity already in the text is escaped again when markup is not kept: "&gt;" becomes
    // "&amp;gt;".
    EXPECT_EQ(Encoded("<a href=\"x\">&gt;</a>", false), "&lt;a href=&quot;x&quot;&gt;&amp;gt;&lt;/a&gt;");
    EXPECT_EQ(Encoded("<a href=\"x\">&gt;</a>", true), "<a href=\"x\">&gt;</a>");
}

TEST(EncodeHTMLTest, EntitiesWrittenLaterAreNotEscapedAgain)
{
    // "&" goes first: the entity of "è" keeps its "&" in both modes.
    EXPECT_EQ(Encoded("è&", false), "&egrave;&amp;");
    EXPECT_EQ(Encoded("è&", true), "&egrave;&");
}

TEST(EncodeHTMLTest, ReplacesEachAccentedCharacter)
{
    // The typographic apostrophe becomes a plain one rather than an entity.
    EXPECT_EQ(Encoded("’àèéìòù£ç°§", true),
              "'&agrave;&egrave;&eacute;&igrave;&ograve;&ugrave;&pound;&ccedil;&deg;&sect;");
    // Characters outside the table, the upper-case accents among them, pass unchanged.
    EXPECT_EQ(Encoded("ÀÉ ü ñ € ‘x' 'y", false), "ÀÉ ü ñ € ‘x' 'y");
}

TEST(ColorToHTMLTest, WritesRedGreenBlue)
{
    struct Case {
        std::int32_t colour;
        const char* expected;
    };
    // Worked example: 0x010203 holds 01, 02, 03 from high to low byte, and the result puts the low
    // byte first as red, giving #030201.
    const Case cases[] = {
        {0, "#000000"},        {0xFFFFFF, "#FFFFFF"},   {0xFF0000, "#0000FF"},
        {0xC0FFFF, "#FFFFC0"}, {0x0000FF, "#FF0000"},   {0x010203, "#030201"},
        {0x12AB0F, "#0FAB12"}, {0x7F000000, "#000000"},  // the top byte is not a colour
        {-1, "#FF0000"},                                 // "no colour": the division truncates toward zero
        {-256, "#00FF00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorToHTML(c.colour), c.expected) << c.colour;
}

TEST(AlignNameTest, NamesTheThreePositions)
{
    EXPECT_EQ(VAlignName(0), "top");
    EXPECT_EQ(VAlignName(1), "middle");
    EXPECT_EQ(VAlignName(2), "bottom");
    EXPECT_EQ(AlignName(0), "left");
    EXPECT_EQ(AlignName(1), "center");
    EXPECT_EQ(AlignName(2), "right");
    // Out-of-range values, negative ones included, give an empty name rather than a default
    // position.
    for (const std::int16_t other : {-1, 3, 100}) {
        EXPECT_EQ(VAlignName(other), "");
        EXPECT_EQ(AlignName(other), "");
    }
}

}  // namespace
}  // namespace pagestead
