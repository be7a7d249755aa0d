/*
 * Checks WindowKeyAction, which turns a key, the current panel and whether the window is busy into
 * one KeyAction. The checks run against a table of cases as one parameterised gtest suite, each
 * case stating all three inputs and the single action expected.
 */
#include "wizard/core/KeyTable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pagestead {
namespace {

// Inputs of one WindowKeyAction call and the action it must return.
struct KeyCase {
    WindowKey key;
    int panel;
    bool busy;
    KeyAction expected;
};

// Describes the inputs in a failure message; the key is cast to its integer value, so no printer
// for WindowKey is needed.
std::ostream& operator<<(std::ostream& out, const KeyCase& c)
{
    return out << "key " << static_cast<int>(c.key) << " on panel " << c.panel << (c.busy ? " busy" : " idle");
}

class KeyTableTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTableTest, GivesTheWindowsAction)
{
    const KeyCase& c = GetParam();
    // The case is streamed after the check, so a wrong action names the key, panel and busy state
    // that produced it.
    EXPECT_EQ(WindowKeyAction(c.key, c.panel, c.busy), c.expected) << c;
}

// Panel 10 keeps Escape for the upload even while busy (the upload is what makes it busy);
// panel 14 and 13 are steps, 70 and 81 pop-ups; a busy window lets ordinary keys pass to the
// focused widget instead of the panel's shortcuts.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTableTest,
                         ::testing::Values(KeyCase{WindowKey::F1, 0, false, KeyAction::Help},
                                           KeyCase{WindowKey::F1, 10, true, KeyAction::Help},
                                           KeyCase{WindowKey::Escape, 10, false, KeyAction::AbortUpload},
                                           KeyCase{WindowKey::Escape, 10, true, KeyAction::AbortUpload},
                                           KeyCase{WindowKey::Escape, 50, false, KeyAction::ClosePopUp},
                                           KeyCase{WindowKey::Escape, 70, false, KeyAction::ClosePopUp},
                                           KeyCase{WindowKey::Escape, 81, false, KeyAction::ClosePopUp},
                                           KeyCase{WindowKey::Escape, 14, false, KeyAction::CloseWindow},
                                           KeyCase{WindowKey::Escape, 13, false, KeyAction::CloseWindow},
                                           KeyCase{WindowKey::Escape, 0, false, KeyAction::CloseWindow},
                                           KeyCase{WindowKey::Escape, 50, true, KeyAction::Swallow},
                                           KeyCase{WindowKey::Escape, 8, true, KeyAction::Swallow},
                                           KeyCase{WindowKey::Other, 5, false, KeyAction::ToPanel},
                                           KeyCase{WindowKey::Other, 10, false, KeyAction::ToPanel},
                                           KeyCase{WindowKey::Other, 5, true, KeyAction::Pass}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             // Cases are named by their position in the list, Case0 upward. This
                             // keeps names unique even where key and panel repeat, as with Escape
                             // on panel 10 both idle and busy.
                             return "Case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace pagestead
