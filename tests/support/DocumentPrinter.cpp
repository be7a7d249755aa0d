/*
 * GoogleTest prints a site as its JSON text and a page as JSON indented by two spaces.
 */
#include "support/DocumentPrinter.h"

#include "document/JsonProject.h"
#include "document/classSite.h"

namespace pagestead {

void PrintTo(const classSite& site, std::ostream* out)
{
    *out << '\n' << SiteToJsonText(site);
}

void PrintTo(const classPage& page, std::ostream* out)
{
    *out << '\n' << PageToJson(page).dump(2) << '\n';
}

}  // namespace pagestead
