/*
 * Runs the wizard's site map panel. The SiteMap model is owned by the context and held here
 * through a weak pointer; it carries the structure, the selection and the button rules, while
 * SiteMapTreeView only shows it. Every command first ends any label edit, then calls the model;
 * Redraw rebuilds the tree from the model and UpdateButtons enables the buttons according to the
 * model's answer. Prepare fills the model from the site, Commit writes it back, and a double click
 * or Enter on a node that opens commits the map and asks for panel 7. An application-wide event
 * filter catches Escape during an edit or a drag.
 */
#include "wizard/panels/SiteMapPanel.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "wizard/WizardContext.h"
#include "wizard/core/SiteMap.h"
#include "wizard/panels/SiteMapTreeView.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace pagestead {

namespace {

// Every command button in the column has this one fixed size, so the column lines up.
const QSize BUTTON_SIZE(210, 34);

}  // namespace

SiteMapPanel::SiteMapPanel(WizardContext& context, QWidget* parent)
    : WizardPanel(5, context, parent), m_map(context.SiteMapTreeHandle())
{
    auto* row = new QHBoxLayout;
    row->setSpacing(18);
    m_tree = new SiteMapTreeView(this);
    m_tree->setAccessibleName(QStringLiteral("Site map"));
    m_tree->setProperty("keepsEnter", true);  // Enter opens the selected page
    // The tree reports a drop as two item keys. An empty target means the node was dropped onto no
    // node.
    m_tree->AllowDrags([this](const QString& dragged, const QString& target) { Dropped(dragged, target); });
    row->addWidget(m_tree, 1);

    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    // Buttons are added to the column in the order of these calls, so that order is the order on
    // screen. The lambda captures column by reference and is used only inside this constructor.
    const auto button = [&](const char* caption, const char* name, const char* tip, int style = VaButton::StylePush) {
        VaButton* b = CommandButton(this, QString::fromLatin1(caption), QString::fromLatin1(name), style, BUTTON_SIZE);
        b->setToolTip(QString::fromLatin1(tip));
        column->addWidget(b);
        return b;
    };
    m_newLevel = button("New level", "NewLevel", "A menu level in the selected level (Ctrl+L)");
    m_newPage = button("New page", "NewPage", "A page in the selected level (Ctrl+N)");
    column->addSpacing(8);
    m_rename = button("Rename", "Rename", "Rename the selected page or level (F2)");
    m_delete = button("Delete", "Delete", "Delete the selected page or level (Delete)");
    column->addSpacing(8);
    m_moveUp = button("Move up", "MoveUp", "Move the selection before the entry above it (Ctrl+S)");
    m_moveDown = button("Move down", "MoveDown", "Move the selection after the entry below it (Ctrl+G)");
    column->addSpacing(8);
    m_hide = button("Hide this page on menu", "HideThisPageOnMenu",
                    "The selected page is built but left out of the menu", VaButton::StyleToggle);
    column->addStretch(1);
    row->addLayout(column);
    Body()->addLayout(row, 1);

    connect(m_newLevel, &VaButton::Click, this, &SiteMapPanel::NewLevel);
    connect(m_newPage, &VaButton::Click, this, &SiteMapPanel::NewPage);
    connect(m_rename, &VaButton::Click, this, &SiteMapPanel::Rename);
    connect(m_delete, &VaButton::Click, this, &SiteMapPanel::Delete);
    connect(m_moveUp, &VaButton::Click, this, &SiteMapPanel::MoveUp);
    connect(m_moveDown, &VaButton::Click, this, &SiteMapPanel::MoveDown);
    connect(m_hide, &VaButton::Click, this, &SiteMapPanel::HideToggled);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // This check is needed because Map() reaches the model through the context, not through
        // m_map, so it must not run once the weak pointer has expired.
        if (m_map.expired())
            return;
        Map().Select(NodeOf(item));
        UpdateButtons();
    });
    // The model records the open state and may change the node's image, so the item's icon is
    // reset from node->Image after every expand or collapse.
    const auto expanded = [this](QTreeWidgetItem* item, bool open) {
        if (SiteMapNode* node = NodeOf(item)) {
            SiteMap::SetExpanded(*node, open);
            m_tree->SetImage(item, QString::fromStdString(node->Image));
        }
    };
    connect(m_tree, &QTreeWidget::itemExpanded, this, [expanded](QTreeWidgetItem* item) { expanded(item, true); });
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [expanded](QTreeWidgetItem* item) { expanded(item, false); });
    // The label as typed becomes the node's text.
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        // NodeOf returns null when the map is gone or when the item's key is not in it. Such
        // changes are ignored.
        if (SiteMapNode* node = NodeOf(item))
            SiteMap::Rename(*node, item->text(0).toStdString());
    });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &SiteMapPanel::DoubleClicked);
    // Escape while a label is edited or a node dragged ends the editing or the drag rather
    // than reaching the window; this filter is installed after the window's, so it sees the
    // key first.
    qApp->installEventFilter(this);
}

SiteMap& SiteMapPanel::Map()
{
    return Context().SiteMapTree();
}

SiteMapNode* SiteMapPanel::NodeOf(const QTreeWidgetItem* item) const
{
    // Locking the weak pointer keeps the map alive during Find. A null item or an expired map
    // gives null.
    const std::shared_ptr<SiteMap> map = m_map.lock();
    return map && item ? map->Find(SiteMapTreeView::Key(item).toStdString()) : nullptr;
}

QTreeWidgetItem* SiteMapPanel::Item(const QString& key) const
{
    return m_tree->ItemOf(key);
}

void SiteMapPanel::Prepare()
{
    // The model is rebuilt from the site each time the panel is shown, with the key of the page
    // being worked on, and is then drawn.
    Map().Fill_trwMenu(Context().Site(), Context().CurrentPage().Key);
    Redraw();
    m_tree->setFocus();
}

bool SiteMapPanel::Commit()
{
    // Any label edit is ended first, so the tree and the model agree before Commit writes the
    // model into the site. The returned result decides whether leaving the panel goes ahead.
    m_tree->FinishEdit();
    return Map().Commit(Context().Site(), Context().Messages());
}

void SiteMapPanel::Redraw()
{
    m_tree->Draw(Map(), true);
    UpdateButtons();
}

void SiteMapPanel::UpdateButtons()
{
    // The model computes which buttons apply to the selected node. The hide toggle also shows that
    // node's pressed state.
    const SiteMapButtons buttons = Map().Buttons();
    const auto enable = [](VaButton* button, bool enabled) {
        button->SetState(enabled ? VaButton::StateEnabled : VaButton::StateDisabled);
    };
    enable(m_moveUp, buttons.MoveUp);
    enable(m_moveDown, buttons.MoveDown);
    enable(m_delete, buttons.Delete);
    enable(m_rename, buttons.Rename);
    enable(m_newLevel, buttons.NewLevel);
    enable(m_newPage, buttons.NewPage);
    enable(m_hide, buttons.Hide);
    m_hide->SetValue(buttons.HidePressed);
}

void SiteMapPanel::Edit(const SiteMapNode* node)
{
    // Null (the model created nothing) and the root node are never put into label editing.
    if (!node || node->IsRoot())
        return;
    // The item is looked up after the caller's Redraw, because a newly created node has no item
    // until the tree has been drawn again.
    if (QTreeWidgetItem* item = Item(QString::fromStdString(node->Key))) {
        m_tree->setFocus();
        m_tree->scrollToItem(item);
        m_tree->editItem(item, 0);
    }
}

void SiteMapPanel::NewLevel()
{
    m_tree->FinishEdit();
    // Redraw has to come before Edit: the returned node only gets a tree item when the tree is
    // redrawn.
    const SiteMapNode* node = Map().NewLevel(Context().Site(), Context().Messages());
    Redraw();
    Edit(node);
}

void SiteMapPanel::NewPage()
{
    m_tree->FinishEdit();
    const SiteMapNode* node = Map().NewPage(Context().Site(), Context().Messages());
    Redraw();
    Edit(node);
}

void SiteMapPanel::Delete()
{
    m_tree->FinishEdit();
    classSite& site = Context().Site();
    // The key is copied before the delete, because the deleted node may have carried the page
    // being worked on.
    const std::string current = Context().CurrentPage().Key;
    if (Map().Delete(site, Context().Messages())) {
        // The page worked on may have gone with the node.
        if (current != site.HomePage.Key && !site.PageExist(current))
            Context().SetCurrentPage(site.HomePage);
    }
    Redraw();
    m_tree->setFocus();
}

void SiteMapPanel::Rename()
{
    // Rename only opens the editor. The new text reaches the model later, through the itemChanged
    // handler.
    Edit(Map().Selected());
}

void SiteMapPanel::MoveUp()
{
    m_tree->FinishEdit();
    // The tree is redrawn even when the model moved nothing.
    Map().MoveUp();
    Redraw();
    m_tree->setFocus();
}

void SiteMapPanel::MoveDown()
{
    m_tree->FinishEdit();
    Map().MoveDown();
    Redraw();
    m_tree->setFocus();
}

void SiteMapPanel::HideToggled()
{
    // The toggle's new value goes to the model. Only the selected item's icon is refreshed, rather
    // than the whole tree.
    Map().SetHidden(m_hide->Value());
    if (const SiteMapNode* node = Map().Selected())
        if (QTreeWidgetItem* item = Item(QString::fromStdString(node->Key)))
            m_tree->SetImage(item, QString::fromStdString(node->Image));
    UpdateButtons();
}

void SiteMapPanel::Dropped(const QString& dragged, const QString& target)
{
    SiteMap& map = Map();
    // A target key that is not in the map makes Find return null, which is passed on to Drop
    // unchanged, just as a drop onto no node is.
    SiteMapNode* targetNode = target.isEmpty() ? nullptr : map.Find(target.toStdString());
    // The site's structure type goes with the drop, so Drop can apply its rules; any message is
    // shown through the context's message service.
    map.Drop(map.Find(dragged.toStdString()), targetNode, Context().Site().StructureType, Context().Messages());
    Redraw();
    m_tree->setFocus();
}

void SiteMapPanel::DoubleClicked(QTreeWidgetItem* item)
{
    const SiteMapNode* node = NodeOf(item);
    if (!node || !node->Opens())
        return;  // "Menu" and the levels only open or close
    // The key is taken by value before Commit, and the page is then looked up again in the site
    // rather than through the node.
    const std::string key = node->Key;
    // Opening a page commits the map, just as leaving the panel does. If Commit fails, the user
    // stays on this panel.
    if (!Commit())
        return;
    classSite& site = Context().Site();
    // In the map, "index" is the home page's key. Any other key is looked up among site.Pages, and
    // a key not found there leaves the panel as it is.
    classPage* page = key == "index" ? &site.HomePage : site.Pages.Find(key);
    if (!page)
        return;
    Context().SetCurrentPage(*page);
    emit PanelRequested(7);
}

bool SiteMapPanel::HandleKey(QKeyEvent* event)
{
    if (m_tree->Editing())
        return false;  // the label editor takes every key
    // Enter on the tree opens the selected page, as a double click does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_tree->hasFocus()) {
        QTreeWidgetItem* item = m_tree->currentItem();
        const SiteMapNode* node = NodeOf(item);
        // Enter on a level or on "Menu" returns false, leaving the key unhandled by this panel.
        if (node && node->Opens()) {
            DoubleClicked(item);
            return true;
        }
        return false;
    }
    // The keypad flag is dropped so keypad keys match the table. For example, Delete on the
    // numeric keypad arrives with KeypadModifier; once masked, it matches the NoModifier Delete
    // entry.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    struct Shortcut {
        Qt::KeyboardModifiers modifiers;
        int key;
        VaButton* button;
        void (SiteMapPanel::*run)();
    };
    // Both the key and the exact modifier set must match. A shortcut whose button is disabled
    // returns false instead of running, so the model's button rules also govern the keys.
    const Shortcut shortcuts[] = {
        {Qt::ControlModifier, Qt::Key_N, m_newPage, &SiteMapPanel::NewPage},
        {Qt::ControlModifier, Qt::Key_L, m_newLevel, &SiteMapPanel::NewLevel},
        {Qt::ControlModifier, Qt::Key_S, m_moveUp, &SiteMapPanel::MoveUp},
        {Qt::ControlModifier, Qt::Key_G, m_moveDown, &SiteMapPanel::MoveDown},
        {Qt::NoModifier, Qt::Key_F2, m_rename, &SiteMapPanel::Rename},
        {Qt::NoModifier, Qt::Key_Delete, m_delete, &SiteMapPanel::Delete},
    };
    // Alt+Left takes the selection out of its level, Alt+Right into the level above it: the
    // keyboard's way of dragging.
    if (modifiers == Qt::AltModifier && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        SiteMap& map = Map();
        const DropResult moved = event->key() == Qt::Key_Left
                                     ? map.MoveOut(Context().Site().StructureType, Context().Messages())
                                     : map.MoveIn(Context().Site().StructureType, Context().Messages());
        // The tree is redrawn only when the model reports a move. Focus returns to the tree, and
        // the key counts as handled even when nothing moved.
        if (moved == DropResult::Moved)
            Redraw();
        m_tree->setFocus();
        return true;
    }
    for (const Shortcut& shortcut : shortcuts)
        if (event->key() == shortcut.key && modifiers == shortcut.modifiers) {
            if (!shortcut.button->Enabled())
                return false;
            (this->*shortcut.run)();
            return true;
        }
    return false;
}

bool SiteMapPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends ShortcutOverride before a key that could trigger a shortcut. Accepting it claims
    // Escape so the window's shortcut does not fire; the KeyPress that follows then does the
    // cancelling.
    const bool escape = (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    // isVisible keeps this filter from taking Escape while another panel is shown.
    if (escape && isVisible() && (m_tree->Editing() || m_tree->DragActive())) {
        event->accept();  // before the Exit button's shortcut
        if (event->type() == QEvent::ShortcutOverride)
            return true;
        if (m_tree->Editing())
            m_tree->CancelEdit();
        else
            m_tree->CancelDrag();
        m_tree->setFocus();
        return true;
    }
    // Every other event goes on to the base class filter.
    return WizardPanel::eventFilter(watched, event);
}

}  // namespace pagestead
