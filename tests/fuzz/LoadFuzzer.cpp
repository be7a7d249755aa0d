// Feeds arbitrary bytes to the project loader. A file that loads must also convert: written
// in the current format it reads back into an equal document, which writes the same bytes
// again. And it must build: the site is generated into a folder inside a marker folder,
// which must hold nothing else afterwards, and the program folder must hold what it held
// before. Anything else (a crash, a leak, a hang, a huge allocation, a failed conversion, a
// file written outside the site's folder) is a fault of the loader, the writer or the build;
// a failed check aborts with what went wrong.

#include "document/classSite.h"
#include "objects/frmClass.h"
#include "support/FakeMeasurer.h"
#include "util/ErrorLog.h"
#include "util/MessageService.h"
#include "util/ProgramFolder.h"
#include "util/Texts.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace pagestead;

std::span<const std::uint8_t> AsBytes(const std::string& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

[[noreturn]] void Fault(const char* what, const ErrorInfo& error = {})
{
    std::fprintf(stderr, "LoadFuzzer: %s", what);
    if (error.number != 0)
        std::fprintf(stderr, ": %d (%s)", error.number, error.description.c_str());
    std::fprintf(stderr, "\n");
    std::abort();
}

class SilentMessages final : public MessageService {
public:
    Answer Show(const std::string&, Icon, Buttons) override { return Answer::Ok; }
};

namespace fs = std::filesystem;

fs::path g_programFolder;

// The names in a folder, but for the marker folders of other fuzzing processes.
std::set<std::string> Entries(const fs::path& folder)
{
    const std::string own = "build-" + std::to_string(::getpid());
    std::set<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("build-", 0) != 0 || name == own)
            names.insert(name);
    }
    return names;
}

// Builds the loaded document into marker/site and checks that nothing else was written.
void BuildConfined(classSite& site)
{
    const fs::path marker = g_programFolder / ("build-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(marker, ec);
    if (!fs::create_directory(marker, ec))
        Fault("cannot make the marker folder");
    std::set<std::string> before = Entries(g_programFolder);
    before.insert("VaError.log");

    test::FakeTextMeasurer measurer;
    test::FakePictureConverter converter;
    SilentMessages messages;
    site.SetHelper(std::make_shared<frmClass>(measurer, converter, messages));
    site.SetExportFolder((marker / "site").string());
    // Most inputs name no template of the program folder, and a build without one stops
    // before the pages: they get one, every other input the custom template.
    const std::string models = site.GetModelsFolder();
    if (!models.empty() && !fs::is_regular_file(g_programFolder / models / site.ModelPath / "index.html", ec))
        site.ModelPath = site.Title.size() % 2 != 0 ? LoadText(3024)
                         : site.StructureType == 0  ? "Bold/Slate"
                                                    : "Bold/Lagoon";
    site.Build_All("");

    for (const std::string& name : Entries(marker)) {
        if (name != "site")
            Fault("the build wrote beside its folder");
    }
    std::set<std::string> after = Entries(g_programFolder);
    after.insert("VaError.log");
    if (after != before)
        Fault("the build wrote into the program folder");
    fs::remove_all(marker, ec);
}

}  // namespace

// The program folder, where the error log goes, is one folder per user under the temporary
// folder, shared by every fuzzing process and left in place: a crashing process (and
// minimising a crash makes hundreds of them) gets no chance to remove a folder of its own.
// It holds the templates and the page script of the source tree, so that builds get as far
// as the pages; each process builds into a marker folder of its own there.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    std::error_code ec;
    const auto folder = std::filesystem::temp_directory_path(ec) / ("pagestead-fuzz-" + std::to_string(::getuid()));
    if (!ec && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        ec.assign(errno, std::generic_category());
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "LoadFuzzer: cannot make the program folder %s\n", folder.c_str());
        std::exit(2);
    }
    const fs::path resources = fs::path(PAGESTEAD_SOURCE_DIR) / "resources";
    for (const char* name : {"Models", "Models.ini", "Res"}) {
        fs::copy(resources / name, folder / name, fs::copy_options::recursive | fs::copy_options::update_existing, ec);
        if (ec) {
            std::fprintf(stderr, "LoadFuzzer: cannot copy %s into %s\n", name, folder.c_str());
            std::exit(2);
        }
    }
    SetProgramFolder(folder);
    g_programFolder = folder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    classSite site;
    if (!site.FromBytes({data, size}))
        return 0;

    ErrorInfo error;
    const std::string converted = site.ToBytes(&error);
    if (error.number != 0)
        Fault("a loaded document cannot be written", error);

    classSite reread;
    if (!reread.FromBytes(AsBytes(converted), &error))
        Fault("the converted file does not load", error);
    if (!(reread == site))
        Fault("the converted file loads into another document");
    if (reread.ToBytes(&error) != converted)
        Fault("the converted document writes other bytes", error);

    BuildConfined(site);
    return 0;
}
