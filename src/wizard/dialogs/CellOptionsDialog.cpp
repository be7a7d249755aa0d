// The options dialog of one picture of an image browser: its title and pop-up description.

#include "wizard/dialogs/CellOptionsDialog.h"

#include "util/Ansi.h"
#include "wizard/QtWizardDialogs.h"
#include "wizard/widgets/TextBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace pagestead {

namespace {

const QString DESCRIPTION_CAPTION =
    QStringLiteral("PopUp description (avaiable only if 'Create a link to enlarged image' is enabled)");

int StoredLength(const QString& text)
{
    return static_cast<int>(text.size() + text.count(QLatin1Char('\n')));
}

}  // namespace

CellOptionsDialog::CellOptionsDialog(const std::string& title, const std::string& description, bool descriptionEnabled,
                                     QWidget* parent)
    : SettingsDialog(HELP_TOPIC, parent)
{
    setObjectName(QStringLiteral("frmImgBrwOpt"));
    setWindowTitle(QStringLiteral("Cel options"));

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(6);
    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("Title"));
    m_title->setAccessibleName(QStringLiteral("Title"));
    m_title->setMaxLength(MAX_TITLE_LENGTH);
    m_title->setMinimumWidth(360);
    SetTextFilter(m_title, ANY_STORABLE_TEXT);
    auto* titleLabel = new QLabel(QStringLiteral("Title:"), this);
    titleLabel->setBuddy(m_title);
    grid->addWidget(titleLabel, 0, 0);
    grid->addWidget(m_title, 1, 0);

    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(QStringLiteral("Description"));
    m_description->setAccessibleName(QStringLiteral("PopUp description"));
    m_description->setTabChangesFocus(true);
    m_description->setFixedHeight(110);
    auto* descriptionLabel = new QLabel(DESCRIPTION_CAPTION, this);
    descriptionLabel->setWordWrap(true);
    descriptionLabel->setBuddy(m_description);
    grid->addWidget(descriptionLabel, 2, 0);
    grid->addWidget(m_description, 3, 0);
    Finish(grid);

    m_title->setText(QString::fromStdString(title).left(MAX_TITLE_LENGTH));
    QString text = QString::fromStdString(description);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_description->setPlainText(text);
    m_acceptedDescription = text;
    descriptionLabel->setEnabled(descriptionEnabled);
    m_description->setEnabled(descriptionEnabled);
    connect(m_description, &QPlainTextEdit::textChanged, this, &CellOptionsDialog::DescriptionEdited);
    m_title->setFocus();
}

void CellOptionsDialog::DescriptionEdited()
{
    const QString text = m_description->toPlainText();
    if (text == m_acceptedDescription)
        return;
    const bool fits =
        StoredLength(text) <= MAX_DESCRIPTION_LENGTH || StoredLength(text) < StoredLength(m_acceptedDescription);
    QString withoutBreaks = text;
    withoutBreaks.remove(QLatin1Char('\n'));
    if (fits && IsAnsiRepresentable(withoutBreaks.toStdString())) {
        m_acceptedDescription = text;
        return;
    }
    QApplication::beep();
    // The caret goes back to where the refused text was put in.
    const int inserted = static_cast<int>(text.size() - m_acceptedDescription.size());
    const int position =
        std::clamp<int>(m_description->textCursor().position() - inserted, 0, m_acceptedDescription.size());
    const QSignalBlocker blocker(m_description);
    m_description->setPlainText(m_acceptedDescription);
    QTextCursor cursor = m_description->textCursor();
    cursor.setPosition(position);
    m_description->setTextCursor(cursor);
}

std::string CellOptionsDialog::Title() const
{
    return m_title->text().toStdString();
}

std::string CellOptionsDialog::Description() const
{
    QString text = m_description->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text.toStdString();
}

bool QtWizardDialogs::EditCellOptions(QWidget* owner, std::string& title, std::string& description,
                                      bool descriptionEnabled)
{
    CellOptionsDialog dialog(title, description, descriptionEnabled, owner);
    ConnectHelp(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    title = dialog.Title();
    if (descriptionEnabled)
        description = dialog.Description();
    return true;
}

}  // namespace pagestead
