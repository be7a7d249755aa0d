#include "util/Texts.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

TEST(TextsTest, MissingTextFallsBackToItsNumber)
{
    EXPECT_EQ(LoadText(99999), "ErrRes: 99999");
    EXPECT_EQ(LoadText(10), "Error creating folder.");
}

}  // namespace
}  // namespace pagestead
