#include "objects/classObjImage.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/frmClass.h"
#include "util/FileHelpers.h"
#include "util/HtmlHelpers.h"
#include "util/PathHelpers.h"
#include "util/TextHelpers.h"

#include <algorithm>
#include <limits>

namespace pagestead {

namespace {

// The room the drop shadow takes right of and below the picture, in pixels.
constexpr int SHADOW_SIZE = 5;
// The height in pixels of the error box, as the layout counts it.
constexpr std::int16_t ERROR_BOX_HEIGHT = 150;
// A file that can be read but holds no picture the loader understands.
constexpr std::int32_t ERR_INVALID_PICTURE = 481;

// Why a picture file did not load: the file cannot be read (missing, a folder, no
// permission) or holds no picture. Only asked after a failed load.
ErrorInfo LoadFailure(const std::string& path)
{
    std::string bytes;
    ErrorInfo error;
    if (!ReadFileBytes(path, bytes, error))
        return error;
    return {ERR_INVALID_PICTURE, "Invalid picture"};
}

std::int16_t ClampedHeight(int pixels)
{
    return static_cast<std::int16_t>(std::clamp<int>(pixels, 0, std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

std::string FileErrorBox(const std::string& sFileName, const std::string& sMessage)
{
    // A path on Linux may hold "<", ">" and "&": they are shown, not taken as markup.
    const std::string path = ReplaceText(ReplaceText(ReplaceText(sFileName, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
    return "<DIV style=\"border: 1px solid; padding: 5px; text-align: center;\">" + path + "<BR><BR>" + "Error " +
           sMessage + "</DIV>";
}

std::string SiteImagesPath(const classSite& oSite, const std::string& sName)
{
    return oSite.ExportFolder() + "/images/" + sName;
}

void classObjImage::PutFields(RecordWriter& f) const
{
    Link.PutInFile(f);
    f.Text(FileName, "FileName");
    f.Text(Description, "Description");
    f.Integer(JPGFactor);
    f.Boolean(Shadow);
    f.Colour(ShadowColor);
}

void classObjImage::GetFields(RecordReader& f)
{
    Link.GetFromFile(f);
    f.Text(FileName, "FileName");
    f.Text(Description, "Description");
    f.Integer(JPGFactor, "JPGFactor");
    f.Boolean(Shadow, "Shadow");
    f.Colour(ShadowColor, "ShadowColor");
}

std::string classObjImage::ConvertedName(const std::string& sFileName)
{
    const std::string name = CleanFileName(sFileName);
    const std::string extension = GetFileExtension(name);
    const std::string base = extension.empty() ? name : name.substr(0, name.size() - extension.size() - 1);
    return base + ".jpg";
}

bool classObjImage::BuildHTML(const classSite& oSite, const classPage& oPage)
{
    if (FileName.empty()) {
        HTMLCode.clear();
        return false;
    }
    PictureConverter& converter = oSite.Helper()->Converter();
    const auto errorBox = [&](const std::string& message) {
        HTMLCode = FileErrorBox(FileName, message);
        Height_Content = ERROR_BOX_HEIGHT;
        converter.Release();
        return false;
    };

    std::string name = CleanFileName(FileName);
    const std::string extension = GetFileExtension(name);
    const int available = oPage.GetObjectWidth(oSite, *this) - (Shadow ? SHADOW_SIZE : 0);

    // A JPEG file wider than the cell may be decoded at a reduced scale: it is shrunk anyway.
    const std::string source = NativePath(FileName).string();
    const bool loaded = converter.LoadFile(source, std::max(available, 0));
    if (!loaded || converter.FXError() != 0) {
        const ErrorInfo error = loaded ? ErrorInfo{} : LoadFailure(source);
        return errorBox(std::to_string(error.number) + " - " + std::to_string(converter.FXError()) + ": " +
                        error.description);
    }

    if ((extension == "jpg" || extension == "gif") && converter.Width() <= available) {
        std::string message;
        if (!FileCopyEx(FileName, SiteImagesPath(oSite, name), message))
            return errorBox(message);
    } else {
        if (converter.Width() > available) {
            // Height / width × available width in single precision, truncated toward zero;
            // at least one pixel, so that a very flat picture is still shrunk.
            const float height = static_cast<float>(converter.Height()) / static_cast<float>(converter.Width()) *
                                 static_cast<float>(available);
            converter.Resize(available, std::max(1, static_cast<int>(height)));
        }
        name = ConvertedName(FileName);
        const std::string path = NativePath(SiteImagesPath(oSite, name)).string();
        converter.SetQuality(JPGFactor);
        converter.SaveJPEG(path);
        if (converter.FXError() != 0)
            return errorBox(std::to_string(converter.FXError()) + ": Image Save error");
        NameLCaseFile(path);
    }

    std::string tag = "<IMG SRC=\"images/" + name + "\" HEIGHT=\"" + std::to_string(converter.Height()) +
                      "\" WIDTH=\"" + std::to_string(converter.Width()) + "\" BORDER=\"0\"";
    if (!Description.empty())
        tag += " ALT=\"" + ReplaceText(Description, "\"", "&quot;") + "\"";  // a quote would end the attribute
    if (Shadow) {
        tag += " style = \"FILTER:progid:DXImageTransform.Microsoft.Shadow(direction=135,color=" +
               ColorToHTML(ShadowColor) + ",strength=5);\"";
    }
    HTMLCode = tag + ">";
    if (Link.Action != 1)
        HTMLCode = Link.BuildHTML(oSite, oPage, *this) + HTMLCode + "</A>";
    Height_Content = ClampedHeight(converter.Height() + (Shadow ? SHADOW_SIZE : 0));
    converter.Release();
    return true;
}

}  // namespace pagestead
