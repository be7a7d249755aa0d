#pragma once

#include <array>

namespace pagestead {

// The wizard's panels: title = text 5500 + n, panel text = text 6000 + n.
inline constexpr std::array<int, 15> STEP_AND_SETTINGS_PANELS = {0, 1, 2, 3, 4, 14, 5, 7, 13, 8, 9, 10, 70, 80, 81};

// The section a panel marks (0 to 5), -1 for panels 0 and 1. Any other number marks 0.
int SectionOfPanel(int n);
// The panel a section button shows.
int PanelOfSection(int section);
// Pop-up panels show Ok and Cancel in place of Back, Next and Exit.
bool IsPopUpPanel(int n);

}  // namespace pagestead
