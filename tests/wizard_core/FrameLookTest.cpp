/*
 * Checks FrameLookOf against a table of panel numbers. Each check compares the whole returned look
 * with the expected one, so every button flag and the Escape and modified flags are fixed at once.
 * Each table row becomes its own named gtest case through the parameterised suite below.
 */
#include "wizard/core/FrameLook.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pagestead {

// Spells out each flag by name so a failed comparison prints both looks readably. It sits in
// namespace pagestead beside FrameLook, so gtest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const FrameLook& l)
{
    return out << "{popUp " << l.popUp << ", back " << l.backEnabled << ", save " << l.saveEnabled << ", test "
               << l.testEnabled << ", start " << l.nextSaysStart << ", escape " << l.escapeExits << ", modified "
               << l.marksModified << "}";
}

namespace {

// One row of the table: the panel passed to FrameLookOf and the complete look it must return.
struct LookCase {
    int panel;
    FrameLook expected;
};

class FrameLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(FrameLookTest, SetsEveryButtonOfThePanel)
{
    // The panel number is streamed after the check, so a failure names the panel as well as the
    // two looks.
    EXPECT_EQ(FrameLookOf(GetParam().panel), GetParam().expected) << "panel " << GetParam().panel;
}

// Fields: popUp, back, save, test, Start, Escape exits, marks modified. Every panel of the
// table, each checked whole.
INSTANTIATE_TEST_SUITE_P(Panels, FrameLookTest,
                         ::testing::Values(LookCase{0, {false, false, false, false, false, true, false}},
                                           LookCase{1, {false, true, false, false, false, true, false}},
                                           LookCase{2, {false, true, true, false, false, true, true}},
                                           LookCase{3, {false, true, true, false, false, true, true}},
                                           LookCase{4, {false, true, true, true, false, true, true}},
                                           LookCase{14, {false, true, true, true, false, true, true}},
                                           LookCase{5, {false, true, true, true, false, true, true}},
                                           LookCase{7, {false, true, true, true, false, true, true}},
                                           LookCase{13, {false, true, true, true, false, true, true}},
                                           LookCase{8, {false, true, true, true, true, true, true}},
                                           LookCase{9, {false, true, true, true, false, true, true}},
                                           LookCase{10, {false, true, true, true, true, false, true}},
                                           LookCase{50, {true, true, true, true, false, false, true}},
                                           LookCase{56, {true, true, true, true, false, false, true}},
                                           LookCase{70, {true, true, true, true, false, false, true}},
                                           LookCase{80, {true, true, true, true, false, false, true}},
                                           LookCase{81, {true, true, true, true, false, false, true}}),
                         [](const ::testing::TestParamInfo<LookCase>& info) {
                             // Cases are named after their panel, such as Panel14. gtest needs
                             // unique names, and that holds because no panel appears twice in the
                             // list.
                             return "Panel" + std::to_string(info.param.panel);
                         });

}  // namespace
}  // namespace pagestead
