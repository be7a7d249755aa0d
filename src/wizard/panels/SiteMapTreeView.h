#pragma once

#include <QString>
#include <QTreeWidget>

#include <functional>

namespace pagestead {

class SiteMap;

// The tree widget that shows a SiteMap: one item per node with the node's text and picture,
// the key in Qt::UserRole. Panel 5 and the page picker draw their trees with it. With drags
// allowed, pressing the left button on a node other than a root and moving the pointer
// drags the node: the node under the pointer is highlighted as the drop target and the
// pointer shows "DragOK" or "DragKO"; releasing the button reports the drop.
class SiteMapTreeView final : public QTreeWidget {
    Q_OBJECT
public:
    explicit SiteMapTreeView(QWidget* parent);

    // Fills the widget from the map (the view keeps it for drags) and makes the map's
    // selected node current, keeping the scroll position. Labels of nodes other than the
    // roots are editable when editable is true.
    void Draw(const SiteMap& map, bool editable);
    // Shows the node's picture on its item, and says in words what it shows (a level, a page
    // hidden from the menu) for tips and assistive technology.
    void SetImage(QTreeWidgetItem* item, const QString& name);

    static QString Key(const QTreeWidgetItem* item);
    QTreeWidgetItem* ItemOf(const QString& key) const;

    bool Editing() const { return state() == QAbstractItemView::EditingState; }
    // Closes the label editor, keeping (Finish) or dropping (Cancel) what was typed.
    void FinishEdit();
    void CancelEdit();

    // Drags: the callback gets the dragged key and the target's ("" for no node).
    void AllowDrags(std::function<void(const QString&, const QString&)> dropped);
    bool DragActive() const { return m_dragActive; }
    // Ends a drag without a drop (Escape).
    void CancelDrag();
    // The node highlighted as the drop target and the pointer's picture, while dragging.
    QTreeWidgetItem* DropHighlight() const { return m_highlight; }
    QString DragIconName() const { return m_dragIcon; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* Editor() const;
    void Highlight(QTreeWidgetItem* item);
    void EndDrag();

    const SiteMap* m_map = nullptr;
    std::function<void(const QString&, const QString&)> m_dropped;
    QString m_dragKey;  // the node pressed on
    QPoint m_pressPos;
    bool m_dragActive = false;
    QTreeWidgetItem* m_highlight = nullptr;
    QString m_dragIcon;
};

}  // namespace pagestead
