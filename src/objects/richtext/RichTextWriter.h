#pragma once

#include "objects/richtext/RichText.h"

#include <string>

namespace pagestead {

// Writes a text in the editor's stored form, the form the HTML converter and ReadRichText
// read:
//
//   {\rtf1\ansi\deff0{\fonttbl{\f0\fnil NAME;} CR LF ... } CR LF
//   {\colortbl\redR\greenG\blueB; ... CR LF } CR LF
//   \plain \f0 \fs20 \cf0 BODY CR LF
//
// The tables are the text's Fonts and Colors followed by the fonts and colours its runs use
// that they lack; the body starts in the first of each at 10 points. Every control word
// ends with a space. Paragraphs are separated by "\par" CR LF; a paragraph whose alignment
// differs from the one before starts with "\pard" and \ql, \qc, \qr or \qj. Bold, italic
// and offsets are \b \b0, \i \i0, \up10 \up0 and \dn10 \dn0; underline is \ATXul1024 and
// \ATXul0; a link is "\ATXht" and its Id, with the link underline \ATXul1280, and ends with
// "\ATXul0 \ATXht0 ". These are opened and closed like nested tags, so that the HTML made
// of them nests too; a paragraph end first returns to the body's starting formatting what
// the next paragraph starts without. Pictures are "{\pict" groups with their data in
// hexadecimal.
//
// Characters the converter would take for control words are written so that it passes
// them on: a character of Windows-1252 is written as it is (UTF-8 in memory, converted with
// the project file); any other is "\uN ?" (N a UTF-16 unit as a signed number, "?" what
// older readers show); a brace is "\u123 {" or "\u125 }", and a backslash "\u92 /", which
// the converter gives as "/" as it gives the "\\" of older texts. A line break inside a
// run is a paragraph end; other control characters than the tab are left out. The text
// does not end with the closing brace of its group.
std::string WriteRichText(const RichText& text);

}  // namespace pagestead
