/*
 * Edits a copy of a link in the "Insert link" dialog. A list of nine numbered actions drives a
 * stack holding one panel of fields per action, and an optional Options page edits the link's
 * tool-tip. The constructor builds every panel first; ShowLink then fills them from the link's
 * Action and its Data, whose fields are split by "|". On Ok, accept asks Refusal whether the
 * chosen action lacks anything, then BuildData joins the fields back into Data in the same order
 * ShowLink reads them. EditLink runs the dialog modally and copies the link back only when the
 * dialog is accepted.
 */
#include "wizard/dialogs/LinkDialog.h"

#include "document/classPage.h"
#include "document/classSite.h"
#include "util/MessageService.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"
#include "wizard/Artwork.h"
#include "wizard/QtMessageService.h"
#include "wizard/QtWizardDialogs.h"
#include "wizard/core/SiteMap.h"
#include "wizard/dialogs/DialogFrame.h"
#include "wizard/dialogs/PagePicker.h"
#include "wizard/widgets/ColourButton.h"
#include "wizard/widgets/LinesBox.h"
#include "wizard/widgets/NumberBox.h"
#include "wizard/widgets/TextBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pagestead {

namespace {

// Actions are numbered 1 to 9: list row and stack index are both the action minus 1.
constexpr int ACTION_COUNT = 9;
// For example, the caption of action 4 is text 3204.
constexpr int ACTION_TEXT = 3200;  // the caption of action n is the text 3200 + n
// FilterKey modes of the boxes.
constexpr int FILTER_NAMES = 0;
// The FILTER_ values are modes handed to SetTextFilter through Box.
constexpr int FILTER_EMAIL = 1;
constexpr int FILTER_ADDRESS = 2;

// Indexed by action minus 1: action 1 gets "None", action 9 gets "SlideShow". Each key is stored
// as the list item's UserRole data.
const char* const ICON_KEYS[ACTION_COUNT] = {"None",  "Page",     "File",  "Url",      "Email",
                                             "Print", "AddToFav", "Alert", "SlideShow"};

// The picture of an action in the list, 22 x 22, drawn in the window's slate and accent colours.
QPixmap ActionPicture(int action, qreal ratio)
{
    QPixmap pixmap = Canvas(QSize(22, 22), ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x33, 0x41, 0x55);
    const QColor accent(0x25, 0x63, 0xEB);
    const QColor paper(Qt::white);
    p.setPen(Stroke(ink, 1.6));
    // Each case draws in a 22-unit square; an action outside 1 to 9 leaves the canvas undrawn.
    switch (action) {
    case 1:  // a circle struck through
        p.drawEllipse(QPointF(11, 11), 7.5, 7.5);
        p.drawLine(QPointF(5.7, 16.3), QPointF(16.3, 5.7));
        break;
    case 2: {  // a page with a folded corner and lines of text
        QPainterPath page;
        page.moveTo(5, 2.5);
        page.lineTo(13.5, 2.5);
        page.lineTo(17.5, 6.5);
        page.lineTo(17.5, 19.5);
        page.lineTo(5, 19.5);
        page.closeSubpath();
        p.setBrush(paper);
        p.drawPath(page);
        p.drawLine(QPointF(13.5, 2.5), QPointF(13.5, 6.5));
        p.drawLine(QPointF(13.5, 6.5), QPointF(17.5, 6.5));
        p.setPen(Stroke(accent, 1.6));
        for (qreal y : {10.0, 13.0, 16.0})
            p.drawLine(QPointF(8, y), QPointF(14.5, y));
        break;
    }
    case 3: {  // a folder
        QPainterPath folder;
        folder.moveTo(2.5, 6);
        folder.lineTo(8, 6);
        folder.lineTo(10, 8);
        folder.lineTo(19.5, 8);
        folder.lineTo(19.5, 17.5);
        folder.lineTo(2.5, 17.5);
        folder.closeSubpath();
        p.setBrush(QColor(0xFD, 0xE6, 0x8A));
        p.drawPath(folder);
        break;
    }
    case 4:  // a globe
        p.setBrush(paper);
        p.drawEllipse(QPointF(11, 11), 8, 8);
        p.setBrush(Qt::NoBrush);
        p.setPen(Stroke(accent, 1.4));
        p.drawEllipse(QPointF(11, 11), 3.5, 8);
        p.drawLine(QPointF(3, 11), QPointF(19, 11));
        break;
    case 5:  // an envelope
        p.setBrush(paper);
        p.drawRoundedRect(QRectF(2.5, 5, 17, 12), 1.5, 1.5);
        p.setPen(Stroke(accent, 1.6));
        p.drawPolyline(QPolygonF({QPointF(3.5, 6.5), QPointF(11, 12), QPointF(18.5, 6.5)}));
        break;
    case 6:  // a printer
        p.setBrush(paper);
        p.drawRect(QRectF(6.5, 2.5, 9, 5));
        p.setBrush(QColor(0xCB, 0xD5, 0xE1));
        p.drawRoundedRect(QRectF(2.5, 7.5, 17, 8), 1.5, 1.5);
        p.setBrush(paper);
        p.drawRect(QRectF(6.5, 12.5, 9, 7));
        p.setPen(Stroke(accent, 1.2));
        p.drawLine(QPointF(8.5, 15.5), QPointF(13.5, 15.5));
        break;
    case 7: {  // a star
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const qreal radius = i % 2 ? 3.6 : 8.5;
            // Ten points alternate between an outer radius of 8.5 and an inner one of 3.6, 36
            // degrees apart, starting straight up. For example, i = 0 gives (11, 3) and i = 1 lies
            // at -54 degrees on the inner radius.
            const qreal angle = -M_PI / 2 + i * M_PI / 5;
            star << QPointF(11 + radius * std::cos(angle), 11.5 + radius * std::sin(angle));
        }
        p.setBrush(QColor(0xFB, 0xBF, 0x24));
        p.setPen(Stroke(QColor(0xB4, 0x53, 0x09), 1.3));
        p.drawPolygon(star);
        break;
    }
    case 8:  // a warning triangle
        p.setBrush(QColor(0xFD, 0xE6, 0x8A));
        p.setPen(Stroke(QColor(0xB4, 0x53, 0x09), 1.6));
        p.drawPolygon(QPolygonF({QPointF(11, 2.5), QPointF(20, 18.5), QPointF(2, 18.5)}));
        p.drawLine(QPointF(11, 8), QPointF(11, 12.5));
        p.drawPoint(QPointF(11, 15.5));
        break;
    case 9:  // a screen with a play sign
        p.setBrush(paper);
        p.drawRoundedRect(QRectF(2.5, 4, 17, 12), 1.5, 1.5);
        p.drawLine(QPointF(8, 19), QPointF(14, 19));
        p.setBrush(accent);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(9, 7), QPointF(14.5, 10), QPointF(9, 13)}));
        break;
    default: break;
    }
    return pixmap;
}

QLabel* Note(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The mode is ANY_STORABLE_TEXT or one of the FILTER_ values and is applied by SetTextFilter.
QLineEdit* Box(const char* name, const QString& accessibleName, int mode, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessibleName);
    SetTextFilter(box, mode);
    return box;
}

// A box whose text becomes a field of Data, where "|" separates the fields: the character is
// refused with a beep, whether typed or pasted.
void RefuseFieldSeparator(QLineEdit* box)
{
    // textEdited fires for typing and pasting but not for setText, so text that ShowLink loads is
    // not checked here, and the setText below does not call this handler again.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        if (!text.contains(QLatin1Char('|')))
            return;
        QApplication::beep();
        // The cursor moves back by the number of bars removed before it. For example, "ab|c" with
        // the cursor at 3 has one bar on its left, so the cursor ends at 2, right after "ab" in
        // "abc".
        const int cursor = box->cursorPosition() - static_cast<int>(text.left(box->cursorPosition()).count(u'|'));
        box->setText(QString(text).remove(QLatin1Char('|')));
        box->setCursorPosition(cursor);
    });
}

QToolButton* BrowseButton(const char* name, const QString& accessibleName, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QStringLiteral("..."));
    button->setToolTip(accessibleName);
    button->setAccessibleName(accessibleName);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setMinimumWidth(32);
    return button;
}

// The window options of an action, ids 0 (same window), 1 (new window) and, with popUp, 2.
QButtonGroup* WindowOptions(const char* prefix, bool popUp, QVBoxLayout* layout, QWidget* parent)
{
    auto* group = new QButtonGroup(parent);
    QStringList captions = {QStringLiteral("Use the same window"), QStringLiteral("Use a new window")};
    if (popUp)
        captions << QStringLiteral("Use a popup window");
    const char* const names[] = {"Same", "New", "PopUp"};
    for (int id = 0; id < captions.size(); ++id) {
        auto* option = new QRadioButton(captions[id], parent);
        option->setObjectName(QLatin1String(prefix) + QLatin1String(names[id]));
        group->addButton(option, id);
        layout->addWidget(option);
    }
    // The first option starts checked, so checkedId is 0 rather than -1 until ShowLink picks
    // another option.
    group->button(0)->setChecked(true);
    return group;
}

// Fields are counted the way ShowLink asks for them, with 1 for the first field of Data.
QString Field(const std::string& data, int n)
{
    return QString::fromStdString(GetField(data, n, '|'));
}

std::string TrimmedText(const QLineEdit* box)
{
    return Trim(box->text().toStdString());
}

// Zero and text that is not a number both give the fallback: "" and "0" return fallback, and "640"
// returns 640. The result is not clamped here.
int NumberOr(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value != 0 ? value : fallback;
}

}  // namespace

// Every panel must exist before ShowLink, because it sets defaults in the panels of all actions
// and not just the chosen one.
LinkDialog::LinkDialog(const classSite& site, const classLink& link, bool enableTip, WizardDialogs& dialogs,
                       MessageService& messages, QWidget* parent)
    : HelpDialog(HELP_TOPIC, parent), m_site(site), m_link(link), m_enableTip(enableTip), m_dialogs(dialogs),
      m_messages(messages)
{
    setObjectName(QStringLiteral("frmLink"));
    setWindowTitle(QStringLiteral("Insert link"));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setAccessibleName(QStringLiteral("Link"));
    m_tabs->addTab(ActionPage(), QStringLiteral("Action"));
    // Without enableTip the Options page and its widgets are never made, so those members stay
    // null.
    if (m_enableTip)
        m_tabs->addTab(OptionsPage(), QStringLiteral("Options"));

    auto* content = new QVBoxLayout;
    content->addWidget(m_tabs);
    FinishDialog(this, content);

    ShowLink();
    // Focus starts on the action list, whose row ShowLink has just set.
    m_actions->setFocus();
}

QWidget* LinkDialog::ActionPage()
{
    auto* page = new QWidget(m_tabs);
    page->setObjectName(QStringLiteral("actionPage"));
    m_actions = new QListWidget(page);
    m_actions->setObjectName(QStringLiteral("actions"));
    m_actions->setAccessibleName(QStringLiteral("Action"));
    m_actions->setIconSize(QSize(22, 22));
    m_actions->setSpacing(1);
    m_actions->setFixedWidth(190);
    const qreal ratio = devicePixelRatioF();
    for (int action = 1; action <= ACTION_COUNT; ++action) {
        auto* item = new QListWidgetItem(QIcon(ActionPicture(action, ratio)),
                                         QString::fromStdString(LoadText(ACTION_TEXT + action)), m_actions);
        // The icon key goes into the item's UserRole data, next to the icon and the caption loaded
        // from the text table.
        item->setData(Qt::UserRole, QLatin1String(ICON_KEYS[action - 1]));
    }
    // Every action in sight, also when the dialog has no Options page to make it taller.
    int rows = 0;
    // The rows' size hints plus their spacing on both sides, plus the frame twice and 4 pixels of
    // slack, give the minimum height. For example, nine rows of 24 with spacing 1 need 9 x 26 =
    // 234 before the frame.
    for (int row = 0; row < m_actions->count(); ++row)
        rows += m_actions->sizeHintForRow(row) + 2 * m_actions->spacing();
    m_actions->setMinimumHeight(rows + 2 * m_actions->frameWidth() + 4);

    m_panels = new QStackedWidget(page);
    m_panels->setObjectName(QStringLiteral("panels"));
    m_panels->setMinimumWidth(330);
    for (int action = 1; action <= ACTION_COUNT; ++action)
        m_panels->addWidget(MakePanel(action));
    // List and stack are both filled in action order 1 to 9, so a list row always selects the
    // panel of the same action.
    connect(m_actions, &QListWidget::currentRowChanged, m_panels, &QStackedWidget::setCurrentIndex);

    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(14);
    layout->addWidget(m_actions);
    layout->addWidget(m_panels, 1);
    setTabOrder(m_actions, m_panels);
    return page;
}

// Each case stores its widgets in the members for that action. Actions 1 and 6 have only a note
// and add nothing for Refusal or BuildData to read. The panel's index in the stack is the action
// minus 1.
QWidget* LinkDialog::MakePanel(int action)
{
    auto* panel = new QWidget(m_panels);
    panel->setObjectName(QStringLiteral("panel%1").arg(action));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    switch (action) {
    case 1: layout->addWidget(Note(QStringLiteral("No link selected."), panel)); break;
    case 2: {
        m_pagePath = Box("pagePath", QStringLiteral("Web site page"), ANY_STORABLE_TEXT, panel);
        // The path can be changed only through ChoosePage, which also sets m_pageKey, so the path
        // and the key stay in step.
        m_pagePath->setReadOnly(true);
        QToolButton* browse = BrowseButton("choosePage", QStringLiteral("Choose the page"), panel);
        connect(browse, &QToolButton::clicked, this, &LinkDialog::ChoosePage);
        layout->addWidget(FieldLabel(QStringLiteral("Jump to the web site page:"), m_pagePath, panel));
        auto* row = new QHBoxLayout;
        row->addWidget(m_pagePath, 1);
        row->addWidget(browse);
        layout->addLayout(row);
        layout->addSpacing(6);
        // Pages offer only the same or a new window (ids 0 and 1); files also get the popup with
        // id 2.
        m_pageWindow = WindowOptions("page", false, layout, panel);
        break;
    }
    case 3: {
        m_file = Box("file", QStringLiteral("Linked file"), ANY_STORABLE_TEXT, panel);
        m_file->setReadOnly(true);
        QToolButton* browse = BrowseButton("chooseFile", QStringLiteral("Choose the file"), panel);
        connect(browse, &QToolButton::clicked, this, &LinkDialog::ChooseFile);
        layout->addWidget(FieldLabel(QStringLiteral("Linked file:"), m_file, panel));
        auto* row = new QHBoxLayout;
        row->addWidget(m_file, 1);
        row->addWidget(browse);
        layout->addLayout(row);
        layout->addSpacing(6);
        m_fileWindow = WindowOptions("file", true, layout, panel);

        auto* sizes = new QGridLayout;
        sizes->setContentsMargins(24, 0, 0, 0);
        sizes->setHorizontalSpacing(8);
        m_popUpWidth = new NumberBox(panel);
        m_popUpWidth->setObjectName(QStringLiteral("popUpWidth"));
        m_popUpWidth->setAccessibleName(QStringLiteral("Width"));
        m_popUpWidth->SetRange(MIN_POPUP_WIDTH, MAX_POPUP_WIDTH);
        // The arrows change the size by 10 pixels, inside the range of the LinkDialog constants.
        m_popUpWidth->SetSingleStep(10);
        m_popUpHeight = new NumberBox(panel);
        m_popUpHeight->setObjectName(QStringLiteral("popUpHeight"));
        m_popUpHeight->setAccessibleName(QStringLiteral("Height"));
        m_popUpHeight->SetRange(MIN_POPUP_HEIGHT, MAX_POPUP_HEIGHT);
        m_popUpHeight->SetSingleStep(10);
        // The two labels are kept so that PopUpChanged can enable and disable them together with
        // the boxes they name.
        m_sizeLabels = {FieldLabel(QStringLiteral("Width:"), m_popUpWidth, panel),
                        FieldLabel(QStringLiteral("Height:"), m_popUpHeight, panel)};
        sizes->addWidget(m_sizeLabels[0], 0, 0);
        sizes->addWidget(m_popUpWidth, 0, 1, Qt::AlignLeft);
        sizes->addWidget(m_sizeLabels[1], 1, 0);
        sizes->addWidget(m_popUpHeight, 1, 1, Qt::AlignLeft);
        m_scrollBars = new QCheckBox(QStringLiteral("Display scrollbars"), panel);
        m_scrollBars->setObjectName(QStringLiteral("scrollBars"));
        sizes->addWidget(m_scrollBars, 2, 0, 1, 2);
        sizes->setColumnStretch(2, 1);
        layout->addLayout(sizes);
        // idToggled fires for the button being unchecked as well as the one being checked;
        // PopUpChanged reads checkedId, so either call gives the right state.
        connect(m_fileWindow, &QButtonGroup::idToggled, this, &LinkDialog::PopUpChanged);
        break;
    }
    case 4:
        m_url = Box("url", QStringLiteral("File or web page"), FILTER_ADDRESS, panel);
        layout->addWidget(FieldLabel(QStringLiteral("File or web page:"), m_url, panel));
        layout->addWidget(m_url);
        layout->addSpacing(6);
        m_urlWindow = WindowOptions("url", false, layout, panel);
        break;
    case 5:
        m_email = Box("email", QStringLiteral("Send an email to"), FILTER_EMAIL, panel);
        layout->addWidget(FieldLabel(QStringLiteral("Send an email to:"), m_email, panel));
        layout->addWidget(m_email);
        layout->addWidget(Note(QStringLiteral("An email address can't contain a blank space or a comma."), panel));
        break;
    case 6: layout->addWidget(Note(QStringLiteral("Print the content of the web page."), panel)); break;
    case 7:
        layout->addWidget(Note(QStringLiteral("Add an Internet web site to Favourites."), panel));
        m_favouriteUrl = Box("favouriteUrl", QStringLiteral("Internet address"), FILTER_ADDRESS, panel);
        m_favouriteTitle = Box("favouriteTitle", QStringLiteral("Site title"), FILTER_NAMES, panel);
        // The title is joined into Data after a "|", so a bar in it would split the field in two
        // when the link is read back.
        RefuseFieldSeparator(m_favouriteTitle);
        layout->addWidget(FieldLabel(QStringLiteral("Internet address:"), m_favouriteUrl, panel));
        layout->addWidget(m_favouriteUrl);
        layout->addWidget(FieldLabel(QStringLiteral("Site title:"), m_favouriteTitle, panel));
        layout->addWidget(m_favouriteTitle);
        break;
    case 8:
        layout->addWidget(Note(QStringLiteral("Display an alert message box."), panel));
        m_alert = Box("alert", QStringLiteral("Content"), ANY_STORABLE_TEXT, panel);
        layout->addWidget(FieldLabel(QStringLiteral("Content:"), m_alert, panel));
        layout->addWidget(m_alert);
        break;
    case 9: {
        m_slideShow = new QComboBox(panel);
        m_slideShow->setObjectName(QStringLiteral("slideShow"));
        m_slideShow->setAccessibleName(QStringLiteral("SlideShow to run"));
        std::vector<classPage*> pages;
        // Each title shown at combo index i has its page key at index i of m_slideShowKeys, which
        // ShowLink and BuildData rely on.
        Fill_SlideShowPages(m_site, pages);
        for (const classPage* page : pages) {
            m_slideShow->addItem(QString::fromStdString(page->Title));
            m_slideShowKeys.push_back(page->Key);
        }
        layout->addWidget(FieldLabel(QStringLiteral("Choose a SlideShow to run:"), m_slideShow, panel));
        layout->addWidget(m_slideShow);
        layout->addWidget(Note(
            QStringLiteral("It is necessary to create a fullscreen SlideShow object before use this link."), panel));
        break;
    }
    default: break;
    }
    layout->addStretch(1);
    return panel;
}

QWidget* LinkDialog::OptionsPage()
{
    auto* page = new QWidget(m_tabs);
    page->setObjectName(QStringLiteral("optionsPage"));
    auto* frame = new QGroupBox(QStringLiteral("Description"), page);
    frame->setAccessibleName(QStringLiteral("Description"));
    auto* form = new QFormLayout(frame);
    form->setLabelAlignment(Qt::AlignLeft);
    form->setVerticalSpacing(8);

    m_description = new LinesBox(FILTER_NAMES, 0, frame);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setAccessibleName(QStringLiteral("Description"));
    m_description->setFixedHeight(84);
    form->addRow(FieldLabel(QStringLiteral("Description:"), m_description, frame), m_description);

    const auto swatch = [this, frame, form](const char* name, const QString& caption) {
        auto* button = new ColourButton(m_dialogs, frame);
        button->setObjectName(QLatin1String(name));
        QString accessibleName = caption;
        // chop drops the caption's final colon, so "Text color:" gives the accessible name "Text
        // color".
        accessibleName.chop(1);
        button->setAccessibleName(accessibleName);
        form->addRow(FieldLabel(caption, button, frame), button);
        return button;
    };
    m_backColour = swatch("backColor", QStringLiteral("Backg. color:"));
    m_textColour = swatch("textColor", QStringLiteral("Text color:"));
    m_borderColour = swatch("borderColor", QStringLiteral("Border color:"));

    m_fade = new QCheckBox(QStringLiteral("Fade effect"), frame);
    m_fade->setObjectName(QStringLiteral("fade"));
    form->addRow(QString(), m_fade);
    m_textSize = new QComboBox(frame);
    m_textSize->setObjectName(QStringLiteral("textSize"));
    m_textSize->setAccessibleName(QStringLiteral("Text size"));
    // Sizes 1 to 7 sit at indices 0 to 6; the link stores the index, not the size.
    for (int size = 1; size <= 7; ++size)
        m_textSize->addItem(QString::number(size));
    m_textSize->setFixedWidth(72);
    form->addRow(FieldLabel(QStringLiteral("Text size:"), m_textSize, frame), m_textSize);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(frame);
    layout->addStretch(1);
    return page;
}

void LinkDialog::ShowLink()
{
    // A stored action of 0 or less opens on action 1, and one above 9 opens on action 9.
    const int action = std::clamp<int>(m_link.Action, 1, ACTION_COUNT);
    const std::string& data = m_link.Data;
    // Defaults go into the boxes of every action first, so switching to another action shows
    // sensible starting values; the case below overwrites only the chosen action's fields.
    m_url->setText(QStringLiteral("http://"));
    m_favouriteUrl->setText(QStringLiteral("http://"));
    m_popUpWidth->SetValue(DEFAULT_POPUP_SIZE);
    m_popUpHeight->SetValue(DEFAULT_POPUP_SIZE);
    m_scrollBars->setChecked(true);
    // Index -1 means no slide show is chosen; only a matching key in Data selects one.
    m_slideShow->setCurrentIndex(-1);
    switch (action) {
    case 2:
        m_pagePath->setText(Field(data, 1));
        m_pageKey = GetField(data, 2, '|');
        // Only "1" in field 3 picks a new window; anything else, including an empty field, picks
        // the same window.
        m_pageWindow->button(Field(data, 3) == QLatin1String("1") ? 1 : 0)->setChecked(true);
        break;
    case 3: {
        m_file->setText(Field(data, 1));
        const int mode = Field(data, 2).toInt();
        // toInt gives 0 for text that is not a number, and any mode outside 0 to 2 also falls back
        // to the same window.
        m_fileWindow->button(mode >= 0 && mode <= 2 ? mode : 0)->setChecked(true);
        // For example, "a.pdf|2|640||0" selects the popup with width 640, height 500 from the
        // default, and no scrollbars.
        m_popUpWidth->SetValue(NumberOr(Field(data, 3), DEFAULT_POPUP_SIZE));
        m_popUpHeight->SetValue(NumberOr(Field(data, 4), DEFAULT_POPUP_SIZE));
        // Any value except "0", including an empty field, turns scrollbars on.
        m_scrollBars->setChecked(Field(data, 5) != QLatin1String("0"));
        break;
    }
    case 4:
        m_url->setText(Field(data, 1));
        m_urlWindow->button(Field(data, 2) == QLatin1String("1") ? 1 : 0)->setChecked(true);
        break;
    // Email and alert links keep their whole Data as one value, with no "|" fields.
    case 5: m_email->setText(QString::fromStdString(data)); break;
    case 7:
        m_favouriteUrl->setText(Field(data, 1));
        m_favouriteTitle->setText(Field(data, 2));
        break;
    case 8: m_alert->setText(QString::fromStdString(data)); break;
    case 9: {
        const auto found = std::find(m_slideShowKeys.begin(), m_slideShowKeys.end(), data);
        // Empty Data never selects a slide show, even if a page key were empty.
        if (!data.empty() && found != m_slideShowKeys.end())
            m_slideShow->setCurrentIndex(static_cast<int>(found - m_slideShowKeys.begin()));
        break;
    }
    default: break;
    }
    // This call is needed: the default check in WindowOptions happened before idToggled was
    // connected, and for actions other than 3 no button is toggled here, so the size boxes would
    // otherwise stay enabled.
    PopUpChanged();
    // Setting the row emits currentRowChanged, which shows the matching panel.
    m_actions->setCurrentRow(action - 1);

    // Without enableTip the tool-tip widgets are null, so the function must return before touching
    // them.
    if (!m_enableTip)
        return;
    m_description->SetStoredText(m_link.Description);
    m_backColour->SetColour(m_link.BackgColor);
    m_textColour->SetColour(m_link.TextColor);
    m_borderColour->SetColour(m_link.BorderColor);
    m_fade->setChecked(m_link.DoFade);
    // Clamping keeps the stored text size a valid index (0 to 6) of the size list.
    m_textSize->setCurrentIndex(std::clamp<int>(m_link.TextSize, 0, 6));
}

void LinkDialog::PopUpChanged()
{
    // Only id 2, the popup option, makes the width, height and scrollbar setting meaningful.
    const bool popUp = m_fileWindow->checkedId() == 2;
    for (QWidget* widget : {static_cast<QWidget*>(m_popUpWidth), static_cast<QWidget*>(m_popUpHeight),
                            static_cast<QWidget*>(m_scrollBars), m_sizeLabels[0], m_sizeLabels[1]})
        widget->setEnabled(popUp);
}

void LinkDialog::ChoosePage()
{
    const std::optional<PickedPage> picked = PickPage(this, m_site, m_pageKey);
    // An empty result leaves the current page, key and path unchanged.
    if (!picked)
        return;
    m_pageKey = picked->Key;
    // The path is only shown, but it is the first field of Data: a "|" of a page's title
    // would shift the key out of its place, so it is shown and kept as a broken bar.
    m_pagePath->setText(QString::fromStdString(picked->FullPath).replace(QLatin1Char('|'), QChar(0xA6)));
}

void LinkDialog::ChooseFile()
{
    const std::string file = m_dialogs.ShowOpenDialog(this, LoadText(3013) + "|*.*", LoadText(3012));
    // An empty name means nothing was chosen, and the current file stays.
    if (file.empty())
        return;
    // The link keeps its fields apart with "|": a name holding one could not be read back.
    if (file.find('|') != std::string::npos) {
        m_messages.Show("The name of this file contains the character \"|\", which a link cannot store. "
                        "Rename the file and choose it again.",
                        MessageService::Icon::Warning);
        return;
    }
    m_file->setText(QString::fromStdString(file));
}

// Returns the number of a text loaded with LoadText, and reads only the fields of the action whose
// row is current. Actions 1 and 6 have no fields, so they always pass.
int LinkDialog::Refusal() const
{
    switch (m_actions->currentRow() + 1) {
    case 2: return TrimmedText(m_pagePath).empty() ? 1103 : 0;
    case 3: return TrimmedText(m_file).empty() ? 1101 : 0;
    case 4: {
        // Secure addresses are accepted besides the plain ones.
        const std::string address = TrimmedText(m_url);
        const std::string lower = AsciiLowerCase(address);
        const std::size_t scheme = lower.starts_with("http://") ? 7 : lower.starts_with("https://") ? 8 : 0;
        if (scheme == 0)
            return 1105;
        return address.size() == scheme ? 1100 : 0;
    }
    case 5: {
        const std::string address = TrimmedText(m_email);
        // An empty address is refused before IsValidEmail is asked.
        return address.empty() || !IsValidEmail(address) ? 1102 : 0;
    }
    // Both the address and the title are needed; whitespace alone counts as empty.
    case 7: return TrimmedText(m_favouriteUrl).empty() || TrimmedText(m_favouriteTitle).empty() ? 1104 : 0;
    case 8: return TrimmedText(m_alert).empty() ? 1106 : 0;
    // Refusing index -1 here is what lets BuildData use the combo index as a key index without a
    // check.
    case 9: return m_slideShow->currentIndex() < 0 ? 1116 : 0;
    default: return 0;
    }
}

// Fields are joined in the order ShowLink reads them, and window choices become "1" or "0".
std::string LinkDialog::BuildData(int action) const
{
    const auto flag = [](bool value) { return std::string(value ? "1" : "0"); };
    switch (action) {
    case 2: return m_pagePath->text().toStdString() + "|" + m_pageKey + "|" + flag(m_pageWindow->checkedId() == 1);
    case 3:
        // The file's name is kept as chosen: a name may end in blanks.
        return m_file->text().toStdString() + "|" + std::to_string(m_fileWindow->checkedId()) + "|" +
               std::to_string(m_popUpWidth->Value()) + "|" + std::to_string(m_popUpHeight->Value()) + "|" +
               flag(m_scrollBars->isChecked());
    // The address is trimmed, and only a new window (id 1) stores "1".
    case 4: return TrimmedText(m_url) + "|" + flag(m_urlWindow->checkedId() == 1);
    case 5: return TrimmedText(m_email);
    // The address is trimmed but the title is stored as typed; Refusal only checks that the
    // trimmed title is not empty.
    case 7: return TrimmedText(m_favouriteUrl) + "|" + m_favouriteTitle->text().toStdString();
    case 8: return m_alert->text().toStdString();
    // Safe only after Refusal has turned down index -1, which accept ensures.
    case 9: return m_slideShowKeys[static_cast<std::size_t>(m_slideShow->currentIndex())];
    default: return {};
    }
}

void LinkDialog::accept()
{
    // A click on Ok may come before a size box was left: what was typed counts.
    m_popUpWidth->SyncTextWithScroll();
    m_popUpHeight->SyncTextWithScroll();
    // A nonzero text number shows the warning and returns without QDialog::accept, so the dialog
    // stays open and m_link is unchanged.
    if (const int text = Refusal()) {
        m_messages.Show(LoadText(text), MessageService::Icon::Warning);
        return;
    }
    // The action is taken from the current list row, so the chosen panel's fields are the ones
    // stored.
    const int action = m_actions->currentRow() + 1;
    m_link.Action = action;
    m_link.Data = BuildData(action);
    // Without enableTip the link's tool-tip fields keep the values it was opened with.
    if (m_enableTip) {
        m_link.Description = m_description->StoredText();
        m_link.BackgColor = m_backColour->Colour();
        m_link.TextColor = m_textColour->Colour();
        m_link.BorderColor = m_borderColour->Colour();
        m_link.DoFade = m_fade->isChecked();
        // The stored size is the list index 0 to 6, which ShowLink clamps into the same range.
        m_link.TextSize = static_cast<std::int16_t>(m_textSize->currentIndex());
    }
    QDialog::accept();
}

bool QtWizardDialogs::EditLink(QWidget* owner, const classSite& site, classLink& link, bool enableTip)
{
    // The message service is declared before the dialog, which holds a reference to it, so it
    // outlives the dialog.
    QtMessageService messages;
    LinkDialog dialog(site, link, enableTip, *this, messages, owner);
    // Giving the service the dialog as owner ties its warnings to this window.
    messages.SetOwner(&dialog);
    ConnectHelp(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Only an accepted dialog writes back; Cancel, Escape or closing leave the caller's link as it
    // was.
    link = dialog.Link();
    return true;
}

}  // namespace pagestead
