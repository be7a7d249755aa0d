#pragma once

#include "objects/richtext/RichText.h"

#include <string_view>

namespace pagestead {

// Reads a text in the editor's stored form (font table, colour table, the body after
// "\plain ", control words each ended by a space, "\par" CR LF between paragraphs,
// pictures as "{\pict ...}" groups with their data in hexadecimal) into the model. Texts
// of that shape written by other programs load too: unknown control words and groups are
// passed over, "\'hh" is a Windows-1252 character, "\uN" a Unicode one, and a byte that
// is not part of a UTF-8 character is read as Windows-1252. Never fails: what cannot be
// read is left out and the rest of the text is kept.
//
// The tables become the text's Fonts and Colors (channels beyond 0 to 255 are taken to the
// nearest); a "\f" or "\cf" number beyond its table is the table's first entry, as in the
// HTML converter, and with no table the text stays in Arial or black. Neighbouring text of
// the same formatting is one run, control characters other than the tab are left out, and
// a text with nothing in it is no paragraphs.
RichText ReadRichText(std::string_view stored);

// The picture of one "{\pict ...}" group: its format (from \pngblip, \jpegblip, \dibitmap,
// \wmetafile, \emfblip), its shown size in pixels (\picwgoal/\pichgoal in twips, else
// \picw/\pich) and its data. An empty Data when the group holds no picture.
RichPicture ReadPictureGroup(std::string_view group);

}  // namespace pagestead
