#pragma once

#include "util/ErrorLog.h"
#include "util/MessageService.h"

#include <string>
#include <vector>

namespace pagestead {

// A path below an output folder, given as its names: every part is one file or folder
// name. A part that is empty, ".", "..", or holds "/", "\" or a NUL is refused, so no
// path made of parts can lead out of the folder.
using SitePath = std::vector<std::string>;

// The folder a site is generated into, and the only way a build writes into it.
//
// - Every path is confined: its parts are checked (see SitePath) and its folders are
//   opened one by one without following symbolic links. A symbolic link found where a
//   folder of the site belongs is replaced by a real folder; one found where a file
//   belongs is replaced by the file. Nothing outside the folder is written or removed.
// - Every file is written to a temporary name in its own folder and renamed over the old
//   one, so a failed write leaves the earlier file whole. Nothing is synced to the disk:
//   the rename is what keeps a page whole.
// - Every write is checked. The first failure is kept with the file's path and the
//   system's reason, logged, and ends the writing: every later call does nothing and
//   answers false, so a build stops early.
// The root itself is the user's folder: it is opened as it is (through a link, when it
// is one) and created with its parents when it is missing.
class OutputFolder {
public:
    // root is an absolute folder; messages shows text 10 when a folder cannot be made.
    OutputFolder(std::string root, MessageService& messages);
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    const std::string& Root() const { return m_root; }

    // The path on disk of a path of the folder, as messages and log lines show it: the
    // root, "/" and the parts joined by "/", a NUL shown as "\0".
    std::string DiskPath(const SitePath& path) const;

    // Makes the folder and the folders above it. A failure shows the folder, "\r\r", text
    // 10 "Error creating folder.", "\r\r" and the reason.
    bool CreateFolder(const SitePath& folder);

    // Writes the text in Windows-1252 followed by CR LF, as WriteFileFromString does.
    bool WriteText(const SitePath& file, const std::string& text);

    // Copies the file at source (a stored path, read as it is) to file, unless a regular
    // file is already there with the same length and modification time (to the second);
    // the copy gets the source's modification time. True when the file is in place.
    // False either because the source cannot be read, with sourceError saying why (the
    // build goes on: Failed() stays false), or because the copy cannot be written (a
    // failure of the folder). Both are logged as "FileCopyEx: " + source + " -> " + path.
    bool CopyFile(const std::string& source, const SitePath& file, ErrorInfo& sourceError);

    // For a file that another component writes by its path (the picture converter, the
    // menu record): makes the file's folders and gives the temporary path to write to,
    // beside the file; "" after a failure. Commit then renames it over the file, or, when
    // the writer says it failed (written false), removes it and fails with reason (when
    // reason has no number, the folder finds out why by trying to write there itself).
    std::string TemporaryPath(const SitePath& file);
    bool Commit(const SitePath& file, bool written, const ErrorInfo& reason = {});

    // The first failure: the path it is about and the system's reason.
    bool Failed() const { return m_failed; }
    const std::string& FailedPath() const { return m_failedPath; }
    const ErrorInfo& Failure() const { return m_failure; }

    // The temporary name that file gets in its folder while it is written.
    static std::string TemporaryName(const std::string& name);

private:
    // Opens the root, creating it when missing; -1 after a failure.
    int RootFd();
    // Opens the folder made of the first count parts of path (the root for 0), creating
    // the missing folders and replacing symbolic links by folders; -1 after a failure,
    // which is recorded.
    int OpenFolder(const SitePath& path, std::size_t count);
    // Checks every part of path; records the failure when one is refused.
    bool CheckParts(const SitePath& path);
    // Checks the parts of a file's path and opens the folder it goes into; -1 after a
    // failure, which is recorded.
    int OpenFileFolder(const SitePath& file);
    bool WriteBytes(const SitePath& file, const std::string& bytes);
    bool Fail(const std::string& path, const ErrorInfo& error);

    std::string m_root;
    MessageService& m_messages;
    int m_rootFd = -1;
    bool m_failed = false;
    std::string m_failedPath;
    ErrorInfo m_failure;
};

}  // namespace pagestead
