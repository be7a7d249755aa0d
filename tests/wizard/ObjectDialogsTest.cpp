// The number dialog, the "Cell aspect" dialog and the object panels, driven offscreen through
// real key and mouse events.

#include "WizardFixture.h"
#include "support/AnsweringDialogs.h"

#include "controls/VaButton.h"
#include "document/classPage.h"
#include "objects/PageObject.h"
#include "util/Texts.h"
#include "wizard/QtWizardDialogs.h"
#include "wizard/WizardPanel.h"
#include "wizard/dialogs/AspectDialog.h"
#include "wizard/dialogs/InputBox.h"
#include "wizard/widgets/ColourButton.h"
#include "wizard/widgets/NumberBox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

using namespace pagestead;
using namespace pagestead::test;

namespace {

// Shows a dialog as the user would meet it: its window active and its first field focused.
// An aspect in which every field differs from its default.
classAspect SampleAspect()
{
    // The title is stored with CR LF line breaks, while the caption box shows it with a bare line
    // feed, as the check on "titleText" in aspectDialogEditsEveryField expects.
    classAspect aspect;
    aspect.BackColorEnabled = false;
    // Colours are in 0xBBGGRR order: previewFollowsTheAspect draws 0x0000FF as red and 0xFF0000 as
    // blue.
    aspect.BackColor = 0x3366CC;
    aspect.BorderColor = 0x102030;
    aspect.BorderWidth = 1;
    aspect.Title = "First line\r\nSecond";
    aspect.TitleFont = Font::Make("DejaVu Sans", 9);
    aspect.TitleBackColorEnabled = false;
    aspect.TitleBackColor = 0x404040;
    aspect.TitleForeColor = 0x00FF00;
    // Starting at 1, three Down presses in the alignment combo give 4, which is what
    // aspectDialogEditsEveryField expects on Ok.
    aspect.TitleAlign = 1;
    return aspect;
}

// Types one character, one beyond Latin-1 too (what a keyboard layout or an input method sends).
void TypeCharacter(QWidget* widget, QChar character)
{
    // The key code is Key_unknown and only the event's text carries the character, so any
    // character can reach the widget, not just one that maps to a key; press and release are
    // delivered at once by sendEvent.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &release);
}

// Grabs the preview as it currently paints; the image keeps the screen's device pixel ratio, so
// callers scale logical points before reading pixels.
QImage PreviewOf(AspectDialog& dialog)
{
    return Field<QWidget>(dialog, "preview")->grab().toImage();
}

}  // namespace

// QTest runs the private slots in order, each one named with a _data suffix feeding rows to the
// slot of the same name without it; every test builds its own dialog or wizard.
class ObjectDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test; with native dialogs off, Qt opens its own widget dialogs, which
    // activeModalWidget can find and which key and mouse events can drive offscreen.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // What is typed replaces the value shown (the box selects it on entering), keeps only
    // digits and the comma, and is clamped into the bounds when Enter confirms.
    void numberDialogTakesTheTypedValue_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        // The rows trace the filter: "a1x8" keeps "18"; "12,6" is read as 12.6 and rounded to 13;
        // "-3" loses its minus and gives 3, inside -5..99.
        QTest::newRow("within the bounds") << 5 << 1 << 15 << "7" << 7;
        QTest::newRow("above the maximum") << 5 << 1 << 15 << "30" << 15;
        QTest::newRow("below the minimum") << 5 << 2 << 9 << "0" << 2;
        QTest::newRow("letters dropped") << 4 << 1 << 99 << "a1x8" << 18;
        QTest::newRow("comma as decimal separator") << 4 << 1 << 99 << "12,6" << 13;
        QTest::newRow("minus refused") << 4 << -5 << 99 << "-3" << 3;
        // The box starts at 4 and is emptied by Delete; an empty box reads as 0, and 0 is inside
        // the 0..99 bounds.
        QTest::newRow("nothing typed reads as 0") << 4 << 0 << 99 << "" << 0;
    }
    void numberDialogTakesTheTypedValue()
    {
        QFETCH(int, start);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        // The arguments are prompt, start value, maximum and then minimum, so the maximum comes
        // before the minimum.
        InputBox box(QStringLiteral("Enter a number"), start, maximum, minimum);
        ShowActive(box);
        auto* number = box.findChild<NumberBox*>(QStringLiteral("number"));
        QVERIFY(number->hasFocus());
        // keyClicks sends nothing for an empty string, so Delete is pressed to remove the value
        // the box selected on entering.
        if (typed.isEmpty())
            QTest::keyClick(number, Qt::Key_Delete);
        QTest::keyClicks(number, typed);
        // Return both clamps the typed text and accepts the dialog; the accepted result shows that
        // Enter is not taken by the number box itself.
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QCOMPARE(box.Value(), expected);
    }

    // A click on OK with the value still being typed applies the leaving rule first.
    void numberDialogOkClampsWhatIsTyped()
    {
        // Start 3 within 1..15. "30" replaces the selected 3 on typing and must come back as 15.
        InputBox box(QStringLiteral("Enter table margin value"), 3, 15, 1);
        ShowActive(box);
        auto* number = box.findChild<NumberBox*>(QStringLiteral("number"));
        QTest::keyClicks(number, QStringLiteral("30"));
        // The click goes straight to OK while the typed text is still unconfirmed, so the clamp
        // has to run as part of accepting.
        QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QCOMPARE(box.Value(), 15);
    }

    // The arrows and the keys that step stop at the bounds.
    void numberDialogArrowsStayInRange()
    {
        // Start 4 within 2..5: Up reaches 5 and stays there, and PageDown drops from 5 to the
        // minimum 2 in one press without going below it.
        InputBox box(QStringLiteral("Enter a number"), 4, 5, 2);
        ShowActive(box);
        auto* number = box.findChild<NumberBox*>(QStringLiteral("number"));
        QTest::keyClick(number, Qt::Key_Up);
        QCOMPARE(number->Value(), 5);
        QTest::keyClick(number, Qt::Key_Up);
        QCOMPARE(number->Value(), 5);
        QTest::keyClick(number, Qt::Key_PageDown);
        QCOMPARE(number->Value(), 2);
        QTest::keyClick(number, Qt::Key_Down);
        QCOMPARE(number->Value(), 2);
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(box.Value(), 2);
    }

    // Through the dialog service: Enter confirms the new value, Escape and Cancel (0 in the
    // table) leave the caller's value as it was.
    void inputNumberConfirmsOrLeavesTheValue_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("expected");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true << 9;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << 4;
        QTest::newRow("Cancel clicked") << 0 << false << 4;
    }
    void inputNumberConfirmsOrLeavesTheValue()
    {
        QFETCH(int, key);
        QFETCH(bool, confirmed);
        QFETCH(int, expected);
        QString title;
        bool closedByTheKey = false;
        // The zero-delay timer fires only once InputNumber's modal loop is running, and the dialog
        // is then driven from inside that loop; if no InputBox is active, nothing is done and the
        // title stays empty, so the check on it fails.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<InputBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            auto* number = box->findChild<NumberBox*>(QStringLiteral("number"));
            // The text is selected first so that "9" replaces the 4 instead of being added to it.
            number->selectAll();
            QTest::keyClicks(number, QStringLiteral("9"));
            if (key == 0)
                QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cancel")), Qt::LeftButton);
            else
                QTest::keyClick(number, Qt::Key(key));
            // If the key left the dialog open, reject() ends its loop so that InputNumber returns
            // and the test fails on closedByTheKey instead of hanging.
            closedByTheKey = !box->isVisible();
            if (!closedByTheKey)
                box->reject();
        });
        QtWizardDialogs dialogs;
        int value = 4;
        // The value is passed by reference, with 12 and 1 as the bounds; it becomes 9 only when
        // the call returns true.
        QCOMPARE(dialogs.InputNumber(nullptr, "Enter a number", value, 12, 1), confirmed);
        QCOMPARE(value, expected);
        // The window title is the application's fixed title, not the prompt passed in.
        QCOMPARE(title, QStringLiteral("Pagestead Pro"));
        QVERIFY(closedByTheKey);
    }

    // Every field of the dialog shows the aspect, and each one changed through the keyboard
    // or the mouse lands in its own field of the aspect on Ok.
    void aspectDialogEditsEveryField()
    {
        // AnsweringDialogs hands out the queued colours and fonts in the order they are asked for,
        // and it records in offered the colour each colour dialog started from.
        AnsweringDialogs dialogs;
        const classAspect start = SampleAspect();
        AspectDialog dialog(start, dialogs);
        ShowActive(dialog);
        // Before any edit the dialog must hand back the aspect unchanged, which shows that each
        // field was loaded.
        QCOMPARE(dialog.Aspect(), start);
        QCOMPARE(Field<QLabel>(dialog, "titleFont")->text(), QStringLiteral("9, DejaVu Sans"));
        QCOMPARE(Field<QPlainTextEdit>(dialog, "titleText")->toPlainText(), QStringLiteral("First line\nSecond"));

        auto* width = Field<NumberBox>(dialog, "borderWidth");
        QVERIFY(width->hasFocus());
        // The width box has focus and its value selected, so "4" replaces the 1.
        QTest::keyClicks(width, QStringLiteral("4"));
        // The colours are used in click order: border 0x123456, background 0x00AA55, caption text
        // 0x0000FF and caption background 0x808000, matching the expected aspect below.
        dialogs.colours = {0x123456, 0x00AA55, 0x0000FF, 0x808000};
        QTest::mouseClick(Field<ColourButton>(dialog, "borderColor"), Qt::LeftButton);
        // "Opaque" is chosen before the background's colour button is clicked, because that button
        // works only for "Opaque".
        QTest::mouseClick(Field<QRadioButton>(dialog, "backOpaque"), Qt::LeftButton);
        QTest::mouseClick(Field<ColourButton>(dialog, "backColor"), Qt::LeftButton);
        auto* content = Field<QPlainTextEdit>(dialog, "titleText");
        content->setFocus();
        // Ctrl+End puts the cursor after "Second", so " line" extends the last line.
        QTest::keyClick(content, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(content, QStringLiteral(" line"));
        // In the caption box Return starts a new line instead of confirming the dialog.
        QTest::keyClick(content, Qt::Key_Return);
        QTest::keyClicks(content, QStringLiteral("Third"));
        dialogs.fonts = {Font::Make("Liberation Serif", 12, true, true)};
        // Space presses a focused tool button, as a keyboard user would.
        QTest::keyClick(Field<QToolButton>(dialog, "titleFontButton"), Qt::Key_Space);
        QTest::keyClick(Field<ColourButton>(dialog, "titleForeColor"), Qt::Key_Space);
        QTest::mouseClick(Field<QRadioButton>(dialog, "titleBackOpaque"), Qt::LeftButton);
        QTest::keyClick(Field<ColourButton>(dialog, "titleBackColor"), Qt::Key_Space);
        auto* align = Field<QComboBox>(dialog, "titleAlign");
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(align, Qt::Key_Down);
        // The font label updates as soon as the font dialog answers, in "size, family" form.
        QCOMPARE(Field<QLabel>(dialog, "titleFont")->text(), QStringLiteral("12, Liberation Serif"));
        QTest::mouseClick(Field<QPushButton>(dialog, "ok"), Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        classAspect expected;
        expected.BackColorEnabled = true;
        expected.BackColor = 0x00AA55;
        expected.BorderColor = 0x123456;
        expected.BorderWidth = 4;
        // The three lines typed come back joined by CR LF.
        expected.Title = "First line\r\nSecond line\r\nThird";
        expected.TitleFont = Font::Make("Liberation Serif", 12, true, true);
        expected.TitleBackColorEnabled = true;
        expected.TitleBackColor = 0x808000;
        expected.TitleForeColor = 0x0000FF;
        expected.TitleAlign = 4;
        QCOMPARE(dialog.Aspect(), expected);
        // Each colour dialog started from the colour of its own button.
        QCOMPARE(dialogs.offered, (std::vector<std::int32_t>{0x102030, 0x3366CC, 0x00FF00, 0x404040}));
    }

    // Through the dialog service: the aspect changes only when the dialog is confirmed.
    void aspectDialogChangesTheAspectOnlyOnOk_data()
    {
        QTest::addColumn<QString>("leaving");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("Enter in the width box") << "enter" << true;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("Cancel") << "cancel" << false;
        QTest::newRow("window closed") << "close" << false;
    }
    void aspectDialogChangesTheAspectOnlyOnOk()
    {
        QFETCH(QString, leaving);
        QFETCH(bool, confirmed);
        bool closed = false;
        // As in inputNumberConfirmsOrLeavesTheValue, the dialog is driven from inside
        // ShowAspectDialog's modal loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<AspectDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto* width = Field<NumberBox>(*dialog, "borderWidth");
            width->selectAll();
            QTest::keyClicks(width, QStringLiteral("3"));
            QTest::mouseClick(Field<QRadioButton>(*dialog, "titleBackOpaque"), Qt::LeftButton);
            auto* content = Field<QPlainTextEdit>(*dialog, "titleText");
            content->selectAll();
            QTest::keyClicks(content, QStringLiteral("New"));
            // Enter is sent to the width box, since Enter in the caption box would only add a
            // line; Escape, however, is sent to the caption box and must still close the dialog.
            if (leaving == QLatin1String("enter"))
                QTest::keyClick(width, Qt::Key_Return);
            else if (leaving == QLatin1String("escape"))
                QTest::keyClick(content, Qt::Key_Escape);
            else if (leaving == QLatin1String("cancel"))
                QTest::mouseClick(Field<QPushButton>(*dialog, "cancel"), Qt::LeftButton);
            else
                dialog->close();
            // A dialog that did not close is rejected so the call returns and the closed check
            // fails instead of blocking.
            closed = !dialog->isVisible();
            if (!closed)
                dialog->reject();
        });
        QtWizardDialogs service;
        classAspect aspect = SampleAspect();
        // The aspect is edited in place, and the return value tells whether the dialog was
        // confirmed.
        QCOMPARE(service.ShowAspectDialog(nullptr, aspect), confirmed);
        QVERIFY(closed);
        classAspect expected = SampleAspect();
        // Only the width, the caption background option and the title were changed in the dialog;
        // every other field must come back as in SampleAspect.
        if (confirmed) {
            expected.BorderWidth = 3;
            expected.TitleBackColorEnabled = true;
            expected.Title = "New";
        }
        QCOMPARE(aspect, expected);
    }

    // The colour buttons of the background and of the caption's background work only for
    // "Opaque", from the start and after each choice.
    void colourButtonsFollowTheOpaqueOptions()
    {
        AnsweringDialogs dialogs;
        classAspect start;
        start.BackColorEnabled = true;
        // Only BackColorEnabled is set, so the background's colour button starts enabled and the
        // caption's, whose option is left at its default, starts disabled.
        AspectDialog dialog(start, dialogs);
        ShowActive(dialog);
        auto* back = Field<ColourButton>(dialog, "backColor");
        auto* titleBack = Field<ColourButton>(dialog, "titleBackColor");
        QVERIFY(back->isEnabled());
        QVERIFY(!titleBack->isEnabled());
        QTest::mouseClick(Field<QRadioButton>(dialog, "backTransparent"), Qt::LeftButton);
        QTest::mouseClick(Field<QRadioButton>(dialog, "titleBackOpaque"), Qt::LeftButton);
        QVERIFY(!back->isEnabled());
        QVERIFY(titleBack->isEnabled());
        // A colour is queued so that a click on the disabled button would show up; offered stays
        // empty and BackColor stays as it was, so no dialog was opened.
        dialogs.colours = {0x0000FF};
        QTest::mouseClick(back, Qt::LeftButton);
        QVERIFY(dialogs.offered.empty());
        QCOMPARE(dialog.Aspect().BackColor, start.BackColor);
    }

    // The caption box: the characters of markup and file names and those the project file
    // cannot store are refused; at most 1024 characters as stored, a line break counting as
    // CR LF; a paste that does not fit is cut off.
    void captionBoxRefusesAndLimits_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        // 1023 stored characters leave room for exactly one more: "xyz" keeps only "x", and a line
        // break, stored as two characters, is refused.
        const QString full1023 = QString(1023, QLatin1Char('a'));
        QTest::newRow("refused characters") << ""
                                            << "a<b>c\\d/e\"f"
                                            << ""
                                            << "abcdef";
        // é and € are kept, ā and 中 are dropped, and "!" follows on.
        QTest::newRow("code page characters")
            << "" << QStringLiteral("\u00e9\u20ac\u0101\u4e2d!") << "" << QStringLiteral("\u00e9\u20ac!");
        QTest::newRow("typed up to the limit") << full1023 << "xyz"
                                               << "" << full1023 + "x";
        QTest::newRow("no room for a line break") << full1023 << "\n"
                                                  << "" << full1023;
        QTest::newRow("line break in the last two") << QString(1022, QLatin1Char('a')) << "\nb"
                                                    << "" << QString(1022, QLatin1Char('a')) + "\r\n";
        // Of "12\n345", "12" brings the text to 1022 and the break to 1024, so "345" is cut off.
        QTest::newRow("paste cut at the limit") << QString(1020, QLatin1Char('a')) << ""
                                                << "12\n345" << QString(1020, QLatin1Char('a')) + "12\r\n";
        // A paste with a refused character is refused as a whole, where typed characters are
        // dropped one by one.
        QTest::newRow("paste with a refused character") << "ab"
                                                        << ""
                                                        << "c<d"
                                                        << "ab";
    }
    void captionBoxRefusesAndLimits()
    {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        AnsweringDialogs dialogs;
        classAspect aspect;
        aspect.Title = start.toStdString();
        AspectDialog dialog(aspect, dialogs);
        ShowActive(dialog);
        auto* content = Field<QPlainTextEdit>(dialog, "titleText");
        content->setFocus();
        // Ctrl+End moves the cursor past the starting text, so everything typed is added at the
        // end.
        QTest::keyClick(content, Qt::Key_End, Qt::ControlModifier);
        // Line breaks are sent as Return, because TypeCharacter carries only text; all other
        // characters go through TypeCharacter so that non-Latin-1 ones arrive too.
        for (const QChar character : typed) {
            if (character == QLatin1Char('\n'))
                QTest::keyClick(content, Qt::Key_Return);
            else
                TypeCharacter(content, character);
        }
        if (!pasted.isEmpty()) {
            // The paste goes through the application clipboard and Ctrl+V, the same path as a
            // user's paste.
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(content, Qt::Key_V, Qt::ControlModifier);
        }
        // Neither Return nor the paste may close the dialog.
        QVERIFY(dialog.isVisible());
        QCOMPARE(QString::fromStdString(dialog.Aspect().Title), expected);
    }

    // Enter in the caption box starts a line and leaves the dialog open; Enter elsewhere
    // confirms.
    void enterInTheCaptionBoxMakesANewLine()
    {
        AnsweringDialogs dialogs;
        AspectDialog dialog(classAspect{}, dialogs);
        ShowActive(dialog);
        auto* content = Field<QPlainTextEdit>(dialog, "titleText");
        content->setFocus();
        QTest::keyClicks(content, QStringLiteral("a"));
        QTest::keyClick(content, Qt::Key_Return);
        // The keypad's Enter also adds a line, giving an empty middle line in "a\r\n\r\nb".
        QTest::keyClick(content, Qt::Key_Enter);
        QTest::keyClicks(content, QStringLiteral("b"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.Aspect().Title, std::string("a\r\n\r\nb"));
        // Return in a control other than the caption box accepts the dialog.
        QTest::keyClick(Field<QComboBox>(dialog, "titleAlign"), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The preview follows the border, the colours, the caption and its corner.
    void previewFollowsTheAspect()
    {
        AnsweringDialogs dialogs;
        classAspect start;
        start.BorderColor = 0x0000FF;  // red
        // With a width of 2, the pixels at (0,0) and (1,1) are border and (2,2) is already inside
        // the frame.
        start.BorderWidth = 2;
        AspectDialog dialog(start, dialogs);
        ShowActive(dialog);
        QImage before = PreviewOf(dialog);
        // With no background set, the inside of the preview shows the dialog's window colour.
        const QColor window = dialog.palette().color(QPalette::Window);
        const qreal ratio = before.devicePixelRatio();
        // Logical points are multiplied by the image's pixel ratio, so the same points are checked
        // at any screen scale.
        auto at = [ratio](const QImage& image, int x, int y) {
            return image.pixelColor(int(x * ratio), int(y * ratio));
        };
        QCOMPARE(at(before, 0, 0), QColor(Qt::red));
        QCOMPARE(at(before, 1, 1), QColor(Qt::red));
        QCOMPARE(at(before, 2, 2), window);
        QCOMPARE(at(before, 110, 60), window);

        auto* width = Field<NumberBox>(dialog, "borderWidth");
        // Up raises the width to 3, so the border now reaches (2,2) but not (3,3).
        QTest::keyClick(width, Qt::Key_Up);
        QImage image = PreviewOf(dialog);
        QCOMPARE(at(image, 2, 2), QColor(Qt::red));
        QCOMPARE(at(image, 3, 3), window);

        // The first colour goes to the border (green); the second, 0xFF0000, goes to the
        // background and draws blue.
        dialogs.colours = {0x00FF00, 0xFF0000};
        QTest::mouseClick(Field<ColourButton>(dialog, "borderColor"), Qt::LeftButton);
        image = PreviewOf(dialog);
        QCOMPARE(at(image, 0, 0), QColor(Qt::green));

        QTest::mouseClick(Field<QRadioButton>(dialog, "backOpaque"), Qt::LeftButton);
        QTest::mouseClick(Field<ColourButton>(dialog, "backColor"), Qt::LeftButton);
        image = PreviewOf(dialog);
        QCOMPARE(at(image, 110, 60), QColor(Qt::blue));
        QCOMPARE(at(image, 0, 0), QColor(Qt::green));

        // A caption draws "Preview" at its corner: top left, then bottom right.
        before = PreviewOf(dialog);
        auto* content = Field<QPlainTextEdit>(dialog, "titleText");
        content->setFocus();
        QTest::keyClicks(content, QStringLiteral("   "));
        QCOMPARE(PreviewOf(dialog), before);  // a blank caption shows nothing
        QTest::keyClicks(content, QStringLiteral("x"));
        const QImage topLeft = PreviewOf(dialog);
        QVERIFY(topLeft != before);
        QTest::mouseClick(Field<QRadioButton>(dialog, "titleBackOpaque"), Qt::LeftButton);
        const QImage withBackground = PreviewOf(dialog);
        QCOMPARE(at(withBackground, 6, 6), QColor(Qt::black));  // the default caption background
        auto* align = Field<QComboBox>(dialog, "titleAlign");
        // Index 5 puts the caption at the bottom right, so (6,6) shows the blue background and the
        // black caption background appears near the far corner at (213,113).
        align->setCurrentIndex(5);
        const QImage bottomRight = PreviewOf(dialog);
        QCOMPARE(at(bottomRight, 6, 6), QColor(Qt::blue));
        QCOMPARE(at(bottomRight, 213, 113), QColor(Qt::black));
    }

    void f1AsksForTheHelpTopic()
    {
        AnsweringDialogs dialogs;
        AspectDialog dialog(classAspect{}, dialogs);
        ShowActive(dialog);
        // The spy records each HelpRequested emission with its arguments.
        QSignalSpy help(&dialog, &AspectDialog::HelpRequested);
        QTest::keyClick(Field<NumberBox>(dialog, "borderWidth"), Qt::Key_F1);
        QTest::keyClick(Field<QPlainTextEdit>(dialog, "titleText"), Qt::Key_F1);
        QCOMPARE(help.count(), 2);
        // The first emission's first argument is the topic number; F1 does not close the dialog.
        QCOMPARE(help.at(0).at(0).toInt(), 100);
        QVERIFY(dialog.isVisible());
    }

    // Tab walks through every control of each dialog, and each has a name for assistive
    // technology.
    void dialogsAreNamedAndReachedByTab()
    {
        AnsweringDialogs dialogs;
        classAspect aspect;
        // Both "Opaque" options are set so that both background colour buttons are enabled and
        // must be reached by Tab.
        aspect.BackColorEnabled = true;
        aspect.TitleBackColorEnabled = true;
        AspectDialog aspectDialog(aspect, dialogs);
        InputBox inputBox(QStringLiteral("Enter a number"), 2, 5, 1);
        for (QDialog* dialog : {static_cast<QDialog*>(&aspectDialog), static_cast<QDialog*>(&inputBox)}) {
            ShowActive(*dialog);
            QSet<QWidget*> reached;
            // Forty Tabs go round each dialog more than once, so every control that Tab can reach
            // ends up in reached.
            for (int i = 0; i < 40; ++i) {
                QWidget* focused = QApplication::focusWidget();
                QVERIFY(focused);
                reached.insert(focused);
                QTest::keyClick(focused, Qt::Key_Tab);
            }
            for (QWidget* widget : dialog->findChildren<QWidget*>()) {
                // A widget is checked when Tab can focus it and it is shown, skipping one that
                // hands its focus to a proxy and one that is its parent's proxy, so that each
                // composite control is counted once.
                if (widget->focusPolicy() & Qt::TabFocus && widget->isVisibleTo(dialog) && !widget->focusProxy() &&
                    widget->parentWidget()->focusProxy() != widget) {
                    const QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
                    QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(widget->objectName()));
                    // Radio buttons are exempt from the Tab check, since in an exclusive group Tab
                    // stops only on the checked button and the arrows move between them; they
                    // still need a name.
                    const bool radio = qobject_cast<QRadioButton*>(widget) != nullptr;
                    QVERIFY2(radio || reached.contains(widget), qPrintable(widget->objectName()));
                }
            }
            // The dialog is hidden so that the next one can become the active window.
            dialog->hide();
        }
    }

    // Each object panel shows its title and text with the frame's Ok and Cancel; both take
    // the user back to the page panel and forget the edited object, and only Ok commits.
    void objectPanelsReturnToThePage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("ok");
        // Kinds 0 to 6, each closed once by Ok and once by Cancel: fourteen rows.
        for (int kind = 0; kind < 7; ++kind) {
            QTest::addRow("kind %d, Ok", kind) << kind << true;
            QTest::addRow("kind %d, Cancel", kind) << kind << false;
        }
    }
    void objectPanelsReturnToThePage()
    {
        QFETCH(int, kind);
        QFETCH(bool, ok);
        WizardUnderTest w;
        // Panel numbers are not consecutive: six Next calls from the start land on panel 7.
        for (int i = 0; i < 6; ++i)
            w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 7);
        classPage& page = w.window.Context().CurrentPage();
        std::unique_ptr<PageObject> created = classPage::CreateNewObject(kind);
        created->Key = "object1";
        // The raw pointer is taken before ownership moves into the page's object list.
        PageObject* object = created.get();
        page.Objects.Add("object1", std::move(created));

        // The edited object is set before its panel is shown.
        w.window.Context().SetEditedObject(object);
        w.window.ShowPanel(50 + kind);
        QCOMPARE(w.window.CurrentPanel(), 50 + kind);
        // The title comes from text number 5550 + kind and the panel text from 6050 + kind.
        QCOMPARE(w.window.TitleLine(), QString::fromStdString(LoadText(5550 + kind)));
        QWidget* panel = w.window.Panel(50 + kind);
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("panelText"))->text(),
                 QString::fromStdString(LoadText(6050 + kind)));
        // While an object panel is shown, the frame shows Ok and Cancel and hides Next.
        auto* button = w.window.findChild<VaButton*>(ok ? "ok" : "cancel");
        QVERIFY(button->isVisibleTo(&w.window));
        QVERIFY(!w.window.findChild<VaButton*>("next")->isVisibleTo(&w.window));
        button->Click();

        // With Ok and with Cancel alike, the wizard is back on panel 7 with no edited object, on
        // the same page, with its one object still there.
        QCOMPARE(w.window.CurrentPanel(), 7);
        QCOMPARE(w.window.Context().EditedObject(), nullptr);
        QCOMPARE(&w.window.Context().CurrentPage(), &page);
        QCOMPARE(page.Objects.size(), std::size_t(1));
    }
};

// QTEST_MAIN creates the QApplication and runs the slots; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ObjectDialogsTest)
#include "ObjectDialogsTest.moc"
