/*
 * Writes the generated site below one root folder through file descriptors, opening each path part
 * relative to its parent without following links. RootFd opens the root once and caches it, and
 * OpenFolder walks and creates the folders of a SitePath from there. WriteBytes, CopyFile and the
 * TemporaryPath-then-Commit pair all write a hidden temporary file in the target folder and rename
 * it over the final name. Fail keeps the first failure, after which every later write, copy,
 * folder or commit call gives up. Errors reading a CopyFile source go to the caller instead.
 */
#include "util/OutputFolder.h"

#include "util/Ansi.h"
#include "util/PathHelpers.h"
#include "util/SystemError.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace pagestead {
namespace {

// The longest name a temporary file borrows from the file it stands for, so that its own
// name (with the dot, the process number and ".tmp") stays within the system's 255 bytes.
constexpr std::size_t TEMPORARY_NAME_BORROWS = 200;

// Closes a file descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { Reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return m_fd; }
    void Reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes it now; false, with errno set, when closing reported an error.
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

// NUL bytes become "\0" so that a refused name stays visible in messages and logs; other bytes
// pass unchanged.
std::string Shown(const std::string& part)
{
    std::string out;
    for (const char c : part) {
        if (c == '\0')
            out += "\\0";
        else
            out += c;
    }
    return out;
}

bool IsSafePart(const std::string& part)
{
    // Refusing ".", "..", separators and NUL keeps each part a single name inside its parent, so
    // no path climbs above the root. "\" is refused too, since stored paths may use it as a
    // separator.
    return !part.empty() && part != "." && part != ".." &&
           part.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// Opens a folder below dirFd without following a link; ENOENT when it is missing.
int OpenSubFolder(int dirFd, const std::string& name)
{
    return ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace

OutputFolder::OutputFolder(std::string root, MessageService& messages)
    : m_root(NormalizeFolder(root, true)), m_messages(messages)
{
}

OutputFolder::~OutputFolder()
{
    if (m_rootFd >= 0)
        ::close(m_rootFd);
}

std::string OutputFolder::TemporaryName(const std::string& name)
{
    // Example: "index.html" in process 4321 gives ".index.html.4321.tmp". The process number keeps
    // two processes in one folder from sharing a name.
    return "." + name.substr(0, TEMPORARY_NAME_BORROWS) + "." + std::to_string(::getpid()) + ".tmp";
}

std::string OutputFolder::DiskPath(const SitePath& path) const
{
    std::string out = m_root;
    for (const auto& part : path)
        out += "/" + Shown(part);
    return out;
}

bool OutputFolder::Fail(const std::string& path, const ErrorInfo& error)
{
    // Only the first failure is kept, so the reported path and error are the cause; the false
    // return allows "return Fail(...)".
    if (!m_failed) {
        m_failed = true;
        m_failedPath = path;
        m_failure = error;
    }
    return false;
}

int OutputFolder::RootFd()
{
    if (m_failed)
        return -1;
    if (m_rootFd >= 0)
        return m_rootFd;
    const std::filesystem::path root = NativePath(m_root);
    if (!root.is_absolute()) {
        const ErrorInfo error{ERR_PATH_NOT_FOUND, "Not an absolute path"};
        WriteErrorLog("CreatePath: " + m_root, error);
        Fail(m_root, error);
        return -1;
    }
    std::error_code ec;
    // The error of create_directories only matters when the root still cannot be opened. When
    // reporting, its code is preferred over open's errno.
    std::filesystem::create_directories(root, ec);
    m_rootFd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_rootFd < 0) {
        const ErrorInfo error = ec ? ErrorFromCode(ec) : ErrorFromErrno();
        m_messages.Show(m_root + "\r\r" + LoadText(10) + "\r\r" + error.description, MessageService::Icon::Warning,
                        MessageService::Buttons::Ok);
        WriteErrorLog("CreatePath: " + m_root, error);
        Fail(m_root, error);
        return -1;
    }
    return m_rootFd;
}

bool OutputFolder::CheckParts(const SitePath& path)
{
    if (m_failed)
        return false;
    for (const auto& part : path) {
        if (!IsSafePart(part)) {
            const ErrorInfo error{ERR_FILE_ACCESS, "\"" + Shown(part) + "\" is not a name of a file or folder inside " +
                                                       m_root + ": it is refused"};
            WriteErrorLog("OutputFolder: " + DiskPath(path), error);
            return Fail(DiskPath(path), error);
        }
    }
    return !path.empty() || Fail(m_root, {ERR_FILE_ACCESS, "No file name"});
}

int OutputFolder::OpenFolder(const SitePath& path, std::size_t count)
{
    int dirFd = RootFd();
    if (dirFd < 0)
        return -1;
    // The cached root is duplicated so the loop can close every descriptor it leaves behind and
    // the caller owns the one returned; a count of zero returns a copy of the root.
    dirFd = ::dup(dirFd);
    for (std::size_t i = 0; i < count && dirFd >= 0; ++i) {
        const std::string& name = path[i];
        int next = OpenSubFolder(dirFd, name);
        if (next < 0 && errno != ENOENT) {
            // A link (or anything but a folder) where a folder of the site belongs: a link
            // is replaced by a folder; a file of the user's is left alone and is a failure.
            const int openError = errno == ELOOP ? ENOTDIR : errno;
            struct stat info {};
            // A link is removed and then handled as missing, so a folder is created in its place;
            // if removing it fails, unlinkat's errno is reported.
            const bool link = ::fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
            if (!link)
                errno = openError;
            else if (::unlinkat(dirFd, name.c_str(), 0) == 0)
                errno = ENOENT;
        }
        if (next < 0 && errno == ENOENT) {
            // EEXIST means something appeared between the two calls, so it is opened again, which
            // fails unless it is a folder. Mode 0777 is narrowed by the process umask.
            if (::mkdirat(dirFd, name.c_str(), 0777) == 0 || errno == EEXIST)
                next = OpenSubFolder(dirFd, name);
        }
        if (next < 0) {
            const ErrorInfo error = ErrorFromErrno();
            const std::string folder = DiskPath(SitePath(path.begin(), path.begin() + static_cast<long>(i) + 1));
            m_messages.Show(folder + "\r\r" + LoadText(10) + "\r\r" + error.description, MessageService::Icon::Warning,
                            MessageService::Buttons::Ok);
            WriteErrorLog("CreatePath: " + folder, error);
            Fail(folder, error);
        }
        ::close(dirFd);
        dirFd = next;
    }
    return dirFd;
}

int OutputFolder::OpenFileFolder(const SitePath& file)
{
    // The last part is the file name, so only the folders before it are opened. CheckParts runs
    // first, so an empty path never reaches size() - 1.
    return CheckParts(file) ? OpenFolder(file, file.size() - 1) : -1;
}

bool OutputFolder::CreateFolder(const SitePath& folder)
{
    if (!CheckParts(folder))
        return false;
    const Fd fd(OpenFolder(folder, folder.size()));
    return fd.get() >= 0;
}

bool OutputFolder::WriteText(const SitePath& file, const std::string& text)
{
    return WriteBytes(file, Utf8ToAnsi(text) + "\r\n");
}

bool OutputFolder::WriteBytes(const SitePath& file, const std::string& bytes)
{
    const Fd folder(OpenFileFolder(file));
    if (folder.get() < 0)
        return false;
    const std::string& name = file.back();
    const std::string temporary = TemporaryName(name);
    ::unlinkat(folder.get(), temporary.c_str(), 0);  // left by a build that was killed
    // O_EXCL with O_NOFOLLOW makes the temporary a new file of this process; a link or file put
    // under that name makes the open fail instead of being written through.
    Fd out(::openat(folder.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    // A failing close counts as a failed write, and the rename follows the last byte, so name
    // holds either its old contents or the whole new file.
    const bool written = out.get() >= 0 && WriteAll(out.get(), bytes) && out.Close() &&
                         ::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) == 0;
    if (written)
        return true;
    // errno is read before Reset and unlinkat, which could overwrite it.
    const ErrorInfo error = ErrorFromErrno();
    out.Reset();
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    WriteErrorLog("WriteFileFromString: " + DiskPath(file), error);
    return Fail(DiskPath(file), error);
}

bool OutputFolder::CopyFile(const std::string& source, const SitePath& file, ErrorInfo& sourceError)
{
    if (!CheckParts(file))
        return false;
    const std::string context = "FileCopyEx: " + source + " -> " + DiskPath(file);
    const auto sourceFailed = [&](const ErrorInfo& error) {
        sourceError = error;
        WriteErrorLog(context, error);
        return false;
    };
    // The source is opened and checked before any destination folder is made, so a missing source
    // creates nothing and leaves the output folder usable.
    const Fd in(::open(NativePath(source).c_str(), O_RDONLY | O_CLOEXEC));
    struct stat from {};
    if (in.get() < 0 || ::fstat(in.get(), &from) != 0)
        return sourceFailed(ErrorFromErrno());
    if (!S_ISREG(from.st_mode))
        return sourceFailed({ERR_FILE_ACCESS, "Not a regular file"});

    const Fd folder(OpenFolder(file, file.size() - 1));
    if (folder.get() < 0)
        return false;
    const std::string& name = file.back();
    struct stat there {};
    // The check does not follow links, so a link at the destination never counts; only a regular
    // file of equal size and the same whole second of modification is skipped.
    if (::fstatat(folder.get(), name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(there.st_mode) &&
        there.st_size == from.st_size && there.st_mtim.tv_sec == from.st_mtim.tv_sec)
        return true;

    const std::string temporary = TemporaryName(name);
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    Fd out(::openat(folder.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    bool written = out.get() >= 0;
    ErrorInfo readError;
    char buffer[65536];
    while (written) {
        const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            readError = ErrorFromErrno();
            break;
        }
        written = WriteAll(out.get(), std::string_view(buffer, static_cast<std::size_t>(got)));
    }
    if (written && readError.number == 0) {
        // The temporary takes the source's access and modification times before the rename, so the
        // next call finds a match and skips the copy.
        const timespec times[2] = {from.st_atim, from.st_mtim};
        written = ::futimens(out.get(), times) == 0 && out.Close() &&
                  ::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) == 0;
        if (written)
            return true;
    }
    const ErrorInfo error = readError.number != 0 ? readError : ErrorFromErrno();
    out.Reset();
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    // A read error comes from the source, so it goes to sourceError and does not mark the output
    // folder as failed.
    if (readError.number != 0)
        return sourceFailed(readError);
    WriteErrorLog(context, error);
    return Fail(DiskPath(file), error);
}

std::string OutputFolder::TemporaryPath(const SitePath& file)
{
    const Fd folder(OpenFileFolder(file));
    if (folder.get() < 0)
        return {};
    const std::string temporary = TemporaryName(file.back());
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    // The returned disk path is the temporary in the file's folder, which now exists; "" means the
    // path was refused or its folders could not be made.
    return DiskPath(SitePath(file.begin(), file.end() - 1)) + "/" + temporary;
}

bool OutputFolder::Commit(const SitePath& file, bool written, const ErrorInfo& reason)
{
    // Commit recomputes the temporary name, so it must run in the process that called
    // TemporaryPath and with the same SitePath.
    const Fd folder(OpenFileFolder(file));
    if (folder.get() < 0)
        return false;
    const std::string& name = file.back();
    const std::string temporary = TemporaryName(name);
    struct stat info {};
    ErrorInfo error = reason;
    if (written) {
        // What the writer left must be a file of its own, not a link it was led through.
        if (::fstatat(folder.get(), temporary.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            error = ErrorFromErrno();
        else if (!S_ISREG(info.st_mode))
            error = {ERR_FILE_ACCESS, "Not a regular file"};
        else if (::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) == 0)
            return true;
        else
            error = ErrorFromErrno();
    } else if (error.number == 0) {
        // The writer did not say why: trying to write a file there tells.
        Fd probe(
            ::openat(folder.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
        // Writing 64 KiB of zeros brings out errors such as a full disk or a missing permission;
        // when all of it succeeds, only a general error is left.
        const std::string block(65536, '\0');
        if (probe.get() < 0 || !WriteAll(probe.get(), block) || !probe.Close())
            error = ErrorFromErrno();
        else
            error = {ERR_FILE_ACCESS, "The file could not be written"};
    }
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    WriteErrorLog("OutputFolder: " + DiskPath(file), error);
    return Fail(DiskPath(file), error);
}

}  // namespace pagestead
