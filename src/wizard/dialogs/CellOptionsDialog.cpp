// The options dialog of one picture of an image browser: its title and pop-up description.

#include "wizard/dialogs/CellOptionsDialog.h"

#include "wizard/QtWizardDialogs.h"
#include "wizard/dialogs/DialogFrame.h"
#include "wizard/widgets/LinesBox.h"
#include "wizard/widgets/TextBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace pagestead {

namespace {

const QString DESCRIPTION_CAPTION =
    QStringLiteral("PopUp description (avaiable only if 'Create a link to enlarged image' is enabled)");

}  // namespace

// Builds the title and description fields in a grid and frames them with Ok and Cancel, and only
// then fills in the given texts and enables or disables the description; Title() and Description()
// read the fields back after exec.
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

    m_description = new LinesBox(ANY_STORABLE_TEXT, MAX_DESCRIPTION_LENGTH, this);
    m_description->setObjectName(QStringLiteral("Description"));
    m_description->setAccessibleName(QStringLiteral("PopUp description"));
    m_description->setFixedHeight(110);
    auto* descriptionLabel = new QLabel(DESCRIPTION_CAPTION, this);
    descriptionLabel->setWordWrap(true);
    descriptionLabel->setBuddy(m_description);
    grid->addWidget(descriptionLabel, 2, 0);
    grid->addWidget(m_description, 3, 0);
    FinishDialog(this, grid);

    // A title longer than MAX_TITLE_LENGTH keeps only its first 255 characters, the same bound
    // setMaxLength puts on typing.
    m_title->setText(QString::fromStdString(title).left(MAX_TITLE_LENGTH));
    m_description->SetStoredText(description);
    // Label and box are disabled together, so the caption greys out with the field it names while
    // the given description still shows.
    descriptionLabel->setEnabled(descriptionEnabled);
    m_description->setEnabled(descriptionEnabled);
    m_title->setFocus();
}

std::string CellOptionsDialog::Title() const
{
    // Converted to a UTF-8 std::string, the encoding the dialog's texts use.
    return m_title->text().toStdString();
}

std::string CellOptionsDialog::Description() const
{
    return m_description->StoredText();
}

bool QtWizardDialogs::EditCellOptions(QWidget* owner, std::string& title, std::string& description,
                                      bool descriptionEnabled)
{
    CellOptionsDialog dialog(title, description, descriptionEnabled, owner);
    ConnectHelp(dialog);
    // Any close other than Ok leaves both the caller's title and description untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    title = dialog.Title();
    // When the description was disabled, the caller's text is left as it was, whatever the box
    // holds.
    if (descriptionEnabled)
        description = dialog.Description();
    return true;
}

}  // namespace pagestead
