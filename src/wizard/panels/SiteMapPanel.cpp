#include "wizard/panels/SiteMapPanel.h"

#include "document/classSite.h"
#include "util/Texts.h"
#include "wizard/Artwork.h"
#include "wizard/WizardContext.h"

#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace pagestead {

SiteMapPanel::SiteMapPanel(WizardContext& context, QWidget* parent) : WizardPanel(5, context, parent)
{
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("trwMenu"));
    m_tree->setAccessibleName(QStringLiteral("Site map"));
    m_tree->setHeaderHidden(true);
    m_tree->setIconSize(QSize(18, 18));
    Body()->addWidget(m_tree, 1);
}

void SiteMapPanel::Prepare()
{
    // Fill_trwMenu: the menu root, then every level and page under the record it names.
    m_tree->clear();
    classSite& site = Context().Site();
    auto* root = new QTreeWidgetItem(m_tree, QStringList(QString::fromStdString(LoadText(3005))));
    root->setIcon(0, QIcon(TreePicture(QStringLiteral("Folder_Open"), 2.0)));
    auto* home = new QTreeWidgetItem(root, QStringList(QString::fromStdString(site.HomePage.Title)));
    home->setIcon(0, QIcon(TreePicture(QStringLiteral("Model"), 2.0)));
    std::map<std::string, QTreeWidgetItem*> nodes{{"Menu", root}};
    std::vector<const classPage*> pending;
    for (const classPage& page : site.Pages)
        pending.push_back(&page);
    // Parents come before their children in a saved map; a few passes settle any order.
    for (int pass = 0; pass < 4 && !pending.empty(); ++pass) {
        std::vector<const classPage*> later;
        for (const classPage* page : pending) {
            const auto parent = nodes.find(page->Parent);
            if (parent == nodes.end()) {
                later.push_back(page);
                continue;
            }
            auto* node = new QTreeWidgetItem(parent->second, QStringList(QString::fromStdString(page->Title)));
            node->setIcon(
                0, QIcon(TreePicture(page->Child ? QStringLiteral("Model") : QStringLiteral("Folder_Close"), 2.0)));
            nodes[page->Key] = node;
        }
        pending = std::move(later);
    }
    m_tree->expandAll();
    m_tree->setFocus();
}

}  // namespace pagestead
