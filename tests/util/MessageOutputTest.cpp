/*
 * Checks that text reaching the terminal or the error log cannot carry control sequences. Printed
 * swaps std::cerr's buffer for a string stream around one Show call and returns what was written.
 * The second test formats log records directly, then writes one through WriteErrorLog into a
 * scoped program folder and compares the file's contents.
 */
#include "util/ErrorLog.h"
#include "util/MessageService.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

namespace pagestead {
namespace {

// What the stderr message service prints for a text, captured from std::cerr.
std::string Printed(const std::string& text, MessageService::Icon icon)
{
    std::ostringstream captured;
    // The old buffer must be put back before returning, or later writes to std::cerr would go to a
    // stream that no longer exists.
    std::streambuf* previous = std::cerr.rdbuf(captured.rdbuf());
    StderrMessageService().Show(text, icon, MessageService::Buttons::Ok);
    std::cerr.rdbuf(previous);
    return captured.str();
}

TEST(MessageOutputTest, TheStderrServiceShowsControlCharactersAsEscapes)
{
    struct Case {
        std::string text;
        MessageService::Icon icon;
        const char* expected;
    };
    const Case cases[] = {
        // the message about a file: its path, two carriage returns, the text
        {"/home/anna/a\x1b]0;owned\x07.jpg\r\rError loading file.", MessageService::Icon::Warning,
         "warning: /home/anna/a\\x1B]0;owned\\x07.jpg\n\nError loading file.\n"},
        {"line one\nline two\ttabbed", MessageService::Icon::Error, "error: line one\nline two\ttabbed\n"},
        {"csi \u009b2J and \u202Egpj.exe", MessageService::Icon::None, "csi \\u009B2J and \\u202Egpj.exe\n"},
        {"Città", MessageService::Icon::Information, "Città\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Printed(c.text, c.icon), c.expected);
}

TEST(MessageOutputTest, EveryLogRecordStaysOneLineWithoutControlCharacters)
{
    struct Case {
        const char* context;
        ErrorInfo error;
        const char* expected;
    };
    // Unlike the stderr service, a log record escapes "\n" and "\r" so it stays on one line, and
    // an empty ErrorInfo leaves out the number and the description.
    const Case cases[] = {
        {"FileCopyEx: /x/a\x1b[2Jb.jpg -> /site/images/a__2jb.jpg",
         {53, "File not found"},
         "FileCopyEx: /x/a\\x1B[2Jb.jpg -> /site/images/a__2jb.jpg: 53 (File not found)."},
        {"Upload", {75, "550 Refused\r\n550 Really"}, "Upload: 75 (550 Refused\\r\\n550 Really)."},
        {"Context\twith tab\nand line", {}, "Context\twith tab\\nand line"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatErrorLogLine(c.context, c.error), c.expected);

    const test::ScopedProgramFolder program;
    WriteErrorLog(cases[1].context, cases[1].error);
    // The file ends each record with CRLF, which FormatErrorLogLine does not add itself.
    EXPECT_EQ(program.Log(), std::string(cases[1].expected) + "\r\n");
}

}  // namespace
}  // namespace pagestead
