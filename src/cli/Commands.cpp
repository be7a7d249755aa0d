#include "cli/Commands.h"

#include "cli/JsonProject.h"
#include "document/classSite.h"
#include "objects/frmClass.h"
#include "util/AtomicSave.h"
#include "util/FileHelpers.h"
#include "util/PathHelpers.h"
#include "util/TextHelpers.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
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

namespace {

// Messages of a build go to the error stream as lines of their own, after the bar.
class BuildMessages final : public MessageService {
public:
    BuildMessages(std::ostream& err, bool terminal) : m_err(err), m_terminal(terminal) {}
    Answer Show(const std::string& text, Icon, Buttons buttons) override
    {
        std::string line = ReplaceText(ReplaceText(text, "\r\r", ": "), "\r\n", " ");
        m_err << (m_terminal ? "\r\x1b[K" : "") << "pagestead-cli: " << line << '\n';
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
    }

private:
    std::ostream& m_err;
    bool m_terminal;
};

void ShowProgress(std::ostream& err, bool terminal, const std::string& message, int percent)
{
    if (!terminal) {
        if (!message.empty())
            err << percent << '\t' << message << '\n';
        return;
    }
    if (message.empty()) {
        err << "\r\x1b[K";
        return;
    }
    constexpr int WIDTH = 30;
    const int filled = WIDTH * std::clamp(percent, 0, 100) / 100;
    err << "\r\x1b[K[" << std::string(static_cast<std::size_t>(filled), '#')
        << std::string(static_cast<std::size_t>(WIDTH - filled), ' ') << "] " << percent << "% " << message
        << std::flush;
}

}  // namespace

int Build(const std::string& projectFile, const std::string& outFolder, const std::string& pageKey,
          TextMeasurer& measurer, PictureConverter& converter, std::ostream& err, bool terminal)
{
    classSite site;
    if (!LoadProject(projectFile, site, err))
        return EXIT_FAILED;
    if (!outFolder.empty())
        site.SetExportFolder(std::filesystem::absolute(NativePath(outFolder)).lexically_normal().string());
    if (!pageKey.empty() && pageKey != site.HomePage.Key && !site.PageExist(pageKey))
        return Fail(err, "build", projectFile, "it has no page with the key '" + pageKey + "'");
    BuildMessages messages(err, terminal);
    site.SetHelper(std::make_shared<frmClass>(measurer, converter, messages));
    site.OnBuildStatus([&](const std::string& message, int percent) { ShowProgress(err, terminal, message, percent); });
    if (!site.Build_All(pageKey))
        return Fail(err, "build", projectFile, "the site could not be generated into " + site.ExportFolder());
    return EXIT_DONE;
}

}  // namespace pagestead::cli
