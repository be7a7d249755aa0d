/*
 * Runs the wizard's project step. Two radio buttons choose between a new project and an existing
 * one, and a path box with a browse button names the existing file. Changing the option, or typing
 * in the path, closes the open project through the main window's callbacks; a change of option
 * asks for confirmation first. m_suppressProjectEvents lets the panel change its own widgets
 * without closing anything, and Path() turns whatever is in the box into a file path.
 */
#include "wizard/panels/ProjectPanel.h"

#include "controls/VaButton.h"
#include "util/MessageService.h"
#include "util/Texts.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardDialogs.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>

namespace pagestead {

ProjectPanel::ProjectPanel(WizardContext& context, PanelCallbacks callbacks, QWidget* parent)
    : WizardPanel(1, context, parent), m_callbacks(std::move(callbacks))
{
    auto* card = Card(this);
    auto* layout = new QVBoxLayout(card);
    layout->setSpacing(12);
    m_create = new QRadioButton(QStringLiteral("&Create a new project"), card);
    m_edit = new QRadioButton(QStringLiteral("&Edit an existing project"), card);
    m_create->setObjectName(QStringLiteral("createNew"));
    m_edit->setObjectName(QStringLiteral("editExisting"));
    // This is checked before the toggled handlers are connected, so starting on "Create" does not
    // run OptionChanged.
    m_create->setChecked(true);
    layout->addWidget(m_create);
    layout->addWidget(m_edit);
    m_pathLabel = new QLabel(QStringLiteral("Project file name:"), card);
    auto* row = new QHBoxLayout;
    m_path = new QLineEdit(card);
    m_path->setObjectName(QStringLiteral("projectPath"));
    m_pathLabel->setBuddy(m_path);
    m_browse = BrowseButton(card);
    row->addWidget(m_path, 1);
    row->addWidget(m_browse);
    layout->addSpacing(6);
    layout->addWidget(m_pathLabel);
    layout->addLayout(row);
    Body()->addWidget(card);
    Body()->addStretch(1);

    // toggled fires for both the button being turned off and the one being turned on. Reacting
    // only to "on" gives exactly one OptionChanged per switch.
    connect(m_create, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OptionChanged(false);
    });
    connect(m_edit, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OptionChanged(true);
    });
    // Any edit of the path while a project is open closes that project, without asking.
    // SetProjectPath raises the flag so it can write the box without this happening.
    connect(m_path, &QLineEdit::textChanged, this, [this] {
        if (!m_suppressProjectEvents && m_callbacks.projectOpen())
            m_callbacks.closeProject();
    });
    connect(m_browse, &VaButton::Click, this, &ProjectPanel::Browse);
    UpdateFields();
}

bool ProjectPanel::EditExisting() const
{
    return m_edit->isChecked();
}

std::string ProjectPanel::Path() const
{
    // Typed or pasted as well as chosen: a "file://" address (as file managers copy it), "~"
    // for the home folder, and a relative path taken from the home folder, never from the
    // process's current folder. Blanks are kept: a file name may end in one.
    const QString text = m_path->text();
    // Blank text is returned exactly as typed and is not resolved against the home folder.
    if (text.trimmed().isEmpty())
        return text.toStdString();
    if (text.startsWith(QStringLiteral("file://")))
        return QUrl(text).toLocalFile().toStdString();
    // "~/sites/a.vgx" becomes the home path followed by "/sites/a.vgx". A bare "~" becomes the
    // home path itself.
    if (text == QStringLiteral("~") || text.startsWith(QStringLiteral("~/")))
        return (QDir::homePath() + text.mid(1)).toStdString();
    // "sites/a.vgx" becomes "sites/a.vgx" inside the home folder.
    if (QDir::isRelativePath(text))
        return QDir::home().filePath(text).toStdString();
    return text.toStdString();
}

void ProjectPanel::SetProjectPath(const std::string& path)
{
    m_suppressProjectEvents = true;
    m_path->setText(QString::fromStdString(path));
    // An empty path leaves the option as it is. A non-empty one checks Edit, and Edit's toggled
    // handler then reaches OptionChanged, which returns at once because the flag is raised.
    if (!path.empty())
        m_edit->setChecked(true);
    UpdateFields();
    m_suppressProjectEvents = false;
}

void ProjectPanel::ChooseEditExisting(bool edit)
{
    (edit ? m_edit : m_create)->setChecked(true);
}

void ProjectPanel::OptionChanged(bool edit)
{
    if (m_suppressProjectEvents)
        return;
    // On Cancel, the previous button is checked again under the flag, so this revert does not run
    // OptionChanged a second time and the project stays open.
    if (m_callbacks.projectOpen()) {
        if (Context().Messages().Show(LoadText(2013), MessageService::Icon::Question,
                                      MessageService::Buttons::OkCancel) != MessageService::Answer::Ok) {
            m_suppressProjectEvents = true;
            QRadioButton* other = edit ? m_create : m_edit;
            other->setChecked(true);
            other->setFocus();
            m_suppressProjectEvents = false;
            return;
        }
    }
    // closeProject runs on every real change of option, whether or not a project was open.
    m_callbacks.closeProject();
    UpdateFields();
}

void ProjectPanel::UpdateFields()
{
    const bool edit = m_edit->isChecked();
    m_pathLabel->setEnabled(edit);
    m_path->setEnabled(edit);
    m_browse->SetState(edit ? 0 : 1);
}

void ProjectPanel::Browse()
{
    // The window is busy for the length of the dialog. A cancelled dialog returns an empty string
    // and leaves the box alone. A chosen file is written into the box, which fires textChanged, so
    // choosing a file closes an open project.
    m_callbacks.setBusy(true);
    const std::string file = Context().Dialogs().ShowOpenDialog(this, LoadText(3016) + "|*.vgx", LoadText(3015));
    if (!file.empty())
        m_path->setText(QString::fromStdString(file));
    m_callbacks.setBusy(false);
}

}  // namespace pagestead
