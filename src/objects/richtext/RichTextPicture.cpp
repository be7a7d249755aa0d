/*
 * Turns one picture embedded in a rich text into a JPEG file in the site's images folder, plus the
 * HTML that shows it. It uses the helper's shared converter and the helper's save through the
 * output folder.
 */
#include "objects/richtext/RichTextPicture.h"

#include "objects/frmClass.h"
#include "objects/richtext/RichTextReader.h"
#include "util/TextHelpers.h"

namespace pagestead {

std::string SaveRichTextPicture(std::string_view pictureGroup, const std::string& fileName, const classSite& site,
                                frmClass& helper)
{
    PictureConverter& converter = helper.Converter();
    const RichPicture picture = ReadPictureGroup(pictureGroup);
    if (picture.Data.empty() || !converter.LoadData(picture.Data, picture.Format)) {
        // The converter is released on both paths before returning, so no picture stays loaded for
        // the next caller.
        converter.Release();
        return {};
    }
    // The file's name is lower case, and a web server on Linux tells the cases apart.
    const std::string name = LowerCase(fileName);
    std::string html;
    if (!helper.SaveJPEG(site, {"images", name})) {
        html = "<FONT COLOR=\"#FF0000\">[Save error: " + std::to_string(helper.SaveErrorCode()) + "]</FONT>";
    } else {
        // The tag's size comes from the loaded picture, not from the size stated in the group. It
        // has a space on each side.
        html = " <IMG SRC=\"images/" + name + "\" HEIGHT=\"" + std::to_string(converter.Height()) + "\" WIDTH=\"" +
               std::to_string(converter.Width()) + "\" BORDER=\"0\"> ";
    }
    converter.Release();
    return html;
}

}  // namespace pagestead
