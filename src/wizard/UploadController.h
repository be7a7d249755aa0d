#pragma once

#include "publish/FtpUpload.h"

#include <functional>
#include <memory>

namespace pagestead {

class MessageService;
class ProgressPanel;

// Makes the transfer of an upload; tests point it at a local server.
using TransferFactory = std::function<std::unique_ptr<Transfer>(const UploadSettings&)>;

// The upload of panel 10 on a worker thread, with its progress in the progress panel. Keys
// reach the window meanwhile, so that Escape can ask to abort.
class UploadController {
public:
    // An empty factory makes the libcurl transfer.
    UploadController(MessageService& messages, TransferFactory makeTransfer, ProgressPanel& progress);
    ~UploadController();
    UploadController(const UploadController&) = delete;
    UploadController& operator=(const UploadController&) = delete;

    // Runs the whole upload; returns when it has ended and the progress panel is hidden.
    void Run(const UploadSettings& settings);
    bool Running() const { return m_upload != nullptr; }
    // Escape on panel 10: asks 4001 and aborts on OK. Nothing when no upload runs.
    void AskAbort();
    // The window closes: the upload running is aborted and its command ended at once.
    void Cancel();

private:
    MessageService& m_messages;
    TransferFactory m_makeTransfer;
    ProgressPanel& m_progress;
    FtpUpload* m_upload = nullptr;  // the upload running
};

}  // namespace pagestead
