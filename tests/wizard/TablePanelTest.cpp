#include "WizardFixture.h"

using namespace pagestead;
using namespace pagestead::test;

class TablePanelTest : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_MAIN(TablePanelTest)
#include "TablePanelTest.moc"
