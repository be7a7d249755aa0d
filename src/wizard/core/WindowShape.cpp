/*
 * Turns a width, height and corner radius into a Windows-style rectangle region block, and reads
 * such a block back into rectangles. MakeWindowShape asks CornerInset how far each corner-band row
 * is cut in, merges rows with equal spans, then writes the header and rectangles with PutUInt32
 * and PutInt32. ParseWindowShape checks the header, the counts and the file length before reading
 * any rectangle with GetUInt32 and GetInt32. Both functions share the header size, type and
 * rectangle size constants, so a block made here passes the parser.
 */
#include "wizard/core/WindowShape.h"

#include <algorithm>

namespace pagestead {
namespace {

constexpr std::uint32_t HEADER_SIZE = 32;
constexpr std::uint32_t RECTANGLES = 1;  // the region type of a list of rectangles
constexpr std::uint32_t RECT_SIZE = 16;
// Checked before anything is reserved, so a forged count can make ParseWindowShape reserve at most
// 100000 rectangles.
constexpr std::uint32_t MAX_RECTS = 100000;

void PutUInt32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    // Lowest byte first: 0x01020304 is written as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutInt32(std::vector<std::uint8_t>& out, std::int32_t value)
{
    // A negative coordinate is stored as its two's-complement bits: -1 becomes FF FF FF FF.
    PutUInt32(out, static_cast<std::uint32_t>(value));
}

std::uint32_t GetUInt32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    // Reads bytes at through at+3 without a bounds check, so the caller must check the length
    // first.
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::int32_t GetInt32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return static_cast<std::int32_t>(GetUInt32(bytes, at));
}

// The pixels cut from each side of the row that lies `row` rows from the top or bottom
// edge within a corner band: the first pixel whose centre is inside the quarter circle,
// found in whole numbers (coordinates doubled, so that the centres are integers).
int CornerInset(int radius, int row)
{
    // Sixty-four-bit values keep the squared, doubled distances from overflowing int for large
    // radii. Radius 2, row 0: r2=4 and dy=3; inset 0 gives dx=3, and 9+9>16; inset 1 gives dx=1,
    // and 1+9<=16, so the result is 1. Row 1 gives 0.
    const std::int64_t r2 = 2 * std::int64_t{radius};
    const std::int64_t dy = r2 - 2 * std::int64_t{row} - 1;
    int inset = 0;
    while (inset < radius) {
        const std::int64_t dx = r2 - 2 * std::int64_t{inset} - 1;
        if (dx * dx + dy * dy <= r2 * r2)
            break;
        ++inset;
    }
    return inset;
}

}  // namespace

std::vector<std::uint8_t> MakeWindowShape(int width, int height, int radius)
{
    if (width < 1 || height < 1)
        return {};
    // Capping the radius at half the smaller side keeps the top and bottom bands from overlapping:
    // width 10, height 6, radius 9 gives radius 3.
    radius = std::clamp(radius, 0, std::min(width, height) / 2);

    // Row by row, a row that spans the same columns as the one above widens its rectangle.
    std::vector<ShapeRect> rects;
    auto addRows = [&](int top, int bottom, int inset) {
        // The middle is empty when the radius is exactly half the height, as with height 6 and
        // radius 3.
        if (top >= bottom)
            return;
        // Equal left insets mean equal rights, because right is width minus the inset. For a 10x10
        // window with radius 2, this gives {1,0,9,1}, then {0,1,10,9} (row 1, the middle and row 8
        // merged), then {1,9,9,10}.
        if (!rects.empty() && rects.back().left == inset && rects.back().bottom == top) {
            rects.back().bottom = bottom;
            return;
        }
        rects.push_back({inset, top, width - inset, bottom});
    };
    // With radius 0 both loops are skipped and the whole window is one rectangle.
    for (int y = 0; y < radius; ++y)
        addRows(y, y + 1, CornerInset(radius, y));
    addRows(radius, height - radius, 0);
    for (int y = height - radius; y < height; ++y)
        addRows(y, y + 1, CornerInset(radius, height - 1 - y));

    std::vector<std::uint8_t> bytes;
    bytes.reserve(HEADER_SIZE + rects.size() * RECT_SIZE);
    PutUInt32(bytes, HEADER_SIZE);
    PutUInt32(bytes, RECTANGLES);
    PutUInt32(bytes, static_cast<std::uint32_t>(rects.size()));
    PutUInt32(bytes, static_cast<std::uint32_t>(rects.size()) * RECT_SIZE);
    for (const std::int32_t bound : {0, 0, width, height})
        PutInt32(bytes, bound);
    for (const auto& rect : rects) {
        PutInt32(bytes, rect.left);
        PutInt32(bytes, rect.top);
        PutInt32(bytes, rect.right);
        PutInt32(bytes, rect.bottom);
    }
    return bytes;
}

bool ParseWindowShape(const std::vector<std::uint8_t>& bytes, std::vector<ShapeRect>& rects, std::string& error)
{
    // Cleared first, so every failure leaves no rectangles.
    rects.clear();
    auto fail = [&](std::string why) {
        error = std::move(why);
        return false;
    };
    if (bytes.empty())
        return fail("The file is empty.");
    if (bytes.size() < HEADER_SIZE)
        return fail("The file is shorter (" + std::to_string(bytes.size()) + " bytes) than the " +
                    std::to_string(HEADER_SIZE) + "-byte header.");
    const std::uint32_t headerSize = GetUInt32(bytes, 0);
    const std::uint32_t type = GetUInt32(bytes, 4);
    const std::uint32_t count = GetUInt32(bytes, 8);
    const std::uint32_t bufferSize = GetUInt32(bytes, 12);
    if (headerSize != HEADER_SIZE)
        return fail("The header size is " + std::to_string(headerSize) + ", not " + std::to_string(HEADER_SIZE) + ".");
    if (type != RECTANGLES)
        return fail("The region type is " + std::to_string(type) + ", not 1 (rectangles).");
    // An empty region would leave the window without a shape.
    if (count == 0)
        return fail("The file holds no rectangles.");
    if (count > MAX_RECTS)
        return fail("The file counts " + std::to_string(count) + " rectangles, more than " + std::to_string(MAX_RECTS) +
                    ".");
    // The 64-bit product cannot wrap, so a size that matches only modulo 2^32 is rejected.
    if (std::uint64_t{bufferSize} != std::uint64_t{count} * RECT_SIZE)
        return fail("The header counts " + std::to_string(count) + " rectangles but gives their size as " +
                    std::to_string(bufferSize) + " bytes instead of " + std::to_string(count * RECT_SIZE) + ".");
    // An exact match is required, so trailing bytes are rejected as well as missing ones.
    if (bytes.size() != HEADER_SIZE + std::uint64_t{bufferSize})
        return fail("The file is " + std::to_string(bytes.size()) + " bytes long, but its header and " +
                    std::to_string(count) + " rectangles take " + std::to_string(HEADER_SIZE + bufferSize) + " bytes.");

    // Filled in a local vector so that a bad rectangle found midway leaves rects empty.
    std::vector<ShapeRect> read;
    read.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = HEADER_SIZE + std::size_t{i} * RECT_SIZE;
        const ShapeRect rect{GetInt32(bytes, at), GetInt32(bytes, at + 4), GetInt32(bytes, at + 8),
                             GetInt32(bytes, at + 12)};
        // A zero width or height counts as empty and fails, like an inverted rectangle.
        if (rect.right <= rect.left || rect.bottom <= rect.top)
            return fail("Rectangle " + std::to_string(i + 1) + " (" + std::to_string(rect.left) + ", " +
                        std::to_string(rect.top) + ", " + std::to_string(rect.right) + ", " +
                        std::to_string(rect.bottom) + ") is empty or inverted.");
        read.push_back(rect);
    }
    rects = std::move(read);
    return true;
}

}  // namespace pagestead
