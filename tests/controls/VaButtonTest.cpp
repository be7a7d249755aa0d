/*
 * Drives the button control inside a real window on the offscreen platform and checks what it
 * shows and emits. Mouse, keyboard and accessibility input go in through the window or the
 * accessibility interface. The results are read back from the Click and DblClick signals, from the
 * control's getters, from its child widgets named "caption" and "image", and from pixels grabbed
 * off its surface. Scene builds each window with one solid colour per picture, so a single sampled
 * pixel tells which picture is shown. backgroundLook maps a surface pixel back to a themed bitmap
 * or to the plain back colour. Most slots show the scene first, and the keyboard slots also
 * activate it, because keys only reach an active window.
 */
#include "controls/VaButton.h"
#include "controls/VaButtonAccessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <functional>

using pagestead::ColorFromValue;
using pagestead::PaintNinePieces;
using pagestead::VaButton;

namespace {

// Kept negative so it can never equal a Look; the table rows give the looks as 0 to 3, and
// backgroundLook's other miss value is -2.
constexpr int PLAIN = -1;         // the surface shows no themed bitmap
// captionColour is compared against Qt::red for enabled buttons because of this value;
// colourValues checks the same byte order.
constexpr int FORE = 0x000000FF;  // ForeColor of the buttons below: red, as 0x00BBGGRR
// An 80 by 30 button: (40, 15) is its middle, while (81, 15), (40, 35) and (110, 15) fall outside
// it.
const QRect BUTTON(20, 20, 80, 30);
// Four distinct colours, so the one pixel shownPicture samples tells which of the four pictures
// the image element shows.
const QColor UP_PICTURE(Qt::red);
const QColor DOWN_PICTURE(Qt::green);
const QColor OVER_PICTURE(Qt::blue);
const QColor DISABLED_PICTURE(Qt::magenta);

// A 4 by 4 pixmap of one colour, so whichever of its pixels is sampled gives that colour.
QPixmap solid(const QColor& colour)
{
    QPixmap picture(4, 4);
    picture.fill(colour);
    return picture;
}

// Looked up by object name; findChild searches all descendants by default.
QWidget* captionOf(VaButton* button)
{
    return button->findChild<QWidget*>(QStringLiteral("caption"));
}

QWidget* imageOf(VaButton* button)
{
    return button->findChild<QWidget*>(QStringLiteral("image"));
}

// Which themed bitmap the surface shows (a Look), or PLAIN; read in the centre piece where
// neither the caption nor the image lies.
int backgroundLook(VaButton* button)
{
    // Samples (width - 12, height - 10), which is (68, 20) on an 80 by 30 button. The image, a 4
    // by 4 picture at (60, 4), covers only 60 to 63 across and 4 to 7 down, so it is not under
    // this point.
    const QRgb sample = button->grab().toImage().pixel(button->width() - 12, button->height() - 10);
    // Each themed bitmap's pixel (9, 9) is its centre fill, which the nine-piece painting
    // stretches over the surface's middle.
    for (int look = VaButton::LookUp; look <= VaButton::LookDisabled; ++look) {
        if (VaButton::ThemedBitmap(static_cast<VaButton::Look>(look)).pixel(9, 9) == sample)
            return look;
    }
    // No themed fill matched, so the surface counts as plain only if it shows BackColor resolved
    // through the button's own palette.
    if (sample == ColorFromValue(button->BackColor(), button->palette()).rgb())
        return PLAIN;
    // Neither a look nor the back colour; this value matches no table row, so any comparison
    // against it fails.
    return -2;
}

// The colour of the picture the image element shows; invalid when it shows none.
QColor shownPicture(VaButton* button)
{
    // A hidden image gives an invalid QColor, which equals the QColor() of the row where no
    // picture is left to fall back to.
    QWidget* image = imageOf(button);
    if (image->isHidden())
        return {};
    // The image's position is in the button's coordinates, so this samples the picture's top-left
    // pixel in the grab.
    return button->grab().toImage().pixelColor(image->pos());
}

// Reads the caption's palette rather than its pixels, so the check does not depend on how the text
// is drawn.
QColor captionColour(VaButton* button)
{
    return captionOf(button)->palette().color(QPalette::WindowText);
}

// A window of buttons on the offscreen platform. Mouse input goes through the window as a
// user's does: the widget under the pointer gets it, the pressed one keeps it until the
// release, and the pointer's leaving is reported. Every button has a picture for each look,
// its image at (60, 4) pixels and its caption at (150, 75) twips.
class Scene {
public:
    // Large enough for the widest layouts below: buttons up to x = 200 and the text box down to y
    // = 134.
    Scene() { m_window.resize(240, 140); }

    // Every button gets the same setup, so positions in the tests follow from it. TextDelta 1
    // moves a pressed caption and image by one pixel each way, for example the image from (60, 4)
    // to (61, 5). The text position 150, 75 divided by 15 gives (10, 5) pixels.
    VaButton* add(int style, const QString& name = QStringLiteral("cmdTest"), const QRect& geometry = BUTTON)
    {
        auto* button = new VaButton(&m_window);
        button->setObjectName(name);
        button->SetStyle(style);
        button->SetForeColor(FORE);
        button->SetTextDelta(1);
        button->SetTextX(150);
        button->SetTextY(75);
        button->SetImageX(60);
        button->SetImageY(4);
        button->SetImageUp(solid(UP_PICTURE));
        button->SetImageDown(solid(DOWN_PICTURE));
        button->SetImageOver(solid(OVER_PICTURE));
        button->SetImageDisabled(solid(DISABLED_PICTURE));
        // The name parameter matters for option buttons: buttons given the same name in one window
        // act as a pair in the option tests.
        button->setGeometry(geometry);
        return button;
    }
    // Returns whether the window got exposed, so callers wrap it in QVERIFY before grabbing or
    // sending input.
    bool show()
    {
        m_window.show();
        return QTest::qWaitForWindowExposed(&m_window);
    }
    // Keyboard tests need this: key clicks through the window reach widgets only once the window
    // is active.
    bool activate()
    {
        m_window.activateWindow();
        return QTest::qWaitForWindowActive(&m_window);
    }
    QWidget& window() { return m_window; }
    // A text box that holds the keyboard focus, so that no button has it.
    QLineEdit* focusElsewhere()
    {
        // Made on the first call only; later calls just move the focus back to it.
        if (!m_elsewhere) {
            m_elsewhere = new QLineEdit(&m_window);
            // Below the button row and ending at y = 134, clear of the buttons at y = 20 to 50 and
            // of the one at y = 80 to 110.
            m_elsewhere->setGeometry(20, 110, 80, 24);
            m_elsewhere->show();
        }
        m_elsewhere->setFocus();
        return m_elsewhere;
    }

    // Positions are the button's own.
    void press(VaButton* button, QPoint at)
    {
        // The point is mapped into window coordinates because the event is sent to the window's
        // QWindow, not to the button.
        QTest::mousePress(m_window.windowHandle(), Qt::LeftButton, {}, button->mapTo(&m_window, at));
    }
    void release(VaButton* button, QPoint at)
    {
        QTest::mouseRelease(m_window.windowHandle(), Qt::LeftButton, {}, button->mapTo(&m_window, at));
    }
    // The default point is the middle of the standard 80 by 30 button.
    void click(VaButton* button, QPoint at = QPoint(40, 15))
    {
        press(button, at);
        release(button, at);
    }
    void moveTo(VaButton* button, QPoint at)
    {
        // Moving through the window lets the widget stack report entering and leaving, which the
        // hover tests depend on.
        QTest::mouseMove(m_window.windowHandle(), button->mapTo(&m_window, at));
    }

private:
    // Held by value; every button and the text box are its children, so all of them go with the
    // Scene.
    QWidget m_window;
    QLineEdit* m_elsewhere = nullptr;
};

QAccessibleInterface* accessibleOf(VaButton* button)
{
    // Qt caches one interface per object, so repeated calls for a button give the same interface;
    // accessibleRoleAndName relies on this when it keeps an interface made before the style
    // changes.
    return QAccessible::queryAccessibleInterface(button);
}

// Presses the button through assistive technology's press action.
void pressByAccessibility(VaButton* button)
{
    QAccessibleInterface* accessible = accessibleOf(button);
    // A failing QVERIFY inside this void helper returns from the helper only. The failure is still
    // recorded, and the calling test carries on.
    QVERIFY(accessible->actionInterface());
    QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The colour of the focus ring's left side, halfway down.
QColor ringColour(VaButton* button)
{
    // Samples (3, height / 2), which is (3, 15) on a 30-pixel-high button.
    return button->grab().toImage().pixelColor(3, button->height() / 2);
}

}  // namespace

// Slots run in declaration order, and each one that has a _data partner runs once per row of it.
// The groups cover State, mouse input, flat, toggle and option styles, Default and Cancel keys,
// painting and properties, and accessibility with the keyboard.
class VaButtonTest : public QObject {
    Q_OBJECT

private slots:
    void stateGivesLookCaptionColourAndInput_data();
    void stateGivesLookCaptionColourAndInput();
    void stateTwoIsRefusedButOnFlatButtons_data();
    void stateTwoIsRefusedButOnFlatButtons();
    void enabledTrueLeavesStateOneWithoutInput();

    void pushButtonClicksWhenReleasedInside_data();
    void pushButtonClicksWhenReleasedInside();
    void pressedLookShiftsCaptionAndImage_data();
    void pressedLookShiftsCaptionAndImage();
    void pictureFallsBackWhenEmpty_data();
    void pictureFallsBackWhenEmpty();
    void imageUpRedrawsTheCurrentLookOthersWait();
    void hoverShowsOverLook_data();
    void hoverShowsOverLook();
    void clickHandlersRunWithoutUnderline();
    void withoutXPStyleTheSurfaceStaysPlain();
    void doubleClickRaisesDblClick();

    void flatButtonKeepsTheLookOfState_data();
    void flatButtonKeepsTheLookOfState();
    void toggleButton_data();
    void toggleButton();
    void disabledToggleKeepsDisabledLookUntilEnabled();
    void optionPairKeepsOneDown();

    void defaultAndCancelKeys_data();
    void defaultAndCancelKeys();
    void oneDefaultButtonPerWindow();

    void resizePaintsTheBackgroundAtTheNewSize();
    void ninePieces_data();
    void ninePieces();
    void colourValues_data();
    void colourValues();
    void captionDefaultsToTheObjectName();
    void fontIsCopiedWhole();
    void mouseIconOnFirstShow_data();
    void mouseIconOnFirstShow();

    void accessibleRoleAndName_data();
    void accessibleRoleAndName();
    void accessibleNameFollowsTheCaption();
    void accessibleStates();
    void pressAction_data();
    void pressAction();
    void pressActionRefusedWhileDisabled_data();
    void pressActionRefusedWhileDisabled();
    void tabGivesFocusAndARing();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void focusedButtonTakesEnterBeforeTheDefault();
    void enterOnAFocusedOptionPressesTheDefault();
};

// Styles as the rows name them: 0 push, 1 flat, 2 toggle, 3 option. States: 0 enabled, 1 disabled,
// 2 highlighted. In the columns, background is a look or PLAIN, and foreColour true means the
// caption is red.
void VaButtonTest::stateGivesLookCaptionColourAndInput_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("value");
    QTest::addColumn<int>("background");
    QTest::addColumn<QColor>("picture");
    QTest::addColumn<bool>("foreColour");
    QTest::addColumn<bool>("input");

    QTest::newRow("push, enabled") << 0 << 0 << false << 0 << UP_PICTURE << true << true;
    QTest::newRow("push, disabled") << 0 << 1 << false << 3 << DISABLED_PICTURE << false << false;
    // A flat button keeps a plain surface in every state and only its picture changes.
    QTest::newRow("flat, enabled") << 1 << 0 << false << PLAIN << UP_PICTURE << true << true;
    QTest::newRow("flat, highlighted") << 1 << 2 << false << PLAIN << OVER_PICTURE << true << true;
    QTest::newRow("flat, disabled") << 1 << 1 << false << PLAIN << DISABLED_PICTURE << false << false;
    QTest::newRow("toggle up, enabled") << 2 << 0 << false << 0 << UP_PICTURE << true << true;
    // A toggle whose Value is true shows the Down look and picture while idle.
    QTest::newRow("toggle down, enabled") << 2 << 0 << true << 1 << DOWN_PICTURE << true << true;
    QTest::newRow("toggle down, disabled") << 2 << 1 << true << 3 << DISABLED_PICTURE << false << false;
    QTest::newRow("option down, enabled") << 3 << 0 << true << 1 << DOWN_PICTURE << true << true;
}

void VaButtonTest::stateGivesLookCaptionColourAndInput()
{
    QFETCH(int, style);
    QFETCH(int, state);
    QFETCH(bool, value);
    QFETCH(int, background);
    QFETCH(QColor, picture);
    QFETCH(bool, foreColour);
    QFETCH(bool, input);

    Scene scene;
    VaButton* button = scene.add(style);
    QVERIFY(scene.show());
    // Value is set before State, so the disabled toggle row checks that State 1 overrides the Down
    // look.
    button->SetValue(value);
    button->SetState(state);

    QCOMPARE(button->State(), state);
    QCOMPARE(backgroundLook(button), background);
    QCOMPARE(shownPicture(button), picture);
    // A disabled caption takes the palette's Button colour instead of ForeColor.
    QCOMPARE(captionColour(button), foreColour ? QColor(Qt::red) : button->palette().color(QPalette::Button));
    QCOMPARE(button->isEnabled(), input);
}

void VaButtonTest::stateTwoIsRefusedButOnFlatButtons_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("from");

    QTest::newRow("push, enabled") << 0 << 0;
    QTest::newRow("push, disabled") << 0 << 1;
    QTest::newRow("toggle, disabled") << 2 << 1;
    QTest::newRow("option, enabled") << 3 << 0;
}

void VaButtonTest::stateTwoIsRefusedButOnFlatButtons()
{
    QFETCH(int, style);
    QFETCH(int, from);

    Scene scene;
    VaButton* button = scene.add(style);
    QVERIFY(scene.show());
    button->SetState(from);
    // Everything visible is recorded before the refused change, so the comparisons below prove
    // nothing moved.
    const int background = backgroundLook(button);
    const QColor colour = captionColour(button);
    const bool input = button->isEnabled();

    // Only a flat button accepts state 2; for the others State, look, caption colour and input all
    // stay as they were.
    button->SetState(2);

    QCOMPARE(button->State(), from);
    QCOMPARE(backgroundLook(button), background);
    QCOMPARE(captionColour(button), colour);
    QCOMPARE(button->isEnabled(), input);
}

void VaButtonTest::enabledTrueLeavesStateOneWithoutInput()
{
    Scene scene;
    VaButton* button = scene.add(0);
    QVERIFY(scene.show());

    // State 1 wins over SetEnabled(true): the widget stays without input, and Enabled() reports
    // false.
    button->SetState(1);
    button->SetEnabled(true);
    QVERIFY(!button->isEnabled());
    QVERIFY(!button->Enabled());

    button->SetState(0);
    QVERIFY(button->Enabled());
    // The reverse does not hold: disabling through SetEnabled leaves State at 0.
    button->SetEnabled(false);
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->State(), 0);
    button->SetEnabled(true);
    QVERIFY(button->isEnabled());
}

void VaButtonTest::pushButtonClicksWhenReleasedInside_data()
{
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    // The control's own hit test counts the right and bottom edges as inside, so (80, 30) on an 80
    // by 30 button still clicks. QRect::contains would stop at (79, 29).
    QTest::newRow("inside") << QPoint(40, 15) << 1;
    QTest::newRow("on the far corner, edges count as inside") << QPoint(80, 30) << 1;
    QTest::newRow("one pixel right") << QPoint(81, 15) << 0;
    QTest::newRow("one pixel above") << QPoint(40, -1) << 0;
}

void VaButtonTest::pushButtonClicksWhenReleasedInside()
{
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);

    Scene scene;
    VaButton* button = scene.add(0);
    QVERIFY(scene.show());
    QSignalSpy clicked(button, &VaButton::Click);

    // Pressing shows the Down look and picture at once. The release returns them to Up wherever it
    // happens; only the click count depends on where.
    scene.press(button, QPoint(40, 15));
    QVERIFY(button->Pressed());
    QCOMPARE(backgroundLook(button), int(VaButton::LookDown));
    QCOMPARE(shownPicture(button), DOWN_PICTURE);

    scene.release(button, releaseAt);
    QVERIFY(!button->Pressed());
    QCOMPARE(backgroundLook(button), int(VaButton::LookUp));
    QCOMPARE(shownPicture(button), UP_PICTURE);
    QCOMPARE(clicked.count(), clicks);
}

void VaButtonTest::pressedLookShiftsCaptionAndImage_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("textDelta");

    QTest::newRow("push, 1 pixel") << 0 << 1;
    QTest::newRow("push, 4 pixels") << 0 << 4;
    // TextDelta 0 is the case where nothing moves when pressed.
    QTest::newRow("push, flat 0") << 0 << 0;
    QTest::newRow("toggle, 1 pixel") << 2 << 1;
}

void VaButtonTest::pressedLookShiftsCaptionAndImage()
{
    QFETCH(int, style);
    QFETCH(int, textDelta);

    Scene scene;
    VaButton* button = scene.add(style);
    button->SetTextDelta(static_cast<qint16>(textDelta));
    QVERIFY(scene.show());
    // Text positions are in twips at 15 per pixel: 150 and 75 give (10, 5).
    const QPoint captionAtRest(150 / 15, 75 / 15);
    const QPoint imageAtRest(60, 4);
    const QPoint shift(textDelta, textDelta);
    QCOMPARE(captionOf(button)->pos(), captionAtRest);
    QCOMPARE(imageOf(button)->pos(), imageAtRest);

    scene.press(button, QPoint(40, 15));
    QCOMPARE(captionOf(button)->pos(), captionAtRest + shift);
    QCOMPARE(imageOf(button)->pos(), imageAtRest + shift);

    scene.release(button, QPoint(200, 15));  // outside: a toggle button goes back up as well
    QCOMPARE(captionOf(button)->pos(), captionAtRest);
    QCOMPARE(imageOf(button)->pos(), imageAtRest);
}

void VaButtonTest::pictureFallsBackWhenEmpty_data()
{
    // Each row clears the pictures it marks false. The Disabled picture is always cleared below,
    // so the disabled row shows what the Disabled look falls back to.
    QTest::addColumn<bool>("disabledLook");  // else the pressed look
    QTest::addColumn<bool>("withDown");
    QTest::addColumn<bool>("withOver");
    QTest::addColumn<bool>("withUp");
    QTest::addColumn<QColor>("picture");

    // The pressed look falls back from Down to Over to Up, and then to no picture.
    QTest::newRow("pressed, its own") << false << true << true << true << DOWN_PICTURE;
    QTest::newRow("pressed without one: Over's") << false << false << true << true << OVER_PICTURE;
    QTest::newRow("pressed without Down's or Over's: Up's") << false << false << false << true << UP_PICTURE;
    QTest::newRow("pressed without any: none") << false << false << false << false << QColor();
    // All three other pictures exist here, yet the Disabled look takes Up's and skips Over's.
    QTest::newRow("disabled without one: Up's, not Over's") << true << true << true << true << UP_PICTURE;
}

void VaButtonTest::pictureFallsBackWhenEmpty()
{
    QFETCH(bool, disabledLook);
    QFETCH(bool, withDown);
    QFETCH(bool, withOver);
    QFETCH(bool, withUp);
    QFETCH(QColor, picture);

    Scene scene;
    VaButton* button = scene.add(0);
    button->SetImageDown(withDown ? solid(DOWN_PICTURE) : QPixmap());
    button->SetImageOver(withOver ? solid(OVER_PICTURE) : QPixmap());
    button->SetImageUp(withUp ? solid(UP_PICTURE) : QPixmap());
    // Cleared in every row so the disabled case has to fall back.
    button->SetImageDisabled(QPixmap());
    QVERIFY(scene.show());

    // State 1 gives the Disabled look; a mouse press gives the pressed one.
    if (disabledLook)
        button->SetState(1);
    else
        scene.press(button, QPoint(40, 15));

    QCOMPARE(shownPicture(button), picture);
    // A picture shown while pressed is also shifted by TextDelta 1, from (60, 4) to (61, 5).
    if (!disabledLook && picture.isValid())
        QCOMPARE(imageOf(button)->pos(), QPoint(61, 5));
}

void VaButtonTest::imageUpRedrawsTheCurrentLookOthersWait()
{
    Scene scene;
    VaButton* button = scene.add(0);
    button->SetImageDisabled(QPixmap());
    QVERIFY(scene.show());
    // With no Disabled picture, the disabled look shows Up's by fallback.
    button->SetState(1);
    QCOMPARE(shownPicture(button), UP_PICTURE);

    // Up's picture is the one on screen, so replacing it shows at once, and the Disabled
    // background stays.
    button->SetImageUp(solid(Qt::yellow));
    QCOMPARE(shownPicture(button), QColor(Qt::yellow));
    QCOMPARE(backgroundLook(button), int(VaButton::LookDisabled));

    // A new Disabled picture is not shown until State is set again, even to the value it already
    // has.
    button->SetImageDisabled(solid(Qt::cyan));
    QCOMPARE(shownPicture(button), QColor(Qt::yellow));
    button->SetState(1);
    QCOMPARE(shownPicture(button), QColor(Qt::cyan));
}

void VaButtonTest::hoverShowsOverLook_data()
{
    QTest::addColumn<bool>("underlineOver");

    QTest::newRow("underlining") << true;
    QTest::newRow("not underlining") << false;
}

void VaButtonTest::hoverShowsOverLook()
{
    QFETCH(bool, underlineOver);

    Scene scene;
    VaButton* button = scene.add(0);
    button->SetUnderlineOver(underlineOver);
    QVERIFY(scene.show());
    // Starts outside the button so the next move is a real entering; the corner pixel is read
    // while the surface is idle.
    scene.moveTo(button, QPoint(-10, 15));
    // (1, 0) lies on the rounded corner, which the themed pictures leave partly transparent, so a
    // look painted over an earlier one would change it.
    const QRgb roundedCorner = button->grab().toImage().pixel(1, 0);

    scene.moveTo(button, QPoint(5, 15));
    QCOMPARE(backgroundLook(button), int(VaButton::LookOver));
    QCOMPARE(shownPicture(button), OVER_PICTURE);
    // UnderlineOver underlines both the Font property and the caption's own font while the pointer
    // is inside.
    QCOMPARE(button->Font().underline(), underlineOver);
    QCOMPARE(captionOf(button)->font().underline(), underlineOver);

    // A further move inside keeps the Over look.
    scene.moveTo(button, QPoint(70, 25));
    QCOMPARE(backgroundLook(button), int(VaButton::LookOver));

    // x = 90 is past the 80-pixel width, so this is a leaving: the look, the picture and the
    // underline all return.
    scene.moveTo(button, QPoint(90, 15));
    QCOMPARE(backgroundLook(button), int(VaButton::LookUp));
    QCOMPARE(shownPicture(button), UP_PICTURE);
    QVERIFY(!button->Font().underline());
    // Each look is painted on the plain surface, not over the one before.
    QCOMPARE(button->grab().toImage().pixel(1, 0), roundedCorner);

    // After a click the next move inside shows the Over look again.
    scene.click(button);
    // The move after a click is still seen as inside and shows Over again.
    scene.moveTo(button, QPoint(30, 10));
    QCOMPARE(backgroundLook(button), int(VaButton::LookOver));
}

void VaButtonTest::clickHandlersRunWithoutUnderline()
{
    Scene scene;
    VaButton* button = scene.add(0);
    button->SetUnderlineOver(true);
    QVERIFY(scene.show());
    scene.moveTo(button, QPoint(40, 15));
    QVERIFY(button->Font().underline());

    // Both start true so the handler has to set them false for the checks to pass.
    bool underlinedInHandler = true;
    bool underlineOverInHandler = true;
    // Records what the handler sees: UnderlineOver and the underline are both off while Click
    // runs, even when the pointer moves inside then.
    connect(button, &VaButton::Click, this, [&] {
        underlineOverInHandler = button->UnderlineOver();
        scene.moveTo(button, QPoint(20, 10));  // the pointer moves while the handler runs
        underlinedInHandler = button->Font().underline();
    });
    scene.click(button, QPoint(40, 15));

    QVERIFY(!underlineOverInHandler);
    QVERIFY(!underlinedInHandler);
    // UnderlineOver is back on once the handler has returned.
    QVERIFY(button->UnderlineOver());
}

void VaButtonTest::withoutXPStyleTheSurfaceStaysPlain()
{
    Scene scene;
    VaButton* button = scene.add(0);
    // Without XP style no themed bitmap is painted in any look. TextDelta 0 keeps the image at
    // (60, 4) while pressed, and the white BackColor makes the plain surface easy to check.
    button->SetXPStyle(false);
    button->SetTextDelta(0);
    button->SetBackColor(0x00FFFFFF);
    QVERIFY(scene.show());
    QCOMPARE(backgroundLook(button), PLAIN);

    scene.moveTo(button, QPoint(40, 15));
    QCOMPARE(backgroundLook(button), PLAIN);
    // The pictures still change with hover even though the surface does not.
    QCOMPARE(shownPicture(button), OVER_PICTURE);
    scene.press(button, QPoint(40, 15));
    QCOMPARE(backgroundLook(button), PLAIN);
    QCOMPARE(imageOf(button)->pos(), QPoint(60, 4));
    scene.release(button, QPoint(40, 15));
    // (70, 20) is clear of the image and the caption, so after the release it shows BackColor,
    // white.
    QCOMPARE(button->grab().toImage().pixelColor(70, 20), QColor(Qt::white));
}

void VaButtonTest::doubleClickRaisesDblClick()
{
    Scene scene;
    VaButton* button = scene.add(0);
    QVERIFY(scene.show());
    QSignalSpy clicked(button, &VaButton::Click);
    QSignalSpy doubleClicked(button, &VaButton::DblClick);

    QTest::mouseDClick(scene.window().windowHandle(), Qt::LeftButton, {},
                       button->mapTo(&scene.window(), QPoint(40, 15)));

    QCOMPARE(doubleClicked.count(), 1);
    QCOMPARE(clicked.count(), 2);  // each release inside clicks a push button
}

// A flat button's picture follows State, not the mouse. Pressing shows no Down picture, does not
// shift the image, and leaves the surface plain.
void VaButtonTest::flatButtonKeepsTheLookOfState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("picture");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    QTest::newRow("normal, released inside") << 0 << UP_PICTURE << QPoint(40, 15) << 1;
    QTest::newRow("current, released inside") << 2 << OVER_PICTURE << QPoint(40, 15) << 1;
    // (40, 35) lies below the 30-pixel height, so the release is outside and nothing clicks.
    QTest::newRow("normal, released outside") << 0 << UP_PICTURE << QPoint(40, 35) << 0;
}

void VaButtonTest::flatButtonKeepsTheLookOfState()
{
    QFETCH(int, state);
    QFETCH(QColor, picture);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);

    Scene scene;
    VaButton* button = scene.add(1);
    QVERIFY(scene.show());
    button->SetState(state);
    QSignalSpy clicked(button, &VaButton::Click);

    scene.moveTo(button, QPoint(40, 15));
    QCOMPARE(shownPicture(button), picture);
    scene.press(button, QPoint(40, 15));
    QVERIFY(button->Pressed());
    QCOMPARE(shownPicture(button), picture);
    QCOMPARE(imageOf(button)->pos(), QPoint(60, 4));
    scene.release(button, releaseAt);

    QVERIFY(!button->Pressed());
    QCOMPARE(shownPicture(button), picture);
    QCOMPARE(backgroundLook(button), PLAIN);
    QCOMPARE(clicked.count(), clicks);
}

void VaButtonTest::toggleButton_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<bool>("value");
    QTest::addColumn<int>("clicks");

    QTest::newRow("up, released inside") << false << QPoint(40, 15) << true << 1;
    QTest::newRow("down, released inside") << true << QPoint(40, 15) << false << 1;
    // (110, 15) is past the right edge, so releasing there leaves Value as it was.
    QTest::newRow("up, released outside") << false << QPoint(110, 15) << false << 0;
    QTest::newRow("down, released outside") << true << QPoint(110, 15) << true << 0;
}

void VaButtonTest::toggleButton()
{
    QFETCH(bool, down);
    QFETCH(QPoint, releaseAt);
    QFETCH(bool, value);
    QFETCH(int, clicks);

    Scene scene;
    VaButton* button = scene.add(2);
    QVERIFY(scene.show());
    button->SetValue(down);
    QSignalSpy clicked(button, &VaButton::Click);

    scene.press(button, QPoint(40, 15));
    QCOMPARE(backgroundLook(button), int(VaButton::LookDown));
    // Pressing only shows Down; Value flips on a release inside.
    QCOMPARE(button->Value(), down);  // not before the release

    scene.release(button, releaseAt);
    QCOMPARE(button->Value(), value);
    QCOMPARE(backgroundLook(button), int(value ? VaButton::LookDown : VaButton::LookUp));
    QCOMPARE(shownPicture(button), value ? DOWN_PICTURE : UP_PICTURE);
    // A down toggle keeps the one-pixel shift of TextDelta, (10, 5) becoming (11, 6).
    QCOMPARE(captionOf(button)->pos(), value ? QPoint(11, 6) : QPoint(10, 5));
    QCOMPARE(clicked.count(), clicks);
}

void VaButtonTest::disabledToggleKeepsDisabledLookUntilEnabled()
{
    Scene scene;
    VaButton* button = scene.add(2);
    QVERIFY(scene.show());
    button->SetValue(true);
    button->SetState(1);

    // Changing Value while disabled keeps the Disabled look and picture.
    button->SetValue(false);
    QCOMPARE(backgroundLook(button), int(VaButton::LookDisabled));
    QCOMPARE(shownPicture(button), DISABLED_PICTURE);

    // Enabling shows Up's look for Value false, with the caption and image back at their resting
    // positions.
    button->SetState(0);
    QCOMPARE(backgroundLook(button), int(VaButton::LookUp));
    QCOMPARE(shownPicture(button), UP_PICTURE);
    QCOMPARE(imageOf(button)->pos(), QPoint(60, 4));
    QCOMPARE(captionOf(button)->pos(), QPoint(10, 5));
}

void VaButtonTest::optionPairKeepsOneDown()
{
    Scene scene;
    // These two share the name "optMenu" in one window and act as a pair. "optOther", and
    // "optMenu" in the second window, are outside the pair and keep their values.
    VaButton* vertical = scene.add(3, QStringLiteral("optMenu"), QRect(20, 20, 80, 30));
    VaButton* horizontal = scene.add(3, QStringLiteral("optMenu"), QRect(120, 20, 80, 30));
    VaButton* unrelated = scene.add(3, QStringLiteral("optOther"), QRect(20, 80, 80, 30));
    // The second window is never shown; its button only has to keep its Value when the pair
    // changes.
    Scene otherWindow;
    VaButton* elsewhere = otherWindow.add(3, QStringLiteral("optMenu"));
    QVERIFY(scene.show());
    vertical->SetValue(true);
    unrelated->SetValue(true);
    elsewhere->SetValue(true);
    QSignalSpy verticalClicked(vertical, &VaButton::Click);
    QSignalSpy horizontalClicked(horizontal, &VaButton::Click);

    // Clicking the up button of the pair puts it down, puts the other up, and raises Click on the
    // clicked one only.
    scene.click(horizontal);
    QVERIFY(!vertical->Value());
    QCOMPARE(backgroundLook(vertical), int(VaButton::LookUp));
    QVERIFY(horizontal->Value());
    QCOMPARE(backgroundLook(horizontal), int(VaButton::LookDown));
    QCOMPARE(horizontalClicked.count(), 1);
    QCOMPARE(verticalClicked.count(), 0);
    QVERIFY(unrelated->Value());
    QVERIFY(elsewhere->Value());

    // Clicking the button that is already down changes nothing and raises no second Click.
    scene.click(horizontal);
    QVERIFY(horizontal->Value());
    QCOMPARE(backgroundLook(horizontal), int(VaButton::LookDown));
    QCOMPARE(horizontalClicked.count(), 1);
}

// Each row sends one key to the window while the text box has the focus. A Default button answers
// Return and keypad Enter, a Cancel button answers Escape, and a disabled Default answers neither.
void VaButtonTest::defaultAndCancelKeys_data()
{
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<bool>("isCancel");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");

    QTest::newRow("default, Return") << true << false << 0 << int(Qt::Key_Return) << 1;
    QTest::newRow("default, Enter") << true << false << 0 << int(Qt::Key_Enter) << 1;
    QTest::newRow("default, Escape") << true << false << 0 << int(Qt::Key_Escape) << 0;
    QTest::newRow("cancel, Escape") << false << true << 0 << int(Qt::Key_Escape) << 1;
    QTest::newRow("cancel, Return") << false << true << 0 << int(Qt::Key_Return) << 0;
    QTest::newRow("neither, Return") << false << false << 0 << int(Qt::Key_Return) << 0;
    QTest::newRow("default, disabled") << true << false << 1 << int(Qt::Key_Return) << 0;
}

void VaButtonTest::defaultAndCancelKeys()
{
    QFETCH(bool, isDefault);
    QFETCH(bool, isCancel);
    QFETCH(int, state);
    QFETCH(int, key);
    QFETCH(int, clicks);

    Scene scene;
    VaButton* button = scene.add(0);
    button->SetDefaultButton(isDefault);
    button->SetCancelButton(isCancel);
    // State is set before showing, so the disabled row checks a button that was never enabled on
    // screen.
    button->SetState(state);
    QVERIFY(scene.show());
    QVERIFY(scene.activate());
    // Takes the focus off the buttons; a focused button takes Return itself, as
    // focusedButtonTakesEnterBeforeTheDefault shows.
    scene.focusElsewhere();
    QSignalSpy clicked(button, &VaButton::Click);

    QTest::keyClick(&scene.window(), static_cast<Qt::Key>(key));
    QCOMPARE(clicked.count(), clicks);
}

void VaButtonTest::oneDefaultButtonPerWindow()
{
    Scene scene;
    VaButton* ok = scene.add(0, QStringLiteral("cmdOk"));
    VaButton* next = scene.add(0, QStringLiteral("cmdNext"), QRect(120, 20, 80, 30));
    ok->SetDefaultButton(true);
    // Setting a second Default button in the window clears the first, as the next check shows.
    next->SetDefaultButton(true);
    QVERIFY(!ok->DefaultButton());
    QVERIFY(scene.show());
    QVERIFY(scene.activate());
    scene.focusElsewhere();
    QSignalSpy okClicked(ok, &VaButton::Click);
    QSignalSpy nextClicked(next, &VaButton::Click);

    QTest::keyClick(&scene.window(), Qt::Key_Return);
    QCOMPARE(okClicked.count(), 0);
    QCOMPARE(nextClicked.count(), 1);
}

void VaButtonTest::resizePaintsTheBackgroundAtTheNewSize()
{
    Scene scene;
    VaButton* button = scene.add(0);
    QVERIFY(scene.show());
    // The new size is 120 by 44, so the bitmap's 18 pixels have to stretch.
    button->resize(120, 44);

    const QImage shot = button->grab().toImage();
    const QImage bitmap = VaButton::ThemedBitmap(VaButton::LookUp);
    // The middle of the right edge shows the bitmap's right border column 17 at row 9, and the
    // middle of the bottom edge shows row 17 at column 9. An inner point shows the centre fill.
    QCOMPARE(shot.pixel(119, 22), bitmap.pixel(17, 9));
    QCOMPARE(shot.pixel(60, 43), bitmap.pixel(9, 17));
    QCOMPARE(shot.pixel(100, 30), bitmap.pixel(9, 9));
}

void VaButtonTest::ninePieces_data()
{
    QTest::addColumn<QSize>("surface");

    // Sizes are measured against 8-pixel corners: 16 makes the corners meet, 18 is the bitmap with
    // a 2-pixel band, and 12 or 10 makes opposite corners overlap.
    QTest::newRow("wide") << QSize(40, 30);
    QTest::newRow("corners only, touching") << QSize(16, 16);
    QTest::newRow("the bitmap's size") << QSize(18, 18);
    QTest::newRow("narrower than two corners") << QSize(12, 30);
    QTest::newRow("smaller than two corners both ways") << QSize(12, 10);
}

// A bitmap whose every pixel tells where it lies: red counts the column, green the row,
// with the two pixels of the middle band alike (8), so that however the band is stretched
// the expected colour is known.
void VaButtonTest::ninePieces()
{
    QFETCH(QSize, surface);

    // Columns 0 to 7 keep their number, 8 and 9 both give 8, and 10 to 17 give 9 to 16. Times 15
    // the largest value is 240, which fits in a byte.
    const auto code = [](int source) { return source < 8 ? source : source < 10 ? 8 : source - 1; };
    // Every pixel is opaque, so the premultiplied format stores the colours unchanged and exact
    // comparisons hold.
    QImage bitmap(18, 18, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 18; ++x)
            bitmap.setPixel(x, y, qRgb(code(x) * 15, code(y) * 15, 200));
    }
    QImage painted(surface, QImage::Format_ARGB32_Premultiplied);
    // Black has blue 0 while every expected colour has blue 200, so any pixel left unpainted
    // fails.
    painted.fill(Qt::black);
    {
        // Scoped so that the painter finishes before the pixels are read.
        QPainter painter(&painted);
        PaintNinePieces(painter, bitmap, surface);
    }

    // Along each axis a pixel is in the far corner, else the near corner, else the band:
    // the far pieces are painted after the near ones, so they win where corners overlap.
    const auto expected = [](int at, int size) { return at >= size - 8 ? 9 + at - (size - 8) : at < 8 ? at : 8; };
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const QRgb want = qRgb(expected(x, surface.width()) * 15, expected(y, surface.height()) * 15, 200);
            if (painted.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(painted.pixel(x, y), 8, 16)
                                     .arg(want, 8, 16)));
        }
    }
}

// Without the high bit a value is bytes BBGGRR. With it, the low byte picks a palette colour: 0x0F
// gives Button, 0x08 gives Text and 0x12 gives ButtonText. Any other low byte gives black.
void VaButtonTest::colourValues_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("red") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("blue") << 0x00FF0000u << QColor(0, 0, 255);
    QTest::newRow("bytes BBGGRR") << 0x00123456u << QColor(0x56, 0x34, 0x12);
    QTest::newRow("button face") << 0x8000000Fu << QColor(1, 2, 3);
    QTest::newRow("window text") << 0x80000008u << QColor(4, 5, 6);
    QTest::newRow("button text") << 0x80000012u << QColor(7, 8, 9);
    QTest::newRow("unknown system colour") << 0x800000FFu << QColor(0, 0, 0);
}

void VaButtonTest::colourValues()
{
    QFETCH(uint, value);
    QFETCH(QColor, colour);

    // Each role gets a colour of its own so the row shows which role was read.
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Text, QColor(4, 5, 6));
    palette.setColor(QPalette::ButtonText, QColor(7, 8, 9));
    QCOMPARE(ColorFromValue(value, palette), colour);
}

void VaButtonTest::captionDefaultsToTheObjectName()
{
    VaButton button;
    button.setObjectName(QStringLiteral("cmdAdd"));
    // With no caption set, Caption follows the object name, including after a rename.
    QCOMPARE(button.Caption(), QStringLiteral("cmdAdd"));
    button.setObjectName(QStringLiteral("cmdDelete"));
    QCOMPARE(button.Caption(), QStringLiteral("cmdDelete"));

    // Setting a caption, even an empty one, stops it from following the object name.
    button.SetCaption(QString());
    button.setObjectName(QStringLiteral("cmdRename"));
    QCOMPARE(button.Caption(), QString());
}

void VaButtonTest::fontIsCopiedWhole()
{
    QWidget window;
    QFont parentFont(QStringLiteral("Liberation Serif"), 20);
    parentFont.setBold(true);
    parentFont.setItalic(true);
    window.setFont(parentFont);
    auto* button = new VaButton(&window);
    // The button starts at 8.25 points, not at the parent's 20-point bold italic font.
    QCOMPARE(button->Font().pointSizeF(), 8.25);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(10);
    // The font is copied whole, so changing the local font afterwards does not reach the button,
    // and the parent's bold and italic are not merged in.
    button->SetFont(font);
    font.setPointSizeF(30);
    font.setUnderline(true);

    for (const QFont& shown : {button->Font(), captionOf(button)->font()}) {
        QCOMPARE(shown.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(shown.pointSizeF(), 10.0);
        QVERIFY(!shown.bold());
        QVERIFY(!shown.italic());
        QVERIFY(!shown.underline());
    }
}

void VaButtonTest::mouseIconOnFirstShow_data()
{
    QTest::addColumn<QString>("mouseIcon");
    QTest::addColumn<bool>("beforeShowing");
    QTest::addColumn<bool>("hand");

    // The name is matched in any case, and only a value set before the first showing gives the
    // hand cursor.
    QTest::newRow("hand") << QStringLiteral("CUR_Hand") << true << true;
    QTest::newRow("any case") << QStringLiteral("cur_hand") << true << true;
    QTest::newRow("none") << QString() << true << false;
    QTest::newRow("after the first showing") << QStringLiteral("CUR_Hand") << false << false;
}

void VaButtonTest::mouseIconOnFirstShow()
{
    QFETCH(QString, mouseIcon);
    QFETCH(bool, beforeShowing);
    QFETCH(bool, hand);

    Scene scene;
    VaButton* button = scene.add(0);
    if (beforeShowing)
        button->SetMouseIcon(mouseIcon);
    QVERIFY(scene.show());
    // Hidden and shown again, so every row has a second showing and only the first one takes
    // MouseIcon.
    button->hide();
    if (!beforeShowing)
        button->SetMouseIcon(mouseIcon);
    button->show();

    QCOMPARE(button->testAttribute(Qt::WA_SetCursor), hand);
    if (hand)
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
}

void VaButtonTest::accessibleRoleAndName_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QString>("name");

    // Options report RadioButton; every other style, including the unlisted 7, reports Button.
    const int push = QAccessible::Button;
    const int radio = QAccessible::RadioButton;
    // The name is the caption with its mnemonic & removed, and a doubled && becomes one &.
    QTest::newRow("push, mnemonic") << 0 << "&Add..."
                                    << "" << push << false << "Add...";
    QTest::newRow("a doubled & is one &") << 0 << "Save && &close"
                                          << "" << push << false << "Save & close";
    QTest::newRow("caption wins over the tip") << 0 << "Save"
                                               << "Save the project" << push << false << "Save";
    // An empty caption, and a caption of "..." when there is a tip, give the tip as the name. "▾"
    // with no tip stays the name.
    QTest::newRow("picture button: the tip") << 1 << ""
                                             << "Pages creation" << push << false << "Pages creation";
    QTest::newRow("symbol caption: the tip") << 0 << "..."
                                             << "Browse" << push << false << "Browse";
    QTest::newRow("symbol caption, no tip") << 0 << "▾"
                                            << "" << push << false << "▾";
    // Toggles and options are checkable; the others are not.
    QTest::newRow("toggle") << 2 << "Hide this page on menu"
                            << "" << push << true << "Hide this page on menu";
    QTest::newRow("option") << 3 << "Vertical menu"
                            << "" << radio << true << "Vertical menu";
    QTest::newRow("any other style pushes") << 7 << "Ok"
                                            << "" << push << false << "Ok";
}

void VaButtonTest::accessibleRoleAndName()
{
    QFETCH(int, style);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QFETCH(int, role);
    QFETCH(bool, checkable);
    QFETCH(QString, name);

    Scene scene;
    VaButton* button = scene.add(0);
    QAccessibleInterface* accessible = accessibleOf(button);  // made before the style is set
    QVERIFY(accessible);
    button->SetStyle(style);
    button->SetCaption(caption);
    button->setToolTip(toolTip);

    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(bool(accessible->state().checkable), checkable);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(accessible->state().focusable);
    // The caption and the image are parts of the button, not nameless controls inside it.
    QCOMPARE(accessible->childCount(), 0);
}

void VaButtonTest::accessibleNameFollowsTheCaption()
{
    Scene scene;
    VaButton* button = scene.add(0, QStringLiteral("next"));
    // Before any caption is set, the name is the object name, as Caption is.
    QCOMPARE(accessibleOf(button)->text(QAccessible::Name), QStringLiteral("next"));  // no caption yet
    button->SetCaption(QStringLiteral("Start"));
    QCOMPARE(accessibleOf(button)->text(QAccessible::Name), QStringLiteral("Start"));
    // An accessible name set on the widget takes over from the caption.
    button->setAccessibleName(QStringLiteral("Start the wizard"));
    QCOMPARE(accessibleOf(button)->text(QAccessible::Name), QStringLiteral("Start the wizard"));
}

void VaButtonTest::accessibleStates()
{
    Scene scene;
    VaButton* toggle = scene.add(2, QStringLiteral("chkHide"));
    VaButton* push = scene.add(0, QStringLiteral("cmdPush"), QRect(120, 20, 80, 30));
    QVERIFY(scene.show());
    QAccessibleInterface* toggleAccessible = accessibleOf(toggle);
    QAccessibleInterface* pushAccessible = accessibleOf(push);

    QVERIFY(!toggleAccessible->state().checked);
    QVERIFY(!toggleAccessible->state().pressed);
    // A down toggle reports both checked and pressed.
    toggle->SetValue(true);
    QVERIFY(toggleAccessible->state().checked);
    QVERIFY(toggleAccessible->state().pressed);
    // Disabled through State 1, the toggle stays checked.
    toggle->SetState(1);
    QVERIFY(toggleAccessible->state().disabled);
    QVERIFY(toggleAccessible->state().checked);
    toggle->SetState(0);
    QVERIFY(!toggleAccessible->state().disabled);

    QVERIFY(!pushAccessible->state().pressed);
    scene.press(push, QPoint(40, 15));
    // A push button is pressed only while the mouse holds it down, and it is never checkable.
    QVERIFY(pushAccessible->state().pressed);
    QVERIFY(!pushAccessible->state().checkable);
    scene.release(push, QPoint(40, 15));
    QVERIFY(!pushAccessible->state().pressed);

    // A disabled parent disables the button as well.
    push->parentWidget()->setEnabled(false);
    QVERIFY(pushAccessible->state().disabled);
}

void VaButtonTest::pressAction_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("valueBefore");
    QTest::addColumn<bool>("valueAfter");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("look");

    // Each row matches what a click inside does for that style. An option that is already down
    // stays down and raises no Click.
    QTest::newRow("push") << 0 << false << false << 1 << int(VaButton::LookUp);
    QTest::newRow("flat image") << 1 << false << false << 1 << PLAIN;
    QTest::newRow("toggle up goes down") << 2 << false << true << 1 << int(VaButton::LookDown);
    QTest::newRow("toggle down goes up") << 2 << true << false << 1 << int(VaButton::LookUp);
    QTest::newRow("option up goes down") << 3 << false << true << 1 << int(VaButton::LookDown);
    QTest::newRow("option down stays, silent") << 3 << true << true << 0 << int(VaButton::LookDown);
}

// The press action does what a click inside does, the pair of an option button included.
void VaButtonTest::pressAction()
{
    QFETCH(int, style);
    QFETCH(bool, valueBefore);
    QFETCH(bool, valueAfter);
    QFETCH(int, clicks);
    QFETCH(int, look);

    Scene scene;
    // Both buttons are named "optMenu", so for style 3 they form a pair; for the other styles the
    // partner takes no part.
    VaButton* button = scene.add(style, QStringLiteral("optMenu"));
    VaButton* partner = scene.add(style, QStringLiteral("optMenu"), QRect(120, 20, 80, 30));
    QVERIFY(scene.show());
    button->SetValue(valueBefore);
    // The partner starts opposite, so exactly one of the pair is down before the action.
    partner->SetValue(!valueBefore);
    QSignalSpy clicked(button, &VaButton::Click);

    pressByAccessibility(button);

    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(button->Value(), valueAfter);
    // Only the toggle and option rows can be checked, and only when their Value ends true.
    QCOMPARE(bool(accessibleOf(button)->state().checked), style >= 2 && valueAfter);
    QCOMPARE(backgroundLook(button), look);
    // The action leaves no press behind, unlike a mouse button that is still held.
    QVERIFY(!button->Pressed());
    if (style == 3)
        QCOMPARE(partner->Value(), !valueAfter);
}

void VaButtonTest::pressActionRefusedWhileDisabled_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("byState");

    QTest::newRow("push, State 1") << 0 << true;
    QTest::newRow("toggle, State 1") << 2 << true;
    QTest::newRow("flat image, State 1") << 1 << true;
    QTest::newRow("push, disabled parent") << 0 << false;
}

void VaButtonTest::pressActionRefusedWhileDisabled()
{
    QFETCH(int, style);
    QFETCH(bool, byState);

    Scene scene;
    VaButton* button = scene.add(style);
    QVERIFY(scene.show());
    // Disabled either through State 1 or through the parent window; the press action and Press()
    // are both tried.
    if (byState)
        button->SetState(1);
    else
        scene.window().setEnabled(false);
    QSignalSpy clicked(button, &VaButton::Click);

    pressByAccessibility(button);
    button->Press();

    QCOMPARE(clicked.count(), 0);
    // Value stays false, so the toggle row shows no change of state either.
    QVERIFY(!button->Value());
}

void VaButtonTest::tabGivesFocusAndARing()
{
    Scene scene;
    // The tab order follows creation: first, the disabled button, second, and then the text box.
    VaButton* first = scene.add(0, QStringLiteral("cmdFirst"));
    VaButton* disabled = scene.add(0, QStringLiteral("cmdOff"), QRect(120, 20, 80, 30));
    VaButton* second = scene.add(0, QStringLiteral("cmdSecond"), QRect(20, 60, 80, 30));
    disabled->SetState(1);
    QVERIFY(scene.show());
    QVERIFY(scene.activate());
    QLineEdit* box = scene.focusElsewhere();
    const QColor unfocused = ringColour(first);
    const QColor highlight = first->palette().color(QPalette::Highlight);
    // Guards the checks below: if the idle ring pixel already had the Highlight colour, comparing
    // against it would prove nothing.
    QVERIFY(unfocused != highlight);

    // The text box was made last: Tab goes round to the first button, then skips the
    // disabled one.
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first);
    QCOMPARE(ringColour(first), highlight);
    QVERIFY(accessibleOf(first)->state().focused);

    // Leaving a button gives its ring pixel back its idle colour.
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    QCOMPARE(ringColour(first), unfocused);
    QCOMPARE(ringColour(second), highlight);
}

void VaButtonTest::keysPressTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("clicks");

    // The keys are sent with their modifiers. Space, Return and keypad Enter press the focused
    // button; Ctrl+Space, a letter, or any key on a disabled button do not.
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 0 << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 0 << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0 << 1;
    QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << 0 << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 0 << 0;
    QTest::newRow("Space, disabled") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1 << 0;
}

void VaButtonTest::keysPressTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, state);
    QFETCH(int, clicks);

    Scene scene;
    // A toggle is used so that Value shows a press as well as the Click count does.
    VaButton* toggle = scene.add(2);
    QVERIFY(scene.show());
    QVERIFY(scene.activate());
    toggle->setFocus();
    // State is set after the focus, so the disabled row sends its key to a button that already
    // holds the focus.
    toggle->SetState(state);
    QSignalSpy clicked(toggle, &VaButton::Click);

    // Through the window, as a user's key goes: to the focused widget.
    QTest::keyClick(scene.window().windowHandle(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(clicked.count(), clicks);
    // A press flips the toggle to true; with no press it stays false.
    QCOMPARE(toggle->Value(), clicks == 1);
}

void VaButtonTest::focusedButtonTakesEnterBeforeTheDefault()
{
    Scene scene;
    VaButton* next = scene.add(0, QStringLiteral("next"));
    VaButton* back = scene.add(0, QStringLiteral("back"), QRect(120, 20, 80, 30));
    next->SetDefaultButton(true);
    QVERIFY(scene.show());
    QVERIFY(scene.activate());
    back->setFocus();
    QSignalSpy nextClicked(next, &VaButton::Click);
    QSignalSpy backClicked(back, &VaButton::Click);

    // The focused button takes Return before the Default button does.
    QTest::keyClick(scene.window().windowHandle(), Qt::Key_Return);
    QCOMPARE(backClicked.count(), 1);
    QCOMPARE(nextClicked.count(), 0);

    // With the focus on the text box, the same key goes to the Default button.
    scene.focusElsewhere();
    QTest::keyClick(scene.window().windowHandle(), Qt::Key_Return);
    QCOMPARE(backClicked.count(), 1);
    QCOMPARE(nextClicked.count(), 1);
}

void VaButtonTest::enterOnAFocusedOptionPressesTheDefault()
{
    Scene scene;
    VaButton* next = scene.add(0, QStringLiteral("next"));
    VaButton* option = scene.add(3, QStringLiteral("option"), QRect(120, 20, 80, 30));
    next->SetDefaultButton(true);
    QVERIFY(scene.show());
    QVERIFY(scene.activate());
    option->setFocus();
    QSignalSpy nextClicked(next, &VaButton::Click);
    QSignalSpy optionClicked(option, &VaButton::Click);

    // A focused option does not take Return: it goes to the Default button, and the option's Value
    // stays false.
    QTest::keyClick(scene.window().windowHandle(), Qt::Key_Return);
    QCOMPARE(nextClicked.count(), 1);
    QCOMPARE(optionClicked.count(), 0);
    QVERIFY(!option->Value());

    // Space does press the focused option.
    QTest::keyClick(scene.window().windowHandle(), Qt::Key_Space);
    QCOMPARE(optionClicked.count(), 1);
    QVERIFY(option->Value());
    QCOMPARE(nextClicked.count(), 1);
}

int main(int argc, char** argv)
{
    // Set before the QApplication is made, since the platform is chosen when it starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    VaButtonTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "VaButtonTest.moc"
