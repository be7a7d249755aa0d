/*
 * Stores a Flash object's file name and size in the document's records and turns them into player
 * markup. BuildHTML copies the file into the site's images folder through CopyIntoSiteImages, then
 * passes the images-relative path, Width and Height to FlashPlayerHtml. PutFields and GetFields
 * handle the same three fields in the same order.
 */
#include "objects/classObjFlash.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "objects/FlashMarkup.h"
#include "objects/classObjImage.h"
#include "util/FileHelpers.h"
#include "util/PathHelpers.h"

namespace pagestead {

void classObjFlash::PutFields(RecordWriter& f) const
{
    f.Text(FileName, "FileName");
    f.Integer(Width);
    f.Integer(Height);
}

void classObjFlash::GetFields(RecordReader& f)
{
    f.Text(FileName, "FileName");
    f.Integer(Width, "Width");
    f.Integer(Height, "Height");
}

bool classObjFlash::BuildHTML(const classSite& oSite, const classPage& oPage)
{
    if (FileName.empty()) {
        HTMLCode.clear();
        return false;
    }
    // Height_Content is set before the copy, so a file that cannot be copied still reserves Height
    // pixels for the error box.
    Height_Content = Height;
    const std::string name = CleanFileName(FileName);
    std::string message;
    if (!CopyIntoSiteImages(oSite, oPage, *this, FileName, SourceKind::Flash, message)) {
        HTMLCode = FileErrorBox(FileName, message);
        return false;
    }
    // The movie's address is written with a backslash, which browsers read as "/".
    const std::string movie = "images\\" + name;
    std::string html = FlashPlayerHtml(movie, std::to_string(Width), std::to_string(Height), FlashWindow::Opaque);
    HTMLCode = std::move(html);
    return true;
}

}  // namespace pagestead
