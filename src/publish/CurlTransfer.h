#pragma once

#include "publish/FtpAddress.h"
#include "publish/Transfer.h"

#include <atomic>
#include <string>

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
class CurlTransfer final : public Transfer {
public:
    explicit CurlTransfer(CurlTransferOptions options);
    ~CurlTransfer() override;
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    TransferReply Execute(const FtpRequest& request) override;
    void Cancel() override { m_cancelled = true; }

    // The remote folder the next file goes to, from the login folder ("" is the login
    // folder itself; a leading "/" starts at the server's root).
    const std::string& CurrentFolder() const { return m_current; }

private:
    struct Call;
    TransferReply Connect();
    TransferReply EnterFolder(const std::string& folder);
    TransferReply MakeFolder(const std::string& name);
    TransferReply SendFile(const std::string& local, const std::string& remote);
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
};

}  // namespace pagestead
