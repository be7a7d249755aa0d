/*
 * Tests the binary record primitives. RecordWriter appends little-endian integers, longs,
 * booleans, colours and counted Windows-1252 texts, and RecordReader reads them back in the same
 * order. When a read fails or a text is empty, the reader keeps the target's value. It records the
 * first error with the field name, the open scopes and the byte offset, and ignores every read
 * after that. The writer lists the fields whose text lost characters and refuses counts that are
 * too large.
 */
#include "document/RecordReader.h"
#include "document/RecordWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace pagestead {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& s)
{
    return {s.begin(), s.end()};
}

std::string FloatCount(float n)
{
    RecordWriter f;
    // bit_cast lets a test put any float, NaN and the infinities included, where a text's count
    // goes.
    f.Long(std::bit_cast<std::int32_t>(n));
    return f.bytes();
}

TEST(RecordPrimitives, NumbersAreLittleEndianWithTrueAsMinusOne)
{
    RecordWriter f;
    f.Integer(-2);
    f.Long(0x01020304);
    f.Boolean(true);
    f.Boolean(false);
    f.Colour(0xC0FFFF);
    // Integer takes 2 bytes, Long 4, Boolean 2 with true as FF FF, and Colour 4, for 14 bytes in
    // all.
    EXPECT_EQ(f.bytes(), std::string("\xFE\xFF\x04\x03\x02\x01\xFF\xFF\x00\x00\xFF\xFF\xC0\x00", 14));

    const auto bytes = Bytes(f.bytes());
    RecordReader r(bytes);
    std::int16_t i = 0;
    std::int32_t l = 0;
    std::int32_t c = 0;
    bool t = false;
    bool u = true;
    r.Integer(i, "i");
    r.Long(l, "l");
    r.Boolean(t, "t");
    r.Boolean(u, "u");
    // The bytes hold no field names, so the reads must follow the write order exactly.
    r.Colour(c, "c");
    ASSERT_TRUE(r.ok()) << r.error().description;
    EXPECT_EQ(i, -2);
    EXPECT_EQ(l, 0x01020304);
    EXPECT_TRUE(t);
    EXPECT_FALSE(u);
    EXPECT_EQ(c, 0xC0FFFF);
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(RecordPrimitives, AnyNonZeroBooleanReadsAsTrue)
{
    // This is 1 as a little-endian value, so a boolean is true for any non-zero value, not only
    // for FF FF.
    const std::vector<std::uint8_t> bytes = {0x01, 0x00};
    RecordReader r(bytes);
    bool value = false;
    r.Boolean(value, "flag");
    EXPECT_TRUE(value);
}

TEST(RecordPrimitives, CountedStringsStoreAFloatCountAndWindows1252)
{
    RecordWriter f;
    f.Text("abcdef", "t");
    f.Text("", "t");
    // é and € are one byte each in Windows-1252, so the count is 2, not their five UTF-8 bytes.
    f.Text("é€", "t");
    EXPECT_EQ(f.bytes(), std::string("\x00\x00\xC0\x40"
                                     "abcdef"
                                     "\x00\x00\x00\x00"
                                     "\x00\x00\x00\x40"
                                     "\xE9\x80",
                                     20));
    EXPECT_TRUE(f.LossyFields().empty());

    const auto bytes = Bytes(f.bytes());
    RecordReader r(bytes);
    std::string a, b = "default", c;
    r.Text(a, "a");
    r.Text(b, "b");
    r.Text(c, "c");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(a, "abcdef");
    EXPECT_EQ(b, "default") << "an empty text keeps the field's default";
    EXPECT_EQ(c, "é€");
}

TEST(RecordPrimitives, CountsThatRoundToZeroKeepTheDefaultAndFractionsRoundHalfToEven)
{
    struct Case {
        float count;
        const char* expected;
    };
    // Half-way counts round to even: 2.5 reads 2 letters and 3.5 reads 4, while 0.5 rounds to 0.
    // Negative counts keep the default and do not fail.
    const Case cases[] = {{0.0F, "default"}, {-0.0F, "default"},  {-3.0F, "default"}, {0.4F, "default"},
                          {0.5F, "default"}, {1e-40F, "default"}, {2.5F, "ab"},       {3.5F, "abcd"}};
    for (const auto& c : cases) {
        const auto bytes = Bytes(FloatCount(c.count) + "abcdef");
        RecordReader r(bytes);
        std::string value = "default";
        r.Text(value, "t");
        EXPECT_TRUE(r.ok()) << c.count;
        EXPECT_EQ(value, c.expected) << c.count;
    }
}

TEST(RecordPrimitives, ACountThatIsNotANumberOrRunsPastTheEndFailsWithItsPlace)
{
    const float counts[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 7.0F, 1e30F};
    for (const float count : counts) {
        // The leading Integer of 1 puts the count at byte 2, the offset the error message must
        // name.
        const auto bytes = Bytes(std::string("\x01\x00", 2) + FloatCount(count) + "abcdef");
        RecordReader r(bytes);
        std::int16_t n = 0;
        r.Integer(n, "n");
        std::string value = "default";
        {
            // While the Scope is alive, any error also names the page, so the message reads field,
            // scope and offset.
            const RecordReader::Scope scope(r, "page 'news'");
            r.Text(value, "Title");
        }
        EXPECT_FALSE(r.ok()) << count;
        EXPECT_EQ(value, "default");
        EXPECT_NE(r.error().description.find("Title of page 'news' at byte 2"), std::string::npos)
            << r.error().description;
        // Every later read is a no-op.
        r.Integer(n, "n");
        // The first read put 1 in n, and the read after the failure leaves it unchanged.
        EXPECT_EQ(n, 1);
    }
}

TEST(RecordPrimitives, ReadingPastTheEndFailsAndKeepsTheField)
{
    const std::vector<std::uint8_t> bytes = {0x05};
    RecordReader r(bytes);
    std::int16_t value = 42;
    r.Integer(value, "Rows");
    EXPECT_FALSE(r.ok());
    // The error has a number as well as a description, and the test fixes the number for a read
    // past the end.
    EXPECT_EQ(r.error().number, 62);
    EXPECT_EQ(value, 42);
    EXPECT_NE(r.error().description.find("Rows"), std::string::npos);
}

TEST(RecordPrimitives, CountsAreRefusedWhenNegativeOrLargerThanTheRestOfTheFile)
{
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::size_t minBytesEach;
        bool ok;
        std::size_t expected;
    };
    // Count reads a 2-byte count and refuses it when it is negative or when count times
    // minBytesEach is more than the bytes left. Two items of 2 bytes need 4 bytes, so 4 left
    // passes and 3 fails. 32767 fails with no bytes left, and a zero count passes whatever the
    // minimum.
    const Case cases[] = {
        {{0x02, 0x00, 1, 2, 3, 4}, 2, true, 2}, {{0x02, 0x00, 1, 2, 3}, 2, false, 0}, {{0xFF, 0xFF, 1, 2}, 1, false, 0},
        {{0x00, 0x00}, 100, true, 0},           {{0xFF, 0x7F}, 1, false, 0},
    };
    for (const auto& c : cases) {
        RecordReader r(c.bytes);
        EXPECT_EQ(r.Count("page count", c.minBytesEach), c.expected);
        EXPECT_EQ(r.ok(), c.ok) << r.error().description;
        if (!c.ok) {
            EXPECT_NE(r.error().description.find("page count"), std::string::npos);
        }
    }
}

TEST(RecordPrimitives, FontGroupKeepsNameWholePointsBoldAndItalic)
{
    RecordWriter f;
    Font font = Font::Make("Tahoma", 9.75, true, false);
    font.Underline = true;
    f.FontGroup(font, "Font");
    f.FontGroup(Font::Make("Arial", 10.5), "Font");
    // Each font is a counted name plus three 2-byte fields. Arial is one letter shorter than
    // Tahoma, hence the minus one.
    EXPECT_EQ(f.bytes().size(), 2 * (4 + 6 + 2 + 2 + 2) - 1);

    const auto bytes = Bytes(f.bytes());
    RecordReader r(bytes);
    Font a;
    Font b;
    r.FontGroup(a, "Font");
    r.FontGroup(b, "Font");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(a, Font::Make("Tahoma", 10, true, false)) << "underline is not stored";
    EXPECT_EQ(b.Size, 10) << "10.5 rounds half to even";
}

TEST(RecordPrimitives, TheWriterNamesFieldsThatLoseCharacters)
{
    RecordWriter f;
    {
        const RecordWriter::Scope scope(f, "page 'news'");
        // Characters outside Windows-1252 become ?, while ó is kept as one byte. A field is listed
        // once, by scope and name, however many characters it lost.
        f.Text("Łódź ☃", "Title");
        f.Text("fine é", "Parent");
    }
    ASSERT_EQ(f.LossyFields().size(), 1u);
    EXPECT_EQ(f.LossyFields()[0], "page 'news' / Title");
    // substr(4) skips the Title's float count.
    EXPECT_EQ(f.bytes().substr(4), std::string("?\xF3"
                                               "d? ?"
                                               "\x00\x00\xC0\x40"
                                               "fine \xE9",
                                               16));
}

TEST(RecordPrimitives, ListsTooLongForTheirCountAreRefusedBeforeSaving)
{
    RecordWriter f;
    // Counts are 2-byte signed values, so 32767 is the largest the writer accepts.
    f.Count(32767, "page count");
    EXPECT_TRUE(f.ok());
    f.Count(32768, "page count");
    EXPECT_FALSE(f.ok());
    EXPECT_NE(f.Error().find("page count"), std::string::npos);
}

}  // namespace
}  // namespace pagestead
