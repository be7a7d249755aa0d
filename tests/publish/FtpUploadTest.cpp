// The upload's order of commands, its handling of refusals and failures, the question after
// a failed file and the abort, over a scripted transfer.
#include "publish/FtpUpload.h"
#include "publish/UploadWorker.h"

#include "TestSupport.h"
#include "publish/UploadRecorders.h"
#include "util/Texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace pagestead {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Icon = MessageService::Icon;
using Buttons = MessageService::Buttons;
using Answer = MessageService::Answer;
using Status = TransferReply::Status;

// Answers each command from a script (by command text, consumed in order; Done when none is
// left) and records what it was asked.
class ScriptedTransfer final : public Transfer {
public:
    TransferReply Execute(const FtpRequest& request) override
    {
        const std::string text = request.Text();
        commands.push_back(text);
        if (beforeReply)
            beforeReply(text);
        auto& replies = script[text];
        if (replies.empty())
            return {};
        TransferReply reply = replies.front();
        replies.pop_front();
        return reply;
    }
    void Cancel() override { ++cancels; }
    void Interrupt() override {}

    std::vector<std::string> commands;
    std::map<std::string, std::deque<TransferReply>> script;
    std::function<void(const std::string&)> beforeReply;
    int cancels = 0;
};

using test::FailUnplannedQuestion;
using test::RecordingMessages;
using test::RecordingProgress;
using test::Shown;

class FtpUploadTest : public ::testing::Test {
protected:
    // index.html, page1.html, images/a.jpg, res/main.css, res/fonts/f.ttf and a hidden file.
    FtpUploadTest()
    {
        for (const char* name :
             {"index.html", "page1.html", "images/a.jpg", "res/main.css", "res/fonts/f.ttf", ".hidden"}) {
            std::filesystem::create_directories((m_site / name).parent_path());
            std::ofstream(m_site / name) << name;
        }
    }

    std::string Local(const std::string& name) const { return (m_site.path() / name).string(); }
    std::string Send(const std::string& name) const
    {
        return FtpRequest::Send(Local(name), std::filesystem::path(name).filename().string()).Text();
    }

    UploadSettings Settings(std::string folder = "www") const
    {
        return {"ftp.example.com", "anna", "secret", std::move(folder), m_site.path().string()};
    }

    UploadResult Run(const UploadSettings& settings)
    {
        FtpUpload upload(m_transfer, m_messages, m_progress);
        return upload.StartUpload(settings);
    }

    static Shown Failure(const std::string& reply)
    {
        return {LoadText(4000) + "\r" + reply, Icon::Warning, Buttons::Ok};
    }
    Shown Question(const std::string& name) const
    {
        return {Local(name) + "\r\r" + LoadText(4000), Icon::Question, Buttons::AbortRetryIgnore};
    }
    static Shown Success() { return {LoadText(2014), Icon::Information, Buttons::Ok}; }

    test::TempFolder m_site;
    ScriptedTransfer m_transfer;
    RecordingMessages m_messages{FailUnplannedQuestion};
    RecordingProgress m_progress;
};

TEST_F(FtpUploadTest, SendsFilesFirstThenSubFoldersDepthFirstAndCloses)
{
    EXPECT_EQ(Run(Settings()), UploadResult::Completed);
    EXPECT_THAT(m_transfer.commands, ElementsAre("PWD", "CD \"www\"", Send("index.html"), Send("page1.html"),
                                                 "MKDIR \"images\"", "CD \"images\"", Send("images/a.jpg"), "CDUP",
                                                 "MKDIR \"res\"", "CD \"res\"", Send("res/main.css"), "MKDIR \"fonts\"",
                                                 "CD \"fonts\"", Send("res/fonts/f.ttf"), "CDUP", "CDUP", "CLOSE"));
    EXPECT_THAT(m_messages.shown, ElementsAre(Success()));
    // Every file counted, the hidden one too (the bar's maximum is the count plus one).
    EXPECT_EQ(m_progress.maximum, 7);
    EXPECT_EQ(m_progress.value, 5);
    EXPECT_FALSE(m_progress.visible);
}

TEST_F(FtpUploadTest, MissingFieldsOrAnUnbuiltSiteStopBeforeConnecting)
{
    const struct {
        UploadSettings settings;
        int message;
    } cases[] = {
        {{" ", "anna", "secret", "", m_site.path().string()}, 1107},
        {{"ftp.example.com", "  ", "secret", "", m_site.path().string()}, 1108},
        {{"ftp.example.com", "anna", " ", "", m_site.path().string()}, 1109},
        {{"ftp.example.com", "anna", "secret", "", (m_site / "images").string()}, 2012},
    };
    for (const auto& c : cases) {
        RecordingMessages messages{FailUnplannedQuestion};
        ScriptedTransfer transfer;
        RecordingProgress progress;
        FtpUpload upload(transfer, messages, progress);
        EXPECT_EQ(upload.StartUpload(c.settings), UploadResult::NotStarted) << c.message;
        EXPECT_THAT(messages.shown, ElementsAre(Shown{LoadText(c.message), Icon::Warning, Buttons::Ok}));
        EXPECT_THAT(transfer.commands, IsEmpty()) << c.message;
        EXPECT_THAT(progress.labels, IsEmpty()) << c.message;
    }
}

TEST_F(FtpUploadTest, EmptyDestinationUploadsIntoTheLoginFolder)
{
    EXPECT_EQ(Run(Settings("")), UploadResult::Completed);
    ASSERT_GE(m_transfer.commands.size(), 2u);
    EXPECT_EQ(m_transfer.commands[0], "PWD");
    EXPECT_EQ(m_transfer.commands[1], Send("index.html"));
    // The label stays on "Connecting to server" until the first file.
    const auto firstFile = std::find_if(m_progress.labels.begin(), m_progress.labels.end(),
                                        [](const std::string& label) { return label != LoadText(5100); });
    ASSERT_NE(firstFile, m_progress.labels.begin());
    ASSERT_NE(firstFile, m_progress.labels.end());
    EXPECT_EQ(*firstFile, LoadText(5103) + " index.html");
}

// A refused MKDIR means the folder is there already: it is entered as if just made. A refused
// CD or SEND would send files elsewhere or not at all, so they are failures.
TEST_F(FtpUploadTest, RefusalsOfHarmlessCommandsArePassedOverAndTheOthersReported)
{
    const TransferReply refused{Status::Refused, "550 Refused."};
    const struct {
        std::string refuse;
        UploadResult result;
        bool fontsSent;
        std::vector<Shown> shown;
    } cases[] = {
        {"PWD", UploadResult::Completed, true, {Success()}},
        {"MKDIR \"res\"", UploadResult::Completed, true, {Success()}},
        {"CD \"res\"", UploadResult::Incomplete, false, {Failure("550 Refused.")}},
        {"CD \"www\"", UploadResult::Failed, false, {Failure("550 Refused.")}},
        {Send("res/fonts/f.ttf"),
         UploadResult::Incomplete,
         false,
         {Failure("550 Refused."), Question("res/fonts/f.ttf")}},
    };
    for (const auto& c : cases) {
        ScriptedTransfer transfer;
        RecordingMessages messages{FailUnplannedQuestion};
        RecordingProgress progress;
        transfer.script[c.refuse] = {refused};
        messages.answers = {Answer::Ignore};
        FtpUpload upload(transfer, messages, progress);
        EXPECT_EQ(upload.StartUpload(Settings()), c.result) << c.refuse;
        EXPECT_EQ(messages.shown, c.shown) << c.refuse;
        const auto sends = std::count(transfer.commands.begin(), transfer.commands.end(), Send("res/fonts/f.ttf"));
        EXPECT_EQ(sends == 1 && c.refuse != Send("res/fonts/f.ttf"), c.fontsSent) << c.refuse;
    }
}

TEST_F(FtpUploadTest, AFailedConnectionOrDestinationEndsTheUploadWithTheReply)
{
    for (const std::string failing : {"PWD", "CD \"www\""}) {
        ScriptedTransfer transfer;
        RecordingMessages messages{FailUnplannedQuestion};
        RecordingProgress progress;
        transfer.script[failing] = {{Status::Failed, "530 Login incorrect."}};
        FtpUpload upload(transfer, messages, progress);
        EXPECT_EQ(upload.StartUpload(Settings()), UploadResult::Failed);
        EXPECT_EQ(transfer.commands.back(), failing);
        EXPECT_THAT(messages.shown, ElementsAre(Failure("530 Login incorrect.")));
        EXPECT_EQ(transfer.cancels, 1);
        EXPECT_FALSE(progress.visible);
    }
}

TEST_F(FtpUploadTest, AFailedFileAsksAbortRetryOrIgnore)
{
    const TransferReply lost{Status::Failed, "Connection reset by peer"};
    const std::vector<std::string> rest = {Send("page1.html"),
                                           "MKDIR \"images\"",
                                           "CD \"images\"",
                                           Send("images/a.jpg"),
                                           "CDUP",
                                           "MKDIR \"res\"",
                                           "CD \"res\"",
                                           Send("res/main.css"),
                                           "MKDIR \"fonts\"",
                                           "CD \"fonts\"",
                                           Send("res/fonts/f.ttf"),
                                           "CDUP",
                                           "CDUP",
                                           "CLOSE"};
    const struct {
        std::vector<Answer> answers;
        UploadResult result;
        std::vector<std::string> commandsAfterFirstSend;
        int progressValue;
    } cases[] = {
        // Retry sends the same file again and the upload goes on.
        {{Answer::Retry},
         UploadResult::Completed,
         [&] {
             std::vector<std::string> commands = {Send("index.html")};
             commands.insert(commands.end(), rest.begin(), rest.end());
             return commands;
         }(),
         5},
        // Ignore counts the file and goes on, but the end claims no success.
        {{Answer::Ignore}, UploadResult::Incomplete, rest, 5},
        // Abort sends nothing more and leaves the folder at once.
        {{Answer::Abort}, UploadResult::Aborted, {"CLOSE"}, 0},
    };
    for (const auto& c : cases) {
        ScriptedTransfer transfer;
        RecordingMessages messages{FailUnplannedQuestion};
        RecordingProgress progress;
        transfer.script[Send("index.html")] = {lost};
        messages.answers.assign(c.answers.begin(), c.answers.end());
        FtpUpload upload(transfer, messages, progress);
        EXPECT_EQ(upload.StartUpload(Settings()), c.result);

        std::vector<std::string> expected = {"PWD", "CD \"www\"", Send("index.html")};
        expected.insert(expected.end(), c.commandsAfterFirstSend.begin(), c.commandsAfterFirstSend.end());
        EXPECT_EQ(transfer.commands, expected);
        std::vector<Shown> shown = {Failure("Connection reset by peer"), Question("index.html")};
        if (c.result == UploadResult::Completed)
            shown.push_back(Success());
        EXPECT_EQ(messages.shown, shown);
        EXPECT_EQ(progress.value, c.progressValue);
    }
}

// An interrupted command is the user's abort: nothing is reported, no success claimed, and
// the connection is still closed where it was open.
TEST_F(FtpUploadTest, AnInterruptedCommandEndsTheUploadAsAbortedWithoutAMessage)
{
    const TransferReply interrupted{Status::Interrupted, "The transfer was interrupted."};
    const struct {
        std::string interrupt;
        std::vector<std::string> commands;
    } cases[] = {
        {"PWD", {"PWD"}},
        {Send("index.html"), {"PWD", "CD \"www\"", Send("index.html"), "CLOSE"}},
        {Send("res/main.css"),
         {"PWD", "CD \"www\"", Send("index.html"), Send("page1.html"), "MKDIR \"images\"", "CD \"images\"",
          Send("images/a.jpg"), "CDUP", "MKDIR \"res\"", "CD \"res\"", Send("res/main.css"), "CDUP", "CLOSE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interrupt);
        ScriptedTransfer transfer;
        RecordingMessages messages{FailUnplannedQuestion};
        RecordingProgress progress;
        transfer.script[c.interrupt] = {interrupted};
        FtpUpload upload(transfer, messages, progress);
        EXPECT_EQ(upload.StartUpload(Settings()), UploadResult::Aborted);
        EXPECT_TRUE(upload.UploadAbort());
        EXPECT_EQ(transfer.commands, c.commands);
        EXPECT_THAT(messages.shown, IsEmpty());
        EXPECT_FALSE(progress.visible);
    }
}

// A notice of the transfer (it sends files another way from now on) is shown when it comes,
// and the upload goes on.
TEST_F(FtpUploadTest, ANoticeOfTheTransferIsShownOnceAndTheUploadGoesOn)
{
    m_transfer.script[Send("page1.html")] = {{Status::Done, "", "Files are sent directly from now on."}};
    EXPECT_EQ(Run(Settings()), UploadResult::Completed);
    EXPECT_THAT(m_messages.shown,
                ElementsAre(Shown{"Files are sent directly from now on.", Icon::Information, Buttons::Ok}, Success()));
    EXPECT_EQ(m_transfer.commands.back(), "CLOSE");
    EXPECT_EQ(m_progress.value, 5);
}

// The folder being sent returns at its next file; the folders above it go on with their
// folder commands only.
TEST_F(FtpUploadTest, AbortDuringTheUploadSendsNoFurtherFileButCloses)
{
    FtpUpload upload(m_transfer, m_messages, m_progress);
    m_transfer.beforeReply = [&](const std::string& command) {
        if (command == Send("res/main.css"))
            upload.Abort();
    };
    std::filesystem::create_directories(m_site / "zz" / "deeper");
    std::ofstream(m_site / "zz" / "deeper" / "z.txt") << "z";
    EXPECT_EQ(upload.StartUpload(Settings()), UploadResult::Aborted);
    EXPECT_THAT(m_transfer.commands,
                ElementsAre("PWD", "CD \"www\"", Send("index.html"), Send("page1.html"), "MKDIR \"images\"",
                            "CD \"images\"", Send("images/a.jpg"), "CDUP", "MKDIR \"res\"", "CD \"res\"",
                            Send("res/main.css"), "CDUP", "MKDIR \"zz\"", "CD \"zz\"", "MKDIR \"deeper\"",
                            "CD \"deeper\"", "CDUP", "CDUP", "CLOSE"));
    EXPECT_THAT(m_messages.shown, IsEmpty());
}

// After an abort a failed folder command ends the whole walk: a dead server gives one message,
// not one for every folder above.
TEST_F(FtpUploadTest, AfterAnAbortAFailedFolderCommandEndsTheWalk)
{
    std::filesystem::create_directories(m_site / "images" / "thumbs");
    std::ofstream(m_site / "images" / "thumbs" / "t.jpg") << "t";
    m_transfer.script[Send("images/thumbs/t.jpg")] = {{Status::Failed, "Connection refused"}};
    m_transfer.script["CDUP"] = {{Status::Failed, "Connection refused"}};
    m_messages.answers = {Answer::Abort};
    EXPECT_EQ(Run(Settings()), UploadResult::Aborted);
    EXPECT_THAT(m_transfer.commands,
                ElementsAre("PWD", "CD \"www\"", Send("index.html"), Send("page1.html"), "MKDIR \"images\"",
                            "CD \"images\"", Send("images/a.jpg"), "MKDIR \"thumbs\"", "CD \"thumbs\"",
                            Send("images/thumbs/t.jpg"), "CDUP", "CLOSE"));
    EXPECT_THAT(m_messages.shown, ElementsAre(Failure("Connection refused"), Question("images/thumbs/t.jpg"),
                                              Failure("Connection refused")));
}

// A transfer whose SEND waits until the test lets it go, or until it is interrupted or
// cancelled, as a file on a slow line does.
class BlockingTransfer final : public Transfer {
public:
    TransferReply Execute(const FtpRequest& request) override
    {
        std::unique_lock lock(mutex);
        commands.push_back(request.Text());
        threads.push_back(std::this_thread::get_id());
        changed.notify_all();
        if (request.kind == FtpRequest::Kind::Send && !cancelled) {
            if (interrupted)
                return {Status::Interrupted, "interrupted"};
            changed.wait(lock, [&] { return released || cancelled || interrupted; });
        }
        if (cancelled)
            return {Status::Failed, "cancelled"};
        if (interrupted && request.kind == FtpRequest::Kind::Send)
            return {Status::Interrupted, "interrupted"};
        return {};
    }
    void Cancel() override
    {
        std::lock_guard lock(mutex);
        cancelled = true;
        changed.notify_all();
    }
    void Interrupt() override
    {
        std::lock_guard lock(mutex);
        interrupted = interruptible;
        changed.notify_all();
    }
    // How many files the upload began to send.
    long Sends() const
    {
        return std::count_if(commands.begin(), commands.end(),
                             [](const std::string& c) { return c.rfind("SEND", 0) == 0; });
    }
    // Waits until the upload is sending its first file (after PWD and CD).
    bool WaitForTheFirstFile()
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(30), [&] { return commands.size() == 3; });
    }
    void Release()
    {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> commands;
    std::vector<std::thread::id> threads;
    bool released = false;
    bool cancelled = false;
    bool interrupted = false;
    bool interruptible = true;  // false: a transfer that finishes the file first
};

TEST_F(FtpUploadTest, TheWorkerRunsOnItsOwnThreadAndHonoursAbort)
{
    auto owned = std::make_unique<BlockingTransfer>();
    BlockingTransfer& transfer = *owned;
    UploadWorker worker(std::move(owned), m_messages, m_progress);
    worker.Start(Settings());
    {
        std::unique_lock lock(transfer.mutex);
        ASSERT_TRUE(
            transfer.changed.wait_for(lock, std::chrono::seconds(30), [&] { return transfer.commands.size() == 3; }));
        // The first file is on its way: the caller's thread is free meanwhile.
        EXPECT_FALSE(worker.Finished());
        // A transfer that cannot be interrupted finishes the file.
        transfer.interruptible = false;
    }
    worker.Abort();
    transfer.Release();
    EXPECT_EQ(worker.Wait(), UploadResult::Aborted);
    EXPECT_EQ(transfer.Sends(), 1);
    EXPECT_EQ(transfer.commands.back(), "CLOSE");
    EXPECT_NE(transfer.threads.front(), std::this_thread::get_id());
    EXPECT_THAT(m_messages.shown, IsEmpty());
}

// The window's Escape: the file on its way is interrupted, not waited for.
TEST_F(FtpUploadTest, AbortingTheWorkerInterruptsTheFileBeingSent)
{
    auto owned = std::make_unique<BlockingTransfer>();
    BlockingTransfer& transfer = *owned;
    UploadWorker worker(std::move(owned), m_messages, m_progress);
    worker.Start(Settings());
    ASSERT_TRUE(transfer.WaitForTheFirstFile());
    worker.Abort();
    // Never released: only the interrupt can end the file. A safety net lets a failing run end.
    for (int i = 0; i < 600 && !worker.Finished(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(worker.Finished()) << "the file being sent was not interrupted";
    transfer.Release();
    EXPECT_EQ(worker.Wait(), UploadResult::Aborted);
    EXPECT_EQ(transfer.commands, (std::vector<std::string>{"PWD", "CD \"www\"", Send("index.html"), "CLOSE"}));
    EXPECT_THAT(m_messages.shown, IsEmpty());
}

TEST_F(FtpUploadTest, CancellingTheWorkerEndsTheCommandRunning)
{
    auto owned = std::make_unique<BlockingTransfer>();
    BlockingTransfer& transfer = *owned;
    UploadWorker worker(std::move(owned), m_messages, m_progress);
    worker.Start(Settings());
    ASSERT_TRUE(transfer.WaitForTheFirstFile());
    worker.Cancel();
    EXPECT_EQ(worker.Wait(), UploadResult::Aborted);
    EXPECT_EQ(transfer.Sends(), 1);
    // The failure of the cancelled file is said; no question follows.
    EXPECT_THAT(m_messages.shown, ElementsAre(Failure("cancelled"), Failure("cancelled")));
}

}  // namespace
}  // namespace pagestead
