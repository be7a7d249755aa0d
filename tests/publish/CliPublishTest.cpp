// pagestead-cli upload and preview, run as a user runs them: the program itself, its exit
// code and its two output streams. It runs from a program folder of its own (a copy of the
// executable beside links to the staged resources), so that its Temp folder and error log
// belong to the test.
#include "FtpTestServer.h"
#include "TestSupport.h"
#include "cli/Commands.h"
#include "document/JsonProject.h"
#include "util/Texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace pagestead::cli {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

std::string ReadAll(const fs::path& file)
{
    return test::ScopedProgramFolder::ReadAll(file);
}

void WriteAll(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// Every file under root, by its path relative to root, with its bytes.
std::map<std::string, std::string> Tree(const fs::path& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = ReadAll(entry.path());
    }
    return files;
}

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

std::string RandomWord(const std::string& prefix)
{
    std::random_device random;
    return prefix + std::to_string(random()) + std::to_string(random());
}

std::string RandomBytes(std::size_t size)
{
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// Waits (polling) until ready() holds, for at most seconds.
template <typename Ready>
bool WaitUntil(Ready ready, int seconds)
{
    for (int i = 0; i < seconds * 20; ++i) {
        if (ready())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ready();
}

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class CliPublishTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The executable is copied (the program folder is found from it); the resources it
        // reads are linked.
        const fs::path staged = fs::path(PAGESTEAD_CLI).parent_path();
        m_cli = m_program.path() / "pagestead-cli";
        fs::copy_file(PAGESTEAD_CLI, m_cli);
        for (const auto& entry : fs::directory_iterator(staged)) {
            const std::string name = entry.path().filename().string();
            if (name != "pagestead-cli" && name != "VaError.log" && name != "Temp")
                fs::create_symlink(entry.path(), m_program.path() / name);
        }
    }

    fs::path File(const std::string& name) const { return m_files / name; }

    // Runs the program with arguments (already quoted), input on standard input and, when
    // path is given, PATH set to it.
    Outcome Cli(const std::string& arguments, const std::string& input, const std::string& path = {}) const
    {
        WriteAll(File("stdin"), input);
        const std::string command = (path.empty() ? std::string() : "PATH=" + Quoted(path) + " ") + Quoted(m_cli) +
                                    " " + arguments + " <" + Quoted(File("stdin")) + " >" + Quoted(File("stdout")) +
                                    " 2>" + Quoted(File("stderr"));
        const int status = std::system(command.c_str());
        Outcome run;
        if (WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
        run.out = ReadAll(File("stdout"));
        run.err = ReadAll(File("stderr"));
        return run;
    }

    // The demo project with the given site fields changed, imported into name.vgx.
    std::string DemoProject(const std::string& name, const Json& fields) const
    {
        Json json = Json::parse(ReadAll(PAGESTEAD_DEMO_JSON));
        for (const auto& [key, value] : fields.items())
            json["site"][key] = value;
        WriteAll(File(name + ".json"), json.dump(2));
        const std::string project = File(name + ".vgx").string();
        const Outcome imported = Cli("import " + Quoted(File(name + ".json")) + " " + Quoted(project), "");
        EXPECT_EQ(imported.exitCode, EXIT_DONE) << imported.err;
        return project;
    }

    std::string Log() const { return ReadAll(m_program.path() / "VaError.log"); }

    // Starts the program with arguments (already quoted) without waiting for it; a shell sets up
    // the streams as Cli does and then becomes the program, so that the process id is the
    // program's own. The child gets the default handling of SIGINT and no blocked signals.
    pid_t Start(const std::string& arguments) const
    {
        const std::string command = "exec " + Quoted(m_cli) + " " + arguments + " </dev/null >" +
                                    Quoted(File("stdout")) + " 2>" + Quoted(File("stderr"));
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        sigset_t interrupt;
        sigemptyset(&interrupt);
        sigaddset(&interrupt, SIGINT);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &interrupt);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        std::string shell = "/bin/sh";
        std::string option = "-c";
        std::string text = command;
        char* argv[] = {shell.data(), option.data(), text.data(), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, "/bin/sh", nullptr, &attributes, argv, environ);
        posix_spawnattr_destroy(&attributes);
        return spawned == 0 ? pid : 0;
    }

    // The wait status of pid once it has ended; nullopt, after killing it, when it is still
    // running after safetySeconds (only a broken program takes that long).
    static std::optional<int> WaitForEnd(pid_t pid, int safetySeconds)
    {
        int status = 0;
        if (WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, safetySeconds))
            return status;
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return std::nullopt;
    }

    // A site whose first file in name order is a large one, so large that the slow test server
    // takes minutes over it, and its project for the server at address.
    std::string LargeSiteProject(const std::string& address, const std::string& password) const
    {
        const fs::path site = File("large-site");
        fs::create_directories(site);
        WriteAll(site / "big.bin", RandomBytes(3u << 20));
        WriteAll(site / "index.html", "<html></html>\r\n");
        return DemoProject("large", {{"ExportFolder", site.string()},
                                     {"FTPAddress", address},
                                     {"FTPLogin", "webmaster"},
                                     {"FTPFolder", "www"},
                                     {"FTPSavePassword", true},
                                     {"FTPPassword", password}});
    }

    test::TempFolder m_program;
    test::TempFolder m_files;
    fs::path m_cli;
};

TEST_F(CliPublishTest, UploadSendsTheBuiltSiteWithThePasswordFromTheProjectOrStandardInput)
{
    const std::string password = RandomWord("pw-");
    test::TempFolder home;
    fs::create_directories(home / "www");
    test::FtpTestServer server({"webmaster", password, home.path()}, File("server.log"));
    const std::string address = "127.0.0.1:" + std::to_string(server.Port());

    struct Case {
        std::string name;
        bool savePassword;
        std::string input;  // standard input
        std::string folder;
    };
    const std::vector<Case> cases = {
        {"typed", false, password + "\n", "www"},
        {"saved", true, "", "www/saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path site = File(c.name + "-site");
        fs::create_directories(home / c.folder);
        const std::string project = DemoProject(c.name, {{"ExportFolder", site.string()},
                                                         {"FTPAddress", address},
                                                         {"FTPLogin", "webmaster"},
                                                         {"FTPFolder", c.folder},
                                                         {"FTPSavePassword", c.savePassword},
                                                         {"FTPPassword", c.savePassword ? password : ""}});
        const Outcome built = Cli("build " + Quoted(project), "");
        ASSERT_EQ(built.exitCode, EXIT_DONE) << built.err;
        ASSERT_TRUE(fs::exists(site / "index.html"));

        const Outcome uploaded = Cli("upload " + Quoted(project), c.input);
        EXPECT_EQ(uploaded.exitCode, EXIT_DONE) << uploaded.err;
        EXPECT_EQ(uploaded.out, "");
        // Progress lines: a percentage, a tab and what is being done.
        EXPECT_THAT(uploaded.err, testing::ContainsRegex("(^|\n)[0-9]+\t[^\n]+\n"));
        EXPECT_THAT(uploaded.err, Not(HasSubstr(password)));

        const auto sent = Tree(site);
        EXPECT_GT(sent.size(), 3u);
        EXPECT_TRUE(Tree(home / c.folder) == sent) << "the uploaded tree differs from " << site;
        fs::remove_all(home / c.folder);
    }
    EXPECT_THAT(Log(), Not(HasSubstr(password)));
}

TEST_F(CliPublishTest, UploadWithAWrongPasswordFailsWithTheServersReplyAndNeverShowsThePassword)
{
    const std::string password = RandomWord("right-");
    const std::string wrong = RandomWord("wrong-");
    test::TempFolder home;
    test::FtpTestServer server({"webmaster", password, home.path()}, File("server.log"));
    const fs::path site = File("site");
    const std::string project = DemoProject("wrong", {{"ExportFolder", site.string()},
                                                      {"FTPAddress", "127.0.0.1:" + std::to_string(server.Port())},
                                                      {"FTPLogin", "webmaster"},
                                                      {"FTPFolder", ""},
                                                      {"FTPSavePassword", false},
                                                      {"FTPPassword", ""}});
    ASSERT_EQ(Cli("build " + Quoted(project), "").exitCode, EXIT_DONE);

    const Outcome uploaded = Cli("upload " + Quoted(project), wrong + "\n");
    EXPECT_EQ(uploaded.exitCode, EXIT_FAILED);
    EXPECT_THAT(uploaded.err, HasSubstr("530"));
    EXPECT_THAT(uploaded.err, HasSubstr("Authentication failed"));
    EXPECT_THAT(uploaded.err, HasSubstr("pagestead-cli: cannot upload " + project));
    for (const auto& [name, text] : std::map<std::string, std::string>{
             {"standard output", uploaded.out}, {"standard error", uploaded.err}, {"error log", Log()}}) {
        EXPECT_THAT(text, Not(HasSubstr(wrong))) << name;
        EXPECT_THAT(text, Not(HasSubstr(password))) << name;
    }
    // The typed password was sent, and refused.
    EXPECT_THAT(ReadAll(File("server.log")), HasSubstr("USER webmaster\nPASS ****\n"));
    EXPECT_TRUE(Tree(home.path()).empty());
}

// Uploads take bytes in slowly (16 KB a second), so the large file is still on its way when
// the test interrupts the program.
constexpr const char* READ_LIMIT = "16384";

// Ctrl+C while a large file crawls to a slow server: the file is given up at once, its
// temporary copy removed, nothing is left under its own name, and the program says so.
TEST_F(CliPublishTest, InterruptAbortsTheFileOnItsWayAndLeavesNothingUnderItsName)
{
    const std::string password = RandomWord("pw-");
    test::TempFolder home;
    fs::create_directories(home / "www");
    test::FtpTestServer server({"webmaster", password, home.path()}, File("server.log"), {"--read-limit", READ_LIMIT});
    const std::string project = LargeSiteProject("127.0.0.1:" + std::to_string(server.Port()), password);
    const fs::path temporary = home / "www" / ".big.bin.part";

    const pid_t pid = Start("upload " + Quoted(project));
    ASSERT_NE(pid, 0);
    const bool sending = WaitUntil(
        [&] {
            std::error_code ec;
            return fs::exists(temporary, ec) && fs::file_size(temporary, ec) > 0;
        },
        60);
    EXPECT_TRUE(sending) << ReadAll(File("stderr"));
    kill(pid, SIGINT);
    const std::optional<int> status = WaitForEnd(pid, 90);
    ASSERT_TRUE(status) << "the upload went on after the interrupt";

    const std::string err = ReadAll(File("stderr"));
    ASSERT_TRUE(WIFEXITED(*status)) << err;
    EXPECT_EQ(WEXITSTATUS(*status), EXIT_FAILED) << err;
    EXPECT_THAT(err, HasSubstr("aborting the upload"));
    EXPECT_THAT(err, HasSubstr("pagestead-cli: cannot upload " + project + ": the upload was aborted"));
    EXPECT_THAT(err, Not(HasSubstr(LoadText(2014))));
    // Nothing under a real name; at most the temporary file, whose removal was asked for.
    for (const auto& [name, bytes] : Tree(home / "www"))
        EXPECT_EQ(name, ".big.bin.part");
    const std::string log = ReadAll(File("server.log"));
    EXPECT_THAT(log, HasSubstr("STOR www/.big.bin.part\n"));
    EXPECT_THAT(log, HasSubstr("DELE www/.big.bin.part\n"));
    EXPECT_THAT(log, Not(HasSubstr("RNTO")));
    EXPECT_THAT(log, Not(HasSubstr("index.html")));
}

// The server hangs on the removal of the temporary file: a second Ctrl+C ends the program
// there and then, as an interrupt ends any program.
TEST_F(CliPublishTest, ASecondInterruptEndsTheProgramAtOnce)
{
    const std::string password = RandomWord("pw-");
    test::TempFolder home;
    fs::create_directories(home / "www");
    test::FtpTestServer server({"webmaster", password, home.path()}, File("server.log"),
                               {"--read-limit", READ_LIMIT, "--stall", "DELE"});
    const std::string project = LargeSiteProject("127.0.0.1:" + std::to_string(server.Port()), password);

    const pid_t pid = Start("upload " + Quoted(project));
    ASSERT_NE(pid, 0);
    const auto logged = [&](const std::string& line) {
        return [this, line] { return ReadAll(File("server.log")).find(line + "\n") != std::string::npos; };
    };
    EXPECT_TRUE(WaitUntil(logged("STOR www/.big.bin.part"), 60)) << ReadAll(File("stderr"));
    kill(pid, SIGINT);
    // The program is now tidying up, and the server does not answer.
    EXPECT_TRUE(WaitUntil(logged("DELE www/.big.bin.part"), 60)) << ReadAll(File("stderr"));
    kill(pid, SIGINT);
    const std::optional<int> status = WaitForEnd(pid, 90);
    ASSERT_TRUE(status);
    const bool interrupted =
        (WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT) || (WIFEXITED(*status) && WEXITSTATUS(*status) == 130);
    EXPECT_TRUE(interrupted) << "status " << *status << "\n" << ReadAll(File("stderr"));
    EXPECT_FALSE(fs::exists(home / "www" / "big.bin"));
}

// A file name with control characters (an escape sequence, a bell, a C1 control) is printed
// with them made visible, never sent to the terminal as they are.
TEST_F(CliPublishTest, UploadPrintsNoControlCharactersOfFileNames)
{
    const std::string password = RandomWord("pw-");
    test::TempFolder home;
    fs::create_directories(home / "www");
    test::FtpTestServer server({"webmaster", password, home.path()}, File("server.log"));
    const fs::path site = File("site");
    fs::create_directories(site);
    WriteAll(site / "index.html", "<html></html>\r\n");
    WriteAll(site / "bell\a\x1b[2Jred\xc2\x9bm.html", "x");
    const std::string project = DemoProject("names", {{"ExportFolder", site.string()},
                                                      {"FTPAddress", "127.0.0.1:" + std::to_string(server.Port())},
                                                      {"FTPLogin", "webmaster"},
                                                      {"FTPFolder", "www"},
                                                      {"FTPSavePassword", true},
                                                      {"FTPPassword", password}});
    const Outcome uploaded = Cli("upload " + Quoted(project), "");
    EXPECT_THAT(uploaded.err, HasSubstr("red"));
    for (const char c : uploaded.err) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 0x20 || c == '\n' || c == '\t') << "byte " << int(byte) << " in:\n" << uploaded.err;
    }
    EXPECT_EQ(uploaded.err.find("\xc2\x9b"), std::string::npos) << uploaded.err;
}

TEST_F(CliPublishTest, PreviewBuildsIntoTheProgramFoldersTempAndOpensThePage)
{
    const std::string project = DemoProject("preview", {{"ExportFolder", File("site").string()}});
    const fs::path temp = m_program.path() / "Temp";
    const fs::path bin = File("bin");
    fs::create_directories(bin);
    const fs::path opened = File("opened");
    // An opener that records its argument, and one that finds no browser.
    WriteAll(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >>'" + opened.string() + "'\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const fs::path failing = File("failing");
    fs::create_directories(failing);
    WriteAll(failing / "xdg-open", "#!/bin/sh\nexit 3\n");
    fs::permissions(failing / "xdg-open", fs::perms::owner_all);

    struct Case {
        std::string arguments;
        std::string path;  // PATH
        std::string page;  // the file opened
        int exitCode;
        std::string reason;  // on standard error when it fails
    };
    const std::vector<Case> cases = {
        {"", bin.string(), "index.html", EXIT_DONE, ""},
        {"--page breads", bin.string(), "breads.html", EXIT_DONE, ""},
        {"", failing.string(), "index.html", EXIT_FAILED, "xdg-open found no browser to start (status 3)"},
        {"--page breads", File("nowhere").string(), "breads.html", EXIT_FAILED, "xdg-open cannot be run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments + " PATH=" + c.path);
        fs::remove_all(temp);
        fs::remove(opened);
        const std::string page = (temp / c.page).string();

        const Outcome run = Cli("preview " + Quoted(project) + " " + c.arguments, "", c.path);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_THAT(run.out, HasSubstr(page + "\n"));
        EXPECT_TRUE(fs::is_regular_file(page));
        if (c.exitCode == EXIT_DONE) {
            EXPECT_EQ(ReadAll(opened), page + "\n");
        } else {
            EXPECT_FALSE(fs::exists(opened));
            EXPECT_THAT(run.err, HasSubstr(c.reason));
            EXPECT_THAT(run.err, HasSubstr("Open " + page + " yourself."));
        }
        // The test build never touches the export folder.
        EXPECT_FALSE(fs::exists(File("site")));
    }
}

TEST_F(CliPublishTest, PreviewOfAMissingPageOpensNothing)
{
    const std::string project = DemoProject("preview", {});
    const Outcome run = Cli("preview " + Quoted(project) + " --page no-such-page", "", File("nowhere").string());
    EXPECT_EQ(run.exitCode, EXIT_FAILED);
    EXPECT_THAT(run.err, HasSubstr("it has no page with the key 'no-such-page'"));
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace pagestead::cli
