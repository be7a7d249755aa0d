// Generating the whole site: folders, style sheet, menu scripts, pages and the template's
// pictures, with the progress reported through BuildStatus.
#include "document/classSite.h"
#include "generator/MenuScripts.h"
#include "generator/Templates.h"
#include "objects/frmClass.h"
#include "util/FileHelpers.h"
#include "util/PathHelpers.h"
#include "util/Texts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace pagestead {
namespace {

// The template's pictures, in name order so that every build does the same.
std::vector<std::filesystem::path> TemplatePictures(const std::string& templateFolder)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(NativePath(templateFolder + "/images"), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file(ec))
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
    for (const auto& page : Pages) {
        if (builds(page))
            page.AddMeasureJobs(*this, jobs);
    }
    Helper()->Measurer().MeasureAhead(std::move(jobs));
}

bool classSite::Build_All(const std::string& sPageKeyToBuild)
{
    frmClass* helper = Helper();
    if (!helper) {
        WriteErrorLog("Site.Build_All", {ERR_OBJECT_NOT_SET, "No helper is attached to the document"});
        return false;
    }
    const auto finish = [this](bool result) {
        RaiseBuildStatus("", 0);
        return result;
    };

    RaiseBuildStatus(LoadText(5000), 0);
    const std::string folder = ExportFolder();
    for (const std::string& path : {folder, folder + "/images", folder + "/res"}) {
        if (!CreatePath(path, helper->Messages()))
            return finish(false);
    }
    const std::string templateText = ReadTemplate(*this);
    if (templateText.empty()) {
        helper->Messages().Show(LoadText(5), MessageService::Icon::Warning);
        return finish(false);
    }

    WriteFileFromString(folder + "/res/main.css", MainCss(*this));
    const std::string menu = BuildMenu(*this);

    const bool wholeSite = sPageKeyToBuild.empty();
    const bool buildsHome = wholeSite || sPageKeyToBuild == HomePage.Key;
    const auto builds = [&](const classPage& page) { return page.Child && (wholeSite || sPageKeyToBuild == page.Key); };
    MeasureAhead(buildsHome, builds);

    const auto n = static_cast<double>(Pages.size());
    const auto percent = [n](double share) { return static_cast<int>(std::nearbyint(share / (n + 1))); };
    if (buildsHome) {
        RaiseBuildStatus(LoadText(5002) + " " + HomePage.Title, percent(90));
        WritePage(*this, HomePage, templateText, menu, true);
    }
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        classPage& page = Pages[i];
        if (builds(page))
            WritePage(*this, page, templateText, menu, false);
        RaiseBuildStatus(LoadText(5002) + " " + page.Title, percent(100.0 * static_cast<double>(i + 1)));
    }

    RaiseBuildStatus(LoadText(5003), 95);
    for (const auto& picture : TemplatePictures(TemplateFolder(*this))) {
        const std::string name = picture.filename().string();
        if (GetFileExtension(name) == "swf")
            WriteFileFromString(folder + "/images/vaswfst.ini", "va_st= " + Title);
        std::string message;
        FileCopyEx(picture.string(), folder + "/images/" + name, message);
    }
    WidthChanged = false;
    return finish(true);
}

}  // namespace pagestead
