#include "util/SourceFile.h"

#include "util/PathHelpers.h"
#include "util/SystemError.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <vector>

namespace pagestead {
namespace {

namespace fs = std::filesystem;

// Folders whose files never go into a site. A folder is matched with everything below it.
constexpr std::array<std::string_view, 11> SYSTEM_FOLDERS = {
    "/etc", "/proc", "/sys", "/dev", "/boot", "/run", "/var/lib", "/var/log", "/var/mail", "/var/spool", "/root",
};

// Below a system folder, yet where a desktop mounts the user's own disks and sticks.
constexpr std::string_view REMOVABLE_MEDIA = "/run/media";

// Magic numbers of the kernel's virtual file systems (linux/magic.h), whose "regular
// files" are views of the running system wherever they are mounted.
constexpr long PROC_SUPER_MAGIC = 0x9fa0;
constexpr long SYSFS_MAGIC = 0x62656572;

bool IsUnder(std::string_view path, std::string_view folder)
{
    if (folder == "/")
        return true;
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

bool AllowedExtension(SourceKind kind, const std::string& extension)
{
    static constexpr std::string_view PICTURES[] = {"bmp", "dib", "gif", "jpg", "jpeg", "png"};
    // The types the video and sound panel offers, and those today's browsers play.
    static constexpr std::string_view MEDIA[] = {"avi", "mpg",  "mpeg", "wmv", "mp2", "mpa", "mp4",
                                                 "m4v", "mov",  "webm", "ogv", "wav", "mp3", "wma",
                                                 "mid", "midi", "ogg",  "oga", "m4a", "flac"};
    const auto in = [&extension](const auto& list) {
        return std::find(std::begin(list), std::end(list), extension) != std::end(list);
    };
    switch (kind) {
    case SourceKind::Picture: return in(PICTURES);
    case SourceKind::Media: return in(MEDIA);
    case SourceKind::Flash: return extension == "swf";
    case SourceKind::Icon: return extension == "ico";
    case SourceKind::AnyFile: return true;
    }
    return false;
}

const char* KindDescription(SourceKind kind)
{
    switch (kind) {
    case SourceKind::Picture: return "Not a picture file (bmp, dib, gif, jpg, jpeg, png)";
    case SourceKind::Media: return "Not a video or sound file (avi, mp4, mpg, webm, wmv, mp3, wav, ogg, mid ...)";
    case SourceKind::Flash: return "Not a Flash animation file (swf)";
    case SourceKind::Icon: return "Not an icon file (ico)";
    case SourceKind::AnyFile: break;
    }
    return "";
}

// This user's home folder, resolved, or empty when it is unknown or is the root.
std::string OwnHome()
{
    std::string home;
    if (const char* env = std::getenv("HOME"); env != nullptr && *env != '\0') {
        home = env;
    } else {
        passwd entry{};
        passwd* found = nullptr;
        std::vector<char> buffer(16384);
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
            home = found->pw_dir;
    }
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(home, ec);
    if (ec || home.empty())
        return {};
    std::string text = resolved.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text == "/" ? std::string() : text;
}

// The first component of path below folder when path lies below folder; empty otherwise.
std::string_view FirstComponentBelow(std::string_view path, std::string_view folder)
{
    if (!IsUnder(path, folder) || path.size() <= folder.size() + 1)
        return {};
    std::string_view rest = path.substr(folder.size() + 1);
    return rest.substr(0, rest.find('/'));
}

// A hidden entry directly in a home folder (~/.ssh, ~/.netrc, /home/NAME/.config) holds
// keys, passwords and settings, never something meant for a web site.
bool InHiddenHomeEntry(std::string_view path, const std::string& home)
{
    std::vector<std::string_view> homes = {"/root"};
    if (!home.empty())
        homes.push_back(home);
    for (const auto folder : homes) {
        if (FirstComponentBelow(path, folder).starts_with('.'))
            return true;
    }
    const std::string_view user = FirstComponentBelow(path, "/home");
    if (user.empty())
        return false;
    const std::string userHome = "/home/" + std::string(user);
    return FirstComponentBelow(path, userHome).starts_with('.');
}

bool InSystemFolder(std::string_view path, const std::string& home)
{
    // The user's own home is theirs even when it lies below a system folder (/root for
    // root, /var/lib/NAME for a service account), unless it is such a folder itself.
    const bool homeIsSystemFolder =
        std::find(SYSTEM_FOLDERS.begin(), SYSTEM_FOLDERS.end(), home) != SYSTEM_FOLDERS.end() && home != "/root";
    if (!home.empty() && !homeIsSystemFolder && IsUnder(path, home))
        return false;
    if (IsUnder(path, REMOVABLE_MEDIA))
        return false;
    return std::any_of(SYSTEM_FOLDERS.begin(), SYSTEM_FOLDERS.end(),
                       [path](std::string_view folder) { return IsUnder(path, folder); });
}

bool Refuse(ErrorInfo& error, const std::string& reason)
{
    error = {ERR_FILE_ACCESS, reason};
    return false;
}

}  // namespace

bool CheckSourceFile(const std::string& path, SourceKind kind, ErrorInfo& error)
{
    error = {};
    std::error_code ec;
    const fs::path resolved = path.empty() ? fs::path() : fs::canonical(NativePath(path), ec);
    if (path.empty() || ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
        error = {ERR_FILE_NOT_FOUND, "File not found"};
        return false;
    }
    if (ec) {
        error = ErrorFromCode(ec);
        return false;
    }
    const std::string real = resolved.string();
    const std::string home = OwnHome();
    if (InSystemFolder(real, home) || InHiddenHomeEntry(real, home))
        return Refuse(error, "The file lies in a system or private folder (" + real + ")");

    struct stat info {};
    if (::stat(real.c_str(), &info) != 0) {
        error = ErrorFromErrno();
        return false;
    }
    if (S_ISDIR(info.st_mode))
        return Refuse(error, "A folder, not a file");
    if (!S_ISREG(info.st_mode))
        return Refuse(error, "Not a regular file (a device, pipe or socket)");
    struct statfs fileSystem {};
    if (::statfs(real.c_str(), &fileSystem) == 0 &&
        (fileSystem.f_type == PROC_SUPER_MAGIC || fileSystem.f_type == SYSFS_MAGIC))
        return Refuse(error, "A file of the running system, not a stored file");

    if (!AllowedExtension(kind, GetFileExtension(GetFileName(path))))
        return Refuse(error, KindDescription(kind));

    if (::access(real.c_str(), R_OK) != 0) {
        error = ErrorFromErrno();
        return false;
    }
    return true;
}

}  // namespace pagestead
