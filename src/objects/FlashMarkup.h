#pragma once

#include <string>

namespace pagestead {

class OutputFolder;

// The OBJECT tag of the Flash player with an EMBED inside, for the movie at the address
// movie (as written into the page, e.g. "images\intro.swf"), width and height as written
// into both tags ("100%" or a number of pixels). A page object is drawn opaque, so that a
// menu that pops up over it stays visible; the custom template's Flash title is not.
enum class FlashWindow { Default, Opaque };
std::string FlashPlayerHtml(const std::string& movie, const std::string& width, const std::string& height,
                            FlashWindow window);

// Writes images\vaswfst.ini into the site, the file a Flash title reads the site's title
// from. The two writers of the file have always spelt its line differently and sites
// built before compare whole, so each keeps its own: the pictures of an ordinary template
// write "va_st= " + title, the custom template's Flash title "va_st = " + title.
enum class FlashTitleLine { TemplatePictures, CustomTemplate };
bool WriteFlashTitleIni(OutputFolder& output, const std::string& title, FlashTitleLine line);

}  // namespace pagestead
