/*
 * Lists the page object kinds as icons with captions and runs its own drag in place of Qt's drag
 * and drop. A left press on a kind marks the list as dragging and signals the start. Later moves
 * and the release are passed on in global coordinates for the page grid to follow, and the release
 * ends the drag. Enter, Return or Space on the current row asks to place that kind instead.
 */
#include "wizard/panels/ObjectKindList.h"

#include "wizard/ObjectArtwork.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace pagestead {

namespace {

constexpr int ICON_SIZE = 32;

}  // namespace

ObjectKindList::ObjectKindList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("objectsList"));
    setAccessibleName(QStringLiteral("Objects list"));
    setProperty("keepsEnter", true);  // Enter places the chosen kind
    setAccessibleDescription(QStringLiteral("Drag a kind onto the page grid, or press Enter to place it at the "
                                            "grid's cursor cell"));
    setIconSize(QSize(ICON_SIZE, ICON_SIZE));
    setSpacing(2);
    // Qt's own drag stays off; the mouse handlers below run the drag.
    setDragEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QListWidget#objectsList { padding: 4px; outline: 0; }"
                                 "QListWidget#objectsList::item { padding: 3px 4px; border-radius: 6px; }"
                                 "QListWidget#objectsList::item:hover { background: #eff6ff; }"
                                 "QListWidget#objectsList::item:selected { background: #dbeafe; color: #0f172a; }"));
    const qreal ratio = devicePixelRatioF();
    for (int kind = 0; kind < OBJECT_KIND_COUNT; ++kind) {
        QIcon icon;
        // Pictures for the usual pixel ratios, so the icon is drawn crisp wherever the window goes.
        for (const qreal r : {1.0, 1.5, 2.0, ratio})
            icon.addPixmap(ObjectKindPicture(kind, ICON_SIZE, r));
        auto* item = new QListWidgetItem(icon, ObjectKindCaption(kind), this);
        item->setToolTip(ObjectKindCaption(kind));
    }
    // The first kind is current from the start, so Enter works at once.
    setCurrentRow(0);
    const int rowHeight = sizeHintForRow(0) + 2 * spacing();
    // The list is tall enough for every row plus its padding, but never taller than 320 pixels.
    setMinimumHeight(std::min(rowHeight * OBJECT_KIND_COUNT + 12, 320));
    setFixedWidth(176);
}

QPoint ObjectKindList::KindCentre(int kind) const
{
    return visualItemRect(item(kind)).center();
}

void ObjectKindList::mousePressEvent(QMouseEvent* event)
{
    QListWidgetItem* under = itemAt(event->position().toPoint());
    // Other buttons, and presses on empty space, keep the list's default handling.
    if (event->button() != Qt::LeftButton || !under) {
        QListWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // The base press handler is skipped, so the row is made current here.
    setCurrentItem(under);
    const int kind = row(under);
    m_dragging = true;
    // The pointer shows the kind's picture for the whole drag; it is set on the viewport, where
    // the items are drawn.
    viewport()->setCursor(ObjectKindCursor(kind, devicePixelRatioF()));
    emit DragStarted(kind);
}

void ObjectKindList::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        emit DragMoved(event->globalPosition());
    else
        QListWidget::mouseMoveEvent(event);
}

void ObjectKindList::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        QListWidget::mouseReleaseEvent(event);
        return;
    }
    // The cursor is restored and the flag cleared before the release is sent, so the list is
    // already out of its drag state when receivers handle the release.
    EndDrag();
    emit DragReleased(event->globalPosition());
}

void ObjectKindList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second press on a kind is the start of another drag, as the first one was.
    mousePressEvent(event);
}

void ObjectKindList::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Space counts along with both Enter keys; currentRow() is -1 when no row is current.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && currentRow() >= 0) {
        emit PlaceRequested(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void ObjectKindList::EndDrag()
{
    m_dragging = false;
    viewport()->unsetCursor();
}

}  // namespace pagestead
