#include "publish/TestBuild.h"

#include "document/classSite.h"
#include "util/PathHelpers.h"
#include "util/ProgramFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace pagestead {

std::string TestBuild(classSite& site, const std::string& currentPage, bool onlyThisPage)
{
    struct TestMode {
        classSite& site;
        explicit TestMode(classSite& s) : site(s) { site.BuildTest = true; }
        ~TestMode() { site.BuildTest = false; }
        TestMode(const TestMode&) = delete;
        TestMode& operator=(const TestMode&) = delete;
    } testMode(site);

    if (!site.Build_All(onlyThisPage ? currentPage : std::string()))
        return {};
    const std::string page = currentPage.empty() ? "index" : currentPage;
    return (ProgramFolder() / "Temp" / (page + ".html")).string();
}

bool OpenInBrowser(const std::string& path, std::string& error)
{
    // The opener gets the path as an argument of its own (no shell) and no terminal output;
    // what went wrong is said by the caller.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string native = NativePath(path).string();
    std::vector<char*> argv = {const_cast<char*>("xdg-open"), const_cast<char*>(native.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        error = std::string("xdg-open cannot be run: ") + std::strerror(spawned);
        return false;
    }
    // xdg-open ends once the browser is started, with a non-zero status when none could be.
    // A browser that keeps it waiting is running: after a while that counts as started.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                return true;
            error = WIFEXITED(status)
                        ? "xdg-open found no browser to start (status " + std::to_string(WEXITSTATUS(status)) + ")"
                        : "xdg-open ended abnormally";
            return false;
        }
        if (ended < 0 && errno != EINTR) {
            error = std::string("xdg-open cannot be waited for: ") + std::strerror(errno);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

}  // namespace pagestead
