#pragma once

#include <QRegion>

#include <string>

namespace pagestead {

// The shape of the frameless main window from the rectangles stored in the file at path
// ("mskfrm.dat", see ParseWindowShape). False when the file cannot be read or parsed.
bool ReadWindowMask(const std::string& path, QRegion& mask);

}  // namespace pagestead
