#include "wizard/panels/TablePanel.h"

#include "controls/VaButton.h"
#include "document/classPage.h"
#include "table/classObjTable.h"
#include "util/MessageService.h"
#include "util/Texts.h"
#include "wizard/ObjectArtwork.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardDialogs.h"
#include "wizard/panels/ObjectPanels.h"
#include "wizard/panels/TableGridView.h"
#include "wizard/widgets/PanelWidgets.h"
#include "wizard/widgets/RichTextEditor.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace pagestead {

namespace {

constexpr int TOOL_SIZE = 30;
constexpr std::int32_t WHITE = 0xFFFFFF;
// Text numbers of the questions and captions of the panel.
constexpr int TEXT_TABLE_TOO_WIDE = 1115;
constexpr int TEXT_ASK_MARGIN = 3039;
constexpr int TEXT_ASK_BORDER_WIDTH = 3040;
// The margin and the border width are asked in pixels, 15 twips each.
constexpr int MARGIN_MAXIMUM = 15;
constexpr int BORDER_WIDTH_MAXIMUM = 5;
constexpr int TWIPS_PER_PIXEL = 15;

// A font size as the size box shows it: whole points, halves rounded to even.
QString SizeText(double points)
{
    return QString::number(static_cast<long>(std::nearbyint(points)));
}

}  // namespace

std::string TablePanel::SystemClipboard::Text()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

void TablePanel::SystemClipboard::SetText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

TablePanel::TablePanel(WizardContext& context, QWidget* parent)
    : WizardPanel(50 + OBJ_TABLE, context, parent), m_model(m_measurer, Context().Messages(), m_clipboard)
{
    auto* card = Card(this);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(6);
    const auto group = [this](QHBoxLayout* row, std::initializer_list<std::pair<const char*, const char*>> tools,
                              int style) {
        for (const auto& [key, tip] : tools)
            row->addWidget(AddTool(QString::fromLatin1(key), QString::fromLatin1(tip), style));
        row->addSpacing(8);
    };
    const auto toolbar = [&layout] {
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        layout->addLayout(row);
        return row;
    };

    QHBoxLayout* first = toolbar();
    group(first, {{"Cut", "Cut"}, {"Copy", "Copy"}, {"Paste", "Paste"}, {"Undo", "Undo"}}, VaButton::StylePush);
    group(first,
          {{"AddRow", "Insert a row"},
           {"AddCol", "Insert a new col"},
           {"DelRow", "Remove current row"},
           {"DelCol", "Remove current column"}},
          VaButton::StylePush);
    group(first,
          {{"Margin", "Set cells margin"}, {"BorderWidth", "Set border width"}, {"BorderColor", "Set border color"}},
          VaButton::StylePush);
    first->addStretch(1);

    // The second toolbar is too wide for the panel: its spans and alignments take a row of
    // their own.
    QHBoxLayout* second = toolbar();
    m_fontNames = FontNameBox(card);
    m_fontSizes = FontSizeBox(card);
    second->addWidget(m_fontNames);
    second->addWidget(m_fontSizes);
    second->addSpacing(8);
    group(second, {{"Bold", "Bold"}, {"Italic", "Italic"}}, VaButton::StyleToggle);
    group(second, {{"FColor", "Text color"}, {"BackColor", "Cell background color"}}, VaButton::StylePush);
    group(second, {{"Link", "Insert link"}}, VaButton::StylePush);
    second->addStretch(1);
    QHBoxLayout* third = toolbar();
    group(third,
          {{"MergeHor", "Horizontal merge"},
           {"MergeVer", "Vertical merge"},
           {"UnMergeHor", "Horizontal unmerge"},
           {"UnMergeVer", "Vertical unmerge"}},
          VaButton::StylePush);
    group(third, {{"A_Top", "Align top"}, {"A_Middle", "Align centre"}, {"A_Bottom", "Align bottom"}},
          VaButton::StyleToggle);
    group(third, {{"Left", "Align left"}, {"Center", "Align center"}, {"Right", "Align right"}}, VaButton::StyleToggle);
    third->addStretch(1);

    m_grid = new TableGridView(m_model, card);
    layout->addWidget(m_grid, 1);
    Body()->addWidget(card, 1);
    setFocusProxy(m_grid);

    for (const auto& [key, button] : m_tools)
        connect(button, &VaButton::Click, this, [this, key = key] { Run(key); });
    connect(m_grid, &TableGridView::ToolBarUpdate, this, &TablePanel::UpdateToolbars);
    // Typing gives Undo the field's last change to take back, in place of the last operation.
    // The view has the model follow the field before this runs; the field is shown anew for
    // each cell opened, whose text may equal the last one's.
    connect(m_grid->EditField(), &QTextEdit::textChanged, this, &TablePanel::UpdateToolbars);
    m_grid->EditField()->installEventFilter(this);
    connect(m_fontNames, &QComboBox::activated, this, &TablePanel::FontBoxChosen);
    connect(m_fontNames->lineEdit(), &QLineEdit::returnPressed, this, &TablePanel::FontBoxChosen);
    connect(m_fontSizes, &QComboBox::activated, this, &TablePanel::FontBoxChosen);
    connect(m_fontSizes->lineEdit(), &QLineEdit::returnPressed, this, &TablePanel::FontBoxChosen);
    UpdateToolbars();
}

TablePanel::~TablePanel()
{
    // The view tells the model it goes away: it must go before the model does.
    m_grid->EditField()->removeEventFilter(this);
    delete m_grid;
}

VaButton* TablePanel::AddTool(const QString& key, const QString& tip, int style)
{
    VaButton* button = ToolButton(this, key, tip, TOOL_SIZE, EditorToolPicture(key, true, devicePixelRatioF()),
                                  EditorToolPicture(key, false, devicePixelRatioF()));
    button->SetStyle(style);
    m_tools[key] = button;
    return button;
}

classObjTable* TablePanel::Table()
{
    PageObject* object = Context().EditedObject();
    return object && object->ObjType() == OBJ_TABLE ? static_cast<classObjTable*>(object) : nullptr;
}

void TablePanel::Prepare()
{
    classObjTable* table = Table();
    if (!table)
        return;
    // The installed families are listed when a table is first edited, not at start-up.
    FillFontNames(m_fontNames);
    m_model.MaxFrameWidth = Context().CurrentPage().GetObjectWidth(Context().Site(), *table) * TWIPS_PER_PIXEL;
    m_model.TableBackColor = table->Aspect.BackColorEnabled ? table->Aspect.BackColor : WHITE;
    table->SetData(m_model);
    table->RemoveUnusedLinks();
    UpdateToolbars();
    m_grid->setFocus();
}

bool TablePanel::Commit()
{
    classObjTable* table = Table();
    if (!table)
        return true;
    const bool filled = m_model.Filled();
    if (filled && m_model.TableWidth() > m_model.MaxFrameWidth &&
        Context().Messages().Show(LoadText(TEXT_TABLE_TOO_WIDE), MessageService::Icon::Question,
                                  MessageService::Buttons::OkCancel) != MessageService::Answer::Ok) {
        m_grid->setFocus();
        return false;
    }
    table->Filled = filled;
    table->GetData(m_model);
    table->ReBuild = true;
    return true;
}

bool TablePanel::HandleKey(QKeyEvent* event)
{
    if (event->modifiers() != Qt::ControlModifier)
        return false;
    const char* key = nullptr;
    switch (event->key()) {
    case Qt::Key_B: key = "Bold"; break;
    case Qt::Key_I: key = "Italic"; break;
    case Qt::Key_L: key = "Link"; break;
    default: return false;
    }
    m_tools.at(QString::fromLatin1(key))->Press();
    return true;
}

bool TablePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid->EditField() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        UpdateToolbars();
    return WizardPanel::eventFilter(watched, event);
}

void TablePanel::UpdateToolbars()
{
    m_updating = true;
    const Font font = m_model.Font();
    if (!m_fontNames->hasFocus())
        ShowFontName(m_fontNames, QString::fromStdString(font.Name));
    if (!m_fontSizes->hasFocus()) {
        const QString size = SizeText(font.Size);
        m_fontSizes->setCurrentIndex(m_fontSizes->findText(size));
        m_fontSizes->setEditText(size);
    }
    const auto press = [this](const char* key, bool pressed) {
        m_tools.at(QString::fromLatin1(key))->SetValue(pressed);
    };
    press("Bold", font.Bold);
    press("Italic", font.Italic);
    const char* const horizontal[] = {"Left", "Center", "Right"};
    const char* const vertical[] = {"A_Top", "A_Middle", "A_Bottom"};
    for (int i = 0; i < 3; ++i) {
        press(horizontal[i], m_model.AlignHorizontal() == i);
        press(vertical[i], m_model.AlignVertical() == i);
    }

    const auto enable = [this](const char* key, bool enabled) {
        m_tools.at(QString::fromLatin1(key))->SetState(enabled ? VaButton::StateEnabled : VaButton::StateDisabled);
    };
    const bool cells = m_model.Rows() > 0 && m_model.Cols() > 0;
    // Without the edit field they work on the current and the selected cells, with it on
    // its selection; the toolbars do not follow the field's selection.
    enable("Cut", cells);
    enable("Copy", cells);
    enable("Paste", cells);
    enable("Undo", m_model.CanUndo());
    enable("AddRow", m_model.Rows() < TableModel::Max_Rows);
    enable("AddCol", m_model.Cols() < TableModel::Max_Cols);
    enable("DelRow", m_model.Rows() > 1);
    enable("DelCol", m_model.Cols() > 1);
    enable("MergeHor", cells && m_model.CurCol() + m_model.SizeHor() < m_model.Cols());
    enable("MergeVer", cells && m_model.CurRow() + m_model.SizeVer() < m_model.Rows());
    enable("UnMergeHor", cells && m_model.SizeHor() > 1);
    enable("UnMergeVer", cells && m_model.SizeVer() > 1);
    m_updating = false;
}

void TablePanel::Run(const QString& key)
{
    const auto is = [&key](const char* name) { return key == QLatin1String(name); };
    const char* const horizontal[] = {"Left", "Center", "Right"};
    const char* const vertical[] = {"A_Top", "A_Middle", "A_Bottom"};
    if (is("Cut"))
        m_model.Cut();
    else if (is("Copy"))
        m_model.Copy();
    else if (is("Paste"))
        m_model.Paste();
    else if (is("Undo"))
        m_model.Undo();
    else if (is("AddRow"))
        m_model.AddRow();
    else if (is("AddCol"))
        m_model.AddCol();
    else if (is("DelRow"))
        m_model.DelRow();
    else if (is("DelCol"))
        m_model.DelCol();
    else if (is("Margin"))
        AskMargin();
    else if (is("BorderWidth"))
        AskBorderWidth();
    else if (is("BorderColor"))
        ChooseColour(m_model.BorderColor(), &TableModel::SetBorderColor);
    else if (is("Bold") || is("Italic"))
        ApplyFont();
    else if (is("FColor"))
        ChooseColour(m_model.ForeColor(), &TableModel::SetForeColor);
    else if (is("BackColor"))
        ChooseColour(m_model.BackColor(), &TableModel::SetBackColor);
    else if (is("Link"))
        InsertLink();
    else if (is("MergeHor"))
        m_model.SetSizeHor(1);
    else if (is("MergeVer"))
        m_model.SetSizeVer(1);
    else if (is("UnMergeHor"))
        m_model.SetSizeHor(-1);
    else if (is("UnMergeVer"))
        m_model.SetSizeVer(-1);
    for (int i = 0; i < 3; ++i) {
        if (is(horizontal[i]))
            m_model.SetAlignHorizontal(i);
        else if (is(vertical[i]))
            m_model.SetAlignVertical(i);
    }
    m_grid->setFocus();
    UpdateToolbars();
}

void TablePanel::AskMargin()
{
    int value = m_model.Margin() / TWIPS_PER_PIXEL;
    if (Context().Dialogs().InputNumber(window(), LoadText(TEXT_ASK_MARGIN), value, MARGIN_MAXIMUM, 1))
        m_model.SetMargin(value * TWIPS_PER_PIXEL);
}

void TablePanel::AskBorderWidth()
{
    int value = m_model.BorderWidth() / TWIPS_PER_PIXEL;
    if (Context().Dialogs().InputNumber(window(), LoadText(TEXT_ASK_BORDER_WIDTH), value, BORDER_WIDTH_MAXIMUM, 1))
        m_model.SetBorderWidth(value * TWIPS_PER_PIXEL);
}

void TablePanel::ChooseColour(std::int32_t current, void (TableModel::*set)(std::int32_t))
{
    const std::int32_t colour = Context().Dialogs().ShowColorDialog(current, window());
    if (colour >= 0)
        (m_model.*set)(colour);
}

void TablePanel::InsertLink()
{
    classObjTable* table = Table();
    if (!table)
        return;
    WizardLinkEditor dialog(Context().Dialogs(), window(), Context().Site());
    // A cancelled dialog, or a link edited in place, leaves the cell's number: the cell is
    // not touched, so typing in it goes on and Undo keeps what it would take back.
    const std::int16_t id = table->AddLink(dialog, static_cast<std::int16_t>(m_model.LinkID()));
    if (id != m_model.LinkID())
        m_model.SetLinkID(id);
}

void TablePanel::ApplyFont()
{
    if (m_updating)
        return;
    bool ok = false;
    const double size = m_fontSizes->currentText().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    const QString name = ChosenFontName(m_fontNames);
    // A cell takes the sizes the text editor takes.
    if (!ok || size < RichTextEditor::MIN_FONT_SIZE || size > RichTextEditor::MAX_FONT_SIZE || name.isEmpty()) {
        // A refused name or size gives way to the cell's own, in the box being typed in too.
        const Font current = m_model.Font();
        ShowFontName(m_fontNames, QString::fromStdString(current.Name));
        m_fontSizes->setEditText(SizeText(current.Size));
        UpdateToolbars();
        return;
    }
    m_model.SetFont(Font::Make(name.toStdString(), size, m_tools.at(QStringLiteral("Bold"))->Value(),
                               m_tools.at(QStringLiteral("Italic"))->Value()));
    m_grid->setFocus();
    UpdateToolbars();
}

void TablePanel::FontBoxChosen()
{
    // Applying the font moves the focus to the grid. Qt has been known to end a box's editing
    // once more as the focus leaves it, activating the listed name or size typed there: that
    // is the choice being applied, not another one, and must not take a second undo snapshot.
    if (m_updating || m_applyingChoice)
        return;
    m_applyingChoice = true;
    ApplyFont();
    m_applyingChoice = false;
}

WizardPanel* CreateTablePanel(WizardContext& context, QWidget* parent)
{
    return new TablePanel(context, parent);
}

}  // namespace pagestead
