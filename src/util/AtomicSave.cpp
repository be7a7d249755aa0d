#include "util/AtomicSave.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pagestead {
namespace {

ErrorInfo SystemError(const std::string& what, const std::filesystem::path& path)
{
    return {ERR_FILE_ACCESS, what + " " + path.string() + ": " + std::strerror(errno)};
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

mode_t ModeForNewFile(const std::filesystem::path& path)
{
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes, ErrorInfo& error)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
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
