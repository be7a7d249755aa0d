/*
 * Manages the open project: choosing or loading it, saving, closing and the periodic recovery
 * copy. CommitProjectChoice or OfferRecovery sets m_projectOpen and starts the timer, and
 * WriteRecoveryCopy writes only while a project is open and m_modified is set. SaveData clears
 * m_modified and removes this session's copy, so ticks do nothing until the next edit.
 * OfferRecovery restores the first leftover copy into a fresh site and marks it modified so it is
 * written again under this session. ReplaceSite gives each site its frmClass helper before the
 * context takes it.
 */
#include "wizard/ProjectController.h"

#include "document/classSite.h"
#include "objects/frmClass.h"
#include "util/ErrorLog.h"
#include "util/FileHelpers.h"
#include "util/ProgramFolder.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardDialogs.h"
#include "wizard/core/ProjectSaver.h"
#include "wizard/core/RecoveryStore.h"
#include "wizard/panels/ProjectPanel.h"

#include <QTimer>

namespace pagestead {

namespace {

// Two minutes between recovery writes.
constexpr int RECOVERY_INTERVAL_MS = 2 * 60 * 1000;

// Texts of this program beyond the Windows program's table.
constexpr int TEXT_RECOVER = 8004;
constexpr int TEXT_UNTITLED = 8005;

}  // namespace

ProjectController::ProjectController(WizardContext& context, TextMeasurer& measurer, PictureConverter& converter,
                                     RecoveryStore* recovery, ProjectHost host)
    : m_context(context), m_measurer(measurer), m_converter(converter), m_recovery(recovery), m_host(std::move(host))
{
    // Parented to the controller, so it is deleted with it; a tick skipped while busy is not
    // retried until the next one.
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setInterval(RECOVERY_INTERVAL_MS);
    // Not while a build or an upload runs: the worker thread has the document then.
    connect(m_recoveryTimer, &QTimer::timeout, this, [this] {
        if (!m_host.busy())
            WriteRecoveryCopy();
    });
}

void ProjectController::ReplaceSite(std::unique_ptr<classSite> site)
{
    // Each site gets a new helper built from the shared measurer, converter and message service
    // before the context takes ownership.
    site->SetHelper(std::make_shared<frmClass>(m_measurer, m_converter, m_context.Messages()));
    m_context.SetSite(std::move(site));
}

bool ProjectController::CommitProjectChoice()
{
    // Only the first successful commit builds a site; later calls keep the loaded document and
    // only reset the page and restart the timer.
    if (!m_projectOpen) {
        // The empty site is installed before loading, so a failed load leaves it in the context
        // with m_projectOpen still false, and the choice can be committed again.
        ReplaceSite(std::make_unique<classSite>());
        if (m_projectPanel->EditExisting()) {
            const std::string path = m_projectPanel->Path();
            if (Trim(path).empty()) {
                m_context.Messages().Show(LoadText(2002), MessageService::Icon::Warning);
                return false;
            }
            if (!m_context.Site().Load(path)) {
                m_context.Messages().Show(path + "\r\r" + LoadText(2), MessageService::Icon::Warning);
                return false;
            }
            m_host.enableSections(true);
        }
        DeleteFolder((ProgramFolder() / "Temp").string(), false);
    }
    m_projectOpen = true;
    m_context.SetCurrentPage(m_context.Site().HomePage);
    m_recoveryTimer->start();
    return true;
}

bool ProjectController::SaveData(bool saveAs)
{
    // commitPanel lets the host write the shown panel's fields into the site first; if it refuses,
    // nothing is saved.
    if (!m_context.HasSite() || !m_host.commitPanel())
        return false;
    classSite& site = m_context.Site();
    std::string path = m_projectPanel->Path();
    // A new project has no path yet, so it always goes through the dialog; a cancelled dialog
    // returns false.
    if (saveAs || !m_projectPanel->EditExisting()) {
        path = m_context.Dialogs().ShowSaveDialog(m_host.window, LoadText(3016) + "|*.vgx", LoadText(3043), site.Title);
        if (path.empty())
            return false;
        // The path gets the project extension and is stored in the panel, so later plain saves
        // reuse it without a dialog.
        path = ProjectSaver::WithProjectExtension(path);
        m_projectPanel->SetProjectPath(path);
    }
    if (!ProjectSaver(m_context.Messages()).Save(site, path))
        return false;
    m_modified = false;
    if (m_recovery)
        m_recovery->RemoveOwn();
    return true;
}

void ProjectController::WriteRecoveryCopy()
{
    if (!m_recovery || !m_projectOpen || !m_modified || !m_context.HasSite())
        return;
    // The panel's fields go into the copy only when they are valid; what was committed is
    // always there.
    std::string error;
    // A new project's copy records an empty project path.
    if (!m_recovery->Write(m_context.Site(), m_projectPanel->EditExisting() ? m_projectPanel->Path() : "", error))
        WriteErrorLog("RecoveryCopy: " + error);
}

void ProjectController::OfferRecovery()
{
    if (!m_recovery)
        return;
    // Only the first leftover is offered, but both No and a successful Yes discard all of them.
    const auto leftovers = m_recovery->Leftovers();
    if (leftovers.empty())
        return;
    const RecoveryEntry& entry = leftovers.front();
    std::string text = LoadText(TEXT_RECOVER);
    text = ReplaceText(text, "%1", entry.title.empty() ? LoadText(TEXT_UNTITLED) : entry.title);
    text = ReplaceText(text, "%2", entry.projectPath.empty() ? "-" : entry.projectPath);
    const auto answer =
        m_context.Messages().Show(text, MessageService::Icon::Question, MessageService::Buttons::YesNoCancel);
    // Cancel keeps every leftover for the next start; a failed restore below also keeps them and
    // the current site.
    if (answer == MessageService::Answer::Cancel)
        return;
    if (answer == MessageService::Answer::No) {
        for (const RecoveryEntry& old : leftovers)
            m_recovery->Discard(old);
        return;
    }
    auto site = std::make_unique<classSite>();
    std::string error;
    if (!m_recovery->Restore(entry, *site, error)) {
        m_context.Messages().Show(error, MessageService::Icon::Warning);
        return;
    }
    ReplaceSite(std::move(site));
    m_projectPanel->SetProjectPath(entry.projectPath);
    m_projectOpen = true;
    m_host.enableSections(true);
    m_recoveryTimer->start();
    for (const RecoveryEntry& old : leftovers)
        m_recovery->Discard(old);
    m_host.showPanel(2);
    // Marking the project modified and writing at once recreates the copy under this session,
    // since the leftovers were just discarded.
    m_modified = true;
    WriteRecoveryCopy();
}

bool ProjectController::AskToClose()
{
    MessageService& messages = m_context.Messages();
    if (m_modified) {
        const auto answer =
            messages.Show(LoadText(2006), MessageService::Icon::Question, MessageService::Buttons::YesNoCancel);
        if (answer == MessageService::Answer::Cancel)
            return false;
        // No closes without saving; Yes closes only if the save succeeds, so a cancelled save
        // dialog keeps the project open.
        return answer != MessageService::Answer::Yes || SaveData(false);
    }
    // An unmodified project still asks for confirmation before closing.
    return messages.Show(LoadText(2001), MessageService::Icon::Question, MessageService::Buttons::YesNo) ==
           MessageService::Answer::Yes;
}

void ProjectController::Closed()
{
    // The timer stops before the copy is removed, so no tick writes a new one afterwards.
    m_recoveryTimer->stop();
    if (m_recovery)
        m_recovery->RemoveOwn();
}

}  // namespace pagestead
