/*
 * Checks that the link settings panel loads the site's link colours and flags into its fields,
 * writes all of them back on Commit, ties the mouse-over background colour to its tick box and
 * redraws its preview after each change. Panel81 fills the site with distinct link colours before
 * each test calls Prepare. Its helpers count preview pixels either by exact colour or by one
 * primary channel that stands above the other two, grabbing the preview again for each count.
 */
#include "FakeServices.h"

#include "wizard/settings/LinkSettingsPanel.h"
#include "wizard/widgets/ColourButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace pagestead;
using pagestead::test::PanelFixture;

namespace {

// Site colours have red in the low byte, as the preview checks show: 0x0000C0 draws red and
// 0x00FFFF yellow.
struct Panel81 : PanelFixture {
    LinkSettingsPanel panel{context};

    Panel81()
    {
        classSite& site = Site();
        site.LinkActiveColor = 0x0000C0;
        site.LinkVisitedColor = 0x800080;
        site.LinkOverColor = 0x00C000;
        site.LinkOverBackColor = 0x00FFFF;
        site.LinkOverBackColorEnabled = true;
        site.LinkUnderline = false;
        panel.resize(700, 440);
        panel.show();
    }

    template <typename T>
    T* field(const char* name) const
    {
        return test::FindField<T>(panel, name);
    }
    // How many pixels of the preview have the colour.
    int pixelsOf(QColor colour) const
    {
        return pixelsWhere([colour](QColor pixel) { return pixel == colour; });
    }
    // How many pixels are tinted with the primary colour (0 red, 1 green, 2 blue) over the
    // others: the samples' text and underlines, also where they are drawn anti-aliased.
    int pixelsTinted(int primary) const
    {
        // Example with primary 0 and the pixel (200, 40, 50): a = 40, b = 50, 200 - 50 = 150 > 60
        // and |40 - 50| = 10 < 30, so it counts; a yellow pixel (255, 255, 0) fails because 255 -
        // 255 = 0.
        return pixelsWhere([primary](QColor pixel) {
            const int channels[3] = {pixel.red(), pixel.green(), pixel.blue()};
            const int a = channels[(primary + 1) % 3];
            const int b = channels[(primary + 2) % 3];
            return channels[primary] - std::max(a, b) > 60 && std::abs(a - b) < 30;
        });
    }
    template <typename Test>
    int pixelsWhere(Test test) const
    {
        // Grabbed on every call, so the count reflects the latest redraw.
        const QImage picture = field<QWidget>("preview")->grab().toImage();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                count += test(picture.pixelColor(x, y)) ? 1 : 0;
        }
        return count;
    }
};

}  // namespace

class LinkSettingsPanelTest : public QObject {
    Q_OBJECT
private slots:
    void unchangedFieldsStoreTheSiteAsItWas()
    {
        Panel81 p;
        p.panel.Prepare();
        QCOMPARE(p.field<ColourButton>("activeColour")->Colour(), 0x0000C0);
        QCOMPARE(p.field<ColourButton>("visitedColour")->Colour(), 0x800080);
        QCOMPARE(p.field<ColourButton>("overColour")->Colour(), 0x00C000);
        QCOMPARE(p.field<ColourButton>("overBackColour")->Colour(), 0x00FFFF);
        QVERIFY(p.field<QCheckBox>("overBackEnabled")->isChecked());
        QVERIFY(!p.field<QCheckBox>("underline")->isChecked());
        p.Site().LinkActiveColor = 1;  // Commit writes every field back
        QVERIFY(p.panel.Commit());
        QCOMPARE(p.Site().LinkActiveColor, 0x0000C0);
        QCOMPARE(p.Site().LinkVisitedColor, 0x800080);
        QCOMPARE(p.Site().LinkOverColor, 0x00C000);
        QCOMPARE(p.Site().LinkOverBackColor, 0x00FFFF);
        QCOMPARE(p.Site().LinkOverBackColorEnabled, true);
        QCOMPARE(p.Site().LinkUnderline, false);
    }

    void everyFieldIsStored()
    {
        Panel81 p;
        // Four answers, taken in click order by the four colour buttons below, so each field ends
        // with a distinct value from 1 to 4.
        p.dialogs.colourAnswers = {0x000001, 0x000002, 0x000003, 0x000004};
        p.panel.Prepare();
        for (const char* name : {"activeColour", "visitedColour", "overColour", "overBackColour"})
            QTest::mouseClick(p.field<ColourButton>(name), Qt::LeftButton);
        for (const char* name : {"overBackEnabled", "underline"}) {
            auto* box = p.field<QCheckBox>(name);
            // Clicked near the left edge at mid-height, which flips both boxes from their loaded
            // state: the background tick goes off and underline goes on.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        }
        QVERIFY(p.panel.Commit());
        QCOMPARE(p.Site().LinkActiveColor, 1);
        QCOMPARE(p.Site().LinkVisitedColor, 2);
        QCOMPARE(p.Site().LinkOverColor, 3);
        QCOMPARE(p.Site().LinkOverBackColor, 4);
        QCOMPARE(p.Site().LinkOverBackColorEnabled, false);
        QCOMPARE(p.Site().LinkUnderline, true);
    }

    void backgroundTickEnablesItsColour()
    {
        Panel81 p;
        p.Site().LinkOverBackColorEnabled = false;
        p.panel.Prepare();
        auto* label = p.field<QLabel>("overBackLabel");
        auto* colour = p.field<ColourButton>("overBackColour");
        QVERIFY(!label->isEnabled());
        QVERIFY(!colour->isEnabled());
        // setChecked alone, without a click, enables or disables the label and the colour button.
        p.field<QCheckBox>("overBackEnabled")->setChecked(true);
        QVERIFY(label->isEnabled());
        QVERIFY(colour->isEnabled());
        p.field<QCheckBox>("overBackEnabled")->setChecked(false);
        QVERIFY(!colour->isEnabled());
    }

    void previewIsRedrawnAfterEveryChange()
    {
        Panel81 p;
        const QColor yellow(255, 255, 0);  // 0x00FFFF
        enum { RED, GREEN };
        p.dialogs.colourAnswers = {0x00FF00};
        p.panel.Prepare();
        // The mouse-over background is a block behind the third line.
        QVERIFY(p.pixelsOf(yellow) > 200);
        p.field<QCheckBox>("overBackEnabled")->setChecked(false);
        QCOMPARE(p.pixelsOf(yellow), 0);

        // The underline adds a line under each sample in its colour: under "Active link" (red)
        // and "Mouse over link" (green, 0x00C000).
        const int plainRed = p.pixelsTinted(RED);
        const int plainGreen = p.pixelsTinted(GREEN);
        QVERIFY(plainRed > 0);
        p.field<QCheckBox>("underline")->setChecked(true);
        // The underlines add more than 40 tinted pixels for each colour.
        QVERIFY(p.pixelsTinted(RED) > plainRed + 40);
        QVERIFY(p.pixelsTinted(GREEN) > plainGreen + 40);

        // A new active colour: no red left.
        QTest::mouseClick(p.field<ColourButton>("activeColour"), Qt::LeftButton);
        QCOMPARE(p.pixelsTinted(RED), 0);
        QVERIFY(p.pixelsTinted(GREEN) > plainGreen * 2);
    }
};

QTEST_MAIN(LinkSettingsPanelTest)
#include "LinkSettingsPanelTest.moc"
