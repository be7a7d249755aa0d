/*
 * Tests KeepPreviousVersion, which copies a project file to a sibling whose name ends in "~" and
 * reports failures through an error string. Each test sets up files in the fixture's temporary
 * folder, calls the function, then checks the result, the error text, the backup's bytes,
 * permissions and time, and the folder listing. The listing check shows that no temporary file is
 * left after either success or failure. Some tests rely on Linux features: inotify to see the
 * order of create and rename, a file-size limit to make the copy fail part-way, and folder
 * permissions, which bind only non-root users.
 */
#include "wizard/core/PreviousVersion.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono;

namespace pagestead {
namespace {

using test::ScopedProgramFolder;

class PreviousVersionTest : public ::testing::Test {
protected:
    fs::path project() const { return folder.path() / "bakery.vgx"; }
    fs::path backup() const { return folder.path() / "bakery.vgx~"; }
    static void WriteFile(const fs::path& path, const std::string& bytes)
    {
        // The stream is a temporary, so it is written and closed by the end of the statement.
        // Truncation matters on rewrites: "newer" written over 200 000 bytes must leave exactly
        // five bytes.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        // The listing includes dot-files, so a leftover temporary copy shows up. Sorting makes
        // comparisons with the expected vectors independent of directory order.
        for (const auto& entry : fs::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempFolder folder;
};

// More than one read's worth of bytes, with NULs, CR LF and every other byte value.
std::string ProjectBytes()
{
    // The fixed seed gives the same bytes on every call, so a later call to ProjectBytes() can
    // serve as the expected content.
    std::mt19937 random(7);
    std::string bytes(200'000, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(random());
    // The count of 6 is needed because the literal holds a NUL, which would otherwise end it
    // early.
    bytes.replace(0, 6, "3\r\n\0\r\n", 6);
    return bytes;
}

TEST_F(PreviousVersionTest, NothingToKeepWhenTheFileIsMissing)
{
    // The error string is preset so the test can see that a success leaves it unchanged.
    std::string error = "untouched";
    EXPECT_TRUE(KeepPreviousVersion(project().string(), error));
    // Even the parent folder is missing here, and the call still succeeds.
    EXPECT_TRUE(KeepPreviousVersion((folder.path() / "none" / "site.vgx").string(), error));
    EXPECT_EQ(error, "untouched");
    EXPECT_TRUE(Entries().empty());
}

TEST_F(PreviousVersionTest, TheFileReplacesAnOlderBackupByteForByte)
{
    const std::string bytes = ProjectBytes();
    WriteFile(project(), bytes);
    WriteFile(backup(), "an older version, longer than nothing");
    // The time is taken now to show that copying does not change the source file's modification
    // time.
    const auto time = fs::last_write_time(project());

    std::string error;
    // The stored path form: "\" is a separator too.
    ASSERT_TRUE(KeepPreviousVersion(folder.path().string() + "\\bakery.vgx", error)) << error;
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing two 200 000-byte strings.
    EXPECT_TRUE(ScopedProgramFolder::ReadAll(backup()) == bytes) << "the backup differs from the file";
    EXPECT_TRUE(ScopedProgramFolder::ReadAll(project()) == bytes) << "the file itself changed";
    EXPECT_EQ(fs::last_write_time(project()), time);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"bakery.vgx", "bakery.vgx~"})) << "no temporary file is left";

    // A second save keeps the newer file.
    WriteFile(project(), "newer");
    ASSERT_TRUE(KeepPreviousVersion(project().string(), error)) << error;
    // The backup shrinks from 200 000 bytes to 5, so the copy must replace it entirely.
    EXPECT_EQ(ScopedProgramFolder::ReadAll(backup()), "newer");
}

TEST_F(PreviousVersionTest, TheBackupKeepsPermissionsAndModificationTime)
{
    // An old time with nanoseconds, so that a copy dated "now" or cut to seconds shows.
    const auto time = file_clock::from_sys(sys_seconds(seconds(1'614'834'367)) + nanoseconds(123'456'789));
    for (const auto mode : {fs::perms(0600), fs::perms(0640), fs::perms(0444), fs::perms(0755)}) {
        // The mode is printed as a decimal number, so 0640 appears as 416.
        SCOPED_TRACE(static_cast<int>(mode));
        WriteFile(backup(), "older");
        // Each round starts with the old backup at 0666, a mode that differs from every mode
        // tested.
        fs::permissions(backup(), fs::perms(0666));
        WriteFile(project(), "project");
        fs::permissions(project(), mode);
        fs::last_write_time(project(), time);

        std::string error;
        ASSERT_TRUE(KeepPreviousVersion(project().string(), error)) << error;
        EXPECT_EQ(fs::status(backup()).permissions(), mode);
        EXPECT_EQ(fs::last_write_time(backup()), time);
        // Owner write is given back so that the next round's WriteFile can truncate the project,
        // which 0444 would block for non-root users.
        fs::permissions(project(), fs::perms(0644));
    }
}

// The copy is written under a temporary name in the project's own folder and renamed
// there: a temporary file in the system's temp folder would have to cross file systems,
// and this folder would then see the backup arrive from outside (or nothing at all).
TEST_F(PreviousVersionTest, TheCopyIsWrittenBesideTheProjectAndRenamedThere)
{
    WriteFile(project(), ProjectBytes());
    WriteFile(backup(), "older");
    // Non-blocking mode lets the read loop end once the queue is empty. The events were queued
    // while the call ran, so all of them are already readable.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Only creation and the two halves of a rename are watched. Writing the backup in place would
    // appear as "create bakery.vgx~".
    ASSERT_GE(::inotify_add_watch(watch, folder.path().c_str(), IN_CREATE | IN_MOVED_FROM | IN_MOVED_TO), 0);

    std::string error;
    ASSERT_TRUE(KeepPreviousVersion(project().string(), error)) << error;

    std::vector<std::string> events;
    alignas(inotify_event) char buffer[4096];
    // When the queue is empty, read returns -1 with EAGAIN, and the loop ends.
    for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // A zero len means the event carries no name.
            const std::string name = event->len ? event->name : "";
            // The temporary name's random tail differs each time.
            const std::string stem = name.rfind(".bakery.vgx~.", 0) == 0 ? ".bakery.vgx~.*" : name;
            const char* kind = (event->mask & IN_CREATE) ? "create " : (event->mask & IN_MOVED_FROM) ? "from " : "to ";
            events.push_back(kind + stem);
            // Each record is a header followed by len bytes of name, including any padding.
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    // Exactly three events are expected: the temporary file is created, then renamed away and
    // arrives as the backup. The backup is never created directly.
    EXPECT_EQ(events, (std::vector<std::string>{"create .bakery.vgx~.*", "from .bakery.vgx~.*", "to bakery.vgx~"}));
    EXPECT_TRUE(ScopedProgramFolder::ReadAll(backup()) == ProjectBytes());
}

// A link named like the backup is replaced by the backup; the file it led to is left alone.
TEST_F(PreviousVersionTest, ALinkInPlaceOfTheBackupIsReplacedNotFollowed)
{
    const fs::path elsewhere = folder.path() / "elsewhere.txt";
    WriteFile(elsewhere, "not a backup");
    // The link target is relative, so it resolves against the backup's folder.
    fs::create_symlink("elsewhere.txt", backup());
    WriteFile(project(), "project");

    std::string error;
    ASSERT_TRUE(KeepPreviousVersion(project().string(), error)) << error;
    // symlink_status does not follow the link, so this checks the backup entry itself.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(backup())));
    EXPECT_EQ(ScopedProgramFolder::ReadAll(backup()), "project");
    EXPECT_EQ(ScopedProgramFolder::ReadAll(elsewhere), "not a backup");
}

TEST_F(PreviousVersionTest, AFailedCopyLeavesTheOlderBackupWhole)
{
    WriteFile(project(), ProjectBytes());
    WriteFile(backup(), "older");

    // The disk "fills up" after a few kilobytes: the copy fails half-way (the limit binds
    // root too).
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, so restoring it afterwards is allowed. 200 000 bytes cannot
    // fit under 4096.
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    // The result is stored and checked only after the limit is restored, so a failed assertion
    // cannot leave the process limited.
    const bool kept = KeepPreviousVersion(project().string(), error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(kept);
    // rfind(prefix, 0) == 0 is a starts-with test. The system's reason that follows the colon
    // varies.
    EXPECT_EQ(error.rfind("Cannot copy " + project().string() + ": ", 0), 0u) << error;
    EXPECT_EQ(ScopedProgramFolder::ReadAll(backup()), "older");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"bakery.vgx", "bakery.vgx~"})) << "no temporary file is left";
}

TEST_F(PreviousVersionTest, WhatCannotBeReplacedIsReported)
{
    WriteFile(project(), "project");
    // A folder with contents stands where the backup goes, so a file cannot be renamed over it.
    fs::create_directories(backup() / "inside");
    std::string error;
    EXPECT_FALSE(KeepPreviousVersion(project().string(), error));
    EXPECT_EQ(error.rfind("Cannot replace " + backup().string() + ": ", 0), 0u) << error;
    EXPECT_TRUE(fs::is_directory(backup() / "inside"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"bakery.vgx", "bakery.vgx~"})) << "no temporary file is left";

    error.clear();
    EXPECT_FALSE(KeepPreviousVersion(folder.path().string(), error));
    // For a path that is not a file, the error text is exact, with no system reason added.
    EXPECT_EQ(error, folder.path().string() + " is not a file.");
}

TEST_F(PreviousVersionTest, AReadOnlyFolderIsReported)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    WriteFile(project(), "project");
    // Mode 0500 allows reading and listing but no new entries, so the temporary copy cannot be
    // created.
    fs::permissions(folder.path(), fs::perms(0500));
    std::string error;
    const bool kept = KeepPreviousVersion(project().string(), error);
    // Write permission is restored before the expectations, so the listing and the folder's
    // cleanup still work.
    fs::permissions(folder.path(), fs::perms(0700));
    EXPECT_FALSE(kept);
    EXPECT_EQ(error.rfind("Cannot create a temporary file in " + folder.path().string() + ": ", 0), 0u) << error;
    EXPECT_EQ(Entries(), std::vector<std::string>{"bakery.vgx"});
}

}  // namespace
}  // namespace pagestead
