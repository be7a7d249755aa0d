/*
 * Builds the page layout panel and links the grid model, its view, the Objects list and the
 * toolbar. Prepare loads the current page into the grid model and Commit writes it back; each
 * toolbar button, and each Edit, Copy, Cut, Delete and Paste, commits before acting. Each edit of
 * the frames ends in Changed, which redraws the view and sets which buttons are enabled. Two
 * values outlive a single call: m_pasteCell, set when the object menu opens and read when Paste is
 * chosen, and m_alignKey, set when the alignment menu opens and read when a choice is applied.
 */
#include "wizard/panels/PagePanel.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "objects/PageObject.h"
#include "util/Texts.h"
#include "wizard/ObjectArtwork.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardDialogs.h"
#include "wizard/panels/ObjectKindList.h"
#include "wizard/panels/PageGridView.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QActionGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace pagestead {

namespace {

// The size given to ToolButton for each button that AddTool creates.
constexpr int TOOL_SIZE = 34;

}  // namespace

PagePanel::PagePanel(WizardContext& context, std::function<void(bool)> setBusy, QWidget* parent)
    : WizardPanel(7, context, parent), m_setBusy(std::move(setBusy)), m_grid(context.Messages())
{
    auto* card = Card(this);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(8);
    m_currentPage = new QLabel(card);
    m_currentPage->setObjectName(QStringLiteral("currentPage"));
    m_currentPage->setStyleSheet(QStringLiteral("font-weight: 600;"));
    m_currentPage->setTextFormat(Qt::PlainText);
    layout->addWidget(m_currentPage);

    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(3);
    // Adds the tools in order, then 10 units of space after the group. Each key becomes a key of
    // m_tools, and tool() and UpdateToolbar later look buttons up by the same text with at(), so a
    // misspelt key throws std::out_of_range.
    const auto group = [&](std::initializer_list<std::pair<const char*, const char*>> tools) {
        for (const auto& [key, tip] : tools)
            toolbar->addWidget(AddTool(QString::fromLatin1(key), QString::fromLatin1(tip)));
        toolbar->addSpacing(10);
    };
    group({{"EditObj", "Edit selected item"}, {"Aspect", "Cell aspect"}, {"AlignObj", "Object alignment"}});
    group({{"MergeHor", "Extend current object by one column"},
           {"UnMergeHor", "Reduce current object by one column"},
           {"MergeVer", "Extend current object by one row"},
           {"UnMergeVer", "Reduce current object by one row"}});
    group({{"Str_AddRowAt", "Insert new row"},
           {"Str_DelRowAt", "Delete current row"},
           {"Str_AddCol", "Insert new col"},
           {"Str_DelCol", "Remove last col from the page"}});
    // This button sits outside any group, so no space follows it. AddTool gives it the EffectOff
    // picture until Prepare picks one from the page.
    toolbar->addWidget(AddTool(QStringLiteral("Effect"), QStringLiteral("Page Transition")));
    toolbar->addStretch(1);
    layout->addLayout(toolbar);

    auto* work = new QHBoxLayout;
    work->setSpacing(10);
    m_view = new PageGridView(m_grid, card);
    setFocusProxy(m_view);  // a user coming from the site map goes on in the grid
    work->addWidget(m_view, 1);
    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    auto* objectsCaption = new QLabel(QStringLiteral("Objects list"), card);
    objectsCaption->setStyleSheet(QStringLiteral("color: #475569; font-weight: 600;"));
    m_objects = new ObjectKindList(card);
    objectsCaption->setBuddy(m_objects);
    side->addWidget(objectsCaption);
    side->addWidget(m_objects, 1);
    work->addLayout(side);
    layout->addLayout(work, 1);
    Body()->addWidget(card, 1);

    // The actions are kept so OpenObjectMenu can enable them each time the menu opens. Delete from
    // the menu asks for confirmation (true); Cut deletes without asking.
    m_objectMenu = new QMenu(this);
    m_objectMenu->setObjectName(QStringLiteral("objectMenu"));
    m_cut = m_objectMenu->addAction(QStringLiteral("&Cut"), this, &PagePanel::Obj_Cut);
    m_copy = m_objectMenu->addAction(QStringLiteral("&Copy"), this, &PagePanel::Obj_Copy);
    m_paste = m_objectMenu->addAction(QStringLiteral("&Paste"), this, &PagePanel::Obj_Paste);
    m_delete = m_objectMenu->addAction(QStringLiteral("&Delete"), this, [this] { Obj_Delete(true); });

    m_alignMenu = new QMenu(this);
    m_alignMenu->setObjectName(QStringLiteral("alignMenu"));
    // Each QActionGroup is exclusive by default, so checking one alignment unchecks the others of
    // its group. The vertical and horizontal marks stay independent.
    auto* vertical = new QActionGroup(m_alignMenu);
    auto* horizontal = new QActionGroup(m_alignMenu);
    const char* const verticalNames[3] = {"&Top", "&Middle", "&Bottom"};
    const char* const horizontalNames[3] = {"&Left", "&Center", "&Right"};
    for (int i = 0; i < 3; ++i) {
        m_vertical[i] = m_alignMenu->addAction(QString::fromLatin1(verticalNames[i]));
        m_vertical[i]->setCheckable(true);
        vertical->addAction(m_vertical[i]);
    }
    m_alignMenu->addSeparator();
    for (int i = 0; i < 3; ++i) {
        m_horizontal[i] = m_alignMenu->addAction(QString::fromLatin1(horizontalNames[i]));
        m_horizontal[i]->setCheckable(true);
        horizontal->addAction(m_horizontal[i]);
    }
    // The object takes the marked positions: a choice moves the mark within its group.
    const auto apply = [this] {
        // The object is found again by the key that ShowAlignMenu saved, not held by pointer. If
        // no object on the current page has that key any more, the choice is dropped.
        PageObject* object = Context().CurrentPage().Objects.Find(m_alignKey);
        if (!object)
            return;
        // The index is the stored value, in the order of the name arrays: 0 top or left, 1 middle
        // or center, 2 bottom or right.
        for (std::int16_t i = 0; i < 3; ++i) {
            if (m_vertical[i]->isChecked())
                object->AlignVertical = i;
            if (m_horizontal[i]->isChecked())
                object->AlignHorizontal = i;
        }
    };
    connect(vertical, &QActionGroup::triggered, this, apply);
    connect(horizontal, &QActionGroup::triggered, this, apply);
    // Applying on aboutToHide writes the marks back however the menu closes. Since the marks were
    // copied from the object, closing without a choice stores the same values again.
    connect(m_alignMenu, &QMenu::aboutToHide, this, apply);

    connect(m_view, &PageGridView::SelectionChanged, this, &PagePanel::UpdateToolbar);
    connect(m_view, &PageGridView::EditRequested, this, &PagePanel::EditSelected);
    connect(m_view, &PageGridView::DeleteRequested, this, [this] { Obj_Delete(true); });
    connect(m_view, &PageGridView::MenuRequested, this, &PagePanel::OpenObjectMenu);
    connect(m_objects, &ObjectKindList::DragStarted, m_view, &PageGridView::StartNewDrag);
    connect(m_objects, &ObjectKindList::DragMoved, m_view, &PageGridView::DragTo);
    connect(m_objects, &ObjectKindList::DragReleased, m_view, &PageGridView::EndDrag);
    connect(m_objects, &ObjectKindList::PlaceRequested, this, &PagePanel::PlaceAtCursor);

    const auto tool = [this](const char* key) { return m_tools.at(QString::fromLatin1(key)); };
    // A toolbar button commits the panel first, then acts with the window marked busy.
    const auto committed = [this](auto action) {
        return [this, action] {
            if (!Commit())
                return;
            if (m_setBusy)
                m_setBusy(true);
            action();
            if (m_setBusy)
                m_setBusy(false);
        };
    };
    connect(tool("EditObj"), &VaButton::Click, this, committed([this] { EditSelected(); }));
    connect(tool("Aspect"), &VaButton::Click, this, committed([this] { EditAspect(); }));
    connect(tool("AlignObj"), &VaButton::Click, this, committed([this] { ShowAlignMenu(); }));
    // The comma operator runs Changed after the merge whatever the merge did, so the view and the
    // toolbar always follow the model.
    connect(tool("MergeHor"), &VaButton::Click, this, committed([this] { m_grid.MergeHor(), Changed(); }));
    connect(tool("UnMergeHor"), &VaButton::Click, this, committed([this] { m_grid.UnMergeHor(), Changed(); }));
    connect(tool("MergeVer"), &VaButton::Click, this, committed([this] { m_grid.MergeVer(), Changed(); }));
    connect(tool("UnMergeVer"), &VaButton::Click, this, committed([this] { m_grid.UnMergeVer(), Changed(); }));
    connect(tool("Str_AddRowAt"), &VaButton::Click, this, committed([this] { InsertRow(); }));
    connect(tool("Str_DelRowAt"), &VaButton::Click, this, committed([this] { DeleteRow(); }));
    // Adding or removing a column changes the grid's shape, so the view gets Reset rather than
    // Refresh, which keeps the cursor within the new grid.
    connect(tool("Str_AddCol"), &VaButton::Click, this, committed([this] {
                m_grid.AddColumn();
                m_view->Reset();
                UpdateToolbar();
            }));
    // When RemoveLastColumn returns false, the view and the toolbar are left untouched.
    connect(tool("Str_DelCol"), &VaButton::Click, this, committed([this] {
                if (m_grid.RemoveLastColumn()) {
                    m_view->Reset();
                    UpdateToolbar();
                }
            }));
    // The window shows the page transition itself, busy meanwhile.
    connect(tool("Effect"), &VaButton::Click, this, [this] {
        if (Commit())
            emit PanelRequested(70);
    });
}

// Renders the pictures at the widget's device pixel ratio, so they are sharp on scaled screens;
// enabled selects the normal or the disabled picture.
QPixmap PagePanel::Picture(const QString& key, bool enabled) const
{
    return ToolbarPicture(key, enabled, devicePixelRatioF());
}

// Registers the button under its key. A second button with the same key would replace the map
// entry, leaving the first one in the toolbar but out of reach of every lookup.
VaButton* PagePanel::AddTool(const QString& key, const QString& tip)
{
    const QString picture = key == QLatin1String("Effect") ? QStringLiteral("EffectOff") : key;
    VaButton* button = ToolButton(this, key, tip, TOOL_SIZE, Picture(picture, true), Picture(picture, false));
    m_tools[key] = button;
    return button;
}

void PagePanel::Prepare()
{
    classSite& site = Context().Site();
    classPage& page = Context().CurrentPage();
    // The page's title preceded by the titles of its levels, up to the menu root.
    std::string path = page.Title;
    std::string parent = page.Parent;
    // The walk stops at an empty parent, at "Menu", at a parent key not found, or after eight
    // levels, so a chain of parents that loops still ends. Example: a page titled "Contact" with
    // parent "A1", and page A1 titled "About" with parent "Menu", gives the path "About\Contact".
    for (int depth = 0; depth < 8 && !parent.empty() && parent != "Menu"; ++depth) {
        const classPage* level = site.Pages.Find(parent);
        if (!level)
            break;
        path = level->Title + "\\" + path;
        parent = level->Parent;
    }
    m_currentPage->setText(QStringLiteral("Current page: ") + QString::fromStdString(path));
    m_grid.Load(page);
    // Cleared so that a paste cannot target a cell number taken from the grid shown before.
    m_pasteCell = -1;
    // Back from an object's panel, or on the same page again, the cursor stays where it was
    // and the object under it is selected.
    const bool samePage = m_shownSite == Context().SiteNumber() && m_shownPage == page.Key;
    // Stored after the comparison, so the next Prepare compares against this page.
    m_shownSite = Context().SiteNumber();
    m_shownPage = page.Key;
    m_view->Reset(!samePage);
    if (samePage)
        m_view->SelectAtCursor();
    // A MainEffect of 0 shows the EffectOff picture; any other value shows EffectOn.
    const QString effect = page.MainEffect == 0 ? QStringLiteral("EffectOff") : QStringLiteral("EffectOn");
    m_tools.at(QStringLiteral("Effect"))->SetImageUp(Picture(effect, true));
    m_tools.at(QStringLiteral("Effect"))->SetImageDisabled(Picture(effect, false));
    UpdateToolbar();
}

bool PagePanel::Commit()
{
    // Writes back only when a page is loaded. The result is always true, so the early returns of
    // callers never happen here.
    if (m_grid.HasPage())
        m_grid.Commit();
    return true;
}

QString PagePanel::CurrentPageLine() const
{
    return m_currentPage->text();
}

void PagePanel::UpdateToolbar()
{
    // While no page is loaded every button listed here is disabled. The Effect button is not
    // managed here.
    const auto set = [this](const char* key, bool enabled) {
        m_tools.at(QString::fromLatin1(key))->SetState(enabled ? VaButton::StateEnabled : VaButton::StateDisabled);
    };
    const bool page = m_grid.HasPage();
    set("EditObj", page && m_grid.CanEdit());
    set("Aspect", page && m_grid.CanEdit());
    set("AlignObj", page && m_grid.CanEdit());
    set("MergeHor", page && m_grid.CanMergeHor());
    set("UnMergeHor", page && m_grid.CanUnMergeHor());
    set("MergeVer", page && m_grid.CanMergeVer());
    set("UnMergeVer", page && m_grid.CanUnMergeVer());
    set("Str_AddRowAt", page && m_grid.CanAddRow());
    set("Str_DelRowAt", page && m_grid.CanDeleteRow());
    set("Str_AddCol", page && m_grid.CanAddCol());
    set("Str_DelCol", page && m_grid.CanDeleteCol());
}

void PagePanel::Changed()
{
    m_view->Refresh();
    UpdateToolbar();
}

void PagePanel::EditSelected()
{
    // Commits first so the object's panel sees the grid's current state. The object is set on the
    // context before PanelRequested is emitted, so the requested panel can find it.
    if (!Commit())
        return;
    PageObject* object = m_grid.SelectedObject();
    if (!object)
        return;
    Context().SetEditedObject(object);
    // The panel number is offset by the object's type.
    emit PanelRequested(50 + object->ObjType());
}

void PagePanel::EditAspect()
{
    PageObject* object = m_grid.SelectedObject();
    // ReBuild is set only when the dialog reports a change.
    if (object && Context().Dialogs().ShowAspectDialog(window(), object->Aspect))
        object->ReBuild = true;
}

void PagePanel::ShowAlignMenu()
{
    const PageObject* object = m_grid.SelectedObject();
    if (!object)
        return;
    // popup does not block, and the choice is applied later from the menu's signals, so the
    // object's key is saved for that moment.
    m_alignKey = object->Key;
    for (int i = 0; i < 3; ++i) {
        m_vertical[i]->setChecked(object->AlignVertical == i);
        m_horizontal[i]->setChecked(object->AlignHorizontal == i);
    }
    const VaButton* button = m_tools.at(QStringLiteral("AlignObj"));
    // Opens the menu under the button's lower left corner.
    m_alignMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void PagePanel::InsertRow()
{
    // row starts as the row count. InsertRowAfter runs only when the dialog is accepted.
    int row = m_grid.Rows();
    if (!Context().Dialogs().InputNumber(this, LoadText(3035), row, m_grid.Rows(), 1))
        return;
    m_grid.InsertRowAfter(row);
    m_view->Reset();
    UpdateToolbar();
}

void PagePanel::DeleteRow()
{
    int row = m_grid.Rows();
    if (!Context().Dialogs().InputNumber(this, LoadText(3036), row, m_grid.Rows(), 2))
        return;
    // RemoveRow may refuse, and the view is reset only when a row was removed.
    if (m_grid.RemoveRow(row)) {
        m_view->Reset();
        UpdateToolbar();
    }
}

void PagePanel::OpenObjectMenu(QPoint global, int pasteCell)
{
    // Kept for Obj_Paste, which runs later when the action is chosen. Paste is enabled whenever
    // the clipboard holds an object, and Obj_Paste itself refuses a cell of -1.
    m_pasteCell = pasteCell;
    const bool onFrame = m_grid.Selected() >= 0;
    m_cut->setEnabled(onFrame);
    m_copy->setEnabled(onFrame);
    m_delete->setEnabled(onFrame);
    m_paste->setEnabled(Context().ObjectClipboard() != nullptr);
    m_objectMenu->popup(global);
}

void PagePanel::PlaceAtCursor(int kind)
{
    if (!m_grid.HasPage())
        return;
    // CursorDrop gives the frame covering the cursor cell, else the cell itself. A negative result
    // means nothing was placed and the selection stays, but Changed runs in both cases.
    const int placed = m_grid.Place(kind, m_view->CursorDrop());
    if (placed >= 0)
        m_grid.Select(placed);
    Changed();
}

void PagePanel::Obj_Copy()
{
    if (!Commit())
        return;
    // The clipboard is replaced only when a copy was made, so a failed copy leaves the previous
    // object on it.
    if (std::unique_ptr<PageObject> copy = m_grid.CopySelected())
        Context().SetObjectClipboard(std::move(copy));
    UpdateToolbar();
}

void PagePanel::Obj_Delete(bool bConfirm)
{
    if (!Commit())
        return;
    m_grid.DeleteSelected(bConfirm);
    Changed();
}

void PagePanel::Obj_Cut()
{
    // Copies, then deletes without asking. Each of the two calls commits on its own.
    Obj_Copy();
    Obj_Delete(false);
}

void PagePanel::Obj_Paste()
{
    if (!Commit() || m_pasteCell < 0 || !Context().ObjectClipboard())
        return;
    if (m_grid.Paste(*Context().ObjectClipboard(), m_pasteCell)) {
        // The pasted object is the one the keyboard goes on with.
        const int frame = m_grid.FrameCovering(m_pasteCell / m_grid.Cols(), m_pasteCell % m_grid.Cols());
        m_grid.Select(frame);
    }
    Changed();
}

}  // namespace pagestead
