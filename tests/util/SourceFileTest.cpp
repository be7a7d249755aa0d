/*
 * Tests CheckSourceFile, which decides whether a path may be used as a source file of a given kind
 * and reports 0, 53 or 75 through an ErrorInfo. The fixture builds a home folder inside a
 * temporary folder and points HOME at it through a ScopedEnv. That home holds regular files, a
 * folder, a named pipe, and symbolic links to files, folders, pipes and system files. The cases
 * expect a link to be judged by its target, and only regular files whose extension fits the kind
 * to pass. System locations and hidden entries of the home are expected to be refused.
 */
#include "util/SourceFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace pagestead {
namespace {

namespace fs = std::filesystem;

// Creates missing parent folders first, so the fixture can name a file at any depth in one call.
void WriteFile(const fs::path& path, const std::string& bytes = "data")
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A user's home with pictures, media, private files and links between them; HOME points
// at it while a test runs.
class SourceFileTest : public ::testing::Test {
protected:
    SourceFileTest() : m_home((m_folder.path() / "home").string()), m_env("HOME", m_home)
    {
        WriteFile(Home("Pictures/photo.jpg"));
        // The trailing blank is part of the name on disk; the case below still expects it to be
        // accepted as a picture.
        WriteFile(Home("Pictures/photo.JPG "));
        WriteFile(Home("Pictures/Beach.PNG"));
        WriteFile(Home("Pictures/scan.bmp"));
        WriteFile(Home("Pictures/.hidden.gif"));
        WriteFile(Home("Pictures/notes.txt"));
        WriteFile(Home("Pictures/photo.jpg.txt"));
        WriteFile(Home("media/clip.avi"));
        WriteFile(Home("media/Kneading.MP4"));
        WriteFile(Home("media/song.MP3"));
        WriteFile(Home("media/intro.swf"));
        WriteFile(Home("media/site.ico"));
        WriteFile(Home(".ssh/id_rsa"));
        WriteFile(Home(".ssh/key.jpg"));
        WriteFile(Home(".netrc.jpg"));
        // A folder with a picture's extension, so the extension check alone cannot refuse it.
        fs::create_directories(Home("Pictures/x.jpg"));
        ::mkfifo(Home("media/pipe.jpg").c_str(), 0600);
        fs::create_symlink("/etc/passwd", Home("media/passwd.jpg"));
        fs::create_symlink("/etc/passwd", Home("media/passwd"));
        fs::create_symlink(Home(".ssh/id_rsa"), Home("media/key.jpg"));
        // The relative target is resolved from the link's own folder, media; chain.jpg then points
        // at this link, so two links lead to photo.jpg.
        fs::create_symlink("../Pictures/photo.jpg", Home("media/relative.jpg"));
        fs::create_symlink(Home("media/relative.jpg"), Home("media/chain.jpg"));
        // The target never exists, so this case expects 53 (missing) rather than 75.
        fs::create_symlink(Home("Pictures/gone.jpg"), Home("media/dangling.jpg"));
        fs::create_symlink(Home("Pictures/x.jpg"), Home("media/folder.jpg"));
        fs::create_symlink(Home("media/pipe.jpg"), Home("media/linked-pipe.jpg"));
    }

    std::string Home(const std::string& relative) const { return m_home + "/" + relative; }

    // Members are constructed in declaration order: m_folder must exist before m_home takes its
    // path, and m_home before m_env uses it.
    test::TempFolder m_folder;
    std::string m_home;
    test::ScopedEnv m_env;
};

struct SourceCase {
    std::string path;
    SourceKind kind;
    std::int32_t number;  // 0 accepted, 53 missing, 75 refused
};

TEST_F(SourceFileTest, AcceptsOnlyRegularFilesOfTheKindOutsideSystemAndPrivateFolders)
{
    const SourceCase cases[] = {
        // accepted
        {Home("Pictures/photo.jpg"), SourceKind::Picture, 0},
        {Home("Pictures/photo.JPG "), SourceKind::Picture, 0},  // the name the site gets is photo.jpg
        {Home("Pictures/Beach.PNG"), SourceKind::Picture, 0},
        {Home("Pictures/scan.bmp"), SourceKind::Picture, 0},
        {Home("Pictures/.hidden.gif"), SourceKind::Picture, 0},  // hidden, but not in the home itself
        {Home("media/relative.jpg"), SourceKind::Picture, 0},
        {Home("media/chain.jpg"), SourceKind::Picture, 0},
        {Home("media/clip.avi"), SourceKind::Media, 0},
        {Home("media/song.MP3"), SourceKind::Media, 0},
        {Home("media/Kneading.MP4"), SourceKind::Media, 0},
        {Home("media/intro.swf"), SourceKind::Flash, 0},
        {Home("media/site.ico"), SourceKind::Icon, 0},
        {Home("Pictures/notes.txt"), SourceKind::AnyFile, 0},
        {"/usr/share/common-licenses/GPL-3", SourceKind::AnyFile, 0},
        // stored with Windows separators
        {m_home + "\\Pictures\\photo.jpg", SourceKind::Picture, 0},
        // missing
        {Home("Pictures/gone.jpg"), SourceKind::Picture, 53},
        {Home("media/dangling.jpg"), SourceKind::Picture, 53},
        {Home("Pictures/photo.jpg/inside.jpg"), SourceKind::Picture, 53},
        {"", SourceKind::AnyFile, 53},
        // not regular files
        {Home("Pictures/x.jpg"), SourceKind::Picture, 75},
        {Home("media/folder.jpg"), SourceKind::Picture, 75},
        {Home("media/pipe.jpg"), SourceKind::Picture, 75},
        {Home("media/linked-pipe.jpg"), SourceKind::AnyFile, 75},
        // of another kind
        {Home("Pictures/notes.txt"), SourceKind::Picture, 75},
        {Home("Pictures/photo.jpg.txt"), SourceKind::Picture, 75},
        {Home("media/clip.avi"), SourceKind::Picture, 75},
        {Home("media/Kneading.MP4"), SourceKind::Flash, 75},
        {Home("Pictures/photo.jpg"), SourceKind::Media, 75},
        {Home("Pictures/photo.jpg"), SourceKind::Flash, 75},
        {Home("media/intro.swf"), SourceKind::Icon, 75},
        // system and private folders, directly or through a link
        {Home("media/passwd.jpg"), SourceKind::Picture, 75},
        {Home("media/passwd"), SourceKind::AnyFile, 75},
        {"/etc/passwd", SourceKind::AnyFile, 75},
        {"/proc/self/status", SourceKind::AnyFile, 75},
        {"/dev/null", SourceKind::AnyFile, 75},
        {Home(".ssh/id_rsa"), SourceKind::AnyFile, 75},
        {Home(".ssh/key.jpg"), SourceKind::Picture, 75},
        {Home(".netrc.jpg"), SourceKind::Picture, 75},
        {Home("media/key.jpg"), SourceKind::Picture, 75},
    };
    for (const auto& c : cases) {
        // Starting from a non-zero number and a stale description shows that the check overwrites
        // both, on success too.
        ErrorInfo error{1, "stale"};
        const bool ok = CheckSourceFile(c.path, c.kind, error);
        EXPECT_EQ(ok, c.number == 0) << "'" << c.path << "': " << error.description;
        EXPECT_EQ(error.number, c.number) << "'" << c.path << "': " << error.description;
        // Only the missing case has a fixed description; the refusals only need some text.
        if (c.number == 53)
            EXPECT_EQ(error.description, "File not found") << c.path;
        else if (c.number != 0)
            EXPECT_FALSE(error.description.empty()) << c.path;
        else
            EXPECT_EQ(error.description, "") << c.path;
    }
}

TEST_F(SourceFileTest, TheHiddenEntriesOfTheHomeAreProtectedWhereverTheHomeLies)
{
    // With HOME moved to Pictures, .hidden.gif becomes a hidden entry of the home itself, so a
    // file the first test accepts is refused here.
    const test::ScopedEnv home("HOME", Home("Pictures"));
    ErrorInfo error;
    EXPECT_TRUE(CheckSourceFile(Home("Pictures/photo.jpg"), SourceKind::Picture, error)) << error.description;
    EXPECT_FALSE(CheckSourceFile(Home("Pictures/.hidden.gif"), SourceKind::Picture, error));
    EXPECT_EQ(error.number, 75);
}

}  // namespace
}  // namespace pagestead
