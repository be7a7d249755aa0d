/*
 * Builds the markup that embeds a Flash movie in a page, and writes the single-line ini file that
 * a Flash title reads the site title from. Both functions keep no state. The ini writer writes
 * only through the OutputFolder it is handed and answers what WriteText answers.
 */
#include "objects/FlashMarkup.h"

#include "util/OutputFolder.h"

namespace pagestead {
namespace {

// Where a browser without the Flash player gets its installation cabinet and its
// download page.
constexpr const char* FLASH_CABINET =
    "https://fpdownload.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=6,0,0,0";
constexpr const char* FLASH_DOWNLOAD_PAGE = "https://www.adobe.com/go/getflashplayer";

}  // namespace

std::string FlashPlayerHtml(const std::string& movie, const std::string& width, const std::string& height,
                            FlashWindow window)
{
    // Shared by OBJECT and EMBED so that both tags carry the same size; the trailing space
    // separates it from the next attribute.
    const std::string size = "Width = \"" + width + "\" Height = \"" + height + "\" ";
    std::string html = "<OBJECT classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" ";
    html += "codebase=\"" + std::string(FLASH_CABINET) + "\" " + size;
    html += "id=\"index\" ALIGN=\"absmiddle\">\r\n";
    html += "<PARAM NAME=menu VALUE=false>\r\n";
    html += "<PARAM NAME=movie VALUE=\"" + movie + "\">\r\n";
    html += "<PARAM NAME=quality VALUE=high>\r\n";
    // Only the OBJECT tag gets wmode; the EMBED tag is the same for both window kinds.
    if (window == FlashWindow::Opaque)
        html += "<PARAM NAME=\"wmode\" VALUE=\"Opaque\">\r\n";
    html += "<EMBED src=\"" + movie + "\" quality=high " + size;
    html += "NAME=\"index\" ALIGN=\"absmiddle\" TYPE=\"application/x-shockwave-flash\" ";
    html += "PLUGINSPAGE=\"" + std::string(FLASH_DOWNLOAD_PAGE) + "\" menu=\"false\">\r\n";
    html += "</EMBED>\r\n";
    html += "</OBJECT>";
    return html;
}

bool WriteFlashTitleIni(OutputFolder& output, const std::string& title, FlashTitleLine line)
{
    // For the title "Home", TemplatePictures writes "va_st= Home" and CustomTemplate writes "va_st
    // = Home", with no line break after it.
    const char* key = line == FlashTitleLine::TemplatePictures ? "va_st= " : "va_st = ";
    return output.WriteText({"images", "vaswfst.ini"}, key + title);
}

}  // namespace pagestead
