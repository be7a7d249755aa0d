/*
 * Runs an FtpUpload through RunOnWorkerThread and passes its progress to the progress panel by
 * queued calls. Run keeps the transfer, the upload and the progress adapter as locals and points
 * m_upload at the upload only while it runs. AskAbort and Cancel act through m_upload and do
 * nothing when it is null.
 */
#include "wizard/UploadController.h"

#include "publish/SiteUpload.h"
#include "util/MessageService.h"
#include "util/Texts.h"
#include "wizard/ProgressPanel.h"
#include "wizard/WorkerThread.h"

namespace pagestead {

namespace {

// Hands the upload's progress over to the window's thread.
class PanelUploadProgress final : public UploadProgress {
public:
    explicit PanelUploadProgress(ProgressPanel* panel) : m_panel(panel) {}
    void Show(const std::string& label, int value, int maximum) override
    {
        // 100LL keeps value times 100 from overflowing int; 3 of 8 gives 37, and a maximum of 0 or
        // less gives 0.
        const int percent = maximum > 0 ? static_cast<int>(100LL * value / maximum) : 0;
        // An empty label is sent as one space, keeping it apart from the empty label that Hide and
        // Run send to clear the panel.
        QMetaObject::invokeMethod(
            m_panel, [p = m_panel, label, percent] { p->ShowStatus(label.empty() ? " " : label, percent); },
            Qt::QueuedConnection);
    }
    void Hide() override
    {
        QMetaObject::invokeMethod(
            m_panel, [p = m_panel] { p->ShowStatus("", 0); }, Qt::QueuedConnection);
    }

private:
    ProgressPanel* m_panel;
};

}  // namespace

UploadController::UploadController(MessageService& messages, TransferFactory makeTransfer, ProgressPanel& progress)
    : m_messages(messages), m_makeTransfer(std::move(makeTransfer)), m_progress(progress)
{
    if (!m_makeTransfer)
        m_makeTransfer = [](const UploadSettings& settings) -> std::unique_ptr<Transfer> {
            return std::make_unique<CurlTransfer>(TransferOptionsOf(settings));
        };
}

UploadController::~UploadController()
{
    Cancel();
}

void UploadController::Run(const UploadSettings& settings)
{
    PanelUploadProgress progress(&m_progress);
    const std::unique_ptr<Transfer> transfer = m_makeTransfer(settings);
    FtpUpload upload(*transfer, m_messages, progress);
    m_upload = &upload;
    RunOnWorkerThread([&upload, &settings] { upload.StartUpload(settings); }, UserInput::Accepted);
    // upload is destroyed when Run returns, so the pointer is cleared first.
    m_upload = nullptr;
    m_progress.ShowStatus("", 0);
}

void UploadController::AskAbort()
{
    if (!m_upload)
        return;
    if (m_messages.Show(LoadText(4001), MessageService::Icon::Question, MessageService::Buttons::OkCancel) ==
            MessageService::Answer::Ok &&
        m_upload)
        m_upload->Abort();
}

void UploadController::Cancel()
{
    if (m_upload)
        m_upload->Cancel();
}

}  // namespace pagestead
