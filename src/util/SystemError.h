#pragma once

#include "util/ErrorLog.h"

#include <string_view>
#include <system_error>

namespace pagestead {

// A failure of the operating system as an error of the log, numbered as the Windows
// program numbers file errors (53 file not found, 61 disk full, 67 too many files,
// 70 permission denied, 76 path not found, 75 any other), with the system's description.
ErrorInfo ErrorFromCode(std::error_code ec);
ErrorInfo ErrorFromErrno();

// Writes every byte to the file descriptor, going on after interruptions; false (errno
// set) on failure.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace pagestead
