/*
 * Reads and edits ini files as raw bytes split into lines that keep their own line endings. Find
 * locates a section and key compared through NameKey. ReadIni only looks a value up and converts
 * it to UTF-8. WriteIni checks its arguments and converts them to Windows-1252 first, then edits
 * one line or inserts new ones, and rejoins every line with its own ending before the atomic save.
 * Lines are parsed again on every call.
 */
#include "util/IniFile.h"

#include "util/Ansi.h"
#include "util/AtomicSave.h"
#include "util/PathHelpers.h"
#include "util/TextHelpers.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace pagestead {
namespace {

// One line of the file in Windows-1252 bytes, and what ended it ("\r\n", "\n" or "" for
// a last line without a line break).
struct Line {
    std::string text;
    std::string end;
};

std::string_view TrimBlanks(std::string_view text)
{
    // A text of only blanks gives an empty view; otherwise a last non-blank exists, so the length
    // cannot wrap.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The file's bytes; nullopt when it exists but cannot be read, "" when it is missing.
std::optional<std::string> ReadBytes(const fs::path& path)
{
    std::error_code ec;
    // A missing file reads as empty, so WriteIni can create it and ReadIni falls back to defaults.
    // Any other error from exists, or a file that will not open or read, gives nullopt.
    if (!fs::exists(path, ec))
        return ec && ec != std::errc::no_such_file_or_directory ? std::nullopt : std::optional<std::string>("");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return bytes.str();
}

std::vector<Line> SplitLines(std::string_view bytes)
{
    std::vector<Line> lines;
    // Example: "a\r\nb\n\nc" gives {a, \r\n}, {b, \n}, {"", \n}, {c, ""}. An empty file gives no
    // lines, and a lone \r inside a line stays in its text.
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        Line line;
        if (lf == std::string_view::npos) {
            line.text = bytes;
            bytes = {};
        } else {
            const bool crlf = lf > 0 && bytes[lf - 1] == '\r';
            line.text = bytes.substr(0, crlf ? lf - 1 : lf);
            line.end = crlf ? "\r\n" : "\n";
            bytes.remove_prefix(lf + 1);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// The key used to compare a name: the same for names that differ only in case.
std::string NameKey(std::string_view utf8Name)
{
    return LowerCase(TrimBlanks(utf8Name));
}

// The section name of a "[...]" line, or nullopt for any other line.
std::optional<std::string> SectionOf(std::string_view ansiLine)
{
    const std::string_view line = TrimBlanks(ansiLine);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    // Without a closing bracket, find gives npos, npos - 1 still reaches the end, and the rest of
    // the line is the name; "[]" gives an empty name.
    const std::string_view name = line.substr(1, line.find(']') - 1);
    return NameKey(AnsiToUtf8(name));
}

struct Entry {
    std::string key;         // compare key of the name
    std::string_view value;  // trimmed, Windows-1252
};

// The key and value of a "key=value" line, or nullopt for a comment or any other line.
std::optional<Entry> EntryOf(std::string_view ansiLine)
{
    const std::string_view line = TrimBlanks(ansiLine);
    const std::size_t equals = line.find('=');
    if (line.empty() || line.front() == ';' || line.front() == '[' || equals == std::string_view::npos)
        return std::nullopt;
    return Entry{NameKey(AnsiToUtf8(line.substr(0, equals))), TrimBlanks(line.substr(equals + 1))};
}

// Where a key sits in the lines: its section's header line, the key's line, and the last
// non-blank line of the section (after which a new key goes).
struct Position {
    std::optional<std::size_t> section;
    std::optional<std::size_t> key;
    std::size_t lastOfSection = 0;
};

Position Find(const std::vector<Line>& lines, const std::string& sectionKey, const std::string& keyKey)
{
    Position position;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionOf(lines[i].text)) {
            // Any header after the matching one ends the search, even one with the same name, so
            // only the first matching section is used and lastOfSection never reaches the next
            // section.
            if (position.section)
                break;
            inSection = *name == sectionKey;
            if (inSection) {
                position.section = i;
                position.lastOfSection = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        // Blank lines at the end of a section are not counted, so a new key goes right after the
        // last filled line, before the blank lines that separate sections.
        if (!TrimBlanks(lines[i].text).empty())
            position.lastOfSection = i;
        if (!position.key) {
            if (const auto entry = EntryOf(lines[i].text); entry && entry->key == keyKey)
                position.key = i;
        }
    }
    return position;
}

std::string TruncateCharacters(std::string_view text, std::size_t count)
{
    const auto chars = Utf8Characters(text);
    std::string out;
    for (std::size_t i = 0; i < chars.size() && i < count; ++i)
        out.append(chars[i]);
    return out;
}

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

std::string ReadIni(const std::string& section, const std::string& key, const std::string& defaultValue,
                    std::int32_t size, const std::string& file)
{
    // size keeps one place spare, so a size of 1 or less leaves room for no character.
    if (size < 2)
        return {};
    std::string value;
    if (const auto bytes = ReadBytes(NativePath(file))) {
        const auto lines = SplitLines(*bytes);
        const Position position = Find(lines, NameKey(section), NameKey(key));
        if (position.key) {
            std::string_view found = EntryOf(lines[*position.key].text)->value;
            // Example: 'x' becomes x, while 'x" and a lone quote keep their quotes; only one pair
            // is removed.
            if (found.size() >= 2 && (found.front() == '"' || found.front() == '\'') && found.back() == found.front())
                found = found.substr(1, found.size() - 2);
            if (!TrimBlanks(found).empty())
                value = AnsiToUtf8(found);
        }
    }
    if (value.empty())
        value = defaultValue.substr(0, defaultValue.find_last_not_of(' ') + 1);
    // Example: size 4 and the value "héllo" return "hél", which is three characters but four
    // bytes.
    return TruncateCharacters(value, static_cast<std::size_t>(size - 1));
}

bool WriteIni(const std::string& section, const std::string& key, const std::string& value, const std::string& file)
{
    const std::string_view sectionName = TrimBlanks(section);
    const std::string_view keyName = TrimBlanks(key);
    if (sectionName.empty() || keyName.empty() || HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) ||
        sectionName.find(']') != std::string_view::npos || keyName.find('=') != std::string_view::npos ||
        keyName.front() == '[' || keyName.front() == ';')
        return false;
    std::size_t lost = 0;
    std::size_t lostTotal = 0;
    // Each conversion reports how many characters it could not map. The counts are summed, so a
    // loss in any of the three refuses the write.
    const std::string ansiSection = Utf8ToAnsi(sectionName, &lost);
    lostTotal += lost;
    const std::string ansiKey = Utf8ToAnsi(keyName, &lost);
    lostTotal += lost;
    const std::string ansiValue = Utf8ToAnsi(value, &lost);
    lostTotal += lost;
    if (lostTotal != 0)
        return false;

    const fs::path path = NativePath(file);
    const auto bytes = ReadBytes(path);
    if (!bytes)
        return false;
    auto lines = SplitLines(*bytes);
    const Position position = Find(lines, NameKey(section), NameKey(key));
    if (position.key) {
        std::string& text = lines[*position.key].text;
        // The key keeps its original spelling; spaces around "=" and the old value are dropped.
        const std::string_view name = TrimBlanks(std::string_view(text).substr(0, text.find('=')));
        text = std::string(name) + "=" + ansiValue;
    } else {
        std::size_t insertAt = lines.size();
        std::vector<Line> added;
        if (position.section) {
            // In a found section the key goes after its last non-blank line; otherwise a new
            // header and the key are appended at the end of the file.
            insertAt = position.lastOfSection + 1;
        } else {
            added.push_back({"[" + ansiSection + "]", "\r\n"});
        }
        added.push_back({ansiKey + "=" + ansiValue, "\r\n"});
        // A last line without a line break would run into the inserted line, so it gets CR LF
        // first.
        if (insertAt > 0 && lines[insertAt - 1].end.empty())
            lines[insertAt - 1].end = "\r\n";
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), added.begin(), added.end());
    }

    std::string out;
    for (const auto& line : lines)
        out += line.text + line.end;
    ErrorInfo error;
    return SaveFileAtomically(path, out, error);
}

}  // namespace pagestead
