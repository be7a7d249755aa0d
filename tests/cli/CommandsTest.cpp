/*
 * Tests the command functions Info, Export, Import and Convert by calling them directly on project
 * files in a temporary folder, and the built program by running it through the shell. Each test
 * makes its inputs with the fixture's File, Write and Read helpers, runs a command with string
 * streams for its output and error text, and then compares exit codes, stream contents and the
 * files left behind. Round trips must reproduce project bytes exactly. Each failure case must
 * return EXIT_FAILED, write nothing to the output stream and, where a name is given, leave no
 * output file.
 */
#include "cli/Commands.h"

#include "TestSupport.h"
#include "document/JsonProject.h"
#include "document/classSite.h"
#include "support/OlderFormatWriter.h"
#include "support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace pagestead::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Every path a test uses is a name inside m_files, so each test starts from an empty folder, with
// a test::ScopedProgramFolder held for the test's lifetime.
class CommandsTest : public ::testing::Test {
protected:
    // Joins the name onto the temporary folder, so a name such as "no/such/folder/out" yields a
    // path whose parent folders do not exist.
    std::string File(const std::string& name) const { return (m_files / name).string(); }

    void Write(const std::string& name, const std::string& bytes) const
    {
        // Binary mode keeps the bytes free of line-end translation; the stream is a temporary, so
        // the file is closed and flushed before Write returns.
        std::ofstream(File(name), std::ios::binary) << bytes;
    }

    // Reads the whole file, so project files can be compared byte for byte.
    std::string Read(const std::string& name) const { return test::ScopedProgramFolder::ReadAll(File(name)); }

    test::ScopedProgramFolder m_program;
    test::TempFolder m_files;
};

TEST_F(CommandsTest, ExportThenImportGivesTheSameProjectFile)
{
    // One error stream is shared by every command in this test, so the last check proves that none
    // of them wrote a message.
    std::ostringstream err;
    // A project made in memory, and one made from the JSON fixture.
    ASSERT_TRUE(test::MakeSampleSite().Save(File("sample.vgx")));
    // The macro is pasted in front of the literal, so it must expand to a string literal naming
    // the source folder.
    ASSERT_EQ(Import(PAGESTEAD_SOURCE_DIR "/tests/document/data/every-field.json", File("fixture.vgx"), err), EXIT_DONE)
        << err.str();

    // Each project goes from vgx to JSON and back to a second vgx; equal bytes show that export
    // and import lose nothing.
    for (const std::string name : {"sample", "fixture"}) {
        ASSERT_EQ(Export(File(name + ".vgx"), File(name + ".json"), err), EXIT_DONE) << err.str();
        ASSERT_EQ(Import(File(name + ".json"), File(name + "-again.vgx"), err), EXIT_DONE) << err.str();
        EXPECT_EQ(Read(name + "-again.vgx"), Read(name + ".vgx")) << name;
    }
    EXPECT_EQ(err.str(), "");
}

TEST_F(CommandsTest, InfoPrintsWhatExportWrites)
{
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_TRUE(test::MakeSampleSite().Save(File("sample.vgx")));
    // Info writes to out the same text that Export writes to a file, so the two are compared
    // exactly.
    ASSERT_EQ(Info(File("sample.vgx"), out, err), EXIT_DONE) << err.str();
    ASSERT_EQ(Export(File("sample.vgx"), File("sample.json"), err), EXIT_DONE) << err.str();
    EXPECT_EQ(out.str(), Read("sample.json"));
    // Parsing the output checks that it is valid JSON and carries the site's Title.
    EXPECT_EQ(Json::parse(out.str())["site"]["Title"], test::MakeSampleSite().Title);
}

TEST_F(CommandsTest, InfoAndConvertReadTheOlderFormats)
{
    const classSite sample = test::MakeSampleSite();
    // bPack picks one of the two older layouts OlderFormatBytes writes; Info must report them as
    // format "2" and "2P".
    for (const bool bPack : {false, true}) {
        const std::string format = bPack ? "2P" : "2";
        const std::string older = "older-" + format + ".vgx";
        Write(older, test::OlderFormatBytes(sample, bPack));

        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(Info(File(older), out, err), EXIT_DONE) << err.str();
        const Json json = Json::parse(out.str());
        EXPECT_EQ(json["format"], format);
        EXPECT_EQ(json["site"]["Title"], sample.Title);

        // Convert rewrites the older file in the current format; both files are loaded again, and
        // they must compare equal while the converted one reports ProjectFormat::Current.
        ASSERT_EQ(Convert(File(older), File("converted.vgx"), err), EXIT_DONE) << err.str();
        classSite before;
        classSite after;
        ASSERT_TRUE(before.Load(File(older)));
        ASSERT_TRUE(after.Load(File("converted.vgx")));
        EXPECT_EQ(after.LoadedFormat(), ProjectFormat::Current) << format;
        EXPECT_TRUE(after == before) << format;
    }
}

TEST_F(CommandsTest, FailuresSayWhatAndWhyAndExitWithOne)
{
    // A default site saved gives a valid project, and its first 60 bytes stand for a file cut
    // short.
    ASSERT_TRUE(classSite().Save(File("good.vgx")));
    Write("bad.vgx", "this is not a project");
    Write("truncated.vgx", Read("good.vgx").substr(0, 60));
    // JSON that ends in the middle of a value.
    Write("bad.json", R"({"site": {"Title": )");
    // Valid JSON whose Hor, 40000, is beyond the int16_t range that the message names.
    Write("wide.json", R"({"site": {"HomePage": {"Objects": [{"ObjType": 0, "Hor": 40000}]}}})");
    // JSON that imports, but whose Title and Text hold characters Windows-1252 cannot store, so
    // the save step fails and names each field.
    Write(
        "lossy.json",
        R"({"site": {"Title": "日本のパン", "HomePage": {"Objects": [{"ObjType": 0, "Key": "0_00", "Text": "→"}]}}})");
    // A folder given where a file is expected.
    std::filesystem::create_directory(File("folder"));
    // A path under folders that are never created, used for writes that must fail.
    const std::string nowhere = File("no/such/folder/out");

    // Each case runs one command, gives the start of its expected error text and, when not empty,
    // the name of a file that must not exist afterwards.
    struct Case {
        std::function<int(std::ostream& out, std::ostream& err)> run;
        std::string message;
        std::string notCreated;
    };
    const std::vector<Case> cases = {
        {[&](auto& out, auto& err) { return Info(File("missing.vgx"), out, err); },
         "pagestead-cli: cannot load " + File("missing.vgx") + ": No such file or directory\n", ""},
        {[&](auto& out, auto& err) { return Info(File("folder"), out, err); },
         "pagestead-cli: cannot load " + File("folder") + ": Is a directory\n", ""},
        {[&](auto& out, auto& err) { return Info(File("bad.vgx"), out, err); },
         "pagestead-cli: cannot load " + File("bad.vgx") + ": Invalid file format\n", ""},
        {[&](auto& out, auto& err) { return Info(File("truncated.vgx"), out, err); },
         "pagestead-cli: cannot load " + File("truncated.vgx") + ": The file ends inside", ""},
        {[&](auto&, auto& err) { return Export(File("bad.vgx"), File("out.json"), err); },
         "pagestead-cli: cannot load " + File("bad.vgx") + ": Invalid file format\n", "out.json"},
        {[&](auto&, auto& err) { return Export(File("good.vgx"), nowhere + ".json", err); },
         "pagestead-cli: cannot write " + nowhere + ".json: ", ""},
        {[&](auto&, auto& err) { return Convert(File("truncated.vgx"), File("out.vgx"), err); },
         "pagestead-cli: cannot load " + File("truncated.vgx"), "out.vgx"},
        {[&](auto&, auto& err) { return Convert(File("good.vgx"), nowhere + ".vgx", err); },
         "pagestead-cli: cannot save " + nowhere + ".vgx: ", ""},
        {[&](auto&, auto& err) { return Import(File("missing.json"), File("out.vgx"), err); },
         "pagestead-cli: cannot import " + File("missing.json") + ": No such file or directory\n", "out.vgx"},
        {[&](auto&, auto& err) { return Import(File("bad.json"), File("out.vgx"), err); },
         "pagestead-cli: cannot import " + File("bad.json") + ": invalid JSON: parse error at line 1", "out.vgx"},
        {[&](auto&, auto& err) { return Import(File("wide.json"), File("out.vgx"), err); },
         "pagestead-cli: cannot import " + File("wide.json") +
             ": site.HomePage.Objects[0].Hor: expected an integer from -32768 to 32767, found 40000\n",
         "out.vgx"},
        {[&](auto&, auto& err) { return Import(File("lossy.json"), File("out.vgx"), err); },
         "pagestead-cli: cannot save " + File("out.vgx") +
             ": characters that the project file's code page (Windows-1252) cannot store are in Title; "
             "page 'index' / object '0_00' / Text\n",
         "out.vgx"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(c.run(out, err), EXIT_FAILED) << c.message;
        // Messages are matched by their start, so cases whose reason comes from the system or the
        // parser give only a stable prefix.
        EXPECT_THAT(err.str(), StartsWith(c.message));
        EXPECT_EQ(out.str(), "") << c.message;
        if (!c.notCreated.empty()) {
            EXPECT_FALSE(std::filesystem::exists(File(c.notCreated))) << c.message;
        }
    }
}

// The program itself: arguments, exit codes and the two output streams.
TEST_F(CommandsTest, ProgramAnswersWithExitCodesAndMessages)
{
    ASSERT_TRUE(classSite().Save(File("good.vgx")));
    Write("bad.vgx", "this is not a project");
    struct Case {
        std::string arguments;
        int exitCode;
        std::string out;  // a fragment, or "" for none
        std::string err;
    };
    const std::vector<Case> cases = {
        {"info '" + File("bad.vgx") + "'", EXIT_FAILED, "",
         "pagestead-cli: cannot load " + File("bad.vgx") + ": Invalid file format\n"},
        {"info '" + File("good.vgx") + "'", EXIT_DONE, "\"format\": \"3\"", ""},
        {"", EXIT_BAD_ARGUMENTS, "", "pagestead-cli: no command given\n\nUsage: pagestead-cli"},
        {"info", EXIT_BAD_ARGUMENTS, "", "pagestead-cli: 'info' takes 1 argument\n\nUsage:"},
        {"convert a.vgx", EXIT_BAD_ARGUMENTS, "", "pagestead-cli: 'convert' takes 2 arguments\n\nUsage:"},
        {"publish a.vgx", EXIT_BAD_ARGUMENTS, "", "pagestead-cli: unknown command 'publish'\n\nUsage:"},
        {"--help", EXIT_DONE, "Usage: pagestead-cli COMMAND ARGUMENTS", ""},
    };
    for (const auto& c : cases) {
        // Arguments go through the shell, so paths are wrapped in single quotes; stdout and stderr
        // are redirected to files in the temporary folder and read back after the run.
        const std::string command = std::string("'") + PAGESTEAD_CLI + "' " + c.arguments + " >'" + File("stdout") +
                                    "' 2>'" + File("stderr") + "'";
        // std::system returns a wait status rather than the exit code; WIFEXITED rules out an
        // ending by signal before WEXITSTATUS extracts the code.
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << command;
        // An empty expected fragment means the stream must be entirely empty, not merely free of
        // some text.
        if (c.out.empty()) {
            EXPECT_EQ(Read("stdout"), "") << command;
        } else {
            EXPECT_THAT(Read("stdout"), HasSubstr(c.out)) << command;
        }
        if (c.err.empty()) {
            EXPECT_EQ(Read("stderr"), "") << command;
        } else {
            EXPECT_THAT(Read("stderr"), StartsWith(c.err)) << command;
        }
    }
}

}  // namespace
}  // namespace pagestead::cli
