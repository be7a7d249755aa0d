/*
 * Tests ProjectSaver: how it adds the project extension, how it saves a classSite while keeping
 * the replaced file as a "~" backup, and what it asks or reports through a MessageService. The
 * fixture gives each test a program folder, a RecordingMessages and a site. SaveTitled sets the
 * title and saves through a new ProjectSaver that shares the recorder, so messages accumulate
 * until they are cleared. TitleIn loads a file back, so each test checks both what is on disk and
 * the exact text, icon and buttons of each message shown.
 */
#include "wizard/core/ProjectSaver.h"

#include "TestSupport.h"
#include "document/classSite.h"
#include "support/RecordingMessages.h"
#include "util/MessageService.h"
#include "util/Texts.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace pagestead {
namespace {

using test::ScopedProgramFolder;

// Records every message and answers from a queue (OK when it is empty).
class ProjectSaverTest : public ::testing::Test {
protected:
    fs::path project() const { return folder.path() / "bakery.vgx"; }
    std::string TitleIn(const fs::path& file) const
    {
        classSite read;
        // Returning "(not a project)" on a failed load makes a missing or unreadable file differ
        // from any real title.
        return read.Load(file.string()) ? read.Title : "(not a project)";
    }
    bool SaveTitled(const std::string& title, const fs::path& file)
    {
        site.Title = title;
        return ProjectSaver(messages).Save(site, file.string());
    }

    ScopedProgramFolder folder;
    test::RecordingMessages messages;
    classSite site;
};

TEST(ProjectSaverName, ExtensionAddedUnlessThereInAnyCase)
{
    // Case does not matter, trailing spaces are dropped, and only the final name's last ending
    // counts. So "old.vgx.bak" gains ".vgx", and a folder named "sites.vgx" does not count.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/p/bakery", "/p/bakery.vgx"},
        {"/p/Shop.VGX", "/p/Shop.VGX"},
        {"/p/shop.vgx   ", "/p/shop.vgx"},
        {"/p/shop   ", "/p/shop.vgx"},
        {"/p/my.site", "/p/my.site.vgx"},
        {"/p/old.vgx.bak", "/p/old.vgx.bak.vgx"},
        {"/p/sites.vgx/bakery", "/p/sites.vgx/bakery.vgx"},
    };
    for (const auto& [chosen, saved] : cases)
        EXPECT_EQ(ProjectSaver::WithProjectExtension(chosen), saved) << '"' << chosen << '"';
}

TEST_F(ProjectSaverTest, ANewFileIsWrittenWithoutBackup)
{
    ASSERT_TRUE(SaveTitled("Bakery", project()));
    EXPECT_EQ(TitleIn(project()), "Bakery");
    // A first save has nothing to keep, so no backup is made.
    EXPECT_FALSE(fs::exists(folder.path() / "bakery.vgx~"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProjectSaverTest, TheReplacedVersionIsKeptBesideIt)
{
    ASSERT_TRUE(SaveTitled("Bakery", project()));
    ASSERT_TRUE(SaveTitled("Bakery and Cakes", project()));
    EXPECT_EQ(TitleIn(project()), "Bakery and Cakes");
    // The backup is a loadable project that holds the previous title.
    EXPECT_EQ(TitleIn(folder.path() / "bakery.vgx~"), "Bakery");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProjectSaverTest, AReadOnlyFileIsMadeWritableAndSaved)
{
    ASSERT_TRUE(SaveTitled("Bakery", project()));
    // The file becomes read-only for everyone, yet the save must succeed and leave owner write
    // set.
    fs::permissions(project(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(SaveTitled("Cakes", project()));
    EXPECT_EQ(TitleIn(project()), "Cakes");
    EXPECT_NE(fs::status(project()).permissions() & fs::perms::owner_write, fs::perms::none);
}

// A backup that cannot be made (a folder stands where it goes) is asked about: Cancel keeps
// the file as it was, OK saves without the backup.
TEST_F(ProjectSaverTest, AFailedBackupAsksFirst)
{
    ASSERT_TRUE(SaveTitled("Bakery", project()));
    // A folder with contents in place of the backup makes the backup step fail.
    fs::create_directories(folder.path() / "bakery.vgx~" / "inside");
    // Cancel runs first, so the file still holds "Bakery" when the OK round saves "Cakes". Each
    // round must show exactly one question.
    for (const auto answer : {MessageService::Answer::Cancel, MessageService::Answer::Ok}) {
        messages.shown.clear();
        messages.answers = {answer};
        const bool saved = SaveTitled("Cakes", project());
        ASSERT_EQ(messages.shown.size(), 1u);
        // The layout is the path, a blank line made of two CRs, text 8002, a CR, and then the
        // reason.
        const std::string start = project().string() + "\r\r" + LoadText(8002) + "\r";
        EXPECT_EQ(messages.shown[0].text.substr(0, start.size()), start);
        EXPECT_GT(messages.shown[0].text.size(), start.size()) << "the reason is said";
        EXPECT_EQ(messages.shown[0].buttons, MessageService::Buttons::OkCancel);
        EXPECT_EQ(saved, answer == MessageService::Answer::Ok);
        EXPECT_EQ(TitleIn(project()), saved ? "Cakes" : "Bakery");
    }
}

// Characters the file cannot store are named before anything is written; Cancel writes nothing.
TEST_F(ProjectSaverTest, UnstorableCharactersAreWarnedAboutFirst)
{
    site.Description = "Wroc\u0142aw";
    // The warning is text 8001 followed by one "- " line for each field that LossyFields names;
    // here there is a single field.
    const std::string warning = LoadText(8001) + "\r- " + site.LossyFields().at(0);
    messages.answers = {MessageService::Answer::Cancel};
    // A Cancel answer makes Save return false before any file exists.
    EXPECT_FALSE(SaveTitled("Bakery", project()));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{warning});
    EXPECT_EQ(messages.shown[0].icon, MessageService::Icon::Warning);
    EXPECT_FALSE(fs::exists(project()));

    messages.shown.clear();
    // With no queued answer the recorder answers OK, so the same warning appears again and the
    // save goes ahead.
    EXPECT_TRUE(SaveTitled("Bakery", project()));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{warning});
    EXPECT_EQ(TitleIn(project()), "Bakery");
}

// A save that fails names the file, says text 8003 and the system's reason.
TEST_F(ProjectSaverTest, AFailedSaveSaysWhereAndWhy)
{
    // The parent folder does not exist, so writing the file fails.
    const fs::path file = folder.path() / "no such folder" / "bakery.vgx";
    EXPECT_FALSE(SaveTitled("Bakery", file));
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string start = file.string() + "\r\r" + LoadText(8003) + "\r";
    EXPECT_EQ(messages.shown[0].text.substr(0, start.size()), start);
    EXPECT_GT(messages.shown[0].text.size(), start.size()) << "the reason is said";
    EXPECT_EQ(messages.shown[0].icon, MessageService::Icon::Error);
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace pagestead
