#include "cli/Commands.h"

#include "cli/JsonProject.h"
#include "document/classSite.h"
#include "util/AtomicSave.h"
#include "util/FileHelpers.h"
#include "util/PathHelpers.h"

#include <cstdint>
#include <ostream>

namespace pagestead::cli {
namespace {

// No project's JSON form comes near this; a larger file is refused before it is read.
constexpr std::uintmax_t MAX_JSON_SIZE = 256u << 20;

int Fail(std::ostream& err, const std::string& what, const std::string& file, const std::string& reason)
{
    err << "pagestead-cli: cannot " << what << " " << file << ": " << reason << '\n';
    return EXIT_FAILED;
}

bool LoadProject(const std::string& file, classSite& site, std::ostream& err)
{
    ErrorInfo error;
    if (!site.Load(file, &error)) {
        Fail(err, "load", file, error.description);
        return false;
    }
    return true;
}

// Never saves a character replaced: a text Windows-1252 cannot hold is refused.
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
    if (!site.Save(file, &error)) {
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
    if (ErrorInfo error; !ReadFileBytes(jsonFile, text, error, MAX_JSON_SIZE))
        return Fail(err, "import", jsonFile, error.description);
    std::string reason;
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
