#pragma once

#include <functional>
#include <string>

namespace pagestead {

class classSite;

// The test build of the Test button: BuildTest is set for the build only, so the site is
// generated into "Temp" of the program folder; with onlyThisPage only the page currentPage
// is built. Gives the full path of the page to open, the current page's key followed by
// ".html" ("index.html" when currentPage is empty), or "" when the build failed.
std::string TestBuild(classSite& site, const std::string& currentPage, bool onlyThisPage);

// Opens the file with the desktop's web browser (xdg-open). False, with error saying why,
// when no browser could be started.
bool OpenInBrowser(const std::string& path, std::string& error);

// Something that opens a file or address in a browser as OpenInBrowser does; tests record
// the call instead.
using BrowserOpener = std::function<bool(const std::string& path, std::string& error)>;

}  // namespace pagestead
