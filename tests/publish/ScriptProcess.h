#pragma once

// A test server script (python3 and a script of tests/publish) run as a child process: what it
// needs to know secretly (an account, a password) goes over its standard input, never on the
// command line; it answers with one line on standard output once it listens.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace pagestead::test {

class ScriptProcess {
public:
    ScriptProcess() = default;
    ~ScriptProcess() { Stop(SIGTERM); }
    ScriptProcess(const ScriptProcess&) = delete;
    ScriptProcess& operator=(const ScriptProcess&) = delete;

    // Starts args[0] with the other arguments, writes input to it and gives the first line it
    // prints (waiting up to 20 seconds; "" when it prints none). Throws when it cannot run.
    std::string Start(std::vector<std::string> args, const std::string& input)
    {
        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            throw std::runtime_error("no pipe for " + args[0]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        if (spawned != 0) {
            close(in[1]);
            close(out[0]);
            m_pid = 0;
            throw std::runtime_error("cannot run " + args[0]);
        }
        [[maybe_unused]] const auto written = write(in[1], input.data(), input.size());
        close(in[1]);

        std::string line;
        pollfd ready{out[0], POLLIN, 0};
        while (line.find('\n') == std::string::npos && poll(&ready, 1, 20000) > 0) {
            char buffer[512];
            const auto n = read(out[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            line.append(buffer, static_cast<std::size_t>(n));
        }
        close(out[0]);
        return line;
    }

    // Sends the signal and waits for the process to end.
    void Stop(int signal)
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, signal);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
};

}  // namespace pagestead::test
