// The text panel driven as a user would: text typed and formatted with the keys, the toolbars
// and the size box, links set through the link dialog, then committed and converted to the
// page's HTML; the toolbars' states, the editor's keys and menu, prepare and Cancel.

#include "WizardFixture.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "objects/classObjText.h"
#include "objects/richtext/RichTextToHtml.h"
#include "objects/richtext/RichTextWriter.h"
#include "util/Texts.h"
#include "wizard/WizardContext.h"
#include "wizard/panels/TextPanel.h"
#include "wizard/widgets/RichTextEditor.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>

using namespace pagestead;
using namespace pagestead::test;

namespace {

// What every text starts with: the stored form opens with the first font, 10 points and the
// first colour, which the converter writes out.
const QString START = QStringLiteral("<DIV><FONT FACE=\"Arial\"><SPAN style=\"color: #000000; font-size: 10pt\"></SPAN>"
                                     "<SPAN style=\"color: #000000; font-size: 10pt\">");

// A new project walked to panel 7, its home page holding one text object, which is then
// opened in panel 50; the window shown so that keys and the mouse reach the widgets.
struct TextEditor {
    WizardUnderTest w;
    classObjText* object = nullptr;
    TextPanel* panel = nullptr;

    explicit TextEditor(const std::function<void(classObjText&)>& fill = {})
    {
        auto text = std::make_unique<classObjText>();
        text->Key = "00_0";
        text->Filled = true;
        object = w.OpenObjectPanel<classObjText>(std::move(text), [&](classSite&, classObjText& made) {
            if (fill)
                fill(made);
        });
        panel = static_cast<TextPanel*>(w.window.Panel(50));
        panel->Editor()->setFocus();
    }

    RichTextEditor* Editor() const { return panel->Editor(); }
    VaButton* Tool(const char* key) const { return panel->Tool(QString::fromLatin1(key)); }
    void Click(const char* key) const { QTest::mouseClick(Tool(key), Qt::LeftButton); }
    void Type(const QString& text) const { QTest::keyClicks(Editor(), text); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Types a size into the size box and applies it with Enter.
    void TypeSize(const QString& size) const
    {
        QLineEdit* box = panel->FontSizes()->lineEdit();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, size);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

// The object's text as the page shows it; a link is "<A HREF=\"link<Id>\">".
std::string Html(const classObjText& text)
{
    return RichTextToHtml(
        text.Text, text.HTMLEnabled, text.Links,
        [](const classLink& link) { return "<A HREF=\"link" + std::to_string(link.Id) + "\">"; },
        [](std::string_view, int counter) { return "[picture " + std::to_string(counter) + "]"; });
}

RichRun Run(std::string text)
{
    return RichRun{.Text = std::move(text)};
}

}  // namespace

class TextPanelTest : public QObject {
    Q_OBJECT

private slots:
    // Text typed with the keys and the toolbars reaches the page's HTML with every format.
    void typedTextBecomesThePagesHtml()
    {
        TextEditor e;
        e.w.dialogs.colours.push_back(0x0000FF);  // red
        std::vector<bool> tipsEnabled;
        e.w.dialogs.editLink = [&](classLink& link, bool enableTip) {
            tipsEnabled.push_back(enableTip);
            link.Action = 2;
            link.Data = "http://example.com/";
            return true;
        };
        e.Type("Plain ");
        e.Key(Qt::Key_B, Qt::ControlModifier);
        e.Type("bold");
        e.Key(Qt::Key_B, Qt::ControlModifier);
        e.Key(Qt::Key_I, Qt::ControlModifier);
        e.Type(" it");
        e.Key(Qt::Key_I, Qt::ControlModifier);
        e.Key(Qt::Key_Return);
        e.Click("Center");
        e.TypeSize("14");
        QCOMPARE(QApplication::focusWidget(), e.Editor());
        e.Type("Big");
        e.TypeSize("10");
        e.Click("FColor");
        e.Type(" red");
        e.Click("Sup");
        e.Type("2");
        e.Click("Sup");
        // " red" selected backwards with the keyboard, then linked with Ctrl+L.
        e.Key(Qt::Key_Left);
        for (int i = 0; i < 3; ++i)
            e.Key(Qt::Key_Left, Qt::ShiftModifier);
        e.Key(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(tipsEnabled, std::vector<bool>{true});
        QCOMPARE(e.Editor()->LinkAtCaret(), 1);

        e.w.window.Ok();
        QCOMPARE(e.w.window.CurrentPanel(), 7);
        QCOMPARE(e.object->Links.size(), std::size_t(1));
        QCOMPARE(e.object->Links[0].Id, std::int16_t(1));
        QCOMPARE(e.object->Links[0].Data, std::string("http://example.com/"));
        QVERIFY(e.object->Filled);
        QVERIFY(!e.object->HTMLEnabled);
        QCOMPARE(QString::fromStdString(Html(*e.object)),
                 START + QStringLiteral("Plain <B>bold</B><I> it</I></DIV><DIV style=\"text-align:CENTER\">"
                                        "</SPAN><SPAN style=\"color: #000000; font-size: 14pt\">Big</SPAN>"
                                        "<SPAN style=\"color: #000000; font-size: 10pt\"></SPAN>"
                                        "<SPAN style=\"color: #FF0000; font-size: 10pt\"> <A HREF=\"link1\">red</A>"
                                        "<SUP>2</SUP>"));
    }

    // The buttons follow the selection: enabled, pressed, the font name and the size box.
    void toolbarsFollowTheSelection()
    {
        RichText text;
        RichRun bold = Run("bold");
        bold.Bold = true;
        RichRun big = Run("big");
        big.FontSize = 14;
        big.Italic = true;
        RichRun linked = Run("link");
        linked.LinkId = 3;
        RichRun sup = Run("2");
        sup.Offset = 10;
        text.Paragraphs = {RichParagraph{RichParagraph::Align::Left, {Run("a "), bold, big}},
                           RichParagraph{RichParagraph::Align::Right, {linked, sup}}};
        TextEditor e([&](classObjText& object) {
            object.Text = WriteRichText(text);
            classLink link;
            link.Id = 3;
            object.Links = {link};
        });
        // start, length in the editor's positions: "a boldbig" then "link2" from 10.
        struct Case {
            const char* name;
            int start, length;
            bool cut, link, bold, italic, under, sup, right;
            QString size;
        };
        const Case cases[] = {
            {"caret at the start", 0, 0, false, false, false, false, false, false, false, "10"},
            {"inside bold", 3, 2, true, true, true, false, false, false, false, "10"},
            {"bold and big", 2, 7, true, true, false, false, false, false, false, ""},
            {"big", 6, 3, true, true, false, true, false, false, false, "14"},
            {"caret on the link", 11, 0, false, true, false, false, false, false, true, "10"},
            {"the superscript", 14, 1, true, true, false, false, false, true, true, "10"},
            {"link and superscript", 12, 3, true, true, false, false, false, false, true, "10"},
        };
        for (const Case& c : cases) {
            e.Editor()->SetSelection(c.start, c.length);
            const auto enabled = [&](const char* key) { return e.Tool(key)->State() == VaButton::StateEnabled; };
            const auto pressed = [&](const char* key) { return e.Tool(key)->Value(); };
            const QList<bool> got{enabled("Cut"),  enabled("Copy"),   enabled("Link"),
                                  pressed("Bold"), pressed("Italic"), pressed("Under"),
                                  pressed("Sup"),  pressed("Right"),  pressed("Left")};
            const QList<bool> want{c.cut, c.cut, c.link, c.bold, c.italic, c.under, c.sup, c.right, !c.right};
            QString shown;
            for (bool b : got)
                shown += b ? QLatin1Char('1') : QLatin1Char('0');
            QVERIFY2(got == want, qPrintable(QLatin1String(c.name) + QStringLiteral(": ") + shown));
            QCOMPARE(e.panel->FontSizes()->currentText(), c.size);
        }
        QCOMPARE(e.Tool("Undo")->State(), int(VaButton::StateDisabled));
        e.Editor()->SetSelection(0, 1);
        e.Click("Bold");
        QCOMPARE(e.Tool("Undo")->State(), int(VaButton::StateEnabled));
        QVERIFY(e.Tool("Bold")->Value());
        e.Key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!e.Tool("Bold")->Value());
        QCOMPARE(e.Tool("Undo")->State(), int(VaButton::StateDisabled));
    }

    // Prepare: an empty text types in Arial 10, links the text no longer marks are dropped,
    // the HTML button and the background follow the object, nothing is changed yet.
    void prepareReadsTheObject()
    {
        struct Case {
            const char* name;
            bool backEnabled;
            QColor background;
        };
        const Case cases[] = {{"background off", false, QColor(255, 255, 255)},
                              {"background on", true, QColor(0x11, 0x22, 0x33)}};
        for (const Case& c : cases) {
            TextEditor e([&](classObjText& object) {
                object.HTMLEnabled = true;
                object.HTMLCode = "<kept>";
                object.Aspect.BackColorEnabled = c.backEnabled;
                object.Aspect.BackColor = 0x332211;
                RichText text;
                RichRun linked = Run("x");
                linked.LinkId = 2;
                text.Paragraphs = {RichParagraph{RichParagraph::Align::Left, {Run("a"), linked}}};
                object.Text = WriteRichText(text);
                object.Links.resize(3);
                object.Links[0].Id = 1;
                object.Links[1].Id = 2;
                object.Links[2].Id = 4;
            });
            QCOMPARE(e.object->Links.size(), std::size_t(1));
            QCOMPARE(e.object->Links[0].Id, std::int16_t(2));
            QVERIFY2(e.Tool("HTML")->Value(), c.name);
            const QImage shown = e.Editor()->viewport()->grab().toImage();
            QCOMPARE(shown.pixelColor(shown.rect().center()), c.background);
            QCOMPARE(e.Editor()->SelStart(), 0);
            QCOMPARE(e.Editor()->SelLength(), 0);
            QVERIFY(!e.Editor()->Changed());
            QCOMPARE(QApplication::focusWidget(), e.Editor());
            e.w.window.Ok();
            QCOMPARE(e.object->HTMLCode, std::string("<kept>"));  // nothing changed
        }

        TextEditor empty;
        // A font list of the machine's families; the empty text types in Arial 10.
        QCOMPARE(empty.Editor()->SelFontName(), QStringLiteral("Arial"));
        QCOMPARE(empty.panel->FontSizes()->currentText(), QStringLiteral("10"));
        QCOMPARE(empty.panel->FontNames()->currentText().toLower(), QStringLiteral("arial"));
        empty.Type("x");
        empty.w.window.Ok();
        QCOMPARE(QString::fromStdString(Html(*empty.object)), START + QStringLiteral("x"));
        QVERIFY(empty.object->Text.find("Arial") != std::string::npos);
    }

    // Cancel leaves the object as it was; Ok stores blanks and line breaks as filled text.
    void cancelKeepsTheObjectAndOkStoresIt()
    {
        TextEditor e([](classObjText& object) {
            object.Text = WriteRichText(RichText{{RichParagraph{RichParagraph::Align::Left, {Run("old")}}}, {}, {}});
            object.HTMLCode = "<old>";
        });
        const classObjText before = *e.object;
        e.Key(Qt::Key_End, Qt::ControlModifier);
        e.Type(" new");
        e.Click("HTML");
        e.w.window.Cancel();
        QCOMPARE(e.w.window.CurrentPanel(), 7);
        QVERIFY(*e.object == before);

        TextEditor blank;
        blank.Type(" ");
        blank.Key(Qt::Key_Return);
        blank.w.window.Ok();
        QVERIFY(blank.object->Filled);
        QVERIFY(blank.object->ReBuild);

        TextEditor nothing;
        nothing.w.window.Ok();
        QVERIFY(!nothing.object->Filled);
    }

    // A typed size is applied with Enter; a refused one puts the editor's size back.
    void sizeBoxTakesTypedSizes()
    {
        TextEditor e;
        e.Type("ab");
        e.Key(Qt::Key_Left, Qt::ShiftModifier);
        struct Case {
            QString typed;
            double size;
            QString shown;
        };
        const Case cases[] = {
            {"13", 13, "13"}, {"0", 13, "13"}, {"2000", 13, "13"}, {"7,5", 7.5, "7,5"}, {",", 7.5, "7,5"}};
        for (const Case& c : cases) {
            e.TypeSize(c.typed);
            QCOMPARE(e.Editor()->SelFontSize(), c.size);
            QCOMPARE(e.panel->FontSizes()->currentText(), c.shown);
        }
        QCOMPARE(e.Editor()->UndoCount(), 3);  // the typing and the two sizes taken
        e.Editor()->SetSelection(0, 2);
        QCOMPARE(e.panel->FontSizes()->currentText(), QString());  // mixed
    }

    // Tab types a blank, Ctrl+Tab leaves; a double click selects the word without its blank;
    // the right button's menu is enabled as the buttons are.
    void editorKeysMouseAndMenu()
    {
        TextEditor e;
        e.Type("one");
        e.Key(Qt::Key_Tab);
        e.Type("two  three");
        QCOMPARE(e.Editor()->PlainText(), QStringLiteral("one two  three"));
        QCOMPARE(QApplication::focusWidget(), e.Editor());

        QTextCursor cursor(e.Editor()->document());
        cursor.setPosition(5);
        const QPoint inTwo = e.Editor()->cursorRect(cursor).center();
        QTest::mouseDClick(e.Editor()->viewport(), Qt::LeftButton, {}, inTwo);
        QCOMPARE(e.Editor()->textCursor().selectedText(), QStringLiteral("two"));

        QMenu* menu = e.Editor()->EditMenu();
        const auto states = [menu] {
            QList<bool> enabled;
            for (QAction* action : menu->actions())
                enabled.push_back(action->isEnabled());
            return enabled;
        };
        QStringList captions;
        for (QAction* action : menu->actions())
            captions.push_back(action->text());
        QCOMPARE(captions, (QStringList{"&Cancel", "&Cut", "&Copy", "&Paste", "&Delete", "Select &all"}));
        QCOMPARE(states().mid(0, 3), (QList<bool>{true, true, true}));
        menu->actions()[4]->trigger();
        QCOMPARE(e.Editor()->PlainText(), QStringLiteral("one   three"));
        e.Editor()->EditMenu();
        QCOMPARE(states().mid(1, 2), (QList<bool>{false, false}));
        QCOMPARE(states()[4], false);

        e.Editor()->setFocus();
        e.Key(Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(QApplication::focusWidget() != e.Editor());
    }

    // The Link button edits the link under the caret; "No link" takes the mark away.
    void linkUnderTheCaretIsEditedAndRemoved()
    {
        RichText text;
        RichRun linked = Run("here");
        linked.LinkId = 1;
        text.Paragraphs = {RichParagraph{RichParagraph::Align::Left, {Run("go "), linked, Run(" now")}}};
        TextEditor e([&](classObjText& object) {
            object.Text = WriteRichText(text);
            object.Links.resize(1);
            object.Links[0].Id = 1;
            object.Links[0].Action = 2;
        });
        std::vector<int> asked;
        e.w.dialogs.editLink = [&](classLink& link, bool) {
            asked.push_back(link.Id);
            link.Action = 1;
            return true;
        };
        e.Editor()->SetSelection(5, 0);
        QCOMPARE(e.Tool("Link")->State(), int(VaButton::StateEnabled));
        e.Click("Link");
        QCOMPARE(asked, std::vector<int>{1});
        e.w.window.Ok();
        QCOMPARE(QString::fromStdString(Html(*e.object)), START + QStringLiteral("go here now"));
    }

    // Typing at the end of a link, or a new line there, does not extend the link; typing
    // inside it does.
    void typingAfterALinkLeavesIt()
    {
        TextEditor e;
        e.w.dialogs.editLink = [](classLink& link, bool) {
            link.Action = 2;
            link.Data = "http://example.com/";
            return true;
        };
        e.Type("go here");
        for (int i = 0; i < 4; ++i)
            e.Key(Qt::Key_Left, Qt::ShiftModifier);
        e.Key(Qt::Key_L, Qt::ControlModifier);
        e.Key(Qt::Key_End);
        e.Type(" now");
        e.Key(Qt::Key_Return);
        e.Type("next");
        e.Editor()->SetSelection(5, 0);  // inside "here"
        e.Type("e");
        e.w.window.Ok();
        QCOMPARE(QString::fromStdString(Html(*e.object)),
                 START + QStringLiteral("go <A HREF=\"link1\">heere</A> now<BR>next"));
    }

    // "Insert image" puts the chosen picture at the caret; a file that is no picture, or is
    // missing, is reported with its path and nothing is inserted.
    void imagesAreInsertedAtTheCaret()
    {
        TextEditor e;
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("dot s.bmp"));
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture, "BMP"));
        const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        const QString missing = dir.filePath(QStringLiteral("missing.bmp"));

        e.Type("ab");
        e.Key(Qt::Key_Left);
        for (const QString& path : {broken, missing, picture})
            e.w.dialogs.files.push_back(path.toStdString());
        for (int i = 0; i < 3; ++i)
            e.Click("Image");
        const std::string asked = LoadText(3017) + " | " + LoadText(3018) + "|*.bmp;*.dib;*.jpg";
        QCOMPARE(e.w.dialogs.asked, (std::vector<std::string>{asked, asked, asked}));
        QCOMPARE(e.w.messages.shown.size(), std::size_t(2));
        QCOMPARE(e.w.messages.shown[0].text, broken.toStdString() + "\r\r" + LoadText(12) + "481 (Invalid picture).");
        QCOMPARE(e.w.messages.shown[1].text,
                 missing.toStdString() + "\r\r" + LoadText(12) + "53 (No such file or directory).");
        QVERIFY(e.w.messages.shown[0].icon == MessageService::Icon::Warning);
        QCOMPARE(e.Editor()->PlainText(), QStringLiteral("a") + QChar(QChar::ObjectReplacementCharacter) + "b");
        e.w.window.Ok();
        QCOMPARE(QString::fromStdString(Html(*e.object)), START + QStringLiteral("a[picture 0]b"));
    }

    // The font list holds the machine's families, sorted; a chosen or typed name is applied
    // with Enter, and the selection's font shows in proper case.
    void fontNamesAreListedAndApplied()
    {
        RichText text;
        RichRun odd = Run("odd");
        odd.FontName = "NO SUCH FACE";
        text.Paragraphs = {RichParagraph{RichParagraph::Align::Left, {Run("plain "), odd}}};
        TextEditor e([&](classObjText& object) { object.Text = WriteRichText(text); });
        QComboBox* names = e.panel->FontNames();
        QStringList listed;
        for (int i = 0; i < names->count(); ++i)
            listed.push_back(names->itemText(i));
        QStringList families = QFontDatabase::families();
        families.sort(Qt::CaseInsensitive);
        families.removeDuplicates();
        QCOMPARE(listed, families);
        QVERIFY(!listed.isEmpty());

        e.Editor()->SetSelection(7, 2);
        QCOMPARE(names->currentText(), QStringLiteral("No Such Face"));
        e.Editor()->SetSelection(0, 5);
        const QString chosen = listed.last();
        names->lineEdit()->setFocus();
        names->lineEdit()->selectAll();
        QTest::keyClicks(names->lineEdit(), chosen.toUpper());
        QTest::keyClick(names->lineEdit(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), e.Editor());
        QCOMPARE(e.Editor()->SelFontName(), chosen);
        QCOMPARE(e.Editor()->UndoCount(), 1);  // one step, however the list reports Enter
        e.Editor()->SetSelection(0, 9);
        QCOMPARE(names->currentText(), QString());  // mixed
    }

    // Every control of the panel has a name for assistive technology and takes the focus
    // by Tab; the toolbar buttons work with Space.
    void everyControlIsNamedAndReachedByKeyboard()
    {
        TextEditor e;
        QList<QWidget*> controls;
        for (VaButton* button : e.panel->findChildren<VaButton*>())
            controls.push_back(button);
        controls << e.panel->FontNames() << e.panel->FontSizes() << e.Editor();
        QCOMPARE(controls.size(), 22);
        for (QWidget* control : controls) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(control->objectName()));
        }
        e.Type("x");
        e.Key(Qt::Key_Left, Qt::ShiftModifier);
        e.Tool("Italic")->setFocus();
        QTest::keyClick(e.Tool("Italic"), Qt::Key_Space);
        QVERIFY(e.Editor()->SelItalic());
        QVERIFY(e.Tool("Italic")->Value());
    }

    // Copied text keeps its formatting, link marks and pictures when pasted back; the Cut
    // and Paste buttons do as the keys.
    void copiedTextKeepsItsFormatting()
    {
        RichText text;
        RichRun linked = Run("link");
        linked.LinkId = 1;
        linked.Bold = true;
        RichPicture picture;
        picture.Format = "png";
        {
            QImage image(2, 2, QImage::Format_RGB32);
            image.fill(Qt::blue);
            QByteArray data;
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            picture.Data.assign(data.begin(), data.end());
        }
        picture.Width = 2;
        picture.Height = 2;
        text.Paragraphs = {RichParagraph{RichParagraph::Align::Left, {Run("a"), linked, picture, Run("|")}}};
        TextEditor e([&](classObjText& object) {
            object.Text = WriteRichText(text);
            object.Links.resize(1);
            object.Links[0].Id = 1;
        });
        e.Editor()->SetSelection(1, 5);  // "link" and the picture
        e.Key(Qt::Key_C, Qt::ControlModifier);
        e.Key(Qt::Key_End, Qt::ControlModifier);
        e.Key(Qt::Key_V, Qt::ControlModifier);
        e.Editor()->SetSelection(0, 1);
        e.Click("Cut");
        e.Key(Qt::Key_End, Qt::ControlModifier);
        e.Click("Paste");
        // Both pictures are shown: each name leads to a blue picture of the document.
        QStringList shown;
        for (QTextBlock block = e.Editor()->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (const QTextImageFormat image = it.fragment().charFormat().toImageFormat(); image.isValid())
                    shown.push_back(e.Editor()
                                        ->document()
                                        ->resource(QTextDocument::ImageResource, QUrl(image.name()))
                                        .value<QImage>()
                                        .pixelColor(0, 0)
                                        .name());
        QCOMPARE(shown, (QStringList{"#0000ff", "#0000ff"}));
        e.w.window.Ok();
        QCOMPARE(QString::fromStdString(Html(*e.object)),
                 START + QStringLiteral(
                             "<A HREF=\"link1\"><B>link</B></A><B>[picture 0]</B>|<A HREF=\"link1\"><B>link</B></A>"
                             "<B>[picture 1]</B>a"));
    }

    // Counter inserts its code as typed HTML; RollOver edits the object's settings; both
    // count as a change, so the cached HTML goes.
    void counterAndRollOver()
    {
        TextEditor e([](classObjText& object) { object.HTMLCode = "<cached>"; });
        e.w.dialogs.askCounter = [](CounterChoice& choice) {
            choice.Digits = 3;
            return true;
        };
        e.Click("Counter");
        QVERIFY(e.Tool("HTML")->Value());
        QVERIFY(e.Editor()->PlainText().contains(QStringLiteral("fpcount.exe")));
        e.w.window.Ok();
        QVERIFY(e.object->HTMLEnabled);
        QVERIFY(e.object->HTMLCode.empty());

        TextEditor r([](classObjText& object) { object.HTMLCode = "<cached>"; });
        r.w.dialogs.editRollOver = [](classRollOver& rollOver) {
            rollOver.Enabled = true;
            return false;
        };
        r.Click("RollOver");
        r.w.window.Ok();
        QVERIFY(r.object->HTMLCode.empty());
    }
};

QTEST_MAIN(TextPanelTest)
#include "TextPanelTest.moc"
