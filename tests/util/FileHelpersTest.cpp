/*
 * Tests the file helpers against a real temporary program folder: checking that a file exists,
 * creating folders, copying under lower-case file names, renaming, reading and writing text files,
 * deleting files and folders (also into the desktop trash), clearing read-only and counting files.
 * Every fixture holds a ScopedProgramFolder, and Path builds absolute paths inside it from
 * relative ones that may use backslashes. Tests read the error log through Log(): it is expected
 * to stay empty on success and to gain one CRLF-ended line starting with the helper's name on
 * failure.
 */
#include "util/FileHelpers.h"

#include "TestSupport.h"
#include "support/RecordingMessages.h"
#include "util/Texts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace pagestead {
namespace {

using test::RecordingMessages;
using test::ScopedEnv;
using test::ScopedProgramFolder;

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    // Unlike the folder-creating writer in the other test file, this one creates no parent
    // folders, so callers make them first.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path& path)
{
    return ScopedProgramFolder::ReadAll(path);
}

// Every test runs with the error log in a temporary program folder and works in it.
class FileHelpersTest : public ::testing::Test {
protected:
    std::string Path(const std::string& relative) const { return (program.path() / relative).string(); }
    std::string Log() const { return program.Log(); }

    ScopedProgramFolder program;
};

TEST_F(FileHelpersTest, FileExistsOnlyForReadableFiles)
{
    fs::create_directories(program.path() / "sub");
    WriteBytes(program.path() / "sub" / "a.txt", "x");
    EXPECT_TRUE(FileExists(Path("sub/a.txt")));
    // A backslash is expected to work as a path separator.
    EXPECT_TRUE(FileExists(Path("sub\\a.txt")));
    // A folder does not count as a file.
    EXPECT_FALSE(FileExists(Path("sub")));
    EXPECT_FALSE(FileExists(Path("sub/missing.txt")));
    EXPECT_FALSE(FileExists(""));
}

TEST_F(FileHelpersTest, CreatePathCreatesEveryMissingFolder)
{
    // Kept so the test can check at the end that CreatePath never changes the current directory.
    const fs::path before = fs::current_path();
    RecordingMessages messages;

    EXPECT_TRUE(CreatePath(Path("Site\\Images/Big"), messages));
    EXPECT_TRUE(fs::is_directory(program.path() / "Site" / "Images" / "Big"));
    EXPECT_TRUE(CreatePath(Path("Site/Images/Big/"), messages));  // existing: fine
    // "." and ".." are resolved, so Site/./Images/../Res creates Site/Res.
    EXPECT_TRUE(CreatePath(Path("Site/./Images/../Res"), messages));
    EXPECT_TRUE(fs::is_directory(program.path() / "Site" / "Res"));
    // The root already exists, so this succeeds without creating anything.
    EXPECT_TRUE(CreatePath("/", messages));

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(fs::current_path(), before);
    // No created name may contain a backslash, which shows that backslashes were read as
    // separators and not kept as characters in folder names.
    for (const auto& entry : fs::recursive_directory_iterator(program.path()))
        EXPECT_EQ(entry.path().filename().string().find('\\'), std::string::npos) << entry.path();
}

TEST_F(FileHelpersTest, CreatePathFailureShowsTheMessageAndLogs)
{
    const fs::path before = fs::current_path();
    WriteBytes(program.path() / "file", "x");
    struct Case {
        std::string path;
        std::string reason;
    };
    // A path below a plain file, a relative path and a blank path, each with the reason expected
    // in ErrorInfo and in the message.
    const Case cases[] = {
        {Path("file/sub"), "Not a directory"},
        {"relative/folder", "Not an absolute path"},
        {"   ", "Not an absolute path"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        // Removing the log gives each case only its own line to check.
        fs::remove(program.path() / "VaError.log");
        RecordingMessages messages;
        ErrorInfo error;
        EXPECT_FALSE(CreatePath(path, messages, &error));
        EXPECT_EQ(error.description, reason);
        ASSERT_EQ(messages.shown.size(), 1u);
        // The message is the path, two CRs, text 10 from LoadText, two CRs and the reason.
        EXPECT_EQ(messages.shown[0].text, path + "\r\r" + LoadText(10) + "\r\r" + reason);
        EXPECT_EQ(messages.shown[0].icon, MessageService::Icon::Warning);
        // rfind with position 0 is a prefix check.
        EXPECT_EQ(Log().rfind("CreatePath: " + path + ": ", 0), 0u) << Log();
        // The only CRLF is the last two characters, so exactly one line was logged.
        EXPECT_EQ(Log().find("\r\n"), Log().size() - 2);
    }
    // The relative path must not have been created under the current directory.
    EXPECT_FALSE(fs::exists("relative"));
    EXPECT_EQ(fs::current_path(), before);
}

class FileCopyExTest : public FileHelpersTest {
protected:
    void SetUp() override
    {
        fs::create_directories(program.path() / "In");
        fs::create_directories(program.path() / "Out Folder" / "Sub");
        WriteBytes(program.path() / "In" / "Photo.JPG", "picture");
        // Backdating the source by a day makes a copy that kept the source's time distinguishable
        // from one stamped at the time of copying.
        fs::last_write_time(src(), fs::last_write_time(src()) - std::chrono::hours(24));
    }
    fs::path src() const { return program.path() / "In" / "Photo.JPG"; }
    // Where the copy lands: the file name lowered, the folders as they are.
    fs::path copy() const { return program.path() / "Out Folder" / "Sub" / "photo.jpg"; }
    // The destination is given with backslashes and mixed case, while copy() is where the file is
    // expected to land.
    std::string destArgument() const { return Path("Out Folder\\Sub\\Photo.JPG"); }
};

TEST_F(FileCopyExTest, CopiesOnceUnderTheLowerCaseFileName)
{
    std::string message = "untouched";
    ASSERT_TRUE(FileCopyEx(src().string(), destArgument(), message));
    EXPECT_EQ(ReadBytes(copy()), "picture");
    EXPECT_EQ(fs::last_write_time(copy()), fs::last_write_time(src()));
    // Only the file name is lowered; no lower-case folder may appear.
    EXPECT_FALSE(fs::exists(program.path() / "out folder"));
    EXPECT_EQ(message, "untouched");

    // A file of the same length and time counts as the copy: the second call copies nothing.
    WriteBytes(copy(), "XXXXXXX");
    // Same length (7 bytes, like "picture") and the same time, so FileCopyEx is expected to treat
    // this file as already copied.
    fs::last_write_time(copy(), fs::last_write_time(src()));
    EXPECT_TRUE(FileCopyEx(src().string(), destArgument(), message));
    EXPECT_EQ(ReadBytes(copy()), "XXXXXXX");

    // Another time or another length: copied again.
    fs::last_write_time(copy(), fs::last_write_time(src()) + std::chrono::seconds(5));
    EXPECT_TRUE(FileCopyEx(src().string(), destArgument(), message));
    EXPECT_EQ(ReadBytes(copy()), "picture");
    // Four bytes with the matching time: the length alone differs, and the file is still copied
    // again.
    WriteBytes(copy(), "pict");
    fs::last_write_time(copy(), fs::last_write_time(src()));
    EXPECT_TRUE(FileCopyEx(src().string(), destArgument(), message));
    EXPECT_EQ(ReadBytes(copy()), "picture");
    EXPECT_EQ(Log(), "");
}

TEST_F(FileCopyExTest, FailureLogsBothPathsAndSetsTheMessage)
{
    const std::string missing = Path("In/None.jpg");
    std::string message;
    EXPECT_FALSE(FileCopyEx(missing, destArgument(), message));
    // The message has the form "number: text", and the log repeats the same pair with both paths.
    EXPECT_EQ(message, "53: No such file or directory");
    EXPECT_EQ(Log(), "FileCopyEx: " + missing + " -> " + destArgument() + ": 53 (No such file or directory).\r\n");
    EXPECT_FALSE(fs::exists(copy()));

    message.clear();
    // A missing destination folder is also expected to fail; only a non-empty message is checked.
    EXPECT_FALSE(FileCopyEx(src().string(), Path("No Folder/a.jpg"), message));
    EXPECT_FALSE(message.empty());
}

TEST_F(FileHelpersTest, NameLCaseFileLowersOnlyTheFileName)
{
    fs::create_directories(program.path() / "Site" / "Images");
    WriteBytes(program.path() / "Site" / "Images" / "PHOTO0.JPG", "new");
    WriteBytes(program.path() / "Site" / "Images" / "photo0.jpg", "old");
    // An existing lower-case file is replaced: it then holds "new" instead of "old".
    NameLCaseFile(Path("Site\\Images\\PHOTO0.JPG"));
    EXPECT_EQ(ReadBytes(program.path() / "Site" / "Images" / "photo0.jpg"), "new");
    EXPECT_FALSE(fs::exists(program.path() / "Site" / "Images" / "PHOTO0.JPG"));
    // The folders keep their case.
    EXPECT_FALSE(fs::exists(program.path() / "site"));

    NameLCaseFile(Path("Site/Images/photo0.jpg"));  // already lower case
    EXPECT_EQ(ReadBytes(program.path() / "Site" / "Images" / "photo0.jpg"), "new");
    EXPECT_EQ(Log(), "");

    const std::string missing = Path("Site/Images/None.jpg");
    NameLCaseFile(missing);
    EXPECT_EQ(Log(), "NameLCaseFile: " + missing + ": 53 (No such file or directory).\r\n");
}

TEST_F(FileHelpersTest, WrittenTextReadsBackAsWritten)
{
    // The texts cover empty text, CRLF inside a text and at its end, a lone CRLF and characters
    // outside ASCII.
    const std::string texts[] = {"", "a", "line 1\r\nline 2", "ends with a break\r\n", "\r\n", "città € ’"};
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(WriteFileFromString(Path("t.txt"), text));
        EXPECT_EQ(ReadStringFromFile(Path("t.txt")), text);
    }
    // t.txt holds the last text: each character is one byte (à E0, € 80, ’ 92), and the writer
    // adds a final CRLF that reading drops again.
    EXPECT_EQ(ReadBytes(program.path() / "t.txt"), "citt\xE0 \x80 \x92\r\n");
    EXPECT_EQ(Log(), "");
}

TEST_F(FileHelpersTest, ReadStringFromFileTakesCrLfAndLfLines)
{
    struct Case {
        std::string bytes;
        std::string expected;
    };
    // LF and CRLF both end a line, lines come back joined by CRLF, one final line break is
    // dropped, and a blank line before it is kept ("a\n\n" gives "a\r\n").
    const Case cases[] = {
        {"a\nb\n", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"a\n\n", "a\r\n"},
        {"a\r\n\nb\r\n", "a\r\n\r\nb"},
        {"a\rb\r\n", "a\rb"},  // a lone CR is part of its line
        {"", ""},
        {"\xE9t\xE9\r\n", "été"},
    };
    for (const auto& c : cases) {
        WriteBytes(program.path() / "r.txt", c.bytes);
        // PrintToString shows the raw bytes escaped when a case fails.
        EXPECT_EQ(ReadStringFromFile(Path("r.txt")), c.expected) << testing::PrintToString(c.bytes);
    }
}

TEST_F(FileHelpersTest, ReadStringFromFileOfAMissingFileLogsNumber10000)
{
    const std::string missing = Path("none\\missing.txt");
    EXPECT_EQ(ReadStringFromFile(missing), "");
    // A missing file reads as empty text and logs one line.
    EXPECT_EQ(Log(), "ReadStringFromFile: " + missing + ": 10000 (File not found).\r\n");
}

TEST_F(FileHelpersTest, WriteFileFromStringUsesNativeSeparatorsAndLogsFailure)
{
    fs::create_directories(program.path() / "images");
    ASSERT_TRUE(WriteFileFromString(Path("images\\vaswfst.ini"), "va_st= Title"));
    // The backslash path lands in the images folder, and a CRLF is appended to the text.
    EXPECT_EQ(ReadBytes(program.path() / "images" / "vaswfst.ini"), "va_st= Title\r\n");

    // The writer is expected to fail rather than create the missing folder.
    EXPECT_FALSE(WriteFileFromString(Path("missing/file.txt"), "x"));
    EXPECT_EQ(Log().rfind("WriteFileFromString: ", 0), 0u) << Log();
    EXPECT_FALSE(fs::exists(program.path() / "missing"));
}

TEST_F(FileHelpersTest, DeleteFileDeletesFilesOnly)
{
    fs::create_directories(program.path() / "folder");
    WriteBytes(program.path() / "a.txt", "x");
    EXPECT_TRUE(DeleteFile(Path("a.txt")));
    EXPECT_FALSE(fs::exists(program.path() / "a.txt"));
    // A second delete of the same file fails because the file is already gone.
    EXPECT_FALSE(DeleteFile(Path("a.txt")));
    // DeleteFile refuses a folder and leaves it in place.
    EXPECT_FALSE(DeleteFile(Path("folder")));
    EXPECT_TRUE(fs::is_directory(program.path() / "folder"));
}

class DeleteFolderTest : public FileHelpersTest {
protected:
    // A folder with a file and a subfolder.
    fs::path MakeTree(const std::string& name)
    {
        const fs::path folder = program.path() / name;
        fs::create_directories(folder / "sub");
        WriteBytes(folder / "sub" / "a.txt", "x");
        return folder;
    }
    // The trash lies under the data folder, which the recycle tests point XDG_DATA_HOME at.
    fs::path trash() const { return program.path() / "data" / "Trash"; }
};

TEST_F(DeleteFolderTest, DeletesTheWholeTree)
{
    const fs::path folder = MakeTree("Temp");
    // A trailing backslash on the folder path is accepted.
    DeleteFolder(Path("Temp\\"), false);
    EXPECT_FALSE(fs::exists(folder));

    WriteBytes(program.path() / "file", "x");
    DeleteFolder(Path("file"), false);  // not a folder: left alone
    EXPECT_TRUE(fs::exists(program.path() / "file"));
    // For a missing folder the test checks only that the call returns.
    DeleteFolder(Path("missing"), false);
}

TEST_F(DeleteFolderTest, RecycleMovesIntoTheTrashWithItsRecord)
{
    // With XDG_DATA_HOME set inside the program folder, the trash is made there and not in the
    // real home folder.
    const ScopedEnv dataHome("XDG_DATA_HOME", (program.path() / "data").string());
    const fs::path first = MakeTree("My Site");
    DeleteFolder(first.string(), true);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(ReadBytes(trash() / "files" / "My Site" / "sub" / "a.txt"), "x");
    const std::string info = ReadBytes(trash() / "info" / "My Site.trashinfo");
    // The record's Path is percent-encoded, so the space in "My Site" becomes %20.
    const std::string expectedStart = "[Trash Info]\nPath=" + program.path().string() + "/My%20Site\nDeletionDate=";
    EXPECT_EQ(info.substr(0, expectedStart.size()), expectedStart);
    // The deletion time varies, so only its length is compared, using a sample of the same
    // fixed-width form.
    EXPECT_EQ(info.size(), expectedStart.size() + std::string("2024-01-31T12:00:00\n").size()) << info;

    // A second folder of the same name gets a name of its own in the trash.
    MakeTree("My Site");
    DeleteFolder(first.string(), true);
    EXPECT_FALSE(fs::exists(first));
    // The second folder gets ".2" added to its trash name and its record, and the first entry
    // stays in place.
    EXPECT_TRUE(fs::exists(trash() / "files" / "My Site.2" / "sub" / "a.txt"));
    EXPECT_TRUE(fs::exists(trash() / "info" / "My Site.2.trashinfo"));
    EXPECT_TRUE(fs::exists(trash() / "files" / "My Site" / "sub" / "a.txt"));
}

TEST_F(DeleteFolderTest, RecycleDeletesWhenThereIsNoTrash)
{
    // A plain file where the data folder should be makes it impossible to create the trash, so
    // recycling has to fall back to deleting.
    WriteBytes(program.path() / "data", "a file where the data folder should be");
    const ScopedEnv dataHome("XDG_DATA_HOME", (program.path() / "data").string());
    const fs::path folder = MakeTree("Temp");
    DeleteFolder(folder.string(), true);
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(FileHelpersTest, ClearReadOnlyMakesTheFileWritable)
{
    // A missing file counts as success.
    EXPECT_TRUE(ClearReadOnly(Path("missing.vgx")));
    WriteBytes(program.path() / "site.vgx", "x");
    EXPECT_TRUE(ClearReadOnly(Path("site.vgx")));

    // Owner and group may read but nobody may write, so ClearReadOnly has real work to do.
    fs::permissions(program.path() / "site.vgx", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(ClearReadOnly(Path("site.vgx")));
    EXPECT_NE(fs::status(program.path() / "site.vgx").permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST_F(FileHelpersTest, CountFilesAddsTheFilesOfAllSubfolders)
{
    fs::create_directories(program.path() / "site" / "images" / "thumbs");
    fs::create_directories(program.path() / "site" / "empty");
    WriteBytes(program.path() / "site" / "index.html", "x");
    WriteBytes(program.path() / "site" / "images" / "a.jpg", "x");
    WriteBytes(program.path() / "site" / "images" / "thumbs" / "a.jpg", "x");
    // The count is added to rather than reset: 5 plus the three files (index.html and two a.jpg)
    // gives 8. Folders, including the empty one, are not counted.
    int count = 5;
    CountFiles(Path("site"), count);
    EXPECT_EQ(count, 8);
    // A missing folder adds nothing.
    CountFiles(Path("missing"), count);
    EXPECT_EQ(count, 8);
}

}  // namespace
}  // namespace pagestead
