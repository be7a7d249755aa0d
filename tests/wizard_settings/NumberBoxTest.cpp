/*
 * Tests NumberBox, an integer entry field, through real keyboard, mouse and focus events in a
 * shown, active window. The box keeps its old value while the user types. It parses, clamps and
 * stores the text only when focus leaves or an arrow or page key steps it, and it then emits
 * valueChanged once. Input is filtered to digits and a comma. The comma acts as a decimal
 * separator, and the result is rounded half to even.
 */
#include "wizard/widgets/NumberBox.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using pagestead::NumberBox;

namespace {

// A shown, active window holding a height box (1 to 500, page step 10) and another field to
// which the focus can go.
struct BoxWindow {
    QWidget window;
    NumberBox* box = new NumberBox(&window);
    QLineEdit* other = new QLineEdit(&window);

    BoxWindow()
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        box->setRange(1, 500);
        box->setSingleStep(1);
        box->setPageStep(10);
        box->setValue(100);
        window.show();
        // Activation is only requested here; each test still waits with qWaitForWindowActive,
        // because focus and key events need an active window.
        window.activateWindow();
    }
    QLineEdit* edit() const { return box->findChild<QLineEdit*>(); }
    // Types into the box as the user does: focus in, whole content selected, keys typed.
    void type(const QString& keys)
    {
        box->setFocus();
        // Selecting everything first makes the typed keys replace the 100 rather than add to it.
        box->selectAll();
        QTest::keyClicks(box, keys);
    }
    void leave() { other->setFocus(); }
};

}  // namespace

class NumberBoxTest : public QObject {
    Q_OBJECT
private slots:
    void leavingTakesTypedNumberClampedIntoRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("inside the range") << "250" << 250 << "250";
        QTest::newRow("above the maximum") << "900" << 500 << "500";
        QTest::newRow("below the minimum") << "0" << 1 << "1";
        QTest::newRow("empty reads as 0") << "" << 1 << "1";
        QTest::newRow("leading zeros") << "007" << 7 << "7";
        QTest::newRow("decimals round") << "12,6" << 13 << "13";
        // 12,5 is exactly half, so it goes to the even 12; 12,6 goes up to 13.
        QTest::newRow("halves to even") << "12,5" << 12 << "12";
        // The text reads as 3,5, and 3.5 rounds half to even to 4.
        QTest::newRow("second comma ends the number") << "3,5,9" << 4 << "4";
    }
    void leavingTakesTypedNumberClampedIntoRange()
    {
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(QString, shown);
        BoxWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QSignalSpy changed(w.box, &NumberBox::valueChanged);
        w.type(typed);
        // Typing nothing leaves the 100 selected, so a Backspace is needed to empty the field.
        if (!typed.isEmpty())
            QCOMPARE(w.edit()->text(), typed);
        else
            QTest::keyClick(w.box, Qt::Key_Backspace);
        QCOMPARE(w.box->value(), 100);  // nothing is taken while typing
        w.leave();
        QCOMPARE(w.box->value(), value);
        QCOMPARE(w.edit()->text(), shown);
        // One signal for the whole edit, sent on leaving, not one per key.
        QCOMPARE(changed.count(), 1);
    }

    void onlyDigitsAndCommaCanBeTyped()
    {
        BoxWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // Letters, point, minus and space are dropped: 1a2.-b,3 keeps only 12,3.
        w.type(QStringLiteral("1a2.-b,3 "));
        QCOMPARE(w.edit()->text(), QStringLiteral("12,3"));
    }

    void arrowsAndPageKeysStepWithinRange()
    {
        BoxWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.box->setFocus();
        // From 495: Up gives 496, PageUp of 10 stops at 500, and Up then stays there; PageDown
        // gives 490. From 5, PageDown stops at 1.
        w.box->setValue(495);
        QTest::keyClick(w.box, Qt::Key_Up);
        QCOMPARE(w.box->value(), 496);
        QTest::keyClick(w.box, Qt::Key_PageUp);
        QCOMPARE(w.box->value(), 500);
        QCOMPARE(w.edit()->text(), QStringLiteral("500"));
        QTest::keyClick(w.box, Qt::Key_Up);
        QCOMPARE(w.box->value(), 500);
        QTest::keyClick(w.box, Qt::Key_PageDown);
        QCOMPARE(w.box->value(), 490);
        w.box->setValue(5);
        QTest::keyClick(w.box, Qt::Key_PageDown);
        QCOMPARE(w.box->value(), 1);
        QTest::keyClick(w.box, Qt::Key_Down);
        QCOMPARE(w.box->value(), 1);
    }

    void typedNumberCountsBeforeTheArrowMovesIt()
    {
        BoxWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.type(QStringLiteral("40"));
        // The key first takes the typed 40 and then steps from it, giving 41 rather than 101.
        QTest::keyClick(w.box, Qt::Key_Up);
        QCOMPARE(w.box->value(), 41);
        QCOMPARE(w.edit()->text(), QStringLiteral("41"));
    }

    void rangeChangeClampsTheValue()
    {
        NumberBox box;
        box.setRange(0, 600);
        box.setValue(550);
        // Narrowing the range pulls the held 550 down to the new maximum of 148; later setValue
        // calls are clamped too, so -4 becomes 30.
        box.setRange(30, 148);
        QCOMPARE(box.value(), 148);
        box.setValue(-4);
        QCOMPARE(box.value(), 30);
    }

    void clickSelectsWholeContent()
    {
        BoxWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.box->setValue(123);
        // A click 4 px in must select the whole text rather than place the cursor. QTRY_COMPARE
        // retries until the selection is there.
        QTest::mouseClick(w.edit(), Qt::LeftButton, {}, QPoint(4, w.edit()->height() / 2));
        QVERIFY(w.box->hasFocus());
        QTRY_COMPARE(w.edit()->selectedText(), QStringLiteral("123"));
    }
};

QTEST_MAIN(NumberBoxTest)
#include "NumberBoxTest.moc"
