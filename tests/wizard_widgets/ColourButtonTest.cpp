/*
 * Checks ColourButton against FakeDialogs: a click opens the colour dialog through it,
 * colourStarts records the colour each dialog started from, and colourAnswers gives its result,
 * where an empty list means cancel. Only a chosen colour emits ColourChanged, while SetColour
 * redraws the button and sets its tooltip without any signal.
 */
#include "wizard_settings/FakeServices.h"

#include "wizard/widgets/ColourButton.h"

#include <QSignalSpy>
#include <QTest>

using pagestead::ColourButton;
using pagestead::test::FakeDialogs;

class ColourButtonTest : public QObject {
    Q_OBJECT
private slots:
    void chosenColourBecomesTheButtonsColour()
    {
        FakeDialogs dialogs;
        dialogs.colourAnswers = {0x123456};
        ColourButton button(dialogs);
        button.SetColour(0x00C0FF);
        // The spy is made after SetColour, so only the change caused by the click is counted.
        QSignalSpy changed(&button, &ColourButton::ColourChanged);

        QTest::mouseClick(&button, Qt::LeftButton);

        QCOMPARE(dialogs.colourStarts, std::vector<std::int32_t>{0x00C0FF});
        QCOMPARE(button.Colour(), 0x123456);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<std::int32_t>(), 0x123456);
        // Red is the lowest byte.
        QCOMPARE(button.toolTip(), QStringLiteral("#563412"));
    }

    void cancelledDialogChangesNothing()
    {
        FakeDialogs dialogs;  // no answer: cancelled
        ColourButton button(dialogs);
        button.SetColour(0xFFFFFF);
        QSignalSpy changed(&button, &ColourButton::ColourChanged);

        QTest::mouseClick(&button, Qt::LeftButton);

        // The dialog still opens once, but cancelling leaves the colour, the tooltip and the
        // signal untouched.
        QCOMPARE(dialogs.colourStarts.size(), std::size_t{1});
        QCOMPARE(button.Colour(), 0xFFFFFF);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(button.toolTip(), QStringLiteral("#FFFFFF"));
    }

    void settingTheColourIsNotAnnouncedButDrawn()
    {
        FakeDialogs dialogs;
        ColourButton button(dialogs);
        // Sizing to the hint gives the grabbed picture a real centre pixel to sample.
        button.resize(button.sizeHint());
        QSignalSpy changed(&button, &ColourButton::ColourChanged);
        button.SetColour(0x0000FF);
        QCOMPARE(changed.count(), 0);
        const QImage picture = button.grab().toImage();
        // 0x0000FF sets only the lowest byte, so the button draws it as pure red.
        QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(255, 0, 0));
    }

    void disabledButtonOpensNoDialog()
    {
        FakeDialogs dialogs;
        dialogs.colourAnswers = {0x123456};
        ColourButton button(dialogs);
        button.setEnabled(false);
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(dialogs.colourStarts.empty());
        // The colour stays at its default of 0 because SetColour was never called.
        QCOMPARE(button.Colour(), 0);
    }
};

QTEST_MAIN(ColourButtonTest)
#include "ColourButtonTest.moc"
