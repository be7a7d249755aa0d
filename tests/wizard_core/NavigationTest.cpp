#include "wizard/core/Navigation.h"

#include "document/classSite.h"
#include "util/Texts.h"
#include "wizard/core/PanelTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pagestead {
namespace {

// The home page "index", then the site map by Index: page "first", level "shop" (passed over
// by the walk), page "middle" inside it, page "last".
class NavigationTest : public ::testing::Test {
protected:
    NavigationTest()
    {
        site.HomePage.Key = "index";
        Add("first", "Menu", 0, true);
        Add("shop", "Menu", 1, false);
        Add("middle", "shop", 2, true);
        Add("last", "Menu", 3, true);
    }

    void Add(const std::string& key, const std::string& parent, int index, bool page)
    {
        auto record = std::make_unique<classPage>();
        record->Key = key;
        record->Parent = parent;
        record->Index = static_cast<std::int16_t>(index);
        record->Child = page;
        site.Pages.Add(key, std::move(record));
    }

    classPage& Page(const std::string& key) { return key == "index" ? site.HomePage : *site.Pages.Find(key); }

    classSite site;
};

std::string Describe(const Step& step)
{
    const char* work = step.work == StepWork::Build ? "build" : step.work == StepWork::Upload ? "upload" : "none";
    return std::string(work) + " -> " + std::to_string(step.panel) + " page " + (step.page ? step.page->Key : "-");
}

// Every step panel, both ways, with and without the custom template; the page worked on is
// the middle page, which only the page walk and panel 5 change.
TEST_F(NavigationTest, EveryStepPanelBothWays)
{
    struct Case {
        int panel;
        std::string next, nextCustom, back, backCustom;
    };
    const std::vector<Case> cases = {
        {0, "none -> 1 page -", "none -> 1 page -", "none -> -1 page -", "none -> -1 page -"},
        {1, "none -> 2 page -", "none -> 2 page -", "none -> 0 page -", "none -> 0 page -"},
        {2, "none -> 3 page -", "none -> 3 page -", "none -> 1 page -", "none -> 1 page -"},
        {3, "none -> 4 page -", "none -> 4 page -", "none -> 2 page -", "none -> 2 page -"},
        {4, "none -> 5 page -", "none -> 14 page -", "none -> 3 page -", "none -> 3 page -"},
        {14, "none -> 5 page -", "none -> 5 page -", "none -> 4 page -", "none -> 4 page -"},
        {5, "none -> 7 page index", "none -> 7 page index", "none -> 4 page -", "none -> 14 page -"},
        {7, "none -> 7 page last", "none -> 7 page last", "none -> 7 page first", "none -> 7 page first"},
        {13, "none -> 8 page -", "none -> 8 page -", "none -> 7 page -", "none -> 7 page -"},
        {8, "build -> 9 page -", "build -> 9 page -", "none -> 13 page -", "none -> 13 page -"},
        {9, "none -> 10 page -", "none -> 10 page -", "none -> 8 page -", "none -> 8 page -"},
        {10, "upload -> -1 page -", "upload -> -1 page -", "none -> 9 page -", "none -> 9 page -"},
    };
    for (const Case& c : cases) {
        for (const bool custom : {false, true}) {
            site.ModelPath = custom ? LoadText(3024) : "Vertical/Blue";
            SCOPED_TRACE("panel " + std::to_string(c.panel) + (custom ? ", custom template" : ", Vertical/Blue"));
            classPage& middle = Page("middle");
            EXPECT_EQ(Describe(Navigate(c.panel, Direction::Next, &site, &middle)), custom ? c.nextCustom : c.next);
            EXPECT_EQ(Describe(Navigate(c.panel, Direction::Back, &site, &middle)), custom ? c.backCustom : c.back);
        }
    }
}

// The page walk of panel 7 from every page: levels are passed over, the last page leads on to
// panel 13 and the home page back to panel 5.
TEST_F(NavigationTest, PageWalkOfPanel7)
{
    struct Case {
        std::string from;
        std::string next, back;
    };
    const std::vector<Case> cases = {
        {"index", "none -> 7 page first", "none -> 5 page index"},
        {"first", "none -> 7 page middle", "none -> 7 page index"},
        {"middle", "none -> 7 page last", "none -> 7 page first"},
        {"last", "none -> 13 page last", "none -> 7 page middle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + c.from);
        EXPECT_EQ(Describe(Navigate(7, Direction::Next, &site, &Page(c.from))), c.next);
        EXPECT_EQ(Describe(Navigate(7, Direction::Back, &site, &Page(c.from))), c.back);
    }
}

// A site of the home page alone: Next leaves the pages at once, Back returns to the map.
TEST(NavigationWithoutPages, HomePageAloneLeadsStraightOn)
{
    classSite site;
    site.HomePage.Key = "index";
    EXPECT_EQ(Describe(Navigate(7, Direction::Next, &site, &site.HomePage)), "none -> 13 page index");
    EXPECT_EQ(Describe(Navigate(7, Direction::Back, &site, &site.HomePage)), "none -> 5 page index");
}

// Before a project is made there is no site: the template cannot be the custom one.
TEST(NavigationWithoutPages, NoSiteYet)
{
    EXPECT_EQ(Describe(Navigate(4, Direction::Next, nullptr, nullptr)), "none -> 5 page -");
    EXPECT_EQ(Describe(Navigate(5, Direction::Back, nullptr, nullptr)), "none -> 4 page -");
}

// Pop-up panels and unknown numbers are left with Ok and Cancel, never with Next or Back;
// every step panel of the panel table has its entry.
TEST(NavigationTable, OnlyStepPanelsHaveWays)
{
    classSite site;
    for (const int panel : {50, 51, 52, 53, 54, 55, 56, 70, 80, 81, 6, 11, 12, -1}) {
        SCOPED_TRACE(panel);
        EXPECT_EQ(FindPanelWays(panel), nullptr);
        EXPECT_EQ(Describe(Navigate(panel, Direction::Next, &site, &site.HomePage)), "none -> -1 page -");
    }
    for (const int panel : STEP_AND_SETTINGS_PANELS)
        EXPECT_EQ(FindPanelWays(panel) != nullptr, !IsPopUpPanel(panel)) << panel;
}

}  // namespace
}  // namespace pagestead
