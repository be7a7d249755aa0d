/*
 * These tests cover building and reading the byte block that gives a window its rounded outline.
 * MakeWindowShape turns a width, height and corner radius into a 32-byte header followed by
 * 16-byte rectangles, each field a little-endian signed 32-bit integer. ParseWindowShape reads the
 * same layout back into ShapeRect values or fails with a reason. Block writes such layouts field
 * by field, so the tests can build well-formed and broken input. Coverage counts how many
 * rectangles cover each pixel, which lets the tests check corners, full middle rows, mirrored
 * corners and the absence of overlaps.
 */
#include "wizard/core/WindowShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace pagestead {
namespace {

std::vector<ShapeRect> Parse(const std::vector<std::uint8_t>& bytes)
{
    std::vector<ShapeRect> rects;
    std::string error;
    // EXPECT is used here rather than ASSERT, so a failed parse is reported but its result is
    // still returned for the caller's checks.
    EXPECT_TRUE(ParseWindowShape(bytes, rects, error)) << error;
    return rects;
}

void PutInt32(std::vector<std::uint8_t>& bytes, std::int64_t value)
{
    // The cast keeps the low 32 bits, so -1 becomes four 0xFF bytes. The loop then writes the
    // lowest byte first.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// A region-data block written field by field: header size, type, count, buffer size, the
// bounding rectangle, then the rectangles.
std::vector<std::uint8_t> Block(std::vector<std::int64_t> header, const std::vector<ShapeRect>& rects)
{
    // Header values are written exactly as given, however many there are. The test for a 40-byte
    // header passes ten of them.
    std::vector<std::uint8_t> bytes;
    for (const auto value : header)
        PutInt32(bytes, value);
    for (const auto& rect : rects)
        for (const auto value : {rect.left, rect.top, rect.right, rect.bottom})
            PutInt32(bytes, value);
    return bytes;
}

// How often each pixel of a width x height window is covered by the rectangles; every
// rectangle must lie inside the window.
class Coverage {
public:
    // Counts are stored row by row at y * width + x, with right and bottom exclusive. A rectangle
    // outside the window is reported and then clipped, so indexing stays in range.
    Coverage(const std::vector<ShapeRect>& rects, int width, int height)
        : m_width(width), m_height(height), m_count(static_cast<std::size_t>(width * height))
    {
        for (const auto& r : rects) {
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height)
                << r.left << "," << r.top << "," << r.right << "," << r.bottom;
            for (int y = std::max(r.top, 0); y < std::min(r.bottom, height); ++y)
                for (int x = std::max(r.left, 0); x < std::min(r.right, width); ++x)
                    ++m_count[static_cast<std::size_t>(y * width + x)];
        }
    }

    int at(int x, int y) const { return m_count[static_cast<std::size_t>(y * m_width + x)]; }
    int covered() const
    {
        return static_cast<int>(std::count_if(m_count.begin(), m_count.end(), [](int c) { return c > 0; }));
    }
    int overlapping() const
    {
        return static_cast<int>(std::count_if(m_count.begin(), m_count.end(), [](int c) { return c > 1; }));
    }
    // The pixels left out at the start of the row; the rest of the row must be one span that
    // leaves the same number out at its end.
    int rowInset(int y) const
    {
        // In row 0 of the 10 x 8 shape with radius 4, the inset is 2 and pixels 2 to 7 must be
        // covered, which matches the rectangle {2, 0, 8, 1}.
        int inset = 0;
        while (inset < m_width && at(inset, y) == 0)
            ++inset;
        for (int x = 0; x < m_width; ++x)
            EXPECT_EQ(at(x, y) > 0, x >= inset && x < m_width - inset) << "pixel " << x << "," << y;
        return inset;
    }

private:
    int m_width;
    int m_height;
    std::vector<int> m_count;
};

TEST(WindowShape, ASmallShapeIsTheRowsWorkedOutByHand)
{
    // Radius 4: the pixel centres of the corner rows lie inside the quarter circle from
    // column 2 (row 0) and column 1 (row 1); rows 2 and 3 are whole and join the middle.
    const auto bytes = MakeWindowShape(10, 8, 4);
    // The header is 32 for the header size, 1 for the type, 5 for the rectangles, 80 for the
    // buffer bytes (5 * 16), then the bounding rectangle 0, 0, 10, 8.
    const std::vector<std::uint8_t> header = {32, 0, 0, 0, 1, 0, 0, 0, 5,  0, 0, 0, 80, 0, 0, 0,
                                              0,  0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 8,  0, 0, 0};
    ASSERT_EQ(bytes.size(), 32u + 5 * 16);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 32), header);

    const std::vector<ShapeRect> expected = {
        {2, 0, 8, 1}, {1, 1, 9, 2}, {0, 2, 10, 6}, {1, 6, 9, 7}, {2, 7, 8, 8},
    };
    const auto rects = Parse(bytes);
    EXPECT_EQ(rects, expected);
    const Coverage coverage(rects, 10, 8);
    // Each corner loses 2 pixels in its outer row and 1 in the next, so 4 * 3 = 12 pixels are cut.
    EXPECT_EQ(coverage.covered(), 80 - 4 * 3);
    EXPECT_EQ(coverage.overlapping(), 0);
}

TEST(WindowShape, TheMainWindowIsRoundedAtEachCornerAndWholeInTheMiddle)
{
    constexpr int WIDTH = 960, HEIGHT = 660, RADIUS = 10;
    const auto bytes = MakeWindowShape(WIDTH, HEIGHT, RADIUS);
    const auto rects = Parse(bytes);
    ASSERT_FALSE(rects.empty());
    // The header rebuilt from the parsed rectangles must equal the produced bytes exactly. This
    // ties the count, the buffer size of 16 per rectangle and the full-window bounding rectangle
    // to what was written.
    EXPECT_EQ(Block({32, 1, static_cast<std::int64_t>(rects.size()), static_cast<std::int64_t>(rects.size()) * 16, 0, 0,
                     WIDTH, HEIGHT},
                    rects),
              bytes);

    const Coverage coverage(rects, WIDTH, HEIGHT);
    EXPECT_EQ(coverage.overlapping(), 0);
    for (const auto& [x, y] : {std::pair{0, 0}, {WIDTH - 1, 0}, {0, HEIGHT - 1}, {WIDTH - 1, HEIGHT - 1}})
        EXPECT_EQ(coverage.at(x, y), 0) << "corner " << x << "," << y;

    std::vector<int> insets;
    for (int y = 0; y < HEIGHT; ++y)
        insets.push_back(coverage.rowInset(y));
    for (int y = RADIUS; y < HEIGHT - RADIUS; ++y)
        ASSERT_EQ(insets[static_cast<std::size_t>(y)], 0) << "middle row " << y;
    int cutPerCorner = 0;
    for (int y = 0; y < RADIUS; ++y) {
        const auto top = static_cast<std::size_t>(y);
        // Row HEIGHT - 1 - y mirrors row y. Together with rowInset's left-right check, this makes
        // all four corners alike, and that is what lets the final count use 4 * cutPerCorner.
        EXPECT_EQ(insets[top], insets[static_cast<std::size_t>(HEIGHT - 1 - y)]) << "top and bottom alike, row " << y;
        if (y > 0) {
            EXPECT_LE(insets[top], insets[top - 1]) << "the curve only widens toward the middle, row " << y;
        }
        cutPerCorner += insets[top];
    }
    EXPECT_GT(insets[0], 0);
    // A quarter circle leaves out r * r * (1 - pi / 4), about 21.5 pixels at radius 10.
    EXPECT_GE(cutPerCorner, 18);
    EXPECT_LE(cutPerCorner, 25);
    EXPECT_EQ(coverage.covered(), WIDTH * HEIGHT - 4 * cutPerCorner);
}

// A radius of zero or below gives a single full rectangle. A 1 x 1 window keeps its pixel even
// with radius 5. A width or height below one gives no bytes at all.
TEST(WindowShape, RadiusIsClampedAndASizeBelowOneGivesNothing)
{
    struct Case {
        int width, height, radius;
        std::vector<ShapeRect> expected;
    };
    const Case cases[] = {
        {5, 3, 0, {{0, 0, 5, 3}}},
        {5, 3, -4, {{0, 0, 5, 3}}},
        {1, 1, 5, {{0, 0, 1, 1}}},
        // Radius 100 on a 4 x 4 window is radius 2: one pixel off each corner.
        {4, 4, 100, {{1, 0, 3, 1}, {0, 1, 4, 3}, {1, 3, 3, 4}}},
        {7, 4, 2, {{1, 0, 6, 1}, {0, 1, 7, 3}, {1, 3, 6, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " r" + std::to_string(c.radius));
        EXPECT_EQ(Parse(MakeWindowShape(c.width, c.height, c.radius)), c.expected);
    }
    EXPECT_TRUE(MakeWindowShape(0, 10, 2).empty());
    EXPECT_TRUE(MakeWindowShape(10, -1, 2).empty());
}

TEST(WindowShape, CoordinatesAreSignedLittleEndian)
{
    const auto bytes = Block({32, 1, 1, 16, -1, 0, 960, 70000}, {{-1, 0, 960, 70000}});
    // Offset 40 is the first byte of the rectangle's right field: the 32-byte header plus 8 bytes
    // for left and top. 70000 needs more than 16 bits, so the full 32-bit width is exercised.
    EXPECT_EQ(bytes[32 + 8], 0xC0);  // 960 = 0x3C0, lowest byte first
    EXPECT_EQ(Parse(bytes), (std::vector<ShapeRect>{{-1, 0, 960, 70000}}));
}

// Every case must fail, empty the rectangle list that was filled in advance, and give an error
// containing the fragment.
TEST(WindowShape, MalformedFilesAreRefusedWithAReason)
{
    const ShapeRect good = {0, 0, 10, 10};
    auto withTail = Block({32, 1, 1, 16, 0, 0, 10, 10}, {good});
    withTail.push_back(0);
    auto cut = Block({32, 1, 1, 16, 0, 0, 10, 10}, {good});
    cut.pop_back();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    // A well-formed one-rectangle file is 48 bytes, so the extra and the missing byte give 49 and
    // 47. The count of 2 with a buffer size of 32 expects 64 bytes against the 48 present.
    // Rectangles are numbered from 1 in the message, so the empty one is "Rectangle 2".
    const Case cases[] = {
        {"empty", {}, "The file is empty."},
        {"shorter than the header", std::vector<std::uint8_t>(31, 0), "shorter (31 bytes) than the 32-byte header"},
        {"header size", Block({40, 1, 1, 16, 0, 0, 10, 10, 0, 0}, {good}), "header size is 40, not 32"},
        {"type", Block({32, 2, 1, 16, 0, 0, 10, 10}, {good}), "region type is 2, not 1"},
        {"no rectangles", Block({32, 1, 0, 0, 0, 0, 10, 10}, {}), "holds no rectangles"},
        {"too many", Block({32, 1, 100001, 1600016, 0, 0, 10, 10}, {good}), "100001 rectangles, more than 100000"},
        {"count beyond 32 bits of size", Block({32, 1, 0x10000001, 16, 0, 0, 10, 10}, {good}), "more than 100000"},
        {"size and count disagree", Block({32, 1, 2, 16, 0, 0, 10, 10}, {good}), "counts 2 rectangles but gives"},
        {"a byte too many", withTail, "49 bytes long"},
        {"a byte too few", cut, "47 bytes long"},
        {"count beyond the file", Block({32, 1, 2, 32, 0, 0, 10, 10}, {good}), "48 bytes long"},
        {"empty rectangle", Block({32, 1, 2, 32, 0, 0, 10, 10}, {good, {5, 0, 5, 10}}), "Rectangle 2 (5, 0, 5, 10)"},
        {"inverted rectangle", Block({32, 1, 1, 16, 0, 0, 10, 10}, {{0, 10, 10, 0}}), "empty or inverted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ShapeRect> rects = {good};
        std::string error;
        EXPECT_FALSE(ParseWindowShape(c.bytes, rects, error));
        EXPECT_TRUE(rects.empty());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace pagestead
