/*
 * Tests text measuring in frmClass with a test measurer that gives every character a fixed size,
 * so each height follows from counting lines. GetTextHeight returns the number of lines times the
 * height of "X" and rewrites the text in place. It marks each wrap with "\r\r\n" after the space,
 * and when a maximum height cuts the text, "..." takes the end of the last line that fits.
 */
#include "objects/frmClass.h"
#include "support/FakeMeasurer.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

class TextHeight : public ::testing::Test {
protected:
    test::FakeTextMeasurer measurer;
    test::FakePictureConverter converter;
    StderrMessageService messages;
    frmClass helper{measurer, converter, messages};
};

TEST_F(TextHeight, TheHelperStartsTheConverterAtQuality70)
{
    EXPECT_EQ(converter.Quality(), 70);
}

TEST_F(TextHeight, LinesTimesTheHeightOfX)
{
    struct Case {
        std::string text;
        int width;
        int maxHeight;
        int height;
        std::string marked;
    };
    // Arial 8: "X" is 160 twips, 10.67 pixels, a line of 11; 30 pixels hold 4 characters.
    const Case cases[] = {
        {"", 30, 0, 0, ""},
        {"   ", 30, 0, 0, "   "},
        {"abc", 30, 0, 11, "abc"},
        {"aaa bbb ccc ddd", 30, 0, 44, "aaa \r\r\nbbb \r\r\nccc \r\r\nddd"},
        {"aaa\r\nbbb", 30, 0, 22, "aaa\r\nbbb"},
        // Cut to the lines that fit, the end of the last one giving way to "...".
        {"aaa bbb ccc ddd", 30, 25, 22, "aaa \r\r\nbb..."},
        {"aaa bbb ccc ddd", 30, 44, 44, "aaa \r\r\nbbb \r\r\nccc \r\r\nddd"},
        {"aaa bbb ccc ddd", 30, 5, 0, "..."},
    };
    // Copied because GetTextHeight changes its argument. Four lines of 11 give 44. A limit of 25
    // holds two lines, 22, so "bbb " becomes "bb...". A limit of 5 holds no line and leaves just
    // "...".
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(helper.GetTextHeight(text, c.width, c.maxHeight), c.height) << c.text << " / " << c.maxHeight;
        EXPECT_EQ(text, c.marked) << c.text << " / " << c.maxHeight;
    }
}

TEST_F(TextHeight, TheHelpersFontIsTheOneMeasured)
{
    std::string text = "abc";
    helper.Font = Font::Make("Tahoma", 16);
    // 320 twips at 15 per pixel is 21.33, which gives 21, so the line height is rounded to the
    // nearest pixel, as 10.67 gives 11.
    EXPECT_EQ(helper.GetTextHeight(text, 100, 0), 21);  // 320 twips
}

}  // namespace
}  // namespace pagestead
