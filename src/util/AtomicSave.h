#pragma once

#include "util/ErrorLog.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace pagestead {

// What a save may ask of the file it leaves behind.
struct AtomicSaveOptions {
    // Permission bits of the new file; unset: those of the file replaced, or for a new
    // file 0666 less the process's umask.
    std::optional<unsigned> mode;
    // Access and modification times of the new file (set after its last byte, so the
    // writes do not change them again); unset: the time of the save.
    std::optional<std::timespec> accessTime;
    std::optional<std::timespec> modificationTime;
    // True: a symbolic link at the path is followed (see SaveFileAtomically); false: a link
    // there is replaced by the file itself and whatever it leads to stays untouched.
    bool followLinks = true;
};

// Writes the whole content into fd, the open temporary file at temp. False, with error
// saying what failed, on failure.
using AtomicSaveContent = std::function<bool(int fd, const std::filesystem::path& temp, ErrorInfo& error)>;

// Replaces the file at path with what content writes, never leaving a half-written file
// in its place: the content goes to a temporary file beside the target (so the final
// rename never crosses file systems), which gets its permissions and times, is synced and
// then renamed over the target; the rename is synced too. On failure the old file is
// untouched, the temporary file is removed, error says what failed and false is returned.
bool SaveFileAtomically(const std::filesystem::path& path, const AtomicSaveContent& content,
                        const AtomicSaveOptions& options, ErrorInfo& error);

// Replaces the file at path with bytes, as above with the default options: an existing
// file keeps its permissions. When path is a symbolic link (or a chain of them) the file it
// leads to is replaced and the links stay; a link that leads nowhere yet gets its file
// created.
bool SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes, ErrorInfo& error);

// The file a save to path writes: path itself or, when path is a symbolic link, the end of
// its chain of links, a relative link being read from the folder of the link that holds it.
// The end may not exist yet (a dangling link). False, with error, for a loop of links or a
// link that cannot be read.
bool ResolveSaveTarget(const std::filesystem::path& path, std::filesystem::path& target, ErrorInfo& error);

}  // namespace pagestead
