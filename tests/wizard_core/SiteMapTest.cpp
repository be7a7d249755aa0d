// The site-map editor's rules without widgets: filling the tree from the page records, the
// buttons a selection allows, the limits, new, delete, move, drop, and the writing back.

#include "wizard/core/SiteMap.h"

#include "document/classSite.h"
#include "objects/classObjSlideShow.h"
#include "objects/classObjText.h"
#include "support/RecordingMessages.h"
#include "util/Texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace pagestead {
namespace {

using test::RecordingMessages;
using test::Shown;
using Icon = MessageService::Icon;
using Buttons = MessageService::Buttons;

// Builds one page record and adds it to site.Pages under its key. An empty title becomes "T " plus
// the key, so tests can predict titles such as "T pg000". The index is narrowed to std::int16_t.
// Passing page as false makes the Child flag false, which is how the tests make level records such
// as lv000.
void Add(classSite& site, const std::string& key, const std::string& parent, int index, bool page, bool hidden = false,
         std::string title = {})
{
    auto record = std::make_unique<classPage>();
    record->Key = key;
    record->Parent = parent;
    record->Index = static_cast<std::int16_t>(index);
    record->Title = title.empty() ? "T " + key : title;
    record->Child = page;
    record->Hidden = hidden;
    site.Pages.Add(key, std::move(record));
}

// The subtree as keys, children in brackets: "Menu(pg000,lv000(pg001))".
std::string Shape(const SiteMapNode& node)
{
    std::string shape = node.Key;
    if (node.Children.empty())
        return shape;
    shape += "(";
    for (std::size_t i = 0; i < node.Children.size(); ++i)
        shape += (i ? "," : "") + Shape(*node.Children[i]);
    return shape + ")";
}

// Every record as key, parent, index, title, page, hidden, in the collection's order.
using Row = std::tuple<std::string, std::string, int, std::string, bool, bool>;
// The rows follow site.Pages' own iteration order, not Index. Comparing whole vectors therefore
// also checks where new records land: after a commit they come last.
std::vector<Row> Records(const classSite& site)
{
    std::vector<Row> rows;
    for (const classPage& page : site.Pages)
        rows.emplace_back(page.Key, page.Parent, page.Index, page.Title, page.Child, page.Hidden);
    return rows;
}

// Menu: page pg000, level lv000 holding the hidden page pg001 and page pg002, page pg003.
class SiteMapTest : public ::testing::Test {
protected:
    // The indices 0 to 4 follow the tree's depth-first order, so Fill reproduces the fixture as
    // written. Only pg001 is hidden.
    SiteMapTest()
    {
        Add(site, "pg000", "Menu", 0, true);
        Add(site, "lv000", "Menu", 1, false);
        Add(site, "pg001", "lv000", 2, true, true);
        Add(site, "pg002", "lv000", 3, true);
        Add(site, "pg003", "Menu", 4, true);
    }

    // The ASSERT inside this void helper ends only the helper on failure, so the calling test goes
    // on and fails on its later checks.
    void Fill(const std::string& current = "index") { ASSERT_TRUE(map.Fill_trwMenu(site, current)); }
    SiteMapNode* Node(const std::string& key)
    {
        // A missing key is recorded as a failure naming the key, but the null pointer is still
        // returned to the caller.
        SiteMapNode* node = map.Find(key);
        EXPECT_NE(node, nullptr) << key;
        return node;
    }
    void Select(const std::string& key) { map.Select(Node(key)); }

    // site is the record set built by the constructor; map is the tree under test and is empty
    // until Fill; messages records each shown message and supplies the answers to questions.
    classSite site;
    SiteMap map;
    RecordingMessages messages;
};

// With no records the tree holds only the Home and Menu roots. The loop runs new page, commit and
// delete twice to show that the first key and title come back once the only record is gone.
TEST(SiteMapFreshTest, FirstPageIsPg000AndComesBackAfterDelete)
{
    classSite site;
    SiteMap map;
    RecordingMessages messages;
    ASSERT_TRUE(map.Fill_trwMenu(site, "index"));
    ASSERT_EQ(map.Roots().size(), 2u);
    const SiteMapNode& home = *map.Roots()[0];
    const SiteMapNode& menu = *map.Roots()[1];
    EXPECT_EQ(std::tie(home.Key, home.Text, home.Image), std::make_tuple("index", "Home Page", "Home"));
    EXPECT_EQ(std::tie(menu.Key, menu.Text, menu.Image), std::make_tuple("Menu", "Menu", "Folder_Open"));
    EXPECT_EQ(map.Selected(), map.Menu());  // no record: "Menu" is selected

    for (int round = 0; round < 2; ++round) {
        map.Select(map.Menu());
        // With Menu selected, the new page is the first child of Menu. It becomes the selection,
        // and only Commit writes it to the site.
        SiteMapNode* page = map.NewPage(site, messages);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(std::tie(page->Key, page->Text, page->Image), std::make_tuple("pg000", "Page 1", "Page"));
        EXPECT_EQ(map.Selected(), page);
        ASSERT_TRUE(map.Commit(site, messages));
        EXPECT_EQ(Records(site), (std::vector<Row>{{"pg000", "Menu", 0, "Page 1", true, false}}));
        ASSERT_TRUE(map.Delete(site, messages));
        EXPECT_TRUE(site.Pages.empty());  // at once, before any commit
        EXPECT_EQ(map.Selected(), map.Home());
    }
    // Each Delete asks one Yes/No question with text 2008, so two rounds give exactly two
    // identical entries.
    EXPECT_EQ(messages.shown, (std::vector<Shown>(2, {LoadText(2008), Icon::Question, Buttons::YesNo})));
}

// Fill places records by Index, not by collection order. Here "b" is added before its parent "a"
// and still ends up under it, while "orphan", whose parent is absent, is left out of the tree. The
// hidden page shows the "Hidden" image, a level shows "Folder_Open", and the current key is
// selected.
TEST_F(SiteMapTest, FillFollowsIndexAndSelectsTheCurrentPage)
{
    // Records out of collection order, and one under a level the site lacks.
    classSite other;
    Add(other, "b", "a", 1, true);
    Add(other, "a", "Menu", 0, false);
    Add(other, "orphan", "gone", 2, true);
    Add(other, "c", "Menu", 3, true, true);
    SiteMap tree;
    ASSERT_TRUE(tree.Fill_trwMenu(other, "c"));
    EXPECT_EQ(Shape(*tree.Menu()), "Menu(a(b),c)");
    EXPECT_EQ(tree.Find("c")->Image, "Hidden");
    EXPECT_EQ(tree.Find("a")->Image, "Folder_Open");
    EXPECT_EQ(tree.Selected(), tree.Find("c"));
    EXPECT_FALSE(tree.Fill_trwMenu(other, "c"));  // filled already: nothing changes
    EXPECT_EQ(Shape(*tree.Menu()), "Menu(a(b),c)");

    // The fixture's own tree, filled with the default current key "index", selects Home because no
    // record has that key.
    Fill("index");
    EXPECT_EQ(map.Selected(), map.Home());
}

TEST_F(SiteMapTest, ButtonsFollowTheSelection)
{
    // The table pins down the rules. Up is off for a first child and down is off for a last child
    // within the same parent; pg002 is last in lv000 and pg003 is last in Menu. Hide is offered
    // only for pages, pressed only for the hidden pg001, Menu allows only new level and new page,
    // and Home allows nothing.
    Fill();
    struct Case {
        const char* key;
        SiteMapButtons buttons;  // up, down, delete, rename, level, page, hide, pressed
    };
    const Case cases[] = {
        {"index", {false, false, false, false, false, false, false, false}},
        {"Menu", {false, false, false, false, true, true, false, false}},
        {"pg000", {false, true, true, true, true, true, true, false}},
        {"lv000", {true, true, true, true, true, true, false, false}},
        {"pg001", {false, true, true, true, true, true, true, true}},
        {"pg002", {true, false, true, true, true, true, true, false}},
        {"pg003", {true, false, true, true, true, true, true, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SiteMap::ButtonsFor(Node(c.key)), c.buttons) << c.key;
    // No selection gives a default-constructed button set.
    EXPECT_EQ(SiteMap::ButtonsFor(nullptr), SiteMapButtons{});
}

// Structure type 0 caps the first level at 24 items with warning 2011, and type 1 caps it at 6
// with warning 2010. One level plus limit minus 1 pages fill Menu exactly to the cap, so both new
// calls fail from Menu and from the first-level page p1: 2 keys times 2 calls make 4 warnings.
TEST(SiteMapLimitTest, FirstLevelLimitsByMenuType)
{
    struct Case {
        int structureType;
        int limit;
        int text;
    };
    for (const Case c : {Case{0, 24, 2011}, Case{1, 6, 2010}}) {
        SCOPED_TRACE(c.structureType);
        classSite site;
        site.StructureType = c.structureType;
        Add(site, "lv900", "Menu", 0, false);
        Add(site, "pg900", "lv900", 1, true);
        // The pages take indices 2 up to limit, after lv900 at 0 and pg900 at 1, so they keep
        // their order behind the level.
        for (int i = 1; i < c.limit; ++i)
            Add(site, "p" + std::to_string(i), "Menu", i + 1, true);
        SiteMap map;
        RecordingMessages messages;
        ASSERT_TRUE(map.Fill_trwMenu(site, "index"));
        ASSERT_EQ(map.Menu()->Children.size(), static_cast<std::size_t>(c.limit));
        for (const char* key : {"Menu", "p1"}) {
            map.Select(map.Find(key));
            EXPECT_EQ(map.NewPage(site, messages), nullptr) << key;
            EXPECT_EQ(map.NewLevel(site, messages), nullptr) << key;
        }
        EXPECT_EQ(messages.shown, (std::vector<Shown>(4, {LoadText(c.text), Icon::Warning, Buttons::Ok})));
        EXPECT_EQ(map.Menu()->Children.size(), static_cast<std::size_t>(c.limit));
        // Inside a first-level level, and from a page inside it, there is room.
        messages.Clear();
        map.Select(map.Find("lv900"));
        ASSERT_NE(map.NewPage(site, messages), nullptr);
        map.Select(map.Find("pg900"));
        ASSERT_NE(map.NewLevel(site, messages), nullptr);
        EXPECT_TRUE(messages.shown.empty());
        // The new page gets pg000 and the new level lv000, because pages and levels are numbered
        // separately. The level added with pg900 selected lands at the end of lv900, after pg000,
        // not next to pg900.
        EXPECT_EQ(Shape(*map.Find("lv900")), "lv900(pg900,pg000,lv000)");
    }
}

// With structure type 1 only the first six first-level items appear in the tree. pg006 and pg007
// stay out, and so does pg010, because its parent is not shown. Those records must still survive a
// commit.
TEST(SiteMapLimitTest, HorizontalMenuShowsSixAndKeepsTheOtherRecords)
{
    classSite site;
    site.StructureType = 1;
    Add(site, "lv000", "Menu", 0, false);
    Add(site, "pg000", "lv000", 1, true);
    for (int i = 1; i <= 7; ++i)
        Add(site, "pg00" + std::to_string(i), "Menu", i + 1, true);
    Add(site, "pg010", "pg007", 9, true);  // under a page left out
    SiteMap map;
    RecordingMessages messages;
    ASSERT_TRUE(map.Fill_trwMenu(site, "index"));
    EXPECT_EQ(Shape(*map.Menu()), "Menu(lv000(pg000),pg001,pg002,pg003,pg004,pg005)");
    // A new page never takes the key of a record the tree leaves out.
    map.Select(map.Find("lv000"));
    SiteMapNode* added = map.NewPage(site, messages);
    ASSERT_NE(added, nullptr);
    // pg008 is chosen even though the tree shows only up to pg005, because pg006 and pg007 exist
    // as records. In every case shown in these tests, a new item's title number is its key number
    // plus one: pg008 gives "Page 9".
    EXPECT_EQ(added->Key, "pg008");
    EXPECT_EQ(added->Text, "Page 9");
    ASSERT_TRUE(map.Commit(site, messages));
    // Commit renumbers the records the tree shows in depth-first order: lv000 0, pg000 1, the new
    // pg008 2, pg001 3 up to pg005 7. The records left out keep their relative order after them,
    // pg006 8, pg007 9, pg010 10. pg008 comes last in the collection because it was added last.
    const std::vector<Row> expected = {
        {"lv000", "Menu", 0, "T lv000", false, false}, {"pg000", "lv000", 1, "T pg000", true, false},
        {"pg001", "Menu", 3, "T pg001", true, false},  {"pg002", "Menu", 4, "T pg002", true, false},
        {"pg003", "Menu", 5, "T pg003", true, false},  {"pg004", "Menu", 6, "T pg004", true, false},
        {"pg005", "Menu", 7, "T pg005", true, false},  {"pg006", "Menu", 8, "T pg006", true, false},
        {"pg007", "Menu", 9, "T pg007", true, false},  {"pg010", "pg007", 10, "T pg010", true, false},
        {"pg008", "lv000", 2, "Page 9", true, false},
    };
    EXPECT_EQ(Records(site), expected);
}

// Depth counts levels from Menu: lv000 is 1, lv001 is 2, lv002 is 3. FullPath joins the titles
// from Menu down with backslashes. A new level is refused from lv002 and from the page inside it,
// with warning 2007.
TEST(SiteMapDepthTest, LevelsStopAtDepthThree)
{
    classSite site;
    Add(site, "lv000", "Menu", 0, false);
    Add(site, "lv001", "lv000", 1, false);
    Add(site, "lv002", "lv001", 2, false);
    Add(site, "pg000", "lv002", 3, true);
    SiteMap map;
    RecordingMessages messages;
    ASSERT_TRUE(map.Fill_trwMenu(site, "index"));
    EXPECT_EQ(SiteMap::Depth(*map.Menu()), 0);
    EXPECT_EQ(SiteMap::Depth(*map.Find("lv002")), 3);
    EXPECT_EQ(SiteMap::FullPath(*map.Find("pg000")), "Menu\\T lv000\\T lv001\\T lv002\\T pg000");
    for (const char* key : {"lv002", "pg000"}) {
        map.Select(map.Find(key));
        EXPECT_EQ(map.NewLevel(site, messages), nullptr) << key;
    }
    EXPECT_EQ(messages.shown, (std::vector<Shown>(2, {LoadText(2007), Icon::Warning, Buttons::Ok})));
    // The refused NewLevel left pg000 selected, so the new page goes into pg000's parent, lv002,
    // at depth 3.
    SiteMapNode* page = map.NewPage(site, messages);  // pages may sit at depth 3
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Parent, map.Find("lv002"));
    map.Select(map.Find("lv001"));
    SiteMapNode* level = map.NewLevel(site, messages);
    ASSERT_NE(level, nullptr);
    // lv003 is the first free level key, and starting from lv001 the new level sits at depth 3,
    // which is still allowed.
    EXPECT_EQ(std::tie(level->Key, level->Text), std::make_tuple("lv003", "Level 4"));
    EXPECT_EQ(SiteMap::Depth(*level), 3);
    EXPECT_EQ(messages.shown.size(), 2u);
}

// Commit refuses while any level is empty. The warning starts with that level's full path and two
// carriage returns before text 1006, and no record is written.
TEST(SiteMapCommitTest, EmptyLevelIsRefusedWithItsPath)
{
    classSite site;
    SiteMap map;
    RecordingMessages messages;
    ASSERT_TRUE(map.Fill_trwMenu(site, "index"));
    // An empty site selects Menu, so the first level goes directly under it and is selected, which
    // puts the following page inside it.
    ASSERT_NE(map.NewLevel(site, messages), nullptr);  // lv000 "Level 1", selected
    ASSERT_NE(map.NewPage(site, messages), nullptr);   // inside it
    map.Select(map.Menu());
    ASSERT_NE(map.NewLevel(site, messages), nullptr);  // lv001 "Level 2", empty
    EXPECT_FALSE(map.Commit(site, messages));
    EXPECT_EQ(messages.shown, (std::vector<Shown>{{"Menu\\Level 2\r\r" + LoadText(1006), Icon::Warning, Buttons::Ok}}));
    EXPECT_TRUE(site.Pages.empty());  // nothing written back
}

// After MoveUp the empty Level 2 comes first in the tree, yet FirstEmptyLevel still reports Level
// 1. The pick follows the order in which levels were added, not tree order.
TEST(SiteMapCommitTest, FirstEmptyLevelIsTheFirstAdded)
{
    classSite site;
    SiteMap map;
    RecordingMessages messages;
    ASSERT_TRUE(map.Fill_trwMenu(site, "index"));
    ASSERT_NE(map.NewLevel(site, messages), nullptr);  // Level 1, added first
    map.Select(map.Menu());
    ASSERT_NE(map.NewLevel(site, messages), nullptr);  // Level 2
    ASSERT_TRUE(map.MoveUp());                         // Level 2 now comes first
    EXPECT_EQ(Shape(*map.Menu()), "Menu(lv001,lv000)");
    EXPECT_EQ(SiteMap::FullPath(*map.FirstEmptyLevel()), "Menu\\Level 1");
}

TEST_F(SiteMapTest, MovesKeepSubtreesAndExpandMovedLevels)
{
    Fill();
    // Collapsing a level switches its image to "Folder_Close"; the later checks show that a move
    // reopens it.
    SiteMap::SetExpanded(*Node("lv000"), false);
    EXPECT_EQ(Node("lv000")->Image, "Folder_Close");
    Select("pg000");
    EXPECT_FALSE(map.MoveUp());  // the first child stays
    EXPECT_EQ(Shape(*map.Menu()), "Menu(pg000,lv000(pg001,pg002),pg003)");
    Select("lv000");
    // MoveDown swaps lv000 with its next sibling pg003 and carries lv000's children along. The
    // moved level stays selected and comes back expanded with "Folder_Open", while its hidden page
    // keeps its image and title.
    ASSERT_TRUE(map.MoveDown());
    EXPECT_EQ(Shape(*map.Menu()), "Menu(pg000,pg003,lv000(pg001,pg002))");
    SiteMapNode* moved = map.Selected();
    ASSERT_EQ(moved, Node("lv000"));
    EXPECT_TRUE(moved->Expanded);
    EXPECT_EQ(moved->Image, "Folder_Open");
    EXPECT_EQ(Node("pg001")->Image, "Hidden");
    EXPECT_EQ(Node("pg001")->Text, "T pg001");
    // lv000 is now the last child, so it cannot move down. Two MoveUp calls then take it to the
    // front of Menu.
    EXPECT_FALSE(map.MoveDown());
    ASSERT_TRUE(map.MoveUp());
    ASSERT_TRUE(map.MoveUp());
    EXPECT_EQ(Shape(*map.Menu()), "Menu(lv000(pg001,pg002),pg000,pg003)");
    EXPECT_TRUE(map.MoveList().empty());
}

// Dropping onto a page puts the dragged node before that page in the page's parent. Dropping onto
// a level or onto Menu appends it at the end. Drops onto Home, onto nothing, onto the node itself
// or onto its own descendant are ignored, as is dragging Menu. In each case DragIcon gives
// "DragOK" exactly when Drop moves the node.
TEST_F(SiteMapTest, DropsFollowTheirRules)
{
    struct Case {
        const char* dragged;
        const char* target;  // "" for no node
        DropResult result;
        const char* shape;
    };
    const char* const unchanged = "Menu(pg000,lv000(pg001,pg002),pg003)";
    const Case cases[] = {
        {"pg003", "pg001", DropResult::Moved, "Menu(pg000,lv000(pg003,pg001,pg002))"},  // before the page
        {"pg000", "lv000", DropResult::Moved, "Menu(lv000(pg001,pg002,pg000),pg003)"},  // at the level's end
        {"pg001", "Menu", DropResult::Moved, "Menu(pg000,lv000(pg002),pg003,pg001)"},
        {"lv000", "pg000", DropResult::Moved, "Menu(lv000(pg001,pg002),pg000,pg003)"},
        {"pg000", "index", DropResult::Ignored, unchanged},
        {"pg000", "", DropResult::Ignored, unchanged},
        {"lv000", "pg002", DropResult::Ignored, unchanged},  // onto its own page
        {"lv000", "lv000", DropResult::Ignored, unchanged},
        {"Menu", "pg000", DropResult::Ignored, unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dragged) + " on " + c.target);
        // Each case refills a fresh tree from the unchanged site, so the moves do not build on
        // each other. Structure type 0 is passed, so the first-level cap of 24 is never reached.
        SiteMap tree;
        ASSERT_TRUE(tree.Fill_trwMenu(site, "index"));
        SiteMapNode* dragged = tree.Find(c.dragged);
        SiteMapNode* target = *c.target ? tree.Find(c.target) : nullptr;
        const std::string icon = SiteMap::DragIcon(dragged, target);
        EXPECT_EQ(icon, c.result == DropResult::Moved ? "DragOK" : "DragKO");
        EXPECT_EQ(tree.Drop(dragged, target, 0, messages), c.result);
        EXPECT_EQ(Shape(*tree.Menu()), c.shape);
        if (c.result == DropResult::Moved) {
            EXPECT_EQ(tree.Selected(), tree.Find(c.dragged));
        }
    }
    EXPECT_TRUE(messages.shown.empty());
    // A target with the dragged node's title is passed over too.
    Fill();
    // Giving pg003 the same title as pg000 makes the target count as a match, and the drop is
    // passed over without a message.
    Node("pg003")->Text = Node("pg000")->Text;
    EXPECT_EQ(SiteMap::DragIcon(Node("pg000"), Node("pg003")), "DragKO");
    EXPECT_EQ(map.Drop(Node("pg000"), Node("pg003"), 0, messages), DropResult::Ignored);
}

// Under structure type 1 the first level is already full: lv000, lv003 and pg002 to pg005 make six
// items. lv000 goes three levels deep, to lv002.
TEST(SiteMapDropTest, FullFirstLevelAndDepthRefuseDrops)
{
    classSite site;
    site.StructureType = 1;
    Add(site, "lv000", "Menu", 0, false);
    Add(site, "lv001", "lv000", 1, false);
    Add(site, "lv002", "lv001", 2, false);
    Add(site, "pg000", "lv002", 3, true);
    Add(site, "lv003", "Menu", 4, false);
    Add(site, "pg001", "lv003", 5, true);
    for (int i = 2; i <= 5; ++i)
        Add(site, "pg00" + std::to_string(i), "Menu", i + 4, true);
    struct Case {
        const char* dragged;
        const char* target;
        DropResult result;
        int text;  // 0: no message
    };
    // Moving pg001 out of lv003 would add a seventh first-level item, so warning 2010 appears.
    // Dropping lv003 on lv002 or on pg000 inside it would put lv003 at depth 4, so warning 2007
    // appears. pg002 onto pg005 keeps the first-level count unchanged.
    const Case cases[] = {
        {"pg001", "Menu", DropResult::Refused, 2010},   // would make a seventh first-level item
        {"pg001", "pg002", DropResult::Refused, 2010},  // the same, before a first-level page
        {"pg002", "pg005", DropResult::Moved, 0},       // stays on the first level
        {"pg001", "lv000", DropResult::Moved, 0},       // from level to level
        {"lv003", "lv002", DropResult::Refused, 2007},  // a fourth level
        {"lv003", "pg000", DropResult::Refused, 2007},
        {"pg002", "lv002", DropResult::Moved, 0},  // a page may sit at depth 3
        {"lv003", "lv001", DropResult::Moved, 0},  // a level at depth 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dragged) + " on " + c.target);
        SiteMap map;
        RecordingMessages messages;
        ASSERT_TRUE(map.Fill_trwMenu(site, "index"));
        const std::string before = Shape(*map.Menu());
        EXPECT_EQ(map.Drop(map.Find(c.dragged), map.Find(c.target), site.StructureType, messages), c.result);
        // A zero text marks the moved cases: no message and a changed tree. Otherwise the single
        // warning must leave the shape as it was.
        if (c.text) {
            EXPECT_EQ(messages.shown, (std::vector<Shown>{{LoadText(c.text), Icon::Warning, Buttons::Ok}}));
            EXPECT_EQ(Shape(*map.Menu()), before);
        } else {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_NE(Shape(*map.Menu()), before);
        }
    }
}

// MoveOut lifts an item out of its level and places it just after that level in the grandparent.
// MoveIn appends an item to the end of the sibling directly above it, but only when that sibling
// is a level. The selection stays on the item either way.
TEST_F(SiteMapTest, KeyboardMovesOutOfAndIntoLevels)
{
    struct Case {
        const char* selected;
        bool out;  // MoveOut, else MoveIn
        DropResult result;
        const char* shape;
    };
    const char* const unchanged = "Menu(pg000,lv000(pg001,pg002),pg003)";
    // pg002 cannot move in because the node above it, pg001, is a page. Menu has no sibling above
    // it.
    const Case cases[] = {
        {"pg001", true, DropResult::Moved, "Menu(pg000,lv000(pg002),pg001,pg003)"},
        {"pg000", true, DropResult::Ignored, unchanged},  // on the first level already
        {"lv000", true, DropResult::Ignored, unchanged},
        {"pg003", false, DropResult::Moved, "Menu(pg000,lv000(pg001,pg002,pg003))"},
        {"pg000", false, DropResult::Ignored, unchanged},  // nothing above it
        {"lv000", false, DropResult::Ignored, unchanged},  // a page above it
        {"pg002", false, DropResult::Ignored, unchanged},
        {"Menu", false, DropResult::Ignored, unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        SiteMap tree;
        ASSERT_TRUE(tree.Fill_trwMenu(site, "index"));
        tree.Select(tree.Find(c.selected));
        EXPECT_EQ(c.out ? tree.MoveOut(0, messages) : tree.MoveIn(0, messages), c.result);
        EXPECT_EQ(Shape(*tree.Menu()), c.shape);
        EXPECT_EQ(tree.Selected(), tree.Find(c.selected));
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Under structure type 1 the first level again holds six items: lv000, lv002 and pg002 to pg005.
// Each step checks the cap or the depth limit on a whole subtree, and the state carries over from
// one step to the next.
TEST(SiteMapKeyboardMoveTest, MovesKeepTheLimits)
{
    classSite site;
    site.StructureType = 1;
    Add(site, "lv000", "Menu", 0, false);
    Add(site, "lv001", "lv000", 1, false);
    Add(site, "pg000", "lv001", 2, true);
    Add(site, "lv002", "Menu", 3, false);
    Add(site, "lv003", "lv002", 4, false);
    Add(site, "pg001", "lv003", 5, true);
    for (int i = 2; i <= 5; ++i)
        Add(site, "pg00" + std::to_string(i), "Menu", i + 4, true);
    SiteMap map;
    RecordingMessages messages;
    ASSERT_TRUE(map.Fill_trwMenu(site, "index"));
    const std::string before = Shape(*map.Menu());
    map.Select(map.Find("lv001"));  // out to a full first level
    EXPECT_EQ(map.MoveOut(1, messages), DropResult::Refused);
    map.Select(map.Find("lv002"));  // two levels into a level of depth 1
    // lv002 goes to the end of lv000, at depth 2, which puts its lv003 at depth 3. That is
    // allowed, and the move also frees a first-level slot.
    EXPECT_EQ(map.MoveIn(1, messages), DropResult::Moved);
    EXPECT_EQ(Shape(*map.Menu()), "Menu(lv000(lv001(pg000),lv002(lv003(pg001))),pg002,pg003,pg004,pg005)");
    map.Select(map.Find("lv003"));
    EXPECT_EQ(map.MoveOut(1, messages), DropResult::Moved);  // lv003 beside lv002, depth 2
    map.Select(map.Find("lv003"));
    EXPECT_EQ(map.MoveIn(1, messages), DropResult::Moved);  // back into lv002, depth 3
    map.Select(map.Find("lv002"));                          // into lv001 (depth 2): lv003 would be 4 deep
    // lv002 would sit at depth 3 inside lv001, so its child lv003 would be 4 deep. The result is a
    // refusal with 2007, after the earlier refusal with 2010.
    EXPECT_EQ(map.MoveIn(1, messages), DropResult::Refused);
    EXPECT_NE(Shape(*map.Menu()), before);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{LoadText(2010), LoadText(2007)}));
}

// The extra level lv001 with pg004 sits inside lv000, so the delete must reach a nested level's
// records as well.
TEST_F(SiteMapTest, DeletingALevelRemovesEveryRecordUnderIt)
{
    Add(site, "lv001", "lv000", 5, false);
    Add(site, "pg004", "lv001", 6, true);
    Fill();
    EXPECT_EQ(Shape(*map.Menu()), "Menu(pg000,lv000(pg001,pg002,lv001(pg004)),pg003)");
    Select("lv000");
    messages.answers = {MessageService::Answer::No};
    // Answering No keeps all seven records and the selection. Answering Yes removes lv000 and
    // every record below it from the site at once, then selects Home. Each attempt asks the 2009
    // question.
    EXPECT_FALSE(map.Delete(site, messages));
    EXPECT_EQ(site.Pages.size(), 7u);
    EXPECT_EQ(map.Selected(), Node("lv000"));
    messages.answers = {MessageService::Answer::Yes};
    ASSERT_TRUE(map.Delete(site, messages));
    EXPECT_EQ(messages.shown, (std::vector<Shown>(2, {LoadText(2009), Icon::Question, Buttons::YesNo})));
    std::vector<std::string> keys;
    for (const classPage& page : site.Pages)
        keys.push_back(page.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"pg000", "pg003"}));
    EXPECT_EQ(Shape(*map.Menu()), "Menu(pg000,pg003)");
    EXPECT_EQ(map.Selected(), map.Home());
}

TEST_F(SiteMapTest, CommitWritesTheTreeBackWhole)
{
    Fill();
    Select("pg000");
    // SetHidden acts on the selected node. Rename accepts an empty title for a page but refuses to
    // rename Menu.
    map.SetHidden(true);
    ASSERT_TRUE(SiteMap::Rename(*Node("pg002"), ""));
    EXPECT_FALSE(SiteMap::Rename(*map.Menu(), "Other"));
    Select("lv000");
    ASSERT_TRUE(map.MoveUp());
    Select("pg001");
    map.SetHidden(false);
    // The new level goes to the end of pg001's parent, lv000, after pg002, and is selected. That
    // is why the new page lands inside it.
    ASSERT_NE(map.NewLevel(site, messages), nullptr);  // lv001 in lv000, after pg002
    ASSERT_NE(map.NewPage(site, messages), nullptr);   // pg004 in lv001
    ASSERT_TRUE(map.Commit(site, messages));
    // Commit rewrites Index in depth-first tree order: lv000 0, pg001 1, pg002 2, lv001 3, pg004
    // 4, pg000 5, pg003 6. It also writes the hidden flags and titles back. The collection keeps
    // its order, with the two new records last.
    const std::vector<Row> expected = {
        {"pg000", "Menu", 5, "T pg000", true, true},   {"lv000", "Menu", 0, "T lv000", false, false},
        {"pg001", "lv000", 1, "T pg001", true, false}, {"pg002", "lv000", 2, "", true, false},
        {"pg003", "Menu", 6, "T pg003", true, false},  {"lv001", "lv000", 3, "Level 2", false, false},
        {"pg004", "lv001", 4, "Page 5", true, false},
    };
    EXPECT_EQ(Records(site), expected);
    EXPECT_TRUE(messages.shown.empty());
}

// The check counts a page once no matter how many full-screen shows it holds, as with "b". Pages
// come in collection order. "c", whose show is not full screen, the text-only "d" and the home
// page are left out. The list's earlier entry "d" does not survive the call.
TEST(SiteMapSlideShowTest, PagesWithAFullScreenShowEachOnce)
{
    classSite site;
    const auto addShow = [](classPage& page, const std::string& key, bool fullScreen) {
        auto show = std::make_unique<classObjSlideShow>();
        show->Key = key;
        show->EnableFullScreen = fullScreen;
        page.Objects.Add(key, std::move(show));
    };
    Add(site, "b", "Menu", 0, true);
    Add(site, "a", "Menu", 1, true);
    Add(site, "c", "Menu", 2, true);
    Add(site, "d", "Menu", 3, true);
    addShow(*site.Pages.Find("b"), "s1", true);
    addShow(*site.Pages.Find("b"), "s2", true);
    addShow(*site.Pages.Find("a"), "s1", true);
    addShow(*site.Pages.Find("c"), "s1", false);
    auto text = std::make_unique<classObjText>();
    text->Key = "t";
    site.Pages.Find("d")->Objects.Add("t", std::move(text));
    addShow(site.HomePage, "s1", true);
    std::vector<classPage*> list{site.Pages.Find("d")};
    Fill_SlideShowPages(site, list);
    std::vector<std::string> keys;
    for (const classPage* page : list)
        keys.push_back(page->Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"}));
}

}  // namespace
}  // namespace pagestead
