/*
 * Converts between 0x00BBGGRR integers and QColor.
 */
#include "platform/QtColour.h"

namespace pagestead {

QColor ToQColor(std::int32_t colour)
{
    const auto value = static_cast<std::uint32_t>(colour);
    // 0x00123456 gives red 0x56, green 0x34 and blue 0x12; the top byte is ignored.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

std::int32_t FromQColor(const QColor& colour)
{
    // The top byte always comes back 0.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(colour.red()) |
                                     (static_cast<std::uint32_t>(colour.green()) << 8) |
                                     (static_cast<std::uint32_t>(colour.blue()) << 16));
}

}  // namespace pagestead
