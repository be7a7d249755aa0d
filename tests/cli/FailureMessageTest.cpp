#include "cli/Commands.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace pagestead::cli {
namespace {

// True when the text holds a byte a terminal could take for a command: a C0 control
// other than the line feed, DEL, or the first byte of a C1 control in UTF-8.
bool HasRawControl(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\n') || byte == 0x7F || byte == 0xC2;
    });
}

TEST(FailureMessageTest, FileNamesAndReasonsArePrintedWithoutControlCharacters)
{
    const test::ScopedProgramFolder program;
    const test::TempFolder files;
    const std::string folder = files.path().string();
    // A project whose JSON names a page key with an escape sequence in it.
    std::ofstream(files / "bad.json") << R"({"site": {"Pages": [{"Key": "news\u001b[2J", "Parent": "Menu"}]}})";

    struct Case {
        const char* name;
        std::function<int(std::ostream&)> run;
        std::string start;  // the message up to the reason
    };
    const Case cases[] = {
        {"info", [&](std::ostream& err) { return Info(folder + "/a\x1b[31m.vgx", std::cout, err); },
         "pagestead-cli: cannot load " + folder + "/a\\x1B[31m.vgx: "},
        {"convert", [&](std::ostream& err) { return Convert(folder + "/bell\x07.vgx", folder + "/out.vgx", err); },
         "pagestead-cli: cannot load " + folder + "/bell\\x07.vgx: "},
        {"export", [&](std::ostream& err) { return Export(folder + "/csi\u009b.vgx", folder + "/out.json", err); },
         "pagestead-cli: cannot load " + folder + "/csi\\u009B.vgx: "},
        {"import", [&](std::ostream& err) { return Import(folder + "/bad.json", folder + "/out.vgx", err); },
         "pagestead-cli: cannot import " + folder + "/bad.json: "},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(c.run(err), EXIT_FAILED) << c.name;
        EXPECT_EQ(err.str().rfind(c.start, 0), 0u) << c.name << ": " << err.str();
        EXPECT_FALSE(HasRawControl(err.str())) << c.name << ": " << err.str();
    }
    // The refused page key is shown, escaped.
    std::ostringstream err;
    Import(folder + "/bad.json", folder + "/out.vgx", err);
    EXPECT_NE(err.str().find("news\\x1B[2J"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace pagestead::cli
