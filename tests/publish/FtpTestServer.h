#pragma once

// The FTP server of the upload tests and the benchmark: ftp_server.py (Debian's pyftpdlib)
// on 127.0.0.1, started and stopped by the caller.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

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
    ~FtpTestServer() { Stop(SIGTERM); }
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
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0)
            throw std::runtime_error("no pipe for the FTP server");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        std::vector<std::string> args = {
            PAGESTEAD_SYSTEM_PYTHON, PAGESTEAD_FTP_SERVER, "--port", std::to_string(port), "--log", m_log.string()};
        args.insert(args.end(), m_extra.begin(), m_extra.end());
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        if (spawned != 0) {
            close(input[1]);
            close(output[0]);
            m_pid = 0;
            throw std::runtime_error("cannot run " + args[0]);
        }
        // The account goes over a pipe, never on the command line.
        const std::string account = m_account.user + "\t" + m_account.password + "\t" + m_account.home.string() + "\n";
        [[maybe_unused]] const auto written = write(input[1], account.data(), account.size());
        close(input[1]);

        std::string line;
        pollfd ready{output[0], POLLIN, 0};
        while (line.find('\n') == std::string::npos && poll(&ready, 1, 20000) > 0) {
            char buffer[256];
            const auto n = read(output[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            line.append(buffer, static_cast<std::size_t>(n));
        }
        close(output[0]);
        std::istringstream words(line);
        std::string word;
        words >> word >> m_port;
        if (word != "port" || m_port <= 0) {
            Stop(SIGKILL);
            throw std::runtime_error("the FTP server did not start (is python3-pyftpdlib installed?)");
        }
    }

    void Stop(int signal)
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, signal);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = 0;
    }

    Account m_account;
    std::filesystem::path m_log;
    std::vector<std::string> m_extra;
    pid_t m_pid = 0;
    int m_port = 0;
};

}  // namespace pagestead::test
