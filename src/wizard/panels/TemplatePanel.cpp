/*
 * Builds the template chooser: two trees, one per menu structure type, each filled once from the
 * catalogue with the custom entry followed by folders and their templates, beside a stacked
 * preview area. Prepare shows only the tree for the site's structure type and makes current the
 * node whose path matches the site's model path. A change of current node runs NodeClicked, which
 * picks the preview page and records the mode PreviewMode reports. Commit accepts only the custom
 * entry or a template inside a folder, and reloads the menu settings from the template's folder
 * when the path changed.
 */
#include "wizard/panels/TemplatePanel.h"

#include "document/classSite.h"
#include "generator/ModelCatalogue.h"
#include "util/MessageService.h"
#include "util/ProgramFolder.h"
#include "util/Texts.h"
#include "wizard/Artwork.h"
#include "wizard/WizardContext.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pagestead {

namespace {

// IsCustom compares this role against "Custom", so a node's kind is read from its picture name,
// not from its label.
constexpr int ROLE_IMAGE = Qt::UserRole + 1;  // the node's picture name

// FullPath joins folder and template with a backslash; file paths are built with forward slashes,
// so "Business\Blue" becomes "Business/Blue".
QString StoredToNative(const std::string& path)
{
    QString native = QString::fromStdString(path);
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return native;
}

// Keeps the stored picture name and the icon in step; the icon is drawn at scale 2.0.
void SetImage(QTreeWidgetItem* item, const QString& name)
{
    item->setData(0, ROLE_IMAGE, name);
    item->setIcon(0, QIcon(TreePicture(name, 2.0)));
}

}  // namespace

TemplatePanel::TemplatePanel(WizardContext& context, const ModelCatalogue& catalogue, QWidget* parent)
    : WizardPanel(4, context, parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(18);
    // Index 0 is the vertical-menu tree and 1 the horizontal one, matching Tree(), which maps
    // every structure type other than 1 to index 0.
    for (int type = 0; type < 2; ++type) {
        auto* tree = new QTreeWidget(this);
        tree->setObjectName(type == 0 ? QStringLiteral("verticalTree") : QStringLiteral("horizontalTree"));
        tree->setAccessibleName(type == 0 ? QStringLiteral("Templates with a vertical menu")
                                          : QStringLiteral("Templates with a horizontal menu"));
        tree->setHeaderHidden(true);
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree->setIconSize(QSize(18, 18));
        tree->setFixedWidth(250);
        tree->setStyleSheet(QStringLiteral("QTreeWidget::item { padding: 3px 0; }"));
        FillTree(tree, type, catalogue);
        // A click makes a node current; the current node shows nothing new when clicked again.
        connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
            // currentItemChanged can pass null when the current node is cleared.
            if (item)
                NodeClicked(item);
        });
        connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
            // Only childless nodes (templates and the custom entry) move the wizard on; a double
            // click on a filled folder does not.
            if (item && item->childCount() == 0)
                emit NextRequested();
        });
        // Expanding and collapsing swap the folder picture; the role changes with it, which
        // IsCustom tolerates because it looks only for "Custom".
        connect(tree, &QTreeWidget::itemExpanded, this,
                [](QTreeWidgetItem* item) { SetImage(item, QStringLiteral("Folder_Open")); });
        connect(tree, &QTreeWidget::itemCollapsed, this,
                [](QTreeWidgetItem* item) { SetImage(item, QStringLiteral("Folder_Close")); });
        m_trees[static_cast<std::size_t>(type)] = tree;
        row->addWidget(tree);
    }

    m_previewArea = new QStackedWidget(this);
    m_previewArea->setObjectName(QStringLiteral("previewArea"));
    m_previewArea->setStyleSheet(QStringLiteral("QStackedWidget#previewArea { background: #ffffff; "
                                                "border: 1px solid #e2e8f0; border-radius: 10px; }"));
    m_preview = new QLabel(m_previewArea);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setContentsMargins(10, 10, 10, 10);
    m_noPreview = new QLabel(QString::fromStdString(LoadText(3001)), m_previewArea);
    m_noPreview->setAlignment(Qt::AlignCenter);
    m_noPreview->setWordWrap(true);
    m_noPreview->setStyleSheet(QStringLiteral("color: #64748b;"));
    auto* folder = new QWidget(m_previewArea);
    auto* folderLayout = new QVBoxLayout(folder);
    folderLayout->addStretch(1);
    auto* folderPicture = new QLabel(folder);
    folderPicture->setPixmap(FolderPreviewPicture(devicePixelRatioF()));
    folderPicture->setAlignment(Qt::AlignCenter);
    auto* hint = new QLabel(
        QStringLiteral("Double click on a folder to choose its content, then select the graphic style you prefer."),
        folder);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    m_folderLine = new QLabel(folder);
    m_folderLine->setAlignment(Qt::AlignCenter);
    m_folderLine->setStyleSheet(QStringLiteral("font-weight: 600; color: #334155;"));
    folderLayout->addWidget(folderPicture);
    folderLayout->addWidget(hint);
    folderLayout->addWidget(m_folderLine);
    folderLayout->addStretch(1);
    // The page order is relied on by NodeClicked: 0 is the picture, 1 the no-preview text, 2 the
    // folder hint.
    m_previewArea->addWidget(m_preview);
    m_previewArea->addWidget(m_noPreview);
    m_previewArea->addWidget(folder);
    row->addWidget(m_previewArea, 1);
    Body()->addLayout(row, 1);
}

// Gives a tree two levels only: the custom entry and the folders as roots, the templates as
// children of their folder.
void TemplatePanel::FillTree(QTreeWidget* tree, int structureType, const ModelCatalogue& catalogue)
{
    auto* custom = new QTreeWidgetItem(tree, QStringList(QString::fromStdString(LoadText(3024))));
    SetImage(custom, QStringLiteral("Custom"));
    for (const ModelFolder& folder : catalogue.Folders(structureType)) {
        auto* node = new QTreeWidgetItem(tree, QStringList(QString::fromStdString(folder.name)));
        SetImage(node, QStringLiteral("Folder_Close"));
        for (const std::string& name : folder.templates)
            SetImage(new QTreeWidgetItem(node, QStringList(QString::fromStdString(name))), QStringLiteral("Model"));
    }
}

std::string TemplatePanel::FullPath(const QTreeWidgetItem* item)
{
    // A null node gives an empty path; "Business" with child "Blue" gives "Business\Blue"; the
    // custom entry gives its own label.
    if (!item)
        return {};
    if (item->parent())
        return item->parent()->text(0).toStdString() + "\\" + item->text(0).toStdString();
    return item->text(0).toStdString();
}

bool TemplatePanel::IsCustom(const QTreeWidgetItem* item) const
{
    return item && item->data(0, ROLE_IMAGE).toString() == QLatin1String("Custom");
}

QTreeWidget* TemplatePanel::VisibleTree()
{
    // Without a site the vertical tree is taken.
    return Tree(Context().HasSite() ? Context().Site().StructureType : 0);
}

QString TemplatePanel::PreviewMode() const
{
    return m_previewMode;
}

void TemplatePanel::Prepare()
{
    const classSite& site = Context().Site();
    for (QTreeWidget* tree : m_trees)
        tree->hide();
    QTreeWidget* tree = Tree(site.StructureType);
    tree->show();
    QTreeWidgetItem* chosen = nullptr;
    // Gathers both levels so that folder, template and custom entry paths can all match the stored
    // model path.
    QList<QTreeWidgetItem*> nodes;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* root = tree->topLevelItem(i);
        nodes << root;
        for (int c = 0; c < root->childCount(); ++c)
            nodes << root->child(c);
    }
    // The loop does not stop at a match, so the last node with the path wins.
    for (QTreeWidgetItem* node : nodes)
        if (FullPath(node) == site.ModelPath)
            chosen = node;
    if (!chosen) {
        // The third node: the first template of the first folder.
        QTreeWidgetItemIterator it(tree);
        // In pre-order the walk passes the custom entry and the first folder, so two steps land on
        // the first template; with fewer nodes the iterator ends and chosen stays null.
        for (int i = 0; i < 2 && *it; ++i)
            ++it;
        chosen = *it;
    }
    if (chosen) {
        // Setting the node that is already current emits no currentItemChanged, so the preview is
        // refreshed directly.
        if (tree->currentItem() == chosen)
            NodeClicked(chosen);
        else
            tree->setCurrentItem(chosen);  // shows it through currentItemChanged
        tree->scrollToItem(chosen);
    }
    tree->setFocus();
}

void TemplatePanel::NodeClicked(QTreeWidgetItem* item)
{
    // A node with children shows the folder page with string 3002 followed by the upper-cased
    // path, e.g. "BUSINESS".
    if (item->childCount() > 0) {
        m_folderLine->setText(QString::fromStdString(LoadText(3002)) + QLatin1Char(' ') +
                              QString::fromStdString(FullPath(item)).toUpper());
        m_previewArea->setCurrentIndex(2);
        m_previewMode = QStringLiteral("folder");
        return;
    }
    // The picture is looked up as program folder / models folder / folder/template /
    // VaPreview.jpg.
    const QString picture = QString::fromStdString((ProgramFolder() / Context().Site().GetModelsFolder()).string()) +
                            QLatin1Char('/') + StoredToNative(FullPath(item)) + QStringLiteral("/VaPreview.jpg");
    QPixmap pixmap;
    if (QFileInfo::exists(picture) && pixmap.load(picture)) {
        // The picture fits the area less 24 pixels each way; a 400x300 area gives 376x276. If the
        // area has no valid size yet or its width is 50 or less, 380x300 is used instead.
        const QSize room = m_previewArea->size() - QSize(24, 24);
        m_preview->setPixmap(pixmap.scaled(room.isValid() && room.width() > 50 ? room : QSize(380, 300),
                                           Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_previewArea->setCurrentIndex(0);
        m_previewMode = QStringLiteral("picture");
    } else {
        // A missing or unreadable picture shows the no-preview text.
        m_previewArea->setCurrentIndex(1);
        m_previewMode = QStringLiteral("none");
    }
}

// The window hands the panel every key first; the keys act on the tree only while the tree
// has the focus, so that Space still presses a focused button.
bool TemplatePanel::HandleKey(QKeyEvent* event)
{
    QTreeWidget* tree = VisibleTree();
    const QWidget* focus = window()->focusWidget();
    if (!focus || (focus != tree && !tree->isAncestorOf(focus)))
        return false;
    // After Ctrl+E or Ctrl+R the tree is scrolled back to its first root.
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control && event->key() == Qt::Key_E) {
        for (int i = tree->topLevelItemCount() - 1; i >= 0; --i)
            tree->topLevelItem(i)->setExpanded(true);
    } else if (control && event->key() == Qt::Key_R) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setExpanded(false);
    } else if (event->key() == Qt::Key_Space && !control) {
        QTreeWidgetItem* item = tree->currentItem();
        // The folder is the node itself when it has children, otherwise its parent; a childless
        // root such as the custom entry has none.
        QTreeWidgetItem* folder = item && item->childCount() > 0 ? item : (item ? item->parent() : nullptr);
        // The custom entry has no folder: Space does nothing there.
        if (folder) {
            folder->setExpanded(!folder->isExpanded());
            // Collapsing from inside a folder moves the current node up to the folder, so the
            // current node does not stay hidden.
            if (!folder->isExpanded() && item != folder)
                tree->setCurrentItem(folder);
        }
        // Space is consumed while the tree has the focus, even when nothing toggles.
        return true;
    } else {
        return false;
    }
    if (tree->topLevelItemCount() > 0)
        tree->scrollToItem(tree->topLevelItem(0));
    return true;
}

bool TemplatePanel::Commit()
{
    QTreeWidget* tree = VisibleTree();
    QTreeWidgetItem* item = tree->currentItem();
    // Rejected: no node, a filled folder, and any root that is not the custom entry, such as an
    // empty folder. Warning 1003 is shown and the focus goes back to the tree.
    if (!item || (item->childCount() > 0 && !IsCustom(item)) || (!item->parent() && !IsCustom(item))) {
        Context().Messages().Show(LoadText(1003), MessageService::Icon::Warning);
        tree->setFocus();
        return false;
    }
    classSite& site = Context().Site();
    const std::string path = FullPath(item);
    // Settings are reloaded only when the path changes; a custom menu keeps its own settings.
    if (path != site.ModelPath) {
        site.ModelPath = path;
        if (!site.Menu.Custom)
            site.Menu.LoadSettings((ProgramFolder() / site.GetModelsFolder()).string() + "/" +
                                   StoredToNative(path).toStdString() + "/settings.js");
    }
    return true;
}

}  // namespace pagestead
