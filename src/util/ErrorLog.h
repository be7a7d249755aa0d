#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pagestead {

// An error as the log records it: a number and its description. Number 0 means no
// error; a log line for it is the context alone.
struct ErrorInfo {
    std::int32_t number = 0;
    std::string description;
};

// Error numbers the program uses of its own.
inline constexpr std::int32_t ERR_INVALID_FORMAT = 10000;  // "Invalid file format"; also a missing file
inline constexpr std::int32_t ERR_PAST_END = 62;           // a read past the end of the file
inline constexpr std::int32_t ERR_CORRUPT = 10001;         // a count or value no valid file holds
inline constexpr std::int32_t ERR_OBJECT_NOT_SET = 91;     // an object kind with no class
inline constexpr std::int32_t ERR_DUPLICATE_KEY = 457;     // a key already in its list
inline constexpr std::int32_t ERR_NO_OLDER_RECORD = 438;   // a kind with no reader for the older formats
inline constexpr std::int32_t ERR_FILE_ACCESS = 75;        // path or file access error
inline constexpr std::int32_t ERR_FILE_NOT_FOUND = 53;
inline constexpr std::int32_t ERR_DISK_FULL = 61;
inline constexpr std::int32_t ERR_TOO_MANY_FILES = 67;
inline constexpr std::int32_t ERR_PERMISSION_DENIED = 70;
inline constexpr std::int32_t ERR_PATH_NOT_FOUND = 76;

// Writes one line to "VaError.log" in the program folder, ended by CR LF: the context,
// then, when the number is not 0, ": ", the number, " (", the description and ")." A
// control character of the context or the description (a line break of a server's reply,
// an escape in a file name) is written as a visible escape (PrintableText), so every
// record stays one line and reading the log never drives a terminal. With
// append false the log is emptied first (the program starts a new log at every start).
// A log that cannot be written is passed over: logging never fails its caller.
void WriteErrorLog(std::string_view context, const ErrorInfo& error = {}, bool append = true);

// The line WriteErrorLog writes, without its CR LF.
std::string FormatErrorLogLine(std::string_view context, const ErrorInfo& error);

}  // namespace pagestead
