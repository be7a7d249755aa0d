/*
 * Formats a build's messages: a warning names the page and object, or the site and what the file
 * was for, then the path, the reason and any nonzero error number.
 */
#include "objects/BuildReport.h"

namespace pagestead {

std::string SourceWarning::Text() const
{
    std::string text = Page.empty() ? std::string("site") : "page '" + Page + "'";
    text += Page.empty() ? ", " + Object : ", object '" + Object + "'";
    text += ": " + Path + ": " + Error.description;
    if (Error.number != 0)
        text += " (" + std::to_string(Error.number) + ")";
    return text;
}

std::string BuildReport::FailureText() const
{
    if (!Failed())
        return {};
    return FailedPath + ": " + Failure.description;
}

}  // namespace pagestead
