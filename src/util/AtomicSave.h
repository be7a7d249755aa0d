#pragma once

#include "util/ErrorLog.h"

#include <filesystem>
#include <string_view>

namespace pagestead {

// Replaces the file at path with bytes, never leaving a half-written file in its place:
// the bytes go to a temporary file beside the target, which is flushed, synced and then
// renamed over it. An existing file keeps its permissions. On failure the old file is
// untouched, the temporary file is removed, error says what failed and false is returned.
// When path is a symbolic link (or a chain of them) the file it leads to is replaced and
// the links stay; a link that leads nowhere yet gets its file created.
bool SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes, ErrorInfo& error);

// The file a save to path writes: path itself or, when path is a symbolic link, the end of
// its chain of links, a relative link being read from the folder of the link that holds it.
// The end may not exist yet (a dangling link). False, with error, for a loop of links or a
// link that cannot be read.
bool ResolveSaveTarget(const std::filesystem::path& path, std::filesystem::path& target, ErrorInfo& error);

}  // namespace pagestead
