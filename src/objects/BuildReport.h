#pragma once

#include "util/ErrorLog.h"

#include <string>
#include <vector>

namespace pagestead {

// A file of the user's that a build could not use: missing, refused (not a file of the
// object's kind, or lying in the system's folders) or unreadable. The site is built all
// the same, with the object's error box where the file would have been.
struct SourceWarning {
    std::string Page;    // the page's Key; "" for a file of the whole site
    std::string Object;  // the object's Key, or what the file is for ("Icon", "custom template", "program")
    std::string Path;    // as stored
    ErrorInfo Error;

    // "page 'news', object '1_00': /home/anna/cake.jpg: File not found (53)"; a file of
    // the whole site reads "site, Icon: ...".
    std::string Text() const;

    bool operator==(const SourceWarning& other) const
    {
        return Page == other.Page && Object == other.Object && Path == other.Path &&
               Error.number == other.Error.number && Error.description == other.Error.description;
    }
};

// What the last build (or the objects built since) left to tell the user.
struct BuildReport {
    // The failure that ended the build: the path it is about and the system's reason.
    // FailedPath is "" while nothing failed.
    std::string FailedPath;
    ErrorInfo Failure;
    // Every missing or refused file, once each, in the order they were met.
    std::vector<SourceWarning> Warnings;

    bool Failed() const { return !FailedPath.empty(); }
    // "/home/anna/Site/images/cake.jpg: No space left on device"; "" when nothing failed.
    std::string FailureText() const;
};

}  // namespace pagestead
