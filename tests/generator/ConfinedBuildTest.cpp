// Builds of documents made in memory with keys, paths and folders that try to lead the
// build out of its output folder: everything outside the output folder must stay exactly
// as it was, and each attempt must be refused, warned about or shown as an error box.
#include "TestSupport.h"
#include "document/classSite.h"
#include "objects/ObjectTestSupport.h"
#include "objects/classObjBrowser.h"
#include "objects/classObjFlash.h"
#include "objects/classObjImage.h"
#include "objects/classObjSlideShow.h"
#include "objects/classObjText.h"
#include "objects/classObjVideo.h"
#include "objects/frmClass.h"
#include "support/FakeMeasurer.h"
#include "util/ProgramFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pagestead {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

classListItem Item(const std::string& fileName)
{
    classListItem item;
    item.FileName = fileName;
    return item;
}

void Write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Every entry below folder, except those below the skipped folder and the error log: its
// kind and content (a link's target, a file's bytes).
std::map<std::string, std::string> Snapshot(const fs::path& folder, const fs::path& skipped)
{
    std::map<std::string, std::string> entries;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        if (path == skipped) {
            it.disable_recursion_pending();
            continue;
        }
        if (path.filename() == "VaError.log")
            continue;
        const std::string name = fs::relative(path, folder).string();
        if (it->is_symlink())
            entries[name] = "link to " + fs::read_symlink(path).string();
        else if (it->is_directory())
            entries[name] = "folder";
        else
            entries[name] = "file " + test::ScopedProgramFolder::ReadAll(path);
    }
    return entries;
}

// A marker folder holding the program folder (a template "Test/Plain", the menu engine),
// the output folder site/out, a folder "outside" with files that links may point at, and
// a site whose home page is empty.
class ConfinedBuild : public ::testing::Test {
protected:
    ConfinedBuild() : m_previousProgram(ProgramFolder())
    {
        SetProgramFolder(Program());
        const fs::path model = Program() / "Models" / "Vertical" / "Test" / "Plain";
        Write(model / "index.html", "<HTML><HEAD></HEAD><BODY>VA_MENU VA_CONTENT</BODY></HTML>");
        Write(model / "settings.js", "menuWidth = 120;");
        Write(model / "images" / "logo.gif", "GIF89a");
        Write(Program() / "Res" / "engine.js", "// engine");
        for (const char* button : {"SS_Prev.gif", "SS_Next.gif", "SS_Play.gif", "SS_Pause.gif", "SS_Close.gif"})
            Write(Program() / "Res" / button, button);
        Write(Outside() / "target.html", "the user's own page");
        Write(Outside() / "keep.gif", "the user's own picture");
        Write(Outside() / "tmpl" / "index.html", "<HTML><HEAD></HEAD><BODY>stolen VA_CONTENT</BODY></HTML>");
        Write(Outside() / "tmpl" / "images" / "secret.gif", "a secret");
        Write(marker.path() / "site" / "victim.html", "the victim");
        fs::create_directories(Out());

        site.ModelPath = "Test\\Plain";
        site.Title = "Bakery";
        site.SetExportFolder(Out().string());
        site.SetHelper(helper);
    }
    ~ConfinedBuild() override { SetProgramFolder(m_previousProgram); }

    fs::path Program() const { return marker.path() / "program"; }
    fs::path Out() const { return marker.path() / "site" / "out"; }
    fs::path Outside() const { return marker.path() / "outside"; }

    // A picture file of the user's, which the fake converter loads at 64 × 48.
    std::string Picture(const std::string& name)
    {
        const fs::path path = marker.path() / "pictures" / name;
        fs::create_directories(path.parent_path());
        return converter.AddPicture(path, 64, 48, "picture " + name);
    }

    classPage& AddPage(const std::string& key)
    {
        auto page = std::make_unique<classPage>();
        page->Key = key;
        page->Parent = "Menu";
        page->Title = "Title";
        page->Index = static_cast<std::int16_t>(site.Pages.size());
        page->Child = true;
        page->Rows = 1;
        page->Cols = 1;
        classPage& added = *page;
        EXPECT_TRUE(site.Pages.Add(key, std::move(page)));
        return added;
    }

    template <class Object>
    Object& AddObject(classPage& page, const std::string& key)
    {
        auto object = std::make_unique<Object>();
        object->Key = key;
        object->Filled = true;
        object->Hor = 1;
        object->Ver = 1;
        Object& added = *object;
        EXPECT_TRUE(page.Objects.Add(key, std::move(object)));
        return added;
    }

    std::vector<std::string> WarningTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& warning : helper->LastBuild().Warnings)
            texts.push_back(warning.Text());
        return texts;
    }

    TempFolder marker;
    fs::path m_previousProgram;
    test::FakeTextMeasurer measurer;
    test::FakePictureConverter converter;
    test::RecordingMessages messages;
    std::shared_ptr<frmClass> helper = std::make_shared<frmClass>(measurer, converter, messages);
    classSite site;
};

const std::string PASSWD = "/etc/passwd";
const std::string RICH_TEXT_TABLES = "{\\rtf1\\ansi{\\fonttbl\r\n{\\f0\\fnil Arial;}\r\n}\r\n"
                                     "{\\colortbl\\red0\\green0\\blue0;\r\n}\r\n";
const std::string REFUSED = "The file lies in a system or private folder (/etc/passwd) (75)";

TEST_F(ConfinedBuild, NothingOutsideTheOutputFolderChangesWhateverTheDocumentHolds)
{
    struct Case {
        std::string what;
        std::function<void()> setUp;
        bool built;
        std::string failedPath;             // "" when the build succeeds
        std::vector<std::string> warnings;  // every one, in order
        std::string inOut = {};             // a file the build must have written in the output folder
    };
    const std::string out = Out().string();
    const auto fileLink = [&](classPage& page, const std::string& key, const std::string& data) {
        auto& object = AddObject<classObjText>(page, key);
        classLink link;
        link.Action = 3;
        link.Id = 2;
        link.Data = data;
        object.Links.push_back(link);
        // The text refers to its link by number, as the rich-text editor marks it.
        object.Text = RICH_TEXT_TABLES + "\\plain \\ATXht2 \\ATXul1280 file\\ATXul0 \\ATXht0 \\par}";
    };
    const Case cases[] = {
        {"a page key leading up", [&] { AddPage("../victim"); }, false, out + "/../victim.html", {}},
        {"an absolute page key",
         [&] { AddPage(Outside().string() + "/target"); },
         false,
         out + "/" + Outside().string() + "/target.html",
         {}},
        {"a page key with a NUL", [&] { AddPage(std::string("vic\0tim", 7)); }, false, out + "/vic\\0tim.html", {}},
        {"a page key with a separator", [&] { AddPage("a/b"); }, false, out + "/a/b.html", {}},
        {"a page key with a backslash", [&] { AddPage("..\\victim"); }, false, out + "/..\\victim.html", {}},
        {"a page key of two dots is a name like another", [&] { AddPage(".."); }, true, "", {}, "...html"},
        {"a gallery key leading up",
         [&] {
             AddObject<classObjBrowser>(AddPage("shop"), "../../outside").ListItem.push_back(Item(Picture("a.jpg")));
         },
         false,
         out + "/shop/../../outside",
         {}},
        {"a gallery on a page of two dots",
         [&] { AddObject<classObjBrowser>(AddPage(".."), "5_00").ListItem.push_back(Item(Picture("a.jpg"))); },
         false,
         out + "/../5_00",
         {}},
        {"a slide show on a page leading up",
         [&] { AddObject<classObjSlideShow>(AddPage("../outside"), "6_00").Images = {Picture("a.jpg")}; },
         false,
         out + "/../outside",
         {}},
        {"a pop-up page named by an object key leading up",
         [&] { fileLink(AddPage("news"), "/../../outside/x", Picture("photo.jpg") + "|2|300|200|1"); },
         false,
         out + "/news_pop/../../outside/x2.html",
         {}},
        {"a file link to a system file",
         [&] { fileLink(AddPage("news"), "0_00", PASSWD + "|0|0|0|1"); },
         true,
         "",
         {"page 'news', object '0_00': " + PASSWD + ": " + REFUSED}},
        {"an image of a system file",
         [&] { AddObject<classObjImage>(AddPage("news"), "1_00").FileName = PASSWD; },
         true,
         "",
         {"page 'news', object '1_00': " + PASSWD + ": " + REFUSED}},
        {"a Flash animation of a system file",
         [&] { AddObject<classObjFlash>(AddPage("news"), "2_00").FileName = PASSWD; },
         true,
         "",
         {"page 'news', object '2_00': " + PASSWD + ": " + REFUSED}},
        {"a video of a system file",
         [&] { AddObject<classObjVideo>(AddPage("news"), "3_00").FileName = PASSWD; },
         true,
         "",
         {"page 'news', object '3_00': " + PASSWD + ": " + REFUSED}},
        {"a gallery picture of a system file",
         [&] { AddObject<classObjBrowser>(AddPage("shop"), "5_00").ListItem.push_back(Item(PASSWD)); },
         true,
         "",
         {"page 'shop', object '5_00': " + PASSWD + ": " + REFUSED}},
        {"a slide-show picture of a system file",
         [&] { AddObject<classObjSlideShow>(AddPage("fair"), "6_00").Images = {PASSWD}; },
         true,
         "",
         {"page 'fair', object '6_00': " + PASSWD + ": " + REFUSED}},
        {"an icon of a system file", [&] { site.Icon = PASSWD; }, true, "", {"site, Icon: " + PASSWD + ": " + REFUSED}},
        {"a custom template picture of a system file",
         [&] {
             Write(Program() / "Models" / "Vertical" / "Custom template" / "index.html",
                   "<HTML><HEAD></HEAD><BODY VA_BODY_IMAGE>VA_CONTENT</BODY></HTML>");
             site.ModelPath = "Custom template";
             site.Custom.BodyType = 0;
             site.Custom.BodyImage = PASSWD;
         },
         true,
         "",
         {"site, custom template: " + PASSWD + ": " + REFUSED}},
        {"a template outside the models folder",
         [&] { site.ModelPath = "../../../outside/tmpl"; },
         false,
         "../../../outside/tmpl",
         {}},
        {"a template reached through a link out of the models folder",
         [&] {
             fs::create_symlink(Outside() / "tmpl", Program() / "Models" / "Vertical" / "Linked");
             site.ModelPath = "Linked";
         },
         false,
         "Linked",
         {}},
        {"images is a link to a folder outside",
         [&] {
             AddObject<classObjImage>(AddPage("news"), "1_00").FileName = Picture("keep.gif");
             fs::create_symlink(Outside(), Out() / "images");
         },
         true,
         "",
         {},
         "images/keep.gif"},
        {"res is a link to a folder outside",
         [&] { fs::create_symlink(Outside(), Out() / "res"); },
         true,
         "",
         {},
         "res/engine.js"},
        {"a page file is a link to a file outside",
         [&] {
             AddPage("target");
             fs::create_symlink(Outside() / "target.html", Out() / "target.html");
         },
         true,
         "",
         {},
         "target.html"},
        {"a gallery folder is a link outside",
         [&] {
             AddObject<classObjBrowser>(AddPage("shop"), "5_00").ListItem.push_back(Item(Picture("keep.gif")));
             fs::create_directories(Out() / "shop");
             fs::create_symlink(Outside(), Out() / "shop" / "5_00");
         },
         true,
         "",
         {},
         "shop/5_00/p_keep1.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        site = classSite();
        site.ModelPath = "Test\\Plain";
        site.SetExportFolder(Out().string());
        site.SetHelper(helper);
        fs::remove_all(Out());
        fs::create_directories(Out());
        c.setUp();
        const auto before = Snapshot(marker.path(), Out());

        EXPECT_EQ(site.Build_All(""), c.built);
        EXPECT_EQ(Snapshot(marker.path(), Out()), before);
        const BuildReport& report = helper->LastBuild();
        EXPECT_EQ(report.FailedPath, c.failedPath) << report.FailureText();
        EXPECT_EQ(WarningTexts(), c.warnings);
        if (!c.inOut.empty()) {
            struct stat info {};
            ASSERT_EQ(::lstat((Out() / c.inOut).c_str(), &info), 0) << c.inOut;
            EXPECT_TRUE(S_ISREG(info.st_mode)) << c.inOut << " is a file of its own, no link";
        }
        fs::remove(Program() / "Models" / "Vertical" / "Linked");
    }
}

TEST_F(ConfinedBuild, ARefusedFileShowsTheErrorBoxOfAMissingOneInThePage)
{
    AddObject<classObjImage>(AddPage("news"), "1_00").FileName = PASSWD;
    AddObject<classObjFlash>(AddPage("intro"), "2_00").FileName = (marker.path() / "gone.swf").string();
    ASSERT_TRUE(site.Build_All(""));
    const std::string box = "<DIV style=\"border: 1px solid; padding: 5px; text-align: center;\">";
    EXPECT_NE(test::ScopedProgramFolder::ReadAll(Out() / "news.html")
                  .find(box + PASSWD + "<BR><BR>Error 75 - 1: The file lies in a system or private folder (" + PASSWD +
                        ")</DIV>"),
              std::string::npos);
    EXPECT_NE(test::ScopedProgramFolder::ReadAll(Out() / "intro.html")
                  .find(box + (marker.path() / "gone.swf").string() + "<BR><BR>Error 53: File not found</DIV>"),
              std::string::npos);
    EXPECT_EQ(WarningTexts(),
              (std::vector<std::string>{
                  "page 'news', object '1_00': " + PASSWD + ": " + REFUSED,
                  "page 'intro', object '2_00': " + (marker.path() / "gone.swf").string() + ": File not found (53)",
              }));
    EXPECT_FALSE(fs::exists(Out() / "images" / "passwd"));
}

// The site built once, then again into a folder where writing fails: the second build
// answers false with the path and the reason, and the first site is still there, byte for
// byte. The file system is made to fail by the case.
class FailedRebuild : public ConfinedBuild {
protected:
    FailedRebuild() { AddObject<classObjImage>(AddPage("news"), "1_00").FileName = Picture("cake.bmp"); }

    // Builds the site, lets the case break the folder, builds again.
    void BuildTwice(const std::function<bool()>& breakFolder, const std::string& failedPath, const std::string& reason)
    {
        ASSERT_TRUE(site.Build_All(""));
        if (!breakFolder())
            GTEST_SKIP() << "the file system cannot be made to fail here";
        const auto first = Snapshot(marker.path(), marker.path() / "none");
        site.Note = "changed";  // every page is written again
        EXPECT_FALSE(site.Build_All(""));
        EXPECT_EQ(helper->LastBuild().FailedPath, failedPath);
        EXPECT_EQ(helper->LastBuild().Failure.description, reason);
        EXPECT_EQ(Snapshot(marker.path(), marker.path() / "none"), first) << "the earlier site is whole";
    }
};

// Mounts a file system over a folder for one test, when the process may.
class ScopedMount {
public:
    ScopedMount(const fs::path& folder, const char* type, const std::string& options, unsigned long flags = 0)
        : m_folder(folder)
    {
        m_mounted = ::mount(type, folder.c_str(), type, flags, options.empty() ? nullptr : options.c_str()) == 0;
    }
    // Makes a folder read-only by mounting it over itself.
    static std::unique_ptr<ScopedMount> ReadOnlyBind(const fs::path& folder)
    {
        auto bind = std::make_unique<ScopedMount>(folder, folder.c_str(), "", MS_BIND);
        if (bind->m_mounted &&
            ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return nullptr;
        return bind;
    }
    ~ScopedMount()
    {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

private:
    fs::path m_folder;
    bool m_mounted = false;
};

TEST_F(FailedRebuild, AReadOnlyImagesFolderEndsTheBuildWithThePathAndTheReason)
{
    std::unique_ptr<ScopedMount> mount;
    const fs::path images = Out() / "images";
    std::string reason;
    BuildTwice(
        [&] {
            if (::geteuid() == 0) {
                mount = ScopedMount::ReadOnlyBind(images);
                reason = std::strerror(EROFS);
                return mount && mount->mounted();
            }
            fs::permissions(images, fs::perms::owner_read | fs::perms::owner_exec);
            reason = std::strerror(EACCES);
            return true;
        },
        (images / "cake.jpg").string(), reason);
    mount.reset();
    fs::permissions(images, fs::perms::owner_all);
}

TEST_F(FailedRebuild, AFullFileSystemEndsTheBuildAndNoPageIsCut)
{
    // The output folder on a small file system of its own, filled by the first build and a
    // filler file, so that the second build's larger home page cannot be written.
    std::unique_ptr<ScopedMount> mount;
    if (::geteuid() == 0)
        mount = std::make_unique<ScopedMount>(Out(), "tmpfs", "size=64k");
    if (!mount || !mount->mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    BuildTwice(
        [&] {
            {
                std::ofstream filler(Out() / "filler", std::ios::binary);
                const std::string block(4096, 'f');
                while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
                }
            }
            // Room for the small files, not for the home page, now larger.
            fs::resize_file(Out() / "filler", fs::file_size(Out() / "filler") - 16384);
            // The home page's title is in the menu of every page: every page grows.
            site.HomePage.Title = std::string(60000, 'y');
            return true;
        },
        (Out() / "index.html").string(), std::strerror(ENOSPC));
}

}  // namespace
}  // namespace pagestead
