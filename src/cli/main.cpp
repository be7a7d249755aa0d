/*
 * Parses the command line of pagestead-cli and hands each sub-command to its function in
 * pagestead::cli, returning that function's exit code. build and preview take options and create a
 * Qt GUI application first, on the offscreen platform unless QT_QPA_PLATFORM is already set, so
 * that text can be measured and pictures converted without a display. upload installs a one-shot
 * SIGINT handler and passes a reader for the password from standard input. The four other commands
 * are matched against a table of exact argument counts, and an exception from any of them becomes
 * one error line and EXIT_FAILED.
 */
#include "cli/Commands.h"
#include "platform/QtPictureConverter.h"
#include "platform/QtTextMeasurer.h"
#include "util/TextHelpers.h"

#include <QGuiApplication>

#include <cstdlib>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>

#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view USAGE =
    "Usage: pagestead-cli COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  info FILE.vgx             print the project as JSON, whatever its format\n"
    "  convert IN.vgx OUT.vgx    read a project of any format, save it in the current format\n"
    "  import IN.json OUT.vgx    make a project file from its JSON form\n"
    "  export IN.vgx OUT.json    write the JSON form of a project to a file\n"
    "  build FILE.vgx [--out DIR] [--page KEY]\n"
    "                            generate the site into DIR (default: the project's export folder),\n"
    "                            only the page KEY when given\n"
    "  upload FILE.vgx [--ca-file PEM]\n"
    "                            send the generated site to the project's FTP server; the password\n"
    "                            is the saved one, else read from standard input\n"
    "  preview FILE.vgx [--page KEY]\n"
    "                            test build into the program folder's Temp, opened in the browser\n";

// The problem can hold arguments as the user typed them, so it passes through PrintableText before
// the usage text follows it.
int BadArguments(const std::string& problem)
{
    std::cerr << "pagestead-cli: " << pagestead::PrintableText(problem, false) << "\n\n" << USAGE;
    return pagestead::cli::EXIT_BAD_ARGUMENTS;
}

// build FILE.vgx [--out DIR] [--page KEY]. Text is measured and pictures are converted
// with Qt, which needs no display: the offscreen platform serves unless one is chosen.
int RunBuild(const std::vector<std::string>& args, int argc, char** argv)
{
    std::string project;
    std::string out;
    std::string page;
    // An option takes its value only when one follows: in "build a.vgx --page" the trailing
    // "--page" falls to the next branch and is rejected as unexpected, as are any other word
    // starting with "--" and a second file name.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size())
            out = args[++i];
        else if (args[i] == "--page" && i + 1 < args.size())
            page = args[++i];
        else if (args[i].rfind("--", 0) == 0 || !project.empty())
            return BadArguments("unexpected argument '" + args[i] + "' for 'build'");
        else
            project = args[i];
    }
    if (project.empty())
        return BadArguments("'build' needs a project file");
    // Qt picks its platform when the application is constructed, so the variable must be set
    // before that; a platform the user already chose is left alone.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Declared before the measurer and converter, so it is destroyed after them and exists for the
    // whole of Build.
    QGuiApplication application(argc, argv);
    pagestead::QtTextMeasurer measurer;
    pagestead::QtPictureConverter converter;
    return pagestead::cli::Build(project, out, page, measurer, converter, std::cerr, isatty(STDERR_FILENO) != 0);
}

// Set by the SIGINT handler and read by Upload; a signal handler may only touch lock-free atomics,
// which the static_assert enforces.
std::atomic<bool> g_interrupted = false;
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler sets it");

// One line of standard input; on a terminal asked for with the typing not shown.
std::string ReadPassword()
{
    const bool terminal = isatty(STDIN_FILENO) != 0;
    termios saved{};
    // The prompt and the hidden typing happen only on a terminal whose settings could be read;
    // piped input is read without a prompt.
    if (terminal && tcgetattr(STDIN_FILENO, &saved) == 0) {
        std::cerr << "Password: " << std::flush;
        termios quiet = saved;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string password;
    std::getline(std::cin, password);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        // The user's Enter was not echoed, so the line break is written here instead.
        std::cerr << '\n';
    }
    // A line ending in CRLF leaves a carriage return behind: "secret\r" becomes "secret".
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    return password;
}

// The first SIGINT asks the upload to abort; the handler is then the default one again, so a
// second SIGINT ends the program at once.
void InterruptOnce(int)
{
    g_interrupted = true;
}

// upload FILE.vgx [--ca-file PEM]. Ctrl+C aborts as the Escape key does in the wizard: the
// file being sent is interrupted, no further file is sent and the connection is closed.
int RunUpload(const std::vector<std::string>& args)
{
    std::string project;
    std::string caFile;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--ca-file" && i + 1 < args.size())
            caFile = args[++i];
        else if (args[i].rfind("--", 0) == 0 || !project.empty())
            return BadArguments("unexpected argument '" + args[i] + "' for 'upload'");
        else
            project = args[i];
    }
    if (project.empty())
        return BadArguments("'upload' needs a project file");
    // Installed only after the arguments are checked; SA_RESETHAND restores the default action
    // once the handler has run, which gives InterruptOnce its single use.
    struct sigaction interrupt {};
    interrupt.sa_handler = InterruptOnce;
    interrupt.sa_flags = SA_RESETHAND;
    sigemptyset(&interrupt.sa_mask);
    sigaction(SIGINT, &interrupt, nullptr);
    return pagestead::cli::Upload(project, ReadPassword, caFile, g_interrupted, std::cerr, isatty(STDERR_FILENO) != 0);
}

// preview FILE.vgx [--page KEY]
int RunPreview(const std::vector<std::string>& args, int argc, char** argv)
{
    std::string project;
    std::string page;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--page" && i + 1 < args.size())
            page = args[++i];
        else if (args[i].rfind("--", 0) == 0 || !project.empty())
            return BadArguments("unexpected argument '" + args[i] + "' for 'preview'");
        else
            project = args[i];
    }
    if (project.empty())
        return BadArguments("'preview' needs a project file");
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    pagestead::QtTextMeasurer measurer;
    pagestead::QtPictureConverter converter;
    return pagestead::cli::Preview(project, page, measurer, converter, std::cout, std::cerr,
                                   isatty(STDERR_FILENO) != 0);
}

}  // namespace

int main(int argc, char** argv)
{
    namespace cli = pagestead::cli;
    // The program name is left out, so args[0] is the command and the options of each command
    // start at index 1.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return BadArguments("no command given");
    const std::string& command = args[0];
    if (command == "-h" || command == "--help" || command == "help") {
        std::cout << USAGE;
        return cli::EXIT_DONE;
    }

    // These three take options and a varying number of words, so they parse their own arguments
    // instead of using the count table.
    if (command == "build")
        return RunBuild(args, argc, argv);
    if (command == "upload")
        return RunUpload(args);
    if (command == "preview")
        return RunPreview(args, argc, argv);

    struct Command {
        std::string_view name;
        std::size_t arguments;
    };
    static constexpr Command COMMANDS[] = {{"info", 1}, {"convert", 2}, {"import", 2}, {"export", 2}};
    const Command* found = nullptr;
    for (const auto& c : COMMANDS) {
        if (c.name == command)
            found = &c;
    }
    if (!found)
        return BadArguments("unknown command '" + command + "'");
    // The command word itself is not counted: "convert a.vgx" has 2 words, 1 argument against the
    // 2 required, giving "'convert' takes 2 arguments"; for info the message reads "takes 1
    // argument".
    if (args.size() - 1 != found->arguments)
        return BadArguments("'" + command + "' takes " + std::to_string(found->arguments) + " argument" +
                            (found->arguments == 1 ? "" : "s"));

    // An exception from these four calls becomes one line such as "pagestead-cli: info failed:
    // <reason>" and EXIT_FAILED.
    try {
        if (command == "info")
            return cli::Info(args[1], std::cout, std::cerr);
        if (command == "convert")
            return cli::Convert(args[1], args[2], std::cerr);
        if (command == "import")
            return cli::Import(args[1], args[2], std::cerr);
        // The table check above leaves only export at this point.
        return cli::Export(args[1], args[2], std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "pagestead-cli: " << command << " failed: " << pagestead::PrintableText(e.what(), false) << '\n';
        return cli::EXIT_FAILED;
    }
}
