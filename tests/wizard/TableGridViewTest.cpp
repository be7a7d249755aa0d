#include "WizardFixture.h"

using namespace pagestead;
using namespace pagestead::test;

class TableGridViewTest : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_MAIN(TableGridViewTest)
#include "TableGridViewTest.moc"
