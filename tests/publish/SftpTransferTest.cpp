// The upload with libcurl over SFTP against a real server on 127.0.0.1
// (tests/publish/sftp_server.py, Debian's python3-paramiko).
#include "publish/CurlTransfer.h"
#include "publish/FtpUpload.h"

#include "ScriptProcess.h"
#include "TestSupport.h"
#include "publish/UploadRecorders.h"
#include "util/Texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace pagestead {
namespace {

using test::AbortWhileSending;
using test::ScriptProcess;
using test::Shown;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using Icon = MessageService::Icon;
using Buttons = MessageService::Buttons;

constexpr const char* USER = "anna";
constexpr const char* PASSWORD = "pw-4real-Secret";

// sftp_server.py serving root for USER with PASSWORD, its host key kept in keyFile (made by
// the server when the file does not exist yet). As on a real server the login folder is not
// "/" but "/home/anna", so that a path written from "/" instead of it goes astray.
class SftpTestServer {
public:
    // extra: more arguments of the script ("--write-delay").
    SftpTestServer(const std::filesystem::path& root, const std::filesystem::path& keyFile,
                   const std::filesystem::path& log, const std::vector<std::string>& extra = {})
    {
        std::vector<std::string> args = {PAGESTEAD_SYSTEM_PYTHON,
                                         PAGESTEAD_SFTP_SERVER,
                                         "--user",
                                         USER,
                                         "--root",
                                         root.string(),
                                         "--host-key",
                                         keyFile.string(),
                                         "--log",
                                         log.string(),
                                         "--home",
                                         "/home/anna"};
        args.insert(args.end(), extra.begin(), extra.end());
        // The password goes over a pipe, never on the command line.
        const std::string line = m_process.Start(args, std::string(PASSWORD) + "\n");
        std::istringstream words(line);
        std::string word;
        std::string keyType;
        std::string keyText;
        words >> word >> m_port >> keyType >> keyText;
        if (word != "port" || m_port <= 0 || keyText.empty()) {
            Stop();
            throw std::runtime_error("the SFTP server did not start (is python3-paramiko installed?)");
        }
        m_key = keyType + " " + keyText;
    }
    SftpTestServer(const SftpTestServer&) = delete;
    SftpTestServer& operator=(const SftpTestServer&) = delete;

    int Port() const { return m_port; }
    std::string Address() const { return "sftp://127.0.0.1:" + std::to_string(m_port); }
    // The public host key as known_hosts holds it: "ecdsa-sha2-nistp256 AAAA...".
    const std::string& Key() const { return m_key; }
    // The line of known_hosts that trusts this server.
    std::string KnownHostsLine() const { return "[127.0.0.1]:" + std::to_string(m_port) + " " + m_key + "\n"; }

private:
    void Stop() { m_process.Stop(SIGTERM); }

    ScriptProcess m_process;
    int m_port = 0;
    std::string m_key;
};

// Points HOME at a temporary folder for one test, so that ~/.ssh/known_hosts is the test's.
class ScopedHome {
public:
    ScopedHome()
    {
        if (const char* home = std::getenv("HOME"))
            m_previous = home;
        setenv("HOME", m_folder.path().c_str(), 1);
    }
    ~ScopedHome()
    {
        if (m_previous)
            setenv("HOME", m_previous->c_str(), 1);
        else
            unsetenv("HOME");
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

    std::filesystem::path KnownHosts() const { return m_folder.path() / ".ssh" / "known_hosts"; }

    void WriteKnownHosts(const std::string& text) const
    {
        std::filesystem::create_directories(KnownHosts().parent_path());
        std::ofstream(KnownHosts()) << text;
    }

private:
    test::TempFolder m_folder;
    std::optional<std::string> m_previous;
};

std::string Bytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(random());
    using namespace std::string_literals;
    return bytes + "\r\n\n\r\0end"s;
}

class SftpTransferTest : public ::testing::Test {
protected:
    SftpTransferTest()
    {
        std::filesystem::create_directories(m_root);
        for (const auto& [name, bytes] : SiteFiles())
            Write(m_site / name, bytes);
    }

    // The site: bytes no text conversion would leave alone, a sub-folder and a folder whose
    // name has a space.
    static std::vector<std::pair<std::string, std::string>> SiteFiles()
    {
        return {{"index.html", Bytes(70000, 1)},
                {"page1.html", Bytes(10, 2)},
                {"res/main.css", Bytes(3000, 3)},
                {"my pictures/a b.jpg", Bytes(500, 4)}};
    }

    static void Write(const std::filesystem::path& file, const std::string& bytes)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::unique_ptr<SftpTestServer> StartServer(const std::vector<std::string>& extra = {})
    {
        return std::make_unique<SftpTestServer>(m_root, m_server / "host_key", m_log, extra);
    }

    UploadSettings Settings(const SftpTestServer& server, const std::string& folder = "www") const
    {
        return {server.Address(), USER, PASSWORD, folder, m_site.path().string()};
    }

    UploadResult Upload(const UploadSettings& settings, const std::string& knownHostsFile = {})
    {
        CurlTransfer transfer({settings.address, settings.login, settings.password, {}, knownHostsFile, 15, 20});
        FtpUpload upload(transfer, m_messages, m_progress);
        return upload.StartUpload(settings);
    }

    void ExpectSiteArrivedIn(const std::filesystem::path& folder) const
    {
        for (const auto& [name, bytes] : SiteFiles()) {
            const std::string arrived = test::ScopedProgramFolder::ReadAll(folder / name);
            EXPECT_TRUE(arrived == bytes) << name << ": " << arrived.size() << " bytes arrived of " << bytes.size();
        }
    }

    // Everything below the served folder, as paths from it.
    std::vector<std::string> RemoteTree() const
    {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root))
            paths.push_back(entry.path().lexically_relative(m_root).string());
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    std::vector<std::string> ServerLog() const
    {
        std::vector<std::string> lines;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // The server's log lines that start with one of kinds.
    std::vector<std::string> ServerLog(std::initializer_list<const char*> kinds) const
    {
        std::vector<std::string> chosen;
        for (const auto& line : ServerLog()) {
            for (const char* kind : kinds) {
                if (line.rfind(kind, 0) == 0)
                    chosen.push_back(line);
            }
        }
        return chosen;
    }

    void ExpectPasswordNowhere() const
    {
        for (const auto& shown : m_messages.shown)
            EXPECT_THAT(shown.text, Not(HasSubstr(PASSWORD)));
        for (const auto& line : ServerLog())
            EXPECT_THAT(line, Not(HasSubstr(PASSWORD)));
        EXPECT_THAT(m_program.Log(), Not(HasSubstr(PASSWORD)));
    }

    static Shown Success() { return {LoadText(2014), Icon::Information, Buttons::Ok}; }

    test::ScopedProgramFolder m_program;
    ScopedHome m_home;
    test::TempFolder m_site;
    test::TempFolder m_server;
    std::filesystem::path m_root = m_server / "root";
    std::filesystem::path m_log = m_server / "server.log";
    test::RecordingMessages m_messages{test::FailUnplannedQuestion};
    test::RecordingProgress m_progress;
};

// The destination folder exists and is entered; the site's folders are made, or entered
// when they are there already. Each file is written under a temporary name and renamed into
// place; an older file is removed first, as the server will not rename over it.
TEST_F(SftpTransferTest, TheSiteArrivesByteForByteWithItsFolders)
{
    const struct {
        std::vector<std::string> existing;  // folders on the server before the upload
        std::vector<std::string> older;     // files on the server before the upload
        std::vector<std::string> made;      // the folders the server is asked to make
    } cases[] = {
        {{"www"}, {}, {"MKDIR www/my pictures", "MKDIR www/res"}},
        {{"www/res", "www/my pictures"}, {}, {"MKDIR www/my pictures", "MKDIR www/res"}},
        {{"www/res", "www/my pictures"},
         {"www/index.html", "www/my pictures/a b.jpg"},
         {"MKDIR www/my pictures", "MKDIR www/res"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing.back() + " and " + std::to_string(c.older.size()) + " older files");
        std::filesystem::remove_all(m_root);
        std::filesystem::remove(m_log);
        for (const auto& folder : c.existing)
            std::filesystem::create_directories(m_root / folder);
        // Longer than the new files: a file written over without truncation would keep its tail.
        for (const auto& file : c.older)
            Write(m_root / file, Bytes(100000, 11));
        m_messages.shown.clear();
        const auto server = StartServer();
        m_home.WriteKnownHosts("[127.0.0.1]:1 " + server->Key() + "\n" + server->KnownHostsLine());

        EXPECT_EQ(Upload(Settings(*server)), UploadResult::Completed);
        EXPECT_THAT(m_messages.shown, ElementsAre(Success()));
        ExpectSiteArrivedIn(m_root / "www");
        EXPECT_THAT(RemoteTree(), ElementsAre("www", "www/index.html", "www/my pictures", "www/my pictures/a b.jpg",
                                              "www/page1.html", "www/res", "www/res/main.css"));
        std::vector<std::string> made = ServerLog({"MKDIR"});
        std::sort(made.begin(), made.end());
        EXPECT_EQ(made, c.made);
        std::vector<std::string> renamed = ServerLog({"RENAME"});
        std::sort(renamed.begin(), renamed.end());
        renamed.erase(std::unique(renamed.begin(), renamed.end()), renamed.end());
        EXPECT_THAT(renamed, ElementsAre("RENAME www/.index.html.part www/index.html",
                                         "RENAME www/.page1.html.part www/page1.html",
                                         "RENAME www/my pictures/.a b.jpg.part www/my pictures/a b.jpg",
                                         "RENAME www/res/.main.css.part www/res/main.css"));
        // Nothing is removed where the renaming alone did it.
        const std::vector<std::string> removed = ServerLog({"REMOVE"});
        for (const auto& file : c.older)
            EXPECT_THAT(removed, Contains("REMOVE " + file));
        if (c.older.empty()) {
            EXPECT_THAT(removed, IsEmpty());
        }
        EXPECT_THAT(ServerLog({"AUTH"}), Contains("AUTH anna ok"));
        EXPECT_THAT(ServerLog({"AUTH"}), Not(Contains(HasSubstr("refused"))));
        ExpectPasswordNowhere();
    }
}

// The user's abort while a large file crawls to a slow server: the file is interrupted, its
// temporary copy removed, and nothing arrives under a real name.
TEST_F(SftpTransferTest, AbortInterruptsTheFileOnItsWay)
{
    std::filesystem::create_directories(m_root / "www");
    Write(m_site / "big.bin", Bytes(8u << 20, 5));
    const auto server = StartServer({"--write-delay", "0.5"});
    m_home.WriteKnownHosts(server->KnownHostsLine());
    const std::filesystem::path temporary = m_root / "www" / ".big.bin.part";
    const auto settings = Settings(*server);
    CurlTransfer transfer({settings.address, settings.login, settings.password, {}, {}, 15, 20});
    FtpUpload upload(transfer, m_messages, m_progress);
    EXPECT_EQ(AbortWhileSending(upload, transfer, settings, temporary), UploadResult::Aborted);
    EXPECT_THAT(m_messages.shown, IsEmpty());
    EXPECT_THAT(ServerLog({"WRITE", "RENAME", "REMOVE"}),
                ElementsAre("WRITE www/.big.bin.part", "REMOVE www/.big.bin.part"));
    for (const auto& path : RemoteTree())
        EXPECT_THAT(path, ::testing::AnyOf("www", "www/.big.bin.part"));
}

TEST_F(SftpTransferTest, AnEmptyDestinationUploadsIntoTheLoginFolder)
{
    const auto server = StartServer();
    m_home.WriteKnownHosts(server->KnownHostsLine());
    EXPECT_EQ(Upload(Settings(*server, "")), UploadResult::Completed);
    EXPECT_THAT(m_messages.shown, ElementsAre(Success()));
    ExpectSiteArrivedIn(m_root);
}

// The known_hosts file given in the options is used instead of the one in the home folder.
TEST_F(SftpTransferTest, AKnownHostsFileOfItsOwnIsUsedInsteadOfTheHomeFolders)
{
    std::filesystem::create_directories(m_root / "www");
    const auto server = StartServer();
    const auto knownHosts = m_server / "known_hosts";
    std::ofstream(knownHosts) << server->KnownHostsLine();
    EXPECT_EQ(Upload(Settings(*server), knownHosts.string()), UploadResult::Completed);
    EXPECT_THAT(m_messages.shown, ElementsAre(Success()));
    ExpectSiteArrivedIn(m_root / "www");
}

TEST_F(SftpTransferTest, AWrongPasswordOrAMissingDestinationFailsWithAClearMessage)
{
    std::filesystem::create_directories(m_root / "www");
    const auto server = StartServer();
    m_home.WriteKnownHosts(server->KnownHostsLine());
    UploadSettings wrongPassword = Settings(*server);
    wrongPassword.password = "not-the-password";
    const struct {
        UploadSettings settings;
        std::string words;
    } cases[] = {{wrongPassword, "user name or password"}, {Settings(*server, "no/such/folder"), "No such file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        m_messages.shown.clear();
        EXPECT_EQ(Upload(c.settings), UploadResult::Failed);
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_THAT(m_messages.shown[0].text, AllOf(StartsWith(LoadText(4000) + "\r"), HasSubstr(c.words)));
        EXPECT_EQ(m_messages.shown[0].icon, Icon::Warning);
        EXPECT_THAT(m_messages.shown[0].text, Not(HasSubstr(c.settings.password)));
    }
    EXPECT_THAT(ServerLog({"AUTH"}), ElementsAre("AUTH anna refused", "AUTH anna ok"));
    EXPECT_THAT(ServerLog({"WRITE", "MKDIR"}), IsEmpty());
    EXPECT_THAT(RemoteTree(), ElementsAre("www"));
    ExpectPasswordNowhere();
}

// Without the server's key in known_hosts the connection ends before the login: no password
// is sent, nothing is written.
TEST_F(SftpTransferTest, AnUnknownHostKeyIsRefusedBeforeTheLogin)
{
    std::filesystem::create_directories(m_root / "www");
    const auto server = StartServer();
    // Another server's key, to stand for a changed one.
    const auto other =
        std::make_unique<SftpTestServer>(m_server / "other", m_server / "other_key", m_server / "other.log");
    ASSERT_NE(other->Key(), server->Key());
    const std::string port = std::to_string(server->Port());
    const struct {
        const char* what;
        std::optional<std::string> knownHosts;  // nullopt: no file
    } cases[] = {
        {"no known_hosts", std::nullopt},
        {"other hosts only", "example.org " + server->Key() + "\n[127.0.0.1]:1 " + server->Key() + "\n"},
        {"another key", "[127.0.0.1]:" + port + " " + other->Key() + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(m_home.KnownHosts());
        if (c.knownHosts)
            m_home.WriteKnownHosts(*c.knownHosts);
        m_messages.shown.clear();
        EXPECT_EQ(Upload(Settings(*server)), UploadResult::Failed);
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_THAT(m_messages.shown[0].text, HasSubstr("host key is not known, so no password was sent"));
        EXPECT_EQ(m_messages.shown[0].icon, Icon::Warning);
    }
    EXPECT_THAT(ServerLog({"CONNECT"}), Not(IsEmpty()));
    EXPECT_THAT(ServerLog({"AUTH", "SFTP", "WRITE", "MKDIR"}), IsEmpty());
    EXPECT_THAT(RemoteTree(), ElementsAre("www"));
    ExpectPasswordNowhere();
}

}  // namespace
}  // namespace pagestead
