/*
 * Tests RecoveryStore, which keeps crash-recovery copies of a site in one folder, with one slot
 * per store. Write stores the site as slot.vgx, beside slot.ini, which holds the title, project
 * path and time written, and slot.lock. Leftovers lists only the slots of stores that have ended,
 * newest first. Restore loads such a copy, Discard deletes it, and RemoveOwn deletes the store's
 * own slot. The tests end a store by destroying it or by killing a forked process, which both
 * stand for a crash, then open another store on the same folder and check what it offers.
 */
#include "wizard/core/RecoveryStore.h"

#include "TestSupport.h"
#include "document/classSite.h"
#include "support/SampleProject.h"
#include "util/IniFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono;

namespace pagestead {
namespace {

using test::ScopedEnv;
using test::ScopedProgramFolder;

std::vector<std::string> EntriesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code form turns a missing or unreadable folder into an empty list instead of an
    // exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The parts of two sites a wrong restore would show first, then the whole.
void ExpectSameSite(const classSite& actual, const classSite& expected)
{
    EXPECT_EQ(actual.Title, expected.Title);
    EXPECT_EQ(actual.AuthorName, expected.AuthorName);
    EXPECT_EQ(actual.HomePage.Title, expected.HomePage.Title);
    ASSERT_EQ(actual.Pages.size(), expected.Pages.size());
    for (std::size_t i = 0; i < expected.Pages.size(); ++i) {
        EXPECT_EQ(actual.Pages.KeyAt(i), expected.Pages.KeyAt(i));
        EXPECT_EQ(actual.Pages[i].Title, expected.Pages[i].Title);
        EXPECT_EQ(actual.Pages[i].Objects.size(), expected.Pages[i].Objects.size());
    }
    // The field-by-field checks above point to what differs; this final comparison covers the
    // whole site.
    EXPECT_TRUE(actual == expected);
}

class RecoveryStoreTest : public ::testing::Test {
protected:
    // The error log goes to the temporary program folder; the recovery folder is inside it.
    ScopedProgramFolder program;
    // None of these three levels exist at the start, so Write must create them all.
    const fs::path folder = program.path() / "state" / "Pagestead" / "recovery";
    const classSite site = test::MakeSampleSite();
    // Only the string is recorded; no file exists at this path.
    const std::string projectPath = "/home/ann/Sites/bakery.vgx";
};

TEST_F(RecoveryStoreTest, ACopyIsOfferedOnlyOnceItsWizardHasEnded)
{
    // Flooring to whole seconds keeps the check valid if the time is stored at second precision.
    const auto before = floor<seconds>(system_clock::now());
    auto first = std::make_unique<RecoveryStore>(folder);
    std::string error;
    ASSERT_TRUE(first->Write(site, projectPath, error)) << error;

    // A second store in the same process must still treat the first one's slot as live.
    const RecoveryStore second(folder);
    EXPECT_TRUE(second.Leftovers().empty()) << "the first wizard is still running";
    EXPECT_TRUE(first->Leftovers().empty()) << "never its own copy";

    first.reset();  // ends like a crash: no RemoveOwn
    const RecoveryStore third(folder);
    const auto leftovers = third.Leftovers();
    ASSERT_EQ(leftovers.size(), 1u);
    const RecoveryEntry& entry = leftovers[0];
    EXPECT_EQ(entry.projectPath, projectPath);
    EXPECT_EQ(entry.title, site.Title);
    EXPECT_GE(entry.written, before);
    EXPECT_LE(entry.written, system_clock::now());
    // The copy lies directly in the recovery folder.
    EXPECT_EQ(entry.copy.parent_path(), folder);

    classSite restored;
    ASSERT_TRUE(third.Restore(entry, restored, error)) << error;
    ExpectSameSite(restored, site);
    // A normal write and restore leave the error log empty.
    EXPECT_EQ(program.Log(), "");
}

TEST_F(RecoveryStoreTest, AKilledWizardsCopyIsOffered)
{
    // The pipe makes the parent wait until the child's write has finished before it looks.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The other wizard: writes its copy, says so, and waits to be killed.
        ::close(ready[0]);
        RecoveryStore store(folder);
        std::string error;
        const char done = store.Write(site, projectPath, error) ? 'y' : 'n';
        (void)!::write(ready[1], &done, 1);
        // The child never returns to the test code; only SIGKILL ends it, so no destructor or
        // RemoveOwn runs in it.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char done = 0;
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    ::close(ready[0]);

    const RecoveryStore store(folder);
    // This result is taken while the child still holds its lock. It is asserted only after the
    // kill, so a failure cannot leave the child running.
    const auto whileRunning = store.Leftovers();
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(done, 'y');
    EXPECT_TRUE(whileRunning.empty());

    const auto leftovers = store.Leftovers();
    ASSERT_EQ(leftovers.size(), 1u);
    // The slot name starts with the writing process's id and a "-".
    EXPECT_EQ(leftovers[0].slot.rfind(std::to_string(child) + "-", 0), 0u) << leftovers[0].slot;
    classSite restored;
    std::string error;
    ASSERT_TRUE(store.Restore(leftovers[0], restored, error)) << error;
    ExpectSameSite(restored, site);
}

TEST_F(RecoveryStoreTest, AnotherWriteReplacesTheSlotsCopy)
{
    auto store = std::make_unique<RecoveryStore>(folder);
    std::string error;
    ASSERT_TRUE(store->Write(site, projectPath, error)) << error;

    // Texts the information file could not hold as they are: spaces at the ends, quotes,
    // "%", and a path in characters beyond Windows-1252.
    classSite changed = test::MakeSampleSite();
    changed.Title = "  Bäckerei \"Sonne\" 100% 'frisch' ";
    changed.Pages.Remove(changed.Pages.KeyAt(0));
    const std::string otherPath = "/home/анна/Мои сайты/%41 site;1=2.vgx";
    // A second write by the same store replaces its copy, so only one leftover appears.
    ASSERT_TRUE(store->Write(changed, otherPath, error)) << error;
    store.reset();

    const RecoveryStore later(folder);
    const auto leftovers = later.Leftovers();
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_EQ(leftovers[0].title, changed.Title);
    EXPECT_EQ(leftovers[0].projectPath, otherPath);
    classSite restored;
    ASSERT_TRUE(later.Restore(leftovers[0], restored, error)) << error;
    ExpectSameSite(restored, changed);
}

TEST_F(RecoveryStoreTest, ANeverSavedProjectHasNoPath)
{
    auto store = std::make_unique<RecoveryStore>(folder);
    std::string error;
    // An empty path is stored and read back as empty.
    ASSERT_TRUE(store->Write(site, "", error)) << error;
    store.reset();
    const auto leftovers = RecoveryStore(folder).Leftovers();
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_EQ(leftovers[0].projectPath, "");
}

TEST_F(RecoveryStoreTest, LeftoversAreNewestFirst)
{
    // Three wizards that crashed; the times are set afterwards. The third copy lost its
    // information file and is dated by the copy itself.
    std::vector<std::string> slots;
    // Each loop pass creates and destroys a store, which leaves three crashed slots. The titles
    // are deliberately out of order with the times set below.
    for (const char* title : {"old", "new", "middle"}) {
        RecoveryStore store(folder);
        classSite titled = test::MakeSampleSite();
        titled.Title = title;
        std::string error;
        ASSERT_TRUE(store.Write(titled, projectPath, error)) << error;
        slots.push_back(store.slot());
    }
    // Written is read as seconds since the epoch. The order 3000 (new) > 2000 (the third copy's
    // file time) > 1000 (old) gives new, middle, old.
    ASSERT_TRUE(WriteIni("Recovery", "Written", "1000", (folder / (slots[0] + ".ini")).string()));
    ASSERT_TRUE(WriteIni("Recovery", "Written", "3000", (folder / (slots[1] + ".ini")).string()));
    fs::remove(folder / (slots[2] + ".ini"));
    fs::last_write_time(folder / (slots[2] + ".vgx"), file_clock::from_sys(sys_seconds(seconds(2000))));

    const auto leftovers = RecoveryStore(folder).Leftovers();
    ASSERT_EQ(leftovers.size(), 3u);
    EXPECT_EQ(leftovers[0].title, "new");
    EXPECT_EQ(leftovers[0].written, sys_seconds(seconds(3000)));
    EXPECT_EQ(leftovers[1].slot, slots[2]);
    // Without its information file, a slot has an empty title and path, and its time comes from
    // the copy.
    EXPECT_EQ(leftovers[1].title, "");
    EXPECT_EQ(leftovers[1].projectPath, "");
    EXPECT_EQ(leftovers[1].written, sys_seconds(seconds(2000)));
    EXPECT_EQ(leftovers[2].title, "old");
}

// A program the wizard starts (a browser) must not inherit the lock: it would keep the slot
// locked after the wizard died, and its copy would never be offered.
TEST_F(RecoveryStoreTest, AStartedProgramDoesNotHoldTheLock)
{
    RecoveryStore store(folder);
    std::string error;
    ASSERT_TRUE(store.Write(site, projectPath, error)) << error;
    const std::string lock = (folder / (store.slot() + ".lock")).string();
    ASSERT_TRUE(fs::exists(lock));
    std::string listing;
    // ls lists its own open descriptors. The "pipe:" entry proves the listing came from the child,
    // and the absence of the lock path shows that descriptor was not passed on.
    FILE* child = ::popen("/bin/sh -c 'ls -l /proc/self/fd'", "r");
    ASSERT_NE(child, nullptr);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, child)) > 0;)
        listing.append(buffer, n);
    ASSERT_EQ(::pclose(child), 0);
    ASSERT_NE(listing.find("pipe:"), std::string::npos) << "the child lists its own files:\n" << listing;
    EXPECT_EQ(listing.find(lock), std::string::npos) << listing;
}

TEST_F(RecoveryStoreTest, RemoveOwnLeavesNothingAndTheNextWriteStartsAgain)
{
    RecoveryStore store(folder);
    std::string error;
    ASSERT_TRUE(store.Write(site, projectPath, error)) << error;
    // The three files are the .ini, .lock and .vgx.
    EXPECT_EQ(EntriesIn(folder).size(), 3u);
    store.RemoveOwn();
    EXPECT_TRUE(EntriesIn(folder).empty());

    ASSERT_TRUE(store.Write(site, projectPath, error)) << error;
    // The new write locks the slot again, so another store does not offer it.
    EXPECT_TRUE(RecoveryStore(folder).Leftovers().empty()) << "locked again by the new write";
    store.RemoveOwn();
    store.RemoveOwn();  // twice is fine
    EXPECT_TRUE(EntriesIn(folder).empty());
}

TEST_F(RecoveryStoreTest, DiscardRemovesALeftoverWithWhatAnInterruptedSaveLeft)
{
    std::string slot;
    {
        RecoveryStore crashed(folder);
        std::string error;
        ASSERT_TRUE(crashed.Write(site, projectPath, error)) << error;
        slot = crashed.slot();
    }
    // This dot-name with a random-looking tail imitates a temporary file from an interrupted save,
    // and Discard must remove it too.
    std::ofstream(folder / ("." + slot + ".vgx.Ab12Cd")) << "half";
    RecoveryStore running(folder);
    std::string error;
    ASSERT_TRUE(running.Write(site, projectPath, error)) << error;

    const auto leftovers = running.Leftovers();
    ASSERT_EQ(leftovers.size(), 1u);
    running.Discard(leftovers[0]);
    EXPECT_TRUE(running.Leftovers().empty());
    const std::vector<std::string> own = {running.slot() + ".ini", running.slot() + ".lock", running.slot() + ".vgx"};
    // Only the running store's own three files remain.
    EXPECT_EQ(EntriesIn(folder), own);
}

TEST_F(RecoveryStoreTest, TheUsersFileIsNeverTouched)
{
    const fs::path projects = program.path() / "Sites";
    fs::create_directories(projects);
    const fs::path user = projects / "bakery.vgx";
    const std::string bytes = classSite().ToBytes();
    std::ofstream(user, std::ios::binary) << bytes;
    const auto time = file_clock::from_sys(sys_seconds(seconds(1'600'000'000)));
    // An old fixed time shows whether anything rewrote or even touched the file.
    fs::last_write_time(user, time);

    {
        // This store ends with a copy that names the user's file. Neither restoring it nor
        // discarding it may write there.
        RecoveryStore crashed(folder);
        std::string error;
        ASSERT_TRUE(crashed.Write(site, user.string(), error)) << error;
    }
    RecoveryStore store(folder);
    std::string error;
    ASSERT_TRUE(store.Write(site, user.string(), error)) << error;
    const auto leftovers = store.Leftovers();
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_EQ(leftovers[0].projectPath, user.string());
    classSite restored;
    ASSERT_TRUE(store.Restore(leftovers[0], restored, error)) << error;
    store.Discard(leftovers[0]);
    store.RemoveOwn();

    EXPECT_EQ(ScopedProgramFolder::ReadAll(user), bytes);
    EXPECT_EQ(fs::last_write_time(user), time);
    // No backup or temporary file appears beside the user's file.
    EXPECT_EQ(EntriesIn(projects), std::vector<std::string>{"bakery.vgx"});
}

TEST_F(RecoveryStoreTest, MissingFoldersAreMadePrivate)
{
    RecoveryStore store(folder);
    EXPECT_TRUE(store.Leftovers().empty()) << "no folder yet";
    // Neither constructing the store nor calling Leftovers creates folders.
    EXPECT_FALSE(fs::exists(folder)) << "nothing is made before the first copy";
    std::string error;
    ASSERT_TRUE(store.Write(site, projectPath, error)) << error;
    for (const fs::path& made : {folder, folder.parent_path(), folder.parent_path().parent_path()}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0);
        // The mask drops the file-type bits but keeps the setuid, setgid and sticky bits, so all
        // three levels must be exactly 0700.
        EXPECT_EQ(info.st_mode & 07777, 0700u) << made;
    }
}

TEST_F(RecoveryStoreTest, AFolderThatCannotBeMadeFailsWithAReason)
{
    // A plain file named "state" blocks the first level, and the error names that level.
    std::ofstream(program.path() / "state") << "a file in the way";
    RecoveryStore store(folder);
    std::string error;
    EXPECT_FALSE(store.Write(site, projectPath, error));
    EXPECT_EQ(error, "Cannot create the folder " + (program.path() / "state").string() +
                         " for the recovery copies: a file of that name is in the way.");
    EXPECT_TRUE(store.Leftovers().empty());
    // RemoveOwn is also called after a write that failed.
    store.RemoveOwn();
}

TEST_F(RecoveryStoreTest, AReadOnlyFolderFailsWithAReason)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    fs::create_directories(folder);
    // Read and execute only, so no file can be created inside.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    RecoveryStore store(folder);
    std::string error;
    EXPECT_FALSE(store.Write(site, projectPath, error));
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    fs::permissions(folder, fs::perms::owner_all);
    // Permissions are restored first so the listing and cleanup can run; the failed write left
    // nothing behind.
    EXPECT_TRUE(EntriesIn(folder).empty());
}

TEST_F(RecoveryStoreTest, ADamagedCopyIsNotRestored)
{
    std::string slot;
    {
        RecoveryStore crashed(folder);
        std::string error;
        ASSERT_TRUE(crashed.Write(site, projectPath, error)) << error;
        slot = crashed.slot();
    }
    // The information file stays intact, so the damaged copy is still listed, but Restore must
    // fail.
    std::ofstream(folder / (slot + ".vgx"), std::ios::binary | std::ios::trunc) << "not a project";
    const RecoveryStore store(folder);
    const auto leftovers = store.Leftovers();
    ASSERT_EQ(leftovers.size(), 1u);
    classSite restored;
    std::string error;
    EXPECT_FALSE(store.Restore(leftovers[0], restored, error));
    EXPECT_EQ(error.rfind("Cannot read the recovery copy " + leftovers[0].copy.string() + ": ", 0), 0u) << error;
}

TEST(RecoveryStoreFolder, IsInTheUsersStateFolder)
{
    // HOME stays fixed while XDG_STATE_HOME varies. std::nullopt stands for an unset variable, as
    // the trace label shows.
    const ScopedEnv home("HOME", "/home/ann");
    struct Case {
        std::optional<std::string> stateHome;
        const char* expected;
    };
    const Case cases[] = {
        {"/var/state/ann", "/var/state/ann/Pagestead/recovery"},
        {std::nullopt, "/home/ann/.local/state/Pagestead/recovery"},
        {"", "/home/ann/.local/state/Pagestead/recovery"},
        {"relative/state", "/home/ann/.local/state/Pagestead/recovery"},  // only an absolute path counts
    };
    for (const auto& c : cases) {
        const ScopedEnv state("XDG_STATE_HOME", c.stateHome);
        EXPECT_EQ(RecoveryStore::DefaultFolder(), fs::path(c.expected)) << c.stateHome.value_or("(unset)");
    }
}

}  // namespace
}  // namespace pagestead
