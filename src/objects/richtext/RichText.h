#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace pagestead {

// A text object's content as the editors see it, whatever its stored form. Texts are
// UTF-8; colours are 0x00BBGGRR; sizes are points.
struct RichRun {
    std::string Text;  // no line breaks: paragraphs separate lines
    std::string FontName = "Arial";
    double FontSize = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    std::int32_t Color = 0;
    int Offset = 0;           // +10 superscript, -10 subscript, 0 normal
    std::int16_t LinkId = 0;  // Id of the text object's link that the run carries, 0 for none

    bool operator==(const RichRun&) const = default;
};

// A picture inside the text, with the encoded data as the stored form holds it.
struct RichPicture {
    std::string Format;  // "png", "jpeg", "dib" (a BMP without its file header), "wmf", "emf"
    std::vector<std::uint8_t> Data;
    int Width = 0;  // pixels, as shown in the text
    int Height = 0;

    bool operator==(const RichPicture&) const = default;
};

using RichInline = std::variant<RichRun, RichPicture>;

struct RichParagraph {
    enum class Align { Left, Center, Right, Justify };
    Align Alignment = Align::Left;
    std::vector<RichInline> Items;

    bool operator==(const RichParagraph&) const = default;
};

struct RichText {
    std::vector<RichParagraph> Paragraphs;
    // The fonts and colours the text lists, in their order, whether its runs use them or
    // not: an editor keeps those it has offered. The first of each is what the text starts
    // in. Storing the text lists after them those its runs use that they lack; when they are
    // empty, the runs' own in the order of use.
    std::vector<std::string> Fonts;
    std::vector<std::int32_t> Colors;

    bool operator==(const RichText&) const = default;
};

}  // namespace pagestead
