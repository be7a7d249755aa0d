#pragma once

// The FTP server of the upload tests: ftp_server.py (Debian's pyftpdlib)
// on 127.0.0.1, started and stopped by the caller.
#include "ScriptProcess.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace pagestead::test {

class FtpTestServer {
public:
    struct Account {
        std::string user;
        std::string password;
        std::filesystem::path home;
    };

    // Starts the server on port (0: a free one); extra arguments go to the script
    // ("--cert", "--refuse-mkd"). Throws when it does not come up.
    FtpTestServer(Account account, std::filesystem::path log, std::vector<std::string> extra = {})
        : m_account(std::move(account)), m_log(std::move(log)), m_extra(std::move(extra))
    {
        Start(0);
    }
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    int Port() const { return m_port; }

    // Kills the server at once, as a crash or a pulled cable would.
    void Kill() { Stop(SIGKILL); }

    // Starts it again on the same port.
    void Restart() { Start(m_port); }

private:
    void Start(int port)
    {
        std::vector<std::string> args = {
            PAGESTEAD_SYSTEM_PYTHON, PAGESTEAD_FTP_SERVER, "--port", std::to_string(port), "--log", m_log.string()};
        args.insert(args.end(), m_extra.begin(), m_extra.end());
        const std::string line =
            m_process.Start(args, m_account.user + "\t" + m_account.password + "\t" + m_account.home.string() + "\n");
        std::istringstream words(line);
        std::string word;
        words >> word >> m_port;
        if (word != "port" || m_port <= 0) {
            Stop(SIGKILL);
            throw std::runtime_error("the FTP server did not start (is python3-pyftpdlib installed?)");
        }
    }

    void Stop(int signal) { m_process.Stop(signal); }

    Account m_account;
    std::filesystem::path m_log;
    std::vector<std::string> m_extra;
    ScriptProcess m_process;
    int m_port = 0;
};

}  // namespace pagestead::test
