#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pagestead {

// Paths are kept in their stored form: a project written on Windows uses "\", one
// written here uses "/", and both are accepted as separators wherever a path is read.
// Lengths and positions count characters, not bytes.

// The part after the last separator or, when there is none, after the last ":" (a
// stored drive-relative path such as "C:photo.jpg"); the path itself when it has neither.
std::string GetFileName(std::string_view path);

// The path, trimmed of spaces, up to (not including) its last separator; "." when it has
// none; the root ("/") when its only separator is the first character; "" for a blank path.
std::string GetFolderName(std::string_view path);

// The lower-case extension of 1 to 4 characters: after a "." at the second-, third-,
// fourth- or fifth-to-last character of the trimmed name, the nearest to the end winning.
// Empty when the trimmed name has at most 3 characters or no such dot.
std::string GetFileExtension(std::string_view name);

// The name under which a user's file is stored in the generated site: the lower-case
// file name whose base name has " £$%&()=^'+@°#<>,;.§[]{}" turned into "_" and ì é è ç ò
// à ù into i e e c o a u, then, when longer than 25 characters, shortened to its first
// 12, "_" and its last 12 characters; then "." and the extension. A control character
// (IsControlCharacter) becomes "_" in the base name and the extension alike. A name
// without an extension gives the cleaned base name alone, without a dot.
std::string CleanFileName(std::string_view path);

// The path trimmed of spaces; with remove true without one trailing separator (the root
// "/" stays as it is), with remove false with a trailing "/" added when it has none. A
// blank path gives "".
std::string NormalizeFolder(std::string_view path, bool remove);

// A shorter path for display. A path longer than 40 characters with more than 2
// separators that is absolute ("/home/user/Pictures/2023/Summer/picture.jpg") becomes
// "/", its first folder, "/../" and its file name ("/home/../picture.jpg"); a stored
// path with a drive letter keeps that shape with its own separator
// ("C:\Program Files\..\picture.jpg"). Other paths are returned unchanged.
std::string ShortenPath(std::string_view path);

// The stored path with every "\" turned into "/": what every file operation opens, so a
// file literally named "images\name.jpg" is never created.
std::filesystem::path NativePath(std::string_view path);

}  // namespace pagestead
