#pragma once

#include <string>
#include <string_view>

namespace pagestead {

// The project file and the text files the program writes use Windows-1252, so that they
// interchange with the Windows program. In memory every text is UTF-8.

// Bytes in Windows-1252 to UTF-8. Every byte maps to a character; the five bytes that
// Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D) map to the C1 controls of the same
// value, as Windows does, so that they survive a round trip.
std::string AnsiToUtf8(std::string_view ansi);

// UTF-8 to Windows-1252. A character the code page cannot hold, and a byte that is not
// valid UTF-8, is written as "?" and counted in *lost when lost is given.
std::string Utf8ToAnsi(std::string_view utf8, std::size_t* lost = nullptr);

// True when every character of the UTF-8 text has a Windows-1252 byte.
bool IsAnsiRepresentable(std::string_view utf8);

}  // namespace pagestead
