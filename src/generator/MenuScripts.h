#pragma once

#include <string>

namespace pagestead {

class classSite;

// The folder of the site's template: the program folder, the models folder of the menu
// type and ModelPath. "" when that folder would not lie in the program's "Models" folder
// (an absolute ModelPath, one with "..", or one that a link leads out of it), so that no
// template is ever read from anywhere else.
std::string TemplateFolder(const classSite& site);

// The menu of every page. Unless the menu is customised, first takes the template's menu
// settings into the site's menu record. Writes "arrays.js" and "settings.js" into the
// export folder's "res" folder, copies the menu engine "engine.js" there, and gives the
// first-level menu HTML. Writes through the helper's output folder (a failure is kept
// there); a missing menu engine is a warning of the build.
std::string BuildMenu(classSite& site);

// The first-level menu HTML alone: the home page, then the first-level entries that are
// not hidden, in site-map order.
std::string FirstLevelMenu(const classSite& site);

// The text of "arrays.js": one array per menu level below the first level's pages.
std::string MenuArrays(const classSite& site);

}  // namespace pagestead
