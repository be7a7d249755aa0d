// The themed pictures of the button control: flat, the caption and the focus ring readable on
// every look, the hover and pressed looks set apart from the normal one.

#include "support/Contrast.h"

#include "controls/VaButton.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

using namespace pagestead;
using pagestead::test::ContrastRatio;

namespace {

QColor Fill(VaButton::Look look)
{
    return VaButton::ThemedBitmap(look).pixelColor(9, 9);
}

QColor Border(VaButton::Look look)
{
    return VaButton::ThemedBitmap(look).pixelColor(9, 0);
}

const QColor PAGE(0xF8, 0xFA, 0xFC);  // the window's panel background
const QColor DARK_WINDOW(0x35, 0x35, 0x35);

}  // namespace

class ButtonPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void contrastFollowsTheGuidelines_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("alike") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
        // Either side of 4.5: a formula without the sRGB curve puts both above or below it.
        QTest::newRow("#777 on white, just under") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.478;
        QTest::newRow("#767676 on white, just over") << QColor(Qt::white) << QColor(0x76, 0x76, 0x76) << 4.542;
        QTest::newRow("green weighs most") << QColor(0, 0x80, 0) << QColor(Qt::black) << 4.09;
        QTest::newRow("blue weighs least") << QColor(0, 0, 0xFF) << QColor(Qt::black) << 2.44;
    }
    void contrastFollowsTheGuidelines()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        const double computed = ContrastRatio(a, b);
        QVERIFY2(std::abs(computed - ratio) < 0.01, qPrintable(QString::number(computed)));
    }

    void everyLookIsFlat()
    {
        for (int look = VaButton::LookUp; look <= VaButton::LookDisabled; ++look) {
            const QImage bitmap = VaButton::ThemedBitmap(static_cast<VaButton::Look>(look));
            QCOMPARE(bitmap.size(), QSize(18, 18));
            // One fill from the border to the centre, across and down: no gradient, no bevel.
            for (int i = 1; i <= 16; ++i) {
                QCOMPARE(bitmap.pixel(i, 9), bitmap.pixel(9, 9));
                QCOMPARE(bitmap.pixel(9, i), bitmap.pixel(9, 9));
            }
            QCOMPARE(qAlpha(bitmap.pixel(0, 0)), 0);    // rounded off
            QCOMPARE(qAlpha(bitmap.pixel(9, 0)), 255);  // the border along the edge
            QVERIFY(qAlpha(bitmap.pixel(1, 1)) < 255);  // the curve spans more than one pixel
        }
    }

    void captionAndFocusRingStayReadable_data()
    {
        QTest::addColumn<int>("look");
        QTest::newRow("up") << int(VaButton::LookUp);
        QTest::newRow("over") << int(VaButton::LookOver);
        QTest::newRow("down") << int(VaButton::LookDown);
    }
    void captionAndFocusRingStayReadable()
    {
        QFETCH(int, look);
        const QColor fill = Fill(static_cast<VaButton::Look>(look));
        // The wizard's captions are black; the focus ring is the palette's highlight.
        QVERIFY(ContrastRatio(Qt::black, fill) >= 4.5);
        const QColor ring = QApplication::style()->standardPalette().color(QPalette::Highlight);
        QVERIFY2(ContrastRatio(ring, fill) >= 3.0, qPrintable(QString::number(ContrastRatio(ring, fill))));
        // The button stands out of a light and of a dark window.
        QVERIFY(ContrastRatio(Border(static_cast<VaButton::Look>(look)), PAGE) >= 1.3);
        QVERIFY(ContrastRatio(fill, DARK_WINDOW) >= 4.5);
    }

    void hoverAndPressedAreSetApart()
    {
        const VaButton::Look looks[] = {VaButton::LookUp, VaButton::LookOver, VaButton::LookDown};
        for (VaButton::Look a : looks) {
            for (VaButton::Look b : looks) {
                if (a == b)
                    continue;
                QVERIFY2(ContrastRatio(Border(a), Border(b)) >= 1.5, qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
                QVERIFY(Fill(a) != Fill(b));
            }
        }
        // Disabled is the faintest: its border closer to its fill than the normal one's.
        QVERIFY(ContrastRatio(Border(VaButton::LookDisabled), Fill(VaButton::LookDisabled)) <
                ContrastRatio(Border(VaButton::LookUp), Fill(VaButton::LookUp)));
    }
};

QTEST_MAIN(ButtonPicturesTest)
#include "ButtonPicturesTest.moc"
