#pragma once

#include <filesystem>

namespace pagestead {

// The folder that holds the executable: the error log, the settings files, "Models",
// "Res" and "Temp" live there. Found from /proc/self/exe unless set.
const std::filesystem::path& ProgramFolder();

// Tests and tools point the program folder elsewhere.
void SetProgramFolder(const std::filesystem::path& folder);

// The user's home folder ($HOME, else the password database's entry).
std::filesystem::path HomeFolder();

}  // namespace pagestead
