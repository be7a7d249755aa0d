/*
 * File operations for the program on a POSIX system: testing for files, creating folder paths,
 * copying and renaming under lower-case file names, reading and writing text files in Windows-1252
 * with CR LF line ends, and deleting files and folders. A folder can instead go to the freedesktop
 * trash. Each path string first goes through NativePath. Most failures are logged through
 * WriteErrorLog with an ErrorInfo built from errno or an error_code; some also show a message or
 * give the caller a text.
 */
#include "util/FileHelpers.h"

#include "util/Ansi.h"
#include "util/ErrorLog.h"
#include "util/PathHelpers.h"
#include "util/ProgramFolder.h"
#include "util/SystemError.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pagestead {
namespace {

fs::path WithLowerCaseFileName(fs::path path)
{
    return path.replace_filename(LowerCase(path.filename().string()));
}

std::chrono::seconds WholeSeconds(fs::file_time_type time)
{
    // Times are compared in whole seconds, so a copy on a file system with coarser timestamps
    // still counts as unchanged.
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch());
}

// A copy counts as the same when dest is a regular file with src's size and src's write time to
// the second. The contents are never read.
bool IsSameCopy(const fs::path& src, const fs::path& dest)
{
    std::error_code ec;
    if (!fs::is_regular_file(dest, ec))
        return false;
    const auto srcSize = fs::file_size(src, ec);
    if (ec)
        return false;
    const auto destSize = fs::file_size(dest, ec);
    if (ec || srcSize != destSize)
        return false;
    const auto srcTime = fs::last_write_time(src, ec);
    if (ec)
        return false;
    const auto destTime = fs::last_write_time(dest, ec);
    return !ec && WholeSeconds(srcTime) == WholeSeconds(destTime);
}

// The trash of the freedesktop.org trash specification in the user's data folder.
fs::path TrashFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME falls back to ~/.local/share/Trash.
    if (dataHome && *dataHome == '/')
        return fs::path(dataHome) / "Trash";
    return HomeFolder() / ".local" / "share" / "Trash";
}

bool MakeFolder(const fs::path& folder, mode_t mode)
{
    // An existing folder counts as success; an existing file of that name does not.
    return ::mkdir(folder.c_str(), mode) == 0 || (errno == EEXIST && fs::is_directory(folder));
}

// A path as the "Path" key of a .trashinfo file holds it: URI-escaped bytes.
std::string EscapeTrashPath(const std::string& path)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            std::string_view("-._~/").find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
        }
    }
    return out;
}

std::string LocalTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    // Local time without a zone, in the form year-month-dayThour:minute:second.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    return stamp;
}

// Moves the folder into the trash with its .trashinfo record; false when that is not
// possible, in which case nothing has changed.
bool MoveToTrash(const fs::path& folder)
{
    const fs::path trash = TrashFolder();
    std::error_code ec;
    // The error is ignored here; MakeFolder below decides whether the trash is usable.
    fs::create_directories(trash.parent_path(), ec);
    if (!MakeFolder(trash, 0700) || !MakeFolder(trash / "files", 0700) || !MakeFolder(trash / "info", 0700))
        return false;

    const std::string name = folder.filename().string();
    const std::string info =
        "[Trash Info]\nPath=" + EscapeTrashPath(folder.string()) + "\nDeletionDate=" + LocalTimeStamp() + "\n";
    // Names are tried as name, name.2, name.3 and so on up to name.9999; false when all of them
    // are taken.
    for (int attempt = 1; attempt < 10000; ++attempt) {
        const std::string entry = attempt == 1 ? name : name + "." + std::to_string(attempt);
        const fs::path infoFile = trash / "info" / (entry + ".trashinfo");
        const fs::path target = trash / "files" / entry;
        // Creating the record exclusively reserves the name against other programs.
        const int fd = ::open(infoFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // A trashed entry of that name without a record is also skipped, and the record just
        // reserved is removed again.
        if (fs::exists(fs::symlink_status(target, ec))) {
            ::close(fd);
            ::unlink(infoFile.c_str());
            continue;
        }
        const bool written = WriteAll(fd, info);
        const bool closed = ::close(fd) == 0;
        // rename cannot cross file systems. For a folder on another one it fails and the record is
        // removed, and DeleteFolder then deletes the folder outright.
        if (written && closed && ::rename(folder.c_str(), target.c_str()) == 0)
            return true;
        ::unlink(infoFile.c_str());
        return false;
    }
    return false;
}

}  // namespace

bool FileExists(const std::string& path)
{
    const fs::path native = NativePath(path);
    struct stat info {};
    // Only a regular file that this process can open for reading counts; folders and unreadable
    // files do not.
    if (::stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool CreatePath(const std::string& path, MessageService& messages, ErrorInfo* failure)
{
    const fs::path native = NativePath(NormalizeFolder(path, false));
    ErrorInfo error;
    if (native.empty() || !native.is_absolute()) {
        error = {ERR_PATH_NOT_FOUND, "Not an absolute path"};
    } else {
        fs::path current = native.root_path();
        // Each component is created in turn from the root, so every parent exists before its
        // child.
        for (const auto& component : native.relative_path()) {
            if (component.empty())
                continue;
            current /= component;
            // EEXIST is accepted here, and the check below catches a file of that name. Example:
            // for /a/b/c where b is a file, the next mkdir fails with ENOTDIR.
            if (::mkdir(current.c_str(), 0777) != 0 && errno != EEXIST) {
                error = ErrorFromErrno();
                break;
            }
            std::error_code ec;
            if (!fs::is_directory(current, ec)) {
                error = ErrorFromCode(ec ? ec : std::make_error_code(std::errc::not_a_directory));
                break;
            }
        }
    }
    if (error.number == 0)
        return true;
    // The user sees the path, program text 10 and the description, separated by CR pairs; then the
    // error is logged and handed back.
    messages.Show(path + "\r\r" + LoadText(10) + "\r\r" + error.description, MessageService::Icon::Warning,
                  MessageService::Buttons::Ok);
    WriteErrorLog("CreatePath: " + path, error);
    if (failure)
        *failure = error;
    return false;
}

bool FileCopyEx(const std::string& src, const std::string& dest, std::string& message)
{
    const fs::path from = NativePath(src);
    // Only the file name of the destination is lowered; its folders stay as given. Example:
    // Img/Photo.JPG becomes Img/photo.jpg.
    const fs::path to = WithLowerCaseFileName(NativePath(dest));
    if (IsSameCopy(from, to))
        return true;
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (!ec) {
        const auto time = fs::last_write_time(from, ec);
        // The source's write time is copied over, so IsSameCopy can skip this file on the next
        // copy.
        if (!ec)
            fs::last_write_time(to, time, ec);
    }
    if (!ec)
        return true;
    const ErrorInfo error = ErrorFromCode(ec);
    WriteErrorLog("FileCopyEx: " + src + " -> " + dest, error);
    message = std::to_string(error.number) + ": " + error.description;
    return false;
}

void NameLCaseFile(const std::string& path)
{
    const fs::path from = NativePath(path);
    const fs::path to = WithLowerCaseFileName(from);
    std::error_code ec;
    // When the name is already lower case only its existence is checked, so a missing file is
    // still logged.
    if (from == to) {
        if (!fs::exists(fs::symlink_status(from, ec)))
            ec = std::make_error_code(std::errc::no_such_file_or_directory);
    } else {
        fs::rename(from, to, ec);
    }
    if (ec)
        WriteErrorLog("NameLCaseFile: " + path, ErrorFromCode(ec));
}

ErrorInfo InvalidPictureError()
{
    return {481, "Invalid picture"};
}

ErrorInfo PictureLoadFailure(const std::string& path)
{
    std::string bytes;
    ErrorInfo error;
    // A file that cannot be read gives its read error; a readable file gives error 481, because
    // the caller already failed to load it as a picture.
    if (!ReadFileBytes(path, bytes, error))
        return error;
    return InvalidPictureError();
}

std::string FileErrorText(const std::string& path, const ErrorInfo& error)
{
    return path + "\r\r" + LoadText(12) + std::to_string(error.number) + " (" + error.description + ").";
}

bool ReadFileBytes(const std::string& path, std::string& bytes, ErrorInfo& error, std::uintmax_t maxSize)
{
    const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = ErrorFromErrno();
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // A regular file is checked against maxSize before reading. Other kinds, such as pipes,
        // are checked below as the bytes arrive.
        if (static_cast<std::uintmax_t>(info.st_size) > maxSize) {
            ::close(fd);
            error = {ERR_INVALID_FORMAT, "The file is too large (" + std::to_string(info.st_size) + " bytes)"};
            return false;
        }
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            // A read interrupted by a signal is retried.
            if (errno == EINTR)
                continue;
            error = ErrorFromErrno();
            ::close(fd);
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > maxSize) {
            ::close(fd);
            error = {ERR_INVALID_FORMAT, "The file is too large"};
            return false;
        }
    }
    ::close(fd);
    return true;
}

std::string ReadStringFromFile(const std::string& path)
{
    std::string bytes;
    if (ErrorInfo error; !ReadFileBytes(path, bytes, error)) {
        // A missing file or folder is logged under ERR_INVALID_FORMAT; every failure returns an
        // empty string to the caller.
        if (error.number == ERR_FILE_NOT_FOUND || error.number == ERR_PATH_NOT_FOUND)
            error = {ERR_INVALID_FORMAT, "File not found"};
        WriteErrorLog("ReadStringFromFile: " + path, error);
        return {};
    }
    // Line by line: every line (ended by LF, CR LF or the end of the file) is followed
    // by CR LF, then the last CR LF is taken away.
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos)
            end = bytes.size();
        else if (end > start && bytes[end - 1] == '\r')
            --end;
        text.append(bytes, start, end - start);
        text += "\r\n";
        start = next;
    }
    // An empty file gives no lines and so nothing to trim.
    if (text.size() > 1)
        text.resize(text.size() - 2);
    return AnsiToUtf8(text);
}

bool WriteFileFromString(const std::string& path, const std::string& text)
{
    const fs::path native = NativePath(path);
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    // One CR LF is added after the text, the counterpart of the last line end that
    // ReadStringFromFile drops.
    bool ok = fd >= 0 && WriteAll(fd, Utf8ToAnsi(text) + "\r\n");
    ErrorInfo error;
    if (!ok)
        error = ErrorFromErrno();
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        error = ErrorFromErrno();
        ok = false;
    }
    if (!ok)
        WriteErrorLog("WriteFileFromString", error);
    return ok;
}

bool DeleteFile(const std::string& path)
{
    const fs::path native = NativePath(path);
    std::error_code ec;
    // A symbolic link is unlinked even when it leads to a folder; a real folder is refused.
    return !fs::is_directory(fs::symlink_status(native, ec)) && ::unlink(native.c_str()) == 0;
}

void DeleteFolder(const std::string& path, bool recycle)
{
    std::error_code ec;
    const fs::path folder = fs::absolute(NativePath(NormalizeFolder(path, true)), ec).lexically_normal();
    // Refuses a path that cannot be made absolute, the root folder and anything that is not a
    // folder.
    if (ec || folder.empty() || folder == folder.root_path() || !fs::is_directory(folder, ec))
        return;
    // A path ending in a separator has an empty file name, so its parent, the same folder, is
    // used. Example: "/x/y/" gives "/x/y".
    const fs::path target = folder.has_filename() ? folder : folder.parent_path();
    // When the trash cannot take the folder, it is removed outright.
    if (recycle && MoveToTrash(target))
        return;
    fs::remove_all(target, ec);
}

bool ClearReadOnly(const std::string& path)
{
    const fs::path native = NativePath(path);
    struct stat info {};
    if (::stat(native.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    // Only the owner's write bit is added; access() then decides for the real user of the process.
    if ((info.st_mode & S_IWUSR) == 0 && ::chmod(native.c_str(), (info.st_mode & 07777) | S_IWUSR) != 0)
        return false;
    return ::access(native.c_str(), W_OK) == 0;
}

void CountFiles(const std::string& folder, int& count)
{
    std::error_code ec;
    fs::recursive_directory_iterator it(NativePath(folder), fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        // Counts every entry that is not a folder, and a symbolic link to a folder counts too. The
        // iterator does not follow links into folders. count is added to, never reset.
        if (!it->is_directory(statusError) || it->is_symlink(statusError))
            ++count;
    }
}

}  // namespace pagestead
