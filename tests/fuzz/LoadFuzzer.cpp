// Feeds arbitrary bytes to the project loader. A file that loads must also convert: written
// in the current format it reads back into an equal document, which writes the same bytes
// again. Anything else (a crash, a leak, a hang, a huge allocation, a failed conversion) is
// a fault of the loader or the writer; a failed conversion aborts with what went wrong.

#include "document/classSite.h"
#include "util/ErrorLog.h"
#include "util/ProgramFolder.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

}  // namespace

// The program folder, where the error log would go, is one folder per user under the
// temporary folder, shared by every fuzzing process and left in place: a crashing process
// (and minimising a crash makes hundreds of them) gets no chance to remove a folder of its
// own. FromBytes and ToBytes log nothing, so the folder stays empty.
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
    SetProgramFolder(folder);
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
