/*
 * Tests how the file paths a project holds are visited, stored and resolved. ForEachStoredPath
 * calls a function on each field that names a user's file, in a fixed order, and lets that
 * function rewrite the field. Save stores files below the project file's folder relative to that
 * folder and keeps others as given. Load turns the relative ones back into absolute paths under
 * the folder it loads from. StoredPathForm, ResolvedStoredPath and IsRelativeStoredPath are also
 * checked on single strings, and the demo project is checked on a moved copy.
 */
#include "document/StoredPaths.h"

#include "TestSupport.h"
#include "document/classSite.h"
#include "objects/classObjBrowser.h"
#include "objects/classObjFlash.h"
#include "objects/classObjImage.h"
#include "objects/classObjSlideShow.h"
#include "objects/classObjText.h"
#include "objects/classObjVideo.h"
#include "support/DocumentPrinter.h"
#include "support/SampleProject.h"
#include "table/classObjTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace pagestead {
namespace {

namespace fs = std::filesystem;

// Builds a link. In these tests, links of action 3 carry a file path before the first '|' and are
// visited; the links of actions 2 and 4 are not.
classLink Link(std::int32_t action, std::int16_t id, std::string data)
{
    classLink link;
    link.Action = action;
    link.Id = id;
    link.Data = std::move(data);
    return link;
}

// Adds the sample object of kind T under the key "<kind>_00" at the given index and returns it as
// T. Each kind is added at most once per page, so the keys do not collide. The reference stays
// valid while the page owns the object.
template <class T>
T& Add(classPage& page, std::int16_t index)
{
    auto object = test::MakeSampleObject(T::KIND_CODE, std::to_string(T::KIND_CODE) + "_00");
    object->Index = index;
    auto& added = static_cast<T&>(*object);
    // Copied first, because reading object->Key in the same call that moves object would depend on
    // argument evaluation order.
    const std::string key = object->Key;
    page.Objects.Add(key, std::move(object));
    return added;
}

// A project with a file in every field that can hold one, most of them in the folder base
// or below it, some elsewhere, and fields that look like paths but are none.
classSite MakeSite(const std::string& base)
{
    classSite site;
    site.Icon = base + "/site.ico";
    site.Custom.BodyImage = base + "/media/body.jpg";
    site.Custom.TopImage = base + "/media/top.swf";
    site.Custom.MenuImage = "/elsewhere/menu.gif";
    // A path with a drive letter is never below the base, so it is kept as given.
    site.Custom.MainImage = "C:\\Pictures\\main.jpg";
    // An empty field is still visited; it appears as "" in ExpectedPaths.
    site.Custom.BottomImage = "";
    site.Menu.ImageSrc = "images/ar_menu.gif";  // an address in the site, not a file
    // The export folder is not a stored path and is not visited.
    site.SetExportFolder("/elsewhere/site");

    classPage& home = site.HomePage;
    home.Rows = 3;
    home.Cols = 2;
    // Of these three links, only the first names a file. The web address and the page link are
    // skipped.
    Add<classObjText>(home, 0).Links = {Link(3, 1, base + "/docs/menu.pdf|2|400|300|0"),
                                        Link(4, 2, "https://example.com/media/x.jpg|1"), Link(2, 3, "Home|index|0")};
    auto& image = Add<classObjImage>(home, 1);
    image.FileName = base + "/media/bread.jpg";
    // The picture and its own link name the same file, so that file is visited twice.
    image.Link = Link(3, 0, base + "/media/bread.jpg|2|660|520|0");
    Add<classObjFlash>(home, 2).FileName = base + "/media/oven.swf";
    Add<classObjVideo>(home, 3).FileName = base + "/media/sub/kneading.mp4";
    // A link's data may be a path alone, with no fields after it.
    Add<classObjTable>(home, 4).Links = {Link(3, 1, "/elsewhere/price list.pdf|0|0|0|1"),
                                         Link(3, 3, base + "/docs/prices.pdf")};

    auto gallery = std::make_unique<classPage>();
    gallery->Key = "gallery";
    gallery->Parent = "Menu";
    gallery->Child = true;
    gallery->Title = "Gallery";
    auto& browser = Add<classObjBrowser>(*gallery, 0);
    // The first item lies in the base and links to itself; the second lies outside the base.
    browser.ListItem.assign(2, classListItem());
    browser.ListItem[0].FileName = base + "/media/a.jpg";
    browser.ListItem[0].Link = Link(3, 0, base + "/media/a.jpg|2|500|500|1");
    browser.ListItem[1].FileName = "/elsewhere/b.jpg";
    Add<classObjSlideShow>(*gallery, 1).Images = {base + "/media/s1.jpg", "/elsewhere/s2.jpg"};
    site.Pages.Add("gallery", std::move(gallery));
    return site;
}

std::vector<std::string> Visited(const classSite& site)
{
    std::vector<std::string> paths;
    // Takes each path by const reference, so it only reads. A visitor that takes a non-const
    // reference rewrites the fields instead, as the test below does.
    ForEachStoredPath(site, [&paths](const std::string& path) { paths.push_back(path); });
    return paths;
}

// The paths MakeSite(base) holds, in the order they are visited, with a file of the folder
// base written as inBase gives it.
std::vector<std::string> ExpectedPaths(const std::function<std::string(const std::string&)>& inBase)
{
    // Follows MakeSite: the icon and custom pictures first, then the home page's objects, then the
    // gallery page. inBase lets one list serve both the absolute paths and their stored relative
    // form.
    return {inBase("site.ico"),
            inBase("media/body.jpg"),
            inBase("media/top.swf"),
            "/elsewhere/menu.gif",
            "C:\\Pictures\\main.jpg",
            "",
            inBase("docs/menu.pdf"),
            inBase("media/bread.jpg"),
            inBase("media/bread.jpg"),
            inBase("media/oven.swf"),
            inBase("media/sub/kneading.mp4"),
            "/elsewhere/price list.pdf",
            inBase("docs/prices.pdf"),
            inBase("media/a.jpg"),
            inBase("media/a.jpg"),
            "/elsewhere/b.jpg",
            inBase("media/s1.jpg"),
            "/elsewhere/s2.jpg"};
}

// What the project file at file stores, read without resolving anything.
std::vector<std::string> StoredIn(const fs::path& file)
{
    // FromBytes is used rather than Load, so relative paths stay as stored instead of being
    // resolved against the file's folder.
    const std::string bytes = test::ScopedProgramFolder::ReadAll(file);
    classSite stored;
    EXPECT_TRUE(stored.FromBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    return Visited(stored);
}

class StoredPathsTest : public ::testing::Test {
protected:
    // The temp folder is canonicalised because Save and Load follow links. Without this, absolute
    // paths built by MakeSite might not compare equal to the ones that come back. m_root is set
    // after m_folder because members are initialised in declaration order.
    StoredPathsTest() : m_root(fs::canonical(m_folder.path())) {}

    // For example, In("A") gives the absolute path of A inside this test's temp folder.
    std::string In(const fs::path& folder) const { return (m_root / folder).string(); }

    const test::ScopedProgramFolder m_program;
    const test::TempFolder m_folder;
    const fs::path m_root;
};

TEST_F(StoredPathsTest, VisitsEveryFieldThatHoldsAUsersFileAndNothingElse)
{
    classSite site = MakeSite("/p/proj");
    EXPECT_EQ(Visited(site), ExpectedPaths([](const std::string& name) { return "/p/proj/" + name; }));

    // Prefixing X shows that each visited field is written back, including both fields that name
    // bread.jpg.
    ForEachStoredPath(site, [](std::string& path) { path = "X" + path; });
    std::vector<std::string> changed;
    for (const auto& path : ExpectedPaths([](const std::string& name) { return "/p/proj/" + name; }))
        changed.push_back("X" + path);
    EXPECT_EQ(Visited(site), changed);
    // A link keeps the fields after its path; links of other actions are left alone.
    const auto& text = static_cast<const classObjText&>(site.HomePage.Objects[0]);
    EXPECT_EQ(text.Links[0].Data, "X/p/proj/docs/menu.pdf|2|400|300|0");
    EXPECT_EQ(text.Links[1].Data, "https://example.com/media/x.jpg|1");
    EXPECT_EQ(text.Links[2].Data, "Home|index|0");
    // Fields that are not visited keep their text.
    EXPECT_EQ(site.Menu.ImageSrc, "images/ar_menu.gif");
    EXPECT_EQ(site.StoredExportFolder(), "/elsewhere/site");
}

TEST_F(StoredPathsTest, FilesInTheProjectFolderAreStoredRelativeAndFoundAgainWhereTheFolderMoves)
{
    const classSite site = MakeSite(In("A"));
    fs::create_directories(m_root / "A");
    ErrorInfo error;
    // The project file lies in the base folder A, so each file under A is stored relative to A.
    ASSERT_TRUE(site.Save(In("A/site.vgx"), &error)) << error.description;

    // Read back raw, paths under A are relative, paths outside keep their absolute form, and the
    // empty field stays empty.
    EXPECT_EQ(StoredIn(m_root / "A/site.vgx"), ExpectedPaths([](const std::string& name) { return name; }));
    EXPECT_TRUE(site == MakeSite(In("A"))) << "saving leaves the document as it was";

    // After the move, the relative forms resolve against B, so the loaded document equals one
    // built for B.
    fs::rename(m_root / "A", m_root / "B");
    classSite moved;
    ASSERT_TRUE(moved.Load(In("B/site.vgx"), &error)) << error.description;
    EXPECT_EQ(Visited(moved), Visited(MakeSite(In("B"))));
    EXPECT_TRUE(moved == MakeSite(In("B")));
}

TEST_F(StoredPathsTest, ACopyInAnotherFolderKeepsAbsolutePathsForFilesOutsideIt)
{
    const classSite site = MakeSite(In("A"));
    fs::create_directories(m_root / "recovery");
    // recovery is a sibling of A, so no file lies below the copy's folder and each path is stored
    // exactly as visited.
    ASSERT_TRUE(site.Save(In("recovery/copy.vgx")));
    EXPECT_EQ(StoredIn(m_root / "recovery/copy.vgx"), Visited(site));

    classSite loaded;
    ASSERT_TRUE(loaded.Load(In("recovery/copy.vgx")));
    EXPECT_EQ(loaded, site);
}

TEST_F(StoredPathsTest, LinksToTheProjectOrItsFolderLeadToWhereTheFileReallyLies)
{
    fs::create_directories(m_root / "A");
    fs::create_directories(m_root / "desk");
    // linked is a folder link to A and desk/site.vgx is a file link to A/site.vgx, both with
    // relative targets.
    fs::create_directory_symlink("A", m_root / "linked");
    fs::create_symlink("../A/site.vgx", m_root / "desk/site.vgx");
    const auto relative = ExpectedPaths([](const std::string& name) { return name; });

    // The project's folder reached through a link: its files are still in it.
    ASSERT_TRUE(MakeSite(In("linked")).Save(In("linked/site.vgx")));
    // The file written through linked is the one under A, and its paths are relative to A.
    EXPECT_EQ(StoredIn(m_root / "A/site.vgx"), relative);

    // A project file that is a link: its files are relative to the file it leads to.
    ASSERT_TRUE(MakeSite(In("A")).Save(In("desk/site.vgx")));
    // Saving writes through the link and leaves it a link.
    EXPECT_TRUE(fs::is_symlink(m_root / "desk/site.vgx"));
    EXPECT_EQ(StoredIn(m_root / "A/site.vgx"), relative);
    classSite loaded;
    ASSERT_TRUE(loaded.Load(In("desk/site.vgx")));
    // Loading through the link resolves the stored paths against A, not against desk.
    EXPECT_EQ(Visited(loaded), Visited(MakeSite(In("A"))));
}

TEST(StoredPathFormTest, OnlyPathsBelowTheProjectFolderBecomeRelative)
{
    struct Case {
        const char* path;
        const char* stored;    // in the project file of /p/proj
        const char* resolved;  // the stored form loaded from /p/proj
    };
    // Paths below the folder become relative with forward slashes, after '.', doubled and
    // backslash separators are normalised. These stay as given: a sibling with a longer name, a
    // path leaving through '..', the folder itself, and drive and scheme paths. A relative form
    // that would read back as a drive keeps its path absolute. Relative input is stored unchanged
    // and resolved against the folder, '..' and backslashes included. Empty and blank texts pass
    // through both ways.
    const Case cases[] = {
        {"/p/proj/media/a.jpg", "media/a.jpg", "/p/proj/media/a.jpg"},
        {"/p/proj/a.jpg", "a.jpg", "/p/proj/a.jpg"},
        {"/p/proj/./media//a.jpg", "media/a.jpg", "/p/proj/media/a.jpg"},
        {"\\p\\proj\\media\\a.jpg", "media/a.jpg", "/p/proj/media/a.jpg"},
        {"/p/project2/a.jpg", "/p/project2/a.jpg", "/p/project2/a.jpg"},  // a longer name, not below
        {"/p/proj/../other/a.jpg", "/p/proj/../other/a.jpg", "/p/proj/../other/a.jpg"},
        {"/p/a.jpg", "/p/a.jpg", "/p/a.jpg"},
        {"/p/proj", "/p/proj", "/p/proj"},
        {"/p/proj/c:x.jpg", "/p/proj/c:x.jpg", "/p/proj/c:x.jpg"},  // would read back as a drive
        {"C:\\proj\\a.jpg", "C:\\proj\\a.jpg", "C:\\proj\\a.jpg"},
        {"C:a.jpg", "C:a.jpg", "C:a.jpg"},
        {"http://example.com/a.jpg", "http://example.com/a.jpg", "http://example.com/a.jpg"},
        {"media/a.jpg", "media/a.jpg", "/p/proj/media/a.jpg"},  // already relative (a JSON import)
        {"media\\sub\\a.jpg", "media\\sub\\a.jpg", "/p/proj/media/sub/a.jpg"},
        {"../shared/a.jpg", "../shared/a.jpg", "/p/shared/a.jpg"},
        {"", "", ""},
        {"   ", "   ", "   "},
    };
    for (const auto& c : cases) {
        // Each case runs with and without a trailing separator on the folder, and both must give
        // the same result.
        for (const fs::path folder : {"/p/proj", "/p/proj/"}) {
            EXPECT_EQ(StoredPathForm(c.path, folder), c.stored) << c.path << " in " << folder;
            EXPECT_EQ(ResolvedStoredPath(c.stored, folder), c.resolved) << c.stored << " in " << folder;
        }
    }
}

TEST(StoredPathFormTest, RelativeStoredPaths)
{
    // A colon in the first component, as in a:b/c.jpg, rules a path out; one further on does not.
    // A leading space keeps a relative path relative, but " /a.jpg" is still rooted. Empty and
    // blank texts are not relative.
    const std::vector<std::string> relative = {"media/a.jpg", "a.jpg",        "media\\a.jpg",
                                               "../a.jpg",    " media/a.jpg", "media/c:x.jpg"};
    const std::vector<std::string> other = {"/a.jpg",    "\\a.jpg", "C:\\a.jpg", "C:a.jpg", "http://x/a.jpg",
                                            "a:b/c.jpg", "",        "  ",        " /a.jpg"};
    for (const auto& path : relative)
        EXPECT_TRUE(IsRelativeStoredPath(path)) << path;
    for (const auto& path : other)
        EXPECT_FALSE(IsRelativeStoredPath(path)) << path;
}

TEST(DemoProjectTest, FindsItsMediaWhereverTheExamplesFolderIsCopied)
{
    // Copies the staged demo.vgx and its media into a folder whose name has a space, somewhere
    // other than where the demo was staged.
    const fs::path staged = PAGESTEAD_DEMO_FOLDER;
    const test::ScopedProgramFolder program;
    const test::TempFolder folder;
    const fs::path copy = fs::canonical(folder.path()) / "Moved Examples";
    fs::create_directories(copy);
    fs::copy_file(staged / "demo.vgx", copy / "demo.vgx");
    fs::copy(staged / "media", copy / "media", fs::copy_options::recursive);

    // Read raw, each non-empty stored path of the demo must be relative under media/, and there
    // must be 12 of them.
    int files = 0;
    for (const auto& stored : StoredIn(copy / "demo.vgx")) {
        if (stored.empty())
            continue;
        EXPECT_TRUE(stored.starts_with("media/")) << stored;
        ++files;
    }
    EXPECT_EQ(files, 12);

    classSite demo;
    ErrorInfo error;
    ASSERT_TRUE(demo.Load((copy / "demo.vgx").string(), &error)) << error.description;
    // Loaded from the copy, each path must resolve under the copy's media folder and name an
    // existing file.
    for (const auto& path : Visited(demo)) {
        if (path.empty())
            continue;
        EXPECT_TRUE(path.starts_with((copy / "media").string() + "/")) << path;
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
    }
}

}  // namespace
}  // namespace pagestead
