// The menu and link previews drawn whole and compared pixel by pixel with the reference
// pictures in previews/. With PAGESTEAD_PREVIEW_REFERENCES naming a folder the test writes
// the pictures there instead of comparing them (to redraw the references after a deliberate
// change of the look).

#include "wizard/settings/LinkPreview.h"
#include "wizard/settings/MenuPreview.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

using namespace pagestead;

namespace {

QString ReferenceFolder()
{
    return QStringLiteral(PAGESTEAD_PREVIEW_REFERENCE_DIR);
}

// Shows the widget, grabs it and either writes the picture or compares it with the reference.
void CheckRendering(QWidget& widget, const QString& name)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const QImage picture = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QString writeTo = qEnvironmentVariable("PAGESTEAD_PREVIEW_REFERENCES");
    if (!writeTo.isEmpty()) {
        QVERIFY(picture.save(QDir(writeTo).filePath(name + QStringLiteral(".png"))));
        return;
    }
    const QString path = QDir(ReferenceFolder()).filePath(name + QStringLiteral(".png"));
    const QImage reference = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!reference.isNull(), qPrintable(path));
    QCOMPARE(picture.size(), reference.size());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != reference.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("%1: pixel (%2, %3) is %4, the reference has %5")
                                     .arg(name)
                                     .arg(x)
                                     .arg(y)
                                     .arg(picture.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(reference.pixel(x, y), 8, 16, QLatin1Char('0'))));
            }
        }
    }
}

struct MenuCase {
    MenuPreview::Look look;
    int hovered;
};

}  // namespace

Q_DECLARE_METATYPE(MenuCase)
Q_DECLARE_METATYPE(LinkPreview::Look)

class PreviewRenderingTest : public QObject {
    Q_OBJECT
private slots:
    void menuPreview_data()
    {
        QTest::addColumn<MenuCase>("menu");
        // Every colour distinct, so that a colour given to the wrong part shows.
        QTest::newRow("menu-serif-hover") << MenuCase{
            {2, 0x1020C0, 0x20A0F0, 0x306010, 0x404080, 0x50F0F0, Font::Make("Liberation Serif", 11, false, true)}, 2};
        QTest::newRow("menu-no-background") << MenuCase{
            {0, 0x0000FF, -1, 0x00FF00, 0x800000, 0x008080, Font::Make("Arial", 8, true)}, MenuPreview::NO_ITEM};
        QTest::newRow("menu-thick-border-first-hovered")
            << MenuCase{{5, 0x00A000, 0xE0E0FF, 0x000080, 0x202020, 0xFFFFFF, Font::Make("DejaVu Sans", 14)}, 0};
    }
    void menuPreview()
    {
        QFETCH(MenuCase, menu);
        MenuPreview preview;
        preview.SetLook(menu.look);
        preview.SetHoveredItem(menu.hovered);
        CheckRendering(preview, QString::fromLatin1(QTest::currentDataTag()));
    }

    void linkPreview_data()
    {
        QTest::addColumn<LinkPreview::Look>("look");
        QTest::newRow("links-back-underlined") << LinkPreview::Look{0x0000C0, 0x800080, 0x00C000, 0x00FFFF, true, true};
        QTest::newRow("links-plain") << LinkPreview::Look{0x203040, 0xA00000, 0x0080FF, 0x00FFFF, false, false};
    }
    void linkPreview()
    {
        QFETCH(LinkPreview::Look, look);
        LinkPreview preview;
        preview.SetLook(look);
        CheckRendering(preview, QString::fromLatin1(QTest::currentDataTag()));
    }
};

QTEST_MAIN(PreviewRenderingTest)
#include "PreviewRenderingTest.moc"
