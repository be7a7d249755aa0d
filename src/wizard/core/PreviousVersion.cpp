/*
 * Copies a project file to a backup named like it plus "~" before a save replaces it.
 * KeepPreviousVersion checks the source with stat, opens it, and gives SaveFileAtomically a
 * callback that streams the bytes through CopyBytes into the output descriptor. The permission
 * bits and the access and modification times are carried over to the backup. The source descriptor
 * is closed once the save call returns, whether it succeeded or not.
 */
#include "wizard/core/PreviousVersion.h"

#include "util/AtomicSave.h"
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
            // A read interrupted by a signal is retried rather than failing the copy; a read of
            // zero bytes means the end of the file.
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
        // A missing file, or a path running through something that is not a folder, leaves nothing
        // to keep, so this is not an error.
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

    // The copy is made beside the backup and renamed over it; a link named like the backup
    // is replaced, never followed.
    AtomicSaveOptions options;
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits of st_mode.
    options.mode = info.st_mode & 07777;
    options.accessTime = info.st_atim;
    options.modificationTime = info.st_mtim;
    options.followLinks = false;
    const auto copy = [in, &source](int out, const fs::path&, ErrorInfo& failure) {
        if (CopyBytes(in, out))
            return true;
        failure.description = SystemFailure("Cannot copy", source);
        return false;
    };
    ErrorInfo failure;
    const bool kept = SaveFileAtomically(backup, copy, options, failure);
    ::close(in);
    if (!kept)
        error = failure.description;
    return kept;
}

}  // namespace pagestead
