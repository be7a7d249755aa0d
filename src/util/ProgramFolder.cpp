/*
 * Keeps the program folder in one lazily built static and finds the user's home folder, trying
 * $HOME, then the password database, then "/".
 */
#include "util/ProgramFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace pagestead {
namespace {

std::filesystem::path& Folder()
{
    // Built once, on first use: the executable's folder, else the current folder, and an empty
    // path if both lookups fail.
    static std::filesystem::path folder = [] {
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::filesystem::current_path(ec) : exe.parent_path();
    }();
    return folder;
}

}  // namespace

const std::filesystem::path& ProgramFolder()
{
    return Folder();
}

void SetProgramFolder(const std::filesystem::path& folder)
{
    Folder() = folder;
}

std::filesystem::path HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "/";
}

}  // namespace pagestead
