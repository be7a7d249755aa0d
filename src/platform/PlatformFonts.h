#pragma once

#include "document/Font.h"

#include <QFont>

class QPaintDevice;

namespace pagestead {

// Makes the families that projects name resolve to installed fonts of the same metrics:
// Arial, Times New Roman and Courier New to Liberation Sans, Serif and Mono; Tahoma to
// the Tahoma that Wine ships (loaded from its font folder when no Tahoma is installed);
// Verdana to DejaVu Sans. Runs once per process; needs a QGuiApplication.
void InstallFontSubstitutions();

// The font for our description, with its size in points (fractional sizes kept).
// Installs the substitutions first.
QFont MakeQFont(const Font& font);

// A paint device of exactly 96 dots per inch, whatever the screen: layouts and metrics
// made on it give 1 point = 4/3 pixels. 15 twips are one of its pixels.
QPaintDevice* MeasuringDevice();

}  // namespace pagestead
