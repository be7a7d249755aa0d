#include "objects/richtext/RichTextPicture.h"

#include "objects/richtext/RichTextReader.h"
#include "util/FileHelpers.h"
#include "util/TextHelpers.h"

namespace pagestead {

std::string SaveRichTextPicture(std::string_view pictureGroup, const std::string& fileName,
                                const std::string& exportFolder, PictureConverter& converter)
{
    const RichPicture picture = ReadPictureGroup(pictureGroup);
    if (picture.Data.empty() || !converter.LoadData(picture.Data, picture.Format)) {
        converter.Release();
        return {};
    }
    const std::string path = exportFolder + "/images/" + fileName;
    std::string html;
    if (!converter.SaveJPEG(path)) {
        html = "<FONT COLOR=\"#FF0000\">[Save error: " + std::to_string(converter.FXError()) + "]</FONT>";
    } else {
        // The file is renamed to lower case, and a web server on Linux tells the cases apart.
        html = " <IMG SRC=\"images/" + LowerCase(fileName) + "\" HEIGHT=\"" + std::to_string(converter.Height()) +
               "\" WIDTH=\"" + std::to_string(converter.Width()) + "\" BORDER=\"0\"> ";
        NameLCaseFile(path);
    }
    converter.Release();
    return html;
}

}  // namespace pagestead
