#include "document/StoredPaths.h"

#include "document/classSite.h"
#include "objects/classObjBrowser.h"
#include "objects/classObjFlash.h"
#include "objects/classObjImage.h"
#include "objects/classObjSlideShow.h"
#include "objects/classObjText.h"
#include "objects/classObjVideo.h"
#include "table/classObjTable.h"
#include "util/AtomicSave.h"
#include "util/PathHelpers.h"
#include "util/TextHelpers.h"

#include <cstdint>
#include <span>

namespace pagestead {
namespace {

namespace fs = std::filesystem;

using Visit = std::function<void(std::string& path)>;

// Fields are assigned only when visit changed them, so that a visitor that only reads can
// walk a document that must not change.
void VisitField(std::string& field, const Visit& visit)
{
    std::string path = field;
    visit(path);
    if (path != field)
        field = std::move(path);
}

// A link that opens a local file keeps the file's path in the first field of its Data:
// path|window mode|width|height|scroll bars.
void VisitLink(classLink& link, const Visit& visit)
{
    constexpr std::int32_t LOCAL_FILE = 3;
    if (link.Action != LOCAL_FILE)
        return;
    const std::size_t bar = link.Data.find('|');
    std::string path = link.Data.substr(0, bar);
    const std::string before = path;
    visit(path);
    if (path != before)
        link.Data = path + (bar == std::string::npos ? std::string() : link.Data.substr(bar));
}

void VisitLinks(std::vector<classLink>& links, const Visit& visit)
{
    for (auto& link : links)
        VisitLink(link, visit);
}

// The object's class is the one its kind code names (the page's factory made it).
template <class T>
T* As(PageObject& object)
{
    return object.ObjType() == T::KIND_CODE ? dynamic_cast<T*>(&object) : nullptr;
}

void VisitObject(PageObject& object, const Visit& visit)
{
    if (auto* text = As<classObjText>(object)) {
        VisitLinks(text->Links, visit);
    } else if (auto* image = As<classObjImage>(object)) {
        VisitField(image->FileName, visit);
        VisitLink(image->Link, visit);
    } else if (auto* flash = As<classObjFlash>(object)) {
        VisitField(flash->FileName, visit);
    } else if (auto* video = As<classObjVideo>(object)) {
        VisitField(video->FileName, visit);
    } else if (auto* table = As<classObjTable>(object)) {
        VisitLinks(table->Links, visit);
    } else if (auto* browser = As<classObjBrowser>(object)) {
        for (auto& item : browser->ListItem) {
            VisitField(item.FileName, visit);
            VisitLink(item.Link, visit);
        }
    } else if (auto* show = As<classObjSlideShow>(object)) {
        for (auto& picture : show->Images)
            VisitField(picture, visit);
    }
}

void VisitPage(classPage& page, const Visit& visit)
{
    for (auto& object : page.Objects)
        VisitObject(object, visit);
}

// The folder without a trailing separator, so that paths below it compare by components.
fs::path WithoutTrailingSeparator(const fs::path& folder)
{
    fs::path normal = folder.lexically_normal();
    if (!normal.has_filename() && normal.has_relative_path())
        normal = normal.parent_path();
    return normal;
}

// The path relative to folder, with "/", when it names an entry below folder; empty
// otherwise.
std::string RelativeBelow(const fs::path& path, const fs::path& folder)
{
    const fs::path relative = path.lexically_relative(folder);
    if (relative.empty() || *relative.begin() == "." || *relative.begin() == "..")
        return {};
    std::string text = relative.generic_string();
    return IsRelativeStoredPath(text) ? text : std::string();
}

}  // namespace

void ForEachStoredPath(classSite& site, const std::function<void(std::string& path)>& visit)
{
    VisitField(site.Icon, visit);
    VisitField(site.Custom.BodyImage, visit);
    VisitField(site.Custom.TopImage, visit);
    VisitField(site.Custom.MenuImage, visit);
    VisitField(site.Custom.MainImage, visit);
    VisitField(site.Custom.BottomImage, visit);
    VisitPage(site.HomePage, visit);
    for (auto& page : site.Pages)
        VisitPage(page, visit);
}

void ForEachStoredPath(const classSite& site, const std::function<void(const std::string& path)>& visit)
{
    // The walk assigns a field only when its visitor changed it, which this one cannot.
    ForEachStoredPath(const_cast<classSite&>(site), [&visit](std::string& path) { visit(path); });
}

bool IsRelativeStoredPath(std::string_view path)
{
    const std::string trimmed = Trim(path);
    if (trimmed.empty() || trimmed[0] == '/' || trimmed[0] == '\\')
        return false;
    const std::string_view first = std::string_view(trimmed).substr(0, trimmed.find_first_of("/\\"));
    return first.find(':') == std::string_view::npos;
}

fs::path ProjectFolderOf(const fs::path& projectFile)
{
    fs::path target;
    if (ErrorInfo ignored; !ResolveSaveTarget(projectFile, target, ignored))
        target = projectFile;
    std::error_code ec;
    const fs::path folder = fs::absolute(target, ec).parent_path();
    const fs::path resolved = fs::weakly_canonical(folder, ec);
    return WithoutTrailingSeparator(ec ? folder : resolved);
}

std::string StoredPathForm(const std::string& path, const fs::path& projectFolder)
{
    const fs::path native = NativePath(path).lexically_normal();
    if (!native.is_absolute() || !native.has_filename())
        return path;
    const fs::path folder = WithoutTrailingSeparator(projectFolder);
    if (std::string relative = RelativeBelow(native, folder); !relative.empty())
        return relative;
    // The file's folder may be reached through a link to the project's folder.
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(native.parent_path(), ec);
    if (!ec) {
        if (std::string relative = RelativeBelow(resolved / native.filename(), folder); !relative.empty())
            return relative;
    }
    return path;
}

std::string ResolvedStoredPath(const std::string& path, const fs::path& projectFolder)
{
    if (!IsRelativeStoredPath(path))
        return path;
    return (WithoutTrailingSeparator(projectFolder) / NativePath(path)).lexically_normal().string();
}

void StorePathsFor(classSite& site, const fs::path& projectFolder)
{
    ForEachStoredPath(site, [&projectFolder](std::string& path) { path = StoredPathForm(path, projectFolder); });
}

void ResolveStoredPaths(classSite& site, const fs::path& projectFolder)
{
    ForEachStoredPath(site, [&projectFolder](std::string& path) { path = ResolvedStoredPath(path, projectFolder); });
}

std::string ProjectBytesFor(const classSite& site, const fs::path& projectFolder, ErrorInfo& error)
{
    bool changes = false;
    ForEachStoredPath(
        site, [&](const std::string& path) { changes = changes || StoredPathForm(path, projectFolder) != path; });
    std::string bytes = site.ToBytes(&error);
    if (!changes || error.number != 0)
        return bytes;
    // The document itself stays as it is (a save does not change it): its copy, read
    // back from the bytes, takes the stored forms. A copy that does not read back keeps
    // the absolute paths, which work as well from this computer.
    classSite copy;
    if (!copy.FromBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
        return bytes;
    StorePathsFor(copy, projectFolder);
    ErrorInfo copyError;
    std::string stored = copy.ToBytes(&copyError);
    return copyError.number == 0 ? stored : bytes;
}

}  // namespace pagestead
