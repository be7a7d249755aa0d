#pragma once

// Panel 7: the layout of the page worked on. The page's grid with a frame for every object,
// the Objects list to drag new objects from, the toolbar (edit, cell aspect, alignment,
// extend and reduce, rows and columns, page transition) and the object menu (cut, copy,
// paste, delete). The rules are the grid model's; the panel draws it and routes the mouse,
// the keys and the buttons to it.

#include "wizard/WizardPanel.h"
#include "wizard/core/PageGrid.h"

#include <QString>

#include <functional>
#include <map>
#include <string>

class QLabel;
class QMenu;
class QAction;

namespace pagestead {

class VaButton;
class PageGridView;
class ObjectKindList;

class PagePanel final : public WizardPanel {
    Q_OBJECT
public:
    // setBusy marks the window busy while a toolbar action runs (may be empty).
    PagePanel(WizardContext& context, std::function<void(bool)> setBusy, QWidget* parent);
    void Prepare() override;
    // Brings the page's objects into line with the grid; always succeeds.
    bool Commit() override;
    // "Current page: " and the page's path.
    QString CurrentPageLine() const;

    PageGrid& Grid() { return m_grid; }
    PageGridView* GridView() const { return m_view; }
    ObjectKindList* ObjectsList() const { return m_objects; }

    // The object menu's operations. The paste cell is the one chosen when the menu opened.
    void Obj_Cut();
    void Obj_Copy();
    void Obj_Paste();
    void Obj_Delete(bool bConfirm);

private:
    VaButton* AddTool(const QString& key, const QString& tip);
    void UpdateToolbar();
    void Changed();
    void EditSelected();
    void EditAspect();
    void ShowAlignMenu();
    void InsertRow();
    void DeleteRow();
    void OpenObjectMenu(QPoint global, int pasteCell);
    void PlaceAtCursor(int kind);
    QPixmap Picture(const QString& key, bool enabled) const;

    std::function<void(bool)> m_setBusy;
    PageGrid m_grid;
    QLabel* m_currentPage = nullptr;
    PageGridView* m_view = nullptr;
    ObjectKindList* m_objects = nullptr;
    std::map<QString, VaButton*> m_tools;
    QMenu* m_objectMenu = nullptr;
    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_delete = nullptr;
    QMenu* m_alignMenu = nullptr;
    QAction* m_vertical[3] = {};    // "&Top", "&Middle", "&Bottom"
    QAction* m_horizontal[3] = {};  // "&Left", "&Center", "&Right"
    std::string m_alignKey;         // the object the open alignment menu is for
    int m_pasteCell = -1;
    int m_shownSite = -1;  // the document (WizardContext::SiteNumber) and page shown last
    std::string m_shownPage;
};

}  // namespace pagestead
