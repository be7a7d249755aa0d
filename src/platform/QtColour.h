#pragma once

#include <QColor>

#include <cstdint>

namespace pagestead {

// The program's colours are 0x00BBGGRR values, red in the lowest byte, as the project file
// stores them.
QColor ToQColor(std::int32_t colour);
std::int32_t FromQColor(const QColor& colour);

}  // namespace pagestead
