/*
 * Builds each settings panel listed in the data table on a fake wizard context, shows it, and
 * walks its accessibility tree to fail with a list of every visible control that has no name.
 * IsControl decides which nodes count, CollectNameless recurses from the panel's interface through
 * its children and skips invisible subtrees, and the test slot joins what was found into the
 * failure message. The walk starts only after the panel has been shown, prepared and exposed.
 */
#include "FakeServices.h"
#include "TestSupport.h"

#include "wizard/settings/CustomTemplatePanel.h"
#include "wizard/settings/LinkSettingsPanel.h"
#include "wizard/settings/MenuSettingsPanel.h"
#include "wizard/settings/TransitionPanel.h"

#include <QAccessible>
#include <QTest>

#include <memory>

using namespace pagestead;
using pagestead::test::PanelFixture;

namespace {

// Roles a user acts on; a plain widget without children (a drawing that takes clicks, a
// preview) is a control too.
bool IsControl(QAccessibleInterface* node)
{
    switch (node->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Slider: return true;
    // A Client with children is a container whose children are checked on their own; only a leaf
    // Client counts as a control.
    case QAccessible::Client: return node->childCount() == 0;
    default: return false;
    }
}

// Every shown control under the node without a name, as "role objectName".
void CollectNameless(QAccessibleInterface* node, QStringList& nameless)
{
    // An invisible node ends the walk for its whole subtree, so nothing under a hidden container
    // is reported.
    if (node->state().invisible)
        return;
    // A name made only of spaces counts as missing because it is trimmed first.
    if (IsControl(node) && node->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject* object = node->object();
        // The role is written as its enum number; a node with no QObject adds an empty object
        // name, leaving just the number.
        nameless << QStringLiteral("%1 %2").arg(int(node->role())).arg(object ? object->objectName() : QString());
    }
    for (int i = 0; i < node->childCount(); ++i) {
        // Null children are skipped.
        if (QAccessibleInterface* child = node->child(i))
            CollectNameless(child, nameless);
    }
}

}  // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlOfAPanelHasAName_data()
    {
        // number picks the panel in the switch below; structureType is written to the site, so
        // panel 14 is checked with both menu layouts.
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("structureType");
        QTest::newRow("14, vertical menu") << 14 << 0;
        QTest::newRow("14, horizontal menu") << 14 << 1;
        QTest::newRow("70") << 70 << 0;
        QTest::newRow("80") << 80 << 0;
        QTest::newRow("81") << 81 << 0;
    }
    void everyControlOfAPanelHasAName()
    {
        QFETCH(int, number);
        QFETCH(int, structureType);
        PanelFixture fixture;
        test::ScopedProgramFolder program;
        // Set on the site before the panel is built and prepared, so Prepare reads them.
        fixture.Site().StructureType = structureType;
        fixture.Site().Menu.Custom = true;
        fixture.Site().LinkOverBackColorEnabled = true;

        std::unique_ptr<WizardPanel> panel;
        switch (number) {
        case 14: panel = std::make_unique<CustomTemplatePanel>(fixture.context); break;
        case 70:
            panel = std::make_unique<TransitionPanel>(
                fixture.context, [](const std::string&, std::string&) { return true; }, program.path());
            break;
        case 80: panel = std::make_unique<MenuSettingsPanel>(fixture.context); break;
        // Any other number, here only 81, builds the link panel.
        default: panel = std::make_unique<LinkSettingsPanel>(fixture.context); break;
        }
        panel->resize(700, 440);
        panel->show();
        panel->Prepare();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));

        QStringList nameless;
        CollectNameless(QAccessible::queryAccessibleInterface(panel.get()), nameless);
        // On failure the message lists every nameless control as "role objectName", separated by
        // commas.
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
