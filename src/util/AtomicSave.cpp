#include "util/AtomicSave.h"

#include "util/SystemError.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace pagestead {
namespace {

ErrorInfo SystemError(const std::string& what, const std::filesystem::path& path)
{
    ErrorInfo error = ErrorFromErrno();
    error.description = what + " " + path.string() + ": " + error.description;
    return error;
}

mode_t ModeForNewFile(const std::filesystem::path& path)
{
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    // The process's umask, read without changing it (umask() would change it for every
    // thread while it is read).
    mode_t mask = 022;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0) {
            mask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
            break;
        }
    }
    return 0666 & ~mask;
}

}  // namespace

bool SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes, ErrorInfo& error)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string name = path.filename().string();
    name.insert(0, 1, '.');
    name += ".XXXXXX";
    std::string temp = (folder / name).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = SystemError("Cannot create a temporary file in", folder);
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok)
        error = SystemError("Cannot write", temp);
    if (ok && ::fchmod(fd, ModeForNewFile(path)) != 0) {
        error = SystemError("Cannot set the permissions of", temp);
        ok = false;
    }
    if (ok && ::fsync(fd) != 0) {
        error = SystemError("Cannot flush", temp);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = SystemError("Cannot close", temp);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = SystemError("Cannot replace", path);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace pagestead
