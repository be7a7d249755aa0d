#include "cli/Commands.h"

#include "cli/JsonProject.h"
#include "document/classSite.h"
#include "util/AtomicSave.h"
#include "util/PathHelpers.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <span>
#include <sstream>
#include <system_error>

namespace pagestead::cli {
namespace {

// Neither a project file nor its JSON form comes near this; a larger file is refused
// before it is read.
constexpr std::uintmax_t MAX_FILE_SIZE = 256u << 20;

int Fail(std::ostream& err, const std::string& what, const std::string& file, const std::string& reason)
{
    err << "pagestead-cli: cannot " << what << " " << file << ": " << reason << '\n';
    return EXIT_FAILED;
}

bool ReadWholeFile(const std::string& file, std::string& bytes, std::string& reason)
{
    const auto path = NativePath(file);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        reason = "it is a folder";
        return false;
    }
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size > MAX_FILE_SIZE) {
        reason = "it is too large (" + std::to_string(size) + " bytes)";
        return false;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = errno != 0 ? std::generic_category().message(errno) : "it cannot be opened";
        return false;
    }
    // Read as a stream, so that a pipe serves as well as a file.
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        reason = "it cannot be read";
        return false;
    }
    bytes = std::move(content).str();
    return true;
}

bool LoadProject(const std::string& file, classSite& site, std::ostream& err)
{
    std::string bytes;
    std::string reason;
    if (!ReadWholeFile(file, bytes, reason)) {
        Fail(err, "load", file, reason);
        return false;
    }
    ErrorInfo error;
    const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!site.FromBytes(data, &error)) {
        Fail(err, "load", file, error.description);
        return false;
    }
    return true;
}

// What classSite::Save does, with the reason of a failure for the message instead of the
// error log, and never with a character replaced.
bool SaveProject(const classSite& site, const std::string& file, std::ostream& err)
{
    if (const auto lossy = site.LossyFields(); !lossy.empty()) {
        std::string fields;
        for (const auto& field : lossy)
            fields += (fields.empty() ? "" : "; ") + field;
        Fail(err, "save", file,
             "characters that the project file's code page (Windows-1252) cannot store are in " + fields);
        return false;
    }
    ErrorInfo error;
    const std::string bytes = site.ToBytes(&error);
    if (error.number == 0)
        SaveFileAtomically(NativePath(file), bytes, error);
    if (error.number != 0) {
        Fail(err, "save", file, error.description);
        return false;
    }
    return true;
}

}  // namespace

int Info(const std::string& projectFile, std::ostream& out, std::ostream& err)
{
    classSite site;
    if (!LoadProject(projectFile, site, err))
        return EXIT_FAILED;
    out << SiteToJsonText(site);
    out.flush();
    return out ? EXIT_DONE : Fail(err, "print", projectFile, "standard output cannot be written");
}

int Convert(const std::string& inFile, const std::string& outFile, std::ostream& err)
{
    classSite site;
    if (!LoadProject(inFile, site, err) || !SaveProject(site, outFile, err))
        return EXIT_FAILED;
    return EXIT_DONE;
}

int Import(const std::string& jsonFile, const std::string& projectFile, std::ostream& err)
{
    std::string text;
    std::string reason;
    if (!ReadWholeFile(jsonFile, text, reason))
        return Fail(err, "import", jsonFile, reason);
    classSite site;
    if (!SiteFromJsonText(text, site, reason))
        return Fail(err, "import", jsonFile, reason);
    return SaveProject(site, projectFile, err) ? EXIT_DONE : EXIT_FAILED;
}

int Export(const std::string& projectFile, const std::string& jsonFile, std::ostream& err)
{
    classSite site;
    if (!LoadProject(projectFile, site, err))
        return EXIT_FAILED;
    ErrorInfo error;
    if (!SaveFileAtomically(NativePath(jsonFile), SiteToJsonText(site), error))
        return Fail(err, "write", jsonFile, error.description);
    return EXIT_DONE;
}

}  // namespace pagestead::cli
