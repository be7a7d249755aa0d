#pragma once

#include "util/ErrorLog.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace pagestead {

class classSite;

// Paths of the user's files in the project file. In memory the document holds them as the
// user chose them (absolute); the project file stores a file that lies in the project's
// folder or below it relative to that folder, with "/" ("media/bread.jpg"), so that the
// project keeps working wherever the folder moves. Other paths are stored as they are.

// Calls visit with every field of the document that holds the path of a user's file: the
// site's Icon; the custom template's five pictures; the file of every image, Flash and
// video object; the pictures of every image browser and slide show; and the file of every
// link whose action opens a local file (action 3: the first field of its Data), whether
// it belongs to a text, an image, a table or a picture of an image browser. Empty fields
// are visited too. visit may change the path; the field then takes the new value.
// The menu's ImageSrc is not one: it is an address inside the generated site
// ("images/ar_menu.gif"), written into the pages as it stands.
void ForEachStoredPath(classSite& site, const std::function<void(std::string& path)>& visit);
void ForEachStoredPath(const classSite& site, const std::function<void(const std::string& path)>& visit);

// True when the stored path is relative to the project's folder: not blank, not starting
// with a separator, and with no ":" in its first component (a drive letter as in
// "C:\Photos" or "C:photo.jpg", or an address such as "http://").
bool IsRelativeStoredPath(std::string_view path);

// The folder that relative paths of the project file at projectFile are relative to: the
// folder of the file a save there writes (symbolic links to the project file followed,
// as a save follows them), made absolute with the links of its own folders resolved.
std::filesystem::path ProjectFolderOf(const std::filesystem::path& projectFile);

// The form in which the project file in projectFolder stores path: relative with "/" when
// path is absolute and names an entry below projectFolder (through the folders' links
// too); otherwise path unchanged.
std::string StoredPathForm(const std::string& path, const std::filesystem::path& projectFolder);

// The path as the document holds it: a relative stored path joined to projectFolder;
// any other path unchanged.
std::string ResolvedStoredPath(const std::string& path, const std::filesystem::path& projectFolder);

// Every stored path of the document in its stored form for, or resolved against, the
// project folder.
void StorePathsFor(classSite& site, const std::filesystem::path& projectFolder);
void ResolveStoredPaths(classSite& site, const std::filesystem::path& projectFolder);

// The project file's bytes as saved into projectFolder (ToBytes with every path in its
// stored form), leaving the document as it is. Empty with error when a value cannot be
// stored.
std::string ProjectBytesFor(const classSite& site, const std::filesystem::path& projectFolder, ErrorInfo& error);

}  // namespace pagestead
