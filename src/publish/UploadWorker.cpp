/*
 * Runs one FtpUpload on a thread of its own, over a transfer the worker owns. Start launches the
 * upload, Cancel stops it from any thread, and Wait joins the thread and gives the result.
 */
#include "publish/UploadWorker.h"

namespace pagestead {

UploadWorker::UploadWorker(std::unique_ptr<Transfer> transfer, MessageService& messages, UploadProgress& progress)
    : m_transfer(std::move(transfer)), m_upload(*m_transfer, messages, progress)
{
}

UploadWorker::~UploadWorker()
{
    // The running upload is cancelled and joined first, so the thread never outlives m_upload or
    // the transfer it uses.
    if (m_thread.joinable()) {
        Cancel();
        m_thread.join();
    }
}

void UploadWorker::Start(UploadSettings settings)
{
    // A second Start is ignored while a thread is joinable, even one that has already finished but
    // has not been joined.
    if (m_thread.joinable())
        return;
    m_thread = std::thread([this, settings = std::move(settings)] {
        m_result = m_upload.StartUpload(settings);
        m_finished = true;
    });
}

void UploadWorker::Cancel()
{
    m_upload.Cancel();
}

UploadResult UploadWorker::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_result;
}

}  // namespace pagestead
