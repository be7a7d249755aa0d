// The number dialog, the "Cell aspect" dialog and the object panels, driven offscreen through
// real key and mouse events.

#include "WizardFixture.h"

#include "wizard/QtWizardDialogs.h"
#include "wizard/dialogs/InputBox.h"
#include "wizard/widgets/NumberBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

using namespace pagestead;
using namespace pagestead::test;

namespace {

// Shows a dialog as the user would meet it: its window active and its first field focused.
void ShowActive(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCoreApplication::processEvents();
}

}  // namespace

class ObjectDialogsTest : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("within the bounds") << 5 << 1 << 15 << "7" << 7;
        QTest::newRow("above the maximum") << 5 << 1 << 15 << "30" << 15;
        QTest::newRow("below the minimum") << 5 << 2 << 9 << "0" << 2;
        QTest::newRow("letters dropped") << 4 << 1 << 99 << "a1x8" << 18;
        QTest::newRow("comma as decimal separator") << 4 << 1 << 99 << "12,6" << 13;
        QTest::newRow("minus refused") << 4 << -5 << 99 << "-3" << 3;
        QTest::newRow("nothing typed reads as 0") << 4 << 0 << 99 << "" << 0;
    }
    void numberDialogTakesTheTypedValue()
    {
        QFETCH(int, start);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        InputBox box(QStringLiteral("Enter a number"), start, maximum, minimum);
        ShowActive(box);
        auto* number = box.findChild<NumberBox*>(QStringLiteral("number"));
        QVERIFY(number->hasFocus());
        if (typed.isEmpty())
            QTest::keyClick(number, Qt::Key_Delete);
        QTest::keyClicks(number, typed);
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QCOMPARE(box.Value(), expected);
    }

    // A click on OK with the value still being typed applies the leaving rule first.
    void numberDialogOkClampsWhatIsTyped()
    {
        InputBox box(QStringLiteral("Enter table margin value"), 3, 15, 1);
        ShowActive(box);
        auto* number = box.findChild<NumberBox*>(QStringLiteral("number"));
        QTest::keyClicks(number, QStringLiteral("30"));
        QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QCOMPARE(box.Value(), 15);
    }

    // The arrows and the keys that step stop at the bounds.
    void numberDialogArrowsStayInRange()
    {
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
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<InputBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            auto* number = box->findChild<NumberBox*>(QStringLiteral("number"));
            number->selectAll();
            QTest::keyClicks(number, QStringLiteral("9"));
            if (key == 0)
                QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cancel")), Qt::LeftButton);
            else
                QTest::keyClick(number, Qt::Key(key));
            closedByTheKey = !box->isVisible();
            if (!closedByTheKey)
                box->reject();
        });
        QtWizardDialogs dialogs;
        int value = 4;
        QCOMPARE(dialogs.InputNumber(nullptr, "Enter a number", value, 12, 1), confirmed);
        QCOMPARE(value, expected);
        QCOMPARE(title, QStringLiteral("Pagestead Pro"));
        QVERIFY(closedByTheKey);
    }
};

QTEST_MAIN(ObjectDialogsTest)
#include "ObjectDialogsTest.moc"
