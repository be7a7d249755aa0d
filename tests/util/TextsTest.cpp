/*
 * Checks LoadText against fixed texts. Known numbers give their texts with escapes undone, and
 * unknown numbers give "ErrRes: " followed by the number. Text 3006 is built from the user's home
 * folder.
 */
#include "util/Texts.h"
#include "util/ProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace pagestead {
namespace {

TEST(TextsTest, TextsComeFromTheCompiledTable)
{
    struct Case {
        int number;
        std::string text;
    };
    const Case cases[] = {
        {10, "Error creating folder."},
        {12, "Error loading file. Error: "},  // the trailing space is part of the text
        {3004, "Home Page"},
        {3201, "No link"},
        {3209, "SlideShow"},
        {5500, "Welcome!"},
        {1003, "You need to select a Pagestead template before proceeding."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadText(c.number), c.text) << c.number;
    // Text 1002 must hold real line feeds between these words, not the backslash sequences.
    EXPECT_NE(LoadText(1002).find("available.\n\n Do you want"), std::string::npos) << "escapes are undone";
}

TEST(TextsTest, MissingTextFallsBackToItsNumber)
{
    EXPECT_EQ(LoadText(99999), "ErrRes: 99999");
    EXPECT_EQ(LoadText(-1), "ErrRes: -1");
}

TEST(TextsTest, TheDefaultExportFolderIsInTheUsersHomeFolder)
{
    // The expected path is built with HomeFolder, so the test passes on any account.
    EXPECT_EQ(LoadText(3006), (HomeFolder() / "MyPagestead").string());
}

}  // namespace
}  // namespace pagestead
