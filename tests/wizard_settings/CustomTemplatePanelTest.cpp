/*
 * Drives the custom template panel through clicks on its page schematic and its fields, checking
 * which fields each frame shows, what they load from the site's custom template and what Commit or
 * a frame switch writes back. Panel14 gives the template fields distinct values so data loaded
 * from the wrong frame shows up, and adds helpers to find fields by object name, pick a type
 * option by caption and click a frame. As the row names show, frames run 0 background, 1 top bar,
 * 2 vertical menu, 3 horizontal menu, 4 page contents and 5 bottom bar. Dialog answers come from
 * the fixture's queued fakes, filled before the click that opens them.
 */
#include "FakeServices.h"
#include "support/Contrast.h"

#include "controls/VaButton.h"
#include "util/Texts.h"
#include "wizard/Artwork.h"
#include "wizard/settings/CustomTemplatePanel.h"
#include "wizard/settings/PageSchematic.h"
#include "wizard/widgets/ColourButton.h"
#include "wizard/widgets/NumberBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace pagestead;
using pagestead::test::PanelFixture;

namespace {

// Panel 14 shown in the panel area, on a site whose custom template has a value of its own in
// every field.
struct Panel14 : PanelFixture {
    // Built from the fixture's context before the constructor body fills in the site; each test
    // calls Prepare afterwards, so the panel reads the values set here.
    CustomTemplatePanel panel{context};

    Panel14()
    {
        // Type 0 is an image and type 1 a colour, as the Image: and Color: options show in the
        // tests: the top bar and background start as images, the menu as a colour.
        classCustom& custom = Site().Custom;
        custom.BodyType = 0;
        custom.BodyImage = "C:\\Pictures\\paper.jpg";
        custom.BodyColor = 0x102030;
        custom.BodyShadow = true;
        custom.BodyShadowColor = 0x405060;
        custom.TopType = 0;
        custom.TopImage = "/home/anna/top.gif";
        custom.TopColor = 0x111111;
        custom.TopFont = Font::Make("Verdana", 18, true);
        custom.TopFontColor = 0x0000FF;
        custom.TopHeight = 120;
        custom.MenuType = 1;
        custom.MenuColor = 0x222222;
        custom.MainType = 1;
        custom.MainColor = 0x333333;
        custom.MainFont = Font::Make("Georgia", 11);
        custom.MainFontColor = 0x00FF00;
        custom.BottomType = 1;
        custom.BottomColor = 0x444444;
        custom.BottomFont = Font::Make("Arial", 7, false, true);
        custom.BottomFontColor = 0xFF0000;
        custom.BottomHeight = 30;
        panel.resize(700, 440);
        // Shown so that clicks and hovers reach the schematic and isVisibleTo reflects the current
        // frame's layout.
        panel.show();
    }

    template <typename T>
    T* field(const char* name) const
    {
        return test::FindField<T>(panel, name);
    }
    PageSchematic* schematic() const { return field<PageSchematic>("schematic"); }
    // Type options share the object name frameTypeOption and differ only by caption, so they are
    // told apart by caption; an unknown caption ends the test.
    VaButton* option(const char* caption) const
    {
        for (VaButton* button : panel.findChildren<VaButton*>(QStringLiteral("frameTypeOption"))) {
            if (button->Caption() == QLatin1String(caption))
                return button;
        }
        qFatal("no option %s", caption);
    }
    void clickFrame(int frame)
    {
        const QRectF box = schematic()->FrameRect(frame);
        // An empty rectangle means the frame is not drawn, as for the horizontal menu on a
        // vertical site, so a click could not reach it.
        QVERIFY(!box.isEmpty());
        // The background's own part: just inside its top-left corner, beside the page.
        const QPointF point = frame == 0 ? box.topLeft() + QPointF(12, 12) : box.center();
        QTest::mouseClick(schematic(), Qt::LeftButton, {}, point.toPoint());
        // Confirms the click selected the frame, so later field checks read the intended one.
        QCOMPARE(panel.CurrentFrame(), frame);
    }
    // Visible relative to the panel, so a field the current frame hides reads false.
    bool shown(const char* name) const { return field<QWidget>(name)->isVisibleTo(&panel); }
};

}  // namespace

class CustomTemplatePanelTest : public QObject {
    Q_OBJECT
private slots:
    void widthDependsOnMenuType_data()
    {
        QTest::addColumn<int>("structureType");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("width");
        // Width texts: in the vertical layout the menu column takes 156 of 768, leaving 612 for
        // the page contents (768 - 156 = 612); in the horizontal layout every frame spans the full
        // 768.
        QTest::newRow("vertical: top bar") << 0 << 1 << "768";
        QTest::newRow("vertical: menu column") << 0 << 2 << "156";
        QTest::newRow("vertical: page contents") << 0 << 4 << "612";
        QTest::newRow("vertical: bottom bar") << 0 << 5 << "768";
        QTest::newRow("horizontal: top bar") << 1 << 1 << "768";
        QTest::newRow("horizontal: menu strip") << 1 << 3 << "768";
        QTest::newRow("horizontal: page contents") << 1 << 4 << "768";
        QTest::newRow("horizontal: bottom bar") << 1 << 5 << "768";
    }
    void widthDependsOnMenuType()
    {
        QFETCH(int, structureType);
        QFETCH(int, frame);
        QFETCH(QString, width);
        Panel14 p;
        p.Site().StructureType = structureType;
        p.panel.Prepare();
        // Frame 1 is already current after Prepare, so it is not clicked.
        if (frame != 1)
            p.clickFrame(frame);
        QCOMPARE(p.field<QLineEdit>("width")->text(), width);
        // The frame name's text id is 3025 plus the frame number, e.g. 3030 for the bottom bar.
        QCOMPARE(p.field<QLabel>("frameName")->text(), QString::fromStdString(LoadText(3025 + frame)));
    }

    void onlyTheMenuOfTheSitesTypeIsDrawn()
    {
        Panel14 p;
        p.panel.Prepare();
        // A vertical site (0) draws frame 2 and not frame 3; after the switch to horizontal (1), a
        // second Prepare draws them the other way round.
        QVERIFY(!p.schematic()->FrameRect(2).isEmpty());
        QVERIFY(p.schematic()->FrameRect(3).isEmpty());
        p.Site().StructureType = 1;
        p.panel.Prepare();
        QVERIFY(p.schematic()->FrameRect(2).isEmpty());
        QVERIFY(!p.schematic()->FrameRect(3).isEmpty());
    }

    void fieldsShownForEachFrame_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("shadow");
        QTest::addColumn<bool>("width");
        QTest::addColumn<bool>("height");
        QTest::addColumn<bool>("font");
        QTest::addColumn<int>("note");
        // Only the background shows the shadow fields and note 3031, and every other frame shows
        // note 3032; only the top and bottom bars have a height, and the menu column has no font.
        QTest::newRow("background") << 0 << true << false << false << false << 3031;
        QTest::newRow("top bar") << 1 << false << true << true << true << 3032;
        QTest::newRow("vertical menu") << 2 << false << true << false << false << 3032;
        QTest::newRow("page contents") << 4 << false << true << false << true << 3032;
        QTest::newRow("bottom bar") << 5 << false << true << true << true << 3032;
    }
    void fieldsShownForEachFrame()
    {
        QFETCH(int, frame);
        QFETCH(bool, shadow);
        QFETCH(bool, width);
        QFETCH(bool, height);
        QFETCH(bool, font);
        QFETCH(int, note);
        Panel14 p;
        p.panel.Prepare();
        p.clickFrame(frame);
        QCOMPARE(p.shown("shadow"), shadow);
        QCOMPARE(p.shown("shadowColour"), shadow);
        QCOMPARE(p.shown("width"), width);
        QCOMPARE(p.shown("height"), height);
        QCOMPARE(p.shown("fontName"), font);
        QCOMPARE(p.shown("browseFont"), font);
        QCOMPARE(p.shown("fontColour"), font);
        // The image box and the colour button are shown for every frame.
        QVERIFY(p.shown("imageBox"));
        QVERIFY(p.shown("colour"));
        QCOMPARE(p.field<QLabel>("note")->text(), QString::fromStdString(LoadText(note)));
    }

    void fieldsShowTheRecord()
    {
        Panel14 p;
        p.panel.Prepare();
        // Prepare starts on the top bar, so the fields hold the top-bar values; TopType 0 selects
        // Image:.
        QCOMPARE(p.panel.CurrentFrame(), 1);
        QVERIFY(p.option("Image:")->Value());
        QVERIFY(!p.option("Color:")->Value());
        QCOMPARE(p.field<QLineEdit>("imageBox")->text(), QStringLiteral("/home/anna/top.gif"));
        QCOMPARE(p.field<ColourButton>("colour")->Colour(), 0x111111);
        QCOMPARE(p.field<NumberBox>("height")->Value(), 120);
        QCOMPARE(p.field<QLineEdit>("fontName")->text(), QStringLiteral("Verdana"));
        // The schematic draws the title in the top bar's loaded font.
        QCOMPARE(p.schematic()->TitleFont(), Font::Make("Verdana", 18, true));
        QCOMPARE(p.field<ColourButton>("fontColour")->Colour(), 0x0000FF);

        // The background shows its own shadow settings and image path.
        p.clickFrame(0);
        QVERIFY(p.field<QCheckBox>("shadow")->isChecked());
        QCOMPARE(p.field<ColourButton>("shadowColour")->Colour(), 0x405060);
        QCOMPARE(p.field<QLineEdit>("imageBox")->text(), QStringLiteral("C:\\Pictures\\paper.jpg"));

        p.clickFrame(2);  // the menu: type 1
        QVERIFY(p.option("Color:")->Value());
        QCOMPARE(p.field<ColourButton>("colour")->Colour(), 0x222222);
    }

    void switchingFrameStoresThePreviousFrame()
    {
        Panel14 p;
        // One colour answer is queued; the dialog must start from the top bar's current colour.
        p.dialogs.colourAnswers = {0x0A0B0C};
        const classCustom before = p.Site().Custom;
        p.panel.Prepare();
        // Color: is chosen first because the top bar starts as an image, and the colour button is
        // disabled then.
        QTest::mouseClick(p.option("Color:"), Qt::LeftButton);
        QTest::mouseClick(p.field<ColourButton>("colour"), Qt::LeftButton);
        QCOMPARE(p.dialogs.colourStarts, std::vector<std::int32_t>{0x111111});

        p.clickFrame(5);
        // Stored by the click, before Back commits the bottom bar.
        QCOMPARE(p.Site().Custom.TopColor, 0x0A0B0C);
        // Commit stores the current frame, the bottom bar, which is unchanged, so the record
        // differs from before only in the two top-bar edits: TopColor and TopType 1.
        QVERIFY(p.panel.Commit());
        classCustom expected = before;
        expected.TopColor = 0x0A0B0C;
        expected.TopType = 1;
        QCOMPARE(p.Site().Custom, expected);
    }

    void colourOptionDisablesImageButKeepsItsText()
    {
        Panel14 p;
        p.panel.Prepare();
        p.clickFrame(0);
        auto* image = p.field<QLineEdit>("imageBox");
        auto* colour = p.field<ColourButton>("colour");
        auto* browse = p.field<VaButton>("browseImage");
        // On the background, whose type is 0 (image), the image box is enabled and the colour
        // button disabled.
        QVERIFY(image->isEnabled());
        QVERIFY(!colour->isEnabled());

        // Switching to Color: disables the image box and the browse button and enables the colour
        // button, yet leaves the path text in the box.
        QTest::mouseClick(p.option("Color:"), Qt::LeftButton);
        QVERIFY(!image->isEnabled());
        QCOMPARE(browse->State(), int{VaButton::StateDisabled});
        QVERIFY(colour->isEnabled());
        QCOMPARE(image->text(), QStringLiteral("C:\\Pictures\\paper.jpg"));
        QVERIFY(!p.option("Image:")->Value());

        QVERIFY(p.panel.Commit());
        // Commit stores type 1 while BodyImage still holds the path.
        QCOMPARE(p.Site().Custom.BodyType, 1);
        QCOMPARE(p.Site().Custom.BodyImage, "C:\\Pictures\\paper.jpg");

        // Choosing Image: again turns the controls back the other way.
        QTest::mouseClick(p.option("Image:"), Qt::LeftButton);
        QVERIFY(image->isEnabled());
        QCOMPARE(browse->State(), int{VaButton::StateEnabled});
        QVERIFY(!colour->isEnabled());
    }

    void imageChosenWithOpenDialog()
    {
        Panel14 p;
        // Two answers are queued: the first browse fills the box, and the second is the cancelled
        // call below.
        p.dialogs.openAnswers = {"/home/anna/banner.swf", ""};
        p.panel.Prepare();
        auto* image = p.field<QLineEdit>("imageBox");
        QTest::mouseClick(p.field<VaButton>("browseImage"), Qt::LeftButton);
        QCOMPARE(image->text(), QStringLiteral("/home/anna/banner.swf"));
        // Exactly one dialog call so far, titled with text 3008 and given a filter of
        // description|pattern pairs.
        QCOMPARE(p.dialogs.openCalls.size(), std::size_t{1});
        QCOMPARE(p.dialogs.openCalls[0].title, LoadText(3008));
        QCOMPARE(p.dialogs.openCalls[0].filter,
                 "All graphic files (*.jpg;*.gif)|*.jpg;*.gif|Macromedia Flash animation (*.swf)|*.swf");
        // A cancelled dialog keeps the box.
        QTest::mouseClick(p.field<VaButton>("browseImage"), Qt::LeftButton);
        QCOMPARE(image->text(), QStringLiteral("/home/anna/banner.swf"));
        QVERIFY(p.panel.Commit());
        // Commit writes the box to the top bar, the current frame since Prepare.
        QCOMPARE(p.Site().Custom.TopImage, "/home/anna/banner.swf");
    }

    void backspaceOrDeleteEmptiesTheImageBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Backspace") << int{Qt::Key_Backspace};
        QTest::newRow("Delete") << int{Qt::Key_Delete};
    }
    void backspaceOrDeleteEmptiesTheImageBox()
    {
        QFETCH(int, key);
        Panel14 p;
        p.panel.Prepare();
        auto* image = p.field<QLineEdit>("imageBox");
        // The cursor sits inside the text, not at an end, yet one key press empties the whole box
        // rather than removing one character.
        image->setCursorPosition(3);
        QTest::keyClick(image, static_cast<Qt::Key>(key));
        QCOMPARE(image->text(), QString());
        QVERIFY(p.panel.Commit());
        // The empty box is stored as an empty top-bar image path.
        QCOMPARE(p.Site().Custom.TopImage, "");
    }

    void titleFontAndHeightAreStoredWithTheirFrame()
    {
        Panel14 p;
        const Font chosen = Font::Make("Liberation Serif", 20, true, true);
        // One font answer is queued; the dialog must start from the top bar's loaded font.
        p.dialogs.fontAnswers = {chosen};
        p.panel.Prepare();
        QTest::mouseClick(p.field<VaButton>("browseFont"), Qt::LeftButton);
        QCOMPARE(p.dialogs.fontStarts.at(0), Font::Make("Verdana", 18, true));
        QCOMPARE(p.field<QLineEdit>("fontName")->text(), QStringLiteral("Liberation Serif"));
        // 900 is typed into the number box's inner line edit, above what is stored: the frame
        // switch below stores 500.
        p.field<NumberBox>("height")->findChild<QLineEdit*>()->setText(QStringLiteral("900"));

        p.clickFrame(4);  // page contents: its own font
        QCOMPARE(p.field<QLineEdit>("fontName")->text(), QStringLiteral("Georgia"));
        QCOMPARE(p.Site().Custom.TopFont, chosen);
        QCOMPARE(p.Site().Custom.TopHeight, 500);  // typed, clamped when stored
        QVERIFY(p.panel.Commit());
        // Commit stores the page contents, which keep their own font, and leaves the top-bar font
        // as the frame switch stored it.
        QCOMPARE(p.Site().Custom.MainFont, Font::Make("Georgia", 11));
        QCOMPARE(p.Site().Custom.TopFont, chosen);
    }

    void menuFramesShareTheMenuFields()
    {
        Panel14 p;
        p.dialogs.colourAnswers = {0x0C0D0E};
        // On a horizontal site the menu is frame 3; its colour goes to the same MenuColor and
        // MenuType fields that frame 2 uses.
        p.Site().StructureType = 1;
        p.panel.Prepare();
        p.clickFrame(3);
        QTest::mouseClick(p.field<ColourButton>("colour"), Qt::LeftButton);
        QVERIFY(p.panel.Commit());
        QCOMPARE(p.Site().Custom.MenuColor, 0x0C0D0E);
        QCOMPARE(p.Site().Custom.MenuType, 1);
    }

    void clickOutsideTheFramesShowsNoFields()
    {
        Panel14 p;
        p.panel.Prepare();
        // Focusing the image box and pressing Delete empties the top-bar image before the click
        // off the frames.
        QTest::mouseClick(p.field<QLineEdit>("imageBox"), Qt::LeftButton);
        QTest::keyClick(p.field<QLineEdit>("imageBox"), Qt::Key_Delete);
        // Point (1, 1) lies outside every frame, so the selection becomes NO_FRAME and the frame's
        // fields are hidden.
        QTest::mouseClick(p.schematic(), Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(p.panel.CurrentFrame(), PageSchematic::NO_FRAME);
        QCOMPARE(p.field<QLabel>("frameName")->text(), QString());
        QVERIFY(!p.shown("imageBox"));
        QVERIFY(!p.shown("colour"));
        // The top bar was stored by the click; with no current frame Commit stores nothing.
        QCOMPARE(p.Site().Custom.TopImage, "");
        const classCustom stored = p.Site().Custom;
        QVERIFY(p.panel.Commit());
        // Commit still returns true and leaves the record exactly as the click stored it.
        QCOMPARE(p.Site().Custom, stored);
    }

    void showingThePanelAgainStartsAtTheTopBar()
    {
        Panel14 p;
        p.panel.Prepare();
        p.clickFrame(5);
        // The pointer hovers a frame other than the current one, so the check below sees Prepare
        // reset both.
        QTest::mouseMove(p.schematic(), p.schematic()->FrameRect(4).center().toPoint());
        QCOMPARE(p.schematic()->HoveredFrame(), 4);
        // A second Prepare moves the selection back to the top bar and clears the hover.
        p.panel.Prepare();
        QCOMPARE(p.panel.CurrentFrame(), 1);
        QCOMPARE(p.schematic()->CurrentFrame(), 1);
        QCOMPARE(p.schematic()->HoveredFrame(), PageSchematic::NO_FRAME);
        QCOMPARE(p.field<QLabel>("frameName")->text(), QStringLiteral("Top Bar"));
    }

    void pointerHighlightsTheFrameUnderIt()
    {
        Panel14 p;
        p.panel.Prepare();
        PageSchematic* drawing = p.schematic();
        // The hover follows the pointer on its own; the selection stays on the top bar throughout.
        QTest::mouseMove(drawing, drawing->FrameRect(5).center().toPoint());
        QCOMPARE(drawing->HoveredFrame(), 5);
        QTest::mouseMove(drawing, drawing->FrameRect(2).center().toPoint());
        QCOMPARE(drawing->HoveredFrame(), 2);
        QTest::mouseMove(drawing, QPoint(1, 1));
        QCOMPARE(drawing->HoveredFrame(), PageSchematic::NO_FRAME);
        QCOMPARE(drawing->CurrentFrame(), 1);
    }

    // The note is read against what is really behind it: the panel in a window of the
    // wizard's style sheet, or in a dark palette. The text colour is the one the note's
    // palette holds once styled; the rendered glyphs must reach the same contrast.
    void noteIsReadable_data()
    {
        // Rows cover the light panel colour under the wizard's style sheet for both notes (3031 on
        // the background, 3032 on the top bar), and a dark palette with and without that style
        // sheet.
        QTest::addColumn<bool>("windowStyleSheet");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("frame");
        QTest::newRow("wizard window, top bar") << true << false << 1;
        QTest::newRow("wizard window, background") << true << false << 0;
        QTest::newRow("dark palette") << false << true << 1;
        QTest::newRow("dark palette under the wizard's style sheet") << true << true << 1;
    }
    void noteIsReadable()
    {
        QFETCH(bool, windowStyleSheet);
        QFETCH(bool, dark);
        QFETCH(int, frame);
        PanelFixture fixture;
        QWidget window;
        // Dark palette: light text on a dark window and base.
        if (dark) {
            QPalette palette = window.palette();
            palette.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
            palette.setColor(QPalette::WindowText, QColor(0xE8, 0xE8, 0xE8));
            palette.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
            palette.setColor(QPalette::Text, QColor(0xE8, 0xE8, 0xE8));
            palette.setColor(QPalette::PlaceholderText, QColor(0x6A, 0x6A, 0x6A));
            window.setPalette(palette);
        } else {
            QPalette palette = window.palette();
            palette.setColor(QPalette::Window, QColor(0xF8, 0xFA, 0xFC));  // the wizard's panel area
            window.setPalette(palette);
        }
        if (windowStyleSheet)
            window.setStyleSheet(WindowStyleSheet());
        // Parented to the window and laid out in it, so it inherits the window's palette and style
        // sheet, and the window deletes it.
        auto* panel = new CustomTemplatePanel(fixture.context, &window);
        (new QVBoxLayout(&window))->addWidget(panel);
        window.resize(700, 440);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        panel->Prepare();
        // Any frame but the top bar is clicked just inside its top-left corner, as clickFrame does
        // for the background.
        if (frame != 1) {
            const QRectF box = panel->findChild<PageSchematic*>()->FrameRect(frame);
            QTest::mouseClick(panel->findChild<PageSchematic*>(), Qt::LeftButton, {},
                              (box.topLeft() + QPointF(12, 12)).toPoint());
            QCOMPARE(panel->CurrentFrame(), frame);
        }
        auto* note = test::FindField<QLabel>(*panel, "note");
        QVERIFY(!note->text().isEmpty());

        // Only the note's rectangle, mapped into window coordinates, is grabbed from the window,
        // so what is behind the note is captured with it.
        const QImage shot = window.grab(QRect(note->mapTo(&window, QPoint(0, 0)), note->size())).toImage();
        // Beside the first line, left of its text: the background the note stands on.
        const QColor back = shot.pixelColor(2, shot.height() / 2);
        // The text colour comes from the note's palette at its foreground role, after styling.
        const QColor text = note->palette().color(note->foregroundRole());
        // 4.5 is the WCAG minimum contrast ratio for normal text.
        QVERIFY2(
            test::ContrastRatio(text, back) >= 4.5,
            qPrintable(
                QStringLiteral("%1 on %2: %3").arg(text.name(), back.name()).arg(test::ContrastRatio(text, back))));
        // Starts at 1, the ratio of a colour to itself, so a note with no drawn glyphs stays below
        // 4.5 and fails.
        double strongest = 1;
        // Inside the box's rounded corners, where only the text is drawn over the background.
        for (int y = 6; y < shot.height() - 6; ++y) {
            for (int x = 6; x < shot.width() - 6; ++x)
                strongest = std::max(strongest, test::ContrastRatio(shot.pixelColor(x, y), back));
        }
        // At least one glyph pixel must reach 4.5 against the background.
        QVERIFY2(strongest >= 4.5, qPrintable(QString::number(strongest)));
        // No pixel may contrast more than the palette colour does, within 0.01, so glyphs drawn in
        // a stronger colour than the palette holds fail.
        QVERIFY2(strongest <= test::ContrastRatio(text, back) + 0.01, "the glyphs are drawn in another colour");
    }
};

QTEST_MAIN(CustomTemplatePanelTest)
#include "CustomTemplatePanelTest.moc"
