// The settings dialogs of the image browser and the slide show and the cell options dialog,
// driven offscreen through real key and mouse events.

#include "support/AnsweringDialogs.h"

#include "objects/classObjBrowser.h"
#include "objects/classObjSlideShow.h"
#include "wizard/QtWizardDialogs.h"
#include "wizard/dialogs/CellOptionsDialog.h"
#include "wizard/dialogs/ImageBrowserDialog.h"
#include "wizard/dialogs/SlideShowDialog.h"
#include "wizard/widgets/ColourButton.h"
#include "wizard/widgets/NumberBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

using namespace pagestead;
using namespace pagestead::test;

namespace {

// Replaces what a number box shows by typing, as a user does after tabbing into it.
void Type(QWidget& dialog, const char* name, const QString& text)
{
    // Selecting everything first makes the typed keys replace the old number instead of being
    // inserted into it, so typing "15" gives 15 and not a longer number.
    auto* box = Field<NumberBox>(dialog, name);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Types one character beyond Latin-1, as a keyboard layout or an input method sends it.
void TypeCharacter(QWidget* widget, QChar character)
{
    // The key code is Key_unknown and the character travels only in the event text, so the widget
    // has to judge the input by text(), as it does for characters from an input method.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &release);
}

// QTest clicks at the centre of the widget found under that object name.
void Click(QWidget& dialog, const char* name)
{
    QTest::mouseClick(Field<QWidget>(dialog, name), Qt::LeftButton);
}

// Every field gets its own value, so a control that writes into the wrong field changes a value
// the comparison after Ok will catch. The four colours differ, so swapped swatches would fail too.
classObjBrowser SampleBrowser()
{
    classObjBrowser browser;
    browser.ImagePerRow = 3;
    browser.BorderWidth = 12;
    browser.BackColor = 0x102030;
    browser.DescriptionColor = 0x405060;
    browser.CreatePopUp = true;
    browser.PopWidth = 640;
    browser.PopHeight = 480;
    browser.PopBgColor = 0x708090;
    browser.PopTxtColor = 0xA0B0C0;
    browser.ListItem.push_back(classListItem{"/pictures/a.jpg", "A", "", {}});
    return browser;
}

classObjSlideShow SampleSlideShow()
{
    classObjSlideShow show;
    show.Images = {"/pictures/a.jpg"};
    show.BorderWidth = 9;
    show.BackColor = 0x010203;
    show.ForeColor = 0x040506;
    show.Width = 500;
    show.Height = 400;
    // Effect is the index into the list of transitions: 40 selects the 41st caption, "41 -
    // Spiral".
    show.Effect = 40;
    show.AutoDelay = 7;
    show.EnableFullScreen = true;
    // AutoStart is off, so "Enable fullscreen" starts enabled and can be clicked in
    // slideShowFieldsRoundTrip.
    show.AutoStart = false;
    return show;
}

// Runs the dialog the service opens: act works on it while it is shown; then it is left
// open for the caller's key, or rejected when act closed nothing.
void WhenShown(const std::function<void(QDialog&)>& act)
{
    // A zero-delay timer fires only once the service's dialog is running its own event loop, which
    // is why the dialog can be found as the active modal widget. When no modal dialog is up,
    // nothing is done.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog))
            qFatal("the dialog is not active");
        act(*dialog);
        // A failing QVERIFY inside act only returns from act. This step still runs, so the
        // service's exec() ends and the test cannot hang on an open dialog.
        if (dialog->isVisible())
            dialog->reject();
    });
}

}  // namespace

class GalleryDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Without native dialogs, every dialog opened is a Qt widget. activeModalWidget can then find
    // it, and key events reach it offscreen.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // Every field shows the object, and each one changed lands in its own field on Ok; typed
    // numbers are clamped into their ranges even when Ok is clicked without leaving the box.
    void imageBrowserFieldsRoundTrip()
    {
        // The comparisons below rely on this fake: dialogs.colours answers the colour picker in
        // order, and dialogs.offered records the colour each request started from.
        AnsweringDialogs dialogs;
        const classObjBrowser start = SampleBrowser();
        ImageBrowserDialog dialog(start, dialogs);
        ShowActive(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Image browser settings"));
        QVERIFY(dialog.Browser() == start);
        // The first number box holds the focus as soon as the dialog opens.
        QVERIFY(Field<NumberBox>(dialog, "ImagePerRow")->hasFocus());

        Type(dialog, "ImagePerRow", "15");  // above 10
        Type(dialog, "BorderWidth", "0");   // below 1
        Type(dialog, "PopWidth", "100");    // below 200
        Type(dialog, "PopHeight", "1000");
        dialogs.colours = {0x111111, 0x222222, 0x333333, 0x444444};
        for (const char* swatch : {"BackColor", "DescriptionColor", "PopBgColor", "PopTxtColor"})
            Click(dialog, swatch);
        // The offered colours are the start colours in click order, so each swatch opens the
        // picker on its own current colour.
        QCOMPARE(dialogs.offered, std::vector<std::int32_t>({0x102030, 0x405060, 0x708090, 0xA0B0C0}));
        Click(dialog, "ok");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // Each typed number lands on the nearest bound of its range: 15 becomes 10, 0 becomes 1,
        // 100 becomes 200, while 1000 is inside its range and stays.
        classObjBrowser expected = start;
        expected.ImagePerRow = 10;
        expected.BorderWidth = 1;
        expected.PopWidth = 200;
        expected.PopHeight = 1000;
        expected.BackColor = 0x111111;
        expected.DescriptionColor = 0x222222;
        expected.PopBgColor = 0x333333;
        expected.PopTxtColor = 0x444444;
        QVERIFY(dialog.Browser() == expected);
    }

    // The four pop-up fields follow the check box, by mouse and by the space bar.
    void imageBrowserPopUpFieldsFollowTheCheckBox()
    {
        AnsweringDialogs dialogs;
        classObjBrowser start = SampleBrowser();
        start.CreatePopUp = false;
        ImageBrowserDialog dialog(start, dialogs);
        ShowActive(dialog);
        const char* const popUpFields[] = {"PopWidth", "PopHeight", "PopBgColor", "PopTxtColor"};
        // The state is built as one character per pop-up field, so a single comparison reports all
        // four at once.
        const auto enabled = [&] {
            QString state;
            for (const char* name : popUpFields)
                state += Field<QWidget>(dialog, name)->isEnabled() ? '1' : '0';
            return state;
        };
        QCOMPARE(enabled(), QStringLiteral("0000"));
        auto* check = Field<QCheckBox>(dialog, "CreatePopUp");
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(enabled(), QStringLiteral("1111"));
        check->setFocus();
        // The space bar must toggle the check box as the mouse did, turning the four fields off
        // again.
        QTest::keyClick(check, Qt::Key_Space);
        QCOMPARE(enabled(), QStringLiteral("0000"));
        // This is the third toggle from the unchecked start, so CreatePopUp ends up true.
        QTest::keyClick(check, Qt::Key_Space);
        QVERIFY(dialog.Browser().CreatePopUp);
    }

    // The preview tile is redrawn in the colours and margin chosen.
    void imageBrowserPreviewFollowsTheColours()
    {
        AnsweringDialogs dialogs;
        ImageBrowserDialog dialog(SampleBrowser(), dialogs);
        ShowActive(dialog);
        QWidget* preview = Field<QWidget>(dialog, "preview");
        // Colours are stored with red in the low byte, as the comparison with Qt::red below shows.
        dialogs.colours = {0x0000FF};  // red
        Click(dialog, "BackColor");
        QImage tile = preview->grab().toImage();
        // With the sample border of 12, x = 6 lies inside the margin painted in the back colour,
        // while x = 12 falls on the frame.
        QCOMPARE(tile.pixelColor(6, tile.height() / 3), QColor(Qt::red));
        QVERIFY(tile.pixelColor(12, tile.height() / 3) != QColor(Qt::red));  // the sunken frame at the margin
        Type(dialog, "BorderWidth", "4");
        // SyncTextWithScroll is called so that the typed 4 reaches the preview before it is
        // grabbed again.
        Field<NumberBox>(dialog, "BorderWidth")->SyncTextWithScroll();
        tile = preview->grab().toImage();
        // With a border of 4, the pixels at x = 12 and x = 4 trade places: 12 now shows the back
        // colour and 4 does not.
        QCOMPARE(tile.pixelColor(12, tile.height() / 3), QColor(Qt::red));
        QVERIFY(tile.pixelColor(4, tile.height() / 3) != QColor(Qt::red));
    }

    // Through the dialog service: Enter confirms and writes the object; Escape and Cancel
    // leave it exactly as it was, whatever was changed in the dialog.
    void imageBrowserChangesTheObjectOnlyOnOk_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("confirmed");
        // A key of 0 selects the row that clicks Cancel instead of pressing a key.
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("Cancel clicked") << 0 << false;
    }
    void imageBrowserChangesTheObjectOnlyOnOk()
    {
        QFETCH(int, key);
        QFETCH(bool, confirmed);
        WhenShown([key](QDialog& dialog) {
            Type(dialog, "ImagePerRow", "6");
            // CreatePopUp starts true in the sample, so this click is why the confirmed case
            // expects false.
            QTest::mouseClick(Field<QCheckBox>(dialog, "CreatePopUp"), Qt::LeftButton);
            // The focus returns to the number box so that Enter or Escape is pressed inside a
            // field and not on a button.
            Field<NumberBox>(dialog, "ImagePerRow")->setFocus();
            if (key == 0)
                Click(dialog, "cancel");
            else
                QTest::keyClick(Field<NumberBox>(dialog, "ImagePerRow"), Qt::Key(key));
            QVERIFY(!dialog.isVisible());
        });
        QtWizardDialogs service;
        const classObjBrowser start = SampleBrowser();
        classObjBrowser browser = start;
        // The service returns whether the dialog was confirmed, and the object passed in is
        // expected to change only when it returns true.
        QCOMPARE(service.EditImageBrowser(nullptr, browser), confirmed);
        classObjBrowser expected = start;
        if (confirmed) {
            expected.ImagePerRow = 6;
            expected.CreatePopUp = false;
        }
        QVERIFY(browser == expected);
    }

    // The transitions are listed whole, in Effect order.
    void slideShowListsTheEffects()
    {
        QStringList expected;
        const char* const names[] = {
            "Vertical barn out",
            "Horizontal barn out",
            "Vertical barn in",
            "Horizontal barn in",
            "Blinds up",
            "Blinds down",
            "Blinds left",
            "Blinds right",
            "Checkerboard up",
            "Checkerboard down",
            "Checkerboard left",
            "Checkerboard right",
            "Fade",
            "Gradient wipe left to right",
            "Gradient wipe right to left",
            "Gradient wipe top to bottom",
            "Gradient wipe bottom to top",
            "Inset",
            "Plus out",
            "Plus in",
            "Diamond out",
            "Diamond in",
            "Circle out",
            "Circle in",
            "Cross out",
            "Cross in",
            "Square out",
            "Square in",
            "Star out",
            "Star in",
            "Wipe clock",
            "Wipe wedge",
            "Wipe radial",
            "Wheel",
            "Horizontal random bars",
            "Vertical random bars",
            "Random dissolve",
            "Slide hide",
            "Slide swap",
            "Slide push",
            "Spiral",
            "ZigZag",
            "Stretch hide",
            "Stretch push",
            "Stretch spin",
            "Strips top to left",
            "Strips top to right",
            "Strips bottom to left",
            "Strips bottom to right",
        };
        int number = 1;
        for (const char* name : names)
            expected << QStringLiteral("%1 - %2").arg(number++, 2).arg(QLatin1String(name));
        QCOMPARE(SlideShowEffectCaptions(), expected);

        AnsweringDialogs dialogs;
        // The dialog is not shown here, because the combo box is filled when the dialog is
        // constructed.
        SlideShowDialog dialog(SampleSlideShow(), dialogs);
        auto* effect = Field<QComboBox>(dialog, "Effect");
        QStringList shown;
        for (int i = 0; i < effect->count(); ++i)
            shown << effect->itemText(i);
        QCOMPARE(shown, expected);
        QCOMPARE(effect->currentText(), QStringLiteral("41 - Spiral"));
    }

    void slideShowFieldsRoundTrip()
    {
        AnsweringDialogs dialogs;
        const classObjSlideShow start = SampleSlideShow();
        SlideShowDialog dialog(start, dialogs);
        ShowActive(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Slide Show settings"));
        QVERIFY(dialog.SlideShow() == start);

        Type(dialog, "BorderWidth", "70");  // above 65
        Type(dialog, "Width", "5");         // below 10
        Type(dialog, "Height", "1300");     // above 1280
        Type(dialog, "AutoDelay", "1");     // below 2
        dialogs.colours = {0x0A0B0C, 0x0D0E0F};
        Click(dialog, "BackColor");
        Click(dialog, "ForeColor");
        auto* effect = Field<QComboBox>(dialog, "Effect");
        effect->setFocus();
        // Home followed by Down selects index 1, which is why Effect is expected to be 1.
        QTest::keyClick(effect, Qt::Key_Home);
        QTest::keyClick(effect, Qt::Key_Down);
        // The sample has full screen on and auto start off, so this click is allowed and turns
        // full screen off.
        QTest::mouseClick(Field<QCheckBox>(dialog, "EnableFullScreen"), Qt::LeftButton);
        Click(dialog, "ok");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        classObjSlideShow expected = start;
        expected.BorderWidth = 65;
        expected.Width = 10;
        expected.Height = 1280;
        expected.AutoDelay = 2;
        expected.BackColor = 0x0A0B0C;
        expected.ForeColor = 0x0D0E0F;
        expected.Effect = 1;
        expected.EnableFullScreen = false;
        QVERIFY(dialog.SlideShow() == expected);
    }

    // "Enable fullscreen" is disabled while the buttons are hidden, and keeps its value.
    void fullScreenIsDisabledWhileAutoPlaying_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("full screen on") << true;
        QTest::newRow("full screen off") << false;
    }
    void fullScreenIsDisabledWhileAutoPlaying()
    {
        QFETCH(bool, fullScreen);
        AnsweringDialogs dialogs;
        classObjSlideShow start = SampleSlideShow();
        start.EnableFullScreen = fullScreen;
        start.AutoStart = true;
        SlideShowDialog dialog(start, dialogs);
        ShowActive(dialog);
        auto* full = Field<QCheckBox>(dialog, "EnableFullScreen");
        auto* autoPlay = Field<QCheckBox>(dialog, "AutoStart");
        QVERIFY(!full->isEnabled());
        // Clicking a disabled check box leaves it unchanged.
        QTest::mouseClick(full, Qt::LeftButton);  // disabled: no change
        QCOMPARE(full->isChecked(), fullScreen);
        autoPlay->setFocus();
        // Turning auto play off enables full screen again, still with the value it had before.
        QTest::keyClick(autoPlay, Qt::Key_Space);
        QVERIFY(full->isEnabled());
        QCOMPARE(full->isChecked(), fullScreen);
        QTest::keyClick(autoPlay, Qt::Key_Space);
        QVERIFY(!full->isEnabled());
        Click(dialog, "ok");
        QCOMPARE(dialog.SlideShow().EnableFullScreen, fullScreen);
        QVERIFY(dialog.SlideShow().AutoStart);
    }

    // A transition stored outside the list is kept unless another is chosen.
    void slideShowKeepsAnUnknownEffect()
    {
        AnsweringDialogs dialogs;
        classObjSlideShow start = SampleSlideShow();
        // 60 lies beyond the 49 listed transitions, so no item is selected and Ok writes the
        // stored value back.
        start.Effect = 60;
        SlideShowDialog dialog(start, dialogs);
        ShowActive(dialog);
        QCOMPARE(Field<QComboBox>(dialog, "Effect")->currentIndex(), -1);
        Click(dialog, "ok");
        QCOMPARE(int(dialog.SlideShow().Effect), 60);
    }

    void slideShowChangesTheObjectOnlyOnOk_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("Cancel clicked") << 0 << false;
    }
    void slideShowChangesTheObjectOnlyOnOk()
    {
        QFETCH(int, key);
        QFETCH(bool, confirmed);
        WhenShown([key](QDialog& dialog) {
            Type(dialog, "Width", "321");
            // AutoStart is off in the sample, so this click turns it on, as the confirmed case
            // expects.
            QTest::mouseClick(Field<QCheckBox>(dialog, "AutoStart"), Qt::LeftButton);
            if (key == 0)
                Click(dialog, "cancel");
            else
                QTest::keyClick(Field<NumberBox>(dialog, "Width"), Qt::Key(key));
            QVERIFY(!dialog.isVisible());
        });
        QtWizardDialogs service;
        const classObjSlideShow start = SampleSlideShow();
        classObjSlideShow show = start;
        QCOMPARE(service.EditSlideShow(nullptr, show), confirmed);
        classObjSlideShow expected = start;
        if (confirmed) {
            expected.Width = 321;
            expected.AutoStart = true;
        }
        QVERIFY(show == expected);
    }

    // The title and the description with its line breaks (CR LF in the object): Enter in the
    // description types a line break, Enter in the title confirms, Escape discards.
    void cellOptionsEditTitleAndDescription_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<std::string>("title");
        QTest::addColumn<std::string>("description");
        QTest::newRow("Enter in the title")
            << int(Qt::Key_Return) << true << std::string("Old title, new") << std::string("First\r\nSecond\r\nThird");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << std::string("Old title")
                                << std::string("First\r\nSecond");
    }
    void cellOptionsEditTitleAndDescription()
    {
        QFETCH(int, key);
        QFETCH(bool, confirmed);
        QFETCH(std::string, title);
        QFETCH(std::string, description);
        QString shownDescription;
        bool descriptionEnabled = false;
        QString windowTitle;
        // Capture by reference works because the lambda runs inside EditCellOptions, and the
        // results are read once that call returns.
        WhenShown([&](QDialog& dialog) {
            windowTitle = dialog.windowTitle();
            auto* text = Field<QPlainTextEdit>(dialog, "Description");
            shownDescription = text->toPlainText();
            descriptionEnabled = text->isEnabled();
            text->setFocus();
            // Ctrl+End moves to the end of the text, and the Return that follows adds a line
            // instead of confirming the dialog, which the next QVERIFY checks.
            QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(text, Qt::Key_Return);
            QTest::keyClicks(text, QStringLiteral("Third"));
            QVERIFY(dialog.isVisible());
            auto* line = Field<QLineEdit>(dialog, "Title");
            line->setFocus();
            QTest::keyClick(line, Qt::Key_End);
            QTest::keyClicks(line, QStringLiteral(", new"));
            // Enter or Escape goes to the one-line title, where Enter confirms and Escape discards
            // both texts.
            QTest::keyClick(line, Qt::Key(key));
            QVERIFY(!dialog.isVisible());
        });
        QtWizardDialogs service;
        std::string editedTitle = "Old title";
        // The object stores line breaks as CR LF, while the editor shows them as plain line feeds.
        std::string editedDescription = "First\r\nSecond";
        QCOMPARE(service.EditCellOptions(nullptr, editedTitle, editedDescription, true), confirmed);
        QCOMPARE(windowTitle, QStringLiteral("Cel options"));
        QCOMPARE(shownDescription, QStringLiteral("First\nSecond"));
        QVERIFY(descriptionEnabled);
        QCOMPARE(editedTitle, title);
        QCOMPARE(editedDescription, description);
    }

    // Without pop-ups the description is shown disabled and left as it was; the title still
    // changes.
    void cellOptionsDescriptionDisabledWithoutPopUps()
    {
        bool descriptionEnabled = true;
        WhenShown([&](QDialog& dialog) {
            descriptionEnabled = Field<QPlainTextEdit>(dialog, "Description")->isEnabled();
            auto* line = Field<QLineEdit>(dialog, "Title");
            // The title holds the focus on opening with all of its text selected, so typing "New"
            // replaces "Old".
            QVERIFY(line->hasFocus());
            QTest::keyClicks(line, QStringLiteral("New"));
            Click(dialog, "ok");
        });
        QtWizardDialogs service;
        std::string title = "Old";
        std::string description = "Kept\r\nas it is";
        // Passing false means no pop-ups, which leaves the description disabled and unchanged.
        QVERIFY(service.EditCellOptions(nullptr, title, description, false));
        QVERIFY(!descriptionEnabled);
        QCOMPARE(title, std::string("New"));  // the whole title was selected on entering
        QCOMPARE(description, std::string("Kept\r\nas it is"));
    }

    // The title holds at most 255 characters and the description 1024, a line break counting
    // as CR LF; what does not fit, and a character the project file cannot store, is refused.
    void cellOptionsLimitTheTexts()
    {
        const QString nearlyFull = QString(1020, QLatin1Char('d'));
        // The 300-character title is cut to 255 as soon as the dialog is constructed.
        CellOptionsDialog dialog(std::string(300, 't'), nearlyFull.toStdString(), true);
        ShowActive(dialog);
        QCOMPARE(dialog.Title(), std::string(255, 't'));
        auto* text = Field<QPlainTextEdit>(dialog, "Description");
        text->setFocus();
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(text, QStringLiteral("ab"));  // 1022
        QTest::keyClick(text, Qt::Key_Return);         // 1024
        QTest::keyClicks(text, QStringLiteral("c"));   // refused
        // Home goes to the start of the empty last line, and the CJK character typed there is
        // refused.
        QTest::keyClick(text, Qt::Key_Home);
        TypeCharacter(text, QChar(0x4E2D));  // not storable: refused
        QCOMPARE(dialog.Description(), (nearlyFull + QStringLiteral("ab\r\n")).toStdString());
        // Backspace at the start of the empty line removes the line break, leaving 1022 characters
        // that end in "ab". Ctrl+End and a second Backspace then remove the "b".
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Backspace);
        QCOMPARE(dialog.Description(), (nearlyFull + QStringLiteral("a")).toStdString());
    }

    // F1 asks for the help topic of each dialog.
    void f1AsksForTheHelpTopic()
    {
        AnsweringDialogs dialogs;
        ImageBrowserDialog browser(SampleBrowser(), dialogs);
        SlideShowDialog show(SampleSlideShow(), dialogs);
        CellOptionsDialog options("", "", true);
        // The cell options dialog shares help topic 55 with the image browser.
        const std::pair<SettingsDialog*, int> cases[] = {{&browser, 55}, {&show, 56}, {&options, 55}};
        for (const auto& [dialog, topic] : cases) {
            ShowActive(*dialog);
            // The spy is created after the dialog is shown, so only this F1 press is counted.
            QSignalSpy help(dialog, &SettingsDialog::HelpRequested);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            QCOMPARE(help.size(), 1);
            QCOMPARE(help[0][0].toInt(), topic);
            // Hiding the dialog lets the next one in the list become the active window.
            dialog->hide();
        }
    }

    // Every field has an accessible name and Tab reaches each one that takes input.
    void everyFieldIsNamedAndReachedByTab()
    {
        AnsweringDialogs dialogs;
        classObjBrowser browser = SampleBrowser();
        ImageBrowserDialog browserDialog(browser, dialogs);
        SlideShowDialog showDialog(SampleSlideShow(), dialogs);
        CellOptionsDialog optionsDialog("", "", true);
        for (QDialog* dialog : std::initializer_list<QDialog*>{&browserDialog, &showDialog, &optionsDialog}) {
            ShowActive(*dialog);
            QSet<QWidget*> reached;
            // Forty Tab presses reach every tab stop only while a dialog has fewer than forty of
            // them. Focus cycles, so each reachable stop is recorded.
            for (int i = 0; i < 40; ++i) {
                reached.insert(QApplication::focusWidget());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            for (QWidget* widget : dialog->findChildren<QWidget*>()) {
                // Skipped here are widgets that take no focus, hidden or disabled widgets, widgets
                // in another window, and widgets that hand their focus to a proxy.
                if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible() || !widget->isEnabled() ||
                    qobject_cast<QDialog*>(widget->window()) != dialog || widget->focusProxy())
                    continue;
                if (widget->parentWidget() && widget->parentWidget()->focusProxy() == nullptr &&
                    qobject_cast<QAbstractSpinBox*>(widget->parentWidget()))
                    continue;  // the line edit inside a number box
                // A push button is named by its caption, and any other field by its accessible
                // name.
                if (qobject_cast<QPushButton*>(widget))
                    QVERIFY2(!static_cast<QPushButton*>(widget)->text().isEmpty(), qPrintable(widget->objectName()));
                else
                    QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
                QVERIFY2(reached.contains(widget), qPrintable(widget->objectName()));
            }
            dialog->hide();
        }
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot in turn, feeding the slots that
// have a _data twin one row at a time.
QTEST_MAIN(GalleryDialogsTest)
#include "GalleryDialogsTest.moc"
