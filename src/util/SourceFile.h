#pragma once

#include "util/ErrorLog.h"

#include <string>

namespace pagestead {

// What a file the build copies into a site is meant to be.
enum class SourceKind {
    Picture,  // bmp, dib, gif, jpg, jpeg, png
    Media,    // video and sound: avi, mpg, mpeg, wmv, mp2, mpa, mp4, m4v, mov, webm, ogv,
              // wav, mp3, wma, mid, midi, ogg, oga, m4a, flac
    Flash,    // swf
    Icon,     // ico
    AnyFile,  // any extension (a linked file)
};

// True when the build may copy the file at path into a site; otherwise false, with
// error telling why (53 "File not found" for a missing file, another number with a
// plain reason for a refused one).
//
// path is a stored path (see NativePath). It is resolved through symbolic links, and
// what it leads to must be a regular file that this process may read, lying outside the
// system's folders (/etc, /proc, /sys, /dev, /boot, /run except removable media under
// /run/media, /var/lib, /var/log, /var/mail, /var/spool, and /root unless it is this
// user's home) and outside the hidden entries of any home folder (~/.ssh, ~/.config,
// /home/NAME/.netrc). The kind is checked on the extension of the stored name
// (GetFileExtension, so "Photo.JPG " is a jpg), which is the name the site receives.
bool CheckSourceFile(const std::string& path, SourceKind kind, ErrorInfo& error);

}  // namespace pagestead
