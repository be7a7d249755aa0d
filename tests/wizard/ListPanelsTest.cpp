// Panels 55 and 56, the picture lists of an image browser and a slide show, driven offscreen
// through the main window with real mouse and key events.

#include "WizardFixture.h"

#include "controls/VaButton.h"
#include "document/classPage.h"
#include "objects/classObjBrowser.h"
#include "objects/classObjSlideShow.h"
#include "wizard/panels/ListPanels.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTreeWidget>

using namespace pagestead;
using namespace pagestead::test;

namespace {

// Pictures of distinct colours and sizes made in a temporary folder.
struct Pictures {
    QTemporaryDir dir;

    std::string Make(const char* name, QColor colour, QSize size = QSize(80, 60)) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(QLatin1String(name));
        if (!image.save(path))
            qFatal("cannot write %s", name);
        return path.toStdString();
    }
    // A file with a picture's name that holds no picture.
    std::string Broken(const char* name) const
    {
        const QString path = dir.filePath(QLatin1String(name));
        std::ofstream(path.toStdString()) << "not a picture";
        return path.toStdString();
    }
};

// A new project whose home page holds one object of the kind, opened on its panel with the
// window shown.
struct ListEditor {
    WizardUnderTest w;
    PageObject* object = nullptr;
    ListPanel* panel = nullptr;

    explicit ListEditor(std::unique_ptr<PageObject> made)
    {
        w.window.show();
        if (!QTest::qWaitForWindowExposed(&w.window))
            qFatal("the window is not shown");
        w.window.Next();  // 1
        w.window.Next();  // 2: the project exists
        const int kind = made->ObjType();
        made->Key = "00_" + std::to_string(kind);
        made->HTMLCode = "<P>cached</P>";
        made->ReBuild = false;
        object = made.get();
        const std::string key = made->Key;
        w.window.Context().CurrentPage().Objects.Add(key, std::move(made));
        w.window.Context().SetEditedObject(object);
        w.window.ShowPanel(50 + kind);
        panel = static_cast<ListPanel*>(w.window.Panel(50 + kind));
    }

    classObjBrowser& Browser() { return static_cast<classObjBrowser&>(*object); }
    classObjSlideShow& SlideShow() { return static_cast<classObjSlideShow&>(*object); }

    VaButton* Button(const char* name) const { return panel->findChild<VaButton*>(QLatin1String(name)); }
    void Click(const char* name) const { QTest::mouseClick(Button(name), Qt::LeftButton); }

    // Every row as its columns joined by " | ".
    QStringList Rows() const
    {
        QStringList rows;
        QTreeWidget* list = panel->List();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                cells << list->topLevelItem(i)->text(c);
            rows << cells.join(QStringLiteral(" | "));
        }
        return rows;
    }
    int SelectedRow() const
    {
        const auto selected = panel->List()->selectedItems();
        return selected.isEmpty() ? -1 : panel->List()->indexOfTopLevelItem(selected.first());
    }
    // Which of Delete, Move up, Move down (and Cels options on 55) take input and look so:
    // "DUdC" with "-" for a disabled one, "?" for one whose look and input disagree.
    QString Enabled() const
    {
        const auto mark = [](const VaButton* button, char on) {
            const bool looksOn = button->State() != VaButton::StateDisabled;
            return button->Enabled() != looksOn ? '?' : (looksOn ? on : '-');
        };
        QString state;
        state += mark(Button("Delete"), 'D');
        state += mark(Button("MoveUp"), 'U');
        state += mark(Button("MoveDown"), 'd');
        if (VaButton* options = Button("CelOptions"))
            state += mark(options, 'C');
        return state;
    }
    QColor PreviewCentre() const
    {
        QWidget* preview = panel->Preview();
        return preview->grab().toImage().pixelColor(preview->width() / 2, preview->height() / 2);
    }
};

classListItem Item(const std::string& path, const std::string& title, const std::string& description)
{
    classListItem item;
    item.FileName = path;
    item.Title = title;
    item.Description = description;
    return item;
}

bool Near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

}  // namespace

class ListPanelsTest : public QObject {
    Q_OBJECT

private slots:
    // The rows show name, path, title and description; the first row is selected with the
    // focus on the list, and the buttons and the preview follow the selection as the keys
    // move it.
    void theGalleryListFollowsTheSelection()
    {
        Pictures pictures;
        const std::string red = pictures.Make("Red Photo.jpg", Qt::red);
        const std::string green = pictures.Make("green.bmp", Qt::green);
        const std::string blue = pictures.Make("blue.jpg", Qt::blue, QSize(30, 90));
        auto browser = std::make_unique<classObjBrowser>();
        browser->ListItem = {Item(red, "Sunset", "Over the bay"), Item(green, "", "Lawn\r\nin spring"),
                             Item(blue, "Sky", "")};
        ListEditor e(std::move(browser));
        const QString dir = pictures.dir.path();
        QCOMPARE(e.Rows(), QStringList({
                               "Red Photo.jpg | " + dir + "/Red Photo.jpg | Sunset | Over the bay",
                               "green.bmp | " + dir + "/green.bmp |  | Lawn in spring",
                               "blue.jpg | " + dir + "/blue.jpg | Sky | ",
                           }));
        QVERIFY(e.panel->List()->hasFocus());

        struct Expected {
            int row;
            QString enabled;
            QColor colour;
        };
        const Expected steps[] = {{0, "D-dC", Qt::red}, {1, "DUdC", Qt::green}, {2, "DU-C", Qt::blue}};
        for (const Expected& step : steps) {
            if (step.row > 0)
                QTest::keyClick(e.panel->List(), Qt::Key_Down);
            QCOMPARE(e.SelectedRow(), step.row);
            QCOMPARE(e.Enabled(), step.enabled);
            QCOMPARE(e.panel->Preview()->ShownPath().toStdString(), e.Browser().ListItem[step.row].FileName);
            QVERIFY2(Near(e.PreviewCentre(), step.colour), qPrintable(e.PreviewCentre().name()));
        }
        QVERIFY(e.w.messages.shown.empty());
    }

    // "Add..." appends every chosen file and selects the last one; Ok stores the list in
    // order. A cancelled choice changes nothing, not even the cached HTML.
    void addAppendsSeveralFilesAtOnce()
    {
        Pictures pictures;
        const std::string first = pictures.Make("first.jpg", Qt::yellow);
        const std::string second = pictures.Make("second.bmp", Qt::cyan);
        const std::string third = pictures.Make("third.jpg", Qt::magenta);
        auto show = std::make_unique<classObjSlideShow>();
        show->Images = {first};
        ListEditor e(std::move(show));
        QCOMPARE(e.panel->List()->columnCount(), 2);
        QVERIFY(!e.Button("CelOptions"));

        e.Click("Add");  // cancelled
        QCOMPARE(e.Rows().size(), 1);
        QCOMPARE(e.object->HTMLCode, std::string("<P>cached</P>"));

        e.w.dialogs.asked.clear();
        e.w.dialogs.fileLists.push_back({second, third});
        e.Click("Add");
        QCOMPARE(e.w.dialogs.asked, std::vector<std::string>({"Image to be inserted in this page | All graphic files "
                                                              "(*.bmp;*.dib;*.jpg;*.gif)|*.bmp;*.dib;*.jpg;*.gif"}));
        QCOMPARE(e.Rows().size(), 3);
        QCOMPARE(e.SelectedRow(), 2);
        QCOMPARE(e.Enabled(), QStringLiteral("DU-"));
        QVERIFY(Near(e.PreviewCentre(), Qt::magenta));
        QCOMPARE(e.object->HTMLCode, std::string());
        QCOMPARE(e.SlideShow().Images, std::vector<std::string>({first}));  // not before Ok

        e.w.window.Ok();
        QCOMPARE(e.w.window.CurrentPanel(), 7);
        QCOMPARE(e.SlideShow().Images, std::vector<std::string>({first, second, third}));
        QVERIFY(e.object->Filled);
        QVERIFY(e.object->ReBuild);
    }

    // Move up is disabled on the first row and Move down on the last; a move keeps the row
    // selected; Delete selects the first row, and deleting the only row empties the preview
    // and disables all four buttons. Ok then leaves the object empty and not filled.
    void theButtonsAtTheEndsOfTheList()
    {
        Pictures pictures;
        const std::vector<std::string> all = {pictures.Make("a.jpg", Qt::red), pictures.Make("b.jpg", Qt::green),
                                              pictures.Make("c.jpg", Qt::blue)};
        auto show = std::make_unique<classObjSlideShow>();
        show->Images = all;
        show->Filled = true;
        ListEditor e(std::move(show));

        e.Click("MoveUp");  // disabled on the first row
        QCOMPARE(e.Rows().first(), QStringLiteral("a.jpg | ") + pictures.dir.path() + "/a.jpg");
        QCOMPARE(e.object->HTMLCode, std::string("<P>cached</P>"));

        e.Click("MoveDown");
        QCOMPARE(e.SelectedRow(), 1);
        QCOMPARE(e.object->HTMLCode, std::string());
        e.Click("MoveDown");
        QCOMPARE(e.SelectedRow(), 2);
        QCOMPARE(e.Enabled(), QStringLiteral("DU-"));
        e.Click("MoveDown");  // disabled on the last row
        QCOMPARE(e.SelectedRow(), 2);
        e.Click("MoveUp");
        QCOMPARE(e.SelectedRow(), 1);

        e.Click("Delete");  // b, a, c -> b, c
        QCOMPARE(e.SelectedRow(), 0);
        QCOMPARE(e.Rows().size(), 2);
        e.Click("Delete");
        QCOMPARE(e.Enabled(), QStringLiteral("D--"));
        QVERIFY(e.panel->Preview()->HasPicture());
        e.Click("Delete");
        QCOMPARE(e.Rows(), QStringList());
        QCOMPARE(e.Enabled(), QStringLiteral("---"));
        QVERIFY(!e.panel->Preview()->HasPicture());
        QVERIFY(e.panel->Preview()->ShownPath().isEmpty());

        e.w.window.Ok();
        QCOMPARE(e.SlideShow().Images, std::vector<std::string>());
        QVERIFY(!e.object->Filled);
    }

    // The order of the rows after the moves and the titles and descriptions from the cell
    // options dialog are what Ok stores; each entry keeps the link it was read with.
    void okCommitsTheGalleryEntries()
    {
        Pictures pictures;
        const std::string one = pictures.Make("one.jpg", Qt::red);
        const std::string two = pictures.Make("two.jpg", Qt::green);
        auto browser = std::make_unique<classObjBrowser>();
        browser->ListItem = {Item(one, "One", "First"), Item(two, "Two", "Second")};
        browser->ListItem[1].Link.Action = 3;
        browser->ListItem[1].Link.Data = "https://example.org/";
        browser->CreatePopUp = true;
        ListEditor e(std::move(browser));
        std::vector<std::string> offered;
        e.w.dialogs.editCellOptions = [&](std::string& title, std::string& description, bool enabled) {
            offered.push_back(title + "/" + description + "/" + (enabled ? "enabled" : "disabled"));
            title = "Renamed";
            description = "Line one\r\nLine two";
            return true;
        };

        QTest::keyClick(e.panel->List(), Qt::Key_Down);
        e.Click("MoveUp");
        e.Click("CelOptions");
        QCOMPARE(offered, std::vector<std::string>({"Two/Second/enabled"}));
        QCOMPARE(e.Rows().first(),
                 QStringLiteral("two.jpg | ") + pictures.dir.path() + "/two.jpg | Renamed | Line one Line two");
        QCOMPARE(e.object->HTMLCode, std::string());

        classListItem renamed = Item(two, "Renamed", "Line one\r\nLine two");
        renamed.Link = e.Browser().ListItem[1].Link;
        const std::vector<classListItem> expected = {renamed, Item(one, "One", "First")};
        e.w.window.Ok();
        QCOMPARE(e.w.window.CurrentPanel(), 7);
        QVERIFY(e.Browser().ListItem == expected);
        QVERIFY(e.object->Filled);
        QVERIFY(e.object->ReBuild);
    }

    // The cell options dialog offers the description only when the gallery makes pop-ups;
    // when it is cancelled the row and the cached HTML stay.
    void cellOptionsFollowThePopUpSetting()
    {
        Pictures pictures;
        auto browser = std::make_unique<classObjBrowser>();
        browser->ListItem = {Item(pictures.Make("p.jpg", Qt::red), "Title", "Text")};
        ListEditor e(std::move(browser));
        bool offeredDescription = true;
        e.w.dialogs.editCellOptions = [&](std::string& title, std::string&, bool enabled) {
            offeredDescription = enabled;
            title = "Changed";
            return false;
        };
        e.Click("CelOptions");
        QVERIFY(!offeredDescription);
        QCOMPARE(e.Rows().first().section(QStringLiteral(" | "), 2), QStringLiteral("Title | Text"));
        QCOMPARE(e.object->HTMLCode, std::string("<P>cached</P>"));
    }

    // Cancel drops what the list buttons did, while what the settings dialog confirmed stays
    // in the object, and the cached HTML stays dropped.
    void cancelKeepsOnlyWhatTheDialogsWrote()
    {
        Pictures pictures;
        const std::string one = pictures.Make("one.jpg", Qt::red);
        auto browser = std::make_unique<classObjBrowser>();
        browser->ListItem = {Item(one, "One", "")};
        ListEditor e(std::move(browser));
        const std::vector<classListItem> before = e.Browser().ListItem;
        e.w.dialogs.editImageBrowser = [](classObjBrowser& settings) {
            settings.ImagePerRow = 7;
            return true;
        };
        e.w.dialogs.fileLists.push_back({pictures.Make("two.jpg", Qt::green)});
        e.Click("Add");
        e.Click("Settings");
        e.Click("Delete");
        e.w.window.Cancel();
        QCOMPARE(e.w.window.CurrentPanel(), 7);
        QVERIFY(e.Browser().ListItem == before);
        QCOMPARE(int(e.Browser().ImagePerRow), 7);
        QCOMPARE(e.object->HTMLCode, std::string());
        QVERIFY(!e.object->ReBuild);
    }

    // A settings dialog that is cancelled leaves the cached HTML; one that is confirmed drops
    // it; both panels reach their own dialog.
    void settingsDropTheCachedHtmlOnlyWhenConfirmed()
    {
        for (const bool confirmed : {false, true}) {
            ListEditor e(std::make_unique<classObjSlideShow>());
            QCOMPARE(e.Enabled(), QStringLiteral("---"));
            int asked = 0;
            e.w.dialogs.editSlideShow = [&](classObjSlideShow& show) {
                ++asked;
                show.Effect = 12;
                return confirmed;
            };
            e.Click("Settings");
            QCOMPARE(asked, 1);
            QCOMPARE(e.object->HTMLCode, confirmed ? std::string() : std::string("<P>cached</P>"));
        }
    }

    // Every button of the panel is named for assistive technology and reached with Tab; Space
    // presses the one that has the focus.
    void theKeyboardAloneWorksTheList()
    {
        Pictures pictures;
        auto browser = std::make_unique<classObjBrowser>();
        browser->ListItem = {Item(pictures.Make("a.jpg", Qt::red), "", ""),
                             Item(pictures.Make("b.jpg", Qt::green), "", "")};
        ListEditor e(std::move(browser));
        QTest::keyClick(e.panel->List(), Qt::Key_Down);
        const QStringList names = {"Add", "Delete", "MoveUp", "MoveDown", "CelOptions", "Settings"};
        const QStringList captions = {"Add...", "Delete", "Move up", "Move down", "Cels options...", "Settings..."};
        QStringList reached;
        VaButton* deleteButton = nullptr;
        for (int i = 0; i < 30 && !deleteButton; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (auto* button = qobject_cast<VaButton*>(QApplication::focusWidget())) {
                if (names.contains(button->objectName()))
                    reached << button->objectName();
                if (button->objectName() == QLatin1String("Delete"))
                    deleteButton = button;
            }
        }
        QCOMPARE(reached, QStringList({"Add", "Delete"}));
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(QAccessible::queryAccessibleInterface(e.Button(names[i].toLatin1().constData()))
                         ->text(QAccessible::Name),
                     captions[i]);
        QVERIFY(deleteButton);
        QTest::keyClick(deleteButton, Qt::Key_Space);
        QCOMPARE(e.Rows().size(), 1);
        QCOMPARE(e.Rows().first().section(QStringLiteral(" | "), 0, 0), QStringLiteral("a.jpg"));
        for (int i = 0; i < 30 && QApplication::focusWidget() != e.Button("Settings"); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), e.Button("Settings"));
        QTest::keyClick(e.Button("Settings"), Qt::Key_Space);
        QCOMPARE(e.object->HTMLCode, std::string());  // the list button emptied it before
    }

    // The picture last shown is not read again for the same path (the file may be gone by
    // then); a file that holds no picture, or none at all, is reported with a warning and
    // leaves the preview empty.
    void thePreviewRemembersAndReportsFailures()
    {
        Pictures pictures;
        const std::string kept = pictures.Make("kept.jpg", Qt::blue);
        const std::string broken = pictures.Broken("broken.jpg");
        const std::string missing = pictures.dir.filePath(QStringLiteral("gone.bmp")).toStdString();
        auto show = std::make_unique<classObjSlideShow>();
        show->Images = {kept, kept, broken, missing};
        ListEditor e(std::move(show));
        QVERIFY(Near(e.PreviewCentre(), Qt::blue));
        QVERIFY(QFile::remove(QString::fromStdString(kept)));

        QTest::keyClick(e.panel->List(), Qt::Key_Down);
        QVERIFY(e.w.messages.shown.empty());
        QVERIFY(Near(e.PreviewCentre(), Qt::blue));

        QTest::keyClick(e.panel->List(), Qt::Key_Down);
        QVERIFY(!e.panel->Preview()->HasPicture());
        QTest::keyClick(e.panel->List(), Qt::Key_Down);
        QVERIFY(!e.panel->Preview()->HasPicture());
        QCOMPARE(e.w.messages.TextsWithIcons(),
                 std::vector<std::string>({
                     "warning: " + broken + "\r\rError loading file. Error: 481 (Invalid picture).",
                     "warning: " + missing + "\r\rError loading file. Error: 53 (No such file or directory).",
                 }));
        QCOMPARE(e.Enabled(), QStringLiteral("DU-"));
    }
};

QTEST_MAIN(ListPanelsTest)
#include "ListPanelsTest.moc"
