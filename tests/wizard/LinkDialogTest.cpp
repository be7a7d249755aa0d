// The "Insert link" dialog driven offscreen through real key and mouse events: each action's
// fields and the Data they give, the checks on Ok, Cancel, the tool-tip options and the page
// picker.

#include "support/AnsweringDialogs.h"
#include "support/RecordingMessages.h"

#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/classObjSlideShow.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"
#include "wizard/QtWizardDialogs.h"
#include "wizard/dialogs/LinkDialog.h"
#include "wizard/dialogs/PagePicker.h"
#include "wizard/panels/SiteMapTreeView.h"
#include "wizard/widgets/ColourButton.h"
#include "wizard/widgets/NumberBox.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <deque>
#include <functional>
#include <memory>

using namespace pagestead;
using namespace pagestead::test;

namespace {

void AddPage(classSite& site, const std::string& key, const std::string& parent, int index, bool page,
             const std::string& title, int slideShow = 0)
{
    auto record = std::make_unique<classPage>();
    record->Key = key;
    record->Parent = parent;
    record->Index = static_cast<std::int16_t>(index);
    record->Title = title;
    record->Child = page;
    // slideShow: 1 a slide show in a window, 2 one that may run in full screen.
    if (slideShow) {
        std::unique_ptr<PageObject> object = classPage::CreateNewObject(6);
        dynamic_cast<classObjSlideShow&>(*object).EnableFullScreen = slideShow == 2;
        object->Key = "0_00";
        record->Objects.Add("0_00", std::move(object));
    }
    site.Pages.Add(key, std::move(record));
}

// News, a level Shop holding Prices (a full-screen slide show) and Gallery (a slide show in
// its window only), and Tour (a full-screen slide show).
std::unique_ptr<classSite> SampleSite()
{
    auto site = std::make_unique<classSite>();
    AddPage(*site, "pg000", "Menu", 0, true, "News");
    AddPage(*site, "lv000", "Menu", 1, false, "Shop");
    AddPage(*site, "pg001", "lv000", 2, true, "Prices", 2);
    AddPage(*site, "pg002", "lv000", 3, true, "Gallery", 1);
    AddPage(*site, "pg003", "Menu", 4, true, "Tour", 2);
    return site;
}

// A link whose tool-tip fields all differ from their defaults.
classLink TippedLink(int action, const std::string& data)
{
    classLink link;
    link.Action = action;
    link.Data = data;
    link.Id = 3;
    link.Description = "First\r\nSecond";
    link.BackgColor = 0x112233;
    link.TextColor = 0x445566;
    link.BorderColor = 0x778899;
    link.DoFade = false;
    link.TextSize = 0;
    return link;
}

// Every field of a link on one line, so that a failed comparison shows the difference.
QString Describe(const classLink& link)
{
    return QStringLiteral("%1 [%2] id %3 tip [%4] %5 %6 %7 fade %8 size %9")
        .arg(link.Action)
        .arg(QString::fromStdString(link.Data))
        .arg(link.Id)
        .arg(QString::fromStdString(link.Description))
        .arg(link.BackgColor, 0, 16)
        .arg(link.TextColor, 0, 16)
        .arg(link.BorderColor, 0, 16)
        .arg(link.DoFade)
        .arg(link.TextSize);
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The dialog over the fakes, shown and active as the user meets it.
struct DialogUnderTest {
    std::unique_ptr<classSite> site = SampleSite();
    AnsweringDialogs dialogs;
    RecordingMessages messages;
    std::unique_ptr<LinkDialog> dialog;

    explicit DialogUnderTest(const classLink& link, bool enableTip = false)
    {
        dialog = std::make_unique<LinkDialog>(*site, link, enableTip, dialogs, messages);
        dialog->show();
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qFatal("the link dialog did not become active");
    }

    template <class T>
    T* Get(const char* name)
    {
        return Field<T>(*dialog, name);
    }

    // Chooses the action in the list with the keyboard.
    void ChooseAction(int action)
    {
        auto* list = Get<QListWidget>("actions");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 1; i < action; ++i)
            QTest::keyClick(list, Qt::Key_Down);
    }

    // Replaces the text of a box by what is typed.
    void Type(const char* name, const QString& text)
    {
        QWidget* box = Get<QWidget>(name);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // Clicks a button; an option or a check box on its mark, since its row may be wider than
    // its caption.
    void Click(const char* name)
    {
        QWidget* button = Get<QWidget>(name);
        const bool marked = button->inherits("QCheckBox") || button->inherits("QRadioButton");
        QTest::mouseClick(button, Qt::LeftButton, {}, marked ? QPoint(6, button->height() / 2) : QPoint());
    }
    void Ok() { Click("ok"); }
};

using Fill = std::function<void(DialogUnderTest&)>;

}  // namespace

class LinkDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // Each action chosen and filled in by the user gives its Data; the Id and the tool-tip
    // stay as they were when the options are not offered.
    void actionsGiveTheirData()
    {
        struct Case {
            int action;
            Fill fill;
            std::string data;
        };
        const std::vector<Case> cases = {
            {1, [](DialogUnderTest&) {}, ""},
            {3,
             [](DialogUnderTest& t) {
                 // A file whose name ends in blanks keeps them.
                 t.dialogs.files.push_back("/home/ann/report final.pdf  ");
                 t.Click("chooseFile");
                 t.Click("fileNew");
             },
             "/home/ann/report final.pdf  |1|500|500|1"},
            {3,
             [](DialogUnderTest& t) {
                 t.dialogs.files.push_back("/home/ann/photo.jpg");
                 t.Click("chooseFile");
                 t.Click("filePopUp");
                 t.Type("popUpWidth", "1500");  // beyond the range: the widest
                 t.Type("popUpHeight", "250");
                 t.Click("scrollBars");
             },
             "/home/ann/photo.jpg|2|1280|250|0"},
            {4,
             [](DialogUnderTest& t) {
                 t.Type("url", "  https://example.org/a b  ");
                 t.Click("urlNew");
             },
             "https://example.org/a b|1"},
            {4,
             [](DialogUnderTest& t) {
                 t.Type("url", "http://example.org");
                 t.Click("urlSame");  // the link opened on a new window
             },
             "http://example.org|0"},
            // The e-mail box drops the blanks and commas typed into it.
            {5, [](DialogUnderTest& t) { t.Type("email", " ann@site, .org"); }, "ann@site.org"},
            {6, [](DialogUnderTest&) {}, ""},
            {7,
             [](DialogUnderTest& t) {
                 t.Type("favouriteUrl", "http://site.org");
                 t.Type("favouriteTitle", "It's|ours");
             },
             "http://site.org|It'sours"},
            {8, [](DialogUnderTest& t) { t.Type("alert", "It's <done>"); }, "It's <done>"},
            {9,
             [](DialogUnderTest& t) {
                 auto* list = t.Get<QComboBox>("slideShow");
                 list->setFocus();
                 QTest::keyClick(list, Qt::Key_Down);
                 QTest::keyClick(list, Qt::Key_Down);
             },
             "pg003"},
        };
        for (const Case& c : cases) {
            const classLink before = TippedLink(4, "http://old.org|1");
            DialogUnderTest t(before);
            t.ChooseAction(c.action);
            c.fill(t);
            t.Ok();
            QCOMPARE(t.messages.Texts(), std::vector<std::string>());
            QCOMPARE(t.dialog->result(), int(QDialog::Accepted));
            classLink expected = before;
            expected.Action = c.action;
            expected.Data = c.data;
            QCOMPARE(t.dialog->Link().Action, c.action);
            QCOMPARE(Text(t.dialog->Link().Data), Text(c.data));
            QCOMPARE(Describe(t.dialog->Link()), Describe(expected));
        }
    }

    // The file dialog's title and filter; a cancelled one keeps the file, and a name the link
    // could not store ("|" separates its fields) is refused with a word why.
    void fileChoice()
    {
        DialogUnderTest t(TippedLink(3, "/srv/a.pdf|0|0|0|1"));
        t.Click("chooseFile");
        QCOMPARE(t.dialogs.asked, std::vector<std::string>{"File to be linked | All files (*.*)|*.*"});
        QCOMPARE(t.Get<QLineEdit>("file")->text(), QStringLiteral("/srv/a.pdf"));
        t.dialogs.files.push_back("/srv/a|b.pdf");
        t.Click("chooseFile");
        QCOMPARE(t.Get<QLineEdit>("file")->text(), QStringLiteral("/srv/a.pdf"));
        QCOMPARE(t.messages.shown.size(), std::size_t(1));
        QCOMPARE(t.messages.shown[0].icon, MessageService::Icon::Warning);
    }

    // Ok refuses what is missing with its message and the exclamation icon; the dialog stays
    // open and the link is untouched.
    void okChecksTheChosenAction()
    {
        struct Case {
            const char* name;
            int action;
            Fill fill;
            int text;
        };
        const std::vector<Case> cases = {
            {"no page", 2, [](DialogUnderTest&) {}, 1103},
            {"no file", 3, [](DialogUnderTest&) {}, 1101},
            {"preset address", 4, [](DialogUnderTest&) {}, 1100},
            {"address of blanks and scheme", 4, [](DialogUnderTest& t) { t.Type("url", "  http://  "); }, 1100},
            {"secure scheme alone", 4, [](DialogUnderTest& t) { t.Type("url", "https://"); }, 1100},
            {"other scheme", 4, [](DialogUnderTest& t) { t.Type("url", "ftp://site.org"); }, 1105},
            {"no scheme", 4, [](DialogUnderTest& t) { t.Type("url", "www.site.org"); }, 1105},
            {"empty address", 4, [](DialogUnderTest& t) { t.Type("url", ""); }, 1105},
            {"no e-mail", 5, [](DialogUnderTest&) {}, 1102},
            {"e-mail without dot", 5, [](DialogUnderTest& t) { t.Type("email", "ann@site"); }, 1102},
            {"e-mail ending in dot", 5, [](DialogUnderTest& t) { t.Type("email", "ann@site.org."); }, 1102},
            {"two at signs", 5, [](DialogUnderTest& t) { t.Type("email", "a@b@site.org"); }, 1102},
            {"no title", 7, [](DialogUnderTest&) {}, 1104},
            // "|" would split the title: it cannot be typed, and a title of it alone is none.
            {"title of field separators", 7, [](DialogUnderTest& t) { t.Type("favouriteTitle", "||"); }, 1104},
            {"blank title", 7, [](DialogUnderTest& t) { t.Type("favouriteTitle", "   "); }, 1104},
            {"no favourite address", 7,
             [](DialogUnderTest& t) {
                 t.Type("favouriteUrl", "  ");
                 t.Type("favouriteTitle", "Ours");
             },
             1104},
            {"blank alert", 8, [](DialogUnderTest& t) { t.Type("alert", "   "); }, 1106},
            {"no slide show", 9, [](DialogUnderTest&) {}, 1116},
        };
        for (const Case& c : cases) {
            const classLink before = TippedLink(1, "");
            DialogUnderTest t(before);
            t.ChooseAction(c.action);
            c.fill(t);
            t.Ok();
            QVERIFY2(t.dialog->isVisible(), c.name);
            QCOMPARE(t.messages.TextsWithIcons(), std::vector<std::string>{"warning: " + LoadText(c.text)});
            QCOMPARE(Describe(t.dialog->Link()), Describe(before));
        }
    }

    // The dialog opens on the link: its action chosen, the fields of Data in the panel; Ok
    // without a change gives the same Data back.
    void opensOnTheLink()
    {
        struct Case {
            int action;
            std::string data;
            std::function<void(DialogUnderTest&)> check;
            std::string after = {};  // Data after Ok, when it differs
        };
        const std::vector<Case> cases = {
            {2, "Menu\\Shop\\Prices|pg001|1",
             [](DialogUnderTest& t) {
                 QCOMPARE(t.Get<QLineEdit>("pagePath")->text(), QStringLiteral("Menu\\Shop\\Prices"));
                 QVERIFY(t.Get<QLineEdit>("pagePath")->isReadOnly());
                 QVERIFY(t.Get<QRadioButton>("pageNew")->isChecked());
             }},
            {3, "/srv/photo.jpg|2|640|0|0",
             [](DialogUnderTest& t) {
                 QCOMPARE(t.Get<QLineEdit>("file")->text(), QStringLiteral("/srv/photo.jpg"));
                 QVERIFY(t.Get<QRadioButton>("filePopUp")->isChecked());
                 QCOMPARE(t.Get<NumberBox>("popUpWidth")->Value(), 640);
                 QCOMPARE(t.Get<NumberBox>("popUpHeight")->Value(), 500);  // a stored 0
                 QVERIFY(t.Get<NumberBox>("popUpWidth")->isEnabled());
                 QVERIFY(!t.Get<QCheckBox>("scrollBars")->isChecked());
             },
             "/srv/photo.jpg|2|640|500|0"},
            {3, "/srv/a.pdf|0|640|480|1",
             [](DialogUnderTest& t) {
                 QVERIFY(t.Get<QRadioButton>("fileSame")->isChecked());
                 QVERIFY(!t.Get<NumberBox>("popUpWidth")->isEnabled());
                 QVERIFY(!t.Get<NumberBox>("popUpHeight")->isEnabled());
                 QVERIFY(!t.Get<QCheckBox>("scrollBars")->isEnabled());
                 // Choosing the pop-up window enables its sizes.
                 t.Click("filePopUp");
                 QVERIFY(t.Get<NumberBox>("popUpWidth")->isEnabled());
                 QVERIFY(t.Get<QCheckBox>("scrollBars")->isEnabled());
                 t.Click("fileSame");
             }},
            {4, "http://site.org/x|1",
             [](DialogUnderTest& t) {
                 QCOMPARE(t.Get<QLineEdit>("url")->text(), QStringLiteral("http://site.org/x"));
             }},
            {5, "ann@site.org",
             [](DialogUnderTest& t) { QCOMPARE(t.Get<QLineEdit>("email")->text(), QStringLiteral("ann@site.org")); }},
            {7, "http://site.org|Our site",
             [](DialogUnderTest& t) {
                 QCOMPARE(t.Get<QLineEdit>("favouriteTitle")->text(), QStringLiteral("Our site"));
             }},
            {8, "Hello | there", [](DialogUnderTest&) {}},
            {9, "pg003",
             [](DialogUnderTest& t) {
                 auto* list = t.Get<QComboBox>("slideShow");
                 QCOMPARE(list->currentText(), QStringLiteral("Tour"));
                 QStringList titles;
                 for (int i = 0; i < list->count(); ++i)
                     titles << list->itemText(i);
                 QCOMPARE(titles, (QStringList{"Prices", "Tour"}));
             }},
        };
        for (const Case& c : cases) {
            DialogUnderTest t(TippedLink(c.action, c.data));
            QCOMPARE(t.Get<QListWidget>("actions")->currentRow(), c.action - 1);
            c.check(t);
            t.Ok();
            QCOMPARE(t.dialog->result(), int(QDialog::Accepted));
            QCOMPARE(Text(t.dialog->Link().Data), Text(c.after.empty() ? c.data : c.after));
        }
    }

    // A new link: no link chosen, the address boxes preset, the pop-up 500 x 500 with
    // scroll bars, no slide show chosen.
    void newLinkPresets()
    {
        DialogUnderTest t{classLink()};
        QCOMPARE(t.Get<QListWidget>("actions")->currentRow(), 0);
        QCOMPARE(t.Get<QLineEdit>("url")->text(), QStringLiteral("http://"));
        QCOMPARE(t.Get<QLineEdit>("favouriteUrl")->text(), QStringLiteral("http://"));
        QCOMPARE(t.Get<NumberBox>("popUpWidth")->Value(), 500);
        QCOMPARE(t.Get<NumberBox>("popUpHeight")->Value(), 500);
        QVERIFY(t.Get<QCheckBox>("scrollBars")->isChecked());
        QCOMPARE(t.Get<QComboBox>("slideShow")->currentIndex(), -1);
        QStringList captions;
        auto* list = t.Get<QListWidget>("actions");
        for (int i = 0; i < list->count(); ++i)
            captions << list->item(i)->text();
        QCOMPARE(captions, (QStringList{"No link", "Pagestead page", "Local file or page", "Online file or page",
                                        "Email", "Print page", "Add to page", "Alert message box", "SlideShow"}));
        QCOMPARE(t.dialog->windowTitle(), QStringLiteral("Insert link"));
    }

    // Cancel, Escape: nothing changes, whatever was typed; through the dialog service too,
    // where Ok hands the new link to the caller.
    void cancelChangesNothing()
    {
        const classLink before = TippedLink(4, "http://old.org|1");
        {
            DialogUnderTest t(before, true);
            t.ChooseAction(5);
            t.Type("email", "ann@site.org");
            t.Click("cancel");
            QCOMPARE(t.dialog->result(), int(QDialog::Rejected));
            QCOMPARE(Describe(t.dialog->Link()), Describe(before));
        }
        const auto answer = [](std::function<void(LinkDialog&)> act) {
            QTimer::singleShot(0, [act] {
                auto* dialog = qobject_cast<LinkDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                act(*dialog);
            });
        };
        QtWizardDialogs service;
        auto site = SampleSite();
        classLink link = before;
        const auto typeAddress = [](LinkDialog& dialog) {
            auto* list = Field<QListWidget>(dialog, "actions");
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Home);
            auto* url = Field<QLineEdit>(dialog, "url");
            url->setFocus();
            QTest::keyClick(url, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(url, "http://new.org");
        };
        answer([&](LinkDialog& dialog) {
            typeAddress(dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QVERIFY(!service.EditLink(nullptr, *site, link, true));
        QCOMPARE(Describe(link), Describe(before));
        answer([&](LinkDialog& dialog) {
            QTest::keyClick(Field<QListWidget>(dialog, "actions"), Qt::Key_Home);
            QTest::keyClick(Field<QListWidget>(dialog, "actions"), Qt::Key_Return);  // Enter confirms
        });
        QVERIFY(service.EditLink(nullptr, *site, link, true));
        QCOMPARE(link.Action, 1);
        QCOMPARE(link.Data, std::string());
    }

    // The tool-tip options: shown from the link, stored on Ok; Enter in the description types
    // a line break. Without them the tab is not there.
    void toolTipOptions()
    {
        {
            DialogUnderTest t(TippedLink(6, ""), true);
            auto* tabs = t.Get<QTabWidget>("tabs");
            QCOMPARE(tabs->count(), 2);
            QCOMPARE(tabs->tabText(1), QStringLiteral("Options"));
            tabs->setCurrentIndex(1);
            QCOMPARE(t.Get<QPlainTextEdit>("description")->toPlainText(), QStringLiteral("First\nSecond"));
            QCOMPARE(t.Get<ColourButton>("backColor")->Colour(), 0x112233);
            QCOMPARE(t.Get<ColourButton>("textColor")->Colour(), 0x445566);
            QCOMPARE(t.Get<ColourButton>("borderColor")->Colour(), 0x778899);
            QVERIFY(!t.Get<QCheckBox>("fade")->isChecked());
            QCOMPARE(t.Get<QComboBox>("textSize")->currentText(), QStringLiteral("1"));  // TextSize 0

            auto* description = t.Get<QPlainTextEdit>("description");
            description->setFocus();
            QTest::keyClick(description, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(description, Qt::Key_Return);
            QTest::keyClicks(description, "It's \"3\" <b>");  // the marks of markup are refused
            QVERIFY(t.dialog->isVisible());
            t.dialogs.colours = {0x0000FF, 0x00FF00};
            t.Click("backColor");
            t.Click("borderColor");
            QCOMPARE(t.dialogs.offered, (std::vector<std::int32_t>{0x112233, 0x778899}));
            t.Click("fade");
            auto* size = t.Get<QComboBox>("textSize");
            size->setFocus();
            QTest::keyClick(size, Qt::Key_End);
            t.Ok();
            classLink expected = TippedLink(6, "");
            expected.Description = "First\r\nSecond\r\nIt's 3 b";
            expected.BackgColor = 0x0000FF;
            expected.BorderColor = 0x00FF00;
            expected.DoFade = true;
            expected.TextSize = 6;
            QCOMPARE(Describe(t.dialog->Link()), Describe(expected));
        }
        DialogUnderTest t(TippedLink(6, ""), false);
        QCOMPARE(t.Get<QTabWidget>("tabs")->count(), 1);
        QVERIFY(!t.dialog->findChild<QPlainTextEdit*>(QStringLiteral("description")));
    }

    // The page: "..." opens the picker on the link's page; its choice gives the path shown
    // and the key stored; a cancelled picker changes nothing.
    void pagePickerPath()
    {
        DialogUnderTest t(TippedLink(2, "Menu\\Shop\\Prices|pg001|0"));
        const auto answer = [](std::function<void(frmPages&)> act) {
            QTimer::singleShot(0, [act] {
                auto* picker = qobject_cast<frmPages*>(QApplication::activeModalWidget());
                QVERIFY(picker);
                act(*picker);
            });
        };
        QString preselected;
        answer([&](frmPages& picker) {
            preselected = SiteMapTreeView::Key(picker.Tree()->currentItem());
            picker.Tree()->setFocus();
            QTest::keyClick(picker.Tree(), Qt::Key_Escape);
        });
        t.Click("choosePage");
        QCOMPARE(preselected, QStringLiteral("pg001"));
        QCOMPARE(t.Get<QLineEdit>("pagePath")->text(), QStringLiteral("Menu\\Shop\\Prices"));

        answer([](frmPages& picker) {
            picker.SetItem("pg003");
            QTest::mouseClick(picker.OkButton(), Qt::LeftButton);
        });
        t.Get<QToolButton>("choosePage")->setFocus();
        QTest::keyClick(t.Get<QToolButton>("choosePage"), Qt::Key_Space);
        QCOMPARE(t.Get<QLineEdit>("pagePath")->text(), QStringLiteral("Menu\\Tour"));
        t.Click("pageNew");
        t.Ok();
        QCOMPARE(Text(t.dialog->Link().Data), QStringLiteral("Menu\\Tour|pg003|1"));

        // A "|" in a page's title does not move the key out of its field.
        DialogUnderTest barred(TippedLink(2, "Menu\\Tour|pg003|0"));
        barred.site->Pages.Find("pg003")->Title = "Q|A";
        answer([](frmPages& picker) { QTest::mouseClick(picker.OkButton(), Qt::LeftButton); });
        barred.Click("choosePage");
        barred.Ok();
        QCOMPARE(Text(GetField(barred.dialog->Link().Data, 2, '|')), QStringLiteral("pg003"));
        QCOMPARE(Text(barred.dialog->Link().Data), QString::fromUtf8("Menu\\Q\u00A6A|pg003|0"));

        // A new link opens the picker on the home page.
        DialogUnderTest fresh{classLink()};
        fresh.ChooseAction(2);
        answer([&](frmPages& picker) {
            preselected = SiteMapTreeView::Key(picker.Tree()->currentItem());
            QTest::mouseClick(picker.OkButton(), Qt::LeftButton);
        });
        fresh.Click("choosePage");
        QCOMPARE(preselected, QStringLiteral("index"));
        fresh.Ok();
        QCOMPARE(Text(fresh.dialog->Link().Data).section(QLatin1Char('|'), 1), QStringLiteral("index|0"));
    }

    // Every control can be reached and named; F1 asks for the dialog's help topic.
    void keyboardAndNames()
    {
        DialogUnderTest t(classLink(), true);
        QSignalSpy help(t.dialog.get(), &LinkDialog::HelpRequested);
        QTest::keyClick(t.Get<QListWidget>("actions"), Qt::Key_F1);
        QCOMPARE(help.count(), 1);
        QCOMPARE(help.at(0).at(0).toInt(), 140);
        QVERIFY(t.Get<QListWidget>("actions")->hasFocus());
        QTest::keyClick(t.Get<QListWidget>("actions"), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(t.Get<QTabWidget>("tabs")->currentIndex(), 1);
        for (QWidget* widget : t.dialog->findChildren<QWidget*>()) {
            if (widget->focusPolicy() == Qt::NoFocus || widget->inherits("QTabBar") ||
                (widget->parent() && widget->parent()->inherits("QAbstractSpinBox")))
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
    }
};

QTEST_MAIN(LinkDialogTest)
#include "LinkDialogTest.moc"
