/*
 * Tests HeadBlock, which writes a page's head lines: the generator tag, the author, description
 * and keyword meta lines, any transition, the style sheet and script links, and the menu style. It
 * also tests MainCss, which writes the link style sheet from the site's link settings. Each test
 * sets a few site or page fields and compares the exact text returned.
 */
#include "generator/Templates.h"
#include "document/classSite.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

// The tail every head block ends with for a default site: the resource links and the menu style in
// Arial 10 pt, normal and black.
const std::string STYLE_BLOCK = "\r\n"
                                "\t<LINK REL=\"stylesheet\" HREF=\"res/main.css\">\r\n"
                                "\t<SCRIPT LANGUAGE=\"JavaScript\" SRC=\"res/settings.js\"></SCRIPT>\r\n"
                                "\t<SCRIPT LANGUAGE=\"JavaScript\" SRC=\"res/arrays.js\"></SCRIPT>\r\n"
                                "\t<SCRIPT LANGUAGE=\"JavaScript\" SRC=\"res/engine.js\"></SCRIPT>\r\n"
                                "<STYLE>\r\n"
                                ".cMenu {position: relative; padding: 3px; width: 100%; height: 20px; cursor: hand;  "
                                "font-family: Arial; font-size: 10pt; font-style: normal; font-weight: normal; "
                                "color:#000000;}\r\n"
                                "</STYLE>\r\n";

// An empty author, description or keyword list still leaves a line holding only a tab, so the head
// always has the same number of lines.
TEST(HeadBlock, ASiteWithoutAuthorDescriptionAndKeywordsKeepsTheirLinesAsTabs)
{
    const classSite site;
    EXPECT_EQ(HeadBlock(site, site.HomePage, true),
              "\t<META NAME=\"GENERATOR\" Content=\"Varnica Pagestead Pro 3.0\">\r\n\t\r\n\t\r\n\t\r\n" + STYLE_BLOCK);
}

TEST(HeadBlock, TheDescriptionIsForTheHomePageOnlyAndTheKeywordsForEveryPage)
{
    classSite site;
    site.AuthorName = "Anna";
    site.Description = "Bread";
    site.Keywords = "rye, honey";
    // The 11.5-point font is written as 12pt, and the bold and italic flags become the weight and
    // the style.
    site.Menu.Font = Font::Make("Verdana", 11.5, true, true);
    // The stored colour's bytes appear in reverse order in the hexadecimal, so 0x0000FF is written
    // as #FF0000.
    site.Menu.FontColor = 0x0000FF;
    const std::string style = ".cMenu {position: relative; padding: 3px; width: 100%; height: 20px; cursor: hand;  "
                              "font-family: Verdana; font-size: 12pt; font-style: italic; font-weight: bold; "
                              "color:#FF0000;}\r\n";
    const std::string lines = "\t<META NAME=\"GENERATOR\" Content=\"Varnica Pagestead Pro 3.0\">\r\n"
                              "\t<META NAME=\"AUTHOR\" Content=\"Anna\">\r\n";
    std::string home = HeadBlock(site, site.HomePage, true);
    EXPECT_EQ(home.substr(0, home.find("\r\n\t<LINK")), lines +
                                                            "\t<META NAME=\"DESCRIPTION\" Content=\"Bread\">\r\n"
                                                            "\t<META NAME=\"KEYWORDS\" Content=\"rye, honey\">\r\n");
    EXPECT_NE(home.find(style), std::string::npos) << home;
    classPage page;
    // The last argument marks the home page. Another page keeps a tab-only description line but
    // still gets the keywords.
    const std::string other = HeadBlock(site, page, false);
    EXPECT_EQ(other.substr(0, other.find("\r\n\t<LINK")),
              lines + "\t\r\n\t<META NAME=\"KEYWORDS\" Content=\"rye, honey\">\r\n");
}

// The duration written is the stored time halved, so 3 gives 1.5 and 7 gives 3.5. Effect 1 is a
// blend. Higher effects are reveal transitions numbered effect minus 2, so 25 gives 23, and effect
// 0 writes nothing.
TEST(HeadBlock, TransitionsGiveTheirDurationInSeconds)
{
    struct Case {
        std::int16_t effect;
        std::int16_t time;
        const char* meta;  // "" for none
    };
    const Case cases[] = {
        {0, 3, ""},
        {1, 3, "\t<META http-equiv=\"Page-Enter\" content=\"blendTrans(Duration=1.5)\">\r\n"},
        {1, 4, "\t<META http-equiv=\"Page-Enter\" content=\"blendTrans(Duration=2)\">\r\n"},
        {2, 0, "\t<META http-equiv=\"Page-Enter\" content=\"revealTrans(Duration=0,Transition=0)\">\r\n"},
        {25, 7, "\t<META http-equiv=\"Page-Enter\" content=\"revealTrans(Duration=3.5,Transition=23)\">\r\n"},
    };
    const classSite site;
    for (const auto& c : cases) {
        classPage page;
        page.MainEffect = c.effect;
        page.MainEffectTime = c.time;
        const std::string block = HeadBlock(site, page, false);
        // The transition line comes right after the three tab-only lines of a default site. Nine
        // characters skip past them.
        const std::size_t start = block.find("\t\r\n\t\r\n\t\r\n") + 9;
        EXPECT_EQ(block.substr(start, block.find("\r\n\t<LINK") - start), c.meta) << c.effect << "/" << c.time;
    }
}

// LinkUnderline governs all three states. The hover background is written only when
// LinkOverBackColorEnabled is set.
TEST(MainCss, LinkColoursUnderlineAndHoverBackground)
{
    classSite site;
    EXPECT_EQ(MainCss(site), "A:link {color: #0000FF; text-decoration: underline}\r\n"
                             "A:visited {color: #C000C0; text-decoration: underline}\r\n"
                             "A:hover {color: #0000FF; text-decoration: underline;}");
    site.LinkOverBackColorEnabled = true;
    site.LinkUnderline = false;
    EXPECT_EQ(MainCss(site), "A:link {color: #0000FF; text-decoration: none}\r\n"
                             "A:visited {color: #C000C0; text-decoration: none}\r\n"
                             "A:hover {color: #0000FF; text-decoration: none; background:#FFFFC0}");
}

}  // namespace
}  // namespace pagestead
