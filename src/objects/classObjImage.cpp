/*
 * Brings the user's pictures into the site and writes their IMG markup. It also holds two helpers
 * that the Flash object uses too: FileErrorBox for the in-page error box, and CopyIntoSiteImages
 * for checked copying into the images folder. BuildHTML checks the source through the site's
 * frmClass helper and loads it into the helper's shared PictureConverter. It then either copies
 * the file untouched or resizes it and saves it as a JPEG under ConvertedName. Every path after
 * the converter is fetched releases it.
 */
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

// The height in pixels of the error box, as the layout counts it.
constexpr std::int16_t ERROR_BOX_HEIGHT = 150;
std::int16_t ClampedHeight(int pixels)
{
    // Keeps the int16 Height_Content from wrapping: for example, a height of 40000 becomes 32767,
    // and a negative one becomes 0.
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

bool CopyIntoSiteImages(const classSite& oSite, const classPage& oPage, const PageObject& oObj,
                        const std::string& sFileName, SourceKind eKind, std::string& sMessage)
{
    frmClass& helper = *oSite.Helper();
    ErrorInfo error;
    if (helper.CheckSource(sFileName, eKind, oPage.Key, oObj.Key, error)) {
        OutputFolder& output = helper.Output(oSite);
        // The copy target is the cleaned name in lower case, the same name the callers write into
        // their markup.
        if (output.CopyFile(sFileName, {"images", LowerCase(CleanFileName(sFileName))}, error))
            return true;
        // When the whole output has failed, its failure replaces the copy's own error in the
        // message, and no per-object warning is raised.
        if (output.Failed())
            error = output.Failure();
        else
            helper.Warn(oPage.Key, oObj.Key, sFileName, error);
    } else {
        // A refused source is only logged, with the destination path it would have had.
        WriteErrorLog("FileCopyEx: " + sFileName + " -> " +
                          helper.Output(oSite).DiskPath({"images", LowerCase(CleanFileName(sFileName))}),
                      error);
    }
    sMessage = std::to_string(error.number) + ": " + error.description;
    return false;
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
    // GetFileExtension gives the extension without its dot, hence the extra 1: "photo.bmp" gives
    // base "photo", and a name with no extension is kept whole before ".jpg" is added.
    const std::string base = extension.empty() ? name : name.substr(0, name.size() - extension.size() - 1);
    return base + ".jpg";
}

bool classObjImage::BuildHTML(const classSite& oSite, const classPage& oPage)
{
    if (FileName.empty()) {
        HTMLCode.clear();
        return false;
    }
    frmClass& helper = *oSite.Helper();
    PictureConverter& converter = helper.Converter();
    // Each failure returns through this lambda. It sets the box and its 150-pixel height and
    // releases the converter before returning false.
    const auto errorBox = [&](const std::string& message) {
        HTMLCode = FileErrorBox(FileName, message);
        Height_Content = ERROR_BOX_HEIGHT;
        converter.Release();
        return false;
    };

    std::string name = CleanFileName(FileName);
    const std::string extension = GetFileExtension(name);
    // With the shadow the available width shrinks by 5 and may go negative in a very narrow cell;
    // LoadFile is then given 0.
    const int available = oPage.GetObjectWidth(oSite, *this) - (Shadow ? SHADOW_SIZE : 0);

    // A file that is missing or refused is not read: it gets the box of a file that does
    // not load.
    if (ErrorInfo refused; !helper.CheckSource(FileName, SourceKind::Picture, oPage.Key, Key, refused))
        return errorBox(std::to_string(refused.number) + " - " + std::to_string(PictureConverter::ERROR_CANNOT_READ) +
                        ": " + refused.description);
    // A JPEG file wider than the cell may be decoded at a reduced scale: it is shrunk anyway.
    const std::string source = NativePath(FileName).string();
    const bool loaded = converter.LoadFile(source, std::max(available, 0));
    // A file that loads but reports an FX error has no ErrorInfo. The warning then uses
    // InvalidPictureError, and the box message starts with "0 - ".
    if (!loaded || converter.FXError() != 0) {
        const ErrorInfo error = loaded ? ErrorInfo{} : PictureLoadFailure(source);
        helper.Warn(oPage.Key, Key, FileName, error.number != 0 ? error : InvalidPictureError());
        return errorBox(std::to_string(error.number) + " - " + std::to_string(converter.FXError()) + ": " +
                        error.description);
    }

    OutputFolder& output = helper.Output(oSite);
    // Only JPEG and GIF files that fit are copied untouched. Every other format is converted to
    // JPEG even when it fits, and then is not resized.
    if ((extension == "jpg" || extension == "gif") && converter.Width() <= available) {
        if (ErrorInfo error; !output.CopyFile(FileName, {"images", LowerCase(name)}, error)) {
            if (!output.Failed())
                helper.Warn(oPage.Key, Key, FileName, error);
            const ErrorInfo& shown = output.Failed() ? output.Failure() : error;
            return errorBox(std::to_string(shown.number) + ": " + shown.description);
        }
    } else {
        // Example: 1000 × 600 into an available width of 400 gives 600 / 1000 × 400 = 240, so
        // Resize(400, 240). A 2000 × 3 picture into 300 gives 0.45, which truncates to 0 and is
        // raised to 1.
        if (converter.Width() > available) {
            // Height / width × available width in single precision, truncated toward zero;
            // at least one pixel, so that a very flat picture is still shrunk.
            const float height = static_cast<float>(converter.Height()) / static_cast<float>(converter.Width()) *
                                 static_cast<float>(available);
            converter.Resize(available, std::max(1, static_cast<int>(height)));
        }
        // The name is replaced so that the IMG tag below points at the saved JPEG, not at the
        // source file.
        name = LowerCase(ConvertedName(FileName));
        converter.SetQuality(JPGFactor);
        if (!helper.SaveJPEG(oSite, {"images", name}))
            return errorBox(std::to_string(helper.SaveErrorCode()) + ": Image Save error");
    }

    // The size is read back from the converter, so a resized picture is described at its new size.
    std::string tag = "<IMG SRC=\"images/" + name + "\" HEIGHT=\"" + std::to_string(converter.Height()) +
                      "\" WIDTH=\"" + std::to_string(converter.Width()) + "\" BORDER=\"0\"";
    if (!Description.empty())
        tag += " ALT=\"" + ReplaceText(Description, "\"", "&quot;") + "\"";  // a quote would end the attribute
    if (Shadow) {
        tag += " style = \"FILTER:progid:DXImageTransform.Microsoft.Shadow(direction=135,color=" +
               ColorToHTML(ShadowColor) + ",strength=5);\"";
    }
    HTMLCode = tag + ">";
    // Link.BuildHTML supplies only the opening anchor; the closing tag is added here.
    if (Link.Action != 1)
        HTMLCode = Link.BuildHTML(oSite, oPage, *this) + HTMLCode + "</A>";
    // Example: a 240-pixel picture with a shadow takes 245 pixels.
    Height_Content = ClampedHeight(converter.Height() + (Shadow ? SHADOW_SIZE : 0));
    converter.Release();
    return true;
}

}  // namespace pagestead
