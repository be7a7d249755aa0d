#pragma once

#include <string>

namespace pagestead {

class classPage;
class classSite;

// The template's page text for the project, "" when it cannot be read or its folder does
// not lie in the models folder (see TemplateFolder). For the custom template the custom
// placeholders are filled and its pictures copied into the site.
std::string ReadTemplate(const classSite& site);

// The block of meta tags, style sheet and scripts that goes before the template's </head>.
std::string HeadBlock(const classSite& site, const classPage& page, bool isHome);

// The text of "res/main.css": the link colours.
std::string MainCss(const classSite& site);

// Fills the template for one page and writes it as "index.html" (the home page) or the
// page's Key + ".html" into the export folder; copies the site's icon as "favicon.ico".
// Writes through the helper's output folder; false when a write failed (a key that is not
// a file name, such as "../news", is refused and fails too).
bool WritePage(const classSite& site, classPage& page, const std::string& templateText, const std::string& menuHtml,
               bool isHome);

// "<application title> <major>.<minor>", the content of the GENERATOR meta tag.
std::string GeneratorName();

}  // namespace pagestead
