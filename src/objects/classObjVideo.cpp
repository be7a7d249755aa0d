/*
 * Saves and loads a video object's settings and writes its EMBED tag after copying the file into
 * the site's images folder. Whether the file counts as a sound depends only on its extension. That
 * decides the player's height, and for a sound without controls it also hides the player.
 */
#include "objects/classObjVideo.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "objects/classObjImage.h"
#include "util/FileHelpers.h"
#include "util/PathHelpers.h"

namespace pagestead {

namespace {

// The height in pixels of the player's control bar, all a sound shows.
constexpr int CONTROL_BAR_HEIGHT = 45;

const char* TrueFalse(bool value)
{
    return value ? "true" : "false";
}

}  // namespace

void classObjVideo::PutFields(RecordWriter& f) const
{
    // GetFields reads these five fields in this same order; a change to one needs the same change
    // in the other.
    f.Boolean(DoLoop);
    f.Boolean(ShowControls);
    f.Text(FileName, "FileName");
    f.Integer(Width);
    f.Integer(Height);
}

void classObjVideo::GetFields(RecordReader& f)
{
    f.Boolean(DoLoop, "DoLoop");
    f.Boolean(ShowControls, "ShowControls");
    f.Text(FileName, "FileName");
    f.Integer(Width, "Width");
    f.Integer(Height, "Height");
}

bool classObjVideo::IsSound() const
{
    const std::string extension = GetFileExtension(CleanFileName(FileName));
    return extension == "wav" || extension == "mp3" || extension == "wma" || extension == "mid";
}

int classObjVideo::PlayerHeight() const
{
    if (!IsSound())
        return Height;
    // A sound ignores Height entirely.
    return ShowControls ? CONTROL_BAR_HEIGHT : 0;
}

bool classObjVideo::BuildHTML(const classSite& oSite, const classPage& oPage)
{
    if (FileName.empty()) {
        HTMLCode.clear();
        return false;
    }
    // Height_Content is set before the copy, so it holds the player height even when the copy
    // fails.
    const int height = PlayerHeight();
    Height_Content = static_cast<std::int16_t>(height);
    const std::string name = CleanFileName(FileName);
    std::string message;
    if (!CopyIntoSiteImages(oSite, oPage, *this, FileName, SourceKind::Media, message)) {
        HTMLCode = FileErrorBox(FileName, message);
        return false;
    }
    // The file's address is written with a backslash, which browsers read as "/".
    HTMLCode = "<EMBED WIDTH=\"" + std::to_string(Width) + "\" HEIGHT=\"" + std::to_string(height) +
               "\" SRC=\"images\\" + name + "\" loop=" + TrueFalse(DoLoop) +
               " ShowControls=" + TrueFalse(ShowControls) +
               " autostart=true hidden=" + TrueFalse(IsSound() && !ShowControls) + " ShowPositionControls=false>";
    return true;
}

}  // namespace pagestead
