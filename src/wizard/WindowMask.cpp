/*
 * Reads the window-shape file whole, turns its bytes into rectangles with ParseWindowShape and
 * replaces mask with their union; on a read or parse failure mask keeps its old value.
 */
#include "wizard/WindowMask.h"

#include "wizard/core/WindowShape.h"

#include <QFile>

#include <cstdint>
#include <vector>

namespace pagestead {

bool ReadWindowMask(const std::string& path, QRegion& mask)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    std::vector<ShapeRect> rects;
    std::string error;
    if (!ParseWindowShape(std::vector<std::uint8_t>(data.begin(), data.end()), rects, error))
        return false;
    mask = QRegion();
    for (const ShapeRect& r : rects)
        mask += QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    return true;
}

}  // namespace pagestead
