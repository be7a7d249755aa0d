/*
 * Tests classSite::Save on the real file system inside a scratch program folder. Save writes a
 * temporary file in the target's folder and puts it in place only when it is complete. The tests
 * check the result byte for byte, that no temporary file is left after a success or a failure,
 * what is logged, the file permissions and the handling of path separators.
 */
#include "TestSupport.h"
#include "document/classSite.h"
#include "support/DocumentPrinter.h"
#include "support/SampleProject.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace pagestead {
namespace {

using test::ScopedProgramFolder;

std::size_t EntriesIn(const std::filesystem::path& folder)
{
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

TEST(Save, ASavedFileHoldsExactlyTheNewProject)
{
    const ScopedProgramFolder program;
    const auto path = program.path() / "site.vgx";
    const std::string large = test::MakeLargeSite(20, 7).ToBytes();
    // A longer project is written first, so any leftover tail would show in the byte comparison.
    std::ofstream(path, std::ios::binary) << large;

    const classSite small = test::MakeSampleSite();
    ASSERT_TRUE(small.Save(path.string()));
    EXPECT_EQ(ScopedProgramFolder::ReadAll(path), small.ToBytes()) << "no tail of the longer project is left";
    EXPECT_EQ(EntriesIn(program.path()), 1u) << "no temporary file is left";
    EXPECT_EQ(program.Log(), "");

    classSite loaded;
    ASSERT_TRUE(loaded.Load(path.string()));
    EXPECT_EQ(loaded, small);
}

TEST(Save, AFailedSaveLeavesTheOldFileAsItWas)
{
    const ScopedProgramFolder program;
    const auto folder = program.path() / "projects";
    std::filesystem::create_directories(folder);
    const auto path = folder / "site.vgx";
    const std::string before = classSite().ToBytes();
    std::ofstream(path, std::ios::binary) << before;

    // The disk "fills up" after a few hundred bytes: the write of the temporary file fails
    // half-way, as it would on a full disk (the limit binds root too).
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Going over RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring the
    // signal makes the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 300;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = test::MakeSampleSite().Save(path.string());
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The limit and the handler are restored right after the save, so later tests can write files
    // again.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(ScopedProgramFolder::ReadAll(path), before);
    // Only the old file is left in the folder.
    EXPECT_EQ(EntriesIn(folder), 1u) << "the temporary file is removed";
    EXPECT_EQ(program.Log().rfind("Site.Save: 75 (Cannot write", 0), 0u) << program.Log();
}

TEST(Save, SavingOverAFolderFailsAndRemovesTheTemporaryFile)
{
    const ScopedProgramFolder program;
    const auto path = program.path() / "site.vgx";
    // A non-empty folder stands at the target path, so the finished temporary file cannot take its
    // place.
    std::filesystem::create_directories(path / "inside");
    EXPECT_FALSE(test::MakeSampleSite().Save(path.string()));
    EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
    EXPECT_EQ(EntriesIn(program.path()), 2u) << "the folder and the log, no temporary file";
    EXPECT_EQ(program.Log().rfind("Site.Save: 75 (Cannot replace", 0), 0u) << program.Log();
}

TEST(Save, AProjectThatCannotBeStoredIsNotSaved)
{
    const ScopedProgramFolder program;
    const auto path = program.path() / "site.vgx";
    classSite site;
    // This is one character past 2^24, a length that a float count cannot represent exactly. The
    // site is refused before any file is created.
    site.Note = std::string((1 << 24) + 1, 'x');
    EXPECT_FALSE(site.Save(path.string()));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_NE(program.Log().find("Site.Save: 10001 (The text of Note is too long"), std::string::npos) << program.Log();
}

TEST(Save, ANewFileGetsTheUsualPermissionsAndAnOldOneKeepsItsOwn)
{
    const ScopedProgramFolder program;
    const auto fresh = program.path() / "fresh.vgx";
    // With a umask of 022 a new file gets 0644, and the old mask is restored right after the save.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(classSite().Save(fresh.string()));
    ::umask(mask);
    struct stat info {};
    ::stat(fresh.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    ::chmod(fresh.c_str(), 0600);
    // The existing file's mode of 0600 must survive being replaced by the save.
    ASSERT_TRUE(classSite().Save(fresh.string()));
    ::stat(fresh.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(Save, SeparatorsOfEitherKindReachTheSameFile)
{
    const ScopedProgramFolder program;
    std::filesystem::create_directories(program.path() / "sub");
    // Backslashes are accepted as separators, so this path reaches sub/site.vgx on a system whose
    // own separator is /.
    const std::string windowsStyle = program.path().string() + "\\sub\\site.vgx";
    ASSERT_TRUE(test::MakeSampleSite().Save(windowsStyle));
    EXPECT_TRUE(std::filesystem::exists(program.path() / "sub" / "site.vgx"));
}

}  // namespace
}  // namespace pagestead
