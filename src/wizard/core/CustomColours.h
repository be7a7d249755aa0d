#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pagestead {

// The sixteen custom colours of the colour dialog, kept in "VaCusCol.dat" in the program
// folder: an ini file (see IniFile.h) with the section "Custom Colors" and the keys
// "Color_0" to "Color_15", each value red, green, blue and 0 as decimal numbers separated
// by commas ("255,128,0,0"). In memory a colour is 0x00BBGGRR (red in the lowest byte).

// The sixteen colours. A missing file or key reads as white ("255,255,255,0"). A value is
// read as three or four whole decimal numbers, each optionally signed and surrounded by
// spaces; red, green and blue are clamped to 0..255, the fourth number is ignored. Any
// other value (fewer than three or more than four parts, a part that is not a whole
// number) is white.
std::array<std::int32_t, 16> ReadCustomColours(const std::string& file);

// Writes all sixteen keys as "R,G,B,0", keeping everything else in the file; the highest
// byte of a colour is not stored. False when a key cannot be written (the keys before it
// stay written).
bool WriteCustomColours(const std::string& file, const std::array<std::int32_t, 16>& colours);

}  // namespace pagestead
