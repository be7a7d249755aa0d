/*
 * Builds a modal dialog that fills its own SiteMap from the site, starting at the home page's key,
 * draws it in a SiteMapTreeView and lets the user pick a node. The tree's current item drives the
 * map's selection through SelectionChanged, which also enables Ok only while Selected reports a
 * page. Expanding or collapsing an item stores the open state in its map node and refreshes the
 * item's image. PickPage builds the dialog, calls SetItem to preselect a node, runs it, and reads
 * Selected only after an accept.
 */
#include "wizard/dialogs/PagePicker.h"

#include "document/classSite.h"
#include "wizard/panels/SiteMapTreeView.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pagestead {

frmPages::frmPages(const classSite& site, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPages"));
    setWindowTitle(QStringLiteral("Page list"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(10);
    auto* label = new QLabel(QStringLiteral("Choose the site page you want to jump to:"), this);
    layout->addWidget(label);

    // The map is filled before the tree exists because Draw builds the tree's items from m_map.
    m_map.Fill_trwMenu(site, site.HomePage.Key);
    m_tree = new SiteMapTreeView(this);
    m_tree->setAccessibleName(label->text());
    label->setBuddy(m_tree);
    m_tree->setMinimumSize(340, 300);
    m_tree->Draw(m_map, false);
    layout->addWidget(m_tree, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("Ok"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, &frmPages::SelectionChanged);
    const auto toggled = [this](QTreeWidgetItem* item, bool open) {
        // Finds the map node behind the item by its key; an item with no node is left alone.
        if (SiteMapNode* node = m_map.Find(SiteMapTreeView::Key(item).toStdString())) {
            SiteMap::SetExpanded(*node, open);
            // The image is read after SetExpanded, so the item shows the state the map now holds.
            m_tree->SetImage(item, QString::fromStdString(node->Image));
        }
    };
    connect(m_tree, &QTreeWidget::itemExpanded, this, [toggled](QTreeWidgetItem* item) { toggled(item, true); });
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [toggled](QTreeWidgetItem* item) { toggled(item, false); });
    // A double click on a page or on the home page is "&Ok"; on a level it opens or closes it.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (Selected())
            accept();
    });
    // Run once by hand because the selection signal was connected after Draw, so a current item
    // set while drawing has not yet reached the map or the Ok button.
    SelectionChanged(m_tree->currentItem());
    m_tree->setFocus();
}

void frmPages::SetItem(const std::string& key)
{
    SiteMapNode* node = m_map.Find(key.empty() ? std::string("index") : key);
    if (!node)
        return;
    // The map is selected first; setCurrentItem then fires currentItemChanged, which selects the
    // same node again and refreshes Ok.
    m_map.Select(node);
    QTreeWidgetItem* item = m_tree->ItemOf(QString::fromStdString(node->Key));
    m_tree->setCurrentItem(item);
    // Scrolls so that a preselected node deep in the tree is visible when the dialog opens.
    m_tree->scrollToItem(item);
}

std::optional<PickedPage> frmPages::Selected() const
{
    const SiteMapNode* node = m_map.Selected();
    // No selection, or a node whose Opens is false (a level), gives nothing, which is what keeps
    // Ok disabled.
    if (!node || !node->Opens())
        return std::nullopt;
    return PickedPage{node->Key, SiteMap::FullPath(*node)};
}

void frmPages::SelectionChanged(QTreeWidgetItem* item)
{
    // The map's selection follows the tree's current item, and Ok is enabled exactly when Selected
    // then has a value.
    m_map.Select(m_map.Find(SiteMapTreeView::Key(item).toStdString()));
    m_ok->setEnabled(Selected().has_value());
}

std::optional<PickedPage> PickPage(QWidget* owner, const classSite& site, const std::string& key)
{
    // The picker lives on the stack, so Selected is read after exec returns and before the dialog
    // is destroyed.
    frmPages picker(site, owner);
    picker.SetItem(key);
    // A rejected or closed dialog gives nothing, even if a page was selected in it.
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.Selected();
}

}  // namespace pagestead
