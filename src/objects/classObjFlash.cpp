#include "objects/classObjFlash.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "objects/classObjImage.h"
#include "util/FileHelpers.h"
#include "util/PathHelpers.h"

namespace pagestead {

namespace {

// Where a browser without the Flash player gets its installation cabinet and its
// download page.
constexpr const char* FLASH_CABINET = "https://fpdownload.macromedia.com/pub/shockwave/cabs/flash/swflash.cab";
constexpr const char* FLASH_DOWNLOAD_PAGE = "https://www.adobe.com/go/getflashplayer";

}  // namespace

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
    Height_Content = Height;
    const std::string name = CleanFileName(FileName);
    std::string message;
    if (!CopyIntoSiteImages(oSite, oPage, *this, FileName, SourceKind::Flash, message)) {
        HTMLCode = FileErrorBox(FileName, message);
        return false;
    }
    // The movie's address is written with a backslash, which browsers read as "/".
    const std::string movie = "images\\" + name;
    const std::string size = "Width = \"" + std::to_string(Width) + "\" Height = \"" + std::to_string(Height) + "\" ";
    std::string html = "<OBJECT classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" ";
    html += "codebase=\"" + std::string(FLASH_CABINET) + "#version=6,0,0,0\" " + size;
    html += "id=\"index\" ALIGN=\"absmiddle\">\r\n";
    html += "<PARAM NAME=menu VALUE=false>\r\n";
    html += "<PARAM NAME=movie VALUE=\"" + movie + "\">\r\n";
    html += "<PARAM NAME=quality VALUE=high>\r\n";
    html += "<PARAM NAME=\"wmode\" VALUE=\"Opaque\">\r\n";
    html += "<EMBED src=\"" + movie + "\" quality=high " + size;
    html += "NAME=\"index\" ALIGN=\"absmiddle\" TYPE=\"application/x-shockwave-flash\" ";
    html += "PLUGINSPAGE=\"" + std::string(FLASH_DOWNLOAD_PAGE) + "\" menu=\"false\">\r\n";
    html += "</EMBED>\r\n";
    html += "</OBJECT>";
    HTMLCode = std::move(html);
    return true;
}

}  // namespace pagestead
