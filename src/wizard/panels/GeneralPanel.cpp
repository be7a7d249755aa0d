/*
 * Edits the site's general details as wizard panel 2: seven line-edit boxes in a grid on a card,
 * with a word-wrapped tips label below. Each box and its caption is registered in m_tipOf with a
 * text id. The panel filters their events, so pointing at a widget or focusing it shows that text,
 * and widgets outside the map fall back to GENERAL_TIP. Prepare copies the site's fields into the
 * boxes. Commit checks the e-mail and only then writes every box back into the site. The icon box
 * is read-only: the browse button fills it, and Backspace or Delete empties it.
 */
#include "wizard/panels/GeneralPanel.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "util/MessageService.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardDialogs.h"
#include "wizard/widgets/PanelWidgets.h"
#include "wizard/widgets/TextBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace pagestead {

namespace {
// Text id shown when Prepare runs, or when the pointer enters a watched widget that has no tip of
// its own, such as the card or the panel.
constexpr int GENERAL_TIP = 3100;
}

GeneralPanel::GeneralPanel(WizardContext& context, QWidget* parent) : WizardPanel(2, context, parent)
{
    auto* card = Card(this);
    m_grid = new QGridLayout(card);
    m_grid->setHorizontalSpacing(14);
    m_grid->setVerticalSpacing(9);
    m_grid->setContentsMargins(18, 16, 18, 16);
    // AddBox takes its row from rowCount(), so the boxes fill the grid top to bottom in call
    // order, and the icon box added last sits on the bottom row.
    m_title = AddBox("siteTitle", QStringLiteral("Site title:"), 3106, 0);
    m_author = AddBox("author", QStringLiteral("Author:"), 3101, 0);
    m_email = AddBox("email", QStringLiteral("E-mail:"), 3102, 1);
    m_description = AddBox("description", QStringLiteral("Description:"), 3103, 0);
    m_keywords = AddBox("keywords", QStringLiteral("Keywords:"), 3104, 0);
    m_note = AddBox("footer", QStringLiteral("Footer text:"), 3105, 0);
    m_icon = AddBox("icon", QStringLiteral("Icon:"), 3107, ANY_STORABLE_TEXT);
    m_icon->setReadOnly(true);
    m_browseIcon = BrowseButton(card);
    // rowCount() - 1 is the icon box's row, so the button sits in column 2 beside it.
    m_grid->addWidget(m_browseIcon, m_grid->rowCount() - 1, 2);
    // The button shares the icon's tip, so pointing at either shows the same text.
    m_tipOf[m_browseIcon] = 3107;
    m_browseIcon->installEventFilter(this);
    Body()->addWidget(card);
    m_tips = new QLabel(this);
    m_tips->setObjectName(QStringLiteral("tips"));
    m_tips->setWordWrap(true);
    m_tips->setMinimumHeight(64);
    m_tips->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Body()->addWidget(m_tips);
    Body()->addStretch(1);
    // The card and the panel are not in m_tipOf, so entering their empty parts brings back the
    // general tip.
    card->installEventFilter(this);
    installEventFilter(this);

    // The filter is "description|*.ico". A cancelled dialog returns an empty string and leaves the
    // box as it was. The site itself changes only at Commit.
    connect(m_browseIcon, &VaButton::Click, this, [this] {
        const std::string file = Context().Dialogs().ShowOpenDialog(this, LoadText(3037) + "|*.ico", LoadText(3038));
        if (!file.empty())
            m_icon->setText(QString::fromStdString(file));
    });
    m_icon->installEventFilter(this);
}

// Puts the caption in column 0 and the box in column 1 of the next free row, and ties the
// caption's mnemonic to the box. Both get the same tip id and both are filtered, so either one
// shows the tip.
QLineEdit* GeneralPanel::AddBox(const char* name, const QString& label, int tip, int mode)
{
    const int row = m_grid->rowCount();
    auto* caption = new QLabel(label);
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    caption->setBuddy(box);
    SetTextFilter(box, mode);
    m_grid->addWidget(caption, row, 0);
    m_grid->addWidget(box, row, 1);
    m_tipOf[box] = tip;
    m_tipOf[caption] = tip;
    box->installEventFilter(this);
    caption->installEventFilter(this);
    return box;
}

void GeneralPanel::ShowTip(int text)
{
    m_tipIndex = text == GENERAL_TIP ? 0 : text;
    m_tips->setText(QString::fromStdString(LoadText(text)));
}

QString GeneralPanel::Tip() const
{
    return m_tips->text();
}

bool GeneralPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The tip of the box under the pointer, or of the box that takes the keyboard focus.
    if (event->type() == QEvent::Enter || (event->type() == QEvent::FocusIn && m_tipOf.count(watched))) {
        // Enter reaches this point for every watched object, mapped or not, and unmapped ones get
        // the general tip. FocusIn counts only for mapped widgets, so focus landing on the panel
        // or card does not replace the current tip.
        const auto it = m_tipOf.find(watched);
        ShowTip(it == m_tipOf.end() ? GENERAL_TIP : it->second);
    }
    // Backspace or Delete in the read-only icon box empties it.
    if (watched == m_icon && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            m_icon->clear();
            // Returning true consumes the key, so the read-only box never sees it. Every other key
            // goes on to the base filter.
            return true;
        }
    }
    // Enter and FocusIn events are not consumed here; they still reach the base filter after the
    // tip is set.
    return WizardPanel::eventFilter(watched, event);
}

void GeneralPanel::Prepare()
{
    const classSite& site = Context().Site();
    m_title->setText(QString::fromStdString(site.Title));
    m_author->setText(QString::fromStdString(site.AuthorName));
    m_email->setText(QString::fromStdString(site.AuthorEmail));
    m_description->setText(QString::fromStdString(site.Description));
    m_keywords->setText(QString::fromStdString(site.Keywords));
    m_note->setText(QString::fromStdString(site.Note));
    m_icon->setText(QString::fromStdString(site.Icon));
    m_title->setFocus();
    // Coming after setFocus, this overwrites the title's tip that a focus-in may already have
    // shown, so the panel opens on the general text.
    ShowTip(GENERAL_TIP);
}

bool GeneralPanel::Commit()
{
    const std::string email = m_email->text().toStdString();
    // An empty address is allowed. A bad one shows the warning and returns false before any field
    // is written, so the site stays untouched.
    if (!email.empty() && !IsValidEmail(email)) {
        Context().Messages().Show(LoadText(1005), MessageService::Icon::Warning);
        return false;
    }
    classSite& site = Context().Site();
    // Only the title is trimmed; the other boxes are stored as typed.
    site.Title = Trim(m_title->text().toStdString());
    site.AuthorName = m_author->text().toStdString();
    site.AuthorEmail = email;
    site.Description = m_description->text().toStdString();
    site.Keywords = m_keywords->text().toStdString();
    site.Note = m_note->text().toStdString();
    site.Icon = m_icon->text().toStdString();
    return true;
}

}  // namespace pagestead
