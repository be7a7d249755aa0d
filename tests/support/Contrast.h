#pragma once

// Contrast of two colours as the web's accessibility guidelines compute it: each channel
// linearised from sRGB, the relative luminance 0.2126 R + 0.7152 G + 0.0722 B, and the ratio
// (lighter + 0.05) / (darker + 0.05), from 1 (alike) to 21 (black on white).

#include <QColor>

#include <algorithm>
#include <cmath>

namespace pagestead::test {

inline double RelativeLuminance(const QColor& colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

inline double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace pagestead::test
