#pragma once

#include <cstdint>
#include <string>

namespace pagestead {

// Ini files as the Windows program reads and writes them: Windows-1252 text, lines ended
// by CR LF (LF alone is read too), "[Section]" lines, "key=value" lines. Section and key
// names are compared case-insensitively and trimmed of spaces and tabs; a name may hold
// spaces ("[Custom Colors]"). The first matching section and key count. Lines starting
// with ";" are comments. The file is given in its stored path form.

// The value of key in section, trimmed of spaces and tabs, without one pair of enclosing
// quotes ("..." or '...'). defaultValue (without its trailing spaces) when the file, the
// section or the key is missing or the value is blank. At most size - 1 characters are
// returned ("" when size is below 2).
std::string ReadIni(const std::string& section, const std::string& key, const std::string& defaultValue,
                    std::int32_t size, const std::string& file);

// Sets key in section to value, creating the file, the section (appended at the end) or
// the key (after the last line of its section) as needed. An existing key keeps its
// spelling and its line ending; every other line is kept byte for byte. The file is
// replaced atomically, never left half-written. False, with the file untouched, when it
// cannot be read or written (a missing folder included), when a name is blank, when a
// name or the value holds a line break, a key holds "=" or starts with "[" or ";", a
// section holds "]", or any of them has a character Windows-1252 cannot hold.
bool WriteIni(const std::string& section, const std::string& key, const std::string& value, const std::string& file);

}  // namespace pagestead
