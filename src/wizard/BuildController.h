#pragma once

#include <functional>
#include <string>

namespace pagestead {

class MessageService;
class ProgressPanel;
class WizardContext;

// The site build of panel 8 and the test build of the Test button. Each runs on a worker
// thread while the progress panel shows its status; the window must be busy meanwhile, so
// that nothing else touches the document. Afterwards the user is told what went wrong
// (message 8 with the reason) or which files were left out.
class BuildController {
public:
    // beforeBuild runs first on the window's thread (the recovery copy is written there).
    BuildController(WizardContext& context, MessageService& messages, ProgressPanel& progress,
                    std::function<void()> beforeBuild)
        : m_context(context), m_messages(messages), m_progress(progress), m_beforeBuild(std::move(beforeBuild))
    {
    }

    // Build_All of the whole site into the export folder; true when it succeeded.
    bool BuildSite();
    // The test build (the current page only with onlyThisPage): the page to open in the
    // browser, or "" when it failed.
    std::string BuildTest(bool onlyThisPage);

private:
    bool Run(bool test, bool onlyThisPage, std::string& pageToOpen);
    void Report(bool built);

    WizardContext& m_context;
    MessageService& m_messages;
    ProgressPanel& m_progress;
    std::function<void()> m_beforeBuild;
};

}  // namespace pagestead
