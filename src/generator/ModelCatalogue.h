#pragma once

#include "util/ErrorLog.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pagestead {

// A folder of the catalogue: a group of templates, both in catalogue order.
struct ModelFolder {
    std::string name;
    std::vector<std::string> templates;

    bool operator==(const ModelFolder&) const = default;
};

// The template catalogue "Models.ini" of the program folder: one tree of folders holding
// templates per menu type. The custom template is not part of it (the chooser puts it
// first in both trees).
//
// The file is Windows-1252 text read record by record. A record ends at a line end (CR LF,
// LF or CR) or at a comma; records are trimmed of spaces and tabs, and blank ones are
// skipped. "[Vertical Menu]" and "[Horizontal Menu]" make their tree current (a section
// may come back; its records are appended). Any other record is name ";" number: the
// number is the second ";" field read as a decimal number as far as it reads as one
// (nothing readable is 0), rounded to the nearest integer, halves to even. 1 adds a
// folder to the current tree, 2 a template to the folder last added to the current tree,
// any other number is ignored. It is an error when a record comes before the first
// section line, when a template comes before any folder of its tree, and when a tree ends
// without a folder that holds a template.
class ModelCatalogue {
public:
    static constexpr int VERTICAL = 0;    // the site's StructureType of a vertical menu
    static constexpr int HORIZONTAL = 1;  // and of a horizontal one

    // Reads the catalogue file (a stored path). On failure the catalogue is empty and
    // error, when given, says why: the file's reading error, or ERR_INVALID_FORMAT with
    // the record at fault and its line.
    bool Load(const std::string& path, ErrorInfo* error = nullptr);

    // The same from the file's text, already in UTF-8.
    bool Parse(std::string_view text, ErrorInfo* error = nullptr);

    // The folders of the tree of a menu type (StructureType 0 or 1; any other gives the
    // vertical tree).
    const std::vector<ModelFolder>& Folders(int structureType) const;

    // The full path of every template of the tree in tree order: the folder's name, "\"
    // and the template's name, as ModelPath stores it.
    std::vector<std::string> ModelPaths(int structureType) const;

    // True when modelPath is the full path of a template of the tree.
    bool Contains(int structureType, std::string_view modelPath) const;

    // The full path of the third node of the chooser's tree (the custom entry is the
    // first, then the folders and templates in the order read): the default selection.
    // With a well-formed catalogue that is the first template of the first folder; it
    // can be a folder's name when the first folder was given no template before the
    // second folder was read.
    const std::string& DefaultPath(int structureType) const;

    // The last record read, for the log line "ReadModels:" + record after a failure.
    const std::string& LastRecord() const { return m_lastRecord; }

private:
    struct Tree {
        std::vector<ModelFolder> folders;
        std::string thirdNode;
        int nodes = 1;  // the custom entry
    };

    static int TreeIndex(int structureType) { return structureType == HORIZONTAL ? 1 : 0; }

    std::array<Tree, 2> m_trees;
    std::string m_lastRecord;
};

// The folder separator of a ModelPath, as project files store it.
inline constexpr char MODEL_PATH_SEPARATOR = '\\';

}  // namespace pagestead
