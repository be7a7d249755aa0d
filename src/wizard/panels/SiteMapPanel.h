#pragma once

#include "wizard/WizardPanel.h"

#include <QString>

#include <memory>

class QTreeWidgetItem;

namespace pagestead {

class SiteMap;
struct SiteMapNode;
class SiteMapTreeView;
class VaButton;

// Panel 5: the site map editor. The tree of the project's menu levels and pages (the
// context's SiteMapTree, drawn here) with the buttons New level, New page, Delete, Rename,
// Move up, Move down and the toggle Hide this page on menu; labels edited in place; nodes
// dragged onto others with the left button; Ctrl+N, Ctrl+L, Ctrl+S (move up), Ctrl+G
// (move down), F2 and Delete from anywhere on the panel, and Alt+Left / Alt+Right to move
// the selection out of its level or into the level above it. A double click on a page or on
// the home page opens it on panel 7. Leaving the panel writes the tree into the page
// records.
class SiteMapPanel final : public WizardPanel {
    Q_OBJECT
public:
    SiteMapPanel(WizardContext& context, QWidget* parent);

    void Prepare() override;
    bool Commit() override;
    bool HandleKey(QKeyEvent* event) override;

    // The tree widget ("trwMenu") and the item of a node's key; null when none.
    SiteMapTreeView* Tree() const { return m_tree; }
    QTreeWidgetItem* Item(const QString& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SiteMap& Map();
    // The node of an item, for the tree's signals; null once the project's context is gone
    // (an edit reported while the window is destroyed).
    SiteMapNode* NodeOf(const QTreeWidgetItem* item) const;
    // Draws the model anew and selects its selected node.
    void Redraw();
    // The selection logic: the buttons follow the selected node.
    void UpdateButtons();
    void Edit(const SiteMapNode* node);

    void NewLevel();
    void NewPage();
    void Delete();
    void Rename();
    void MoveUp();
    void MoveDown();
    void HideToggled();
    void Dropped(const QString& dragged, const QString& target);
    void DoubleClicked(QTreeWidgetItem* item);

    std::weak_ptr<SiteMap> m_map;
    SiteMapTreeView* m_tree = nullptr;
    VaButton* m_newLevel = nullptr;
    VaButton* m_newPage = nullptr;
    VaButton* m_delete = nullptr;
    VaButton* m_rename = nullptr;
    VaButton* m_moveUp = nullptr;
    VaButton* m_moveDown = nullptr;
    VaButton* m_hide = nullptr;
};

}  // namespace pagestead
