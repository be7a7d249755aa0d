#pragma once

#include "publish/FtpUpload.h"

#include <atomic>
#include <memory>
#include <thread>

namespace pagestead {

// Runs an upload on a thread of its own, so that the window that started it stays
// responsive. The message service and the progress are called on that thread; they must
// outlive the worker.
class UploadWorker {
public:
    UploadWorker(std::unique_ptr<Transfer> transfer, MessageService& messages, UploadProgress& progress);
    // Cancels an upload still running and waits for its thread.
    ~UploadWorker();
    UploadWorker(const UploadWorker&) = delete;
    UploadWorker& operator=(const UploadWorker&) = delete;

    // Starts the upload; a worker runs one upload.
    void Start(UploadSettings settings);

    // The user's abort (Escape answered with OK): the file being sent is interrupted within
    // about a second and no further file is sent; "CLOSE" still is.
    void Abort() { m_upload.Abort(); }

    // The window closes: abort and end the command running at once.
    void Cancel();

    bool Finished() const { return m_finished; }

    // Waits for the upload to end and gives its result.
    UploadResult Wait();

    int FilesSkipped() const { return m_upload.FilesSkipped(); }

private:
    std::unique_ptr<Transfer> m_transfer;
    FtpUpload m_upload;
    std::thread m_thread;
    std::atomic<bool> m_finished = false;
    UploadResult m_result = UploadResult::NotStarted;
};

}  // namespace pagestead
