#include "wizard/panels/SimplePanels.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "objects/PageObject.h"
#include "util/Texts.h"
#include "wizard/Artwork.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardDialogs.h"
#include "wizard/widgets/PanelWidgets.h"
#include "wizard/widgets/TextBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <map>

namespace pagestead {

namespace {

const char* const OBJECT_KINDS[7] = {"Text",  "Image",         "Flash animation", "Video/Sound",
                                     "Table", "Image browser", "Slide show"};

}  // namespace

WelcomePanel::WelcomePanel(WizardContext& context, QWidget* parent) : WizardPanel(0, context, parent)
{
    auto* picture = new QLabel(this);
    picture->setAccessibleName(QStringLiteral("Pagestead Pro"));
    picture->setPixmap(MenuTypePicture(false, true, devicePixelRatioF()));
    Body()->addSpacing(12);
    Body()->addWidget(picture, 0, Qt::AlignHCenter);
    Body()->addStretch(1);
}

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

PagePanel::PagePanel(WizardContext& context, QWidget* parent) : WizardPanel(7, context, parent)
{
    auto* card = Card(this);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(18, 16, 18, 16);
    m_currentPage = new QLabel(card);
    m_currentPage->setObjectName(QStringLiteral("currentPage"));
    m_currentPage->setStyleSheet(QStringLiteral("font-weight: 600;"));
    m_objects = new QLabel(card);
    m_objects->setWordWrap(true);
    m_transition = CommandButton(QStringLiteral("Page Transition"), card, 150);
    m_transition->setObjectName(QStringLiteral("pageTransition"));
    layout->addWidget(m_currentPage);
    layout->addWidget(m_objects);
    layout->addSpacing(8);
    layout->addWidget(m_transition);
    Body()->addWidget(card);
    Body()->addStretch(1);
    connect(m_transition, &VaButton::Click, this, [this] { emit PanelRequested(70); });
}

void PagePanel::Prepare()
{
    classSite& site = Context().Site();
    classPage& page = Context().CurrentPage();
    // The page's title preceded by the titles of its levels, up to the menu root.
    std::string path = page.Title;
    std::string parent = page.Parent;
    for (int depth = 0; depth < 8 && !parent.empty() && parent != "Menu"; ++depth) {
        const classPage* level = site.Pages.Find(parent);
        if (!level)
            break;
        path = level->Title + "\\" + path;
        parent = level->Parent;
    }
    m_currentPage->setText(QStringLiteral("Current page: ") + QString::fromStdString(path));
    QStringList objects;
    for (const PageObject& object : page.Objects)
        if (object.Filled && object.ObjType() >= 0 && object.ObjType() < 7)
            objects << QString::fromLatin1(OBJECT_KINDS[object.ObjType()]);
    m_objects->setText(objects.isEmpty()
                           ? QStringLiteral("This page has no objects yet.")
                           : QStringLiteral("Objects on this page: ") + objects.join(QStringLiteral(", ")));
    m_transition->SetCaption(page.MainEffect == 0 ? QStringLiteral("Page Transition")
                                                  : QStringLiteral("Page Transition \u2713"));
}

QString PagePanel::CurrentPageLine() const
{
    return m_currentPage->text();
}

ExportPanel::ExportPanel(WizardContext& context, QWidget* parent) : WizardPanel(8, context, parent)
{
    auto* card = Card(this);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(18, 16, 18, 16);
    auto* folderLabel = new QLabel(QStringLiteral("Export folder:"), card);
    layout->addWidget(folderLabel);
    auto* row = new QHBoxLayout;
    m_folder = new QLineEdit(card);
    folderLabel->setBuddy(m_folder);
    m_folder->setObjectName(QStringLiteral("exportFolder"));
    SetTextFilter(m_folder, 2);
    VaButton* browse = BrowseButton(card);
    row->addWidget(m_folder, 1);
    row->addWidget(browse);
    layout->addLayout(row);
    Body()->addWidget(card);
    Body()->addStretch(1);
    connect(browse, &VaButton::Click, this, [this] {
        const std::string folder =
            Context().Dialogs().BrowseForFolder(this, LoadText(3007), m_folder->text().toStdString());
        if (!folder.empty())
            m_folder->setText(QString::fromStdString(folder));
    });
}

void ExportPanel::Prepare()
{
    m_folder->setText(QString::fromStdString(Context().Site().ExportFolder()));
}

bool ExportPanel::Commit()
{
    Context().Site().SetExportFolder(m_folder->text().toStdString());
    return true;
}

SavePanel::SavePanel(WizardContext& context, PanelCallbacks callbacks, QWidget* parent)
    : WizardPanel(9, context, parent), m_callbacks(std::move(callbacks))
{
    auto* row = new QHBoxLayout;
    row->setSpacing(28);
    VaButton* save = BigButton(QStringLiteral("Save"), QStringLiteral("save"), this);
    VaButton* test = BigButton(QStringLiteral("Test"), QStringLiteral("test"), this);
    save->setObjectName(QStringLiteral("bigSave"));
    test->setObjectName(QStringLiteral("bigTest"));
    row->addStretch(1);
    row->addWidget(save);
    row->addWidget(test);
    row->addStretch(1);
    Body()->addSpacing(20);
    Body()->addLayout(row);
    Body()->addStretch(1);
    connect(save, &VaButton::Click, this, [this] { m_callbacks.saveData(); });
    connect(test, &VaButton::Click, this,
            [this] { m_callbacks.shellOpen(Context().Site().ExportFolder() + "/index.html"); });
}

AdvancedPanel::AdvancedPanel(WizardContext& context, QWidget* parent) : WizardPanel(13, context, parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(28);
    VaButton* menu = BigButton(QStringLiteral("Menu style"), QStringLiteral("menu"), this);
    VaButton* links = BigButton(QStringLiteral("Links"), QStringLiteral("links"), this);
    menu->setObjectName(QStringLiteral("menuStyle"));
    links->setObjectName(QStringLiteral("links"));
    row->addStretch(1);
    row->addWidget(menu);
    row->addWidget(links);
    row->addStretch(1);
    Body()->addSpacing(20);
    Body()->addLayout(row);
    Body()->addStretch(1);
    connect(menu, &VaButton::Click, this, [this] { emit PanelRequested(80); });
    connect(links, &VaButton::Click, this, [this] { emit PanelRequested(81); });
}

}  // namespace pagestead
