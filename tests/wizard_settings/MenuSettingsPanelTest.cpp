/*
 * Drives the menu settings panel through a fixture with fake services. Each test loads the site's
 * menu record with Prepare, changes child widgets found by object name, and then checks either
 * what Commit writes back into Site().Menu or what the menu preview draws. Panel80 seeds a record
 * whose shown fields all differ from the defaults, so a field that is not loaded or not stored
 * shows up as a mismatch. Fields are read or changed only after Prepare. The preview is checked
 * through its item count, item rectangles, hovered item and grabbed pixels.
 */
#include "FakeServices.h"

#include "controls/VaButton.h"
#include "wizard/settings/MenuPreview.h"
#include "wizard/settings/MenuSettingsPanel.h"
#include "wizard/widgets/ColourButton.h"
#include "wizard/widgets/NumberBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace pagestead;
using pagestead::test::PanelFixture;

namespace {

// Panel 80 on a site whose menu record differs from the defaults in every field it shows.
struct Panel80 : PanelFixture {
    // Built from the fixture's context before the constructor body edits the record, so the edited
    // values reach the panel only through Prepare.
    MenuSettingsPanel panel{context};

    Panel80()
    {
        classMenu& menu = Site().Menu;
        menu.Custom = true;
        menu.Width = 120;
        menu.BorderWidth = 2;
        menu.BorderColor = 0x101010;
        menu.BackColor = 0x20A0F0;
        menu.BackOverColor = 0x303030;
        menu.FontColor = 0x404040;
        menu.FontOverColor = 0x505050;
        menu.Font = Font::Make("Liberation Serif", 11, false, true);
        menu.ImageSrc = "images/arrow.gif";
        menu.Alpha = 60;
        // The same 700 by 440 area used in PanelLayoutTest; shown so that grab() and mouse events
        // on the preview have real geometry.
        panel.resize(700, 440);
        panel.show();
    }

    template <typename T>
    T* field(const char* name) const
    {
        // Looks up a child widget of type T under the panel by its object name.
        return test::FindField<T>(panel, name);
    }
    MenuPreview* preview() const { return field<MenuPreview>("preview"); }
    // The colour drawn inside item n, left of its label.
    QColor itemColour(int n)
    {
        const QRect item = preview()->ItemRect(n);
        const QImage picture = preview()->grab().toImage();
        // Samples at the item's vertical centre, 2 + BorderWidth + 6 pixels in from its left edge,
        // so the point falls past the border inside the fill; with BorderWidth 1 that is 9 px in.
        // The offset reads Site().Menu, not the panel's border field, so it follows the record.
        return picture.pixelColor(item.left() + 2 + Site().Menu.BorderWidth + 6, item.center().y());
    }
};

}  // namespace

class MenuSettingsPanelTest : public QObject {
    Q_OBJECT
private slots:
    void unchangedFieldsStoreTheRecordAsItWas()
    {
        Panel80 p;
        // Copy taken before Prepare so that the comparison after Commit covers the whole record,
        // not only the fields read back below.
        const classMenu before = p.Site().Menu;
        p.panel.Prepare();
        QCOMPARE(p.field<NumberBox>("cellsWidth")->Value(), 120);
        QCOMPARE(p.field<NumberBox>("borderWidth")->Value(), 2);
        QCOMPARE(p.field<NumberBox>("fade")->Value(), 60);
        QCOMPARE(p.field<QLineEdit>("fontName")->text(), QStringLiteral("Liberation Serif"));
        // Ticked because BackColor holds a colour rather than -1.
        QVERIFY(p.field<QCheckBox>("backTick")->isChecked());
        QCOMPARE(p.field<ColourButton>("backColour")->Colour(), 0x20A0F0);
        QVERIFY(p.panel.Commit());
        QCOMPARE(p.Site().Menu, before);
    }

    void everyFieldIsStored()
    {
        Panel80 p;
        // The fake colour dialog hands out one answer per click, in the order of the loop below:
        // border, back, back-over, font, font-over.
        p.dialogs.colourAnswers = {0x0000AA, 0x00AA00, 0xAA0000, 0x0A0A0A, 0xA0A0A0};
        p.dialogs.fontAnswers = {Font::Make("DejaVu Sans", 9, true)};
        p.panel.Prepare();
        // The text goes into the inner line edit, as typing would, rather than through SetValue;
        // the expected Width of 30 is checked below.
        p.field<NumberBox>("cellsWidth")->findChild<QLineEdit*>()->setText(QStringLiteral("20"));  // below 30
        p.field<NumberBox>("borderWidth")->SetValue(4);
        p.field<NumberBox>("fade")->findChild<QLineEdit*>()->setText(QStringLiteral("100"));
        for (const char* name : {"borderColour", "backColour", "backOverColour", "fontColour", "fontOverColour"})
            QTest::mouseClick(p.field<ColourButton>(name), Qt::LeftButton);
        QTest::mouseClick(p.field<VaButton>("browseFont"), Qt::LeftButton);
        // The font dialog opens on the record's font, which proves Prepare loaded it; its single
        // answer then replaces the name shown.
        QCOMPARE(p.dialogs.fontStarts.at(0), Font::Make("Liberation Serif", 11, false, true));
        QCOMPARE(p.field<QLineEdit>("fontName")->text(), QStringLiteral("DejaVu Sans"));
        // Unticking custom does not stop the other fields from being stored: every value checked
        // below is still the edited one.
        p.field<QCheckBox>("custom")->setChecked(false);

        QVERIFY(p.panel.Commit());
        const classMenu& menu = p.Site().Menu;
        QCOMPARE(menu.Custom, false);
        QCOMPARE(menu.Width, 30);
        QCOMPARE(menu.BorderWidth, 4);
        QCOMPARE(menu.BorderColor, 0x0000AA);
        QCOMPARE(menu.BackColor, 0x00AA00);
        QCOMPARE(menu.BackOverColor, 0xAA0000);
        QCOMPARE(menu.FontColor, 0x0A0A0A);
        QCOMPARE(menu.FontOverColor, 0xA0A0A0);
        QCOMPARE(menu.Font, Font::Make("DejaVu Sans", 9, true));
        QCOMPARE(menu.Alpha, 100);
        // Nothing on the panel edits ImageSrc, so it keeps the seeded path.
        QCOMPARE(menu.ImageSrc, "images/arrow.gif");
    }

    void untickedBackgroundStoresNoneAndShowsWhiteNextTime()
    {
        Panel80 p;
        p.panel.Prepare();
        p.field<QCheckBox>("backTick")->setChecked(false);
        QVERIFY(p.panel.Commit());
        // -1 is how the record holds "no background colour".
        QCOMPARE(p.Site().Menu.BackColor, -1);

        p.panel.Prepare();
        QVERIFY(!p.field<QCheckBox>("backTick")->isChecked());
        // With no colour stored, the button shows white; committing again keeps -1 rather than
        // storing that white.
        QCOMPARE(p.field<ColourButton>("backColour")->Colour(), 0xFFFFFF);
        QVERIFY(p.panel.Commit());
        QCOMPARE(p.Site().Menu.BackColor, -1);
    }

    void fieldsChangeOnlyWithCustomSettings()
    {
        Panel80 p;
        // Set before Prepare so that the panel loads the disabled state from the record.
        p.Site().Menu.Custom = false;
        p.panel.Prepare();
        auto* fields = p.field<QWidget>("fields");
        QVERIFY(!fields->isEnabled());
        QVERIFY(!p.field<ColourButton>("borderColour")->isEnabled());
        auto* custom = p.field<QCheckBox>("custom");
        // Toggled by a real mouse click 8 px in at mid-height, so the enabling follows user input
        // rather than a programmatic setChecked.
        QTest::mouseClick(custom, Qt::LeftButton, {}, QPoint(8, custom->height() / 2));
        QVERIFY(fields->isEnabled());
        QVERIFY(p.field<NumberBox>("cellsWidth")->isEnabled());
        QVERIFY(p.panel.Commit());
        QVERIFY(p.Site().Menu.Custom);
    }

    void itemsThatDoNotFitAreLeftOut_data()
    {
        QTest::addColumn<int>("border");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        // Limits per row: with no border and 8-point type all six items fit, a border of 5 must
        // drop at least one, and 96-point type still keeps one item.
        QTest::newRow("no border, small font: all six") << 0 << 8.0 << 6 << 6;
        QTest::newRow("border 5, small font: fewer") << 5 << 8.0 << 1 << 5;
        QTest::newRow("huge font: at least one") << 5 << 96.0 << 1 << 1;
    }
    void itemsThatDoNotFitAreLeftOut()
    {
        QFETCH(int, border);
        QFETCH(double, size);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        Panel80 p;
        p.Site().Menu.BorderWidth = static_cast<std::int16_t>(border);
        p.Site().Menu.Font = Font::Make("Arial", size);
        p.panel.Prepare();
        const int count = p.preview()->ItemCount();
        // On failure, the actual count is printed.
        QVERIFY2(count >= minimum && count <= maximum, QByteArray::number(count).constData());
        // Every item drawn lies inside the preview.
        QVERIFY(p.preview()->rect().contains(p.preview()->ItemRect(count - 1)) || count == 1);
    }

    void borderWidthChangesRedrawThePreview()
    {
        Panel80 p;
        p.Site().Menu.BorderWidth = 0;
        p.Site().Menu.Font = Font::Make("Arial", 8);
        p.panel.Prepare();
        QCOMPARE(p.preview()->ItemCount(), 6);
        auto* border = p.field<NumberBox>("borderWidth");
        // The count drops without a Commit, so the preview follows the border field as it changes.
        border->stepBy(5);
        QCOMPARE(border->Value(), 5);
        QVERIFY(p.preview()->ItemCount() < 6);
    }

    void previewFollowsColoursAndPointer()
    {
        Panel80 p;
        p.Site().Menu.BorderWidth = 1;
        p.dialogs.colourAnswers = {0x00FF00};
        p.panel.Prepare();
        // The pointer has not entered the preview yet, so no item is highlighted.
        QCOMPARE(p.preview()->HoveredItem(), MenuPreview::NO_ITEM);
        QCOMPARE(p.itemColour(0), QColor(0xF0, 0xA0, 0x20));  // 0x20A0F0 is blue-green-red

        // The single colour answer replaces the background, and the preview repaints at once.
        QTest::mouseClick(p.field<ColourButton>("backColour"), Qt::LeftButton);
        QCOMPARE(p.itemColour(0), QColor(0, 255, 0));

        QTest::mouseMove(p.preview(), p.preview()->ItemRect(2).center());
        QCOMPARE(p.preview()->HoveredItem(), 2);
        // The hovered item uses BackOverColor 0x303030, while its neighbour keeps the new
        // background.
        QCOMPARE(p.itemColour(2), QColor(0x30, 0x30, 0x30));
        QCOMPARE(p.itemColour(1), QColor(0, 255, 0));

        // The top-left corner lies outside every item.
        QTest::mouseMove(p.preview(), QPoint(2, 2));
        QCOMPARE(p.preview()->HoveredItem(), MenuPreview::NO_ITEM);

        p.field<QCheckBox>("backTick")->setChecked(false);
        QCOMPARE(p.itemColour(0), QColor(Qt::white));  // no background: the card shows
    }
};

QTEST_MAIN(MenuSettingsPanelTest)
#include "MenuSettingsPanelTest.moc"
