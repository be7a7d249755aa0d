/*
 * Tests that SaveFileAtomically puts the new bytes into the file at the end of any chain of
 * symbolic links while leaving every link as it was, keeps the target's permission bits, and fails
 * on a loop of links without touching the folder. Each case builds its own tree in a fresh
 * TempFolder, saves through a given path, then checks the target's contents and a full listing of
 * the folder. In that listing a link appears with its stored text, so a save that replaced a link
 * with a plain file would show.
 */
#include "util/AtomicSave.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace pagestead {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& bytes)
{
    // Creating the parent folders lets the setUp lambdas write nested paths such as
    // "real/site.vgx" in one call.
    fs::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& path)
{
    return test::ScopedProgramFolder::ReadAll(path);
}

// Every entry below folder, relative to it, with "@" and the link's text for a link.
void List(const fs::path& root, const fs::path& folder, std::set<std::string>& entries)
{
    // The recursion is done by hand, and every check uses symlink_status, so a link is recorded as
    // a link and never followed, not even a link to a folder.
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Names are relative to the root so that listings from different temporary folders compare
        // equal, e.g. "real/site.vgx".
        std::string name = entry.path().lexically_relative(root).string();
        if (fs::is_symlink(entry.symlink_status())) {
            // The link's stored text is recorded, not its resolved target, so an absolute link and
            // a relative link to the same file give different entries.
            entries.insert(name + " @" + fs::read_symlink(entry.path()).string());
            continue;
        }
        entries.insert(name);
        if (fs::is_directory(entry.symlink_status()))
            List(root, entry.path(), entries);
    }
}

std::set<std::string> Listing(const fs::path& folder)
{
    std::set<std::string> entries;
    List(folder, folder, entries);
    return entries;
}

// One save scenario: how to build the tree, which path to save through, which file must receive
// the bytes, and the exact listing expected afterwards.
struct LinkCase {
    const char* name;
    std::function<void(const fs::path&)> setUp;
    const char* savedTo;          // the path the save is given
    const char* written;          // the file that must hold the new bytes
    // An entry may contain "{}", which the test replaces with the temporary folder's path, because
    // an absolute link's text depends on where that folder is.
    std::set<std::string> after;  // the whole folder afterwards
};

TEST(AtomicSaveTest, WritesTheFileALinkLeadsToAndKeepsTheLinks)
{
    const LinkCase cases[] = {
        {"plain file",
         [](const fs::path& d) { WriteFile(d / "site.vgx", "old"); },
         "site.vgx",
         "site.vgx",
         {"site.vgx"}},
        {"absolute link",
         [](const fs::path& d) {
             WriteFile(d / "real/site.vgx", "old");
             fs::create_directories(d / "desk");
             fs::create_symlink(d / "real/site.vgx", d / "desk/site.vgx");
         },
         "desk/site.vgx",
         "real/site.vgx",
         {"real", "real/site.vgx", "desk", "desk/site.vgx @{}/real/site.vgx"}},
        {"relative link, read from the link's folder",
         [](const fs::path& d) {
             WriteFile(d / "real/site.vgx", "old");
             fs::create_directories(d / "desk");
             fs::create_symlink("../real/site.vgx", d / "desk/site.vgx");
         },
         "desk/site.vgx",
         "real/site.vgx",
         {"real", "real/site.vgx", "desk", "desk/site.vgx @../real/site.vgx"}},
        {"chain of links",
         [](const fs::path& d) {
             WriteFile(d / "real/site.vgx", "old");
             fs::create_directories(d / "desk");
             fs::create_directories(d / "mid");
             fs::create_symlink("../mid/site.vgx", d / "desk/site.vgx");
             fs::create_symlink("../real/site.vgx", d / "mid/site.vgx");
         },
         "desk/site.vgx",
         "real/site.vgx",
         {"real", "real/site.vgx", "desk", "desk/site.vgx @../mid/site.vgx", "mid", "mid/site.vgx @../real/site.vgx"}},
        {"dangling link",
         [](const fs::path& d) {
             fs::create_directories(d / "real");
             fs::create_directories(d / "desk");
             // The link points at a file that does not exist yet; the save is expected to create
             // real/new.vgx and keep the link.
             fs::create_symlink("../real/new.vgx", d / "desk/site.vgx");
         },
         "desk/site.vgx",
         "real/new.vgx",
         {"real", "real/new.vgx", "desk", "desk/site.vgx @../real/new.vgx"}},
    };
    // Each case gets its own TempFolder, so files from one case cannot show up in the next case's
    // listing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempFolder folder;
        c.setUp(folder.path());
        ErrorInfo error;
        // ASSERT ends the whole test on a failed save, since every later check would only fail as
        // a consequence.
        ASSERT_TRUE(SaveFileAtomically(folder / c.savedTo, "new project", error)) << error.description;
        EXPECT_EQ(error.number, 0);
        EXPECT_EQ(ReadFile(folder / c.written), "new project");
        std::set<std::string> expected;
        // The entry is taken by value so that filling in "{}" does not touch the const case table.
        for (std::string entry : c.after) {
            if (const auto at = entry.find("{}"); at != std::string::npos)
                entry.replace(at, 2, folder.path().string());
            expected.insert(entry);
        }
        EXPECT_EQ(Listing(folder.path()), expected);
    }
}

TEST(AtomicSaveTest, ATargetReachedThroughALinkKeepsItsPermissions)
{
    const test::TempFolder folder;
    WriteFile(folder / "real.vgx", "old");
    // An explicit mode gives the check after the save a known value, owner read/write plus group
    // read, to compare against.
    fs::permissions(folder / "real.vgx", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("real.vgx", folder / "link.vgx");
    ErrorInfo error;
    ASSERT_TRUE(SaveFileAtomically(folder / "link.vgx", "new", error)) << error.description;
    // Masking with perms::all keeps only the permission bits and drops any other bits the status
    // may carry.
    EXPECT_EQ(fs::status(folder / "real.vgx").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(AtomicSaveTest, ALoopOfLinksFailsAndWritesNothing)
{
    const test::TempFolder folder;
    // Two links that point at each other, so resolving a.vgx can never reach a file.
    fs::create_symlink("b.vgx", folder / "a.vgx");
    fs::create_symlink("a.vgx", folder / "b.vgx");
    ErrorInfo error;
    EXPECT_FALSE(SaveFileAtomically(folder / "a.vgx", "new", error));
    EXPECT_NE(error.number, 0);
    // The error description is expected to name the path that was given.
    EXPECT_NE(error.description.find("a.vgx"), std::string::npos) << error.description;
    // The listing must hold just the two links, so no temporary file may be left behind.
    EXPECT_EQ(Listing(folder.path()), (std::set<std::string>{"a.vgx @b.vgx", "b.vgx @a.vgx"}));
}

}  // namespace
}  // namespace pagestead
