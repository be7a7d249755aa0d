// Generating the whole site: folders, style sheet, menu scripts, pages and the template's
// pictures, with the progress reported through BuildStatus.
#include "document/classSite.h"
#include "generator/MenuScripts.h"
#include "generator/Templates.h"
#include "objects/FlashMarkup.h"
#include "objects/frmClass.h"
#include "util/FileHelpers.h"
#include "util/PathHelpers.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace pagestead {
namespace {

// The template's pictures, in name order so that every build does the same. Only regular
// files: a link in a template folder is not followed.
std::vector<std::filesystem::path> TemplatePictures(const std::string& templateFolder)
{
    std::vector<std::filesystem::path> files;
    // Having no template folder gives no pictures, rather than a listing of "/images" from the
    // current folder.
    if (templateFolder.empty())
        return files;
    std::error_code ec;
    // The error_code overloads end the listing at the first error instead of throwing, so an
    // unreadable folder yields the pictures found up to that point.
    for (std::filesystem::directory_iterator it(NativePath(templateFolder + "/images"), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file(ec) && !it->is_symlink(ec))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

void classSite::MeasureAhead(bool withHomePage, const std::function<bool(const classPage&)>& builds)
{
    std::vector<TextMeasurer::Job> jobs;
    if (withHomePage)
        HomePage.AddMeasureJobs(*this, jobs);
    // Build_All passes the same predicate its page loop uses, so the texts measured are those of
    // exactly the pages that get written.
    for (const auto& page : Pages) {
        if (builds(page))
            page.AddMeasureJobs(*this, jobs);
    }
    // Helper() is dereferenced without a check; Build_All calls this only after it has found a
    // helper.
    Helper()->Measurer().MeasureAhead(std::move(jobs));
}

bool classSite::Build_All(const std::string& sPageKeyToBuild)
{
    frmClass* helper = Helper();
    if (!helper) {
        WriteErrorLog("Site.Build_All", {ERR_OBJECT_NOT_SET, "No helper is attached to the document"});
        return false;
    }
    const std::string folder = ExportFolder();
    OutputFolder& output = helper->BeginBuild(folder);
    // Every return after BeginBuild goes through finish, so EndBuild runs and the empty status
    // ends the progress; a failure recorded by the output folder turns a success into false.
    const auto finish = [this, helper, &output](bool result) {
        result = result && !output.Failed();
        helper->EndBuild();
        RaiseBuildStatus("", 0);
        return result;
    };

    RaiseBuildStatus(LoadText(5000), 0);
    if (ErrorInfo error; !CreatePath(folder, helper->Messages(), &error)) {
        helper->ReportFailure(folder, error);
        return finish(false);
    }
    if (!output.CreateFolder({"images"}) || !output.CreateFolder({"res"}))
        return finish(false);
    const std::string templateText = ReadTemplate(*this);
    if (output.Failed())
        return finish(false);
    // An empty template ends the build with a warning. The reported path is ModelPath when
    // TemplateFolder rejected it, and otherwise the template's index.html.
    if (templateText.empty()) {
        helper->Messages().Show(LoadText(5), MessageService::Icon::Warning);
        const std::string templateFolder = TemplateFolder(*this);
        helper->ReportFailure(
            templateFolder.empty() ? ModelPath : templateFolder + "/index.html",
            {ERR_INVALID_FORMAT,
             templateFolder.empty() ? LoadText(5) + " The template does not lie in the models folder." : LoadText(5)});
        return finish(false);
    }

    if (!output.WriteText({"res", "main.css"}, MainCss(*this)))
        return finish(false);
    const std::string menu = BuildMenu(*this);
    if (output.Failed())
        return finish(false);

    const bool wholeSite = sPageKeyToBuild.empty();
    // Building one page also rebuilds the home page when the requested key is the home page's key;
    // menu levels are never written, since builds requires Child.
    const bool buildsHome = wholeSite || SameKey(sPageKeyToBuild, HomePage.Key);
    const auto builds = [&](const classPage& page) {
        return page.Child && (wholeSite || SameKey(sPageKeyToBuild, page.Key));
    };
    MeasureAhead(buildsHome, builds);

    const auto n = static_cast<double>(Pages.size());
    // Progress is shared between the home page and the n pages: with 3 pages the home page shows
    // nearbyint(90 / 4) = 22, and page i shows 100 * (i + 1) / 4, that is 25, 50 and 75.
    const auto percent = [n](double share) { return static_cast<int>(std::nearbyint(share / (n + 1))); };
    if (buildsHome) {
        RaiseBuildStatus(LoadText(5002) + " " + HomePage.Title, percent(90));
        if (!WritePage(*this, HomePage, templateText, menu, true))
            return finish(false);
    }
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        classPage& page = Pages[i];
        if (builds(page) && !WritePage(*this, page, templateText, menu, false))
            return finish(false);
        // The status advances for every entry, including those the predicate skipped, so a
        // single-page build still reaches the end.
        RaiseBuildStatus(LoadText(5002) + " " + page.Title, percent(100.0 * static_cast<double>(i + 1)));
    }

    RaiseBuildStatus(LoadText(5003), 95);
    for (const auto& picture : TemplatePictures(TemplateFolder(*this))) {
        const std::string name = picture.filename().string();
        // Each template picture with the swf extension also writes the Flash title settings, once
        // per such picture.
        if (GetFileExtension(name) == "swf")
            WriteFlashTitleIni(output, Title, FlashTitleLine::TemplatePictures);
        ErrorInfo error;
        // A picture that cannot be copied only gives a warning, unless the output folder itself
        // has failed, which ends the build.
        if (!output.CopyFile(picture.string(), {"images", LowerCase(name)}, error) && !output.Failed())
            helper->Warn("", "template", picture.string(), error);
        if (output.Failed())
            return finish(false);
    }
    // This flag is cleared only after a successful build, so after a failed one the next preview
    // still regenerates every object.
    WidthChanged = false;
    return finish(true);
}

}  // namespace pagestead
