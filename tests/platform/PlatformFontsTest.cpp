/*
 * Checks that MakeQFont turns the project's font names into installed substitutes with the same
 * metrics. Arial, Times New Roman, Courier New and Verdana must resolve to Liberation or DejaVu
 * families with bold kept, and their advance widths must match the originals. MeasuringDevice must
 * report 96 dpi, so point sizes become pixels at 4/3. QFontInfo reports the family Qt actually
 * matched, which is how a wrong substitute shows. The Tahoma test is skipped unless Wine's font
 * file is at the fixed path.
 */
#include "platform/PlatformFonts.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>

#include <gtest/gtest.h>

#include <string>

namespace pagestead {
namespace {

bool WineTahomaInstalled()
{
    return QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
}

// QFontInfo names the face the font database chose, not the one asked for, so a missing substitute
// shows up as a different family.
std::string ResolvedFamily(const Font& font)
{
    return QFontInfo(MakeQFont(font)).family().toStdString();
}

struct Resolution {
    const char* name;
    const char* family;
};

TEST(PlatformFonts, ProjectFamiliesResolveToMetricCompatibleFonts)
{
    const Resolution cases[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Verdana", "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (bold ? " bold" : ""));
            const Font font = Font::Make(c.name, 10, bold);
            EXPECT_EQ(ResolvedFamily(font), c.family);
            // Each bold request must resolve to a bold face of the same substitute family.
            EXPECT_EQ(QFontInfo(MakeQFont(font)).bold(), bold);
        }
    }
}

TEST(PlatformFonts, TahomaResolvesToWinesTahoma)
{
    if (!WineTahomaInstalled())
        GTEST_SKIP() << "Wine's Tahoma is not installed";
    // Both the regular and the bold Tahoma must resolve to Wine's own Tahoma.
    EXPECT_EQ(ResolvedFamily(Font::Make("Tahoma", 8)), "Tahoma");
    EXPECT_EQ(ResolvedFamily(Font::Make("Tahoma", 8, true)), "Tahoma");
}

// Advance widths in units of a 2048-unit em: a fallback font of another design would not
// give them.
TEST(PlatformFonts, SubstitutesHaveTheAdvancesOfTheOriginals)
{
    struct Advance {
        const char* family;
        char letter;
        double units;
    };
    const Advance cases[] = {
        {"Arial", 'W', 1933},       {"Arial", 'a', 1139},       {"Arial", 'i', 455},
        {"Courier New", 'W', 1229}, {"Courier New", 'i', 1229},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + c.letter);
        QFont font = MakeQFont(Font::Make(c.family, 10));
        // At a pixel size of 2048, one pixel of advance is one em unit, so the measurement
        // compares directly with the table. The 0.5 tolerance absorbs rounding. Courier New gives
        // 'W' and 'i' the same 1229 because it is monospaced.
        font.setPixelSize(2048);
        EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(QLatin1Char(c.letter)), c.units, 0.5);
    }
}

TEST(PlatformFonts, SizesAreInPointsAtNinetySixDotsPerInch)
{
    // The device measures at 96 logical dots per inch on both axes.
    EXPECT_EQ(MeasuringDevice()->logicalDpiX(), 96);
    EXPECT_EQ(MeasuringDevice()->logicalDpiY(), 96);
    const QFont font = MakeQFont(Font::Make("Arial", 9.75));
    // A fractional point size is kept exactly and not rounded to a whole point.
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
    // 12 points are 16 pixels on the device.
    QFont twelve = MakeQFont(Font::Make("Arial", 12));
    // 12 points times 96/72 is 16 pixels. The same font with a 16-pixel size must therefore
    // advance exactly as far on the device.
    QFont sixteenPixels = twelve;
    sixteenPixels.setPixelSize(16);
    EXPECT_DOUBLE_EQ(QFontMetricsF(twelve, MeasuringDevice()).horizontalAdvance(QStringLiteral("Wide text")),
                     QFontMetricsF(sixteenPixels, MeasuringDevice()).horizontalAdvance(QStringLiteral("Wide text")));
}

}  // namespace
}  // namespace pagestead
