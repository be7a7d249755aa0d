#pragma once

#include "objects/PageObject.h"
#include "objects/classLink.h"
#include "util/SourceFile.h"

#include <string>

namespace pagestead {

// A picture of the user's, converted to JPEG when it must be.
class classObjImage : public PageObjectOf<classObjImage, OBJ_IMAGE> {
public:
    // The room the drop shadow takes right of and below the picture, in pixels.
    static constexpr int SHADOW_SIZE = 5;

    std::string FileName;
    std::string Description;      // the ALT text
    std::int16_t JPGFactor = 70;  // JPEG quality of the conversion
    bool Shadow = false;
    std::int32_t ShadowColor = 0;
    classLink Link;

    bool operator==(const classObjImage&) const = default;

    // Brings the picture into the site's "images" folder and writes its IMG tag, inside
    // the link's anchor unless the link is "no link" (Action 1). A JPEG or GIF picture
    // that fits the object's width (5 pixels less with the shadow) is copied as it is;
    // any other is saved as a JPEG at JPGFactor, shrunk to that width when wider. The
    // quality stays set on the shared converter for every later save. A picture that
    // cannot be loaded, copied or saved gives the error box, 150 pixels high, and false;
    // an empty FileName gives no HTML and false and leaves Height_Content as it was.
    bool BuildHTML(const classSite& oSite, const classPage& oPage) override;

    // The name a picture gets in the "images" folder when it is converted: its cleaned
    // name with the extension "jpg" (photo.bmp gives photo.jpg).
    static std::string ConvertedName(const std::string& sFileName);

protected:
    void PutFields(RecordWriter& f) const override;
    void GetFields(RecordReader& f) override;
};

// What the image, Flash and video objects show in place of their content when the user's
// file could not be brought into the site: the file's path ("&", "<" and ">" escaped) and
// "Error " with the message.
std::string FileErrorBox(const std::string& sFileName, const std::string& sMessage);

// Copies a file of the user's, checked first, into the site's "images" folder under its
// cleaned name (CleanFileName) in lower case. False, with sMessage set to the error
// number, ": " and the description, when the file is missing or refused (a warning of the
// build naming the page, the object and the path), cannot be read (a warning too) or
// cannot be written (a failure of the build).
bool CopyIntoSiteImages(const classSite& oSite, const classPage& oPage, const PageObject& oObj,
                        const std::string& sFileName, SourceKind eKind, std::string& sMessage);

}  // namespace pagestead
