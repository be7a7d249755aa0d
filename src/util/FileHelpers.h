#pragma once

#include "util/ErrorLog.h"

#include "util/MessageService.h"

#include <cstdint>
#include <string>

namespace pagestead {

// Every path is given in its stored form ("\" or "/" as separators, see PathHelpers.h)
// and converted to a native path before the disk is touched. Failures that these helpers
// log go to the error log with a number in the numbering the log uses (53 file not found,
// 76 path not found, 70 permission denied, 61 disk full, 75 any other path or file access
// error) and the system's description.

// True when path names a regular file that can be opened for reading.
bool FileExists(const std::string& path);

// Creates every missing folder of the absolute path; folders that exist are fine. On
// failure (a blank or relative path, a component that is a file, no permission) shows the
// path, "\r\r", text 10, "\r\r" and the reason with the warning icon, logs "CreatePath: "
// and the path with the error, gives the error in error (when not null) and returns false.
// The process's current folder is never changed.
bool CreatePath(const std::string& path, MessageService& messages, ErrorInfo* error = nullptr);

// Copies src to dest with dest's file name lowered (its folders keep their case), unless
// a file is already there with the same length and the same modification time (compared
// to the second). The copy gets src's modification time, so a second call copies nothing.
// True in both cases. On failure logs "FileCopyEx: " + src + " -> " + dest, sets message
// to the error number, ": " and the description, and returns false; message is left as it
// was on success.
bool FileCopyEx(const std::string& src, const std::string& dest, std::string& message);

// Renames the file to its lower-case file name (the folders keep their case), replacing a
// file already there under that name. A failure is logged as "NameLCaseFile: " + path.
void NameLCaseFile(const std::string& path);

// The whole file as bytes. False, with error saying why, when it cannot be read or holds
// more than maxSize bytes. Nothing is logged.
bool ReadFileBytes(const std::string& path, std::string& bytes, ErrorInfo& error, std::uintmax_t maxSize = UINTMAX_MAX);

// A file that can be read but holds no picture the loader understands: 481 "Invalid picture".
ErrorInfo InvalidPictureError();
// Why a picture file did not load: the file cannot be read (missing, a folder, no
// permission: that error), or InvalidPictureError. Only asked after a failed load.
ErrorInfo PictureLoadFailure(const std::string& path);

// The message of a file that could not be used: the path, two carriage returns, text 12,
// the error's number and its description in brackets, and a full stop.
std::string FileErrorText(const std::string& path, const ErrorInfo& error);

// The whole Windows-1252 text file as UTF-8. Lines end with CR LF or LF; in the result
// every line ends with CR LF except the last, so a file written by WriteFileFromString
// reads back as the text that was written. A missing file logs "ReadStringFromFile: " +
// path with number 10000, any other failure the same context with its error; both give "".
std::string ReadStringFromFile(const std::string& path);

// Creates or empties the file and writes the text in Windows-1252 followed by CR LF.
// A character the code page cannot hold is written as "?". On failure logs
// "WriteFileFromString" and returns false.
bool WriteFileFromString(const std::string& path, const std::string& text);

// Deletes the file; false when it did not exist, is not a file, or could not be deleted.
bool DeleteFile(const std::string& path);

// When the folder exists, deletes it with everything in it, without asking. With recycle
// true it is moved into the user's trash ($XDG_DATA_HOME/Trash, by default
// ~/.local/share/Trash, with its .trashinfo record) and deleted when that is not possible
// (for example when it lies on another file system). The root folder is never deleted.
// Failures are passed over.
void DeleteFolder(const std::string& path, bool recycle);

// True when the file does not exist or is writable, or when the owner's write permission
// could be added and the file is writable then; false when it stays read-only. A file
// counts as read-only when its owner has no write permission or this process may not
// write it.
bool ClearReadOnly(const std::string& path);

// Adds to count the number of files (everything but folders) in folder and all its
// subfolders. Symbolic links to folders are counted as files, not followed; entries that
// cannot be read are passed over.
void CountFiles(const std::string& folder, int& count);

}  // namespace pagestead
