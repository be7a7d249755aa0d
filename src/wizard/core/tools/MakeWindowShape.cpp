// make-window-shape OUT WIDTH HEIGHT RADIUS
//
// Writes the main window's outline (see WindowShape.h) for a window of WIDTH x HEIGHT
// pixels with corners of RADIUS pixels to the file OUT. Run by the build to stage
// "mskfrm.dat"; exits with 2 on wrong arguments and 1 when the file cannot be written.

#include "util/AtomicSave.h"
#include "wizard/core/WindowShape.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

// The whole argument as a decimal number, or nullopt.
std::optional<int> ParseNumber(std::string_view text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace pagestead;
    const auto width = argc == 5 ? ParseNumber(argv[2]) : std::nullopt;
    const auto height = argc == 5 ? ParseNumber(argv[3]) : std::nullopt;
    const auto radius = argc == 5 ? ParseNumber(argv[4]) : std::nullopt;
    if (!width || !height || !radius || *width < 1 || *height < 1 || *radius < 0) {
        std::cerr << "usage: make-window-shape OUT WIDTH HEIGHT RADIUS\n"
                     "  WIDTH and HEIGHT in pixels (1 or more), RADIUS of the corners in pixels (0 or more)\n";
        return 2;
    }

    const std::vector<std::uint8_t> shape = MakeWindowShape(*width, *height, *radius);
    std::vector<ShapeRect> rects;
    std::string problem;
    if (!ParseWindowShape(shape, rects, problem)) {
        std::cerr << "make-window-shape: the shape made is not valid: " << problem << "\n";
        return 1;
    }
    // The file is replaced by a rename: a link or a device in its place would be replaced too.
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(argv[1], ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        std::cerr << "make-window-shape: " << argv[1] << " is not a regular file\n";
        return 1;
    }
    ErrorInfo error;
    const std::string_view bytes(reinterpret_cast<const char*>(shape.data()), shape.size());
    if (!SaveFileAtomically(argv[1], bytes, error)) {
        std::cerr << "make-window-shape: " << error.description << "\n";
        return 1;
    }
    return 0;
}
