// What "pagestead-cli build" says and answers when files are missing or refused (warnings,
// the site built all the same) and when the output folder cannot be written (a failure).
#include "cli/Commands.h"

#include "TestSupport.h"
#include "document/classSite.h"
#include "objects/classObjFlash.h"
#include "objects/classObjImage.h"
#include "support/FakeMeasurer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pagestead::cli {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The lines of the error stream that are not progress (a percentage and a tab).
std::vector<std::string> MessageLines(const std::string& err)
{
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) {
        if (line.find('\t') == std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

// A program folder with a template and the menu engine, and a project whose page "news"
// holds an image of a missing file and a Flash animation that is a text file.
class BuildCommand : public ::testing::Test {
protected:
    BuildCommand()
    {
        const fs::path model = m_program.path() / "Models" / "Vertical" / "Plain";
        Write(model / "index.html", "<HTML><HEAD></HEAD><BODY>VA_MENU VA_CONTENT</BODY></HTML>");
        Write(model / "settings.js", "menuWidth = 120;");
        Write(m_program.path() / "Res" / "engine.js", "// engine");
        Write(m_files / "notes.txt", "not an animation");

        classSite site;
        site.ModelPath = "Plain";
        site.SetExportFolder(Out().string());
        auto page = std::make_unique<classPage>();
        page->Key = "news";
        page->Parent = "Menu";
        page->Title = "News";
        page->Child = true;
        page->Rows = 1;
        page->Cols = 2;
        auto image = std::make_unique<classObjImage>();
        image->Key = "1_00";
        image->Filled = true;
        image->Hor = image->Ver = 1;
        image->FileName = (m_files / "gone.jpg").string();
        page->Objects.Add("1_00", std::move(image));
        auto flash = std::make_unique<classObjFlash>();
        flash->Key = "2_00";
        flash->Index = 1;
        flash->Filled = true;
        flash->Hor = flash->Ver = 1;
        flash->FileName = (m_files / "notes.txt").string();
        page->Objects.Add("2_00", std::move(flash));
        site.Pages.Add("news", std::move(page));
        EXPECT_TRUE(site.Save(Project()));
    }

    std::string Project() const { return (m_files / "site.vgx").string(); }
    fs::path Out() const { return m_files / "out"; }

    int Run(std::ostringstream& err) { return Build(Project(), "", "", measurer, converter, err, false); }

    test::ScopedProgramFolder m_program;
    test::TempFolder m_files;
    test::FakeTextMeasurer measurer;
    test::FakePictureConverter converter;
};

TEST_F(BuildCommand, MissingAndRefusedFilesAreWarningsAndTheSiteIsBuilt)
{
    std::ostringstream err;
    EXPECT_EQ(Run(err), EXIT_DONE) << err.str();
    const std::string gone = (m_files / "gone.jpg").string();
    const std::string notes = (m_files / "notes.txt").string();
    EXPECT_EQ(
        MessageLines(err.str()),
        (std::vector<std::string>{
            "pagestead-cli: warning: page 'news', object '1_00': " + gone + ": File not found (53)",
            "pagestead-cli: warning: page 'news', object '2_00': " + notes + ": Not a Flash animation file (swf) (75)",
            "pagestead-cli: 2 files were missing or refused",
        }));
    const std::string news = test::ScopedProgramFolder::ReadAll(Out() / "news.html");
    EXPECT_NE(news.find(gone + "<BR><BR>Error 53 - 1: File not found</DIV>"), std::string::npos) << news;
    EXPECT_FALSE(fs::exists(Out() / "images" / "notes.txt"));
}

// A page is named by its key in any case, as the project's lists find it; the build writes
// that page under its stored key.
TEST_F(BuildCommand, APageKeyInAnotherCaseBuildsThatPage)
{
    std::ostringstream err;
    EXPECT_EQ(Build(Project(), "", "NeWs", measurer, converter, err, false), EXIT_DONE) << err.str();
    EXPECT_TRUE(fs::is_regular_file(Out() / "news.html")) << err.str();
    EXPECT_FALSE(fs::exists(Out() / "index.html"));
}

TEST_F(BuildCommand, AFolderThatCannotBeWrittenEndsTheBuildWithItsPathAndReason)
{
    Write(Out() / "images", "a file where the folder belongs");
    std::ostringstream err;
    EXPECT_EQ(Run(err), EXIT_FAILED);
    const std::vector<std::string> lines = MessageLines(err.str());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(),
              "pagestead-cli: cannot build " + Project() + ": " + (Out() / "images").string() + ": Not a directory");
    EXPECT_FALSE(fs::exists(Out() / "index.html")) << "the build ended at its first failure";
}

TEST_F(BuildCommand, ControlCharactersOfTheProjectReachTheTerminalAsEscapes)
{
    classSite site;
    ASSERT_TRUE(site.Load(Project()));
    site.Pages.Find("news")->Title = "News\x1b]0;owned\x07";
    ASSERT_TRUE(site.Save(Project()));
    std::ostringstream err;
    EXPECT_EQ(Run(err), EXIT_DONE) << err.str();
    EXPECT_NE(err.str().find("\tPages creation: News\\x1B]0;owned\\x07\n"), std::string::npos) << err.str();
    for (const char c : err.str())
        EXPECT_TRUE(c == '\n' || c == '\t' || static_cast<unsigned char>(c) >= 0x20) << static_cast<int>(c);
}

}  // namespace
}  // namespace pagestead::cli
