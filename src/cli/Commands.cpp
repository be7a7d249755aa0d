/*
 * Runs the command-line commands, each on a freshly loaded classSite: LoadProject reads the
 * project, one job is done, and EXIT_DONE or EXIT_FAILED is returned, with every failure reported
 * by Fail as one line whose control characters are escaped. Info and Export give the JSON form,
 * while Import and Convert write through SaveProject, which refuses text that Windows-1252 cannot
 * hold. Build and Preview give the site a frmClass helper wired to BuildMessages and to the
 * ShowProgress bar, then list warnings through ReportBuild. Upload runs an UploadWorker and polls
 * it so an interrupt can abort it; on a terminal the bar is redrawn in place and each message
 * first erases it.
 */
#include "cli/Commands.h"

#include "document/DocumentCheck.h"
#include "document/JsonProject.h"
#include "document/classSite.h"
#include "objects/frmClass.h"
#include "publish/CurlTransfer.h"
#include "publish/SiteUpload.h"
#include "publish/TestBuild.h"
#include "publish/UploadWorker.h"
#include "util/AtomicSave.h"
#include "util/FileHelpers.h"
#include "util/PathHelpers.h"
#include "util/ProgramFolder.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <thread>

namespace pagestead::cli {
namespace {

// A file name or a reason may hold control characters; they are printed as escapes.
int Fail(std::ostream& err, const std::string& what, const std::string& file, const std::string& reason)
{
    // Always returns EXIT_FAILED, so callers can return its result directly.
    err << "pagestead-cli: cannot " << what << " " << PrintableText(file + ": " + reason, false) << '\n';
    return EXIT_FAILED;
}

// The key of the page that key names, as the project stores it (keys are found in any
// case), or "" when no page has it.
std::string StoredPageKey(const classSite& site, const std::string& key)
{
    // The home page is checked before the other pages; the stored spelling is returned, so "About"
    // finds and returns a page stored as "about".
    if (SameKey(key, site.HomePage.Key))
        return site.HomePage.Key;
    const classPage* page = site.Pages.Find(key);
    return page ? page->Key : std::string();
}

bool LoadProject(const std::string& file, classSite& site, std::ostream& err)
{
    ErrorInfo error;
    if (!site.Load(file, &error)) {
        Fail(err, "load", file, error.description);
        return false;
    }
    return true;
}

// Never saves a character replaced: a text Windows-1252 cannot hold is refused.
bool SaveProject(const classSite& site, const std::string& file, std::ostream& err)
{
    // Each lossy field is joined with "; ", for example "a; b", and nothing is written when there
    // is any.
    if (const auto lossy = site.LossyFields(); !lossy.empty()) {
        std::string fields;
        for (const auto& field : lossy)
            fields += (fields.empty() ? "" : "; ") + field;
        Fail(err, "save", file,
             "characters that the project file's code page (Windows-1252) cannot store are in " + fields);
        return false;
    }
    ErrorInfo error;
    if (!site.Save(file, &error)) {
        Fail(err, "save", file, error.description);
        return false;
    }
    return true;
}

}  // namespace

int Info(const std::string& projectFile, std::ostream& out, std::ostream& err)
{
    classSite site;
    if (!LoadProject(projectFile, site, err))
        return EXIT_FAILED;
    out << SiteToJsonText(site);
    // The stream is flushed before its state is checked, so a failed write to standard output is
    // reported as a failure.
    out.flush();
    return out ? EXIT_DONE : Fail(err, "print", projectFile, "standard output cannot be written");
}

int Convert(const std::string& inFile, const std::string& outFile, std::ostream& err)
{
    classSite site;
    // Short-circuiting saves only a project that loaded.
    if (!LoadProject(inFile, site, err) || !SaveProject(site, outFile, err))
        return EXIT_FAILED;
    return EXIT_DONE;
}

int Import(const std::string& jsonFile, const std::string& projectFile, std::ostream& err)
{
    std::string text;
    // A JSON form larger than the largest project file is refused before it is read.
    if (ErrorInfo error; !ReadFileBytes(jsonFile, text, error, MAX_PROJECT_FILE_SIZE))
        return Fail(err, "import", jsonFile, error.description);
    std::string reason;
    classSite site;
    // The project file is written only after the whole JSON text has been read into site.
    if (!SiteFromJsonText(text, site, reason))
        return Fail(err, "import", jsonFile, reason);
    return SaveProject(site, projectFile, err) ? EXIT_DONE : EXIT_FAILED;
}

int Export(const std::string& projectFile, const std::string& jsonFile, std::ostream& err)
{
    classSite site;
    if (!LoadProject(projectFile, site, err))
        return EXIT_FAILED;
    ErrorInfo error;
    if (!SaveFileAtomically(NativePath(jsonFile), SiteToJsonText(site), error))
        return Fail(err, "write", jsonFile, error.description);
    return EXIT_DONE;
}

namespace {

// Messages of a build go to the error stream as lines of their own, after the bar.
class BuildMessages final : public MessageService {
public:
    BuildMessages(std::ostream& err, bool terminal) : m_err(err), m_terminal(terminal) {}
    Answer Show(const std::string& text, Icon, Buttons buttons) override
    {
        // Paired carriage returns become ": " and line ends become spaces, so "Title\r\rLine
        // one\r\nLine two" prints as "Title: Line one Line two".
        const std::string line = ReplaceText(ReplaceText(text, "\r\r", ": "), "\r\n", " ");
        // On a terminal, "\r\x1b[K" goes back to the line's start and erases the bar before the
        // message.
        m_err << (m_terminal ? "\r\x1b[K" : "") << "pagestead-cli: " << PrintableText(line, false) << '\n';
        // Yes/No questions are answered Yes and all others Ok, so a build never waits for input.
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
    }

private:
    std::ostream& m_err;
    bool m_terminal;
};

// The message comes from the project (page titles, file names): its control characters are
// shown as escapes.
void ShowProgress(std::ostream& err, bool terminal, const std::string& rawMessage, int percent)
{
    const std::string message = PrintableText(rawMessage, false);
    // Without a terminal each non-empty message is one line "percent<TAB>message"; empty messages,
    // which clear the bar on a terminal, print nothing.
    if (!terminal) {
        if (!message.empty())
            err << percent << '\t' << message << '\n';
        return;
    }
    if (message.empty()) {
        err << "\r\x1b[K";
        return;
    }
    constexpr int WIDTH = 30;
    // With 45%, 30 * 45 / 100 = 13 '#' and 17 spaces; the clamp keeps the bar within 30 while the
    // printed percent is not clamped.
    const int filled = WIDTH * std::clamp(percent, 0, 100) / 100;
    // No line end is written: the next call's "\r" overwrites the bar, and the flush shows it at
    // once.
    err << "\r\x1b[K[" << std::string(static_cast<std::size_t>(filled), '#')
        << std::string(static_cast<std::size_t>(WIDTH - filled), ' ') << "] " << percent << "% " << message
        << std::flush;
}

// What a build leaves to say: one line for each missing or refused file and their count
// (the site is built all the same, with error boxes where they were), then, when it
// failed, the path and the reason of the failure.
int ReportBuild(const classSite& site, bool built, const std::string& what, const std::string& projectFile,
                std::ostream& err)
{
    // Helper() is read without a check, so this is called only after SetHelper.
    const BuildReport& report = site.Helper()->LastBuild();
    for (const SourceWarning& warning : report.Warnings)
        err << "pagestead-cli: warning: " << PrintableText(warning.Text(), false) << '\n';
    if (const std::size_t count = report.Warnings.size(); count > 0)
        err << "pagestead-cli: " << count << (count == 1 ? " file was" : " files were") << " missing or refused\n";
    if (built)
        return EXIT_DONE;
    // The report's own failure text is preferred; otherwise the reason names the export folder.
    return Fail(err, what, projectFile,
                report.Failed() ? report.FailureText() : "the site could not be generated into " + site.ExportFolder());
}

}  // namespace

int Build(const std::string& projectFile, const std::string& outFolder, const std::string& pageKey,
          TextMeasurer& measurer, PictureConverter& converter, std::ostream& err, bool terminal)
{
    classSite site;
    if (!LoadProject(projectFile, site, err))
        return EXIT_FAILED;
    if (!outFolder.empty())
        site.SetExportFolder(std::filesystem::absolute(NativePath(outFolder)).lexically_normal().string());
    const std::string page = pageKey.empty() ? std::string() : StoredPageKey(site, pageKey);
    // An empty key builds the whole site; an unknown one fails before anything is built.
    if (!pageKey.empty() && page.empty())
        return Fail(err, "build", projectFile, "it has no page with the key '" + pageKey + "'");
    BuildMessages messages(err, terminal);
    site.SetHelper(std::make_shared<frmClass>(measurer, converter, messages));
    // The callback holds err and terminal by reference, so it is valid only while this function
    // runs.
    site.OnBuildStatus([&](const std::string& message, int percent) { ShowProgress(err, terminal, message, percent); });
    const bool built = site.Build_All(page);
    return ReportBuild(site, built, "build", projectFile, err);
}

}  // namespace pagestead::cli

namespace pagestead::cli {
namespace {

// Messages of an upload, after the bar. A failed file asks on the terminal; without one the
// upload aborts, which is what an unattended run should do.
class UploadMessages final : public MessageService {
public:
    UploadMessages(std::ostream& err, bool terminal) : m_err(err), m_terminal(terminal) {}
    Answer Show(const std::string& text, Icon, Buttons buttons) override
    {
        // File names and the server's words may hold control characters: they are printed
        // as escapes, never sent to the terminal as they are.
        const std::string line = PrintableText(ReplaceText(ReplaceText(text, "\r\r", ": "), "\r", " "), false);
        m_err << (m_terminal ? "\r\x1b[K" : "") << "pagestead-cli: " << line << '\n';
        // Only Abort/Retry/Ignore questions wait for an answer; all others get Ok.
        if (buttons != Buttons::AbortRetryIgnore)
            return Answer::Ok;
        std::ifstream tty;
        // The answer is read from /dev/tty, not standard input, and only when there is a terminal;
        // otherwise the loop never runs and the result is Abort.
        if (m_terminal)
            tty.open("/dev/tty");
        // Other answers ask again; the end of input ends the loop with Abort.
        for (std::string answer; tty.is_open();) {
            m_err << "[a]bort, [r]etry or [i]gnore? " << std::flush;
            if (!std::getline(tty, answer))
                break;
            if (answer == "r" || answer == "R")
                return Answer::Retry;
            if (answer == "i" || answer == "I")
                return Answer::Ignore;
            if (answer == "a" || answer == "A")
                return Answer::Abort;
        }
        return Answer::Abort;
    }

private:
    std::ostream& m_err;
    bool m_terminal;
};

class UploadBar final : public UploadProgress {
public:
    UploadBar(std::ostream& err, bool terminal) : m_err(err), m_terminal(terminal) {}
    void Show(const std::string& label, int value, int maximum) override
    {
        // A maximum of 0 gives 0% rather than a division by zero; 3 of 12 gives 25.
        ShowProgress(m_err, m_terminal, label, maximum > 0 ? value * 100 / maximum : 0);
    }
    // An empty label erases the bar on a terminal and prints nothing otherwise.
    void Hide() override { ShowProgress(m_err, m_terminal, "", 0); }

private:
    std::ostream& m_err;
    bool m_terminal;
};

}  // namespace

int Upload(const std::string& projectFile, const std::function<std::string()>& askPassword, const std::string& caFile,
           const std::atomic<bool>& interrupted, std::ostream& err, bool terminal)
{
    classSite site;
    if (!LoadProject(projectFile, site, err))
        return EXIT_FAILED;
    UploadSettings settings = UploadSettingsOf(site, SavedPassword(site));
    // The password is asked for only when none is saved and both address and login are set;
    // surrounding spaces are trimmed.
    if (settings.password.empty() && !settings.address.empty() && !settings.login.empty())
        settings.password = Trim(askPassword());

    UploadMessages messages(err, terminal);
    UploadBar bar(err, terminal);
    // The worker owns the transfer.
    UploadWorker worker(std::make_unique<CurlTransfer>(TransferOptionsOf(settings, caFile)), messages, bar);
    worker.Start(settings);
    bool aborting = false;
    while (!worker.Finished()) {
        // Only the first interrupt calls Abort; the loop still waits, polling every 20 ms, until
        // the worker finishes.
        if (interrupted && !aborting) {
            aborting = true;
            worker.Abort();
            err << (terminal ? "\r\x1b[K" : "")
                << "pagestead-cli: aborting the upload; interrupt again to end at once\n";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    switch (worker.Wait()) {
    case UploadResult::Completed: return EXIT_DONE;
    case UploadResult::Incomplete:
        return Fail(err, "upload", projectFile, "some files or folders were left out (see above)");
    case UploadResult::Aborted: return Fail(err, "upload", projectFile, "the upload was aborted");
    case UploadResult::NotStarted:
    // NotStarted and Failed fall through to the last line, which points to the messages already
    // shown.
    case UploadResult::Failed: break;
    }
    return Fail(err, "upload", projectFile, "see the message above");
}

int Preview(const std::string& projectFile, const std::string& pageKey, TextMeasurer& measurer,
            PictureConverter& converter, std::ostream& out, std::ostream& err, bool terminal)
{
    classSite site;
    if (!LoadProject(projectFile, site, err))
        return EXIT_FAILED;
    const std::string key = pageKey.empty() ? std::string() : StoredPageKey(site, pageKey);
    if (!pageKey.empty() && key.empty())
        return Fail(err, "preview", projectFile, "it has no page with the key '" + pageKey + "'");
    BuildMessages messages(err, terminal);
    site.SetHelper(std::make_shared<frmClass>(measurer, converter, messages));
    site.OnBuildStatus([&](const std::string& message, int percent) { ShowProgress(err, terminal, message, percent); });
    // The result is the built page's path, empty when the build failed; the last argument is true
    // only when a page key was given.
    const std::string page = TestBuild(site, key, !key.empty());
    if (const int result = ReportBuild(site, !page.empty(), "preview", projectFile, err); result != EXIT_DONE)
        return result;
    // The path is printed before the browser is opened, so it is there even when that fails.
    out << page << '\n';
    out.flush();
    if (std::string reason; !OpenInBrowser(page, reason)) {
        err << "pagestead-cli: " << LoadText(11) << " (" << reason << ") Open " << page << " yourself.\n";
        // The preview was built, yet failing to open it still exits with EXIT_FAILED.
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}

}  // namespace pagestead::cli
