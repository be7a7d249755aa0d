#pragma once

// The site map as the wizard edits it: a tree of menu levels and pages under the root
// "Menu", beside the root "index" of the home page, with the rules of every editing
// operation (new level, new page, delete, rename, move, hide, drag and drop) and the
// writing back into the project's page records. No widgets: panel 5 and the page picker
// draw this tree and forward the user's actions to it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pagestead {

class classSite;
class classPage;
class MessageService;

// One node of the site map. Its picture name is part of the model: a node is a page
// exactly when Image is "Page" or "Hidden", hidden exactly when it is "Hidden"; a menu
// level shows "Folder_Open" while expanded and "Folder_Close" while collapsed.
struct SiteMapNode {
    std::string Key;
    std::string Text;
    std::string Image;
    bool Expanded = false;
    SiteMapNode* Parent = nullptr;  // null for the two roots
    std::vector<std::unique_ptr<SiteMapNode>> Children;
    std::uint64_t Added = 0;  // when the node was added: the order of the empty-level check

    bool IsPage() const { return Image == "Page" || Image == "Hidden"; }
    bool IsHidden() const { return Image == "Hidden"; }
    bool IsRoot() const { return Key == "index" || Key == "Menu"; }
    // A node that stands for a page the editors open: a page or the home page.
    bool Opens() const { return IsPage() || Key == "index"; }
    // A menu level: a folder that is not the root "Menu".
    bool IsLevel() const { return !IsPage() && Key != "Menu" && Key != "index"; }
};

// One temporary record of the move list: a node copied while its subtree is moved.
struct MoveRecord {
    std::string Title;
    std::string Parent;
    std::string Key;
    bool Child = false;
    bool Hidden = false;
};

// What the buttons of panel 5 allow for a node; Hide is enabled on a page only, and
// HidePressed shows whether that page is hidden.
struct SiteMapButtons {
    bool MoveUp = false;
    bool MoveDown = false;
    bool Delete = false;
    bool Rename = false;
    bool NewLevel = false;
    bool NewPage = false;
    bool Hide = false;
    bool HidePressed = false;

    bool operator==(const SiteMapButtons&) const = default;
};

// Where a subtree from the move list goes relative to its reference node.
enum class InsertPlace { Before, After, LastChild };

// The outcome of a drop: nothing happened, a message was shown and nothing changed, or the
// dragged subtree was moved.
enum class DropResult { Ignored, Refused, Moved };

class SiteMap {
public:
    // The first-level limits: items directly under "Menu".
    static constexpr std::size_t VERTICAL_LIMIT = 24;
    static constexpr std::size_t HORIZONTAL_LIMIT = 6;
    // A new level may not be placed under a level of this depth.
    static constexpr int MAX_DEPTH = 3;

    SiteMap();
    ~SiteMap();
    SiteMap(const SiteMap&) = delete;
    SiteMap& operator=(const SiteMap&) = delete;

    bool Empty() const { return m_roots.empty(); }
    // Removes every node (a project was created or loaded).
    void Clear();

    // The two roots in their order ("index", then "Menu"); empty before the tree is filled.
    const std::vector<std::unique_ptr<SiteMapNode>>& Roots() const { return m_roots; }
    SiteMapNode* Home() const;
    SiteMapNode* Menu() const;
    SiteMapNode* Find(const std::string& key) const;

    SiteMapNode* Selected() const { return m_selected; }
    void Select(SiteMapNode* node) { m_selected = node; }

    // The texts of the node's ancestors and itself from its root down, joined by "\".
    static std::string FullPath(const SiteMapNode& node);
    // The number of levels from "Menu" down to the node, the node included ("Menu" is 0).
    static int Depth(const SiteMapNode& node);

    // Fills the tree from the project's page records, in the order of their Index; does
    // nothing when the tree has nodes already. With a horizontal menu a first-level record
    // is left out once "Menu" holds six children. A record whose parent node is not in the
    // tree (under a level left out, or naming no record at all) is left out too; such records
    // keep their records in the project, and SyncSiteMap numbers them after the tree's nodes.
    // Selects the node of currentPageKey when any record was added and the tree has that
    // node, else "Menu". True when the tree was filled now.
    bool Fill_trwMenu(const classSite& site, const std::string& currentPageKey);

    // The buttons allowed for a node (all off for none).
    static SiteMapButtons ButtonsFor(const SiteMapNode* node);
    SiteMapButtons Buttons() const { return ButtonsFor(m_selected); }

    // Whether an addition at the selected node may go ahead: it lands on the first level
    // (the selection is "Menu" or a page directly under it) and "Menu" holds the limit of the
    // menu type, the warning 2010 (horizontal) or 2011 (vertical) is shown and the answer is
    // false.
    bool CheckFirstLevelLimit(int structureType, MessageService& messages) const;

    // New level and New page at the selected node: the new node (selected), whose label the
    // caller starts editing; null when refused (after the message) or nothing is selected.
    // The key is "lv" or "pg" and the smallest number of at least three digits that no node
    // and no page record holds, so that a record the tree leaves out is never taken over.
    SiteMapNode* NewLevel(const classSite& site, MessageService& messages);
    SiteMapNode* NewPage(const classSite& site, MessageService& messages);

    // Deletes the selected page or level after the question 2008 or 2009: the records of the
    // node and of everything under it leave the project's pages at once. Selects "index".
    // False when the user said No or the selection may not be deleted.
    bool Delete(classSite& site, MessageService& messages);

    // The label as typed, any text (an empty one included); the roots keep theirs.
    static bool Rename(SiteMapNode& node, const std::string& text);
    // Hides the selected page from the menu (or shows it again).
    void SetHidden(bool hidden);
    // Expanding or collapsing a level changes its folder picture.
    static void SetExpanded(SiteMapNode& node, bool expanded);

    // Moves the selected node with its subtree before its previous sibling or after its next
    // one; the moved node stays selected, a moved level comes back expanded.
    bool MoveUp();
    bool MoveDown();

    // For the keyboard: moves the selected node with its subtree out of its level, just after
    // the level (MoveOut), or into the level just above it, at its end (MoveIn), under the
    // rules of a drop. Ignored when the node has no such level.
    DropResult MoveOut(int structureType, MessageService& messages);
    DropResult MoveIn(int structureType, MessageService& messages);

    // The pointer picture while dragging dragged over target (null: no node there):
    // "DragKO" where a drop would do nothing, else "DragOK".
    static std::string DragIcon(const SiteMapNode* dragged, const SiteMapNode* target);
    // Whether a drag may start from the node (not from a root).
    static bool CanDrag(const SiteMapNode* node) { return node && !node->IsRoot(); }
    // Drops dragged on target: before it when the target is a page, as the last child of a
    // level or of "Menu". Refused with 2010/2011 when the node would join a full first level,
    // with 2007 when a level would end up deeper than three.
    DropResult Drop(SiteMapNode* dragged, SiteMapNode* target, int structureType, MessageService& messages);

    // The move list, for the moves above: CopySubtree starts a new list with the node and
    // its descendants when top is true, else appends the node and all its following
    // siblings with their descendants; InsertSubtree adds the list relative to the
    // reference, selects its first node and empties the list.
    void CopySubtree(const SiteMapNode& node, bool top);
    SiteMapNode* InsertSubtree(SiteMapNode& reference, InsertPlace place);
    const std::vector<MoveRecord>& MoveList() const { return m_moveList; }

    // The first empty level in the order the nodes were added; null when none.
    SiteMapNode* FirstEmptyLevel() const;
    // Panel 5's commit: an empty level is refused with its full path, two carriage returns
    // and the warning 1006; otherwise the tree is written into the page records.
    bool Commit(classSite& site, MessageService& messages);
    // Writes the tree into the page records: Index 0 to n - 1 in pre-order under "Menu",
    // Parent, Title, Child and Hidden; a node without a record gets a new one. Records the
    // tree does not show keep their place after the tree's, so that the Index values of all
    // the records are exactly 0 to count - 1.
    void SyncSiteMap(classSite& site) const;

    // Removes the records of the node, its following siblings and all their descendants.
    static void RemovePages(classSite& site, const SiteMapNode& first);

private:
    SiteMapNode* AddNode(SiteMapNode* parent, std::size_t position, std::string key, std::string text,
                         std::string image);
    void RemoveNode(SiteMapNode& node);
    SiteMapNode* NewNode(bool level, const classSite& site, MessageService& messages);
    std::string UnusedKey(const classSite& site, const char* prefix, int& number) const;
    static void MakeVisible(SiteMapNode& node);
    bool Move(int step);
    // Whether the node may go under parent (a level or "Menu"); shows why not.
    bool MayPlaceUnder(const SiteMapNode& node, const SiteMapNode& parent, int structureType,
                       MessageService& messages) const;

    std::vector<std::unique_ptr<SiteMapNode>> m_roots;
    SiteMapNode* m_selected = nullptr;
    std::vector<MoveRecord> m_moveList;
    std::uint64_t m_added = 0;
};

// Replaces list by the page records (in the collection's order, the home page not among
// them) that hold a slide show with full screen enabled, each once.
void Fill_SlideShowPages(const classSite& site, std::vector<classPage*>& list);

}  // namespace pagestead
