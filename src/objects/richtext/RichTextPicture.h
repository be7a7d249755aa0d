#pragma once

#include "objects/BuildServices.h"

#include <string>
#include <string_view>

namespace pagestead {

// Saves the picture of one "{\pict ...}" group of a rich text as the JPEG file
// exportFolder/images/fileName at the converter's quality and gives its IMG tag; ""
// when the group holds no picture that loads; a red "[Save error: N]" when the file cannot
// be written (N the converter's error code). The saved file's name is lower-cased.
std::string SaveRichTextPicture(std::string_view pictureGroup, const std::string& fileName,
                                const std::string& exportFolder, PictureConverter& converter);

}  // namespace pagestead
