#include "wizard/BrowserLauncher.h"

#include "util/ErrorLog.h"
#include "util/FileHelpers.h"
#include "util/MessageService.h"
#include "util/ProgramFolder.h"
#include "util/Texts.h"
#include "wizard/WorkerThread.h"

#include <QApplication>

#include <memory>

namespace pagestead {

namespace {

constexpr int BROWSER_START_WAIT_MS = 3000;
constexpr const char* TEXT_NO_BROWSER = "No web browser could be started to show the page.";

}  // namespace

bool BrowserLauncher::Launch(const std::string& path, std::string& error)
{
    // Where no desktop hands the page over, xdg-open runs the browser itself and returns only
    // when it is closed: the window waits a moment for a refusal, then takes the browser as
    // started and lets the launcher run on by itself.
    struct Outcome {
        bool ok = false;
        std::string error;
    };
    auto outcome = std::make_shared<Outcome>();
    const bool ended = RunOnWorkerThread([outcome, open = m_open, path] { outcome->ok = open(path, outcome->error); },
                                         UserInput::HeldBack, BROWSER_START_WAIT_MS);
    if (!ended || outcome->ok)
        return true;
    WriteErrorLog("OpenInBrowser: " + path + ": " + outcome->error);
    error = TEXT_NO_BROWSER;
    return false;
}

void BrowserLauncher::ShellOpen(const std::string& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string error;
    const bool ok = Launch(path, error);
    QApplication::restoreOverrideCursor();
    if (!ok)
        m_messages.Show(LoadText(11), MessageService::Icon::Warning);
}

void BrowserLauncher::ShowHelp(int topic)
{
    const std::string page = (ProgramFolder() / "help" / (std::to_string(topic) + ".html")).string();
    if (!FileExists(page)) {
        m_messages.Show(FileErrorText(page, {53, "File not found"}), MessageService::Icon::Warning);
        return;
    }
    ShellOpen(page);
}

}  // namespace pagestead
