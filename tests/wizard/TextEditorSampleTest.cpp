// A text written in the text panel as a user would write it - several fonts and sizes, bold,
// italic, underline, a colour, superscript and subscript, the four alignments, a link to
// another page and a picture - committed and saved as a project. Beside the project it writes
// text-editor.json: what the editor shows of each run once the panel is opened again on the
// saved text, read from the editor's own document. The browser test builds the project and
// checks that Chromium shows every run the same way.

#include "BrowserSample.h"
#include "WizardFixture.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "objects/classObjText.h"
#include "platform/RichTextDocument.h"
#include "util/TextHelpers.h"
#include "wizard/WizardContext.h"
#include "wizard/panels/TextPanel.h"
#include "wizard/widgets/RichTextEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace pagestead;
using namespace pagestead::test;

namespace {

// The size of the picture.
constexpr int PICTURE_WIDTH = 36;
constexpr int PICTURE_HEIGHT = 20;

// Formats a colour in the same text form as the colour strings in the cases table below. For
// example, QColor(192, 64, 32) gives "rgb(192, 64, 32)". Alpha is left out.
QString CssColour(const QColor& colour)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Tests the centre flag first, then right, then justify. A block with none of these flags set,
// including an explicit AlignLeft or a default block format, reads as "left".
QString AlignName(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("right");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("justify");
    return QStringLiteral("left");
}

// Each run of text and each picture as the editor's document holds it; links by the file of
// the page they lead to.
QJsonObject ShownByEditor(const QTextDocument& document, const classObjText& text)
{
    QJsonArray runs;
    QJsonArray pictures;
    // Each block is one paragraph. Its alignment is read once and stamped on every run in it, so
    // runs in the same paragraph always share "align".
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString align = AlignName(block.blockFormat().alignment());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // A picture is an image-format fragment holding the object replacement character. It
            // goes into pictures with the size the format carries, and it never becomes a run.
            if (format.isImageFormat()) {
                const QTextImageFormat image = format.toImageFormat();
                pictures.push_back(QJsonObject{{"width", image.width()}, {"height", image.height()}});
                continue;
            }
            // Fragments that are only blanks are dropped. An example is a single space typed
            // between two differently formatted words. Kept runs are trimmed, so runs compare
            // without their edge spaces.
            if (fragment.text().trimmed().isEmpty())
                continue;
            // A fragment with no family of its own reports the document's default family. That is
            // how the first run, typed before any font was chosen, shows up as "Arial" in the
            // cases table.
            const QStringList families = format.fontFamilies().toStringList();
            QJsonObject run{
                {"text", fragment.text().trimmed()},
                {"family", families.isEmpty() ? document.defaultFont().family() : families.first()},
                {"drawnWith", QFontInfo(format.font()).family()},
                {"points", format.fontPointSize()},
                {"bold", format.fontWeight() >= QFont::DemiBold},
                {"italic", format.fontItalic()},
                {"underline", format.fontUnderline()},
                {"color", CssColour(format.foreground().color())},
                {"offset", format.verticalAlignment() == QTextCharFormat::AlignSuperScript ? "super"
                           : format.verticalAlignment() == QTextCharFormat::AlignSubScript ? "sub"
                                                                                           : "baseline"},
                {"align", align},
            };
            // A zero or missing link property means the run has no link. Otherwise the run's id is
            // looked up in the object's Links, and only a link with Action 2 gives an href: field
            // 2 of its Data split at '|', plus ".html".
            if (const int id = format.intProperty(LINK_ID_PROPERTY)) {
                for (const classLink& link : text.Links)
                    if (link.Id == id && link.Action == 2)
                        run["href"] = QString::fromStdString(GetField(link.Data, 2, '|')) + QStringLiteral(".html");
                // When no matching page link is found, a visible marker is stored instead of
                // leaving href out. A broken link then fails the comparison rather than passing as
                // a plain run.
                if (!run.contains("href"))
                    run["href"] = QStringLiteral("(link %1 not to a page)").arg(id);
            }
            runs.push_back(run);
        }
    }
    // The text of each line as the editor breaks it, pictures left out, blanks squeezed.
    QJsonArray lines;
    // Without a layout pass, block layouts may hold no lines yet, and the lines array could come
    // out empty.
    document.documentLayout()->documentSize();  // laid out now if not yet
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // Each line is cut from its block's text by start and length. The picture's
            // placeholder character is removed and blanks are squeezed, so "Justified words", the
            // picture and " after picture" read as one line.
            QString shown = block.text().mid(line.textStart(), line.textLength());
            shown.remove(QChar(QChar::ObjectReplacementCharacter));
            lines.push_back(shown.simplified());
        }
    }
    return QJsonObject{{"page", "index.html"}, {"runs", runs}, {"pictures", pictures}, {"lines", lines}};
}

}  // namespace

// QTest runs each private slot as a test function. QTEST_MAIN and the moc include at the end make
// this class the test program.
class TextEditorSampleTest : public QObject {
    Q_OBJECT

private slots:
    // The order matters. First make the picture, open the text panel, type and format. Then
    // snapshot the editor, commit with Ok, reopen the panel and compare. Finally save the project
    // and the reopened snapshot for the browser test.
    void everyFormatIsSavedForTheBrowser()
    {
        WizardUnderTest w;
        // The picture file lives in a temporary folder that is removed when this test function
        // returns.
        QTemporaryDir pictures;
        const QString picture = pictures.filePath(QStringLiteral("stripes.bmp"));
        {
            // A solid 36 by 20 image saved as BMP. QVERIFY stops the test if it cannot be written.
            QImage image(PICTURE_WIDTH, PICTURE_HEIGHT, QImage::Format_RGB32);
            image.fill(QColor(0x20, 0x80, 0x40));
            QVERIFY(image.save(picture, "BMP"));
        }

        auto made = std::make_unique<classObjText>();
        made->Key = "00_0";
        made->Filled = true;
        made->Ver = 1;
        // The lambda adds the second page the link will point to. It sets Hor from the home page's
        // Cols, clamped to at least 1 so a zero column count still gives a usable width.
        auto* object = w.OpenObjectPanel<classObjText>(std::move(made), [](classSite& site, classObjText& text) {
            AddOtherPage(site);
            text.Hor = static_cast<std::int16_t>(std::max<int>(1, site.HomePage.Cols));  // the page's width
        });
        QVERIFY(object);
        // The static_cast assumes panel 50 is the text panel. The same number reopens it later.
        auto* panel = static_cast<TextPanel*>(w.window.Panel(50));
        RichTextEditor* editor = panel->Editor();
        // type always targets the editor. key sends to whichever widget has focus, so the
        // shortcuts go wherever focus was left.
        editor->setFocus();

        const auto type = [&](const QString& typed) { QTest::keyClicks(editor, typed); };
        const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(QApplication::focusWidget(), k, modifiers);
        };
        const auto click = [&](const char* tool) {
            QTest::mouseClick(panel->Tool(QString::fromLatin1(tool)), Qt::LeftButton);
        };
        // selectAll makes the typed name or size replace the current entry. Return commits it so
        // the panel applies it to the text typed next.
        const auto typeInto = [&](QComboBox* box, const QString& typed) {
            box->lineEdit()->setFocus();
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), typed);
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        };
        w.dialogs.colours.push_back(0x2040C0);  // 0x00BBGGRR: rgb(192, 64, 32)
        w.dialogs.files.push_back(picture.toStdString());
        // The stub answers the link dialog that Ctrl+L opens. It makes a page link (Action 2)
        // whose Data names the other page, and it returns true to accept.
        w.dialogs.editLink = [](classLink& link, bool) {
            link.Action = 2;
            link.Data = std::string("Other page|") + OTHER_PAGE + "|0";
            return true;
        };

        // A first paragraph, left: the text's first font, then bold, italic and underlined
        // words in another family and size.
        type("Arial default words ");
        typeInto(panel->FontNames(), QStringLiteral("DejaVu Sans"));
        typeInto(panel->FontSizes(), QStringLiteral("12"));
        type("Sans twelve words ");
        key(Qt::Key_B, Qt::ControlModifier);
        type("Bold words");
        key(Qt::Key_B, Qt::ControlModifier);
        type(" ");
        key(Qt::Key_I, Qt::ControlModifier);
        type("Italic words");
        key(Qt::Key_I, Qt::ControlModifier);
        type(" ");
        key(Qt::Key_U, Qt::ControlModifier);
        type("Underlined words");
        key(Qt::Key_U, Qt::ControlModifier);
        key(Qt::Key_Return);
        // Centred: a serif at 16 points, a colour, superscript and subscript.
        click("Center");
        typeInto(panel->FontNames(), QStringLiteral("Liberation Serif"));
        typeInto(panel->FontSizes(), QStringLiteral("16"));
        type("Centred serif words ");
        click("FColor");
        type("Coloured words");
        click("Sup");
        type("Raised");
        click("Sup");
        click("Sub");
        type("Lowered");
        click("Sub");
        key(Qt::Key_Return);
        // Right: a small size and a link to the other page.
        click("Right");
        typeInto(panel->FontSizes(), QStringLiteral("9"));
        type("Other page link small right words");
        // "Other page link" is 15 characters, so Home and 15 shifted Right presses select exactly
        // those words before Ctrl+L links them. End drops the selection before Return.
        key(Qt::Key_Home);
        for (int i = 0; i < 15; ++i)
            key(Qt::Key_Right, Qt::ShiftModifier);
        key(Qt::Key_L, Qt::ControlModifier);
        key(Qt::Key_End);
        key(Qt::Key_Return);
        // Justified, with the picture between two words.
        click("Justify");
        typeInto(panel->FontSizes(), QStringLiteral("11"));
        type("Justified words ");
        // Image inserts the picture queued in dialogs.files at the cursor, between the two typed
        // pieces.
        click("Image");
        type(" after picture");
        key(Qt::Key_Return);
        // Left again in the same size and colour, then only another face: the page gets these
        // runs without a size of their own, and must keep the size and colour before them.
        click("Left");
        type("Same size words ");
        typeInto(panel->FontNames(), QStringLiteral("DejaVu Sans"));
        type("Other face words");

        // The editor holds what was typed, as typed.
        QCOMPARE(editor->PlainText(),
                 QStringLiteral("Arial default words Sans twelve words Bold words Italic words Underlined words\n"
                                "Centred serif words Coloured wordsRaisedLowered\n"
                                "Other page link small right words\n"
                                "Justified words ") +
                     QChar(QChar::ObjectReplacementCharacter) +
                     QStringLiteral(" after picture\nSame size words Other face words"));
        // Typing and formatting must not have shown any message.
        QVERIFY(w.messages.shown.empty());
        // A snapshot taken before committing, for comparison with the panel opened again.
        const QJsonObject typed = ShownByEditor(*editor->document(), *object);

        // Ok commits the text and returns to panel 7. Exactly one link must have been stored.
        w.window.Ok();
        QCOMPARE(w.window.CurrentPanel(), 7);
        QCOMPARE(object->Links.size(), std::size_t(1));

        // The panel opened again shows the text as it was typed.
        w.window.Context().SetEditedObject(object);
        // The panel object is reused, so its editor is fetched again after ShowPanel instead of
        // using the earlier pointer.
        w.window.ShowPanel(50);
        const QJsonObject shown = ShownByEditor(*panel->Editor()->document(), *object);
        const auto compact = [](const QJsonValue& value) {
            return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
        };
        // Runs are compared one by one as compact JSON, so a failure shows the first run that
        // differs.
        QCOMPARE(shown["runs"].toArray().size(), typed["runs"].toArray().size());
        for (qsizetype i = 0; i < typed["runs"].toArray().size(); ++i)
            QCOMPARE(compact(shown["runs"].toArray()[i]), compact(typed["runs"].toArray()[i]));
        QCOMPARE(shown["pictures"], typed["pictures"]);
        // Lines break at the width the page gives the text, not at the editor's own width.
        QCOMPARE(shown["lines"], typed["lines"]);
        // Only the first paragraph wraps: "words" falls onto a line of its own.
        QCOMPARE(shown["lines"].toArray(),
                 (QJsonArray{"Arial default words Sans twelve words Bold words Italic words Underlined", "words",
                             "Centred serif words Coloured wordsRaisedLowered", "Other page link small right words",
                             "Justified words after picture", "Same size words Other face words"}));
        const QJsonArray runs = shown["runs"].toArray();
        // A missing run gives an empty object, which then fails the whole-object comparison below.
        const auto run = [&](const QString& text) {
            for (const QJsonValue& value : runs)
                if (value["text"].toString() == text)
                    return value.toObject();
            return QJsonObject{};
        };
        struct Case {
            const char* text;
            const char* family;
            double points;
            bool bold, italic, underline;
            const char* color;
            const char* offset;
            const char* align;
            const char* href;
        };
        // The brick colour was chosen once and never reset, so every run typed after it, through
        // the last paragraph, must keep it.
        const char* black = "rgb(0, 0, 0)";
        const char* brick = "rgb(192, 64, 32)";
        // The first run has size 10, the size it has when no size was chosen. "Other page link"
        // and "small right words" are separate runs because only the first carries the link
        // property.
        const Case cases[] = {
            {"Arial default words", "Arial", 10, false, false, false, black, "baseline", "left", nullptr},
            {"Sans twelve words", "DejaVu Sans", 12, false, false, false, black, "baseline", "left", nullptr},
            {"Bold words", "DejaVu Sans", 12, true, false, false, black, "baseline", "left", nullptr},
            {"Italic words", "DejaVu Sans", 12, false, true, false, black, "baseline", "left", nullptr},
            {"Underlined words", "DejaVu Sans", 12, false, false, true, black, "baseline", "left", nullptr},
            {"Centred serif words", "Liberation Serif", 16, false, false, false, black, "baseline", "center", nullptr},
            {"Coloured words", "Liberation Serif", 16, false, false, false, brick, "baseline", "center", nullptr},
            {"Raised", "Liberation Serif", 16, false, false, false, brick, "super", "center", nullptr},
            {"Lowered", "Liberation Serif", 16, false, false, false, brick, "sub", "center", nullptr},
            {"Other page link", "Liberation Serif", 9, false, false, false, brick, "baseline", "right", "pg000.html"},
            {"small right words", "Liberation Serif", 9, false, false, false, brick, "baseline", "right", nullptr},
            {"Justified words", "Liberation Serif", 11, false, false, false, brick, "baseline", "justify", nullptr},
            {"after picture", "Liberation Serif", 11, false, false, false, brick, "baseline", "justify", nullptr},
            {"Same size words", "Liberation Serif", 11, false, false, false, brick, "baseline", "left", nullptr},
            {"Other face words", "DejaVu Sans", 11, false, false, false, brick, "baseline", "left", nullptr},
        };
        QStringList texts;
        for (const QJsonValue& value : runs)
            texts.push_back(value["text"].toString());
        QStringList wanted;
        for (const Case& c : cases) {
            wanted.push_back(QString::fromLatin1(c.text));
            const QJsonObject got = run(QString::fromLatin1(c.text));
            // drawnWith is copied from the result, so the font this machine substitutes cannot
            // fail the test. It is still written to the JSON.
            QJsonObject want{{"text", c.text},           {"family", c.family}, {"drawnWith", got["drawnWith"]},
                             {"points", c.points},       {"bold", c.bold},     {"italic", c.italic},
                             {"underline", c.underline}, {"color", c.color},   {"offset", c.offset},
                             {"align", c.align}};
            if (c.href)
                want["href"] = QString::fromLatin1(c.href);
            QCOMPARE(compact(got), compact(want));
        }
        // Comparing the texts in order also catches extra runs and runs in the wrong order, which
        // the lookup by text above would not.
        QCOMPARE(texts, wanted);
        QCOMPARE(shown["pictures"].toArray(),
                 (QJsonArray{QJsonObject{{"width", PICTURE_WIDTH}, {"height", PICTURE_HEIGHT}}}));

        // The project and what the editor shows, for the browser test; a picture of the
        // editor beside them.
        const QString out = BrowserOutFolder();
        // An old project is removed first, so the exists check after saving proves this save wrote
        // it.
        QVERIFY(QDir().mkpath(out));
        const QString project = QDir(out).filePath(QStringLiteral("text-editor.vgx"));
        QFile::remove(project);
        // The editor is grabbed before Cancel leaves the panel.
        QVERIFY(panel->Editor()->grab().save(QDir(out).filePath(QStringLiteral("text-editor-panel.png"))));
        w.window.Cancel();
        QCOMPARE(w.window.CurrentPanel(), 7);
        // The queued file name answers the save dialog that SaveData opens.
        w.dialogs.files.push_back(project.toStdString());
        QVERIFY(w.window.SaveData(true));
        QVERIFY(QFile::exists(project));
        QFile json(QDir(out).filePath(QStringLiteral("text-editor.json")));
        QVERIFY(json.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The JSON written is the snapshot of the panel opened again, not the one taken while
        // typing.
        json.write(QJsonDocument(shown).toJson());
    }
};

QTEST_MAIN(TextEditorSampleTest)
#include "TextEditorSampleTest.moc"
