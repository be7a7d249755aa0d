#pragma once

namespace pagestead {

class classSite;
class classPage;

// The order in which Next and Back walk the pages on panel 7: the home page, then the pages
// of the site map by their Index (menu levels are passed over). A missing Index ends the walk.

// The page after current; current itself when it is the last.
classPage& NextPage(classSite& site, classPage& current);
// The page before current; the home page before the first page, and for the home page.
classPage& PreviousPage(classSite& site, classPage& current);

}  // namespace pagestead
