#include "generator/MenuScripts.h"
#include "document/classSite.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

void AddEntry(classSite& site, const std::string& key, const std::string& parent, bool child,
              const std::string& title = "", bool hidden = false)
{
    auto page = std::make_unique<classPage>();
    page->Key = key;
    page->Parent = parent;
    page->Index = static_cast<std::int16_t>(site.Pages.size());
    page->Title = title.empty() ? key : title;
    page->Child = child;
    page->Hidden = hidden;
    site.Pages.Add(key, std::move(page));
}

const std::string PAGE_CELL_END = "</div>\r\n\t\t</TD>\r\n";

TEST(FirstLevelMenu, ASiteWithOnlyTheHomePageHasOneCellLinkingToIndex)
{
    const classSite site;
    EXPECT_EQ(FirstLevelMenu(site),
              "\r\n<TABLE ALIGN=\"CENTER\" BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"0\" WIDTH=\"148\" "
              "BGCOLOR=\"#FFFFFF\">\r\n\t<TR>\r\n"
              "\t\t<TD WIDTH=\"148\" style=\"border-width: 1px 1px 1px 1px; border-style: solid; border-color: "
              "#000000;\">\r\n"
              "\t\t<DIV ID=\"ID_elPage1\" class=\"cMenu\" onClick=\"javascript:window.location='index.html';\" "
              "onMouseOver=\"chgPageStl(1,1)\" onMouseOut=\"chgPageStl(0,1)\">Home Page" +
                  PAGE_CELL_END + "\t</TR>\r\n</TABLE>\r\n");
    EXPECT_EQ(MenuArrays(site), "");
}

TEST(FirstLevelMenu, AVerticalMenuHasARowPerEntryAndLevelsOpenLists)
{
    classSite site;
    site.Menu.BackColor = -1;
    site.Menu.BorderWidth = 2;
    AddEntry(site, "news", "Menu", true, "News");
    AddEntry(site, "shop", "Menu", false, "Shop");
    AddEntry(site, "secret", "Menu", true, "Secret", true);
    AddEntry(site, "more", "Menu", false, "More");
    AddEntry(site, "cakes", "shop", true, "Cakes");
    const std::string html = FirstLevelMenu(site);
    EXPECT_EQ(html.substr(0, html.find("\t<TR>")),
              "\r\n<TABLE ALIGN=\"CENTER\" BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"0\" WIDTH=\"148\">\r\n");
    const std::string level1 = "\t\t<TD WIDTH=\"148\" style=\"border-width: 2px 2px 0px 2px; border-style: solid; "
                               "border-color: #000000;\">\r\n"
                               "\t\t<DIV ID=\"ID_elMenu1\" class=\"cMenu\" onMouseOver=\"popUp('elMenu1',event)\" "
                               "onMouseOut=\"popDown('elMenu1')\"><IMG SRC=\"images/ar_menu.gif\" BORDER=\"0\" "
                               "VSPACE=\"3\" ALIGN=\"RIGHT\">Shop" +
                               PAGE_CELL_END + "\t</TR>\r\n\t<TR>\r\n";
    EXPECT_NE(html.find(level1), std::string::npos) << html;
    EXPECT_NE(html.find("ID_elPage2\" class=\"cMenu\" onClick=\"javascript:window.location='news.html';\""),
              std::string::npos);
    EXPECT_NE(html.find("border-width: 2px 2px 2px 2px; border-style: solid; border-color: #000000;\">\r\n"
                        "\t\t<DIV ID=\"ID_elMenu2\""),
              std::string::npos)
        << "the last entry draws its bottom border";
    EXPECT_EQ(html.find("Secret"), std::string::npos) << "hidden pages stay out of the menu";
    EXPECT_TRUE(html.ends_with("More</div>\r\n\t\t</TD>\r\n\t</TR>\r\n</TABLE>\r\n")) << html;
}

TEST(FirstLevelMenu, AHorizontalMenuSharesThePageWidth)
{
    struct Case {
        int entries;
        const char* table;
        const char* cell;
    };
    // 762 / 6 = 127 < 148: the table is 100% and each cell 16%; 762 / 5 = 152.4 >= 148.
    for (const auto& c :
         {Case{6, "WIDTH=\"100%\"", "<TD WIDTH=\"16%\""}, Case{5, "WIDTH=\"740\"", "<TD WIDTH=\"148\""}}) {
        classSite site;
        site.StructureType = 1;
        site.Menu.BorderWidth = 0;
        for (int i = 1; i < c.entries; ++i)
            AddEntry(site, "p" + std::to_string(i), "Menu", i != 2);
        const std::string html = FirstLevelMenu(site);
        EXPECT_EQ(html.find(" ALIGN=\"CENTER\""), std::string::npos);
        EXPECT_NE(html.find(c.table), std::string::npos) << html;
        EXPECT_NE(html.find(c.cell), std::string::npos) << html;
        EXPECT_EQ(html.find("style="), std::string::npos) << "no border style without a border";
        EXPECT_EQ(html.find("<IMG"), std::string::npos) << "the arrow is for vertical menus";
        EXPECT_EQ(html.find("\t</TR>\r\n\t<TR>"), std::string::npos) << "one row";
    }
}

TEST(MenuArrays, LevelsBecomeArraysNamedByTheirPath)
{
    classSite site;
    AddEntry(site, "news", "Menu", true, "News");
    AddEntry(site, "about", "Menu", false, "About");
    AddEntry(site, "shop", "Menu", false, "Shop");
    AddEntry(site, "cakes", "shop", true, "Cakes \"fresh\"");
    AddEntry(site, "seasons", "shop", false, "Seasons");
    AddEntry(site, "winter", "seasons", false, "Winter");
    AddEntry(site, "stollen", "winter", true, "Stollen");
    AddEntry(site, "hidden", "shop", true, "Hidden", true);
    AddEntry(site, "summer", "seasons", true, "Summer");
    EXPECT_EQ(MenuArrays(site), "\r\n"  // "about" has no entries
                                "arMenu2 = new Array(\r\n"
                                "\"Cakes \\\"fresh\\\"\",\"cakes.html\",0,\r\n"
                                "\"Seasons\",\"\",1\r\n"
                                ")\r\n\r\n"
                                "arMenu2_2 = new Array(\r\n"
                                "\"Winter\",\"\",1,\r\n"
                                "\"Summer\",\"summer.html\",0\r\n"
                                ")\r\n\r\n"
                                "arMenu2_2_1 = new Array(\r\n"
                                "\"Stollen\",\"stollen.html\",0\r\n"
                                ")\r\n\r\n");
}

TEST(MenuArrays, ASiteMapOrderedByIndexNotByList)
{
    classSite site;
    AddEntry(site, "b", "lvl", true, "B");
    AddEntry(site, "lvl", "Menu", false, "Level");
    AddEntry(site, "a", "lvl", true, "A");
    site.Pages.Find("lvl")->Index = 0;
    site.Pages.Find("a")->Index = 1;
    site.Pages.Find("b")->Index = 2;
    EXPECT_EQ(MenuArrays(site), "arMenu1 = new Array(\r\n\"A\",\"a.html\",0,\r\n\"B\",\"b.html\",0\r\n)\r\n\r\n");
    // Duplicate or missing Index values of a damaged project still give every entry once.
    site.Pages.Find("a")->Index = 7;
    site.Pages.Find("b")->Index = 7;
    EXPECT_EQ(MenuArrays(site), "arMenu1 = new Array(\r\n\"B\",\"b.html\",0,\r\n\"A\",\"a.html\",0\r\n)\r\n\r\n");
}

}  // namespace
}  // namespace pagestead
