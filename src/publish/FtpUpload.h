#pragma once

#include "publish/Transfer.h"
#include "util/MessageService.h"

#include <atomic>
#include <string>

namespace pagestead {

// What the upload needs from the site and the panel. The password is the one typed in the
// panel (or the saved one), trimmed; it goes to the transfer only and is never shown or logged.
struct UploadSettings {
    std::string address;       // FTPAddress: a host name, or ftp://, ftps:// or sftp:// and the host
    std::string login;         // FTPLogin
    std::string password;      // FTPPassword or the typed password
    std::string folder;        // FTPFolder; empty uploads into the login folder
    std::string exportFolder;  // ExportFolder(): the generated site
};

// The progress panel of the main window. Called on the thread that runs the upload; a window
// hands the calls over to its own thread.
class UploadProgress {
public:
    virtual ~UploadProgress() = default;
    // The panel shows label and the bar at value of maximum.
    virtual void Show(const std::string& label, int value, int maximum) = 0;
    virtual void Hide() = 0;
};

enum class UploadResult {
    NotStarted,  // a field is missing or the site was never built; the message said which
    Completed,   // every file was sent and "CLOSE" succeeded; the success message was shown
    Incomplete,  // as Completed, but files were left out (Ignore, a folder that failed); no success message
    Aborted,     // the user aborted; no success message was shown
    Failed,      // a command outside the file loop failed; its message was shown
};

// Copies every file and folder of the export folder into the destination folder on the
// server: the files of a folder first (in name order), then its sub-folders, depth first.
// Messages and questions go through the message service, which may be called on the thread
// that runs StartUpload.
class FtpUpload {
public:
    FtpUpload(Transfer& transfer, MessageService& messages, UploadProgress& progress)
        : m_transfer(transfer), m_messages(messages), m_progress(progress)
    {
    }

    // Validates the settings, then runs the whole upload; returns when it has ended.
    UploadResult StartUpload(const UploadSettings& settings);

    // UploadAbort: no further file is sent; callable from any thread. The file being sent is
    // interrupted too (within about a second) and never stays under its own name; the folder
    // commands and "CLOSE" still run.
    void Abort()
    {
        m_uploadAbort = true;
        m_transfer.Interrupt();
    }
    // The window closes: the upload stops, and the command running ends at once as cancelled
    // (its failure is said; no question follows).
    void Cancel()
    {
        m_uploadAbort = true;
        m_transfer.Cancel();
    }
    bool UploadAbort() const { return m_uploadAbort; }

    // Files the user chose to Ignore after a failure, and folders that could not be read,
    // made or entered.
    int FilesSkipped() const { return m_filesSkipped; }

private:
    bool FtpCommand(const FtpRequest& request);
    // False when the whole walk must end (a folder command failed after an abort).
    bool UploadFolder(const std::string& folder);
    void SendFile(const std::string& local, const std::string& name);
    void ShowProgress();

    Transfer& m_transfer;
    MessageService& m_messages;
    UploadProgress& m_progress;
    std::atomic<bool> m_uploadAbort = false;
    int m_filesSkipped = 0;
    std::string m_label;
    int m_value = 0;
    int m_maximum = 100;
};

}  // namespace pagestead
