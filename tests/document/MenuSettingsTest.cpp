/*
 * Tests how classMenu reads and writes a template's settings file, a text of name = value; lines
 * separated by CRLF. LoadFrom writes the given text into a scratch program folder and loads it
 * into a new menu. The cases check which values are taken, which fall back to their defaults, what
 * a missing file does, and that a file written by SaveSettings reads back the same way.
 */
#include "TestSupport.h"
#include "document/classMenu.h"
#include "util/FileHelpers.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

using test::ScopedProgramFolder;

classMenu LoadFrom(const ScopedProgramFolder& program, const std::string& text)
{
    const auto path = (program.path() / "settings.js").string();
    WriteFileFromString(path, text);
    classMenu menu;
    // Custom is set before loading so the first test can show that LoadSettings leaves it as it
    // was.
    menu.Custom = true;
    menu.LoadSettings(path);
    return menu;
}

TEST(MenuSettings, ATemplatesSettingsAreReadByName)
{
    const ScopedProgramFolder program;
    const classMenu menu =
        LoadFrom(program, "menuType = 0;\r\nmenuWidth = 120;\r\nborWid = 2;\r\nborCol = \"#102030\";\r\n"
                          "fntCol = \"#0000FF\";\r\nfntOverCol = \"#FF0000\";\r\nbackCol = \"#FFFFC0\";\r\n"
                          "overCol = \"#00FF00\";\r\nfntSiz = \"12pt\";\r\nfntSty = \"italic\";\r\n"
                          "fntWeight = \"bold\";\r\nfntFam = \"Verdana\";\r\nopacity = 70;\r\n"
                          "imgSrc = \"images/arrow.gif\";");
    EXPECT_TRUE(menu.Custom) << "Custom is not a setting of the template";
    EXPECT_EQ(menu.Width, 120);
    EXPECT_EQ(menu.BorderWidth, 2);
    // Colours are written as #RRGGBB but stored with red in the low byte, so #102030 becomes
    // 0x302010.
    EXPECT_EQ(menu.BorderColor, 0x302010);
    EXPECT_EQ(menu.FontColor, 0xFF0000);
    EXPECT_EQ(menu.FontOverColor, 0x0000FF);
    EXPECT_EQ(menu.BackColor, 0xC0FFFF);
    EXPECT_EQ(menu.BackOverColor, 0x00FF00);
    EXPECT_EQ(menu.Font, Font::Make("Verdana", 12, true, true));
    EXPECT_EQ(menu.Alpha, 70);
    EXPECT_EQ(menu.ImageSrc, "images/arrow.gif");
}

TEST(MenuSettings, MissingOrOddValuesTakeTheirDefaults)
{
    const ScopedProgramFolder program;
    struct Case {
        const char* text;
        std::int32_t backColor;
        double fontSize;
        std::int16_t width;
    };
    // The defaults seen here are a background of 0xFFFFFF, a font size of 10 and a width of 148,
    // and each row changes at most one of them. A width of 99.5 is read as 100, so fractional
    // values are rounded, but a value with no ";" after it is not read at all.
    const Case cases[] = {
        {"backCol = \"\";", -1, 10, 148},               // an empty colour is no colour
        {"backCol = \"#ffffff\";", -1118481, 10, 148},  // lower-case digits are not read as that colour
        {"backCol = \"white\";", 0xFFFFFF, 10, 148},    // neither 7 characters nor "#": the default
        {"fntSiz = \"12pt\";", 0xFFFFFF, 12, 148},
        {"fntSiz = \"\"; menuWidth = ;", 0xFFFFFF, 10, 148},
        {"menuWidth = 99", 0xFFFFFF, 10, 148},  // no ";" after the value
        {"menuWidth = 99.5;", 0xFFFFFF, 10, 100},
        {"", 0xFFFFFF, 10, 148},
    };
    for (const auto& c : cases) {
        const classMenu menu = LoadFrom(program, c.text);
        EXPECT_EQ(menu.BackColor, c.backColor) << c.text;
        EXPECT_EQ(menu.Font.Size, c.fontSize) << c.text;
        EXPECT_EQ(menu.Width, c.width) << c.text;
    }
}

TEST(MenuSettings, AMissingFileGivesEveryDefaultAndIsLogged)
{
    const ScopedProgramFolder program;
    classMenu menu;
    // These non-default values must all be replaced, which shows that a missing file resets every
    // setting instead of leaving the record as it was.
    menu.BorderWidth = 4;
    menu.Font = Font::Make("Courier New", 20, true, true);
    menu.LoadSettings((program.path() / "none.js").string());
    EXPECT_EQ(menu.BorderWidth, 1);
    EXPECT_EQ(menu.Font, Font::Make("Arial", 10));
    EXPECT_EQ(menu.ImageSrc, "") << "the setting's default, not the record's";
    // The failed read is logged under the name of the helper that reads the file.
    EXPECT_NE(program.Log().find("ReadStringFromFile: "), std::string::npos);
}

TEST(MenuSettings, TheSitesSettingsFileHasItsSeventeenLines)
{
    const ScopedProgramFolder program;
    classMenu menu;
    // -1 stands for no colour. It is written as an empty backCol, and reading turns that back into
    // -1.
    menu.BackColor = -1;
    // The size 9.75 is written as 10pt, so only whole points survive, and the font comes back with
    // size 10.
    menu.Font = Font::Make("Tahoma", 9.75, true, false);
    const auto path = (program.path() / "settings.js").string();
    ASSERT_TRUE(menu.SaveSettings(path, 1));
    EXPECT_EQ(ScopedProgramFolder::ReadAll(path),
              "menuType = 1;\r\nmenuWidth = 148;\r\nchildOverTop = 0;\r\nchildOverLeft = 1;\r\n"
              "secondsVisible = 1;\r\nborWid = 1;\r\nborCol = \"#000000\";\r\nfntCol = \"#000000\";\r\n"
              "fntOverCol = \"#FFFFFF\";\r\nbackCol = \"\";\r\noverCol = \"#000000\";\r\nfntSiz = \"10pt\";\r\n"
              "fntSty = \"normal\";\r\nfntWeight = \"bold\";\r\nfntFam = \"Tahoma\";\r\nopacity = 85;\r\n"
              "imgSrc = \"images/ar_menu.gif\";\r\n");

    classMenu read;
    read.LoadSettings(path);
    EXPECT_EQ(read.BackColor, -1);
    EXPECT_EQ(read.Font, Font::Make("Tahoma", 10, true, false));
    EXPECT_EQ(read.ImageSrc, "images/ar_menu.gif");
}

}  // namespace
}  // namespace pagestead
