// The upload with libcurl against a real FTP server on 127.0.0.1 (tests/publish/ftp_server.py).
#include "publish/CurlTransfer.h"
#include "publish/FtpUpload.h"

#include "TestSupport.h"
#include "publish/FtpTestServer.h"
#include "publish/UploadRecorders.h"
#include "util/Texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <random>
#include <thread>

namespace pagestead {
namespace {

using test::AbortWhileSending;
using test::Shown;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using Icon = MessageService::Icon;
using Buttons = MessageService::Buttons;
using Answer = MessageService::Answer;

// A password distinctive enough that any occurrence of it in log lines, messages or the program's
// log can be detected.
constexpr const char* PASSWORD = "pw-4real-Secret";

// The commands that send path (from the login folder): under its temporary name, then renamed.
std::vector<std::string> Sent(const std::string& path)
{
    // Splits off the file name so the temporary name keeps the same folder. For a path without a
    // slash, npos + 1 is 0 and the whole path is the name. For "www/index.html" this gives STOR
    // www/.index.html.part, then RNFR of that name, then RNTO www/index.html.
    const auto slash = path.rfind('/');
    const std::string temporary = path.substr(0, slash + 1) + CurlTransfer::TemporaryName(path.substr(slash + 1));
    return {"STOR " + temporary, "RNFR " + temporary, "RNTO " + path};
}

// The lines joined into one list.
std::vector<std::string> Lines(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> lines;
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// Seeded random bytes, so the same seed always gives the same contents for comparison. The tail is
// built with an explicit length of 8 because a string literal would stop at the embedded NUL. Its
// mixed CR, LF and NUL bytes change under any text-mode transfer.
std::string Bytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(random());
    return bytes + std::string("\r\n\n\r\0end", 8);
}

// Each test gets fresh temporary folders for the site and the server. The server's login folder
// (m_home) and its command log sit inside m_server.
class CurlTransferTest : public ::testing::Test {
protected:
    CurlTransferTest()
    {
        std::filesystem::create_directories(m_home / "www");
        // A small site (home page, one page, the style sheet under res/) whose bytes no text
        // conversion would leave alone.
        Write(m_site / "index.html", Bytes(70000, 1));
        Write(m_site / "page1.html", Bytes(10, 2));
        Write(m_site / "res" / "main.css", Bytes(3000, 3));
    }

    // Creates missing parent folders first, so nested site paths such as res/main.css can be
    // written directly.
    static void Write(const std::filesystem::path& file, const std::string& bytes)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Extra arguments go to the test server and change its behaviour, as the tests below use with
    // permissions, read limits, refused MKDs and certificates.
    std::unique_ptr<test::FtpTestServer> StartServer(std::vector<std::string> extra = {})
    {
        return std::make_unique<test::FtpTestServer>(test::FtpTestServer::Account{"anna", PASSWORD, m_home}, m_log,
                                                     std::move(extra));
    }

    UploadSettings Settings(const std::string& address, const std::string& folder = "www") const
    {
        return {address, "anna", PASSWORD, folder, m_site.path().string()};
    }

    // m_onUpload points at the running upload only while StartUpload runs, so progress and message
    // callbacks can act on it. It is reset because the FtpUpload is local and is destroyed on
    // return.
    UploadResult Upload(const UploadSettings& settings, const std::string& caFile = {})
    {
        CurlTransfer transfer({settings.address, settings.login, settings.password, caFile, {}, 15, 20});
        FtpUpload upload(transfer, m_messages, m_progress);
        m_onUpload = &upload;
        const UploadResult result = upload.StartUpload(settings);
        m_onUpload = nullptr;
        return result;
    }

    // Every file of the site, byte for byte, under folder of the server.
    void ExpectSiteArrivedIn(const std::filesystem::path& folder) const
    {
        for (const char* name : {"index.html", "page1.html", "res/main.css"}) {
            const std::string sent = test::ScopedProgramFolder::ReadAll(m_site / name);
            const std::string arrived = test::ScopedProgramFolder::ReadAll(folder / name);
            // Compares with == and prints only the sizes, so a mismatch does not dump kilobytes of
            // binary data into the output.
            EXPECT_TRUE(arrived == sent) << name << ": " << arrived.size() << " bytes arrived of " << sent.size();
        }
    }

    std::vector<std::string> Log() const
    {
        std::vector<std::string> lines;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // The commands the server received, without the ones libcurl adds to every transfer.
    std::vector<std::string> Essentials() const
    {
        // Keeps log lines in their order, matching by prefix with rfind(kind, 0) == 0. No kind is
        // a prefix of another, so each line is kept at most once.
        std::vector<std::string> essential;
        for (const auto& line : Log()) {
            for (const char* kind : {"CONNECT", "USER", "STOR", "RNFR", "RNTO", "DELE", "MKD", "QUIT", "AUTH"}) {
                if (line.rfind(kind, 0) == 0)
                    essential.push_back(line);
            }
        }
        return essential;
    }

    static Shown Success() { return {LoadText(2014), Icon::Information, Buttons::Ok}; }

    // Every file and folder under folder of the server, hidden ones too, by path from it.
    static std::vector<std::string> RemoteTree(const std::filesystem::path& folder)
    {
        // Directories and hidden files appear too, so a leftover ".part" file or an extra folder
        // shows up. Sorting makes the comparison independent of directory order.
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            paths.push_back(entry.path().lexically_relative(folder).string());
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    test::ScopedProgramFolder m_program;
    test::TempFolder m_site;
    test::TempFolder m_server;
    std::filesystem::path m_home = m_server / "home";
    std::filesystem::path m_log = m_server / "commands.log";
    // FailUnplannedQuestion makes the test fail if the upload asks a question no test has planned
    // an answer for.
    test::RecordingMessages m_messages{test::FailUnplannedQuestion};
    test::RecordingProgress m_progress;
    FtpUpload* m_onUpload = nullptr;
};

TEST_F(CurlTransferTest, TheSiteArrivesByteForByteInOrderOverOneConnection)
{
    const auto server = StartServer();
    std::filesystem::create_directories(m_home / "www");
    EXPECT_EQ(Upload(Settings("127.0.0.1:" + std::to_string(server->Port()))), UploadResult::Completed);
    ExpectSiteArrivedIn(m_home / "www");
    EXPECT_THAT(m_messages.shown, ElementsAre(Success()));
    // One CONNECT means one connection for the whole site. Files go in name order, and the MKD for
    // res comes just before the first file inside it.
    EXPECT_EQ(Essentials(), Lines({{"CONNECT", "USER anna"},
                                   Sent("www/index.html"),
                                   Sent("www/page1.html"),
                                   {"MKD www/res"},
                                   Sent("www/res/main.css"),
                                   {"QUIT"}}));
    EXPECT_THAT(RemoteTree(m_home / "www"), ElementsAre("index.html", "page1.html", "res", "res/main.css"));
    // The password reaches the server and nowhere else.
    for (const auto& line : Log())
        EXPECT_THAT(line, Not(HasSubstr(PASSWORD)));
    EXPECT_THAT(m_program.Log(), Not(HasSubstr(PASSWORD)));
}

// A folder that is there already is entered, whether the server refuses its MKDIR because it
// exists or for a reason of its own.
TEST_F(CurlTransferTest, ExistingFoldersAreEnteredAndRefusedMkdirsPassedOver)
{
    Write(m_site / "images" / "a.jpg", Bytes(500, 4));
    std::filesystem::create_directories(m_home / "www" / "res");
    std::filesystem::create_directories(m_home / "www" / "images");
    // The server refuses the MKD for www/images even though the folder exists. The upload must
    // still enter the folder and send a.jpg there.
    const auto server = StartServer({"--refuse-mkd", "www/images"});
    EXPECT_EQ(Upload(Settings("ftp://127.0.0.1:" + std::to_string(server->Port()))), UploadResult::Completed);
    ExpectSiteArrivedIn(m_home / "www");
    EXPECT_TRUE(test::ScopedProgramFolder::ReadAll(m_home / "www" / "images" / "a.jpg") == Bytes(500, 4));
    EXPECT_THAT(m_messages.shown, ElementsAre(Success()));
}

TEST_F(CurlTransferTest, AnEmptyDestinationUploadsIntoTheLoginFolder)
{
    const auto server = StartServer();
    // An empty folder in the settings sends the site straight into the login folder, m_home.
    EXPECT_EQ(Upload(Settings("127.0.0.1:" + std::to_string(server->Port()), "")), UploadResult::Completed);
    ExpectSiteArrivedIn(m_home);
}

TEST_F(CurlTransferTest, AWrongPasswordOrAMissingDestinationFailsWithTheServersReply)
{
    const auto server = StartServer();
    const std::string address = "127.0.0.1:" + std::to_string(server->Port());
    UploadSettings wrongPassword = Settings(address);
    wrongPassword.password = "not-the-password";
    // 530 is the server's reply to the wrong password and 550 its reply to the missing folder.
    // Each case must produce exactly one warning that starts with that reply.
    const struct {
        UploadSettings settings;
        std::string reply;
    } cases[] = {{wrongPassword, "530 "}, {Settings(address, "no/such/folder"), "550 "}};
    for (const auto& c : cases) {
        m_messages.shown.clear();
        EXPECT_EQ(Upload(c.settings), UploadResult::Failed);
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_THAT(m_messages.shown[0].text, StartsWith(LoadText(4000) + "\r" + c.reply));
        EXPECT_EQ(m_messages.shown[0].icon, Icon::Warning);
        EXPECT_THAT(m_messages.shown[0].text, Not(HasSubstr(c.settings.password)));
    }
    // Neither failure may get as far as storing a file.
    EXPECT_THAT(Essentials(), Not(Contains(StartsWith("STOR"))));
}

TEST_F(CurlTransferTest, AServerStoppedMidwayIsRetriedOnceItIsBack)
{
    auto server = StartServer();
    // Killing the server as index.html is announced makes a later transfer fail. Restarting it
    // from the question callback means the planned Retry answer finds the server back.
    m_progress.onShow = [&](const std::string& label) {
        if (label == LoadText(5103) + " index.html")
            server->Kill();
    };
    m_messages.onQuestion = [&] { server->Restart(); };
    m_messages.answers = {Answer::Retry};
    EXPECT_EQ(Upload(Settings("127.0.0.1:" + std::to_string(server->Port()))), UploadResult::Completed);
    ExpectSiteArrivedIn(m_home / "www");
    const std::string page = (m_site / "page1.html").string();
    ASSERT_EQ(m_messages.shown.size(), 3u);
    // Said in plain words; the transfer library's text is in the log.
    EXPECT_EQ(m_messages.shown[0].text, LoadText(4000) + "\rThe server cannot be reached.");
    EXPECT_THAT(m_program.Log(), HasSubstr("Upload: 127.0.0.1: 7 ("));
    // The question names page1.html, the file that could not be sent. After the retry, the log
    // below shows a new login before that file is sent.
    EXPECT_EQ(m_messages.shown[1], (Shown{page + "\r\r" + LoadText(4000), Icon::Question, Buttons::AbortRetryIgnore}));
    EXPECT_EQ(m_messages.shown[2], Success());
    // The new connection logged in again and went on in the destination folder.
    EXPECT_EQ(Essentials(), Lines({{"CONNECT", "USER anna"},
                                   Sent("www/index.html"),
                                   {"CONNECT", "USER anna"},
                                   Sent("www/page1.html"),
                                   {"MKD www/res"},
                                   Sent("www/res/main.css"),
                                   {"QUIT"}}));
}

TEST_F(CurlTransferTest, AbortSendsNoFurtherFileAndClaimsNoSuccess)
{
    const auto server = StartServer();
    // Abort is called from inside the progress callback. The expected commands show that
    // index.html, which has already started, is still sent and renamed before the upload stops.
    m_progress.onShow = [&](const std::string& label) {
        if (label == LoadText(5103) + " index.html")
            m_onUpload->Abort();
    };
    EXPECT_EQ(Upload(Settings("127.0.0.1:" + std::to_string(server->Port()))), UploadResult::Aborted);
    // An aborted upload shows no message at all, not even the success one.
    EXPECT_THAT(m_messages.shown, ::testing::IsEmpty());
    EXPECT_EQ(Essentials(), Lines({{"CONNECT", "USER anna"}, Sent("www/index.html"), {"QUIT"}}));
}

// Older files on the server are replaced, and no temporary file stays behind. A server that
// refuses renaming (pyftpdlib without the "f" permission) gets each file under its own name
// instead, and the user is told so once.
TEST_F(CurlTransferTest, OlderFilesAreReplacedWithOrWithoutRenaming)
{
    // pyftpdlib permission strings. The second lacks "f", the rename permission, so every RNFR is
    // refused.
    const struct {
        std::string perm;
        bool renames;
        std::vector<std::string> commands;
    } cases[] = {
        {"elradfmwMT", true,
         Lines({Sent("www/index.html"), Sent("www/page1.html"), {"MKD www/res"}, Sent("www/res/main.css"), {"QUIT"}})},
        // The first file: its rename is refused, then refused again with the old file
        // removed; it is sent under its own name and the temporary file removed. The
        // others go straight to their names.
        {"elradmwMT",
         false,
         {"STOR www/.index.html.part", "RNFR www/.index.html.part", "DELE www/index.html", "RNFR www/.index.html.part",
          "STOR www/index.html", "DELE www/.index.html.part", "STOR www/page1.html", "MKD www/res",
          "STOR www/res/main.css", "QUIT"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perm);
        // Each case starts from a new login folder and an empty command log, because the expected
        // command lists assume nothing from the previous case.
        std::filesystem::remove_all(m_home);
        std::filesystem::remove(m_log);
        // Longer than the new files: a file written over without truncation would keep its tail.
        Write(m_home / "www" / "index.html", Bytes(120000, 8));
        Write(m_home / "www" / "res" / "main.css", Bytes(9000, 9));
        m_messages.shown.clear();
        const auto server = StartServer({"--perm", c.perm});

        EXPECT_EQ(Upload(Settings("127.0.0.1:" + std::to_string(server->Port()))), UploadResult::Completed);
        ExpectSiteArrivedIn(m_home / "www");
        EXPECT_THAT(RemoteTree(m_home / "www"), ElementsAre("index.html", "page1.html", "res", "res/main.css"));
        // libcurl logs in again after a refused command; that is not what is compared here.
        std::vector<std::string> commands = Essentials();
        // CONNECT and USER lines are dropped because the number of logins after refused commands
        // varies.
        std::erase_if(commands, [](const std::string& line) { return line == "CONNECT" || line == "USER anna"; });
        EXPECT_EQ(commands, c.commands);
        if (c.renames) {
            EXPECT_THAT(m_messages.shown, ElementsAre(Success()));
        } else {
            // The fallback to direct names is reported once, as an information message, before the
            // single success message.
            ASSERT_EQ(m_messages.shown.size(), 2u);
            EXPECT_THAT(m_messages.shown[0].text,
                        AllOf(HasSubstr("temporary name"), HasSubstr("550"), HasSubstr("directly under its own name")));
            EXPECT_EQ(m_messages.shown[0].icon, Icon::Information);
            EXPECT_EQ(m_messages.shown[1], Success());
        }
    }
}

// The user's abort while a large file crawls to a slow server: the file is interrupted, its
// temporary copy removed, and nothing arrives under a real name.
TEST_F(CurlTransferTest, AbortInterruptsTheFileOnItsWay)
{
    // 3 << 20 is 3,145,728 bytes. At the server's 16,384 bytes a second that takes about 192
    // seconds, so the file is still in transit when the abort comes.
    Write(m_site / "big.bin", Bytes(3u << 20, 5));
    const auto server = StartServer({"--read-limit", "16384"});
    const std::filesystem::path temporary = m_home / "www" / ".big.bin.part";
    const auto settings = Settings("127.0.0.1:" + std::to_string(server->Port()));
    // The transfer is built here rather than through Upload because AbortWhileSending needs the
    // CurlTransfer as well as the FtpUpload.
    CurlTransfer transfer({settings.address, settings.login, settings.password, {}, {}, 15, 20});
    FtpUpload upload(transfer, m_messages, m_progress);
    EXPECT_EQ(AbortWhileSending(upload, transfer, settings, temporary), UploadResult::Aborted);
    EXPECT_THAT(m_messages.shown, ::testing::IsEmpty());
    const auto commands = Essentials();
    EXPECT_THAT(commands, Contains("STOR www/.big.bin.part"));
    EXPECT_THAT(commands, Contains("DELE www/.big.bin.part"));
    EXPECT_THAT(commands, Not(Contains(StartsWith("RN"))));
    // big.bin comes before index.html in name order, so an abort during big.bin must leave
    // index.html unsent.
    EXPECT_THAT(commands, Not(Contains(HasSubstr("index.html"))));
    EXPECT_EQ(commands.back(), "QUIT");
    // Only the temporary file of the interrupted transfer may remain; nothing may sit under a real
    // name.
    for (const auto& path : RemoteTree(m_home / "www"))
        EXPECT_EQ(path, ".big.bin.part");
}

// A server that takes the connection and never says a word.
TEST_F(CurlTransferTest, ASilentServerIsReportedWithinHalfAMinute)
{
    // The listener is bound and listening but never accepts. The client's connection completes in
    // the backlog, yet no FTP greeting ever arrives.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    socklen_t length = sizeof address;
    // The address was bound with port 0, so the system chose a free port; getsockname reads it
    // back.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    const auto settings = Settings("127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
    // No waiting times are given, so the transfer's defaults must be what ends the wait.
    CurlTransfer transfer({settings.address, settings.login, settings.password, {}, {}});  // the default waits
    FtpUpload upload(transfer, m_messages, m_progress);
    // Running the upload on another thread lets the test detect a hang with wait_for instead of
    // blocking forever.
    auto running = std::async(std::launch::async, [&] { return upload.StartUpload(settings); });
    ASSERT_EQ(running.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "the upload hangs";
    EXPECT_EQ(running.get(), UploadResult::Failed);
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_THAT(m_messages.shown[0].text, HasSubstr("did not answer in time"));
    close(listener);
}

class FtpsTest : public CurlTransferTest {
protected:
    FtpsTest()
    {
        const auto key = m_server / "key.pem";
        const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                                    "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
                                    key.string() + "' -out '" + m_certificate.string() + "' 2>/dev/null";
        // Throwing from the constructor fails the test when openssl is missing or fails, instead
        // of running it without a certificate.
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("openssl could not make a test certificate");
        std::ofstream(m_keyAndCertificate)
            << test::ScopedProgramFolder::ReadAll(key) << test::ScopedProgramFolder::ReadAll(m_certificate);
    }
    std::filesystem::path m_certificate = m_server / "certificate.pem";
    std::filesystem::path m_keyAndCertificate = m_server / "server.pem";
};

TEST_F(FtpsTest, UploadsOverExplicitTlsWhenTheCertificateIsTrusted)
{
    const auto server = StartServer({"--cert", m_keyAndCertificate.string()});
    const auto settings = Settings("ftps://127.0.0.1:" + std::to_string(server->Port()));
    // Passing the certificate as the CA file is what makes the self-signed server trusted.
    EXPECT_EQ(Upload(settings, m_certificate.string()), UploadResult::Completed);
    EXPECT_THAT(m_messages.shown, ElementsAre(Success()));
    ExpectSiteArrivedIn(m_home / "www");
    // AUTH TLS comes before USER, so the login and password travel only over the encrypted
    // connection.
    EXPECT_EQ(Essentials(), Lines({{"CONNECT", "AUTH TLS", "USER anna"},
                                   Sent("www/index.html"),
                                   Sent("www/page1.html"),
                                   {"MKD www/res"},
                                   Sent("www/res/main.css"),
                                   {"QUIT"}}));
}

TEST_F(FtpsTest, AnUntrustedCertificateIsRefusedBeforeTheLogin)
{
    const auto server = StartServer({"--cert", m_keyAndCertificate.string()});
    EXPECT_EQ(Upload(Settings("ftps://127.0.0.1:" + std::to_string(server->Port()))), UploadResult::Failed);
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_THAT(m_messages.shown[0].text, HasSubstr("certificate is not trusted"));
    // The command log ends after AUTH TLS with no USER, which shows that the refusal comes before
    // any credentials are sent.
    EXPECT_THAT(Essentials(), ElementsAre("CONNECT", "AUTH TLS"));
}

}  // namespace
}  // namespace pagestead
