/*
 * Shows a SiteMap in a QTreeWidget and turns left-button drags of its nodes into a callback. Draw
 * rebuilds every item from the map and stores each node's key in Qt::UserRole, which Key and
 * ItemOf use to go between items and nodes. Draw also keeps a pointer to the map, which the mouse
 * handlers query through Find, CanDrag and DragIcon. A press records the key and position, a move
 * past the start-drag distance turns the drag on with a highlighted target and a cursor picture,
 * and a release hands the dragged and target keys to the AllowDrags callback. EndDrag clears the
 * highlight, cursor and state, and runs before every redraw and every new press.
 */
#include "wizard/panels/SiteMapTreeView.h"

#include "wizard/Artwork.h"
#include "wizard/core/SiteMap.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

namespace pagestead {

namespace {

// Background of the item under the pointer while dragging; Highlight sets it and clears it again
// with an empty brush.
const QColor DROP_HIGHLIGHT(0xBF, 0xDB, 0xFE);
// How close to the top or bottom edge (pixels) a drag scrolls the tree.
constexpr int SCROLL_MARGIN = 16;

// Words for a picture name, used as the item's accessible description. Any name starting with
// Folder counts as a menu level, and an unknown name gives an empty string.
QString DescriptionOf(const QString& image)
{
    if (image == QLatin1String("Hidden"))
        return QStringLiteral("Page hidden from the menu");
    if (image == QLatin1String("Page"))
        return QStringLiteral("Page");
    if (image.startsWith(QLatin1String("Folder")))
        return QStringLiteral("Menu level");
    return {};
}

}  // namespace

SiteMapTreeView::SiteMapTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("trwMenu"));
    setHeaderHidden(true);
    setIconSize(QSize(18, 18));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Labels are edited only when asked for (F2, Rename, a new node).
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setStyleSheet(QStringLiteral("QTreeWidget::item { padding: 3px 0; }"));
}

QString SiteMapTreeView::Key(const QTreeWidgetItem* item)
{
    // A null item gives an empty key, which the drag code reads as no node: a press on empty space
    // drags nothing, and a release over empty space reports "".
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

QTreeWidgetItem* SiteMapTreeView::ItemOf(const QString& key) const
{
    // Walks the items depth-first and returns the first with the key, so the cost grows with the
    // tree. QTreeWidgetItemIterator takes a non-const widget, hence the const_cast.
    for (QTreeWidgetItemIterator it(const_cast<SiteMapTreeView*>(this)); *it; ++it)
        if (Key(*it) == key)
            return *it;
    return nullptr;
}

void SiteMapTreeView::SetImage(QTreeWidgetItem* item, const QString& name)
{
    // Signals are blocked so that the icon and data changes emit no itemChanged.
    const QSignalBlocker blocker(this);
    // The picture is made at the widget's device pixel ratio.
    item->setIcon(0, QIcon(TreePicture(name, devicePixelRatioF())));
    const QString description = DescriptionOf(name);
    item->setData(0, Qt::AccessibleDescriptionRole, description);
    // Only hidden pages get a tooltip; every other picture clears any tooltip left from an earlier
    // one.
    item->setToolTip(0, name == QLatin1String("Hidden") ? description : QString());
}

void SiteMapTreeView::Draw(const SiteMap& map, bool editable)
{
    // The map is kept by pointer, not copied, so it must outlive the view's drags until the next
    // Draw.
    m_map = &map;
    // clear() deletes every item, so the highlight has to be dropped first; otherwise m_highlight
    // would point at a deleted item.
    EndDrag();
    // clear() resets the scroll position, so it is saved here and restored after the rebuild.
    const int scroll = verticalScrollBar()->value();
    const QSignalBlocker blocker(this);
    clear();
    // Collected during the build and applied once the whole tree exists; a node's children are
    // pushed before the node itself.
    std::vector<std::pair<QTreeWidgetItem*, bool>> expansions;
    const std::function<void(QTreeWidgetItem*, const SiteMapNode&)> add = [&](QTreeWidgetItem* item,
                                                                              const SiteMapNode& node) {
        item->setText(0, QString::fromStdString(node.Text));
        item->setData(0, Qt::UserRole, QString::fromStdString(node.Key));
        SetImage(item, QString::fromStdString(node.Image));
        Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        // Roots are never editable, whatever editable says.
        if (editable && !node.IsRoot())
            flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        for (const auto& child : node.Children)
            add(new QTreeWidgetItem(item), *child);
        expansions.emplace_back(item, node.Expanded);
    };
    for (const auto& root : map.Roots())
        add(new QTreeWidgetItem(this), *root);
    for (const auto& [item, expanded] : expansions)
        item->setExpanded(expanded);
    // With no selected node, or no item with its key, nothing is current.
    QTreeWidgetItem* current = map.Selected() ? ItemOf(QString::fromStdString(map.Selected()->Key)) : nullptr;
    setCurrentItem(current);
    // The old scroll is restored first, so scrollToItem moves only when the current item would be
    // out of view.
    verticalScrollBar()->setValue(scroll);
    if (current)
        scrollToItem(current);
}

QWidget* SiteMapTreeView::Editor() const
{
    // The label editor is taken to be the focused widget inside the viewport; with focus elsewhere
    // there is no editor to close.
    QWidget* focus = QApplication::focusWidget();
    return focus && viewport()->isAncestorOf(focus) ? focus : nullptr;
}

void SiteMapTreeView::FinishEdit()
{
    if (QWidget* editor = Editor(); editor && Editing()) {
        // The typed text is written to the item before the editor closes.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void SiteMapTreeView::CancelEdit()
{
    // RevertModelCache closes the editor without writing what was typed.
    if (QWidget* editor = Editor(); editor && Editing())
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void SiteMapTreeView::AllowDrags(std::function<void(const QString&, const QString&)> dropped)
{
    // Until a callback is set, presses record no drag key, so no drag can start.
    m_dropped = std::move(dropped);
}

void SiteMapTreeView::mousePressEvent(QMouseEvent* event)
{
    // The base press runs first, so the current item changes as usual; any leftover drag is then
    // ended before a new one may begin here.
    QTreeWidget::mousePressEvent(event);
    EndDrag();
    m_dragKey.clear();
    m_pressPos = event->position().toPoint();
    if (m_dropped && event->button() == Qt::LeftButton)
        m_dragKey = Key(itemAt(m_pressPos));
}

void SiteMapTreeView::mouseMoveEvent(QMouseEvent* event)
{
    // The node is looked up by key on every move; no map or an empty key gives null.
    const SiteMapNode* dragged = m_map && !m_dragKey.isEmpty() ? m_map->Find(m_dragKey.toStdString()) : nullptr;
    // Moves that cannot drag go to the base class, but while a drag is on they are swallowed
    // instead.
    if (!(event->buttons() & Qt::LeftButton) || !SiteMap::CanDrag(dragged)) {
        if (!m_dragActive)
            QTreeWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (!m_dragActive) {
        // Below the platform's start distance the press is still a click; with a distance of 10, a
        // move of 4 right and 5 down (Manhattan length 9) starts nothing.
        if ((pos - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return;
        m_dragActive = true;
    }
    // Near the top or bottom edge the tree scrolls, so that a drag reaches every node.
    if (pos.y() < SCROLL_MARGIN)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - verticalScrollBar()->singleStep());
    else if (pos.y() > viewport()->height() - SCROLL_MARGIN)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + verticalScrollBar()->singleStep());
    // The target is found after any scroll; over empty space it is null, which clears the
    // highlight.
    QTreeWidgetItem* target = itemAt(pos);
    Highlight(target);
    const QString icon =
        QString::fromStdString(SiteMap::DragIcon(dragged, target ? m_map->Find(Key(target).toStdString()) : nullptr));
    // The cursor is rebuilt only when the picture name changes; its hot spot is the picture's
    // top-left corner.
    if (icon != m_dragIcon) {
        m_dragIcon = icon;
        viewport()->setCursor(QCursor(TreePicture(icon, devicePixelRatioF()), 0, 0));
    }
}

void SiteMapTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    // The keys are copied and the drag ended before the callback, so the callback sees no drag on
    // and no highlight.
    if (m_dragActive && event->button() == Qt::LeftButton) {
        const QString dragged = m_dragKey;
        const QString target = Key(m_highlight);
        EndDrag();
        m_dragKey.clear();
        // m_dropped is set here: a drag turns on only with a recorded key, and keys are recorded
        // only when a callback exists.
        m_dropped(dragged, target);
        return;
    }
    m_dragKey.clear();
    // A release with no drag behind it is an ordinary click for the base class.
    QTreeWidget::mouseReleaseEvent(event);
}

void SiteMapTreeView::Highlight(QTreeWidgetItem* item)
{
    if (item == m_highlight)
        return;
    // Blocked so the background changes emit no itemChanged.
    const QSignalBlocker blocker(this);
    if (m_highlight)
        m_highlight->setBackground(0, QBrush());
    m_highlight = item;
    if (m_highlight)
        m_highlight->setBackground(0, DROP_HIGHLIGHT);
}

void SiteMapTreeView::CancelDrag()
{
    EndDrag();
    m_dragKey.clear();
}

void SiteMapTreeView::EndDrag()
{
    // With no drag and no highlight the cursor and the view's state are left as they are.
    if (!m_dragActive && !m_highlight)
        return;
    Highlight(nullptr);
    m_dragActive = false;
    m_dragIcon.clear();
    viewport()->unsetCursor();
    setState(QAbstractItemView::NoState);
}

}  // namespace pagestead
