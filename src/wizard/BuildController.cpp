/*
 * Runs a full build or a test build of the site on a worker thread while the progress panel shows
 * the build's status, then reports failure or warnings in a message box. BuildSite and BuildTest
 * both go through Run, which ends by calling Report.
 */
#include "wizard/BuildController.h"

#include "document/classSite.h"
#include "objects/frmClass.h"
#include "publish/TestBuild.h"
#include "util/MessageService.h"
#include "wizard/ProgressPanel.h"
#include "wizard/WizardContext.h"
#include "wizard/WorkerThread.h"
#include "wizard/core/BuildReportText.h"

namespace pagestead {

bool BuildController::BuildSite()
{
    std::string page;
    return Run(false, false, page);
}

std::string BuildController::BuildTest(bool onlyThisPage)
{
    std::string page;
    // An empty text stands for a failed test build.
    return Run(true, onlyThisPage, page) ? page : std::string();
}

bool BuildController::Run(bool test, bool onlyThisPage, std::string& pageToOpen)
{
    if (m_beforeBuild)
        m_beforeBuild();
    classSite& site = m_context.Site();
    ProgressPanel* progress = &m_progress;
    // The build calls this from the worker thread. The status is posted to the panel with a queued
    // call that copies message and percent, so the panel is touched only on its own thread.
    site.OnBuildStatus([progress](const std::string& message, int percent) {
        QMetaObject::invokeMethod(
            progress, [progress, message, percent] { progress->ShowStatus(message, percent); }, Qt::QueuedConnection);
    });
    bool ok = false;
    // Read before the worker starts; onlyThisPage is dropped when there is no current page.
    const std::string currentKey = m_context.CurrentPage().Key;
    RunOnWorkerThread(
        [&] {
            if (test) {
                pageToOpen = TestBuild(site, currentKey, onlyThisPage && !currentKey.empty());
                ok = !pageToOpen.empty();
            } else {
                ok = site.Build_All("");
            }
        },
        UserInput::HeldBack);
    // Cleared once the run is over, so the site's later status is no longer posted to the panel.
    site.OnBuildStatus(nullptr);
    Report(ok);
    return ok;
}

void BuildController::Report(bool built)
{
    const BuildReport& report = m_context.Site().Helper()->LastBuild();
    if (!built) {
        m_progress.ShowStatus("", 0);
        m_messages.Show(BuildFailureMessage(report), MessageService::Icon::Warning);
    } else if (const std::string warnings = BuildWarningsMessage(report); !warnings.empty()) {
        m_messages.Show(warnings, MessageService::Icon::Warning);
    }
}

}  // namespace pagestead
