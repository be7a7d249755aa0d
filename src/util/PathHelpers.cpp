/*
 * Splits, cleans and shortens stored paths in which "\" and "/" both count as separators. Counts
 * and positions use the UTF-8 characters from Utf8Characters, so a multi-byte letter counts as
 * one. CleanFileName builds on GetFileName, GetFileExtension and CleanCharacter. Nothing here
 * touches the disk.
 */
#include "util/PathHelpers.h"

#include "util/TextHelpers.h"

#include <algorithm>
#include <vector>

namespace pagestead {
namespace {

constexpr std::string_view SEPARATORS = "\\/";

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

std::string Join(const std::vector<std::string_view>& chars, std::size_t from, std::size_t to)
{
    std::string out;
    for (std::size_t i = from; i < to; ++i)
        out.append(chars[i]);
    return out;
}

// The character a base name character is stored as: the 31 characters of the first row
// become the character at the same position of the second, and a control character "_"
// (a site holding one could not be uploaded, and listing it would drive the terminal).
std::string_view CleanCharacter(std::string_view ch)
{
    if (IsControlCharacter(ch))
        return "_";
    static constexpr std::string_view FROM[] = {" ", "\u00A3", "$",      "%",      "&",      "(", ")",      "=",
                                                "^", "'",      "\u00EC", "\u00E9", "\u00E8", "+", "\u00E7", "\u00F2",
                                                "@", "\u00B0", "\u00E0", "#",      "<",      ">", ",",      ";",
                                                ".", "\u00A7", "\u00F9", "[",      "]",      "{", "}"};
    static constexpr std::string_view TO = "__________iee_co__a_______u____";
    static_assert(std::size(FROM) == TO.size());
    for (std::size_t i = 0; i < TO.size(); ++i) {
        if (FROM[i] == ch)
            return TO.substr(i, 1);
    }
    return ch;
}

}  // namespace

std::string GetFileName(std::string_view path)
{
    std::size_t cut = path.find_last_of(SEPARATORS);
    // A colon ends the folder part only when there is no slash or backslash, so "C:\a:b" keeps
    // "a:b".
    if (cut == std::string_view::npos)
        cut = path.rfind(':');
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string GetFolderName(std::string_view path)
{
    const std::string trimmed = Trim(path);
    if (trimmed.empty())
        return {};
    const std::size_t cut = trimmed.find_last_of(SEPARATORS);
    if (cut == std::string::npos)
        return ".";
    // A cut at 0 means the only separator leads the path, so that separator is kept: "/docs" gives
    // "/", while "a/b/c" gives "a/b".
    return trimmed.substr(0, cut == 0 ? 1 : cut);
}

std::string GetFileExtension(std::string_view name)
{
    const std::string trimmed = Trim(name);
    const auto chars = Utf8Characters(trimmed);
    const std::size_t count = chars.size();
    if (count <= 3)
        return {};
    // The dot must lie within the name: a name of four characters has no fifth-to-last.
    for (std::size_t length = 1; length <= 4 && length < count; ++length) {
        if (chars[count - length - 1] == ".")
            return LowerCase(Join(chars, count - length, count));
    }
    return {};
}

std::string CleanFileName(std::string_view path)
{
    std::string name = LowerCase(GetFileName(path));
    // Trailing spaces go before the extension is looked for; for an all-space name npos + 1 wraps
    // to 0 and the whole name is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    const std::string extension = GetFileExtension(name);
    // The base is cut in bytes: the extension's byte length plus one byte for the dot, which lands
    // on a character boundary.
    const std::string_view base = extension.empty()
                                      ? std::string_view(name)
                                      : std::string_view(name).substr(0, name.size() - extension.size() - 1);

    std::vector<std::string_view> chars;
    for (const auto ch : Utf8Characters(base))
        chars.push_back(CleanCharacter(ch));
    std::string cleaned;
    // Above 25 characters, 12 are kept from each end around "_", 25 in all: a 30-character base
    // loses its 13th to 18th characters.
    if (chars.size() > 25)
        cleaned = Join(chars, 0, 12) + "_" + Join(chars, chars.size() - 12, chars.size());
    else
        cleaned = Join(chars, 0, chars.size());
    if (extension.empty())
        return cleaned;
    cleaned += '.';
    for (const auto ch : Utf8Characters(extension))
        cleaned += IsControlCharacter(ch) ? std::string_view("_") : ch;
    return cleaned;
}

std::string NormalizeFolder(std::string_view path, bool remove)
{
    std::string trimmed = Trim(path);
    if (trimmed.empty())
        return trimmed;
    const bool hasSeparator = IsSeparator(trimmed.back());
    // The size check keeps a lone "/" or "\" as a root instead of emptying it.
    if (remove && hasSeparator && trimmed.size() > 1)
        trimmed.pop_back();
    else if (!remove && !hasSeparator)
        trimmed += '/';
    return trimmed;
}

std::string ShortenPath(std::string_view path)
{
    const auto chars = Utf8Characters(path);
    std::size_t rootLength = 0;
    // A root is "/" or a drive such as "C:\" or "C:/"; a drive-relative "C:x" has no root and is
    // never shortened.
    if (!chars.empty() && chars[0] == "/")
        rootLength = 1;
    else if (chars.size() >= 3 && chars[1] == ":" && chars[2].size() == 1 && IsSeparator(chars[2][0]))
        rootLength = 3;
    const auto separators = std::count_if(path.begin(), path.end(), IsSeparator);
    if (rootLength == 0 || chars.size() <= 40 || separators <= 2)
        return std::string(path);

    const std::string_view rest = path.substr(rootLength);
    const std::string_view firstFolder = rest.substr(0, rest.find_first_of(SEPARATORS));
    // The separator that ends the root is reused, so a backslash path keeps backslashes around
    // "..".
    const std::string sep(chars[rootLength - 1]);
    return Join(chars, 0, rootLength) + std::string(firstFolder) + sep + ".." + sep + GetFileName(path);
}

std::filesystem::path NativePath(std::string_view path)
{
    std::string native(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

}  // namespace pagestead
