/*
 * Edits a text object in a rich-text editor under two toolbars of buttons held by key, with font
 * name and size boxes. Every button click goes through Run, which acts on the editor, then
 * refreshes the toolbars from the current selection; the editor's StateChanged does the same.
 * While that refresh runs, m_updating is set and the font box handlers return at once. Prepare
 * loads the edited text into the editor and Commit writes it back, both doing nothing when the
 * edited object is not a text.
 */
#include "wizard/panels/TextPanel.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "objects/classObjText.h"
#include "platform/QtColour.h"
#include "util/FileHelpers.h"
#include "util/MessageService.h"
#include "util/Texts.h"
#include "wizard/ObjectArtwork.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardDialogs.h"
#include "wizard/panels/ObjectPanels.h"
#include "wizard/widgets/PanelWidgets.h"
#include "wizard/widgets/RichTextEditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pagestead {

namespace {

constexpr int TOOL_SIZE = 30;
// 0xFFFFFF, white as a packed colour, shown when the text has no background colour.
constexpr std::int32_t WHITE = 16777215;

QString SizeText(double points)
{
    // A size of zero or less gives an empty box; otherwise the decimal point becomes a comma, so
    // 10.5 shows as "10,5" and 12 as "12". ApplyFontSize turns the comma back.
    return points <= 0 ? QString() : QString::number(points).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

TextPanel::TextPanel(WizardContext& context, QWidget* parent) : WizardPanel(50, context, parent)
{
    auto* card = Card(this);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(6);

    auto* first = new QHBoxLayout;
    first->setSpacing(2);
    const auto group = [this](QHBoxLayout* row, std::initializer_list<std::pair<const char*, const char*>> tools,
                              int style) {
        // Each group adds its buttons in the order listed, then an 8-pixel gap before the next
        // group.
        for (const auto& [key, tip] : tools)
            row->addWidget(AddTool(QString::fromLatin1(key), QString::fromLatin1(tip), style));
        row->addSpacing(8);
    };
    // Every button must be registered in m_tools before the connect loop below, which only wires
    // the keys present by then.
    group(first, {{"Cut", "Cut"}, {"Copy", "Copy"}, {"Paste", "Paste"}, {"Undo", "Undo"}}, VaButton::StylePush);
    group(first, {{"Link", "Insert link"}, {"Image", "Insert image"}, {"Counter", "Insert HTML code for counter"}},
          VaButton::StylePush);
    group(first, {{"HTML", "Enable HTML code"}}, VaButton::StyleToggle);
    group(first, {{"RollOver", "RollOver settings"}}, VaButton::StylePush);
    first->addStretch(1);
    layout->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setSpacing(2);
    m_fontNames = FontNameBox(card);
    m_fontSizes = FontSizeBox(card);
    second->addWidget(m_fontNames);
    second->addWidget(m_fontSizes);
    second->addSpacing(8);
    group(second, {{"Bold", "Bold"}, {"Italic", "Italic"}, {"Under", "Underlined"}}, VaButton::StyleToggle);
    group(second, {{"FColor", "Text color"}}, VaButton::StylePush);
    group(second, {{"Sup", "Superscript"}, {"Sub", "Subscript"}}, VaButton::StyleToggle);
    group(second, {{"Left", "Left"}, {"Center", "Center"}, {"Right", "Right"}, {"Justify", "Justify"}},
          VaButton::StyleToggle);
    second->addStretch(1);
    layout->addLayout(second);

    m_editor = new RichTextEditor(card);
    layout->addWidget(m_editor, 1);
    Body()->addWidget(card, 1);
    // Focus given to the panel goes to the editor.
    setFocusProxy(m_editor);

    for (const auto& [key, button] : m_tools)
        connect(button, &VaButton::Click, this, [this, key = key] { Run(key); });
    connect(m_editor, &RichTextEditor::StateChanged, this, &TextPanel::UpdateToolbars);
    connect(m_fontNames, &QComboBox::activated, this, &TextPanel::ApplyFontName);
    // A typed name is applied on Enter; choosing from the list goes through activated.
    connect(m_fontNames->lineEdit(), &QLineEdit::returnPressed, this, &TextPanel::ApplyFontName);
    connect(m_fontSizes, &QComboBox::activated, this, &TextPanel::ApplyFontSize);
    connect(m_fontSizes->lineEdit(), &QLineEdit::returnPressed, this, &TextPanel::ApplyFontSize);
    // Sets the buttons and boxes once before any text is loaded.
    UpdateToolbars();
}

VaButton* TextPanel::AddTool(const QString& key, const QString& tip, int style)
{
    // Each button gets two pictures from EditorToolPicture, one for true and one for false, and is
    // stored under its key; a second button with the same key would replace the first in m_tools.
    VaButton* button = ToolButton(this, key, tip, TOOL_SIZE, EditorToolPicture(key, true, devicePixelRatioF()),
                                  EditorToolPicture(key, false, devicePixelRatioF()));
    button->SetStyle(style);
    m_tools[key] = button;
    return button;
}

classObjText* TextPanel::Text()
{
    PageObject* object = Context().EditedObject();
    // Null when nothing is edited or the edited object is not a text.
    return object && object->ObjType() == OBJ_TEXT ? static_cast<classObjText*>(object) : nullptr;
}

void TextPanel::Prepare()
{
    classObjText* text = Text();
    if (!text)
        return;
    // The installed families are listed when a text is first edited, not at start-up.
    FillFontNames(m_fontNames);
    // The editor line width is taken from the object's width on the current page.
    m_editor->SetLineWidth(Context().CurrentPage().GetObjectWidth(Context().Site(), *text));
    m_editor->SetStoredText(text->Text);
    const QString name = m_editor->SelFontName();
    // An empty font name or "SYSTEM" at the selection is replaced with Arial at 10 points.
    if (name.isEmpty() || name.compare(QLatin1String("SYSTEM"), Qt::CaseInsensitive) == 0) {
        m_editor->SetSelFontName(QStringLiteral("Arial"));
        m_editor->SetSelFontSize(10);
    }
    m_tools.at(QStringLiteral("HTML"))->SetValue(text->HTMLEnabled);
    // Links the text no longer marks are dropped.
    std::erase_if(text->Links, [this](const classLink& link) { return !m_editor->FindLink(link.Id); });
    // The object's back colour when enabled, otherwise white.
    const std::int32_t background = text->Aspect.BackColorEnabled ? text->Aspect.BackColor : WHITE;
    // The window's style sheet gives text boxes a white background: the editor's own sheet
    // puts the cell's colour over it.
    m_editor->setStyleSheet(QStringLiteral("QTextEdit { background: %1; }").arg(ToQColor(background).name()));
    // Cleared after loading so that only later edits count; Commit drops the generated HTML code
    // only when this flag is set.
    m_editor->SetChanged(false);
    m_editor->setFocus();
    UpdateToolbars();
}

bool TextPanel::Commit()
{
    classObjText* text = Text();
    if (!text)
        return true;
    text->Text = m_editor->StoredText();
    text->HTMLEnabled = m_tools.at(QStringLiteral("HTML"))->Value();
    // Filled is true only when the editor holds some plain text.
    text->Filled = !m_editor->PlainText().isEmpty();
    text->ReBuild = true;
    // HTMLCode is kept unless the text was changed, which includes toggling HTML, links and
    // rollover edits, since each sets the flag.
    if (m_editor->Changed())
        text->HTMLCode.clear();
    // This panel never holds the wizard back.
    return true;
}

bool TextPanel::HandleKey(QKeyEvent* event)
{
    // Only Ctrl alone matches; Ctrl+Shift+B and similar keys are left to others.
    if (event->modifiers() != Qt::ControlModifier)
        return false;
    const char* key = nullptr;
    switch (event->key()) {
    case Qt::Key_Z: key = "Undo"; break;
    case Qt::Key_L: key = "Link"; break;
    case Qt::Key_B: key = "Bold"; break;
    case Qt::Key_I: key = "Italic"; break;
    case Qt::Key_U: key = "Under"; break;
    default: return false;
    }
    m_tools.at(QString::fromLatin1(key))->Press();
    return true;
}

void TextPanel::UpdateToolbars()
{
    m_updating = true;
    const auto enable = [this](const char* key, bool enabled) {
        m_tools.at(QString::fromLatin1(key))->SetState(enabled ? VaButton::StateEnabled : VaButton::StateDisabled);
    };
    const bool selection = m_editor->SelLength() > 0;
    enable("Undo", m_editor->UndoCount() > 0);
    enable("Cut", selection);
    enable("Copy", selection);
    // Link is offered with a selection or with the caret on a link, i.e. a non-zero link id.
    enable("Link", selection || m_editor->LinkAtCaret() != 0);
    const auto press = [this](const char* key, bool pressed) {
        m_tools.at(QString::fromLatin1(key))->SetValue(pressed);
    };
    press("Bold", m_editor->SelBold());
    press("Italic", m_editor->SelItalic());
    press("Under", m_editor->SelUnderline());
    // Superscript and subscript are pressed only at offsets exactly 10 and -10; a mixed selection
    // presses neither.
    press("Sup", m_editor->SelOffset() == 10);
    press("Sub", m_editor->SelOffset() == -10);
    const Qt::Alignment alignment = m_editor->SelAlignment();
    press("Left", alignment == Qt::AlignLeft);
    press("Center", alignment == Qt::AlignHCenter);
    press("Right", alignment == Qt::AlignRight);
    press("Justify", alignment == Qt::AlignJustify);
    // A box with the focus is not overwritten, so text being typed in it stays.
    if (!m_fontNames->hasFocus()) {
        ShowFontName(m_fontNames, m_editor->SelFontName());
    }
    if (!m_fontSizes->hasFocus()) {
        const QString size = SizeText(m_editor->SelFontSize());
        // An unlisted size gives index -1, clearing the list choice; the edit text is still set.
        m_fontSizes->setCurrentIndex(m_fontSizes->findText(size));
        m_fontSizes->setEditText(size);
    }
    m_updating = false;
}

void TextPanel::Run(const QString& key)
{
    if (key == QLatin1String("Cut"))
        m_editor->cut();
    else if (key == QLatin1String("Copy"))
        m_editor->copy();
    else if (key == QLatin1String("Paste"))
        m_editor->paste();
    else if (key == QLatin1String("Undo"))
        m_editor->undo();
    else if (key == QLatin1String("Link"))
        InsertLink();
    else if (key == QLatin1String("Image"))
        InsertImage();
    else if (key == QLatin1String("Counter"))
        InsertCounter();
    else if (key == QLatin1String("HTML"))
        m_editor->SetChanged(true);
    else if (key == QLatin1String("RollOver"))
        EditRollOver();
    else if (key == QLatin1String("Bold"))
        m_editor->SetSelBold(!m_editor->SelBold());
    else if (key == QLatin1String("Italic"))
        m_editor->SetSelItalic(!m_editor->SelItalic());
    else if (key == QLatin1String("Under"))
        m_editor->SetSelUnderline(!m_editor->SelUnderline());
    else if (key == QLatin1String("FColor"))
        ChooseColour();
    else if (key == QLatin1String("Sup"))
        m_editor->SetSelOffset(
            m_editor->SelOffset() == 10 || m_editor->SelOffset() == RichTextEditor::MIXED_OFFSET ? 0 : 10);
    else if (key == QLatin1String("Sub"))
        m_editor->SetSelOffset(
            m_editor->SelOffset() == -10 || m_editor->SelOffset() == RichTextEditor::MIXED_OFFSET ? 0 : -10);
    else if (key == QLatin1String("Left"))
        m_editor->SetSelAlignment(Qt::AlignLeft);
    else if (key == QLatin1String("Center"))
        m_editor->SetSelAlignment(Qt::AlignHCenter);
    else if (key == QLatin1String("Right"))
        m_editor->SetSelAlignment(Qt::AlignRight);
    else if (key == QLatin1String("Justify"))
        m_editor->SetSelAlignment(Qt::AlignJustify);
    // Every action refreshes the buttons, since most of them change the selection's state.
    UpdateToolbars();
    // The dialog-opening actions each return the focus to the editor themselves.
    if (key != QLatin1String("Link") && key != QLatin1String("Counter") && key != QLatin1String("RollOver") &&
        key != QLatin1String("Image") && key != QLatin1String("FColor"))
        m_editor->setFocus();
}

void TextPanel::InsertLink()
{
    classObjText* text = Text();
    if (!text)
        return;
    WizardLinkEditor dialog(Context().Dialogs(), window(), Context().Site());
    // The link id at the caret is passed as the link to edit; the id returned is set on the
    // selection.
    const int id = text->AddLink(dialog, static_cast<std::int16_t>(m_editor->LinkAtCaret()));
    m_editor->SetSelLink(id);
    m_editor->SetChanged(true);
    m_editor->setFocus();
}

void TextPanel::InsertImage()
{
    // Filter text as label, "|", then the patterns.
    const std::string filter = LoadText(3018) + "|*.bmp;*.dib;*.jpg";
    const std::string path = Context().Dialogs().ShowOpenDialog(window(), filter, LoadText(3017));
    // An empty path means the dialog was cancelled.
    if (path.empty())
        return;
    const QString file = QString::fromStdString(path);
    // The picture goes in as the text "ATXPIC:" and the path; when the editor refuses it, the
    // warning carries the picture's load failure.
    if (!m_editor->InsertText(QStringLiteral("ATXPIC:") + file))
        Context().Messages().Show(FileErrorText(path, PictureLoadFailure(path)), MessageService::Icon::Warning);
    m_editor->setFocus();
}

void TextPanel::InsertCounter()
{
    classObjText* text = Text();
    if (!text)
        return;
    WizardCounterDialog dialog(Context().Dialogs(), window());
    const std::string code = classObjText::InsertCounter(dialog, Context().CurrentPage());
    if (!code.empty()) {
        m_editor->InsertText(QString::fromStdString(code));
        // The counter is HTML, so HTML is switched on with it.
        m_tools.at(QStringLiteral("HTML"))->SetValue(true);
    }
    m_editor->setFocus();
}

void TextPanel::EditRollOver()
{
    classObjText* text = Text();
    if (!text)
        return;
    Context().Dialogs().EditRollOver(window(), text->RollOver);
    // Marked changed whether or not the dialog altered the rollover.
    m_editor->SetChanged(true);
    m_editor->setFocus();
}

void TextPanel::ChooseColour()
{
    const std::int32_t current = m_editor->SelColor();
    // A negative selection colour starts the dialog at 0; a negative result means cancelled and
    // changes nothing.
    const std::int32_t colour = Context().Dialogs().ShowColorDialog(current < 0 ? 0 : current, window());
    if (colour >= 0)
        m_editor->SetSelColor(colour);
    m_editor->setFocus();
}

void TextPanel::ApplyFontName()
{
    if (m_updating)
        return;
    // Enter on a listed name also activates it: it is applied once.
    const QString name = ChosenFontName(m_fontNames);
    // An empty name, or the selection's current name in any case, is not applied again, so a
    // second signal for the same Enter does nothing.
    if (!name.isEmpty() && name.compare(m_editor->SelFontName(), Qt::CaseInsensitive) != 0)
        m_editor->SetSelFontName(name);
    m_editor->setFocus();
}

void TextPanel::ApplyFontSize()
{
    if (m_updating)
        return;
    bool ok = false;
    // "10,5" and "10.5" both read as 10.5.
    const double size = m_fontSizes->currentText().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok && size == m_editor->SelFontSize()) {
        m_editor->setFocus();
        return;
    }
    // When the text is not a number or the editor refuses the size, the editor's size is shown
    // again and the focus stays in the box.
    if (!ok || !m_editor->SetSelFontSize(size)) {
        // The editor's size goes back into the list.
        m_fontSizes->setEditText(SizeText(m_editor->SelFontSize()));
        return;
    }
    m_editor->setFocus();
}

WizardPanel* CreateTextPanel(WizardContext& context, QWidget* parent)
{
    return new TextPanel(context, parent);
}

}  // namespace pagestead
