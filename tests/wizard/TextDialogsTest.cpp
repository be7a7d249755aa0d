// The hit-counter dialog and the scrolling-text settings dialog with its animated preview,
// driven offscreen through real key and mouse events.

#include "support/AnsweringDialogs.h"

#include "document/classPage.h"
#include "objects/classObjText.h"
#include "objects/classRollOver.h"
#include "wizard/QtWizardDialogs.h"
#include "wizard/dialogs/HitCounterDialog.h"
#include "wizard/dialogs/RollOverDialog.h"
#include "wizard/widgets/NumberBox.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>

using namespace pagestead;
using namespace pagestead::test;

Q_DECLARE_METATYPE(pagestead::classRollOver)

namespace {

// Replaces what a box shows by typed text and leaves the box with Tab.
void TypeAndLeave(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// Runs act on the modal dialog of type D that the service opens next, then makes sure it is
// closed; closed tells whether act closed it.
template <class D>
void OnNextDialog(std::function<void(D&)> act, bool& closed)
{
    QTimer::singleShot(0, [act, &closed] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // As the user meets it: the window active, its first field focused.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog))
            qWarning("the dialog did not become active");
        act(*dialog);
        closed = !dialog->isVisible();
        if (!closed)
            dialog->reject();
    });
}

// How the service closes a dialog: Enter in the focused field, Escape, the Cancel button,
// or the window's close.
void Leave(QDialog& dialog, const QString& how)
{
    if (how == QLatin1String("enter"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else if (how == QLatin1String("cancel"))
        QTest::mouseClick(Field<QPushButton>(dialog, QStringLiteral("cancel")), Qt::LeftButton);
    else if (how == QLatin1String("ok"))
        QTest::mouseClick(Field<QPushButton>(dialog, QStringLiteral("ok")), Qt::LeftButton);
    else
        dialog.close();
}

// The first row of the preview (in device-independent pixels) that holds ink of the word:
// a pixel much darker than the box, inside its one-pixel border. -1 when the word is out of
// sight.
int InkTop(const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    const int border = qCeil(2 * ratio);
    for (int y = border; y < image.height() - border; ++y)
        for (int x = border; x < image.width() - border; ++x)
            if (qGray(image.pixel(x, y)) < 110)
                return qFloor(y / ratio);
    return -1;
}

RollOverPreview& PreviewOf(RollOverDialog& dialog)
{
    return *Field<RollOverPreview>(dialog, QStringLiteral("preview"));
}

classRollOver Settings(bool enabled, int height, int mode, int direction, bool mouseStop, int speed)
{
    classRollOver rollOver;
    rollOver.Enabled = enabled;
    rollOver.Height = static_cast<std::int16_t>(height);
    rollOver.Mode = static_cast<std::int16_t>(mode);
    rollOver.Direction = static_cast<std::int16_t>(direction);
    rollOver.MouseStop = mouseStop;
    rollOver.Speed = static_cast<std::int16_t>(speed);
    return rollOver;
}

// The tag InsertCounter writes for a page through the real dialog, acted on by act.
std::string InsertedCounter(const std::string& pageKey, std::function<void(HitCounterDialog&)> act, bool& closed)
{
    OnNextDialog<HitCounterDialog>(act, closed);
    QtWizardDialogs service;
    WizardCounterDialog counter(service, nullptr);
    classPage page;
    page.Key = pageKey;
    return classObjText::InsertCounter(counter, page);
}

}  // namespace

class TextDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Each field of the counter dialog lands in its own place of the tag; the number box
    // clamps what is typed, the folder box drops the characters it refuses.
    void counterFieldsMakeTheTag_data()
    {
        QTest::addColumn<int>("styleClicked");  // -1: none
        QTest::addColumn<int>("styleArrowsDown");
        QTest::addColumn<QString>("digits");  // "": not touched
        QTest::addColumn<QString>("folder");  // "-": not touched
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");
        QTest::newRow("defaults")
            << -1 << 0 << ""
            << "-"
            << "index"
            << "<img alt=\"Counter\" src=\"_vti_bin/fpcount.exe/?Page=index.html|Image=0|Digits=5\">";
        QTest::newRow("third style clicked, 8 digits, own folder")
            << 2 << 0 << "8"
            << "cgi/counter"
            << "news"
            << "<img alt=\"Counter\" src=\"cgi/counter/fpcount.exe/?Page=news.html|Image=2|Digits=8\">";
        QTest::newRow("last style by the arrows, digits clamped to 10")
            << -1 << 4 << "25"
            << "-"
            << "p3"
            << "<img alt=\"Counter\" src=\"_vti_bin/fpcount.exe/?Page=p3.html|Image=4|Digits=10\">";
        QTest::newRow("emptied folder is the server's root, 0 digits")
            << 1 << 0 << "0"
            << ""
            << "index"
            << "<img alt=\"Counter\" src=\"/fpcount.exe/?Page=index.html|Image=1|Digits=0\">";
        QTest::newRow("folder refuses < > * ? \" | , ;")
            << 3 << 0 << "7"
            << "a<b>*c?\"d|e,f;g"
            << "index"
            << "<img alt=\"Counter\" src=\"abcdefg/fpcount.exe/?Page=index.html|Image=3|Digits=7\">";
        QTest::newRow("letters dropped from the digits")
            << 0 << 0 << "x3y"
            << "-"
            << "index"
            << "<img alt=\"Counter\" src=\"_vti_bin/fpcount.exe/?Page=index.html|Image=0|Digits=3\">";
    }
    void counterFieldsMakeTheTag()
    {
        QFETCH(int, styleClicked);
        QFETCH(int, styleArrowsDown);
        QFETCH(QString, digits);
        QFETCH(QString, folder);
        QFETCH(QString, page);
        QFETCH(QString, expected);
        bool closed = false;
        const std::string tag = InsertedCounter(
            page.toStdString(),
            [&](HitCounterDialog& dialog) {
                auto* first = Field<QRadioButton>(dialog, QStringLiteral("style0"));
                QVERIFY(first->hasFocus());
                for (int i = 0; i < styleArrowsDown; ++i)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                if (styleClicked >= 0)
                    QTest::mouseClick(Field<QRadioButton>(dialog, QStringLiteral("style%1").arg(styleClicked)),
                                      Qt::LeftButton);
                if (!digits.isEmpty())
                    TypeAndLeave(Field<NumberBox>(dialog, QStringLiteral("digits")), digits);
                if (folder != QLatin1String("-"))
                    TypeAndLeave(Field<QLineEdit>(dialog, QStringLiteral("folder")), folder);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            },
            closed);
        QVERIFY(closed);
        QCOMPARE(QString::fromStdString(tag), expected);
    }

    // A click on Ok while the number is still being typed takes the typed number, clamped.
    void counterOkTakesTheTypedDigits()
    {
        HitCounterDialog dialog;
        ShowActive(dialog);
        auto* digits = Field<NumberBox>(dialog, QStringLiteral("digits"));
        digits->setFocus();
        digits->selectAll();
        QTest::keyClicks(digits, QStringLiteral("40"));
        QTest::mouseClick(Field<QPushButton>(dialog, QStringLiteral("ok")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Choice().Digits, 10);
    }

    // The dialog starts from the defaults every time, whatever the last one was given.
    void counterStartsFromTheDefaultsEveryTime()
    {
        for (int round = 0; round < 2; ++round) {
            bool closed = false;
            CounterChoice shown{-1, -1, "?"};
            const std::string tag = InsertedCounter(
                "index",
                [&](HitCounterDialog& dialog) {
                    shown = dialog.Choice();
                    QTest::mouseClick(Field<QRadioButton>(dialog, QStringLiteral("style4")), Qt::LeftButton);
                    TypeAndLeave(Field<NumberBox>(dialog, QStringLiteral("digits")), QStringLiteral("9"));
                    TypeAndLeave(Field<QLineEdit>(dialog, QStringLiteral("folder")), QStringLiteral("bin"));
                    Leave(dialog, QStringLiteral("ok"));
                },
                closed);
            QVERIFY(closed);
            QCOMPARE(shown.Style, 0);
            QCOMPARE(shown.Digits, 5);
            QCOMPARE(shown.Folder, std::string("_vti_bin"));
            QCOMPARE(tag,
                     std::string("<img alt=\"Counter\" src=\"bin/fpcount.exe/?Page=index.html|Image=4|Digits=9\">"));
        }
    }

    // Cancelling in any way gives no tag and leaves the caller's choice as it was.
    void counterCancelGivesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("window closed") << "close";
    }
    void counterCancelGivesNothing()
    {
        QFETCH(QString, how);
        bool closed = false;
        OnNextDialog<HitCounterDialog>(
            [&](HitCounterDialog& dialog) {
                QTest::mouseClick(Field<QRadioButton>(dialog, QStringLiteral("style3")), Qt::LeftButton);
                TypeAndLeave(Field<NumberBox>(dialog, QStringLiteral("digits")), QStringLiteral("2"));
                Leave(dialog, how);
            },
            closed);
        QtWizardDialogs service;
        CounterChoice choice{1, 7, "kept"};
        QVERIFY(!service.AskCounter(nullptr, choice));
        QVERIFY(closed);
        QCOMPARE(choice.Style, 1);
        QCOMPARE(choice.Digits, 7);
        QCOMPARE(choice.Folder, std::string("kept"));
    }

    // The five sample pictures are drawn for the pixel ratio asked (crisp on dense screens),
    // and no two styles look alike.
    void counterSamplesAreDistinctAtEveryRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << qreal(1);
        QTest::newRow("2x") << qreal(2);
    }
    void counterSamplesAreDistinctAtEveryRatio()
    {
        QFETCH(qreal, ratio);
        std::vector<QImage> samples;
        for (int style = 0; style < HitCounterDialog::STYLE_COUNT; ++style) {
            const QPixmap picture = CounterStylePicture(style, ratio);
            QCOMPARE(picture.devicePixelRatio(), ratio);
            QCOMPARE(picture.size(), QSize(132, 28) * ratio);
            samples.push_back(picture.toImage());
            int opaque = 0;
            for (int y = 0; y < samples.back().height(); ++y)
                for (int x = 0; x < samples.back().width(); ++x)
                    opaque += qAlpha(samples.back().pixel(x, y)) == 255 ? 1 : 0;
            QVERIFY2(opaque > samples.back().width() * samples.back().height() / 2, qPrintable(QString::number(style)));
        }
        for (size_t a = 0; a < samples.size(); ++a)
            for (size_t b = a + 1; b < samples.size(); ++b)
                QVERIFY2(samples[a] != samples[b], qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
    }

    // Fields shown from the record come back unchanged on Ok; a Mode or Direction that only a
    // damaged file holds shows as Scroll and Up.
    void rollOverShowsAndKeepsEveryField_data()
    {
        QTest::addColumn<classRollOver>("start");
        QTest::addColumn<classRollOver>("expected");
        QTest::addColumn<QString>("modeShown");
        QTest::addColumn<QString>("directionShown");
        QTest::newRow("defaults") << classRollOver{} << classRollOver{} << "Scroll"
                                  << "Up";
        const classRollOver busy = Settings(true, 300, 2, 1, true, 12);
        QTest::newRow("every field away from its default") << busy << busy << "Alternate"
                                                           << "Down";
        const classRollOver lowest = Settings(false, 10, 1, 0, false, 48);
        QTest::newRow("limits of the ranges") << lowest << lowest << "Slide"
                                              << "Up";
        QTest::newRow("damaged kind and direction")
            << Settings(true, 200, 7, -3, false, 3) << Settings(true, 200, 0, 0, false, 3) << "Scroll"
            << "Up";
        QTest::newRow("damaged sizes clamp into the ranges")
            << Settings(false, 5000, 0, 1, false, 0) << Settings(false, 1024, 0, 1, false, 1) << "Scroll"
            << "Down";
    }
    void rollOverShowsAndKeepsEveryField()
    {
        QFETCH(classRollOver, start);
        QFETCH(classRollOver, expected);
        QFETCH(QString, modeShown);
        QFETCH(QString, directionShown);
        RollOverDialog dialog(start);
        ShowActive(dialog);
        QVERIFY(Field<QCheckBox>(dialog, QStringLiteral("enabled"))->hasFocus());
        QCOMPARE(Field<QCheckBox>(dialog, QStringLiteral("enabled"))->isChecked(), start.Enabled);
        QVERIFY(Field<QRadioButton>(dialog, QStringLiteral("mode") + modeShown)->isChecked());
        QVERIFY(Field<QRadioButton>(dialog, QStringLiteral("direction") + directionShown)->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.RollOver(), expected);
    }

    // Each field changed through the keyboard or the mouse lands in its own field of the record.
    void rollOverEditsEveryField()
    {
        RollOverDialog dialog(classRollOver{});
        ShowActive(dialog);
        QTest::keyClick(Field<QCheckBox>(dialog, QStringLiteral("enabled")), Qt::Key_Space);
        TypeAndLeave(Field<NumberBox>(dialog, QStringLiteral("height")), QStringLiteral("300"));
        QTest::mouseClick(Field<QRadioButton>(dialog, QStringLiteral("modeAlternate")), Qt::LeftButton);
        auto* up = Field<QRadioButton>(dialog, QStringLiteral("directionUp"));
        up->setFocus();
        QTest::keyClick(up, Qt::Key_Down);
        QVERIFY(Field<QRadioButton>(dialog, QStringLiteral("directionDown"))->isChecked());
        TypeAndLeave(Field<NumberBox>(dialog, QStringLiteral("speed")), QStringLiteral("12"));
        QTest::mouseClick(Field<QCheckBox>(dialog, QStringLiteral("mouseStop")), Qt::LeftButton);
        QTest::mouseClick(Field<QPushButton>(dialog, QStringLiteral("ok")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.RollOver(), Settings(true, 300, 2, 1, true, 12));
    }

    // Leaving a number box clamps what was typed into its range; the box shows the value
    // that Ok stores.
    void rollOverNumbersClamp_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        QTest::newRow("height above the range") << "height"
                                                << "2000" << 1024;
        QTest::newRow("height below the range") << "height"
                                                << "0" << 10;
        QTest::newRow("height within") << "height"
                                       << "87" << 87;
        QTest::newRow("speed below the range") << "speed"
                                               << "0" << 1;
        QTest::newRow("speed above the range") << "speed"
                                               << "49" << 48;
        QTest::newRow("speed with letters dropped") << "speed"
                                                    << "a2b0" << 20;
    }
    void rollOverNumbersClamp()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        RollOverDialog dialog(Settings(true, 150, 0, 0, false, 5));
        ShowActive(dialog);
        auto* number = Field<NumberBox>(dialog, box);
        TypeAndLeave(number, typed);
        QCOMPARE(number->text(), QString::number(expected));
        QTest::mouseClick(Field<QPushButton>(dialog, QStringLiteral("ok")), Qt::LeftButton);
        const classRollOver stored = dialog.RollOver();
        QCOMPARE(int(box == QLatin1String("height") ? stored.Height : stored.Speed), expected);
        QCOMPARE(int(box == QLatin1String("height") ? stored.Speed : stored.Height),
                 box == QLatin1String("height") ? 5 : 150);
    }

    // Through the dialog service the record changes only when the dialog is confirmed.
    void rollOverChangesTheRecordOnlyOnOk_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("Enter") << "enter" << true;
        QTest::newRow("Ok") << "ok" << true;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("Cancel") << "cancel" << false;
        QTest::newRow("window closed") << "close" << false;
    }
    void rollOverChangesTheRecordOnlyOnOk()
    {
        QFETCH(QString, how);
        QFETCH(bool, confirmed);
        bool closed = false;
        OnNextDialog<RollOverDialog>(
            [&](RollOverDialog& dialog) {
                QTest::mouseClick(Field<QCheckBox>(dialog, QStringLiteral("enabled")), Qt::LeftButton);
                QTest::mouseClick(Field<QRadioButton>(dialog, QStringLiteral("modeSlide")), Qt::LeftButton);
                auto* height = Field<NumberBox>(dialog, QStringLiteral("height"));
                height->setFocus();
                height->selectAll();
                QTest::keyClicks(height, QStringLiteral("420"));
                Leave(dialog, how);
            },
            closed);
        QtWizardDialogs service;
        const classRollOver start = Settings(false, 150, 2, 1, true, 9);
        classRollOver rollOver = start;
        QCOMPARE(service.EditRollOver(nullptr, rollOver), confirmed);
        QVERIFY(closed);
        QCOMPARE(rollOver, confirmed ? Settings(true, 420, 1, 1, true, 9) : start);
    }

    // F1 asks for each dialog's own help topic.
    void f1AsksForTheHelpTopic()
    {
        HitCounterDialog counter;
        RollOverDialog rollOver(classRollOver{});
        const std::vector<std::pair<QDialog*, int>> dialogs = {{&counter, 110}, {&rollOver, 150}};
        for (const auto& [dialog, topic] : dialogs) {
            QSignalSpy asked(dialog, SIGNAL(HelpRequested(int)));
            ShowActive(*dialog);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            QCOMPARE(asked.count(), 1);
            QCOMPARE(asked.first().first().toInt(), topic);
            QVERIFY(dialog->isVisible());
            dialog->reject();
        }
    }

    // The topic each dialog asks for has its page, reached from the help's table of contents.
    void helpTopicsHavePages()
    {
        const QString help = QStringLiteral(PAGESTEAD_SOURCE_DIR "/resources/help/");
        QFile index(help + QStringLiteral("index.html"));
        QVERIFY(index.open(QIODevice::ReadOnly));
        const QString contents = QString::fromUtf8(index.readAll());
        for (const auto& [topic, title] :
             {std::pair{HitCounterDialog::HELP_TOPIC, QStringLiteral("FrontPage counter")},
              std::pair{RollOverDialog::HELP_TOPIC, QStringLiteral("RollOver settings")}}) {
            QFile page(help + QStringLiteral("%1.html").arg(topic));
            QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
            QVERIFY(QString::fromUtf8(page.readAll()).contains(QStringLiteral("<h1>%1</h1>").arg(title)));
            QVERIFY(contents.contains(QStringLiteral("<a href=\"%1.html\">%2</a>").arg(topic).arg(title)));
        }
    }

    // While scrolling is on, each tick of the timer moves the word by Speed pixels up or down:
    // two pictures of the preview a few ticks apart show it moved by exactly that much.
    void previewMovesTheWord_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("moved");
        QTest::newRow("scroll up") << 0 << 0 << 5 << 3 << -15;
        QTest::newRow("scroll down") << 0 << 1 << 7 << 2 << 14;
        QTest::newRow("alternate up") << 2 << 0 << 4 << 3 << -12;
        QTest::newRow("alternate down") << 2 << 1 << 3 << 4 << 12;
        QTest::newRow("damaged kind moves as scroll up") << 9 << 0 << 6 << 2 << -12;
    }
    void previewMovesTheWord()
    {
        QFETCH(int, mode);
        QFETCH(int, direction);
        QFETCH(int, speed);
        QFETCH(int, ticks);
        QFETCH(int, moved);
        RollOverPreview preview;
        preview.resize(preview.sizeHint());
        preview.Apply(Settings(true, 150, mode, direction, false, speed));
        QVERIFY(preview.Running());
        const QImage before = preview.grab().toImage();
        for (int i = 0; i < ticks; ++i)
            preview.Tick();
        const QImage after = preview.grab().toImage();
        QVERIFY(before != after);
        QVERIFY(InkTop(before) > 0);
        QCOMPARE(InkTop(after) - InkTop(before), moved);
    }

    // In the dialog: the word stands still in the middle while the box is not ticked, and the
    // check box and the options take effect at once.
    void previewFollowsTheDialog()
    {
        RollOverDialog dialog(Settings(false, 150, 0, 0, false, 5));
        ShowActive(dialog);
        RollOverPreview& preview = PreviewOf(dialog);
        auto* timer = Field<QTimer>(dialog, QStringLiteral("previewTimer"));
        QVERIFY(!timer->isActive());
        QCOMPARE(timer->interval(), 100);
        const QImage still = preview.grab().toImage();
        const int middle = InkTop(still);
        // The ink of the word sits as far from the top as from the bottom, give or take the
        // font's spacing.
        const int inkHeight = [&] {
            int last = still.height() - 3;
            while (last > middle) {
                bool ink = false;
                for (int x = 3; x < still.width() - 3 && !ink; ++x)
                    ink = qGray(still.pixel(x, last)) < 110;
                if (ink)
                    break;
                --last;
            }
            return last - middle + 1;
        }();
        QVERIFY2(qAbs(middle - (preview.height() - middle - inkHeight)) <= 4, qPrintable(QString::number(middle)));
        preview.Tick();
        QCOMPARE(preview.grab().toImage(), still);

        QTest::mouseClick(Field<QCheckBox>(dialog, QStringLiteral("enabled")), Qt::LeftButton);
        QVERIFY(timer->isActive());
        preview.Tick();
        QCOMPARE(InkTop(preview.grab().toImage()), middle - 5);

        // Slide: the word runs in from the bottom edge at once.
        QTest::mouseClick(Field<QRadioButton>(dialog, QStringLiteral("modeSlide")), Qt::LeftButton);
        QCOMPARE(preview.WordTop(), preview.height());
        QCOMPARE(InkTop(preview.grab().toImage()), -1);

        QTest::mouseClick(Field<QCheckBox>(dialog, QStringLiteral("enabled")), Qt::LeftButton);
        QVERIFY(!timer->isActive());
        QCOMPARE(preview.grab().toImage(), still);
    }

    // The edges: scroll brings the word back at the other edge, slide stops it (and the timer)
    // at the far edge, alternate turns it back.
    void previewEdges_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("direction");
        QTest::newRow("scroll up") << 0 << 0;
        QTest::newRow("scroll down") << 0 << 1;
        QTest::newRow("slide up") << 1 << 0;
        QTest::newRow("slide down") << 1 << 1;
        QTest::newRow("alternate up") << 2 << 0;
        QTest::newRow("alternate down") << 2 << 1;
    }
    void previewEdges()
    {
        QFETCH(int, mode);
        QFETCH(int, direction);
        RollOverPreview preview;
        preview.resize(preview.sizeHint());
        const int speed = 7;
        preview.Apply(Settings(true, 150, mode, direction, false, speed));
        const int sign = direction == 0 ? -1 : 1;
        const int wordHeight = preview.fontMetrics().height();
        const int lowest = preview.height() - wordHeight;
        std::vector<int> tops{preview.WordTop()};
        for (int i = 0; i < 60; ++i) {
            preview.Tick();
            tops.push_back(preview.WordTop());
        }
        std::set<int> jumps;
        for (size_t i = 1; i < tops.size(); ++i)
            if (tops[i] - tops[i - 1] != sign * speed)
                jumps.insert(static_cast<int>(i));
        QVERIFY(!jumps.empty());
        const size_t first = static_cast<size_t>(*jumps.begin());
        const int before = tops[first - 1];
        const int at = tops[first];
        switch (mode) {
        case 0:
            // The word has left the box entirely, and comes back just outside the other edge.
            QCOMPARE(at, direction == 0 ? preview.height() : -wordHeight);
            QVERIFY(direction == 0 ? before - speed + wordHeight <= 0 : before + speed >= preview.height());
            QVERIFY(preview.Running());
            break;
        case 1:
            // Stops flush with the far edge and stays there.
            QCOMPARE(at, direction == 0 ? 0 : lowest);
            QCOMPARE(tops.back(), at);
            QVERIFY(!preview.Running());
            break;
        default:
            // Turns at the far edge: flush with it, then moving the other way.
            QCOMPARE(at, direction == 0 ? 0 : lowest);
            QCOMPARE(tops[first + 1] - at, -sign * speed);
            QVERIFY(preview.Running());
            break;
        }
    }

    // With "Stop on mouse over" the word waits while the pointer is over the preview.
    void previewWaitsUnderThePointer_data()
    {
        QTest::addColumn<bool>("mouseStop");
        QTest::addColumn<int>("movedWhileOver");
        QTest::newRow("stops") << true << 0;
        QTest::newRow("does not stop") << false << -10;
    }
    void previewWaitsUnderThePointer()
    {
        QFETCH(bool, mouseStop);
        QFETCH(int, movedWhileOver);
        RollOverPreview preview;
        preview.resize(preview.sizeHint());
        preview.Apply(Settings(true, 150, 0, 0, mouseStop, 5));
        const int start = preview.WordTop();
        QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
        QApplication::sendEvent(&preview, &enter);
        preview.Tick();
        preview.Tick();
        QCOMPARE(preview.WordTop() - start, movedWhileOver);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&preview, &leave);
        preview.Tick();
        QCOMPARE(preview.WordTop() - start, movedWhileOver - 5);
    }

    // Every control of both dialogs has an accessible name and is reached by Tab alone (an
    // option group by its checked option, the others then by the arrows).
    void everyControlIsNamedAndReachable()
    {
        HitCounterDialog counter;
        RollOverDialog rollOver(classRollOver{});
        for (QDialog* dialog : std::vector<QDialog*>{&counter, &rollOver}) {
            ShowActive(*dialog);
            std::set<QWidget*> reached;
            for (int i = 0; i < 40; ++i) {
                QWidget* focus = QApplication::focusWidget();
                reached.insert(focus);
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            for (QWidget* widget : dialog->findChildren<QWidget*>()) {
                if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(dialog) ||
                    widget->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                const QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
                QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(widget->objectName()));
                auto* option = qobject_cast<QRadioButton*>(widget);
                if (!option || option->isChecked())
                    QVERIFY2(reached.count(widget) == 1, qPrintable(widget->objectName()));
            }
            dialog->reject();
        }
    }
};

QTEST_MAIN(TextDialogsTest)
#include "TextDialogsTest.moc"
