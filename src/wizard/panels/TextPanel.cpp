#include "wizard/panels/TextPanel.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "objects/classObjText.h"
#include "platform/QtColour.h"
#include "util/FileHelpers.h"
#include "util/MessageService.h"
#include "util/Texts.h"
#include "wizard/Artwork.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardDialogs.h"
#include "wizard/panels/ObjectPanels.h"
#include "wizard/widgets/PanelWidgets.h"
#include "wizard/widgets/RichTextEditor.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pagestead {

namespace {

constexpr int TOOL_SIZE = 30;
constexpr int PICTURE_SIZE = 20;
constexpr std::int32_t WHITE = 16777215;
const int FONT_SIZES[] = {8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// A letter of the attribute buttons, drawn in the picture's middle.
void PaintLetter(QPainter& painter, const QString& letter, bool bold, bool italic, bool underline, const QRectF& box)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(static_cast<int>(box.height()));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, letter);
}

// The pictures of the text toolbars, 20 x 20 pixels; a disabled one in a faint grey.
QPixmap ToolPicture(const QString& key, bool enabled, qreal ratio)
{
    QPixmap pixmap = Canvas(QSize(PICTURE_SIZE, PICTURE_SIZE), ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = enabled ? QColor(0x33, 0x41, 0x55) : QColor(0xCB, 0xD5, 0xE1);
    const QColor accent = enabled ? QColor(0x25, 0x63, 0xEB) : ink;
    painter.setPen(Stroke(ink, 1.6));
    const QRectF full(0, 0, PICTURE_SIZE, PICTURE_SIZE);
    const auto lines = [&](std::initializer_list<std::pair<double, double>> spans) {
        double y = 5;
        for (const auto& [from, to] : spans) {
            painter.drawLine(QPointF(from, y), QPointF(to, y));
            y += 3.5;
        }
    };
    if (key == QLatin1String("Cut")) {
        painter.drawEllipse(QPointF(6, 15), 2.5, 2.5);
        painter.drawEllipse(QPointF(14, 15), 2.5, 2.5);
        painter.drawLine(QPointF(7.5, 13), QPointF(14, 3));
        painter.drawLine(QPointF(12.5, 13), QPointF(6, 3));
    } else if (key == QLatin1String("Copy")) {
        painter.drawRoundedRect(QRectF(3, 3, 9, 11), 1.5, 1.5);
        painter.drawRoundedRect(QRectF(8, 7, 9, 11), 1.5, 1.5);
    } else if (key == QLatin1String("Paste")) {
        painter.drawRoundedRect(QRectF(4, 4, 12, 14), 1.5, 1.5);
        painter.setPen(Stroke(accent, 1.6));
        painter.drawRoundedRect(QRectF(7, 2, 6, 4), 1, 1);
    } else if (key == QLatin1String("Undo")) {
        QPainterPath path(QPointF(5, 8));
        path.cubicTo(QPointF(10, 3), QPointF(18, 6), QPointF(15, 15));
        painter.drawPath(path);
        painter.drawLine(QPointF(5, 8), QPointF(5, 3.5));
        painter.drawLine(QPointF(5, 8), QPointF(9.5, 8.5));
    } else if (key == QLatin1String("Link")) {
        painter.setPen(Stroke(accent, 1.8));
        painter.drawRoundedRect(QRectF(2, 7, 9, 6), 3, 3);
        painter.drawRoundedRect(QRectF(9, 7, 9, 6), 3, 3);
    } else if (key == QLatin1String("Image")) {
        painter.drawRoundedRect(QRectF(2.5, 4, 15, 12), 1.5, 1.5);
        painter.setPen(Stroke(accent, 1.4));
        painter.drawPolyline(
            QPolygonF{QPointF(4, 14), QPointF(8, 9), QPointF(11, 12), QPointF(13, 10), QPointF(16, 14)});
        painter.drawEllipse(QPointF(13, 7.5), 1.2, 1.2);
    } else if (key == QLatin1String("Counter")) {
        painter.drawRoundedRect(QRectF(1.5, 5, 17, 10), 2, 2);
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(8);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(accent);
        painter.drawText(full, Qt::AlignCenter, QStringLiteral("123"));
    } else if (key == QLatin1String("HTML")) {
        painter.setPen(Stroke(accent, 1.6));
        painter.drawPolyline(QPolygonF{QPointF(6, 5), QPointF(2, 10), QPointF(6, 15)});
        painter.drawPolyline(QPolygonF{QPointF(14, 5), QPointF(18, 10), QPointF(14, 15)});
        painter.setPen(Stroke(ink, 1.6));
        painter.drawLine(QPointF(11.5, 4), QPointF(8.5, 16));
    } else if (key == QLatin1String("RollOver")) {
        lines({{2, 12}, {2, 12}, {2, 12}});
        painter.setPen(Stroke(accent, 1.6));
        painter.drawLine(QPointF(14, 15), QPointF(14, 4));
        painter.drawPolyline(QPolygonF{QPointF(11.5, 6.5), QPointF(14, 4), QPointF(16.5, 6.5)});
    } else if (key == QLatin1String("Bold")) {
        PaintLetter(painter, QStringLiteral("B"), true, false, false, full);
    } else if (key == QLatin1String("Italic")) {
        PaintLetter(painter, QStringLiteral("I"), false, true, false, full);
    } else if (key == QLatin1String("Under")) {
        PaintLetter(painter, QStringLiteral("U"), false, false, true, full);
    } else if (key == QLatin1String("FColor")) {
        PaintLetter(painter, QStringLiteral("A"), true, false, false, QRectF(0, -2, 20, 17));
        painter.fillRect(QRectF(3, 16, 14, 3), enabled ? QColor(0xDC, 0x26, 0x26) : ink);
    } else if (key == QLatin1String("Sup") || key == QLatin1String("Sub")) {
        PaintLetter(painter, QStringLiteral("x"), false, false, false, QRectF(0, 2, 13, 16));
        painter.setPen(accent);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(9);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(key == QLatin1String("Sup") ? QRectF(11, 0, 8, 10) : QRectF(11, 10, 8, 10), Qt::AlignCenter,
                         QStringLiteral("2"));
    } else if (key == QLatin1String("Left")) {
        lines({{2, 18}, {2, 12}, {2, 18}, {2, 10}});
    } else if (key == QLatin1String("Center")) {
        lines({{2, 18}, {5, 15}, {2, 18}, {6, 14}});
    } else if (key == QLatin1String("Right")) {
        lines({{2, 18}, {8, 18}, {2, 18}, {10, 18}});
    } else if (key == QLatin1String("Justify")) {
        lines({{2, 18}, {2, 18}, {2, 18}, {2, 18}});
    }
    return pixmap;
}

// "ARIAL" and "times new roman" as "Arial" and "Times New Roman".
QString ProperCase(const QString& name)
{
    QString result = name.toLower();
    bool start = true;
    for (QChar& c : result) {
        if (start)
            c = c.toUpper();
        start = c.isSpace();
    }
    return result;
}

QString SizeText(double points)
{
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
        for (const auto& [key, tip] : tools)
            row->addWidget(AddTool(QString::fromLatin1(key), QString::fromLatin1(tip), style));
        row->addSpacing(8);
    };
    group(first, {{"Cut", "Cut"}, {"Copy", "Copy"}, {"Paste", "Paste"}, {"Undo", "Undo"}}, VaButton::StylePush);
    group(first, {{"Link", "Insert link"}, {"Image", "Insert image"}, {"Counter", "Insert HTML code for counter"}},
          VaButton::StylePush);
    group(first, {{"HTML", "Enable HTML code"}}, VaButton::StyleToggle);
    group(first, {{"RollOver", "RollOver settings"}}, VaButton::StylePush);
    first->addStretch(1);
    layout->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setSpacing(2);
    m_fontNames = new QComboBox(card);
    m_fontNames->setObjectName(QStringLiteral("FontName"));
    m_fontNames->setAccessibleName(QStringLiteral("Font name"));
    m_fontNames->setEditable(true);
    m_fontNames->setInsertPolicy(QComboBox::NoInsert);
    m_fontNames->setProperty("keepsEnter", true);
    m_fontNames->setMinimumWidth(170);
    m_fontSizes = new QComboBox(card);
    m_fontSizes->setObjectName(QStringLiteral("FontSize"));
    m_fontSizes->setAccessibleName(QStringLiteral("Font size"));
    m_fontSizes->setEditable(true);
    m_fontSizes->setInsertPolicy(QComboBox::NoInsert);
    m_fontSizes->setProperty("keepsEnter", true);
    m_fontSizes->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), m_fontSizes));
    for (int size : FONT_SIZES)
        m_fontSizes->addItem(QString::number(size));
    m_fontSizes->setMinimumWidth(60);
    // What is typed goes to the box inside, which a screen reader names on its own.
    m_fontNames->lineEdit()->setAccessibleName(m_fontNames->accessibleName());
    m_fontSizes->lineEdit()->setAccessibleName(m_fontSizes->accessibleName());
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
    setFocusProxy(m_editor);

    for (const auto& [key, button] : m_tools)
        connect(button, &VaButton::Click, this, [this, key = key] { Run(key); });
    connect(m_editor, &RichTextEditor::StateChanged, this, &TextPanel::UpdateToolbars);
    connect(m_fontNames, &QComboBox::activated, this, &TextPanel::ApplyFontName);
    connect(m_fontNames->lineEdit(), &QLineEdit::returnPressed, this, &TextPanel::ApplyFontName);
    connect(m_fontSizes, &QComboBox::activated, this, &TextPanel::ApplyFontSize);
    connect(m_fontSizes->lineEdit(), &QLineEdit::returnPressed, this, &TextPanel::ApplyFontSize);
    UpdateToolbars();
}

VaButton* TextPanel::AddTool(const QString& key, const QString& tip, int style)
{
    VaButton* button = ToolButton(this, key, tip, TOOL_SIZE, ToolPicture(key, true, devicePixelRatioF()),
                                  ToolPicture(key, false, devicePixelRatioF()));
    button->SetStyle(style);
    m_tools[key] = button;
    return button;
}

classObjText* TextPanel::Text()
{
    PageObject* object = Context().EditedObject();
    return object && object->ObjType() == OBJ_TEXT ? static_cast<classObjText*>(object) : nullptr;
}

void TextPanel::Prepare()
{
    classObjText* text = Text();
    if (!text)
        return;
    // The installed families are listed when a text is first edited, not at start-up.
    if (m_fontNames->count() == 0) {
        QStringList families = QFontDatabase::families();
        families.sort(Qt::CaseInsensitive);
        families.removeDuplicates();
        m_fontNames->addItems(families);
    }
    m_editor->SetLineWidth(Context().CurrentPage().GetObjectWidth(Context().Site(), *text));
    m_editor->SetStoredText(text->Text);
    const QString name = m_editor->SelFontName();
    if (name.isEmpty() || name.compare(QLatin1String("SYSTEM"), Qt::CaseInsensitive) == 0) {
        m_editor->SetSelFontName(QStringLiteral("Arial"));
        m_editor->SetSelFontSize(10);
    }
    m_tools.at(QStringLiteral("HTML"))->SetValue(text->HTMLEnabled);
    // Links the text no longer marks are dropped.
    std::erase_if(text->Links, [this](const classLink& link) { return !m_editor->FindLink(link.Id); });
    const std::int32_t background = text->Aspect.BackColorEnabled ? text->Aspect.BackColor : WHITE;
    // The window's style sheet gives text boxes a white background: the editor's own sheet
    // puts the cell's colour over it.
    m_editor->setStyleSheet(QStringLiteral("QTextEdit { background: %1; }").arg(ToQColor(background).name()));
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
    text->Filled = !m_editor->PlainText().isEmpty();
    text->ReBuild = true;
    if (m_editor->Changed())
        text->HTMLCode.clear();
    return true;
}

bool TextPanel::HandleKey(QKeyEvent* event)
{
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
    enable("Link", selection || m_editor->LinkAtCaret() != 0);
    const auto press = [this](const char* key, bool pressed) {
        m_tools.at(QString::fromLatin1(key))->SetValue(pressed);
    };
    press("Bold", m_editor->SelBold());
    press("Italic", m_editor->SelItalic());
    press("Under", m_editor->SelUnderline());
    press("Sup", m_editor->SelOffset() == 10);
    press("Sub", m_editor->SelOffset() == -10);
    const Qt::Alignment alignment = m_editor->SelAlignment();
    press("Left", alignment == Qt::AlignLeft);
    press("Center", alignment == Qt::AlignHCenter);
    press("Right", alignment == Qt::AlignRight);
    press("Justify", alignment == Qt::AlignJustify);
    if (!m_fontNames->hasFocus()) {
        const QString name = m_editor->SelFontName();
        const int index = name.isEmpty() ? -1 : m_fontNames->findText(name, Qt::MatchFixedString);
        m_fontNames->setCurrentIndex(index);
        m_fontNames->setEditText(index >= 0 ? m_fontNames->itemText(index) : ProperCase(name));
    }
    if (!m_fontSizes->hasFocus()) {
        const QString size = SizeText(m_editor->SelFontSize());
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
    UpdateToolbars();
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
    const int id = text->AddLink(dialog, static_cast<std::int16_t>(m_editor->LinkAtCaret()));
    m_editor->SetSelLink(id);
    m_editor->SetChanged(true);
    m_editor->setFocus();
}

void TextPanel::InsertImage()
{
    const std::string filter = LoadText(3018) + "|*.bmp;*.dib;*.jpg";
    const std::string path = Context().Dialogs().ShowOpenDialog(window(), filter, LoadText(3017));
    if (path.empty())
        return;
    const QString file = QString::fromStdString(path);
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
    m_editor->SetChanged(true);
    m_editor->setFocus();
}

void TextPanel::ChooseColour()
{
    const std::int32_t current = m_editor->SelColor();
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
    QString name = m_fontNames->currentText().trimmed();
    if (const int listed = m_fontNames->findText(name, Qt::MatchFixedString); listed >= 0)
        name = m_fontNames->itemText(listed);
    if (!name.isEmpty() && name.compare(m_editor->SelFontName(), Qt::CaseInsensitive) != 0)
        m_editor->SetSelFontName(name);
    m_editor->setFocus();
}

void TextPanel::ApplyFontSize()
{
    if (m_updating)
        return;
    bool ok = false;
    const double size = m_fontSizes->currentText().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok && size == m_editor->SelFontSize()) {
        m_editor->setFocus();
        return;
    }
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
