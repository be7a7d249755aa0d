// The page layout panel driven as a user would: objects dragged from the Objects list onto
// the grid with the mouse, frames moved by their pictures, the object menu, the toolbar with
// its number dialog and questions, and the whole path by keyboard alone.

#include "WizardFixture.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "objects/classObjImage.h"
#include "objects/classObjText.h"
#include "util/Texts.h"
#include "wizard/ObjectArtwork.h"
#include "wizard/WizardContext.h"
#include "wizard/panels/ObjectKindList.h"
#include "wizard/panels/PageGridView.h"
#include "wizard/panels/PagePanel.h"

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>

#include <map>
#include <tuple>

using namespace pagestead;
using namespace pagestead::test;

namespace {

// What a test checks of an object: kind, Index, Hor, Ver, filed under its key.
using Placement = std::tuple<int, int, int, int>;
using Placements = std::map<std::string, Placement>;

Placements PlacementsOf(const classPage& page)
{
    Placements placements;
    for (std::size_t i = 0; i < page.Objects.size(); ++i) {
        const PageObject& object = page.Objects[i];
        placements[page.Objects.KeyAt(i)] = {object.ObjType(), object.Index, object.Hor, object.Ver};
    }
    return placements;
}

template <class Object = classObjText>
void AddObject(classPage& page, const std::string& key, int index, int hor, int ver, bool filled = true)
{
    auto object = std::make_unique<Object>();
    object->Key = key;
    object->Index = static_cast<std::int16_t>(index);
    object->Hor = static_cast<std::int16_t>(hor);
    object->Ver = static_cast<std::int16_t>(ver);
    object->Filled = filled;
    page.Objects.Add(key, std::move(object));
}

void AddFirstLevelPage(classSite& site, const std::string& key)
{
    auto page = std::make_unique<classPage>();
    page->Key = key;
    page->Parent = "Menu";
    page->Title = "Page " + key;
    page->Child = true;
    site.Pages.Add(key, std::move(page));
}

// A new project walked to panel 7 on its home page, the window shown so that the mouse and
// the keys reach the widgets as they would a user's.
struct PageEditor {
    WizardUnderTest w;
    PagePanel* panel = nullptr;
    PageGridView* grid = nullptr;
    ObjectKindList* list = nullptr;

    // rows and cols of the home page; other pages are added before the walk.
    explicit PageEditor(int rows = 2, int cols = 2, const std::vector<std::string>& pages = {})
    {
        w.window.show();
        if (!QTest::qWaitForWindowExposed(&w.window))
            qFatal("the window is not shown");
        w.window.Next();  // 1
        w.window.Next();  // 2: the project exists
        for (const std::string& key : pages)
            AddFirstLevelPage(Site(), key);
        Site().HomePage.Rows = static_cast<std::int16_t>(rows);
        Site().HomePage.Cols = static_cast<std::int16_t>(cols);
        for (int i = 0; i < 4; ++i)
            w.window.Next();  // 3, 4, 5, 7
        if (w.window.CurrentPanel() != 7)
            qFatal("panel 7 is not reached");
        panel = static_cast<PagePanel*>(w.window.Panel(7));
        grid = panel->GridView();
        list = panel->ObjectsList();
    }

    classSite& Site() { return w.window.Context().Site(); }
    classPage& Page() { return w.window.Context().CurrentPage(); }

    // Shows the page anew after a test changed its objects.
    void Reload() { w.window.ShowPanel(7); }

    // A point of a cell on the widget: (fx, fy) are fractions of the cell's width and height
    // from its centre (-0.4 lies in the left or top third, 0.4 in the right or bottom one).
    QPoint CellPoint(int row, int column, double fx = 0, double fy = 0) const
    {
        const PageGrid& model = panel->Grid();
        const double w = model.ColumnWidth();
        const double h = model.RowHeight();
        const QPointF twips(PageGrid::GRID_LEFT + w * column + w / 2 + fx * w,
                            PageGrid::GRID_TOP + h * row + h / 2 + fy * h);
        return grid->ToWidget(twips).toPoint();
    }

    // The centre of the frame filed under cell number n: where its picture lies.
    QPoint FramePicture(int n) const
    {
        const GridFrame& frame = panel->Grid().Frames()[static_cast<std::size_t>(n)];
        return grid->ToWidget(panel->Grid().FrameRect(frame.cells)).center().toPoint();
    }

    // Presses on a kind of the Objects list, moves over the grid and releases there.
    void DragKind(int kind, QPoint to)
    {
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->KindCentre(kind));
        QTest::mouseMove(grid, to + QPoint(0, 3));
        QTest::mouseMove(grid, to);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, to);
    }

    // Presses on a frame's picture and drags it to a point of the grid (or off it).
    void DragFrame(int n, QPoint to)
    {
        const QPoint from = FramePicture(n);
        QTest::mouseMove(grid, from);
        QTest::mousePress(grid, Qt::LeftButton, {}, from);
        QTest::mouseMove(grid, from + QPoint(QApplication::startDragDistance() + 2, 0));
        QTest::mouseMove(grid, to);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, to);
    }

    VaButton* Tool(const char* key) const { return panel->findChild<VaButton*>(QString::fromLatin1(key)); }
    QMenu* ObjectMenu() const { return panel->findChild<QMenu*>(QStringLiteral("objectMenu")); }
    QStringList EnabledItems() const
    {
        QStringList items;
        for (QAction* action : ObjectMenu()->actions())
            if (action->isEnabled())
                items << action->text();
        return items;
    }

    // Right click on a point of the grid, then a key in the menu that opens.
    void MenuChoice(QPoint at, Qt::Key key)
    {
        QTest::mouseMove(grid, at);
        QTest::mouseClick(grid, Qt::RightButton, {}, at);
        QMenu* menu = ObjectMenu();
        QVERIFY(menu->isVisible());
        QTest::keyClick(menu, key);
        QVERIFY(!menu->isVisible());
    }
};

}  // namespace

class PagePanelTest : public QObject {
    Q_OBJECT

private slots:
    // Every kind dragged from the Objects list: the thirds of the cell under the pointer
    // decide the size where the neighbours are free.
    void eachKindIsDraggedOntoTheGrid()
    {
        PageEditor e(3, 5);
        struct Drop {
            int kind, row, column;
            double fx, fy;
        };
        const Drop drops[] = {
            {0, 0, 0, 0, 0},      // centre: one cell
            {1, 0, 1, 0.4, 0},    // right third: two columns
            {2, 1, 0, 0.4, 0.4},  // bottom-right: two by two
            {3, 0, 3, 0, 0},      //
            {4, 1, 3, -0.4, 0},   // left third: from the column before
            {5, 2, 4, 0, -0.4},   // top third: from the row above
            {6, 2, 2, 0, 0},      //
        };
        for (const Drop& drop : drops)
            e.DragKind(drop.kind, e.CellPoint(drop.row, drop.column, drop.fx, drop.fy));
        QVERIFY(!e.grid->Dragging());
        QVERIFY(e.w.messages.shown.empty());
        QVERIFY(e.panel->Commit());
        const Placements expected = {
            {"00_0", {0, 0, 1, 1}}, {"00_1", {1, 1, 2, 1}}, {"00_2", {2, 5, 2, 2}},  {"00_3", {3, 3, 1, 1}},
            {"00_4", {4, 7, 2, 1}}, {"00_5", {5, 9, 1, 2}}, {"00_6", {6, 12, 1, 1}},
        };
        QCOMPARE(PlacementsOf(e.Page()), expected);
        for (const PageObject& object : e.Page().Objects)
            QVERIFY(!object.Filled);
        // The last one dropped is the selected one.
        QCOMPARE(e.panel->Grid().Selected(), 12);
        QCOMPARE(e.Tool("EditObj")->State(), int(VaButton::StateEnabled));
    }

    // A drag released off the grid places nothing.
    void aDragReleasedOffTheGridPlacesNothing()
    {
        PageEditor e;
        e.DragKind(1, QPoint(2, 2));
        QVERIFY(e.panel->Commit());
        QCOMPARE(e.Page().Objects.size(), std::size_t(0));
        QVERIFY(!e.grid->Dragging());
    }

    void aSecondSlideShowIsRefused()
    {
        PageEditor e;
        e.DragKind(6, e.CellPoint(0, 0));
        e.DragKind(6, e.CellPoint(1, 1));
        QCOMPARE(e.w.messages.Texts(), std::vector<std::string>{LoadText(2018)});
        QCOMPARE(e.w.messages.shown[0].icon, MessageService::Icon::Information);
        QVERIFY(e.panel->Commit());
        QCOMPARE(PlacementsOf(e.Page()), (Placements{{"00_6", {6, 0, 1, 1}}}));
    }

    // Dragging a frame's picture onto another frame swaps the two, sizes included; dragging
    // it off the grid asks before deleting.
    void framesAreSwappedAndDeletedByTheirPictures()
    {
        PageEditor e(3, 3);
        AddObject(e.Page(), "00_0", 0, 1, 1);
        AddObject<classObjImage>(e.Page(), "00_1", 4, 2, 2);
        e.Reload();
        e.DragFrame(0, e.FramePicture(4));
        QVERIFY(e.panel->Commit());
        QCOMPARE(PlacementsOf(e.Page()), (Placements{{"00_0", {0, 4, 2, 2}}, {"00_1", {1, 0, 1, 1}}}));

        struct Case {
            MessageService::Answer answer;
            Placements left;
        };
        const Case cases[] = {
            {MessageService::Answer::Cancel, {{"00_0", {0, 4, 2, 2}}, {"00_1", {1, 0, 1, 1}}}},
            {MessageService::Answer::Ok, {{"00_0", {0, 4, 2, 2}}}},
        };
        for (const Case& c : cases) {
            e.w.messages.shown.clear();
            e.w.messages.answers = {c.answer};
            e.DragFrame(0, QPoint(e.grid->width() - 1, e.grid->height() - 1));
            QCOMPARE(e.w.messages.Texts(), std::vector<std::string>{LoadText(2004)});
            QVERIFY(e.panel->Commit());
            QCOMPARE(PlacementsOf(e.Page()), c.left);
        }
    }

    // A click on a frame's picture selects it and moves nothing.
    void aClickOnAPictureSelects()
    {
        PageEditor e(3, 3);
        AddObject(e.Page(), "00_0", 4, 2, 2);
        e.Reload();
        const QPoint picture = e.FramePicture(4);
        QTest::mouseMove(e.grid, picture);
        QTest::mouseClick(e.grid, Qt::LeftButton, {}, picture);
        QCOMPARE(e.panel->Grid().Selected(), 4);
        QVERIFY(e.panel->Commit());
        QCOMPARE(PlacementsOf(e.Page()), (Placements{{"00_0", {0, 4, 2, 2}}}));
        QCOMPARE(e.Tool("UnMergeHor")->State(), int(VaButton::StateEnabled));
        QCOMPARE(e.Tool("MergeHor")->State(), int(VaButton::StateDisabled));
    }

    // Copied on the home page, pasted on the next page: 1 x 1 with the copied content.
    void anObjectCopiedOnOnePagePastesIntoAnother()
    {
        PageEditor e(2, 2, {"p0"});
        AddObject(e.Page(), "00_0", 0, 2, 1);
        static_cast<classObjText*>(e.Page().Objects.Find("00_0"))->Text = "Opening hours";
        e.Reload();
        QVERIFY(e.w.window.Context().ObjectClipboard() == nullptr);
        // Off a frame only Paste may be offered, and only once something was copied.
        e.MenuChoice(e.CellPoint(1, 1), Qt::Key_Escape);
        QCOMPARE(e.EnabledItems(), QStringList());

        QTest::mouseMove(e.grid, e.FramePicture(0));
        QTest::mouseClick(e.grid, Qt::RightButton, {}, e.FramePicture(0));
        QMenu* menu = e.ObjectMenu();
        QVERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);  // Copy
        QVERIFY(e.w.window.Context().ObjectClipboard() != nullptr);

        e.w.window.Next();
        QCOMPARE(e.Page().Key, std::string("p0"));
        QTest::mouseClick(e.grid, Qt::RightButton, {}, e.CellPoint(1, 1));
        QCOMPARE(e.EnabledItems(), QStringList{"&Paste"});
        QTest::keyClick(e.ObjectMenu(), Qt::Key_P);
        QVERIFY(e.panel->Commit());
        QCOMPARE(PlacementsOf(e.Page()), (Placements{{"00_0", {0, 3, 1, 1}}}));
        const auto* pasted = static_cast<const classObjText*>(e.Page().Objects.Find("00_0"));
        QCOMPARE(pasted->Text, std::string("Opening hours"));
        QVERIFY(pasted->Filled);
        // The copy stays on the home page.
        QCOMPARE(PlacementsOf(e.Site().HomePage), (Placements{{"00_0", {0, 0, 2, 1}}}));
    }

    // On a 3 x 2 page the last column goes: what starts in it after one question, the
    // two-column object of the first row shortened, the rows renumbered.
    void theLastColumnIsRemovedAfterAQuestion()
    {
        struct Case {
            MessageService::Answer answer;
            int cols;
            Placements left;
        };
        const Placements before = {{"00_0", {0, 0, 2, 1}}, {"00_1", {1, 3, 1, 1}}, {"01_0", {0, 4, 1, 1}}};
        const Case cases[] = {
            {MessageService::Answer::Cancel, 2, before},
            {MessageService::Answer::Ok, 1, {{"00_0", {0, 0, 1, 1}}, {"01_0", {0, 2, 1, 1}}}},
        };
        for (const Case& c : cases) {
            PageEditor e(3, 2);
            AddObject(e.Page(), "00_0", 0, 2, 1);
            AddObject<classObjImage>(e.Page(), "00_1", 3, 1, 1);
            AddObject(e.Page(), "01_0", 4, 1, 1);
            e.Reload();
            e.w.messages.answers = {c.answer};
            QTest::mouseClick(e.Tool("Str_DelCol"), Qt::LeftButton);
            QCOMPARE(e.w.messages.Texts(), std::vector<std::string>{LoadText(1114)});
            QVERIFY(e.panel->Commit());
            QCOMPARE(int(e.Page().Cols), c.cols);
            QCOMPARE(PlacementsOf(e.Page()), c.left);
        }
    }

    // A row inserted after row 1 and removed again through the number dialog.
    void rowsAreInsertedAndRemovedThroughTheNumberDialog()
    {
        PageEditor e(3, 2);
        AddObject(e.Page(), "00_0", 0, 1, 2);  // rows 1 and 2: spans the new row
        AddObject(e.Page(), "01_0", 3, 1, 1);  // row 2
        AddObject(e.Page(), "02_0", 5, 1, 1);  // row 3
        e.Reload();
        e.w.dialogs.numbers = {1};
        QTest::mouseClick(e.Tool("Str_AddRowAt"), Qt::LeftButton);
        QCOMPARE(e.w.dialogs.asked.back(), LoadText(3035) + " | 3 | 1..3");
        QVERIFY(e.panel->Commit());
        QCOMPARE(int(e.Page().Rows), 4);
        QCOMPARE(PlacementsOf(e.Page()),
                 (Placements{{"00_0", {0, 0, 1, 2}}, {"01_0", {0, 5, 1, 1}}, {"02_0", {0, 7, 1, 1}}}));
        QVERIFY(e.grid->findChild<QWidget*>(QStringLiteral("gridScroll"))->isVisible());

        e.w.dialogs.numbers = {2};
        QTest::mouseClick(e.Tool("Str_DelRowAt"), Qt::LeftButton);
        QCOMPARE(e.w.dialogs.asked.back(), LoadText(3036) + " | 4 | 2..4");
        QVERIFY(e.w.messages.shown.empty());  // nothing lies wholly in row 2 now
        QVERIFY(e.panel->Commit());
        QCOMPARE(int(e.Page().Rows), 3);
        QCOMPARE(PlacementsOf(e.Page()),
                 (Placements{{"00_0", {0, 0, 1, 1}}, {"01_0", {0, 3, 1, 1}}, {"02_0", {0, 5, 1, 1}}}));
        QVERIFY(!e.grid->findChild<QWidget*>(QStringLiteral("gridScroll"))->isVisible());

        // Cancelled, the number dialog changes nothing.
        QTest::mouseClick(e.Tool("Str_AddRowAt"), Qt::LeftButton);
        QCOMPARE(int(e.Page().Rows), 3);
    }

    // Placing, moving (cut and paste), extending and deleting with the keyboard alone.
    void theKeyboardAloneLaysOutAPage()
    {
        PageEditor e(2, 3);
        // Tab goes from the toolbar's last button to the grid, then to the Objects list.
        e.Tool("Effect")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(e.Tool("Effect"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(e.grid));
        QCOMPARE(e.grid->accessibleDescription(), QStringLiteral("Row 1, column 1: empty"));
        QTest::keyClick(e.grid, Qt::Key_Right);
        QTest::keyClick(e.grid, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(e.list));

        // Image (the second kind) placed at the grid's cursor cell, row 1 column 2.
        QTest::keyClick(e.list, Qt::Key_Down);
        QTest::keyClick(e.list, Qt::Key_Return);
        QCOMPARE(e.grid->accessibleDescription(), QStringLiteral("Row 1, column 2: Image, selected"));
        // Extended by one column with the toolbar's button, pressed by Space.
        e.Tool("MergeHor")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(e.Tool("MergeHor"), Qt::Key_Space);
        QVERIFY(e.panel->Commit());
        QCOMPARE(PlacementsOf(e.Page()), (Placements{{"00_1", {1, 1, 2, 1}}}));

        // Cut through the menu key, pasted one row down.
        e.grid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(e.grid, Qt::Key_Menu);
        QVERIFY(e.ObjectMenu()->isVisible());
        QTest::keyClick(e.ObjectMenu(), Qt::Key_Down);
        QTest::keyClick(e.ObjectMenu(), Qt::Key_Return);  // Cut
        QVERIFY(e.panel->Commit());
        QCOMPARE(e.Page().Objects.size(), std::size_t(0));
        QTest::keyClick(e.grid, Qt::Key_Down);
        QCOMPARE(e.grid->accessibleDescription(), QStringLiteral("Row 2, column 2: empty"));
        QTest::keyClick(e.grid, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(e.ObjectMenu()->isVisible());
        QTest::keyClick(e.ObjectMenu(), Qt::Key_P);
        QVERIFY(e.panel->Commit());
        QCOMPARE(PlacementsOf(e.Page()), (Placements{{"00_1", {1, 4, 1, 1}}}));
        QVERIFY(e.w.messages.shown.empty());

        // The arrows go from frame to frame; Delete asks first.
        QTest::keyClick(e.grid, Qt::Key_Left);
        QCOMPARE(e.panel->Grid().Selected(), -1);
        QTest::keyClick(e.grid, Qt::Key_Right);
        QCOMPARE(e.panel->Grid().Selected(), 4);
        e.w.messages.answers = {MessageService::Answer::Ok};
        QTest::keyClick(e.grid, Qt::Key_Delete);
        QCOMPARE(e.w.messages.Texts(), std::vector<std::string>{LoadText(2004)});
        QVERIFY(e.panel->Commit());
        QCOMPARE(e.Page().Objects.size(), std::size_t(0));
        QCOMPARE(e.w.window.CurrentPanel(), 7);
    }

    // A page of five rows shows three: the cursor, a drag at the edge and the scroll bar
    // scroll them by whole rows.
    void aLongPageScrollsByWholeRows()
    {
        PageEditor e(5, 2);
        auto* scroll = e.grid->findChild<QScrollBar*>(QStringLiteral("gridScroll"));
        QVERIFY(scroll->isVisible());
        QCOMPARE(scroll->maximum(), 2);
        e.grid->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(e.grid, Qt::Key_Down);
        QCOMPARE(e.panel->Grid().ScrollTop(), 1);
        QCOMPARE(scroll->value(), 1);
        QCOMPARE(e.grid->accessibleDescription(), QStringLiteral("Row 4, column 1: empty"));

        e.DragKind(1, e.CellPoint(3, 1));
        QVERIFY(e.panel->Commit());
        QCOMPARE(PlacementsOf(e.Page()), (Placements{{"00_1", {1, 7, 1, 1}}}));
        QCOMPARE(e.panel->Grid().ScrollTop(), 1);

        // A drag into the blank band above the rows shown scrolls up instead of dropping into
        // the row hidden there.
        const int h = e.panel->Grid().RowHeight();
        const QPoint band = e.grid->ToWidget(QPointF(3000, PageGrid::GRID_TOP + h - 40)).toPoint();
        e.DragKind(0, band);
        QCOMPARE(e.panel->Grid().ScrollTop(), 0);
        QCOMPARE(scroll->value(), 0);
        QVERIFY(e.panel->Commit());
        QCOMPARE(PlacementsOf(e.Page()), (Placements{{"00_1", {1, 7, 1, 1}}}));
        scroll->setValue(2);
        QCOMPARE(e.panel->Grid().ScrollTop(), 2);
    }

    // A drag scrolls one row each time it enters the band below the rows shown, so an object
    // reaches the last rows of a long page.
    void aDragScrollsThroughTheBandBelowTheRows()
    {
        PageEditor e(5, 2);
        const int h = e.panel->Grid().RowHeight();
        // Just under the last row shown, wherever the grid is scrolled to.
        const auto band = [&] {
            const int lastShown = e.panel->Grid().ScrollTop() + PageGrid::VISIBLE_ROWS;
            return e.grid->ToWidget(QPointF(2000, PageGrid::GRID_TOP + lastShown * h)).toPoint() + QPoint(0, 8);
        };
        QTest::mousePress(e.list->viewport(), Qt::LeftButton, {}, e.list->KindCentre(3));
        QTest::mouseMove(e.grid, band());
        QCOMPARE(e.panel->Grid().ScrollTop(), 1);
        QTest::mouseMove(e.grid, band() + QPoint(0, 3));  // still in the band: no more
        QCOMPARE(e.panel->Grid().ScrollTop(), 1);
        QTest::mouseMove(e.grid, e.CellPoint(2, 0));
        QTest::mouseMove(e.grid, band());
        QCOMPARE(e.panel->Grid().ScrollTop(), 2);
        QTest::mouseMove(e.grid, e.CellPoint(4, 0));
        QTest::mouseRelease(e.grid, Qt::LeftButton, {}, e.CellPoint(4, 0));
        QVERIFY(e.panel->Commit());
        QCOMPARE(PlacementsOf(e.Page()), (Placements{{"00_3", {3, 8, 1, 1}}}));
    }

    // A double-click on a frame, Enter on it, or "EditObj" asks for the panel of its kind with
    // the object as the edited one.
    void editingOpensThePanelOfTheKind()
    {
        for (int kind = 0; kind < OBJECT_KIND_COUNT; ++kind) {
            PageEditor e(2, 2);
            e.DragKind(kind, e.CellPoint(1, 0));
            QSignalSpy requested(e.panel, &WizardPanel::PanelRequested);
            const QPoint picture = e.FramePicture(2);
            QTest::mouseMove(e.grid, picture);
            QTest::mouseDClick(e.grid, Qt::LeftButton, {}, picture);
            QCOMPARE(requested.size(), 1);
            QCOMPARE(requested[0][0].toInt(), 50 + kind);
            PageObject* edited = e.w.window.Context().EditedObject();
            QVERIFY(edited != nullptr);
            QCOMPARE(edited, e.Page().Objects.Find("00_" + std::to_string(kind)));
            QCOMPARE(int(edited->Index), 2);
            QCOMPARE(int(edited->ObjType()), kind);
            QCOMPARE(e.w.window.CurrentPanel(), 50 + kind);
            e.w.window.Cancel();
            QCOMPARE(e.w.window.CurrentPanel(), 7);
            QVERIFY(e.w.window.Context().EditedObject() == nullptr);
            // Back on the page, the object just edited is still the selected one.
            QCOMPARE(e.Tool("EditObj")->State(), int(VaButton::StateEnabled));
            QVERIFY(e.grid->accessibleDescription().endsWith(QStringLiteral(", selected")));
        }
    }

    // The cursor stays on the same page of the same document only: another document's home
    // page, with the same key and an object in the same place, starts at the first cell with
    // nothing selected.
    void anotherDocumentStartsAtTheFirstCell()
    {
        PageEditor e(2, 2);
        AddObject<classObjImage>(e.Page(), "00_1", 1, 1, 1);
        e.Reload();
        e.grid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(e.grid, Qt::Key_Right);
        e.Reload();
        QCOMPARE(e.Tool("EditObj")->State(), int(VaButton::StateEnabled));

        auto site = std::make_unique<classSite>();
        site->HomePage.Rows = 2;
        site->HomePage.Cols = 2;
        AddObject<classObjImage>(site->HomePage, "00_1", 1, 1, 1);
        e.w.window.Context().SetSite(std::move(site));
        e.Reload();
        QCOMPARE(e.Tool("EditObj")->State(), int(VaButton::StateDisabled));
        QVERIFY(e.grid->accessibleDescription().startsWith(QStringLiteral("Row 1, column 1:")));
    }

    void editObjAndEnterEditTheSelectedObject()
    {
        PageEditor e(2, 2);
        AddObject<classObjImage>(e.Page(), "00_1", 1, 1, 1);
        e.Reload();
        QSignalSpy requested(e.panel, &WizardPanel::PanelRequested);
        QCOMPARE(e.Tool("EditObj")->State(), int(VaButton::StateDisabled));
        QTest::mouseClick(e.Tool("EditObj"), Qt::LeftButton);
        QCOMPARE(requested.size(), 0);
        QTest::mouseClick(e.grid, Qt::LeftButton, {}, e.FramePicture(1));
        QTest::mouseClick(e.Tool("EditObj"), Qt::LeftButton);
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested[0][0].toInt(), 51);
        QCOMPARE(e.w.window.Context().EditedObject(), e.Page().Objects.Find("00_1"));

        e.Reload();
        e.w.window.Context().SetEditedObject(nullptr);
        e.grid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(e.grid, Qt::Key_Right);
        QTest::keyClick(e.grid, Qt::Key_Return);
        QCOMPARE(requested.size(), 2);
        QCOMPARE(requested[1][0].toInt(), 51);
        QCOMPARE(e.w.window.Context().EditedObject(), e.Page().Objects.Find("00_1"));

        // On a page opened for the first time the cursor stands on the first cell, its object
        // not selected yet: Enter right after tabbing in opens that object.
        PageEditor next(2, 2, {"pg1"});
        classPage* other = next.Site().Pages.Find("pg1");
        QVERIFY(other != nullptr);
        AddObject(*other, "00_0", 0, 1, 1);
        next.w.window.Next();
        QCOMPARE(&next.Page(), other);
        QSignalSpy opened(next.panel, &WizardPanel::PanelRequested);
        next.grid->setFocus(Qt::TabFocusReason);
        QCOMPARE(next.Tool("EditObj")->State(), int(VaButton::StateDisabled));
        QTest::keyClick(next.grid, Qt::Key_Return);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0][0].toInt(), 50);
        QCOMPARE(next.w.window.Context().EditedObject(), other->Objects.Find("00_0"));
    }

    // The cell aspect dialog changes the object only when confirmed.
    void theCellAspectIsSetThroughItsDialog()
    {
        PageEditor e(2, 2);
        AddObject(e.Page(), "00_0", 0, 1, 1);
        e.Reload();
        QTest::mouseClick(e.grid, Qt::LeftButton, {}, e.FramePicture(0));
        PageObject* object = e.Page().Objects.Find("00_0");
        object->ReBuild = false;
        QTest::mouseClick(e.Tool("Aspect"), Qt::LeftButton);  // cancelled
        QVERIFY(!object->ReBuild);
        classAspect aspect;
        aspect.BorderWidth = 4;
        e.w.dialogs.aspects = {aspect};
        QTest::mouseClick(e.Tool("Aspect"), Qt::LeftButton);
        QVERIFY(object->ReBuild);
        QCOMPARE(object->Aspect.BorderWidth, aspect.BorderWidth);
    }

    // The alignment menu marks the object's positions; a choice moves the mark in its group.
    void theAlignmentMenuSetsThePositions()
    {
        PageEditor e(2, 2);
        AddObject(e.Page(), "00_0", 0, 1, 1);
        PageObject* object = e.Page().Objects.Find("00_0");
        object->AlignVertical = 0;
        object->AlignHorizontal = 2;
        e.Reload();
        QTest::mouseClick(e.grid, Qt::LeftButton, {}, e.FramePicture(0));
        QTest::mouseClick(e.Tool("AlignObj"), Qt::LeftButton);
        auto* menu = e.panel->findChild<QMenu*>(QStringLiteral("alignMenu"));
        QVERIFY(menu->isVisible());
        QStringList checked;
        for (QAction* action : menu->actions())
            if (action->isChecked())
                checked << action->text();
        QCOMPARE(checked, (QStringList{QStringLiteral("&Top"), QStringLiteral("&Right")}));
        QTest::keyClick(menu, Qt::Key_B);  // &Bottom
        QVERIFY(!menu->isVisible());
        QCOMPARE(int(object->AlignVertical), 2);
        QCOMPARE(int(object->AlignHorizontal), 2);
    }

    // The seven kinds are told apart by their pictures, drawn at the screen's pixel ratio; the
    // toolbar has a picture for every button and a faint one for a disabled button.
    void thePicturesAreDistinctAndDrawnAtThePixelRatio()
    {
        std::vector<QImage> kinds;
        for (int kind = 0; kind < OBJECT_KIND_COUNT; ++kind) {
            const QPixmap picture = ObjectKindPicture(kind, 48, 2.0);
            QCOMPARE(picture.size(), QSize(96, 96));
            QCOMPARE(picture.devicePixelRatio(), 2.0);
            QCOMPARE(ObjectKindCaption(kind).isEmpty(), false);
            kinds.push_back(picture.toImage());
        }
        for (std::size_t a = 0; a < kinds.size(); ++a)
            for (std::size_t b = a + 1; b < kinds.size(); ++b)
                QVERIFY2(kinds[a] != kinds[b], qPrintable(QStringLiteral("kinds %1 and %2").arg(a).arg(b)));
        QCOMPARE(ObjectKindCaption(7), QString());

        const char* const names[] = {"EditObj",    "Aspect",     "AlignObj",     "MergeHor",     "UnMergeHor",
                                     "MergeVer",   "UnMergeVer", "Str_AddRowAt", "Str_DelRowAt", "Str_AddCol",
                                     "Str_DelCol", "EffectOn",   "EffectOff"};
        std::vector<QImage> tools;
        for (const char* name : names) {
            const QPixmap enabled = ToolbarPicture(QString::fromLatin1(name), true, 2.0);
            QCOMPARE(enabled.size(), QSize(40, 40));
            QVERIFY2(enabled.toImage() != ToolbarPicture(QString::fromLatin1(name), false, 2.0).toImage(), name);
            tools.push_back(enabled.toImage());
        }
        for (std::size_t a = 0; a < tools.size(); ++a)
            for (std::size_t b = a + 1; b < tools.size(); ++b)
                QVERIFY2(tools[a] != tools[b], names[a]);
        QVERIFY(ToolbarPicture(QStringLiteral("Effect"), true, 1.0).isNull());
    }

    void thePageTransitionButtonShowsWhetherThePageHasOne()
    {
        struct Case {
            std::int16_t effect;
            const char* picture;
        };
        for (const Case c : {Case{0, "EffectOff"}, Case{7, "EffectOn"}}) {
            PageEditor e;
            e.Page().MainEffect = c.effect;
            e.Reload();
            VaButton* effect = e.Tool("Effect");
            QCOMPARE(effect->toolTip(), QStringLiteral("Page Transition"));
            QCOMPARE(effect->ImageUp().toImage(),
                     ToolbarPicture(QString::fromLatin1(c.picture), true, effect->devicePixelRatioF()).toImage());
            QVERIFY(e.panel->CurrentPageLine().startsWith(QStringLiteral("Current page: ")));
            QTest::mouseClick(effect, Qt::LeftButton);
            QCOMPARE(e.w.window.CurrentPanel(), 70);
        }
    }
};

QTEST_MAIN(PagePanelTest)
#include "PagePanelTest.moc"
