/*
 * Replaces a file by filling a temporary file beside the target, giving it permissions and times,
 * syncing it and renaming it over the target, then syncing the folder. The caller supplies the
 * content as a callback that writes into the open descriptor; the byte overload wraps WriteAll in
 * such a callback. When the options ask for it, symbolic links are resolved first, so the link
 * stays and the file at the end of the chain is replaced. Any failure after the temporary file
 * exists removes that file and returns false before the rename.
 */
#include "util/AtomicSave.h"

#include "util/SystemError.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <system_error>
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
    // A replaced file keeps all its mode bits, including setuid, setgid and sticky.
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    // The process's umask, read without changing it (umask() would change it for every
    // thread while it is read).
    mode_t mask = 022;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0) {
            // The Umask line holds the mask in octal, and strtoul skips the tab after the colon.
            // Example: "Umask:\t0022" gives 022, and new files get 0644.
            mask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
            break;
        }
    }
    // 022 is used when the status file cannot be read or has no Umask line.
    return 0666 & ~mask;
}

}  // namespace

bool ResolveSaveTarget(const std::filesystem::path& path, std::filesystem::path& target, ErrorInfo& error)
{
    constexpr int MAX_LINKS = 40;  // as the kernel allows in one path
    std::filesystem::path current = path;
    // At most 40 links are followed. A chain still ending in a link after that, or a loop of
    // links, ends in ELOOP.
    for (int links = 0; links <= MAX_LINKS; ++links) {
        struct stat info {};
        // A path that lstat cannot see, such as the missing end of a dangling link, is taken as
        // the target as it stands.
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target = current;
            return true;
        }
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(current, ec);
        if (ec) {
            error = ErrorFromCode(ec);
            error.description = "Cannot read the link " + current.string() + ": " + error.description;
            return false;
        }
        // A relative target is joined to the folder of the link that holds it. Example: the link
        // /a/b/f holding ../g leads to /a/b/../g.
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    error = ErrorFromCode(std::make_error_code(std::errc::too_many_symbolic_link_levels));
    error.description = "Cannot follow the links of " + path.string() + ": " + error.description;
    return false;
}

bool SaveFileAtomically(const std::filesystem::path& linkOrFile, const AtomicSaveContent& content,
                        const AtomicSaveOptions& options, ErrorInfo& error)
{
    std::filesystem::path path = linkOrFile;
    if (options.followLinks && !ResolveSaveTarget(linkOrFile, path, error))
        return false;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string name = path.filename().string();
    // Example: "site.txt" gives ".site.txt.XXXXXX", a hidden name in the same folder. mkostemp
    // replaces the six X characters and creates the file exclusively.
    name.insert(0, 1, '.');
    name += ".XXXXXX";
    std::string temp = (folder / name).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = SystemError("Cannot create a temporary file in", folder);
        return false;
    }
    // The content is written before the mode is chosen; ModeForNewFile then stats the target path,
    // which still holds the old file.
    bool ok = content(fd, temp, error);
    // Of an explicit mode only the permission and special bits are used.
    const mode_t mode = options.mode ? static_cast<mode_t>(*options.mode & 07777) : ModeForNewFile(path);
    if (ok && ::fchmod(fd, mode) != 0) {
        error = SystemError("Cannot set the permissions of", temp);
        ok = false;
    }
    // The times go last: every write before would change them again.
    if (ok && (options.accessTime || options.modificationTime)) {
        // UTIME_OMIT leaves any time not asked for at the value the writes gave it.
        timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
        if (options.accessTime)
            times[0] = *options.accessTime;
        if (options.modificationTime)
            times[1] = *options.modificationTime;
        if (::futimens(fd, times) != 0) {
            error = SystemError("Cannot set the modification time of", temp);
            ok = false;
        }
    }
    if (ok && ::fsync(fd) != 0) {
        error = SystemError("Cannot flush", temp);
        ok = false;
    }
    // The descriptor is closed on every path, but a close error is reported only when nothing
    // failed before it.
    if (::close(fd) != 0 && ok) {
        error = SystemError("Cannot close", temp);
        ok = false;
    }
    // Within one folder, rename swaps the target in a single step, so a reader sees either the old
    // file or the new one.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = SystemError("Cannot replace", path);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        // A failure to sync the folder is not reported, because the file has already been
        // replaced.
        return false;
    }
    // Make the rename itself durable.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes, ErrorInfo& error)
{
    const auto write = [bytes](int fd, const std::filesystem::path& temp, ErrorInfo& failure) {
        if (WriteAll(fd, bytes))
            return true;
        failure = SystemError("Cannot write", temp);
        return false;
    };
    return SaveFileAtomically(path, write, AtomicSaveOptions{}, error);
}

}  // namespace pagestead
