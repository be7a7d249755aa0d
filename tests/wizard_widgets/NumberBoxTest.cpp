/*
 * Checks NumberBox's commit rules with a real window and a second field. Typed text is held in the
 * inner QLineEdit and only taken as the value when focus leaves or an arrow or page key acts. At
 * that point the text is parsed with a comma as the decimal separator, rounded and clamped into
 * the range. Each test waits for the window to be active before sending keys.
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
    // The window is declared first, so it exists before box and other are created as its children,
    // and it deletes them when it is destroyed.
    QWidget window;
    NumberBox* box = new NumberBox(&window);
    QLineEdit* other = new QLineEdit(&window);

    BoxWindow()
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        box->SetRange(1, 500);
        box->SetSingleStep(1);
        box->SetPageStep(10);
        box->SetValue(100);
        window.show();
        window.activateWindow();
    }
    QLineEdit* edit() const { return box->findChild<QLineEdit*>(); }
    // Types into the box as the user does: focus in, whole content selected, keys typed.
    void type(const QString& keys)
    {
        box->setFocus();
        // Selecting everything makes the typed keys replace "100" instead of being added to it.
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
        // Out-of-range input is clamped: 900 becomes 500, and 0 becomes 1.
        QTest::newRow("above the maximum") << "900" << 500 << "500";
        QTest::newRow("below the minimum") << "0" << 1 << "1";
        QTest::newRow("empty reads as 0") << "" << 1 << "1";
        QTest::newRow("leading zeros") << "007" << 7 << "7";
        QTest::newRow("decimals round") << "12,6" << 13 << "13";
        // The value 12.5 rounds to the even neighbour, 12, while 12.6 rounds to 13.
        QTest::newRow("halves to even") << "12,5" << 12 << "12";
        // Only "3,5" is read, and 3.5 rounds to 4.
        QTest::newRow("second comma ends the number") << "3,5,9" << 4 << "4";
    }
    void leavingTakesTypedNumberClampedIntoRange()
    {
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(QString, shown);
        BoxWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QSignalSpy changed(w.box, &NumberBox::ValueChanged);
        w.type(typed);
        if (!typed.isEmpty())
            QCOMPARE(w.edit()->text(), typed);
        else
            QTest::keyClick(w.box, Qt::Key_Backspace);
        QCOMPARE(w.box->Value(), 100);  // nothing is taken while typing
        w.leave();
        QCOMPARE(w.box->Value(), value);
        QCOMPARE(w.edit()->text(), shown);
        // Every row ends on a value other than 100, and leaving the box emits exactly one signal.
        QCOMPARE(changed.count(), 1);
    }

    void onlyDigitsAndCommaCanBeTyped()
    {
        BoxWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.type(QStringLiteral("1a2.-b,3 "));
        // Letters, the dot, the minus sign and the space are dropped, which keeps "12,3".
        QCOMPARE(w.edit()->text(), QStringLiteral("12,3"));
    }

    void arrowsAndPageKeysStepWithinRange()
    {
        BoxWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.box->setFocus();
        w.box->SetValue(495);
        QTest::keyClick(w.box, Qt::Key_Up);
        QCOMPARE(w.box->Value(), 496);
        // PageUp goes from 496 to 506, and this is clamped to 500. Later, PageDown from 5 reaches
        // 0 and is clamped to 1.
        QTest::keyClick(w.box, Qt::Key_PageUp);
        QCOMPARE(w.box->Value(), 500);
        QCOMPARE(w.edit()->text(), QStringLiteral("500"));
        QTest::keyClick(w.box, Qt::Key_Up);
        QCOMPARE(w.box->Value(), 500);
        QTest::keyClick(w.box, Qt::Key_PageDown);
        QCOMPARE(w.box->Value(), 490);
        w.box->SetValue(5);
        QTest::keyClick(w.box, Qt::Key_PageDown);
        QCOMPARE(w.box->Value(), 1);
        QTest::keyClick(w.box, Qt::Key_Down);
        QCOMPARE(w.box->Value(), 1);
    }

    void typedNumberCountsBeforeTheArrowMovesIt()
    {
        BoxWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.type(QStringLiteral("40"));
        // The typed 40 is taken first, then stepped to 41, so the old 100 does not become 101.
        QTest::keyClick(w.box, Qt::Key_Up);
        QCOMPARE(w.box->Value(), 41);
        QCOMPARE(w.edit()->text(), QStringLiteral("41"));
    }

    void rangeChangeClampsTheValue()
    {
        NumberBox box;
        box.SetRange(0, 600);
        box.SetValue(550);
        // Narrowing the range pulls 550 down to the new maximum of 148.
        box.SetRange(30, 148);
        QCOMPARE(box.Value(), 148);
        box.SetValue(-4);
        QCOMPARE(box.Value(), 30);
    }

    void clickSelectsWholeContent()
    {
        BoxWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.box->SetValue(123);
        QTest::mouseClick(w.edit(), Qt::LeftButton, {}, QPoint(4, w.edit()->height() / 2));
        QVERIFY(w.box->hasFocus());
        // QTRY_COMPARE retries while events are processed, because the selection may only appear
        // after the click has been handled.
        QTRY_COMPARE(w.edit()->selectedText(), QStringLiteral("123"));
    }
};

QTEST_MAIN(NumberBoxTest)
#include "NumberBoxTest.moc"
