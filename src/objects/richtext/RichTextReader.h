#pragma once

#include "objects/richtext/RichText.h"

#include <string_view>

namespace pagestead {

// Reads a text in the editor's stored form (font table, colour table, the body after
// "\plain ", control words each ended by a space, "\par" CR LF between paragraphs,
// pictures as "{\pict ...}" groups with their data in hexadecimal) into the model. Texts
// of that shape written by other programs load too: unknown control words and groups are
// passed over, "\'hh" is a Windows-1252 character, "\uN" a Unicode one. Never fails: what
// cannot be read is left out and the rest of the text is kept. The tables become the text's
// Fonts and Colors; a "\f" or "\cf" number beyond its table is the table's first entry,
// as in the HTML converter, and with no table Arial or black. A text with nothing in it is
// no paragraphs.
RichText ReadRichText(std::string_view stored);

// The picture of one "{\pict ...}" group: its format (from \pngblip, \jpegblip, \dibitmap,
// \wmetafile, \emfblip), its shown size in pixels (\picwgoal/\pichgoal in twips, else
// \picw/\pich) and its data. An empty Data when the group holds no picture.
RichPicture ReadPictureGroup(std::string_view group);

}  // namespace pagestead
