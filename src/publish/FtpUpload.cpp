#include "publish/FtpUpload.h"

#include "util/FileHelpers.h"
#include "util/PathHelpers.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace pagestead {
namespace {

using Icon = MessageService::Icon;
using Buttons = MessageService::Buttons;
using Answer = MessageService::Answer;

struct FolderEntries {
    std::vector<std::string> files;
    std::vector<std::string> folders;
    std::string error;  // why the folder could not be read
};

// The entries of a folder in name order, hidden ones (a leading ".") left out. A symbolic
// link to a folder is not followed, so a link back up the tree cannot make the walk endless.
FolderEntries ListFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    FolderEntries entries;
    std::error_code ec;
    for (fs::directory_iterator it(NativePath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.')
            continue;
        std::error_code typeError;
        if (it->is_symlink(typeError) && it->is_directory(typeError))
            continue;
        if (it->is_directory(typeError))
            entries.folders.push_back(name);
        else
            entries.files.push_back(name);
    }
    if (ec)
        entries.error = ec.message();
    std::sort(entries.files.begin(), entries.files.end());
    std::sort(entries.folders.begin(), entries.folders.end());
    return entries;
}

}  // namespace

UploadResult FtpUpload::StartUpload(const UploadSettings& settings)
{
    if (Trim(settings.address).empty()) {
        m_messages.Show(LoadText(1107), Icon::Warning);
        return UploadResult::NotStarted;
    }
    if (Trim(settings.login).empty()) {
        m_messages.Show(LoadText(1108), Icon::Warning);
        return UploadResult::NotStarted;
    }
    if (Trim(settings.password).empty()) {
        m_messages.Show(LoadText(1109), Icon::Warning);
        return UploadResult::NotStarted;
    }
    if (!FileExists(settings.exportFolder + "/index.html")) {
        m_messages.Show(LoadText(2012), Icon::Warning);
        return UploadResult::NotStarted;
    }

    m_label = LoadText(5100);
    m_value = 0;
    m_maximum = 100;
    m_filesSkipped = 0;
    ShowProgress();

    const auto cleanUp = [this](UploadResult result) {
        m_transfer.Cancel();
        m_progress.Hide();
        return result;
    };

    const auto failed = [this] { return m_uploadAbort ? UploadResult::Aborted : UploadResult::Failed; };
    if (!FtpCommand(FtpRequest::Pwd()))
        return cleanUp(failed());
    if (!settings.folder.empty()) {
        m_label = LoadText(5101);
        ShowProgress();
        if (!FtpCommand(FtpRequest::Cd(settings.folder)))
            return cleanUp(failed());
    }
    int count = 0;
    CountFiles(settings.exportFolder, count);
    m_maximum = count + 1;
    ShowProgress();

    UploadFolder(settings.exportFolder);

    m_label = LoadText(5102);
    ShowProgress();
    const bool closed = FtpCommand(FtpRequest::Close());
    UploadResult result = UploadResult::Failed;
    if (m_uploadAbort)
        result = UploadResult::Aborted;
    else if (closed)
        result = m_filesSkipped == 0 ? UploadResult::Completed : UploadResult::Incomplete;
    cleanUp(result);
    if (result == UploadResult::Completed)
        m_messages.Show(LoadText(2014), Icon::Information);
    return result;
}

bool FtpUpload::FtpCommand(const FtpRequest& request)
{
    const TransferReply reply = m_transfer.Execute(request);
    if (!reply.notice.empty())
        m_messages.Show(reply.notice, Icon::Information);
    // The user asked for it: nothing to report.
    if (reply.status == TransferReply::Status::Interrupted) {
        m_uploadAbort = true;
        return false;
    }
    // A refusal by the server is passed over where it means no harm: MKDIR of a folder that
    // already exists is the common case. A refused CD or SEND is a failure: the files would
    // land in another folder, or not at all, under a success message.
    const bool harmlessRefusal = reply.status == TransferReply::Status::Refused &&
                                 request.kind != FtpRequest::Kind::Cd && request.kind != FtpRequest::Kind::Send;
    if (reply.status == TransferReply::Status::Done || harmlessRefusal)
        return true;
    m_messages.Show(LoadText(4000) + "\r" + reply.text, Icon::Warning);
    return false;
}

bool FtpUpload::UploadFolder(const std::string& folder)
{
    const FolderEntries entries = ListFolder(folder);
    if (!entries.error.empty()) {
        m_messages.Show(LoadText(4000) + "\r" + folder + ": " + entries.error, Icon::Warning);
        ++m_filesSkipped;
    }
    for (const std::string& name : entries.files) {
        if (m_uploadAbort)
            return true;
        SendFile(folder + "/" + name, name);
        if (m_uploadAbort)
            return true;
    }
    // The first folder command that fails ends the sub-folders of this folder; after an
    // abort it ends the whole walk, which then has nothing left to send.
    for (const std::string& name : entries.folders) {
        if (!FtpCommand(FtpRequest::Mkdir(name)) || !FtpCommand(FtpRequest::Cd(name))) {
            ++m_filesSkipped;
            return !m_uploadAbort;
        }
        if (!UploadFolder(folder + "/" + name))
            return false;
        if (!FtpCommand(FtpRequest::Cdup())) {
            ++m_filesSkipped;
            return !m_uploadAbort;
        }
    }
    return true;
}

void FtpUpload::SendFile(const std::string& local, const std::string& name)
{
    while (!FtpCommand(FtpRequest::Send(local, name))) {
        // Once the user aborted (or the window cancelled the transfer) nothing is asked.
        if (m_uploadAbort)
            return;
        const Answer answer =
            m_messages.Show(local + "\r\r" + LoadText(4000), Icon::Question, Buttons::AbortRetryIgnore);
        if (answer == Answer::Retry)
            continue;
        if (answer == Answer::Ignore) {
            ++m_filesSkipped;
            break;
        }
        // Abort ends the whole upload, not only this folder: the folders after it would
        // otherwise go on and the end would claim success.
        m_uploadAbort = true;
        return;
    }
    m_label = LoadText(5103) + " " + name;
    ++m_value;
    ShowProgress();
}

void FtpUpload::ShowProgress()
{
    m_progress.Show(m_label, m_value, m_maximum);
}

}  // namespace pagestead
