#pragma once

#include <ostream>

namespace pagestead {

class classPage;
class classSite;

// GoogleTest prints a site or a page as its JSON form, so that a failed comparison shows
// which fields differ. Include this header where documents are compared with EXPECT_EQ.
void PrintTo(const classSite& site, std::ostream* out);
void PrintTo(const classPage& page, std::ostream* out);

}  // namespace pagestead
