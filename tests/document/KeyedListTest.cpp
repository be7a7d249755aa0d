/*
 * Tests KeyedList, which owns values stored under string keys and finds them with ASCII case
 * folding, and SameKey, the comparison that decides when two keys are the same.
 */
#include "document/KeyedList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pagestead {
namespace {

// Short lists are searched and long ones indexed: both find a key in any case of its ASCII
// letters, and only so.
TEST(KeyedListTest, FindsAKeyInAnyCaseOfItsAsciiLetters)
{
    // Both sizes run the same checks, so the searched and the indexed lookup must agree.
    for (const int count : {3, 40}) {
        SCOPED_TRACE(count);
        KeyedList<int> list;
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(list.Add("page" + std::to_string(i), std::make_unique<int>(i)));
        ASSERT_TRUE(list.Add("café", std::make_unique<int>(-1)));

        ASSERT_NE(list.Find("PAGE2"), nullptr);
        EXPECT_EQ(*list.Find("PAGE2"), 2);
        EXPECT_EQ(*list.Find("Page1"), 1);
        // Add returns false for a key that equals an existing one once ASCII letters are folded.
        EXPECT_FALSE(list.Add("pAgE2", std::make_unique<int>(99))) << "a second entry under the same key";
        EXPECT_EQ(*list.Find("CAFé"), -1);
        EXPECT_EQ(list.Find("CAFÉ"), nullptr) << "only ASCII letters fold";
        // A trailing space or a shorter prefix is no match, so keys must also be equal in length.
        EXPECT_EQ(list.Find("page2 "), nullptr);
        EXPECT_EQ(list.Find("page"), nullptr);
    }
}

TEST(KeyedListTest, SameKeyIgnoresTheCaseOfAsciiLettersOnly)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // '@' and '`', and '[' and '{', differ only in the bit that separates upper-case from
    // lower-case letters, yet they are not letters, so these cases show that folding is limited to
    // A to Z and is not applied to that bit alone.
    const std::vector<Case> cases = {
        {"index", "INDEX", true}, {"1_00", "1_00", true}, {"Menu", "menu ", false}, {"a", "", false},
        {"é", "É", false},        {"@", "`", false},      {"[", "{", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameKey(c.a, c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace pagestead
