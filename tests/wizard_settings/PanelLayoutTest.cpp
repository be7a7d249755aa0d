/*
 * Checks that each wizard settings panel fits a 700 by 440 area: its minimum size hint and the
 * rectangle of every visible child must lie within it. Each row builds one panel through MakePanel
 * and fills the site record with a custom menu, images and effects before Prepare. Where the panel
 * holds a page schematic, the test clicks a frame in it to change which fields show. When
 * PAGESTEAD_PANEL_PICTURES names a folder, the window is also saved there under the row's picture
 * name.
 */
#include "FakeServices.h"
#include "TestSupport.h"

#include "wizard/settings/CustomTemplatePanel.h"
#include "wizard/settings/LinkSettingsPanel.h"
#include "wizard/settings/MenuSettingsPanel.h"
#include "wizard/settings/PageSchematic.h"
#include "wizard/settings/TransitionPanel.h"

#include <QDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace pagestead;
using pagestead::test::PanelFixture;

namespace {

// The part of the window a panel is shown in, pixels.
constexpr QSize PANEL_AREA(700, 440);

// Any number other than 14, 70 and 80 yields the link settings panel, which is how row 81 gets it.
// The transition panel gets a browser opener that always succeeds and the program folder for its
// preview files.
std::unique_ptr<WizardPanel> MakePanel(int number, WizardContext& context, const std::filesystem::path& temp)
{
    switch (number) {
    case 14: return std::make_unique<CustomTemplatePanel>(context);
    case 70:
        return std::make_unique<TransitionPanel>(
            context, [](const std::string&, std::string&) { return true; }, temp);
    case 80: return std::make_unique<MenuSettingsPanel>(context);
    default: return std::make_unique<LinkSettingsPanel>(context);
    }
}

}  // namespace

class PanelLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void panelFitsThePanelArea_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("structureType");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("picture");
        QTest::newRow("14 top bar") << 14 << 0 << 1 << "panel14.png";
        QTest::newRow("14 background") << 14 << 0 << 0 << "panel14-background.png";
        QTest::newRow("14 horizontal menu") << 14 << 1 << 3 << "panel14-horizontal.png";
        QTest::newRow("70") << 70 << 0 << 0 << "panel70.png";
        QTest::newRow("80") << 80 << 0 << 0 << "panel80.png";
        QTest::newRow("81") << 81 << 0 << 0 << "panel81.png";
    }
    void panelFitsThePanelArea()
    {
        QFETCH(int, number);
        QFETCH(int, structureType);
        QFETCH(int, frame);
        QFETCH(QString, picture);
        PanelFixture fixture;
        test::ScopedProgramFolder program;
        classSite& site = fixture.Site();
        site.StructureType = structureType;
        // Non-default values are set before Prepare so that the panels lay out with them loaded.
        site.Menu.Custom = true;
        site.Custom.BodyImage = "/home/anna/Pictures/paper-texture.jpg";
        site.Custom.BodyShadow = true;
        site.Custom.TopImage = "/home/anna/Pictures/banner.jpg";
        site.Custom.MenuType = 1;
        site.LinkOverBackColorEnabled = true;
        site.HomePage.MainEffect = 4;

        QWidget window;
        window.setFixedSize(PANEL_AREA);
        std::unique_ptr<WizardPanel> panel = MakePanel(number, fixture.context, program.path());
        panel->setParent(&window);
        panel->setGeometry(QRect(QPoint(0, 0), PANEL_AREA));
        window.show();
        // Prepared after show, so the panel loads the record at its final geometry.
        panel->Prepare();
        // Frame 1 is left as prepared. Frame 0 is clicked 12 px inside its top-left corner and
        // other frames at their centre; the pointer then rests over frame 4 so that hover drawing
        // is part of the layout and picture.
        if (auto* drawing = panel->findChild<PageSchematic*>(); drawing && frame != 1) {
            const QRectF box = drawing->FrameRect(frame);
            const QPointF point = frame == 0 ? box.topLeft() + QPointF(12, 12) : box.center();
            QTest::mouseClick(drawing, Qt::LeftButton, {}, point.toPoint());
            QTest::mouseMove(drawing, drawing->FrameRect(4).center().toPoint());
        }
        // Waits until the window is on screen before sizes and positions are measured.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The panel's layout fits the area, and every field lies inside it.
        const QSize minimum = panel->minimumSizeHint();
        QVERIFY2(minimum.width() <= PANEL_AREA.width() && minimum.height() <= PANEL_AREA.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(minimum.width()).arg(minimum.height())));
        for (QWidget* child : panel->findChildren<QWidget*>()) {
            // Hidden children are skipped, since a field hidden for the chosen frame may lie
            // anywhere.
            if (!child->isVisibleTo(panel.get()))
                continue;
            // mapTo gives the child's position in panel coordinates however deeply it is nested.
            const QRect box(child->mapTo(panel.get(), QPoint(0, 0)), child->size());
            QVERIFY2(
                panel->rect().contains(box),
                qPrintable(
                    child->objectName() +
                    QStringLiteral(" at %1,%2 %3 x %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        }

        const QString folder = qEnvironmentVariable("PAGESTEAD_PANEL_PICTURES");
        // With the variable unset, no picture is written.
        if (!folder.isEmpty())
            QVERIFY(window.grab().save(QDir(folder).filePath(picture)));
    }
};

QTEST_MAIN(PanelLayoutTest)
#include "PanelLayoutTest.moc"
