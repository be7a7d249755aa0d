#pragma once

#include <string>

namespace pagestead {

// Keeps the version of a project that a save is about to replace as projectPath + "~"
// (the path in its stored form, see PathHelpers.h). When the file exists, its bytes go to
// a temporary file in the same folder, which gets the file's permissions and modification
// time, is synced and is then renamed over an older "~" file: a failed copy never leaves a
// half backup, and the older backup stays until the new one is whole. A missing file is
// not an error: nothing is done and true is returned. False, with error saying what
// failed, when the path is not a file or the copy cannot be made; the project file itself
// is never changed.
bool KeepPreviousVersion(const std::string& projectPath, std::string& error);

}  // namespace pagestead
