/*
 * Turns the compiled-in table of numbered texts into a map on first use and hands out its entries
 * by number. ParseTable reads the lines and Unescape undoes their escapes. Table keeps the parsed
 * map for the rest of the run, and LoadText looks numbers up in it and puts the home folder in for
 * "${HOME}".
 */
#include "util/Texts.h"

#include "util/ProgramFolder.h"

#include <charconv>
#include <string_view>
#include <unordered_map>

namespace pagestead {
namespace {

// Undoes the C escapes of a table entry: \r \n \t \\ \".
std::string Unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end is kept as it is. After any other backslash the next
        // character is taken without it, so "\\" gives one backslash and "\q" gives "q".
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (const char next = text[++i]) {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        default: out += next; break;
        }
    }
    return out;
}

// Lines of the table: the number, a tab, the text. Blank lines and lines starting with
// "#" are comments.
std::unordered_map<int, std::string> ParseTable(std::string_view table)
{
    std::unordered_map<int, std::string> texts;
    while (!table.empty()) {
        const auto end = table.find('\n');
        std::string_view line = table.substr(0, end);
        // Without a line feed the whole rest is this line, so a last line with no line feed still
        // counts.
        table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto tab = line.find('\t');
        if (line.empty() || line.front() == '#' || tab == std::string_view::npos)
            continue;
        int number = 0;
        // The number must fill everything before the tab, so " 12\tx" and "12a\tx" are skipped.
        // Where a number appears twice, emplace keeps the first line.
        const auto [ptr, ec] = std::from_chars(line.data(), line.data() + tab, number);
        if (ec == std::errc() && ptr == line.data() + tab)
            texts.emplace(number, Unescape(line.substr(tab + 1)));
    }
    return texts;
}

const std::unordered_map<int, std::string>& Table()
{
    // Parsed once, on the first call, and kept; C++ runs this first initialisation only once even
    // when several threads call at the same time.
    static const auto table = ParseTable(detail::TEXTS_TABLE);
    return table;
}

}  // namespace

std::string LoadText(int n)
{
    const auto& table = Table();
    const auto it = table.find(n);
    if (it == table.end())
        return "ErrRes: " + std::to_string(n);
    std::string text = it->second;
    static constexpr std::string_view HOME = "${HOME}";
    // Only the first "${HOME}" is replaced.
    if (const auto at = text.find(HOME); at != std::string::npos)
        text.replace(at, HOME.size(), HomeFolder().string());
    return text;
}

}  // namespace pagestead
