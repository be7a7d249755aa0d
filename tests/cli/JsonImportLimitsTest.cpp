// The JSON import is bounded: in size, in memory, in nesting, in its numbers and in what
// its messages repeat of the text.

#include "TestSupport.h"
#include "cli/Commands.h"
#include "document/DocumentCheck.h"
#include "document/JsonProject.h"
#include "document/classSite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define PAGESTEAD_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define PAGESTEAD_SANITIZED 1
#endif
#endif

namespace pagestead::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

std::string Refusal(const std::string& json)
{
    classSite site;
    std::string error;
    EXPECT_FALSE(SiteFromJsonText(json, site, error)) << json.substr(0, 200);
    return error;
}

// The address space the process holds now, in bytes.
std::size_t AddressSpace()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Imports the text in a child process that may take at most `extra` bytes of address space
// more than it starts with. 0: refused with a message holding `expected`; 1: accepted; 2:
// refused with another message; 3: out of memory. Killed by a signal: 128 + the signal.
int ImportUnderMemoryLimit(const std::string& text, std::size_t extra, const std::string& expected)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{AddressSpace() + extra, AddressSpace() + extra};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(4);
        try {
            classSite site;
            std::string error;
            if (SiteFromJsonText(text, site, error))
                ::_exit(1);
            ::_exit(error.find(expected) != std::string::npos ? 0 : 2);
        } catch (const std::bad_alloc&) {
            ::_exit(3);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

constexpr std::size_t MB = 1u << 20;

TEST(JsonImportLimits, HugeNestingIsRefusedAtOnceWithinLittleMemory)
{
#ifdef PAGESTEAD_SANITIZED
    GTEST_SKIP() << "a sanitizer reserves more address space than the limit allows";
#else
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {std::string(50 * MB, '['), "[0][0][0][0][0][0][0][0][0][0]: nested deeper than a project's 10 levels"},
        {[] {
             std::string text;
             for (std::size_t i = 0; i < 5 * MB; ++i)
                 text += R"({"a":)";
             return text;
         }(),
         "a.a.a.a.a.a.a.a.a.a: nested deeper than a project's 10 levels"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImportUnderMemoryLimit(c.text, 200 * MB, c.expected), 0) << c.expected;
#endif
}

// Wide lists of small values would take many times their size once parsed: the scan counts
// what the parsed form would take and stops when it passes a few times the text's size.
TEST(JsonImportLimits, WideListsOfSmallValuesAreRefusedWithinAFewTimesTheirSize)
{
#ifdef PAGESTEAD_SANITIZED
    GTEST_SKIP() << "a sanitizer reserves more address space than the limit allows";
#else
    // head, then elements numbered from 0 up to 50 MB, then tail.
    const auto list = [](const std::string& head, const std::string& before, const std::string& after,
                         const std::string& tail) {
        std::string text = head;
        for (std::size_t i = 0; text.size() < 50 * MB; ++i)
            text += (i == 0 ? "" : ",") + before + (after.empty() ? "" : std::to_string(i) + after);
        return text + tail;
    };
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {list(R"({"site": {"Title": [)", "[]", "", "]}}"), "site.Title["},
        {list(R"({"site": {"Pages": [)", R"({"Key": "p)", R"("})", "]}}"), "site.Pages["},
        {list(R"({"site": {"HomePage": {"Objects": [)", R"({"ObjType": 4, "Key": "k)", R"("})", "]}}}"),
         "site.HomePage.Objects["},
    };
    for (const auto& c : cases) {
        // The 50 MB text is the parent's; the child may take 8 times it besides.
        EXPECT_EQ(ImportUnderMemoryLimit(c.text, 8 * 50 * MB, c.expected), 0) << c.expected;
        EXPECT_THAT(Refusal(c.text), HasSubstr("too large to read: its parsed form would take more than"));
    }
#endif
}

TEST(JsonImportLimits, TheDocumentsOwnNestingIsTaken)
{
    // Ten levels: top, site, Pages, a page, Objects, a table, Cells, a row, a cell, its font.
    const std::string deepest = R"({"site": {"Pages": [{"Key": "a", "Objects": [{"ObjType": 4, "Key": "t",
        "ColEdges": [0, 900], "RowEdges": [0, 405], "Cells": [[{"Font": {"Name": "Arial"}}]]}]}]}})";
    classSite site;
    std::string error;
    EXPECT_TRUE(SiteFromJsonText(deepest, site, error)) << error;

    std::string deeper = deepest;
    deeper.replace(deeper.find(R"("Arial")"), 7, R"(["Arial"])");
    EXPECT_THAT(Refusal(deeper),
                HasSubstr("site.Pages[0].Objects[0].Cells[0][0].Font.Name: nested deeper than a project's 10 levels"));
}

TEST(JsonImportLimits, NumbersOutOfRangeGetOurOwnMessageNamingTheField)
{
    struct Case {
        std::string json;
        std::string message;
    };
    const std::vector<Case> cases = {
        {R"({"site": {"HomePage": {"Rows": 1e400}}})", "site.HomePage.Rows: the number 1e400 is out of range"},
        {R"({"site": {"Pages": [{"Key": "a", "Cols": -1e400}]}})",
         "site.Pages[0].Cols: the number -1e400 is out of range"},
        {R"({"site": {"HomePage": {"Objects": [{"ObjType": 6, "Key": "s", "Images": ["a", 1e999]}]}}})",
         "site.HomePage.Objects[0].Images[1]: the number 1e999 is out of range"},
        {R"({"site": {"HomePage": {"Rows": 70000}}})",
         "site.HomePage.Rows: expected an integer from -32768 to 32767, found 70000"},
        {R"({"site": {"LinkActiveColor": 123456789012345678901234567890}})",
         "site.LinkActiveColor: expected an integer from -2147483648 to 2147483647"},
        {R"({"site": {"HomePage": {"Rows": 29}}})", "site.HomePage.Rows: 29 (a page has 1 to 28 rows)"},
    };
    for (const auto& c : cases) {
        const std::string error = Refusal(c.json);
        EXPECT_THAT(error, HasSubstr(c.message)) << c.json;
        EXPECT_THAT(error, Not(HasSubstr("json.exception"))) << c.json;
        EXPECT_THAT(error, Not(HasSubstr("overflow"))) << c.json;
    }
}

// A megabyte of text in a key or a value never comes back whole: a message quotes at most
// a short piece, with control characters shown as escapes.
TEST(JsonImportLimits, MessagesQuoteOnlyAShortHarmlessPieceOfAHugeText)
{
    const std::string huge = "\\u001b[2J" + std::string(MB, 'x');
    // The first 40 characters as a message shows them: ESC and "[2J" are four.
    const std::string shown = "\\x1B[2J" + std::string(36, 'x') + "...";
    struct Case {
        std::string json;
        std::string message;
    };
    const std::vector<Case> cases = {
        {R"({"site": {")" + huge + R"(": 1}})", "site: unknown key \"" + shown + "\""},
        {R"({"site": {"Title": "a", ")" + huge + R"(": 1, ")" + huge + R"(": 2}})",
         "site." + shown + ": the key is given twice"},
        {R"({"site": {"Pages": [{"Key": ")" + huge + R"("}]}})",
         "site.Pages[0].Key: '\\x1B[2J" + std::string(16, 'x') + "...' is 1048580 characters long"},
        {R"({"site": {"Pages": [{"Key": ")" + huge + R"("}, {"Key": ")" + huge + R"("}]}})",
         "site.Pages[1].Key: a second page with the key '" + shown + "'"},
        {R"({"site": {"Title": ")" + std::string(MB, 'x') + "\x01" + R"("}})", "invalid JSON: parse error at line 1"},
        {R"({"site": {"Title": )" + std::string(MB, '7') + R"(}})",
         "site.Title: the number " + std::string(40, '7') + "... is out of range"},
    };
    for (const auto& c : cases) {
        const std::string error = Refusal(c.json);
        EXPECT_THAT(error, HasSubstr(c.message)) << error.substr(0, 300);
        EXPECT_LT(error.size(), 600u) << error.substr(0, 300);
        EXPECT_THAT(error, Not(HasSubstr("\x1b"))) << error.substr(0, 300);
        EXPECT_THAT(error, Not(HasSubstr("\x01"))) << error.substr(0, 300);
    }
}

TEST(JsonImportLimits, MoreUnknownKeysThanAFewAreCountedNotListed)
{
    std::string json = R"({"site": {)";
    for (int i = 0; i < 1000; ++i)
        json += (i == 0 ? "" : ", ") + ("\"Extra" + std::to_string(i) + "\": 0");
    json += "}}";
    EXPECT_THAT(Refusal(json),
                HasSubstr(R"(site: unknown keys "Extra0", "Extra1", "Extra2", "Extra3", "Extra4" and 995 more)"));
}

TEST(JsonImportLimits, ListsLongerThanTheProjectFileHoldsAreRefused)
{
    std::string images;
    for (int i = 0; i < 32768; ++i)
        images += std::string(i == 0 ? "" : ",") + "\"\"";
    const std::string json =
        R"({"site": {"HomePage": {"Objects": [{"ObjType": 6, "Key": "s", "Images": [)" + images + "]}]}}}";
    EXPECT_THAT(
        Refusal(json),
        HasSubstr("site.HomePage.Objects[0].Images: 32768 entries, more than the 32767 a project file can hold"));

    // 32767 is still taken.
    const std::string most =
        R"({"site": {"HomePage": {"Objects": [{"ObjType": 6, "Key": "s", "Images": [)" + images.substr(3) + "]}]}}}";
    classSite site;
    std::string error;
    EXPECT_TRUE(SiteFromJsonText(most, site, error)) << error;
}

// A text larger than the largest project file is refused before a byte of it is read: the
// text here is address space that was never written.
TEST(JsonImportLimits, ATextLargerThanAProjectFileIsRefusedUnread)
{
    const std::size_t size = MAX_PROJECT_FILE_SIZE + 1;
    // PROT_NONE: reading any byte of it would end the test with a fault.
    classSite site;
    std::string message;
    void* unread = ::mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(unread, MAP_FAILED);
    EXPECT_FALSE(SiteFromJsonText(std::string_view(static_cast<const char*>(unread), size), site, message));
    ::munmap(unread, size);
    EXPECT_EQ(message, "(top level): the JSON text is 268435457 bytes, more than the 256 MB a project may have");
}

TEST(JsonImportLimits, TheCommandRefusesAFileLargerThanAProjectFileBeforeReadingIt)
{
    test::TempFolder folder;
    const auto json = folder.path() / "huge.json";
    // A sparse file: its size is taken from the file system, its bytes are never read.
    std::ofstream(json).close();
    std::filesystem::resize_file(json, MAX_PROJECT_FILE_SIZE + 1);
    std::ostringstream err;
    EXPECT_EQ(Import(json.string(), (folder.path() / "out.vgx").string(), err), EXIT_FAILED);
    EXPECT_THAT(err.str(), HasSubstr("The file is too large (268435457 bytes)"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.vgx"));
}

}  // namespace
}  // namespace pagestead::cli
