#pragma once

#include "objects/richtext/RichText.h"

#include <QTextFormat>

class QTextDocument;

namespace pagestead {

// Character property of a run's link: the Id (int) of the text object's link, absent for
// none.
inline constexpr int LINK_ID_PROPERTY = QTextFormat::UserProperty + 1;
// Image properties that keep a picture's stored form: its format name (QString, "png",
// "dib", ...) and its encoded data (QByteArray).
inline constexpr int PICTURE_FORMAT_PROPERTY = QTextFormat::UserProperty + 2;
inline constexpr int PICTURE_DATA_PROPERTY = QTextFormat::UserProperty + 3;
// Dynamic properties of the document that keep the text's Fonts (QStringList) and Colors
// (QVariantList of int, 0x00BBGGRR).
inline constexpr char FONT_TABLE_PROPERTY[] = "pagesteadFonts";
inline constexpr char COLOR_TABLE_PROPERTY[] = "pagesteadColors";

// Replaces the document's content with the text: one block per paragraph; font sizes in
// points; colours 0x00BBGGRR as RGB; an Offset above 0 as superscript, below 0 as
// subscript; each picture an image of its Width x Height pixels whose decoded picture is
// a resource of the document (none for the formats that do not decode, such as "wmf").
// An empty paragraph takes the formatting of the run before it, as a typed empty line
// does. The text's Fonts and Colors are kept as properties of the document. Layout
// settings (width, margin, paint device) are left to the caller.
void FillDocument(QTextDocument& document, const RichText& text);

// The text of a document; no paragraphs for an empty document whose one block is aligned
// left, as ReadRichText gives for an empty text. Neighbouring fragments of the same
// formatting are one run, a line separator (U+2028) inside a block starts a new paragraph
// of the same alignment, a superscript reads as Offset 10 and a subscript as -10, a
// property missing from a format takes the document's default font (black, no link), and
// a picture inserted without its stored form is kept as PNG data of its resource.
// FillDocument then ReadDocument gives the text back when its runs are not empty, no two
// neighbouring runs have the same formatting, every Offset is 10, -10 or 0, and the text
// is not one empty paragraph aligned left.
RichText ReadDocument(const QTextDocument& document);

}  // namespace pagestead
