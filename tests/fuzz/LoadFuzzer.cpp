// Feeds arbitrary bytes to the project loader. A file that loads must also convert: written
// in the current format it reads back into an equal document, which writes the same bytes
// again. Anything else (a crash, a leak, a hang, a huge allocation, a failed conversion) is
// a fault of the loader or the writer; a failed conversion aborts with what went wrong.

#include "document/classSite.h"
#include "util/ErrorLog.h"
#include "util/ProgramFolder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

namespace {

using namespace pagestead;

// The program folder of the run: the error log goes there, not into the build tree.
std::filesystem::path& RunFolder()
{
    static std::filesystem::path folder;
    return folder;
}

void RemoveRunFolder()
{
    std::error_code ec;
    if (!RunFolder().empty())
        std::filesystem::remove_all(RunFolder(), ec);
}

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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "pagestead-fuzz-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) {
        std::perror("LoadFuzzer: cannot create a temporary program folder");
        std::exit(2);
    }
    RunFolder() = pattern;
    SetProgramFolder(RunFolder());
    std::atexit(RemoveRunFolder);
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
    return 0;
}
