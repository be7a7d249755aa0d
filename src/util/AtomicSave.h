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

}  // namespace pagestead
