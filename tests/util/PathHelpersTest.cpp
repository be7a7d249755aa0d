#include "util/PathHelpers.h"

#include "util/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace pagestead {
namespace {

struct PathCase {
    const char* in;
    const char* expected;
};

TEST(GetFileNameTest, TakesThePartAfterTheLastSeparator)
{
    const PathCase cases[] = {
        {"C:\\Foto\\Roma.JPG", "Roma.JPG"},
        {"/home/anna/Roma.JPG", "Roma.JPG"},
        {"images\\sub/pic.jpg", "pic.jpg"},
        {"/home/anna/sub\\pic.jpg", "pic.jpg"},
        {"C:pic.jpg", "pic.jpg"},
        {"a:b\\c.jpg", "c.jpg"},  // a separator wins over ":"
        {"pic.jpg", "pic.jpg"},
        {"/home/anna/", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFileName(c.in), c.expected) << c.in;
}

TEST(GetFolderNameTest, TakesThePartBeforeTheLastSeparator)
{
    const PathCase cases[] = {
        {"C:\\Foto\\Roma.JPG", "C:\\Foto"},
        {"/home/anna/Roma.JPG", "/home/anna"},
        {"  /home/anna/Roma.JPG  ", "/home/anna"},
        {"images\\sub/pic.jpg", "images\\sub"},
        {"/home/anna/", "/home/anna"},
        {"/pic.jpg", "/"},  // the root, not an empty folder
        {"pic.jpg", "."},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFolderName(c.in), c.expected) << c.in;
}

TEST(GetFileExtensionTest, FindsOneToFourCharactersAfterADot)
{
    const PathCase cases[] = {
        {"a.b", ""},  // too short
        {"ab.c", "c"},
        {"photo.jpeg", "jpeg"},
        {"archive.tar.gz", "gz"},
        {"Photo.JPG", "jpg"},
        {"  photo.jpg  ", "jpg"},
        {"photo.toolong", ""},
        {"photo", ""},
        {".jpg", "jpg"},
        {"abcd", ""},  // four characters and no dot: nothing before the name is looked at
        {"ÀÈÌÒ", ""},
        {"foto.ÀÈ", "àè"},  // counted in characters, lowered
        {"città.jpÈg", "jpèg"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFileExtension(c.in), c.expected) << c.in;
}

TEST(CleanFileNameTest, MakesTheNameSafeForTheSite)
{
    const PathCase cases[] = {
        {"C:\\Foto\\Città di Roma (1).JPG", "citta_di_roma__1_.jpg"},
        {"/home/anna/Foto/Città di Roma (1).JPG", "citta_di_roma__1_.jpg"},
        {" £$%&()=^'ìéè+ç.png", "__________iee_c.png"},
        {"ò@°à#<>,;.§ù[]{}.png", "o__a_______u____.png"},
        {"my.holiday.photo.gif", "my_holiday_photo.gif"},
        {"ÜBER.jpg", "über.jpg"},  // other letters are only lowered
        {"/x/README", "readme"},   // no extension: no dot
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanFileName(c.in), c.expected) << c.in;
}

// Blanks at the end of a name are not part of it: kept, they would become "_" in the base
// name or stay behind the extension.
TEST(CleanFileNameTest, TrimsTrailingBlanks)
{
    const PathCase cases[] = {
        {"/x/photo .jpg ", "photo_.jpg"},
        {"/x/my photo   ", "my_photo"},
        {"C:\\Foto\\Holiday Photo.JPG  ", "holiday_photo.jpg"},
        {"/x/ a b .png", "_a_b_.png"},  // blanks before the end stay underscores
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanFileName(c.in), c.expected) << "'" << c.in << "'";
}

TEST(CleanFileNameTest, TurnsControlCharactersIntoUnderscores)
{
    const PathCase cases[] = {
        {"/x/a\x1b[31mred.jpg", "a__31mred.jpg"},
        {"/x/tab\there.png", "tab_here.png"},
        {"/x/line\nbreak.gif", "line_break.gif"},
        {"/x/cr\rname.gif", "cr_name.gif"},
        {"/x/bell\x07.jpg", "bell_.jpg"},
        {"/x/del\x7f.jpg", "del_.jpg"},
        {"/x/csi\u009bx.jpg", "csi_x.jpg"},              // C1, two bytes in UTF-8
        {"/x/invoice\u202Egpj.exe", "invoice_gpj.exe"},  // right-to-left override
        {"/x/photo.jp\x01", "photo.jp_"},                // in the extension too
        {"/x/\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
         "abcdefghijklm.jpg",  // 26 characters
         "_____________bcdefghijklm.jpg"},
        {"/x/na\u00efve.jpg", "na\u00efve.jpg"},  // a letter, not a control character
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanFileName(c.in), c.expected) << PrintableText(c.in, false);
}

TEST(CleanFileNameTest, ShortensLongBaseNamesToTwentyFiveCharacters)
{
    // 30 characters: the first 12, "_" and the last 12.
    EXPECT_EQ(CleanFileName("/x/abcdefghijklmnopqrstuvwxyz0123.jpg"), "abcdefghijkl_stuvwxyz0123.jpg");
    // 25 characters stay as they are.
    EXPECT_EQ(CleanFileName("abcdefghijklmnopqrstuvwxy.jpg"), "abcdefghijklmnopqrstuvwxy.jpg");
    // Characters, not bytes: 26 characters of which several are two bytes long.
    EXPECT_EQ(CleanFileName("éééééééééééééxyzxyzxyzxyzx.jpg"), "eeeeeeeeeeee_yzxyzxyzxyzx.jpg");
    EXPECT_EQ(CleanFileName("ääääääääääääääääääääääääää.jpg"), "ääääääääääää_ääääääääääää.jpg");
    EXPECT_EQ(CleanFileName("äääääääääääääääääääääääää.jpg"), "äääääääääääääääääääääääää.jpg");
}

TEST(NormalizeFolderTest, AddsOrRemovesOneTrailingSeparator)
{
    struct Case {
        const char* in;
        bool remove;
        const char* expected;
    };
    const Case cases[] = {
        {" /home/anna ", false, "/home/anna/"},
        {"/home/anna/", false, "/home/anna/"},
        {"C:\\Site", false, "C:\\Site/"},
        {"C:\\Site\\", false, "C:\\Site\\"},
        {"/home/anna/", true, "/home/anna"},
        {"C:\\Site\\", true, "C:\\Site"},
        {"/home/anna//", true, "/home/anna/"},
        {"/home/anna", true, "/home/anna"},
        {"/", true, "/"},
        {"/", false, "/"},
        {"  ", false, ""},
        {"", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeFolder(c.in, c.remove), c.expected) << '"' << c.in << "\" remove=" << c.remove;
}

TEST(ShortenPathTest, KeepsRootFirstFolderAndFileName)
{
    const PathCase cases[] = {
        {"C:\\Program Files\\Common Files\\Images\\Photos\\picture.jpg", "C:\\Program Files\\..\\picture.jpg"},
        {"/home/anna/Pictures/Holidays/Summer 2023/picture.jpg", "/home/../picture.jpg"},
        {"/home/anna/Pictures\\Holidays\\Summer 2023\\picture.jpg", "/home/../picture.jpg"},
        // 40 characters are not too long.
        {"/home/anna/Pictures/Holidays/picture.jpg", "/home/anna/Pictures/Holidays/picture.jpg"},
        {"/home/anna/Pictures/Holidays/picture1.jpg", "/home/../picture1.jpg"},
        // Length counts characters: 40 characters in more bytes.
        {"/home/anna/Pictures/Città/èèèèè/pictu.jp", "/home/anna/Pictures/Città/èèèèè/pictu.jp"},
        // Not more than 2 separators.
        {"/home/a-very-long-folder-name-for-pictures-of-summer.jpg",
         "/home/a-very-long-folder-name-for-pictures-of-summer.jpg"},
        // Relative paths are not shortened.
        {"images/Pictures/Holidays/Summer 2023/picture.jpg", "images/Pictures/Holidays/Summer 2023/picture.jpg"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortenPath(c.in), c.expected) << c.in;
}

TEST(NativePathTest, TurnsBackslashesIntoSlashes)
{
    EXPECT_EQ(NativePath("images\\name.jpg"), std::filesystem::path("images/name.jpg"));
    EXPECT_EQ(NativePath("/site\\images/a\\b.jpg"), std::filesystem::path("/site/images/a/b.jpg"));
    EXPECT_EQ(NativePath(""), std::filesystem::path());
}

}  // namespace
}  // namespace pagestead
