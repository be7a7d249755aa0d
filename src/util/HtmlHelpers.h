#pragma once

#include <cstdint>
#include <string>

namespace pagestead {

// Replaces the HTML special characters and a few accented characters by their entities,
// in this order: & < > " (only when keep is false, so that text the user entered as HTML
// stays markup), then always ’ -> ', à è é ì ò ù £ ç ° § -> their named entities.
// "&" goes first so that the entities written later are not escaped again.
void EncodeHTML(std::string& text, bool keep);

// A colour 0x00BBGGRR as "#RRGGBB" in upper-case hexadecimal. Green and blue are the
// colour divided by 256 and 65536 (truncated toward zero) and masked with 0xFF, so a
// negative value gives a defined result too: -1 gives "#FF0000".
std::string ColorToHTML(std::int32_t colour);

// 0 "top", 1 "middle", 2 "bottom", otherwise "".
std::string VAlignName(std::int16_t n);

// 0 "left", 1 "center", 2 "right", otherwise "".
std::string AlignName(std::int16_t n);

}  // namespace pagestead
