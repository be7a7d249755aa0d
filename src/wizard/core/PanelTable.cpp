/*
 * Maps the wizard's panel numbers to the section each one marks and back, and picks out the pop-up
 * panels.
 */
#include "wizard/core/PanelTable.h"

namespace pagestead {

int SectionOfPanel(int n)
{
    switch (n) {
    case 0:
    case 1: return -1;
    case 5: return 1;
    case 7:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56: return 2;
    case 13:
    case 80:
    case 81: return 3;
    case 8:
    case 9: return 4;
    case 10: return 5;
    default: return 0;  // 2, 3, 4, 14, 70 and any other number
    }
}

int PanelOfSection(int section)
{
    // The index is the section number, so section 2 shows panel 7; a section outside 0 to 5 falls
    // back to panel 2.
    static constexpr std::array<int, 6> PANELS = {2, 5, 7, 13, 8, 10};
    return section >= 0 && section < 6 ? PANELS[static_cast<std::size_t>(section)] : 2;
}

bool IsPopUpPanel(int n)
{
    return (n >= 50 && n <= 56) || n == 70 || n == 80 || n == 81;
}

}  // namespace pagestead
