#include "wizard/core/PreviousVersion.h"

#include "util/PathHelpers.h"
#include "util/SystemError.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pagestead {
namespace {

// what + " " + path + ": " + the system's description of errno.
std::string SystemFailure(const std::string& what, const fs::path& path)
{
    return what + " " + path.string() + ": " + ErrorFromErrno().description;
}

// Copies everything from in to out; false with errno set on failure.
bool CopyBytes(int in, int out)
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (!WriteAll(out, std::string_view(buffer, static_cast<std::size_t>(got))))
            return false;
    }
}

}  // namespace

bool KeepPreviousVersion(const std::string& projectPath, std::string& error)
{
    const fs::path source = NativePath(projectPath);
    fs::path backup = source;
    backup += "~";

    struct stat info {};
    if (::stat(source.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return true;
        error = SystemFailure("Cannot read", source);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = source.string() + " is not a file.";
        return false;
    }
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error = SystemFailure("Cannot read", source);
        return false;
    }

    const fs::path folder = source.has_parent_path() ? source.parent_path() : ".";
    std::string temp = (folder / ("." + backup.filename().string() + ".XXXXXX")).string();
    const int out = ::mkostemp(temp.data(), O_CLOEXEC);
    if (out < 0) {
        error = SystemFailure("Cannot create a temporary file in", folder);
        ::close(in);
        return false;
    }

    bool ok = CopyBytes(in, out);
    if (!ok)
        error = SystemFailure("Cannot copy", source);
    ::close(in);
    if (ok && ::fchmod(out, info.st_mode & 07777) != 0) {
        error = SystemFailure("Cannot set the permissions of", temp);
        ok = false;
    }
    // The times go last: every write before would change them again.
    const timespec times[2] = {info.st_atim, info.st_mtim};
    if (ok && ::futimens(out, times) != 0) {
        error = SystemFailure("Cannot set the modification time of", temp);
        ok = false;
    }
    if (ok && ::fsync(out) != 0) {
        error = SystemFailure("Cannot flush", temp);
        ok = false;
    }
    if (::close(out) != 0 && ok) {
        error = SystemFailure("Cannot close", temp);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), backup.c_str()) != 0) {
        error = SystemFailure("Cannot replace", backup);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace pagestead
