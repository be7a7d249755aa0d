#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pagestead {

// Texts are UTF-8. Where a rule counts or maps characters, a character is one UTF-8
// sequence; a byte that does not start a valid sequence counts as a character of its own.

// Replaces every occurrence of find by repl, searching left to right, case-sensitive;
// replaced text is not searched again. An empty find leaves the text unchanged.
std::string ReplaceText(std::string_view text, std::string_view find, std::string_view repl);

// The n-th field (counting from 1) of text split at sep, a missing final separator being
// assumed; empty when the text is empty, n is below 1 or the text has fewer fields.
std::string GetField(std::string_view text, int n, char sep);

// The parts of text split at sep (which may be longer than one character, e.g. "\r\n").
// A text without sep gives one part: the text itself. Otherwise a blank part (nothing but
// spaces) after the last separator is left out, and with skip true every blank part is
// left out; this can leave no part at all. An empty text or an empty separator gives one
// empty part.
std::vector<std::string> SplitText(std::string_view text, std::string_view sep, bool skip);

// Number of occurrences of ch (one character, possibly a multi-byte UTF-8 one); the
// count saturates at 32767.
std::int16_t CountChar(std::string_view text, std::string_view ch);
std::int16_t CountChar(std::string_view text, char ch);

// True when the text has exactly one "@", the part after it contains a ".", and the text
// does not end with ".".
bool IsValidEmail(std::string_view text);

// Typing filter of text boxes: returns key when mode accepts it, 0 when it refuses it.
// key is the typed character's code; the refused and accepted characters are all ASCII,
// so a Windows-1252 code and a Unicode code point compare the same.
//   mode 0 refuses  < > " \ /
//   mode 1 refuses  < > " \ / space , ;
//   mode 2 refuses  < > * ? " | , ;
//   mode 3 accepts only 0-9, "," and backspace (8)
//   any other mode accepts everything
int FilterKey(int key, int mode);

// The 16-bit flag of a Boolean: true is 1, false is 0; only 1 reads back as true.
std::int16_t FlagFromBool(bool value);
bool BoolFromFlag(std::int16_t flag);

// The text without leading and trailing spaces (only the space character).
std::string Trim(std::string_view text);

// The text in lower case. Letters of the Windows-1252 repertoire (ASCII, the accented
// Latin-1 letters, and Š Œ Ž Ÿ) are lowered; every other character is kept.
std::string LowerCase(std::string_view text);

// The ASCII letters A to Z lowered and every other byte kept as it is, whatever the C
// locale: for the names the program compares itself (keys, schemes, formats, markup).
// A user's text is lowered with LowerCase.
char AsciiLower(char c);
std::string AsciiLowerCase(std::string_view text);

// The text's characters in order, each a view into text.
std::vector<std::string_view> Utf8Characters(std::string_view text);

// Appends the code point encoded in UTF-8; a value past U+10FFFF appends nothing.
void AppendUtf8(std::string& out, char32_t cp);

// True when ch (one character as Utf8Characters gives it) is a control character: C0
// (U+0000 to U+001F, tab and line feed included), DEL, C1 (U+0080 to U+009F), the line and
// paragraph separators U+2028 and U+2029, or a direction control that reorders what is
// shown (U+202A to U+202E, U+2066 to U+2069).
bool IsControlCharacter(std::string_view ch);

// The text made safe to print on a terminal or in a log line: every control character and
// every byte that is not valid UTF-8 becomes a visible escape: "\r", "\n" and "\x1B"
// for the C0 characters and DEL, "\u009B" and "\u202E" for the others, "\xFF" for a
// stray byte. Tab is kept, and with keepLineFeeds true so is the line feed.
std::string PrintableText(std::string_view text, bool keepLineFeeds);

}  // namespace pagestead
