#pragma once

#include "publish/FtpAddress.h"
#include "publish/Transfer.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

namespace pagestead {

struct CurlTransferOptions {
    std::string address;  // FTPAddress, see FtpAddress
    std::string login;
    std::string password;
    std::string caFile;          // PEM certificates trusted for ftps:// besides none; empty: the system's store
    std::string knownHostsFile;  // SSH host keys for sftp://; empty: ~/.ssh/known_hosts
    long connectSeconds = 15;    // connecting, TLS and login together
    long silenceSeconds = 20;    // longest wait for a reply, or for data to move
};

// The transfer with libcurl on one easy handle, whose connection is kept from "PWD" to
// "CLOSE" and made again (with a new login) when the server dropped it. The remote current
// folder is kept here and every command names its path from the login folder, so a new
// connection goes on where the old one was. "CD" checks that the folder can be entered; "CDUP"
// needs no server.
//
// "SEND" writes the file as TemporaryName(name) in its folder and renames it over name in the
// same command (FTP: RNFR and RNTO; SFTP: rename). A server that will not replace a file by
// renaming has the old file removed first and is asked again. Where the server refuses the
// temporary file or the renaming, the file is sent under its own name, and so is every later
// one; the reply that does so first carries a notice saying it.
class CurlTransfer final : public Transfer {
public:
    explicit CurlTransfer(CurlTransferOptions options);
    ~CurlTransfer() override;
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    TransferReply Execute(const FtpRequest& request) override;
    void Cancel() override { m_cancelled = true; }
    void Interrupt() override { m_interrupted = true; }

    // The name a file is written under until it is complete: hidden (a leading ".") and
    // never one of the site's own files, which are all sent without hidden ones.
    static std::string TemporaryName(const std::string& name) { return "." + name + ".part"; }

    // The remote folder the next file goes to, from the login folder ("" is the login
    // folder itself; a leading "/" starts at the server's root).
    const std::string& CurrentFolder() const { return m_current; }

private:
    struct Call;
    TransferReply Connect();
    TransferReply EnterFolder(const std::string& folder);
    TransferReply MakeFolder(const std::string& name);
    TransferReply SendFile(const std::string& local, const std::string& remote);
    TransferReply Upload(std::FILE* file, long size, const std::string& path, std::vector<std::string> postQuote,
                         bool& quoteFailed);
    TransferReply RunCommands(std::vector<std::string> commands);
    // The quote commands that rename from over to; the ones whose failure is passed over
    // start with "*".
    std::vector<std::string> RenameCommands(const std::string& from, const std::string& to, bool removeFirst) const;
    std::string RemoveCommand(const std::string& path) const;
    // A path from the login folder written for an SFTP quote command, quoted.
    std::string SftpPath(const std::string& path) const;
    TransferReply Perform(Call& call);
    void SetCommonOptions(Call& call);
    std::string Url(const std::string& path) const;

    CurlTransferOptions m_options;
    FtpAddress m_address;
    std::string m_addressError;
    void* m_curl = nullptr;
    std::string m_entryPath;  // the login folder as the server named it
    std::string m_current;
    std::atomic<bool> m_cancelled = false;
    std::atomic<bool> m_interrupted = false;
    bool m_removeFirst = false;  // the server renames only when no file has the new name
    bool m_directSend = false;   // the server refused the temporary file or the renaming
};

}  // namespace pagestead
