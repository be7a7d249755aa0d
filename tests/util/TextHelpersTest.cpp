/*
 * Checks the text helpers through tables of inputs paired with exact expected outputs; failures
 * stream the input so the failing row is named. Most rows sit at an edge: empty text or
 * separators, characters of one to four UTF-8 bytes, bytes that are not UTF-8, Windows-1252
 * letters, and counts that reach a limit.
 */
#include "util/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pagestead {
namespace {

TEST(ReplaceTextTest, ReplacesLeftToRightWithoutRescanning)
{
    struct Case {
        const char* text;
        const char* find;
        const char* repl;
        const char* expected;
    };
    // Trace of {"aaa","aa","b"}: the first match takes characters 0 and 1, and the scan resumes at
    // 2, where only one "a" is left, giving "ba".
    const Case cases[] = {
        {"a-b-c", "-", "+", "a+b+c"},
        {"aaa", "a", "aa", "aaaaaa"},  // replaced text is not searched again
        {"aaa", "aa", "b", "ba"},      // left to right, no overlap
        {"abab", "ab", "", ""},
        {"Hello hello", "hello", "x", "Hello x"},  // case-sensitive
        {"", "a", "b", ""},
        {"abc", "", "x", "abc"},  // an empty find changes nothing
        {"città città", "à", "&agrave;", "citt&agrave; citt&agrave;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceText(c.text, c.find, c.repl), c.expected) << c.text << " / " << c.find;
}

TEST(GetFieldTest, CountsFromOneAndAssumesAFinalSeparator)
{
    struct Case {
        const char* text;
        int n;
        const char* expected;
    };
    // Counting starts at 1, so field 0 is empty. A final separator ends the last field instead of
    // starting an empty one, and a field past the last is empty text.
    const Case cases[] =
        {
            {"a|b|c", 1, "a"}, {"a|b|c", 3, "c"}, {"a|b|c", 4, ""}, {"a|b|c|", 3, "c"},
            {"a|b|c|", 4, ""},  // the final separator ends the last field
            {"a||c", 2, ""},   {"a||c", 3, "c"},  {"|x", 1, ""},    {"|x", 2, "x"},
            {"abc", 1, "abc"}, {"abc", 0, ""},    {"", 1, ""},
        };
    for (const auto& c : cases)
        EXPECT_EQ(GetField(c.text, c.n, '|'), c.expected) << c.text << " #" << c.n;
}

TEST(SplitTextTest, LeavesOutBlankPartsAsTheRulesSay)
{
    using Parts = std::vector<std::string>;
    struct Case {
        const char* text;
        const char* sep;
        bool skip;
        Parts expected;
    };
    // Blank means spaces only: a last part of "  " is dropped like an empty one, and with skip
    // true every empty or blank part goes. Trace of ";" without skip: two empty parts, the last is
    // dropped, leaving {""}.
    const Case cases[] = {
        {"a\r\nb\r\nc", "\r\n", false, {"a", "b", "c"}},
        {"a\r\nb\r\n", "\r\n", false, {"a", "b"}},  // blank last part always left out
        {"a\r\nb\r\n  ", "\r\n", false, {"a", "b"}},
        {"a\r\n\r\n  \r\nb", "\r\n", false, {"a", "", "  ", "b"}},
        {"a\r\n\r\n  \r\nb", "\r\n", true, {"a", "b"}},
        {" a ;b", ";", true, {" a ", "b"}},  // kept parts are not trimmed
        {"abc", ";", false, {"abc"}},
        {"   ", ";", true, {"   "}},  // no separator: one part, even blank
        {"", ";", false, {""}},
        {"abc", "", false, {""}},
        {";", ";", true, {}},
        {";", ";", false, {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitText(c.text, c.sep, c.skip), c.expected) << '"' << c.text << "\" skip=" << c.skip;
}

// Each length at both of its ends, so that a boundary taken one off shows.
TEST(AppendUtf8Test, EncodesEachLengthUpToItsLastCodePoint)
{
    // 0x110000 is above the last Unicode code point, so nothing is appended; the leading "x" shows
    // that existing text is kept either way.
    const std::pair<char32_t, std::string> cases[] = {
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x110000, ""},
    };
    for (const auto& [cp, expected] : cases) {
        std::string out = "x";
        AppendUtf8(out, cp);
        EXPECT_EQ(out, "x" + expected) << std::hex << static_cast<unsigned>(cp);
    }
}

TEST(CountCharTest, CountsSingleAndMultiByteCharacters)
{
    EXPECT_EQ(CountChar("a\\b\\c\\", '\\'), 3);
    EXPECT_EQ(CountChar("abc", 'x'), 0);
    EXPECT_EQ(CountChar("", 'x'), 0);
    // A multi-byte character is passed as a string and matched as a whole sequence.
    EXPECT_EQ(CountChar("città è è", "è"), 2);
    EXPECT_EQ(CountChar("città", "à"), 1);
    // 40000 separators count as 32767, so the result is capped at the largest signed 16-bit value
    // rather than wrapping.
    EXPECT_EQ(CountChar(std::string(40000, '|'), '|'), 32767);
}

TEST(IsValidEmailTest, NeedsOneAtSignAndADotAfterIt)
{
    struct Case {
        const char* text;
        bool expected;
    };
    // Only the shape is checked: exactly one at-sign, a dot after it, and no dot as the last
    // character; "@.x" passes with empty parts.
    const Case cases[] = {
        {"anna@example.com", true},
        {"a.b@c.d", true},
        {"anna@@example.com", false},
        {"anna@ex@ample.com", false},
        {"anna.smith@example", false},  // the dot is before the at-sign only
        {"anna@example.com.", false},
        {"annaexample.com", false},
        {"", false},
        {"@.x", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidEmail(c.text), c.expected) << c.text;
}

TEST(FilterKeyTest, RefusesOrAcceptsTheCharactersOfEachMode)
{
    struct Case {
        int mode;
        const char* refused;
        const char* accepted;
    };
    // A return of 0 means the key is refused. Mode 3 accepts digits, comma and backspace alone,
    // and mode 7 refuses none of its keys.
    const Case cases[] = {
        {0, "<>\"\\/", "aZ9 ,;*?|.-'"},    {1, "<>\"\\/ ,;", "aZ9*?|.-@"}, {2, "<>*?\"|,;", "aZ9 \\/:.-"},
        {3, "a.- +e\"/", "0123456789,\b"}, {7, "", "<>*?\"|,; a\\"},
    };
    for (const auto& c : cases) {
        for (const char* p = c.refused; *p; ++p)
            EXPECT_EQ(FilterKey(*p, c.mode), 0) << "mode " << c.mode << " key " << int(*p);
        for (const char* p = c.accepted; *p; ++p)
            EXPECT_EQ(FilterKey(*p, c.mode), *p) << "mode " << c.mode << " key " << int(*p);
    }
    // Keys beyond ASCII: E9 is "é" in Windows-1252.
    EXPECT_EQ(FilterKey(0xE9, 0), 0xE9);
    // Mode 3 also refuses non-ASCII keys and carriage return, which mode 0 lets through.
    EXPECT_EQ(FilterKey(0xE9, 3), 0);
    EXPECT_EQ(FilterKey(13, 3), 0);
}

TEST(FlagTest, OnlyOneIsTrue)
{
    EXPECT_EQ(FlagFromBool(true), 1);
    EXPECT_EQ(FlagFromBool(false), 0);
    EXPECT_TRUE(BoolFromFlag(1));
    EXPECT_FALSE(BoolFromFlag(0));
    // FlagFromBool writes only 0 or 1, but a stored value other than 1, such as -1 or 2, reads
    // back as false.
    EXPECT_FALSE(BoolFromFlag(-1));
    EXPECT_FALSE(BoolFromFlag(2));
}

TEST(TrimTest, RemovesSpacesOnly)
{
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("   "), "");
    // Tabs are not trimmed; only the space character is.
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
}

// Only A to Z: where LowerCase would lower a Windows-1252 letter, this keeps it.
TEST(AsciiLowerCaseTest, LowersTheAsciiLettersOnly)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"FTP://Host", "ftp://host"},
        {"</HEAD>@[`{", "</head>@[`{"},  // the neighbours of A-Z and a-z are kept
        {"CITTÀ ŠŸ", "cittÀ ŠŸ"},
        {"A\xC0"
         "B\xDE",
         "a\xC0"
         "b\xDE"},  // Windows-1252 capitals as raw bytes
    };
    for (const auto& [text, lowered] : cases)
        EXPECT_EQ(AsciiLowerCase(text), lowered) << text;
}

TEST(LowerCaseTest, LowersTheWindows1252Letters)
{
    EXPECT_EQ(LowerCase("ABC xyz 09_"), "abc xyz 09_");
    // Input is UTF-8, yet only letters with a Windows-1252 lower-case pair are lowered, Š Œ Ž Ÿ
    // among them.
    EXPECT_EQ(LowerCase("CITTÀ ÉÈÌÒÙÇ ÄÖÜ ÞÑ"), "città éèìòùç äöü þñ");
    EXPECT_EQ(LowerCase("× ß ÿ"), "× ß ÿ");  // no upper or lower case of their own
    EXPECT_EQ(LowerCase("ŠŒŽŸ"), "šœžÿ");
    EXPECT_EQ(LowerCase("ΑБ€"), "ΑБ€");  // outside the code page: unchanged
    // A lone lead byte and a 0xFF byte are copied unchanged rather than dropped or replaced.
    EXPECT_EQ(LowerCase("A\xC3"
                        "B\xFF"),
              "a\xC3"
              "b\xFF");  // invalid bytes pass through
}

TEST(Utf8CharactersTest, SplitsIntoSequences)
{
    // A lead byte without its continuation bytes becomes a one-byte sequence of its own, and the
    // next character starts fresh.
    const std::vector<std::string_view> expected = {"a", "à", "€", "\xF0\x9F\x98\x80", "\xC3", "b"};
    EXPECT_EQ(Utf8Characters("aà€\xF0\x9F\x98\x80\xC3"
                             "b"),
              expected);
}

TEST(PrintableTextTest, ShowsControlCharactersAsVisibleEscapes)
{
    struct Case {
        std::string text;
        bool keepLineFeeds;
        const char* expected;
    };
    const Case cases[] = {
        {"plain café €", false, "plain café €"},
        {"red \x1b[31mtext\x1b[0m", false, "red \\x1B[31mtext\\x1B[0m"},
        {"bell\x07 del\x7f", false, "bell\\x07 del\\x7F"},
        {std::string("nul\0end", 7), false, "nul\\x00end"},
        {"tab\tkept", false, "tab\tkept"},
        {"two\nlines\r", false, "two\\nlines\\r"},
        {"two\nlines\r", true, "two\nlines\\r"},
        {"csi \u009b2J", false, "csi \\u009B2J"},                   // C1 in UTF-8
        {"stray \x9b byte \xff", false, "stray \\x9B byte \\xFF"},  // not UTF-8
        {"file\u202Egpj.exe", false, "file\\u202Egpj.exe"},         // right-to-left override
        {"para\u2029graph", true, "para\\u2029graph"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintableText(c.text, c.keepLineFeeds), c.expected) << c.expected;
}

TEST(IsControlCharacterTest, KnowsTheControlCharactersOfEveryLength)
{
    // The controls span one, two and three bytes: C0 controls and DEL, C1 controls, the line and
    // paragraph separators, and the bidirectional formatting marks.
    const std::vector<std::string> controls = {std::string(1, '\0'),
                                               "\x01",
                                               "\t",
                                               "\n",
                                               "\r",
                                               "\x1b",
                                               "\x1f",
                                               "\x7f",
                                               "\u0080",
                                               "\u009f",
                                               "\u2028",
                                               "\u2029",
                                               "\u202A",
                                               "\u202E",
                                               "\u2066",
                                               "\u2069"};
    // Most others lie just beside a control range (U+00A0, U+202F, U+2065, U+206A), so a range
    // taken one off would fail; a four-byte character and a stray byte complete the set.
    const std::vector<std::string> others = {" ",      "~",      "a",      "\u00A0",     "\u00e9", "\u20AC",
                                             "\u202F", "\u2065", "\u206A", "\U0001F600", "\xff"};
    for (const auto& ch : controls)
        EXPECT_TRUE(IsControlCharacter(ch)) << PrintableText(ch, false);
    for (const auto& ch : others)
        EXPECT_FALSE(IsControlCharacter(ch)) << ch;
}

}  // namespace
}  // namespace pagestead
