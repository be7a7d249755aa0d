#pragma once

#include <atomic>
#include <functional>
#include <iosfwd>
#include <string>

namespace pagestead {
class PictureConverter;
class TextMeasurer;
}  // namespace pagestead

namespace pagestead::cli {

// Exit codes of pagestead-cli.
inline constexpr int EXIT_DONE = 0;
inline constexpr int EXIT_FAILED = 1;  // a message on the error stream says why
inline constexpr int EXIT_BAD_ARGUMENTS = 2;

// The sub-commands. Each returns its exit code; every failure writes one line to err,
// "pagestead-cli: cannot <do what> <file>: <reason>". File names are taken as given
// (either separator is accepted).

// The project, whatever its format, as JSON on out.
int Info(const std::string& projectFile, std::ostream& out, std::ostream& err);

// Reads a project of any format and saves it in the current format.
int Convert(const std::string& inFile, const std::string& outFile, std::ostream& err);

// Makes a project file from the JSON form. Refuses a project with characters that the
// project file cannot store (Windows-1252), naming the fields that hold them.
int Import(const std::string& jsonFile, const std::string& projectFile, std::ostream& err);

// Writes the project's JSON form, as Info prints it, to a file.
int Export(const std::string& projectFile, const std::string& jsonFile, std::ostream& err);

// Generates the site of the project into outFolder (the stored export folder when empty),
// only the page pageKey when it is not empty. Progress goes to err: a bar when err is a
// terminal, otherwise one line per step, the percentage, a tab and the message.
int Build(const std::string& projectFile, const std::string& outFolder, const std::string& pageKey,
          TextMeasurer& measurer, PictureConverter& converter, std::ostream& err, bool terminal);

}  // namespace pagestead::cli

namespace pagestead::cli {

// Uploads the project's export folder to its server (FTPAddress, FTPLogin, FTPFolder). The
// password is the one the project saved; when it holds none, askPassword is called for it.
// Progress and messages go to err as Build's do; on a terminal a failed file asks Abort,
// Retry or Ignore there, elsewhere it aborts. Setting interrupted aborts the upload: no
// further file is sent. caFile adds trusted certificates for ftps:// (empty: the system's).
int Upload(const std::string& projectFile, const std::function<std::string()>& askPassword, const std::string& caFile,
           const std::atomic<bool>& interrupted, std::ostream& err, bool terminal);

// The Test button: the test build (only the page pageKey when given) into "Temp" of the
// program folder, then that page (else "index.html") opened in the desktop's browser. The
// page's path is printed on out; when no browser starts, err says so and the exit code is
// EXIT_FAILED.
int Preview(const std::string& projectFile, const std::string& pageKey, TextMeasurer& measurer,
            PictureConverter& converter, std::ostream& out, std::ostream& err, bool terminal);

}  // namespace pagestead::cli
