/*
 * Shows and edits the site's FTP upload settings. The constructor lays out a card with four text
 * boxes and a save-password tick box, then a note. Prepare copies the site record into the
 * widgets, and Commit writes them back trimmed. The password moves between the box and the record
 * only when saving is ticked, while TypedPassword reads the box whatever the tick says.
 */
#include "wizard/panels/UploadPanel.h"

#include "document/classSite.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"
#include "wizard/WizardContext.h"
#include "wizard/widgets/PanelWidgets.h"
#include "wizard/widgets/TextBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace pagestead {

namespace {
constexpr int TEXT_ISP_NOTE = 8014;
}

UploadPanel::UploadPanel(WizardContext& context, QWidget* parent) : WizardPanel(10, context, parent)
{
    auto* card = Card(this);
    auto* form = new QFormLayout(card);
    form->setContentsMargins(18, 16, 18, 16);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(9);
    m_address = new QLineEdit(card);
    m_address->setPlaceholderText(QStringLiteral("ftp.example.com"));
    m_login = new QLineEdit(card);
    m_password = new QLineEdit(card);
    m_password->setEchoMode(QLineEdit::Password);
    m_savePassword = new QCheckBox(QStringLiteral("Save password"), card);
    m_folder = new QLineEdit(card);
    m_address->setObjectName(QStringLiteral("ftpAddress"));
    m_login->setObjectName(QStringLiteral("ftpLogin"));
    m_password->setObjectName(QStringLiteral("ftpPassword"));
    m_savePassword->setObjectName(QStringLiteral("savePassword"));
    m_folder->setObjectName(QStringLiteral("ftpFolder"));
    for (QLineEdit* box : {m_address, m_login, m_password, m_folder})
        SetTextFilter(box, ANY_STORABLE_TEXT);
    form->addRow(QStringLiteral("FTP address:"), m_address);
    form->addRow(QStringLiteral("Username:"), m_login);
    form->addRow(QStringLiteral("Password:"), m_password);
    form->addRow(QString(), m_savePassword);
    form->addRow(QStringLiteral("Destination folder:"), m_folder);
    Body()->addWidget(card);
    // The note's text comes from the program's text table by its number, not from a literal.
    auto* note = new QLabel(QString::fromStdString(LoadText(TEXT_ISP_NOTE)), this);
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);
    Body()->addWidget(note);
    Body()->addStretch(1);
}

void UploadPanel::Prepare()
{
    const classSite& site = Context().Site();
    m_address->setText(QString::fromStdString(site.FTPAddress));
    m_login->setText(QString::fromStdString(site.FTPLogin));
    m_savePassword->setChecked(site.FTPSavePassword);
    // When saving is off the box starts empty, even if the record still holds a password.
    m_password->setText(site.FTPSavePassword ? QString::fromStdString(site.FTPPassword) : QString());
    m_folder->setText(QString::fromStdString(site.FTPFolder));
}

bool UploadPanel::Commit()
{
    classSite& site = Context().Site();
    site.FTPAddress = Trim(m_address->text().toStdString());
    site.FTPLogin = Trim(m_login->text().toStdString());
    site.FTPSavePassword = m_savePassword->isChecked();
    // Unticking the box clears the stored password on Commit, so after Commit a record with saving
    // off holds an empty password.
    site.FTPPassword = site.FTPSavePassword ? Trim(m_password->text().toStdString()) : std::string();
    site.FTPFolder = Trim(m_folder->text().toStdString());
    return true;
}

std::string UploadPanel::TypedPassword() const
{
    // Reads the box directly and trims it like Commit, so it returns the typed password even when
    // Commit stored an empty one.
    return Trim(m_password->text().toStdString());
}

}  // namespace pagestead
