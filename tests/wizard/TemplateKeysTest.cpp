// The keys of the Style Template panel act on its tree only while the tree has the focus; a
// focused button keeps Space for itself.

#include "WizardFixture.h"

#include "controls/VaButton.h"
#include "util/Texts.h"
#include "wizard/panels/TemplatePanel.h"

#include <QTreeWidget>

using namespace pagestead;
using pagestead::test::WizardUnderTest;

class TemplateKeysTest : public QObject {
    Q_OBJECT
private slots:
    void keysActOnTheTreeOnlyWhenItHasTheFocus_data()
    {
        QTest::addColumn<QString>("focus");  // "tree" or the object name of a navigation button
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("expanded");  // every folder, after the key
        QTest::addColumn<int>("panel");      // the panel shown after the key
        QTest::addColumn<bool>("refused");   // leaving refused with the folder selected

        const int none = Qt::NoModifier;
        const int control = Qt::ControlModifier;
        QTest::newRow("Space on the tree opens the folder")
            << "tree" << int(Qt::Key_Space) << none << true << 4 << false;
        QTest::newRow("Space on Next presses Next") << "next" << int(Qt::Key_Space) << none << false << 4 << true;
        // Back stores the panel first, which refuses the folder as Next does.
        QTest::newRow("Space on Back presses Back") << "back" << int(Qt::Key_Space) << none << false << 4 << true;
        QTest::newRow("Ctrl+E on the tree opens every folder")
            << "tree" << int(Qt::Key_E) << control << true << 4 << false;
        QTest::newRow("Ctrl+E on Next leaves the tree") << "next" << int(Qt::Key_E) << control << false << 4 << false;
    }
    void keysActOnTheTreeOnlyWhenItHasTheFocus()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, expanded);
        QFETCH(int, panel);
        QFETCH(bool, refused);

        WizardUnderTest w;
        w.window.show();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        for (int i = 0; i < 4; ++i)
            w.window.Next();
        QCOMPARE(w.window.CurrentPanel(), 4);
        QTreeWidget* tree = static_cast<TemplatePanel*>(w.window.Panel(4))->VisibleTree();
        // Every folder closed, the first one selected: a key that reaches the tree shows.
        QVERIFY(tree->topLevelItemCount() >= 3);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setExpanded(false);
        tree->setCurrentItem(tree->topLevelItem(1));
        QVERIFY(tree->topLevelItem(1)->childCount() > 0);

        QWidget* target =
            focus == QLatin1String("tree") ? static_cast<QWidget*>(tree) : w.window.findChild<VaButton*>(focus);
        QVERIFY(target);
        target->setFocus();
        QVERIFY(target->hasFocus());
        w.messages.Clear();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        if (key == Qt::Key_Space)
            QCOMPARE(tree->topLevelItem(1)->isExpanded(), expanded);
        else {
            for (int i = 1; i < tree->topLevelItemCount(); ++i)
                QCOMPARE(tree->topLevelItem(i)->isExpanded(), expanded);
        }
        QCOMPARE(w.window.CurrentPanel(), panel);
        const std::vector<std::string> messages =
            refused ? std::vector<std::string>{LoadText(1003)} : std::vector<std::string>{};
        QCOMPARE(w.messages.Texts(), messages);
    }
};

QTEST_MAIN(TemplateKeysTest)
#include "TemplateKeysTest.moc"
