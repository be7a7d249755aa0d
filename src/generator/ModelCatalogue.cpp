/*
 * Reads the models catalogue into two trees of folders and templates, one per menu type. Load
 * reads the file's bytes, converts them from Windows-1252 to UTF-8 and hands them to Parse. Parse
 * resets the catalogue, then walks the records in order, appending each folder or template to the
 * tree of the last section line. It also counts entries to find each tree's third node. Any
 * failure resets the catalogue but keeps the record at fault for LastRecord. The queries read the
 * trees through TreeIndex, which maps any type other than HORIZONTAL to the vertical tree.
 */
#include "generator/ModelCatalogue.h"

#include "util/Ansi.h"
#include "util/FileHelpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pagestead {

namespace {

constexpr std::string_view VERTICAL_SECTION = "[Vertical Menu]";
constexpr std::string_view HORIZONTAL_SECTION = "[Horizontal Menu]";
constexpr int KIND_FOLDER = 1;
constexpr int KIND_TEMPLATE = 2;

// Only spaces and tabs count as blanks, and an all-blank text gives "". For "  ab " first is 2 and
// the last non-blank is at 3, so the length is 3 - 2 + 1 = 2.
std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The leading decimal number of the text ("2abc" gives 2, "abc" 0), rounded to the nearest
// integer, halves to even; values beyond the int range give 0 (no kind).
int RecordKind(std::string_view text)
{
    // std::from_chars does not accept a leading '+', so it is dropped here first. Under the
    // default rounding mode, " +2.5" becomes 2.5 and nearbyint gives 2.
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::general);
    // Unreadable text and out-of-range values fail here and give 0. So do "inf" and "nan", which
    // from_chars accepts but which are not finite.
    if (ec != std::errc() || !std::isfinite(number))
        return 0;
    const double rounded = std::nearbyint(number);
    // The range check comes before the cast because converting a double outside int's range is
    // undefined. "3e9" gives 0.
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        return 0;
    return static_cast<int>(rounded);
}

// What comes from the failure of a record: ERR_INVALID_FORMAT, the line and the reason.
ErrorInfo FormatError(std::size_t line, std::string_view record, std::string_view reason)
{
    return {ERR_INVALID_FORMAT, "Models catalogue, line " + std::to_string(line) + " \"" + std::string(record) +
                                    "\": " + std::string(reason)};
}

}  // namespace

bool ModelCatalogue::Load(const std::string& path, ErrorInfo* error)
{
    std::string bytes;
    ErrorInfo readError;
    if (!ReadFileBytes(path, bytes, readError)) {
        *this = ModelCatalogue();
        if (error)
            *error = readError;
        return false;
    }
    return Parse(AnsiToUtf8(bytes), error);
}

bool ModelCatalogue::Parse(std::string_view text, ErrorInfo* error)
{
    *this = ModelCatalogue();
    // Every failure resets the trees but restores m_lastRecord. For the final check that is the
    // last record of the text, not a record at fault.
    const auto fail = [&](ErrorInfo info) {
        const std::string lastRecord = m_lastRecord;
        *this = ModelCatalogue();
        m_lastRecord = lastRecord;
        if (error)
            *error = std::move(info);
        return false;
    };

    Tree* current = nullptr;
    std::array<std::size_t, 2> lastFolderIndex{};  // an index: the vector may move its folders
    // Flags are kept per tree because sections may alternate. A template therefore joins the last
    // folder of its own tree, even after records of the other section.
    std::array<bool, 2> hasFolder{};
    std::size_t line = 1;
    std::size_t at = 0;
    // The loop runs while at is at most the text's size, so a last record without a line end is
    // still read. For empty text it runs once with a blank record.
    while (at <= text.size()) {
        const auto end = std::min(text.find_first_of(",\r\n", at), text.size());
        const std::string_view record = TrimBlanks(text.substr(at, end - at));
        // The record's line is taken before the counter moves on. CR LF, a lone CR and a lone LF
        // each count as one line, and a comma counts as none.
        const std::size_t recordLine = line;
        if (end < text.size()) {
            if (text[end] == '\r') {
                ++line;
                if (end + 1 < text.size() && text[end + 1] == '\n')
                    at = end + 2;
                else
                    at = end + 1;
            } else {
                if (text[end] == '\n')
                    ++line;
                at = end + 1;
            }
        } else {
            at = text.size() + 1;
        }
        if (record.empty())
            continue;
        // Section lines are kept here too, so a failure in the final check can report one.
        m_lastRecord = std::string(record);

        if (record == VERTICAL_SECTION || record == HORIZONTAL_SECTION) {
            current = &m_trees[record == VERTICAL_SECTION ? 0 : 1];
            continue;
        }
        if (!current)
            return fail(FormatError(recordLine, record, "a record before the first section line"));

        // A record without ';' keeps its whole text as the name with kind 0, and is ignored.
        // "Blue;1;x" gives the name "Blue" and kind 1 from the field "1".
        const auto separator = record.find(';');
        const std::string name(TrimBlanks(record.substr(0, separator)));
        int kind = 0;
        if (separator != std::string_view::npos) {
            const auto rest = record.substr(separator + 1);
            kind = RecordKind(rest.substr(0, rest.find(';')));
        }
        const auto tree = static_cast<std::size_t>(current - m_trees.data());
        if (kind == KIND_FOLDER) {
            current->folders.push_back({name, {}});
            hasFolder[tree] = true;
            lastFolderIndex[tree] = current->folders.size() - 1;
            // nodes starts at 1 for the custom entry. Folder "A" then template "t" bring it to 2
            // and then 3, so thirdNode is "A" + separator + "t". Two folders "A" and "B" in a row
            // make it "B".
            if (++current->nodes == 3)
                current->thirdNode = name;
        } else if (kind == KIND_TEMPLATE) {
            if (!hasFolder[tree])
                return fail(FormatError(recordLine, record, "a template before any folder of its menu type"));
            ModelFolder& folder = current->folders[lastFolderIndex[tree]];
            folder.templates.push_back(name);
            if (++current->nodes == 3)
                current->thirdNode = folder.name + MODEL_PATH_SEPARATOR + name;
        }
    }

    // A missing section leaves its tree without folders, so both sections are required.
    for (const auto structureType : {VERTICAL, HORIZONTAL}) {
        const auto& folders = m_trees[static_cast<std::size_t>(TreeIndex(structureType))].folders;
        const bool usable =
            std::any_of(folders.begin(), folders.end(), [](const ModelFolder& f) { return !f.templates.empty(); });
        if (!usable) {
            const std::string section(structureType == VERTICAL ? VERTICAL_SECTION : HORIZONTAL_SECTION);
            return fail({ERR_INVALID_FORMAT, "Models catalogue: " + section + " has no folder holding a template"});
        }
    }
    return true;
}

const std::vector<ModelFolder>& ModelCatalogue::Folders(int structureType) const
{
    return m_trees[static_cast<std::size_t>(TreeIndex(structureType))].folders;
}

std::vector<std::string> ModelCatalogue::ModelPaths(int structureType) const
{
    std::vector<std::string> paths;
    for (const auto& folder : Folders(structureType)) {
        for (const auto& name : folder.templates)
            paths.push_back(folder.name + MODEL_PATH_SEPARATOR + name);
    }
    return paths;
}

bool ModelCatalogue::Contains(int structureType, std::string_view modelPath) const
{
    // A fresh list is built on each call and searched exactly, so letter case must match.
    const auto paths = ModelPaths(structureType);
    return std::find(paths.begin(), paths.end(), modelPath) != paths.end();
}

const std::string& ModelCatalogue::DefaultPath(int structureType) const
{
    // After a failed or absent load this is "", since the reset trees hold no third node.
    return m_trees[static_cast<std::size_t>(TreeIndex(structureType))].thirdNode;
}

}  // namespace pagestead
