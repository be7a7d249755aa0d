/*
 * Tests the page-transition panel and the free functions behind it. TransitionDuration turns a
 * delay counted in half seconds into seconds text, and TransitionPreviewPage builds a
 * CRLF-separated HTML page that previews one entry. The panel lists the page's MainEffect and
 * shows MainEffectTime as seconds, with the locale's separator, in a NumberBox; it stores both
 * only on Commit. Its preview button writes vape~1.htm into the given folder and passes that path
 * to the given browser opener. PictureCounter flips between 0 and 1 on each selection, and
 * failures go to the message service.
 */
#include "FakeServices.h"
#include "TestSupport.h"

#include "controls/VaButton.h"
#include "util/Texts.h"
#include "wizard/settings/TransitionPanel.h"
#include "wizard/widgets/NumberBox.h"

#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTest>

using namespace pagestead;
using pagestead::test::PanelFixture;

namespace {

// Panel 70 on the home page, writing its previews into a temporary folder and recording what
// it asks the browser to open.
struct Panel70 : PanelFixture {
    test::ScopedProgramFolder program;
    test::TempFolder previews;
    // Paths passed to the opener, in call order; when browserFails is set, the opener fills in an
    // error text and reports failure.
    std::vector<std::string> opened;
    bool browserFails = false;
    // Declared after program and previews because members initialise in declaration order, so
    // previews.path() is valid when the panel is built.
    TransitionPanel panel{context,
                          [this](const std::string& path, std::string& error) {
                              opened.push_back(path);
                              if (browserFails)
                                  error = "xdg-open found no browser to start (status 3)";
                              return !browserFails;
                          },
                          previews.path()};

    Panel70()
    {
        panel.resize(700, 440);
        panel.show();
    }
    QListWidget* list() const { return panel.findChild<QListWidget*>(QStringLiteral("transitions")); }
    NumberBox* delay() const { return panel.findChild<NumberBox*>(QStringLiteral("delay")); }
    QString delayText() const { return delay()->findChild<QLineEdit*>()->text(); }
    VaButton* previewButton() const { return panel.findChild<VaButton*>(QStringLiteral("previewInBrowser")); }
};

// The default locale for one test.
struct ScopedLocale {
    // Default-constructed before the constructor body changes the default, so it keeps the locale
    // to restore.
    QLocale previous;
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(previous); }
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits on CRLF only. The final piece is pushed even when empty, so text ending in CRLF
    // yields a trailing empty line.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

class TransitionPanelTest : public QObject {
    Q_OBJECT
private slots:
    void durationCountsHalfSeconds_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("duration");
        // The delay counts half seconds: 3 gives 1.5 and 599 gives 299.5; whole values are printed
        // without a fraction.
        QTest::newRow("none") << 0 << "0";
        QTest::newRow("half a second") << 1 << "0.5";
        QTest::newRow("one second") << 2 << "1";
        QTest::newRow("one and a half") << 3 << "1.5";
        QTest::newRow("longest") << 600 << "300";
        QTest::newRow("odd, long") << 599 << "299.5";
    }
    void durationCountsHalfSeconds()
    {
        QFETCH(int, delay);
        QFETCH(QString, duration);
        QCOMPARE(QString::fromStdString(TransitionDuration(delay)), duration);
    }

    void previewPageOfEachKindOfEntry_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("meta");
        // Entry 1 writes blendTrans. Entries from 2 write revealTrans with Transition = entry - 2,
        // so 14 gives 12 and 25 gives 23. Duration is the delay in seconds: 3 gives 1.5.
        QTest::newRow("fade") << 1 << 3 << R"x(<META http-equiv="Page-Enter" content="blendTrans(Duration=1.5)">)x";
        QTest::newRow("first reveal")
            << 2 << 4 << R"x(<META http-equiv="Page-Enter" content="revealTrans(Duration=2,Transition=0)">)x";
        QTest::newRow("random block")
            << 14 << 0 << R"x(<META http-equiv="Page-Enter" content="revealTrans(Duration=0,Transition=12)">)x";
        QTest::newRow("random")
            << 25 << 1 << R"x(<META http-equiv="Page-Enter" content="revealTrans(Duration=0.5,Transition=23)">)x";
    }
    void previewPageOfEachKindOfEntry()
    {
        QFETCH(int, entry);
        QFETCH(int, delay);
        QFETCH(QString, meta);
        // The third argument picks the picture, here VaPv1.jpg. The script URL writes the space in
        // the program path as %20, while the image path is written as given, with backslashes
        // before Res.
        const std::vector<std::string> lines =
            Lines(TransitionPreviewPage(entry, delay, 1, std::filesystem::path("/opt/Pagestead Pro")));
        const std::vector<std::string> expected = {
            "<HTML>",
            "<HEAD>",
            meta.toStdString(),
            R"(<SCRIPT SRC="file:///opt/Pagestead%20Pro/Res/engine.js"></SCRIPT>)",
            "</HEAD>",
            R"(<BODY TOPMARGIN="0" LEFTMARGIN="0">)",
            R"(<IMG SRC="/opt/Pagestead Pro\Res\VaPv1.jpg">)",
            "</BODY>",
            "</HTML>",
        };
        QCOMPARE(lines, expected);
    }

    void entryNoneWritesNoTransition()
    {
        // Entry 0 leaves out both the META line and the script line; the page has no CRLF after
        // its last line.
        const std::string page = TransitionPreviewPage(0, 3, 0, std::filesystem::path("/opt/pagestead"));
        QCOMPARE(page, "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY TOPMARGIN=\"0\" LEFTMARGIN=\"0\">\r\n"
                       "<IMG SRC=\"/opt/pagestead\\Res\\VaPv0.jpg\">\r\n</BODY>\r\n</HTML>");
    }

    void delayShownInSecondsWithTheLocalesSeparator_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shownAfter");
        // A point or a comma is accepted whatever the locale, and the text is redrawn with the
        // locale's separator and one decimal place.
        QTest::newRow("comma locale") << QLocale(QLocale::Italian) << "1,5"
                                      << "2" << 4 << "2,0";
        QTest::newRow("point locale") << QLocale(QLocale::English) << "1.5"
                                      << "2" << 4 << "2.0";
        QTest::newRow("point typed in a comma locale") << QLocale(QLocale::German) << "1,5"
                                                       << "2.5" << 5 << "2,5";
        QTest::newRow("comma typed in a point locale") << QLocale(QLocale::English) << "1.5"
                                                       << "0,5" << 1 << "0.5";
        // 1.25 s is 2.5 half seconds, which rounds half to even to 2 and shows as 1.0.
        QTest::newRow("halves to even") << QLocale(QLocale::English) << "1.5"
                                        << "1.25" << 2 << "1.0";
        // 400 s would be 800 half seconds, so it is clamped to 600, which shows as 300.0.
        QTest::newRow("clamped to 300 seconds") << QLocale(QLocale::English) << "1.5"
                                                << "400" << 600 << "300.0";
        QTest::newRow("empty is none") << QLocale(QLocale::English) << "1.5"
                                       << "" << 0 << "0.0";
    }
    void delayShownInSecondsWithTheLocalesSeparator()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, shownAfter);
        ScopedLocale scoped(locale);
        Panel70 p;
        // 3 half seconds shows as 1,5 or 1.5 before any edit.
        p.context.CurrentPage().MainEffectTime = 3;
        p.panel.Prepare();
        QCOMPARE(p.delayText(), shown);

        p.panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.panel));
        p.delay()->setFocus();
        p.delay()->selectAll();
        // Selecting everything and pressing Backspace empties the field, so the empty row types
        // nothing into it.
        QTest::keyClick(p.delay(), Qt::Key_Backspace);
        QTest::keyClicks(p.delay(), typed);
        // Moving the focus away makes the box take the typed text.
        p.list()->setFocus();  // leaves the box
        QCOMPARE(p.delay()->Value(), stored);
        QCOMPARE(p.delayText(), shownAfter);
        QVERIFY(p.panel.Commit());
        QCOMPARE(p.context.CurrentPage().MainEffectTime, stored);
    }

    void arrowsMoveByHalfSeconds()
    {
        ScopedLocale scoped(QLocale(QLocale::English));
        Panel70 p;
        // One step takes 598 to 599 (299.5 s); five more would reach 604, which is clamped at 600.
        p.context.CurrentPage().MainEffectTime = 598;
        p.panel.Prepare();
        p.delay()->stepBy(1);
        QCOMPARE(p.delayText(), QStringLiteral("299.5"));
        p.delay()->stepBy(5);
        QCOMPARE(p.delay()->Value(), 600);
        QCOMPARE(p.delayText(), QStringLiteral("300.0"));
    }

    void commitStoresTheSelectedEntryAndDelay()
    {
        Panel70 p;
        p.context.CurrentPage().MainEffect = 4;
        p.context.CurrentPage().MainEffectTime = 7;
        p.panel.Prepare();
        // The row index equals the stored MainEffect, both on loading and on Commit.
        QCOMPARE(p.list()->currentRow(), 4);
        QCOMPARE(p.list()->currentItem()->text(), QStringLiteral(" 4 - Circle in"));
        p.list()->setCurrentRow(14);
        QCOMPARE(p.list()->currentItem()->text(), QStringLiteral("14 - Random Block "));
        QVERIFY(p.panel.Commit());
        QCOMPARE(p.context.CurrentPage().MainEffect, 14);
        QCOMPARE(p.context.CurrentPage().MainEffectTime, 7);
        QCOMPARE(p.list()->count(), 26);
        QCOMPARE(p.list()->item(25)->text(), QStringLiteral("25 - Random"));
    }

    void everySelectionFlipsThePicture()
    {
        Panel70 p;
        p.context.CurrentPage().MainEffect = 3;
        // The counter starts at 0 and flips on each selection, including the one Prepare makes,
        // even when the entry is already current.
        QCOMPARE(p.panel.PictureCounter(), 0);
        p.panel.Prepare();
        QCOMPARE(p.panel.PictureCounter(), 1);
        // The entry is selected already: preparing again makes the preview anyway.
        p.panel.Prepare();
        QCOMPARE(p.panel.PictureCounter(), 0);
        p.list()->setCurrentRow(8);
        QCOMPARE(p.panel.PictureCounter(), 1);
        p.list()->setCurrentRow(9);
        QCOMPARE(p.panel.PictureCounter(), 0);
    }

    void previewButtonWritesThePageAndOpensIt()
    {
        Panel70 p;
        p.context.CurrentPage().MainEffect = 1;
        p.context.CurrentPage().MainEffectTime = 3;
        p.panel.Prepare();
        p.list()->setCurrentRow(19);
        p.delay()->SetValue(5);
        // Read after the selections, so the expected page uses the picture the panel holds now.
        const int picture = p.panel.PictureCounter();

        QTest::mouseClick(p.previewButton(), Qt::LeftButton);

        // The page is written as vape~1.htm in the preview folder, and that path is the only one
        // opened.
        const std::filesystem::path page = p.previews / "vape~1.htm";
        QCOMPARE(p.opened, std::vector<std::string>{page.string()});
        QCOMPARE(test::ScopedProgramFolder::ReadAll(page),
                 TransitionPreviewPage(19, 5, picture, p.program.path()) + "\r\n");
        QVERIFY(p.messages.shown.empty());
        // Writing is not a use of the preview: the same picture until another entry is chosen.
        QCOMPARE(p.panel.PictureCounter(), picture);
        // The panel's values are only stored by Commit.
        QCOMPARE(p.context.CurrentPage().MainEffect, 1);
    }

    void previewFailureShowsThePageAndTheError_data()
    {
        QTest::addColumn<bool>("folderMissing");
        QTest::addColumn<QString>("error");
        // Code 53 is for a page that cannot be written, and only the start of its text is checked.
        // Code 75 is for a written page the browser could not open, and the opener's reason is
        // shown inside it.
        QTest::newRow("page cannot be written") << true << "Error: 53 (";
        QTest::newRow("no browser") << false << "Error: 75 (xdg-open found no browser to start (status 3)).";
    }
    void previewFailureShowsThePageAndTheError()
    {
        QFETCH(bool, folderMissing);
        QFETCH(QString, error);
        PanelFixture context;
        test::ScopedProgramFolder program;
        test::TempFolder temp;
        // A subfolder that was never created makes the write fail.
        const std::filesystem::path folder = folderMissing ? temp / "missing" : temp.path();
        TransitionPanel panel(
            context.context,
            [](const std::string&, std::string& reason) {
                reason = "xdg-open found no browser to start (status 3)";
                return false;
            },
            folder);
        panel.Prepare();
        // Called directly rather than through the button, so the failure path runs without a mouse
        // click.
        panel.PreviewInBrowser();
        QCOMPARE(context.messages.shown.size(), std::size_t{1});
        const auto& shown = context.messages.shown[0];
        QCOMPARE(shown.icon, MessageService::Icon::Error);
        // The message is laid out as: page path, a blank line made of two CRs, text 12 from
        // LoadText, a CR, and then the error.
        const std::string head = (folder / "vape~1.htm").string() + "\r\r" + LoadText(12) + "\r";
        QCOMPARE(shown.text.substr(0, head.size()), head);
        QVERIFY2(QString::fromStdString(shown.text.substr(head.size())).startsWith(error), shown.text.c_str());
        // Both errors end with a reason in parentheses and a full stop.
        QVERIFY(shown.text.ends_with(")."));
    }
};

QTEST_MAIN(TransitionPanelTest)
#include "TransitionPanelTest.moc"
