/*
 * Models the wizard's site map as an owned tree with two roots, the home page "index" and "Menu",
 * with the selection kept as a raw pointer into it. Fill_trwMenu builds the tree from the
 * project's page records, and Commit checks it and SyncSiteMap writes it back into them. Every
 * move (up, down, in, out, drop) follows one route. CopySubtree flattens the subtree into
 * m_moveList as pre-order records naming each parent by key. RemoveNode destroys the original.
 * InsertSubtree re-creates the nodes, finding each parent again by key. Nodes get rising Added
 * numbers from m_added, which order the empty-level check.
 */
#include "wizard/core/SiteMap.h"

#include "document/classSite.h"
#include "objects/classObjSlideShow.h"
#include "util/MessageService.h"
#include "util/Texts.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

namespace pagestead {

namespace {

// The keys of the two roots. They match the literals used in SiteMapNode's tests.
const char* const HOME_KEY = "index";
const char* const MENU_KEY = "Menu";

// The siblings of a node: its parent's children, or the roots.
std::vector<std::unique_ptr<SiteMapNode>>& SiblingsOf(SiteMapNode& node,
                                                      std::vector<std::unique_ptr<SiteMapNode>>& roots)
{
    return node.Parent ? node.Parent->Children : roots;
}

// Finds the node by address. If the node is not among the siblings, the result is siblings.size(),
// so callers pass a node's own sibling list.
std::size_t PositionOf(const SiteMapNode& node, const std::vector<std::unique_ptr<SiteMapNode>>& siblings)
{
    const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == &node; });
    return static_cast<std::size_t>(it - siblings.begin());
}

// The first node with the key in pre-order under node (node included); null when none.
SiteMapNode* FindUnder(const SiteMapNode& node, const std::string& key)
{
    // The const_cast hands back a mutable pointer into the tree, which SiteMap owns and may change
    // through its non-const members.
    if (node.Key == key)
        return const_cast<SiteMapNode*>(&node);
    for (const auto& child : node.Children)
        if (SiteMapNode* found = FindUnder(*child, key))
            return found;
    return nullptr;
}

// Calls visit for the node and everything under it, in pre-order.
void Walk(const SiteMapNode& node, const std::function<void(const SiteMapNode&)>& visit)
{
    visit(node);
    for (const auto& child : node.Children)
        Walk(*child, visit);
}

// True when top is the node itself or one of its ancestors. A null node gives false.
bool IsWithin(const SiteMapNode* node, const SiteMapNode& top)
{
    for (; node; node = node->Parent)
        if (node == &top)
            return true;
    return false;
}

// How many levels deep the node's subtree reaches, counted from the node: 0 for a page, 1
// for a level without sub-levels.
int LevelHeight(const SiteMapNode& node)
{
    if (!node.IsLevel())
        return 0;
    int below = 0;
    for (const auto& child : node.Children)
        below = std::max(below, LevelHeight(*child));
    return below + 1;
}

std::size_t FirstLevelLimit(int structureType)
{
    // Structure type 1 is the horizontal menu (6 first-level items). Any other value gets the
    // vertical limit of 24.
    return structureType == 1 ? SiteMap::HORIZONTAL_LIMIT : SiteMap::VERTICAL_LIMIT;
}

void ShowFirstLevelLimit(int structureType, MessageService& messages)
{
    messages.Show(LoadText(structureType == 1 ? 2010 : 2011), MessageService::Icon::Warning);
}

// The picture of a node made from a record, as the tree is filled and the move list put back.
std::string ImageOf(bool page, bool hidden)
{
    // A record's "page" flag is the Child field. Levels always come back as "Folder_Open", so
    // AddNode marks them expanded.
    if (!page)
        return "Folder_Open";
    return hidden ? "Hidden" : "Page";
}

}  // namespace

SiteMap::SiteMap() = default;
SiteMap::~SiteMap() = default;

void SiteMap::Clear()
{
    m_roots.clear();
    m_selected = nullptr;
    m_moveList.clear();
    m_added = 0;
}

SiteMapNode* SiteMap::Home() const
{
    return Find(HOME_KEY);
}

SiteMapNode* SiteMap::Menu() const
{
    return Find(MENU_KEY);
}

SiteMapNode* SiteMap::Find(const std::string& key) const
{
    // Called for every pointer move of a drag: the search stops at the first match.
    for (const auto& root : m_roots)
        if (SiteMapNode* found = FindUnder(*root, key))
            return found;
    return nullptr;
}

// Example: a page "Today" under level "News" under a "Menu" root labelled "Site" gives
// "Site\News\Today".
std::string SiteMap::FullPath(const SiteMapNode& node)
{
    std::string path = node.Text;
    for (const SiteMapNode* n = node.Parent; n; n = n->Parent)
        path = n->Text + "\\" + path;
    return path;
}

int SiteMap::Depth(const SiteMapNode& node)
{
    int depth = 0;
    // Only levels are counted, walking up and stopping at "Menu". A page directly under two nested
    // levels has depth 2. A node outside "Menu", such as "index", gives 0.
    for (const SiteMapNode* n = &node; n && n->Key != MENU_KEY; n = n->Parent)
        if (n->IsLevel())
            ++depth;
    return depth;
}

// Inserts a new node at position (clamped to the end) among the parent's children, or among the
// roots when parent is null. The returned pointer stays valid while the node stays in the tree,
// because the vector holds unique_ptrs and inserting moves only the pointers.
SiteMapNode* SiteMap::AddNode(SiteMapNode* parent, std::size_t position, std::string key, std::string text,
                              std::string image)
{
    auto node = std::make_unique<SiteMapNode>();
    node->Key = std::move(key);
    node->Text = std::move(text);
    node->Image = std::move(image);
    // Only a new level starts expanded. Pages and the roots' other pictures leave Expanded false.
    node->Expanded = node->Image == "Folder_Open";
    node->Parent = parent;
    node->Added = m_added++;
    auto& siblings = parent ? parent->Children : m_roots;
    position = std::min(position, siblings.size());
    SiteMapNode* added = node.get();
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(position), std::move(node));
    return added;
}

void SiteMap::RemoveNode(SiteMapNode& node)
{
    // The erase below destroys the whole subtree, so a selection inside it is dropped first rather
    // than left dangling.
    if (IsWithin(m_selected, node))
        m_selected = nullptr;
    auto& siblings = SiblingsOf(node, m_roots);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(PositionOf(node, siblings)));
}

void SiteMap::MakeVisible(SiteMapNode& node)
{
    // Expands every ancestor, roots included; SetExpanded changes the picture only of levels.
    for (SiteMapNode* n = node.Parent; n; n = n->Parent)
        SetExpanded(*n, true);
}

void SiteMap::SetExpanded(SiteMapNode& node, bool expanded)
{
    node.Expanded = expanded;
    if (node.IsLevel())
        node.Image = expanded ? "Folder_Open" : "Folder_Close";
}

bool SiteMap::Fill_trwMenu(const classSite& site, const std::string& currentPageKey)
{
    // Refuses to refill: the tree must be cleared first, for example after a project was loaded.
    if (!Empty())
        return false;
    AddNode(nullptr, 0, HOME_KEY, LoadText(3004), "Home");
    SiteMapNode* menu = AddNode(nullptr, 1, MENU_KEY, LoadText(3005), "Folder_Open");
    // The records by Index; of two with the same Index the first in the collection counts.
    std::map<int, const classPage*> byIndex;
    for (const classPage& page : site.Pages)
        byIndex.emplace(page.Index, &page);
    const int count = static_cast<int>(site.Pages.size());
    bool added = false;
    // Only Index values 0 to count - 1 are visited; a record with an Index outside that range
    // stays out of the tree.
    for (int i = 0; i < count; ++i) {
        const auto it = byIndex.find(i);
        if (it == byIndex.end())
            continue;
        const classPage& page = *it->second;
        if (page.Key == HOME_KEY || page.Key == MENU_KEY || Find(page.Key))
            continue;
        // Records under a node the tree does not show (a level left out below, a missing or
        // a page record) stay out of the tree and keep their records (SyncSiteMap).
        SiteMapNode* parent = Find(page.Parent);
        if (!parent || !(parent == menu || parent->IsLevel()))
            continue;
        // Only the horizontal menu caps the first level here; a vertical menu is filled without
        // the 24-item check.
        if (site.StructureType == 1 && parent == menu && menu->Children.size() >= HORIZONTAL_LIMIT)
            continue;
        SiteMapNode* node =
            AddNode(parent, parent->Children.size(), page.Key, page.Title, ImageOf(page.Child, page.Hidden));
        MakeVisible(*node);
        added = true;
    }
    // With no record added, the selection is "Menu" even when currentPageKey names "index".
    SiteMapNode* current = added ? Find(currentPageKey) : nullptr;
    m_selected = current ? current : menu;
    return true;
}

SiteMapButtons SiteMap::ButtonsFor(const SiteMapNode* node)
{
    SiteMapButtons buttons;
    if (!node)
        return buttons;
    const bool root = node->IsRoot();
    // The roots have no parent, so both move buttons stay off for them.
    if (!root && node->Parent) {
        const auto& siblings = node->Parent->Children;
        const std::size_t at = PositionOf(*node, siblings);
        buttons.MoveUp = at > 0;
        buttons.MoveDown = at + 1 < siblings.size();
    }
    buttons.Delete = !root;
    buttons.Rename = !root;
    // New level and New page are offered on "Menu", levels and pages alike; only the home page
    // refuses them.
    buttons.NewLevel = node->Key != HOME_KEY;
    buttons.NewPage = node->Key != HOME_KEY;
    buttons.Hide = node->IsPage();
    buttons.HidePressed = node->IsHidden();
    return buttons;
}

bool SiteMap::CheckFirstLevelLimit(int structureType, MessageService& messages) const
{
    const SiteMapNode* menu = Menu();
    if (!m_selected || !menu)
        return true;
    // Adding at a level puts the new node inside that level, so only "Menu" itself or a page
    // directly under it count as the first level. Example with a horizontal menu holding 6 items:
    // selecting "Menu" warns and returns false, while selecting a level under it returns true.
    const bool firstLevel = m_selected == menu || (m_selected->IsPage() && m_selected->Parent == menu);
    if (!firstLevel || menu->Children.size() < FirstLevelLimit(structureType))
        return true;
    ShowFirstLevelLimit(structureType, messages);
    return false;
}

std::string SiteMap::UnusedKey(const classSite& site, const char* prefix, int& number) const
{
    // Counts up from 0 until the key is free in both the tree and the records. "%03d" gives
    // "pg000" for 0, "lv012" for 12 and "pg1234" for 1234. The number found is returned through
    // the reference.
    for (number = 0;; ++number) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%03d", number);
        std::string key = std::string(prefix) + digits;
        if (!Find(key) && !site.PageExist(key))
            return key;
    }
}

SiteMapNode* SiteMap::NewNode(bool level, const classSite& site, MessageService& messages)
{
    if (!m_selected || m_selected->Key == HOME_KEY)
        return nullptr;
    if (!CheckFirstLevelLimit(site.StructureType, messages))
        return nullptr;
    // A page's new sibling goes under the page's parent; at "Menu" or a level, the new node goes
    // inside it.
    SiteMapNode* parent = m_selected->IsPage() ? m_selected->Parent : m_selected;
    // A new level directly under "Menu" is not checked, because "Menu" is not a level. Under a
    // level of depth 3, a fourth nesting is refused with 2007.
    if (level && parent->IsLevel() && Depth(*parent) >= MAX_DEPTH) {
        messages.Show(LoadText(2007), MessageService::Icon::Warning);
        return nullptr;
    }
    int number = 0;
    std::string key = UnusedKey(site, level ? "lv" : "pg", number);
    // The label number is one above the key number, so key "pg002" gives the label "<text 3022>
    // 3".
    std::string text = LoadText(level ? 3042 : 3022) + " " + std::to_string(number + 1);
    SiteMapNode* node =
        AddNode(parent, parent->Children.size(), std::move(key), std::move(text), level ? "Folder_Open" : "Page");
    MakeVisible(*node);
    m_selected = node;
    return node;
}

SiteMapNode* SiteMap::NewLevel(const classSite& site, MessageService& messages)
{
    return NewNode(true, site, messages);
}

SiteMapNode* SiteMap::NewPage(const classSite& site, MessageService& messages)
{
    return NewNode(false, site, messages);
}

bool SiteMap::Delete(classSite& site, MessageService& messages)
{
    SiteMapNode* node = m_selected;
    if (!node || node->IsRoot())
        return false;
    const bool page = node->IsPage();
    if (messages.Show(LoadText(page ? 2008 : 2009), MessageService::Icon::Question, MessageService::Buttons::YesNo) !=
        MessageService::Answer::Yes)
        return false;
    // The level's first child with all its following siblings covers every child, and Walk covers
    // everything below them.
    if (!page && !node->Children.empty())
        RemovePages(site, *node->Children.front());
    // The node's own record goes before the node is destroyed, while its key can still be read.
    site.Pages.Remove(node->Key);
    RemoveNode(*node);
    m_selected = Home();
    return true;
}

void SiteMap::RemovePages(classSite& site, const SiteMapNode& first)
{
    const auto remove = [&](const SiteMapNode& node) { site.Pages.Remove(node.Key); };
    // For a root there are no siblings to follow: only its own subtree is removed.
    if (!first.Parent) {
        Walk(first, remove);
        return;
    }
    const auto& siblings = first.Parent->Children;
    for (std::size_t at = PositionOf(first, siblings); at < siblings.size(); ++at)
        Walk(*siblings[at], remove);
}

bool SiteMap::Rename(SiteMapNode& node, const std::string& text)
{
    if (node.IsRoot())
        return false;
    node.Text = text;
    return true;
}

void SiteMap::SetHidden(bool hidden)
{
    // Only the picture changes here; the record's Hidden flag follows at SyncSiteMap.
    if (m_selected && m_selected->IsPage())
        m_selected->Image = hidden ? "Hidden" : "Page";
}

bool SiteMap::Move(int step)
{
    SiteMapNode* node = m_selected;
    const SiteMapButtons buttons = ButtonsFor(node);
    // ButtonsFor refuses the roots and the ends of the sibling list, so at + step below is a valid
    // index.
    if (!(step < 0 ? buttons.MoveUp : buttons.MoveDown))
        return false;
    const auto& siblings = node->Parent->Children;
    const std::size_t at = PositionOf(*node, siblings);
    // The neighbour's address stays valid after RemoveNode, because erasing a sibling's unique_ptr
    // does not move the node. Example: with A B C, selecting B and moving down gives A C B.
    SiteMapNode* sibling = siblings[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) + step)].get();
    CopySubtree(*node, true);
    RemoveNode(*node);
    InsertSubtree(*sibling, step < 0 ? InsertPlace::Before : InsertPlace::After);
    return true;
}

bool SiteMap::MoveUp()
{
    return Move(-1);
}

bool SiteMap::MoveDown()
{
    return Move(+1);
}

void SiteMap::CopySubtree(const SiteMapNode& node, bool top)
{
    // Each record names its parent by key, so InsertSubtree can hang it under the re-created
    // parent. For a root the parent key is "".
    const auto copy = [this](const SiteMapNode& n) {
        m_moveList.push_back({n.Text, n.Parent ? n.Parent->Key : std::string(), n.Key, n.IsPage(), n.IsHidden()});
    };
    if (top) {
        m_moveList.clear();
        Walk(node, copy);
        return;
    }
    if (!node.Parent) {
        Walk(node, copy);
        return;
    }
    // Appends the node and its following siblings to the current list without clearing it.
    const auto& siblings = node.Parent->Children;
    for (std::size_t at = PositionOf(node, siblings); at < siblings.size(); ++at)
        Walk(*siblings[at], copy);
}

SiteMapNode* SiteMap::InsertSubtree(SiteMapNode& reference, InsertPlace place)
{
    if (m_moveList.empty())
        return nullptr;
    // With LastChild the subtree goes to the end of the reference's children. Otherwise its
    // position is looked up after the original was removed, so it lands right before or after the
    // reference.
    SiteMapNode* parent = place == InsertPlace::LastChild ? &reference : reference.Parent;
    std::size_t position = parent ? parent->Children.size() : m_roots.size();
    if (place != InsertPlace::LastChild) {
        position = PositionOf(reference, SiblingsOf(reference, m_roots));
        if (place == InsertPlace::After)
            ++position;
    }
    const MoveRecord& top = m_moveList.front();
    SiteMapNode* first = AddNode(parent, position, top.Key, top.Title, ImageOf(top.Child, top.Hidden));
    MakeVisible(*first);
    for (std::size_t i = 1; i < m_moveList.size(); ++i) {
        const MoveRecord& record = m_moveList[i];
        // Find takes the first node with the key in pre-order over both roots, and a record whose
        // parent key is not found is dropped.
        SiteMapNode* under = Find(record.Parent);
        if (!under)
            continue;
        SiteMapNode* node =
            AddNode(under, under->Children.size(), record.Key, record.Title, ImageOf(record.Child, record.Hidden));
        MakeVisible(*node);
    }
    m_moveList.clear();
    m_selected = first;
    return first;
}

std::string SiteMap::DragIcon(const SiteMapNode* dragged, const SiteMapNode* target)
{
    // Besides "no node" and the home page, every target a drop would pass over gets the
    // refusing pointer: the dragged node itself or anything under it (which the full path
    // of the dragged node would name), and a node of the same title.
    if (!target || target->Key == HOME_KEY || !CanDrag(dragged) || IsWithin(target, *dragged) ||
        target->Text == dragged->Text)
        return "DragKO";
    return "DragOK";
}

DropResult SiteMap::Drop(SiteMapNode* dragged, SiteMapNode* target, int structureType, MessageService& messages)
{
    // DragIcon already covers a null target, the home page, a drop into the dragged subtree itself
    // and a same-title target.
    if (!CanDrag(dragged) || DragIcon(dragged, target) == "DragKO")
        return DropResult::Ignored;
    // A page target is judged by its parent, because the node lands beside the page rather than
    // under it.
    if (!MayPlaceUnder(*dragged, target->IsPage() ? *target->Parent : *target, structureType, messages))
        return DropResult::Refused;
    CopySubtree(*dragged, true);
    RemoveNode(*dragged);
    InsertSubtree(*target, target->IsPage() ? InsertPlace::Before : InsertPlace::LastChild);
    return DropResult::Moved;
}

bool SiteMap::MayPlaceUnder(const SiteMapNode& node, const SiteMapNode& parent, int structureType,
                            MessageService& messages) const
{
    const SiteMapNode* menu = Menu();
    // Joining the first level from elsewhere needs room there.
    if (&parent == menu && node.Parent != menu && menu->Children.size() >= FirstLevelLimit(structureType)) {
        ShowFirstLevelLimit(structureType, messages);
        return false;
    }
    // Levels are at most three deep, those inside the moved one included.
    if (const int height = LevelHeight(node); height > 0 && Depth(parent) + height > MAX_DEPTH) {
        messages.Show(LoadText(2007), MessageService::Icon::Warning);
        return false;
    }
    return true;
}

DropResult SiteMap::MoveOut(int structureType, MessageService& messages)
{
    SiteMapNode* node = m_selected;
    // Only a node inside a level can move out; the level's parent is then "Menu" or another level.
    if (!node || node->IsRoot() || !node->Parent || !node->Parent->IsLevel())
        return DropResult::Ignored;
    SiteMapNode* level = node->Parent;
    if (!MayPlaceUnder(*node, *level->Parent, structureType, messages))
        return DropResult::Refused;
    CopySubtree(*node, true);
    RemoveNode(*node);
    InsertSubtree(*level, InsertPlace::After);
    return DropResult::Moved;
}

DropResult SiteMap::MoveIn(int structureType, MessageService& messages)
{
    SiteMapNode* node = m_selected;
    if (!node || node->IsRoot() || !node->Parent)
        return DropResult::Ignored;
    const auto& siblings = node->Parent->Children;
    const std::size_t at = PositionOf(*node, siblings);
    // The target is the sibling just above; when that is a page or there is none, nothing happens.
    SiteMapNode* level = at > 0 ? siblings[at - 1].get() : nullptr;
    if (!level || !level->IsLevel())
        return DropResult::Ignored;
    if (!MayPlaceUnder(*node, *level, structureType, messages))
        return DropResult::Refused;
    CopySubtree(*node, true);
    RemoveNode(*node);
    InsertSubtree(*level, InsertPlace::LastChild);
    return DropResult::Moved;
}

SiteMapNode* SiteMap::FirstEmptyLevel() const
{
    const SiteMapNode* first = nullptr;
    for (const auto& root : m_roots)
        Walk(*root, [&](const SiteMapNode& node) {
            // The smallest Added wins, not the tree position. A moved level is re-added with a new
            // number, so it counts as newer than one that stayed in place.
            if (node.IsLevel() && node.Children.empty() && (!first || node.Added < first->Added))
                first = &node;
        });
    return const_cast<SiteMapNode*>(first);
}

bool SiteMap::Commit(classSite& site, MessageService& messages)
{
    if (const SiteMapNode* empty = FirstEmptyLevel()) {
        // The full path names the level, then two carriage returns, then text 1006; the records
        // stay untouched.
        messages.Show(FullPath(*empty) + "\r\r" + LoadText(1006), MessageService::Icon::Warning);
        return false;
    }
    SyncSiteMap(site);
    return true;
}

void SiteMap::SyncSiteMap(classSite& site) const
{
    const SiteMapNode* menu = Menu();
    if (!menu)
        return;
    int counter = 0;
    std::set<std::string> shown;
    // Only the subtree under "Menu" is written. Each first-level node gets "Menu" as its Parent
    // key.
    for (const auto& child : menu->Children)
        Walk(*child, [&](const SiteMapNode& node) {
            classPage* record = site.Pages.Find(node.Key);
            if (!record) {
                auto page = std::make_unique<classPage>();
                page->Key = node.Key;
                record = page.get();
                site.Pages.Add(node.Key, std::move(page));
            }
            record->Title = node.Text;
            record->Parent = node.Parent->Key;
            // The pre-order counter gives the tree's nodes Index 0 to n - 1. The value is narrowed
            // to 16 bits.
            record->Index = static_cast<std::int16_t>(counter++);
            record->Child = node.IsPage();
            record->Hidden = node.IsHidden();
            shown.insert(node.Key);
        });
    // The records the tree leaves out follow, in their previous order.
    std::vector<classPage*> rest;
    // Every record the walk did not reach, the home page's included if it has one, keeps its
    // previous relative order after the tree's. For example, with 3 tree nodes, records with old
    // Index 7 and 4 become 4 and 3.
    for (classPage& page : site.Pages)
        if (!shown.count(page.Key))
            rest.push_back(&page);
    std::stable_sort(rest.begin(), rest.end(),
                     [](const classPage* a, const classPage* b) { return a->Index < b->Index; });
    for (classPage* page : rest)
        page->Index = static_cast<std::int16_t>(counter++);
}

void Fill_SlideShowPages(const classSite& site, std::vector<classPage*>& list)
{
    list.clear();
    for (classPage& page : site.Pages)
        for (const PageObject& object : page.Objects) {
            // Checks each object's actual type; the break adds each page at most once, however
            // many slide shows it holds.
            const auto* show = dynamic_cast<const classObjSlideShow*>(&object);
            if (show && show->EnableFullScreen) {
                list.push_back(&page);
                break;
            }
        }
}

}  // namespace pagestead
