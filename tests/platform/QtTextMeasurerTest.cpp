/*
 * Tests QtTextMeasurer against Qt's own measurements on MeasuringDevice. QFontMetricsF gives a
 * text's advance and QTextLayout its laid-out width. Widths passed to the measurer are twips at 15
 * per pixel. The tests check where wraps fall (after the last word that fits, with its space
 * kept), that every line fits and none wraps early, and that line heights are whole pixels. Rich
 * text must be as high as its lines and pictures, and MeasureAhead must give the same answers as
 * measuring one text at a time. The Tahoma line heights are checked only when Wine's font file
 * exists.
 */
#include "platform/QtTextMeasurer.h"

#include "objects/richtext/RichText.h"
#include "platform/PlatformFonts.h"

#include <QFile>
#include <QFontMetricsF>
#include <QString>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace pagestead {
namespace {

// The advance in fractional pixels of the text as one run, with no layout or wrapping.
qreal Advance(const Font& font, const QString& text)
{
    return QFontMetricsF(MakeQFont(font), MeasuringDevice()).horizontalAdvance(text);
}

// The width Qt's layout gives a line: its advance and the room it keeps for the last
// glyph's overhang (a pixel more than the advance in Liberation Sans).
qreal LaidOutWidth(const Font& font, const QString& text)
{
    // One line with a width of 1e6 pixels, so nothing wraps. naturalTextWidth then includes the
    // overhang room that a plain advance leaves out.
    QTextLayout layout(text, MakeQFont(font), MeasuringDevice());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line.naturalTextWidth();
}

// Keeps empty parts, so "\r\n\r\n" yields an empty line between them.
std::vector<QString> Split(const QString& text, const QString& separator)
{
    std::vector<QString> parts;
    for (const QString& part : text.split(separator))
        parts.push_back(part);
    return parts;
}

// The text up to its first space, or all of it when there is no space.
QString FirstWord(const QString& text)
{
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    return space < 0 ? text : text.left(space);
}

// Unlike a paragraph left with no items, every paragraph here gets one run, even for an empty
// string.
RichText Paragraphs(const std::vector<std::string>& texts, double size = 10)
{
    RichText text;
    for (const std::string& line : texts) {
        RichRun run;
        run.Text = line;
        run.FontSize = size;
        text.Paragraphs.push_back({RichParagraph::Align::Left, {run}});
    }
    return text;
}

TEST(QtTextMeasurerWrap, WrapsAfterTheLastWordThatFitsAndKeepsTheSpaceOnItsLine)
{
    QtTextMeasurer measurer;
    const Font font = Font::Make("Arial", 10);
    // One pixel more than the rounded-up advance of "alpha beta", so "alpha beta" fits but adding
    // "gamma" does not. The wrapped text keeps the space at the end of the first line.
    const int widthPixels = static_cast<int>(std::ceil(Advance(font, QStringLiteral("alpha beta")))) + 1;
    std::string text = "alpha beta gamma";
    EXPECT_EQ(measurer.WrapPlainText(text, font, widthPixels * 15), 2);
    EXPECT_EQ(text, "alpha beta \r\r\ngamma");
}

// Every line fits in the width, and no soft-wrapped line could have taken the next word
// (or, for a word broken anywhere, the next character).
TEST(QtTextMeasurerWrap, EveryLineFitsAndNoWrapComesEarly)
{
    struct Case {
        std::string text;
        Font font;
        int widthPixels;
    };
    const std::vector<Case> cases = {
        {"The quick brown fox jumps over the lazy dog", Font::Make("Arial", 10), 60},
        {"The quick brown fox jumps over the lazy dog", Font::Make("Arial", 10), 140},
        {"The quick brown fox jumps over the lazy dog", Font::Make("Times New Roman", 12, true), 90},
        {"Supercalifragilisticexpialidocious words", Font::Make("Tahoma", 8), 45},
        {"first line\r\nsecond line is longer\r\n\r\nlast", Font::Make("Courier New", 9), 70},
        {"\xC3\xA0\xC3\xA8\xC3\xAC \xC3\xA9t\xC3\xA9 \xE2\x82\xAC"
         "uro \xC3\xBCn\xC3\xAF"
         "c\xC3\xB6"
         "de",
         Font::Make("Verdana", 10), 40},
    };
    QtTextMeasurer measurer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.widthPixels));
        std::string wrapped = c.text;
        const int lines = measurer.WrapPlainText(wrapped, c.font, c.widthPixels * 15);
        // A soft wrap "\r\r\n" ends in a hard line end: mark the soft ones before splitting.
        const QString marked =
            QString::fromStdString(wrapped).replace(QStringLiteral("\r\r\n"), QStringLiteral("\x01"));
        // Hard lines first, then the soft-wrapped pieces inside each one. The last piece of a hard
        // line has no soft wrap after it, so only its fit is checked.
        for (const QString& hardLine : Split(marked, QStringLiteral("\r\n"))) {
            const std::vector<QString> parts = Split(hardLine, QStringLiteral("\x01"));
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const QString line = parts[i];
                // Spaces at the ends are trimmed before the fit check, because a kept trailing
                // space may reach past the width.
                const QString trimmed = line.trimmed();
                // 0.01 absorbs floating-point error in the advance.
                EXPECT_LE(Advance(c.font, trimmed), c.widthPixels + 0.01) << line.toStdString();
                if (i + 1 == parts.size())
                    continue;
                // A line with a space was wrapped between words, so the next word must not have
                // fitted. A line without one was a word broken by characters, so the next
                // character must not have fitted.
                const QString next = line.contains(QLatin1Char(' ')) ? FirstWord(parts[i + 1]) : parts[i + 1].left(1);
                // The untrimmed line keeps its trailing space, so line + next is exactly the line
                // the wrap avoided.
                EXPECT_GT(Advance(c.font, line + next), c.widthPixels) << line.toStdString();
            }
        }
        EXPECT_EQ(lines, QString::fromStdString(wrapped).count(QStringLiteral("\r\n")) + 1);
        std::string unwrapped = wrapped;
        for (std::size_t at; (at = unwrapped.find("\r\r\n")) != std::string::npos;)
            unwrapped.erase(at, 3);
        EXPECT_EQ(unwrapped, c.text);
    }
}

TEST(QtTextMeasurerWrap, WidthIsTwipsAtFifteenToThePixel)
{
    QtTextMeasurer measurer;
    const Font font = Font::Make("Arial", 10);
    const qreal advance = Advance(font, QStringLiteral("alpha beta gamma"));
    const qreal laidOut = LaidOutWidth(font, QStringLiteral("alpha beta gamma"));
    std::string fits = "alpha beta gamma";
    // Rounded up, the laid-out width holds the text on one line. One pixel under the rounded-down
    // advance cannot: an advance of 93.4 pixels, for example, gives 92 pixels, or 1380 twips, and
    // two lines.
    EXPECT_EQ(measurer.WrapPlainText(fits, font, static_cast<int>(std::ceil(laidOut)) * 15), 1);
    std::string wraps = "alpha beta gamma";
    EXPECT_EQ(measurer.WrapPlainText(wraps, font, (static_cast<int>(std::floor(advance)) - 1) * 15), 2);
}

TEST(QtTextMeasurerLineHeight, IsTheHeightOfOneLineInWholePixels)
{
    struct Case {
        Font font;
        int twips;
    };
    // Whole pixels times 15: 180 twips is 12 pixels and 225 is 15. The Tahoma heights are 13, 16
    // and 25 pixels.
    std::vector<Case> cases = {
        {Font::Make("Arial", 8), 180},
        {Font::Make("Arial", 10), 225},
    };
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
        // As Windows spaces Tahoma; 240 is the line height of a new table cell.
        cases.push_back({Font::Make("Tahoma", 8), 195});
        cases.push_back({Font::Make("Tahoma", 9.75), 240});
        cases.push_back({Font::Make("Tahoma", 16), 375});
    }
    QtTextMeasurer measurer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.Name + " " + std::to_string(c.font.Size));
        EXPECT_EQ(measurer.LineHeightTwips(c.font), c.twips);
    }
}

TEST(QtTextMeasurerRichText, LinesAreAsHighAsTheLineHeightOfTheirFont)
{
    QtTextMeasurer measurer;
    const int line = measurer.LineHeightTwips(Font::Make("Arial", 10));
    // As in the contract test, an empty text measures one line.
    EXPECT_EQ(measurer.RichTextHeightTwips(RichText{}, 3000), line);
    EXPECT_EQ(measurer.RichTextHeightTwips(Paragraphs({"one"}), 3000), line);
    EXPECT_EQ(measurer.RichTextHeightTwips(Paragraphs({"one", "", "three", "four"}), 3000), 4 * line);
}

TEST(QtTextMeasurerRichText, WrapsAtTheWidthInTwips)
{
    QtTextMeasurer measurer;
    const Font font = Font::Make("Arial", 10);
    const int line = measurer.LineHeightTwips(font);
    const qreal advance = Advance(font, QStringLiteral("alpha beta gamma"));
    const qreal laidOut = LaidOutWidth(font, QStringLiteral("alpha beta gamma"));
    const RichText text = Paragraphs({"alpha beta gamma"});
    // The same two widths as the plain wrap test, so rich text wraps where plain text does.
    EXPECT_EQ(measurer.RichTextHeightTwips(text, static_cast<int>(std::ceil(laidOut)) * 15), line);
    EXPECT_EQ(measurer.RichTextHeightTwips(text, (static_cast<int>(std::floor(advance)) - 1) * 15), 2 * line);
}

TEST(QtTextMeasurerRichText, APictureIsAsHighAsItsHeightInPixels)
{
    QtTextMeasurer measurer;
    const int line = measurer.LineHeightTwips(Font::Make("Arial", 10));
    RichPicture picture;
    picture.Format = "wmf";
    picture.Data = {1, 2, 3};
    picture.Width = 100;
    picture.Height = 50;
    RichText text;
    text.Paragraphs.push_back({RichParagraph::Align::Left, {picture}});
    // The picture's 50 pixels are 750 twips. The height is less than 750 plus one line, so the
    // picture adds no more than part of a line beyond itself.
    const int height = measurer.RichTextHeightTwips(text, 3000);
    EXPECT_GE(height, 50 * 15);
    EXPECT_LT(height, 50 * 15 + line);

    picture.Height = 100;
    text.Paragraphs[0].Items[0] = picture;
    // Raising Height by 50 pixels adds exactly 750 twips, so the picture's part of the height
    // follows its declared Height and nothing else.
    EXPECT_EQ(measurer.RichTextHeightTwips(text, 3000) - height, 50 * 15);
}

// Measured ahead on several threads or one by one as asked, every text measures the same,
// and a text measured ahead at another width is measured again.
TEST(QtTextMeasurerAhead, GivesTheAnswersOfMeasuringOneByOne)
{
    std::vector<TextMeasurer::Job> jobs;
    // Forty texts of growing length, in sizes 8 to 12, at seven widths from 900 to 1800 twips. For
    // example, job 39 has 283 'w's, size 12 and 1500 twips.
    for (int i = 0; i < 40; ++i) {
        RichText text =
            Paragraphs({std::string(static_cast<std::size_t>(10 + 7 * i), 'w') + " end", "next"}, 8 + i % 5);
        jobs.push_back({text, 900 + 150 * (i % 7)});
    }
    // A separate measurer that never measures ahead gives the expected heights.
    QtTextMeasurer oneByOne;
    std::vector<int> expected;
    for (const auto& job : jobs)
        expected.push_back(oneByOne.RichTextHeightTwips(job.text, job.widthTwips));

    QtTextMeasurer ahead;
    ahead.MeasureAhead(jobs);
    for (std::size_t i = 0; i < jobs.size(); ++i)
        EXPECT_EQ(ahead.RichTextHeightTwips(jobs[i].text, jobs[i].widthTwips), expected[i]) << i;
    // A second MeasureAhead with the same jobs must not change the answers. A width of 20000
    // twips, used by no job, must still match a fresh measurement.
    ahead.MeasureAhead(jobs);
    EXPECT_EQ(ahead.RichTextHeightTwips(jobs[0].text, 20000), oneByOne.RichTextHeightTwips(jobs[0].text, 20000));
}

}  // namespace
}  // namespace pagestead
