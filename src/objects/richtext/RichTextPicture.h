#pragma once

#include "objects/BuildServices.h"

#include <string>
#include <string_view>

namespace pagestead {

class classSite;
class frmClass;

// Saves the picture of one "{\pict ...}" group of a rich text as the JPEG file
// images/fileName (in lower case) of the site's output folder at the converter's quality
// and gives its IMG tag; "" when the group holds no picture that loads; a red
// "[Save error: N]" when the file cannot be written (N the converter's error code), which
// is a failure of the build.
std::string SaveRichTextPicture(std::string_view pictureGroup, const std::string& fileName, const classSite& site,
                                frmClass& helper);

}  // namespace pagestead
