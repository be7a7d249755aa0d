#pragma once

#include "document/classSite.h"

#include <string>

namespace pagestead::test {

// Writes a document in the older formats 2 (bPack false) and 2P (bPack true), which the
// program only reads. A second, independent account of those formats, for test files and
// fuzzing seeds.
//
// A page holding exactly one image browser or one slide show is written as such a whole
// page (layout modes 10 and 11); any other page gets the layout mode of its grid, or mode
// 0 (no objects) when its grid has none. Spans become size codes 0 to 3 (any other span
// is written as code 7, which reads back as no span). Tables have no older record and are
// left out.
std::string OlderFormatBytes(const classSite& site, bool bPack);

// The layout mode of a grid, 0 when the older formats have none for it.
int LayoutMode(int rows, int cols);

}  // namespace pagestead::test
