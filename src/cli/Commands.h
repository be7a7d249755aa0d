#pragma once

#include <iosfwd>
#include <string>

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

}  // namespace pagestead::cli
