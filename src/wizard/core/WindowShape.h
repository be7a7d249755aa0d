#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pagestead {

// The outline of the frameless main window, kept in "mskfrm.dat" in the program folder as
// one region-data block in the layout the Windows region functions take: a 32-byte header
// (header size 32, type 1 = rectangles, number of rectangles, size of the rectangle buffer
// in bytes, bounding rectangle left, top, right, bottom), then the rectangles. Every field
// is a 32-bit little-endian integer; the header's four counts are unsigned, every
// coordinate is signed. Coordinates are pixels relative to the window's top-left corner,
// right and bottom exclusive.

struct ShapeRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;

    bool operator==(const ShapeRect&) const = default;
};

// The region of a width x height rectangle whose corners are rounded by a quarter circle
// of the radius: a pixel of a corner is kept when its centre lies inside (or on) the
// circle. One rectangle per pixel row of the corner bands, neighbouring rows of equal
// width merged into one rectangle, and the middle as one rectangle; top to bottom, with
// the bounding rectangle 0, 0, width, height. The radius is clamped to 0 up to half the
// smaller side. A width or height below 1 gives no bytes.
std::vector<std::uint8_t> MakeWindowShape(int width, int height, int radius);

// The rectangles of a region-data block. False, with no rectangles and error saying why
// in plain words, for an empty or short file, a header size other than 32, a type other
// than 1, no rectangles or more than 100000, a buffer size other than 16 bytes per
// rectangle, a file length other than the header and the buffer, and an empty or inverted
// rectangle. The bounding rectangle is not checked: the region is the rectangles alone.
bool ParseWindowShape(const std::vector<std::uint8_t>& bytes, std::vector<ShapeRect>& rects, std::string& error);

}  // namespace pagestead
