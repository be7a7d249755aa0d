// Project file speed and memory: loading and saving a large project against a plain copy
// of the same file.
//
// Run: cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPAGESTEAD_BUILD_BENCH=ON
//      -DPAGESTEAD_BUILD_TESTS=OFF && cmake --build build-bench --target ProjectFileBench
//      && build-bench/bench/ProjectFileBench
//
// The project is MakeLargeSite(500, 8) (500 pages of 8 objects, every kind present), saved
// once into a temporary folder under $TMPDIR (else /tmp) that is removed at the end. The
// live heap is counted by the replaced global operator new and delete below, in bytes as
// the allocator reports them (malloc_usable_size), so the rounding of every block counts.

#include "document/classSite.h"
#include "support/SampleProject.h"
#include "util/ProgramFolder.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <random>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Live heap bytes. The benchmarks run on one thread; a relaxed load and store (plain moves
// on x86) keep the counting cheap enough not to weigh on allocation-heavy code more than on
// the copy.
std::atomic<std::int64_t> g_liveBytes{0};

void Count(void* block)
{
    if (block) {
        const auto n = static_cast<std::int64_t>(malloc_usable_size(block));
        g_liveBytes.store(g_liveBytes.load(std::memory_order_relaxed) + n, std::memory_order_relaxed);
    }
}

void Uncount(void* block)
{
    if (block) {
        const auto n = static_cast<std::int64_t>(malloc_usable_size(block));
        g_liveBytes.store(g_liveBytes.load(std::memory_order_relaxed) - n, std::memory_order_relaxed);
    }
}

void* Allocate(std::size_t size)
{
    void* block = std::malloc(size ? size : 1);
    Count(block);
    return block;
}

void* AllocateAligned(std::size_t size, std::align_val_t align)
{
    const auto alignment = static_cast<std::size_t>(align);
    void* block = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    Count(block);
    return block;
}

// Not inlined: a free() inlined into code that called operator new reads to the compiler
// as a mismatched pair.
[[gnu::noinline]] void Release(void* block) noexcept
{
    Uncount(block);
    std::free(block);
}

std::int64_t LiveBytes()
{
    return g_liveBytes.load(std::memory_order_relaxed);
}

}  // namespace

void* operator new(std::size_t size)
{
    if (void* block = Allocate(size))
        return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align)
{
    if (void* block = AllocateAligned(size, align))
        return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align)
{
    return operator new(size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept
{
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept
{
    return AllocateAligned(size, align);
}
void operator delete(void* block) noexcept
{
    Release(block);
}
void operator delete[](void* block) noexcept
{
    Release(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    Release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept
{
    Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    Release(block);
}
void operator delete(void* block, std::align_val_t) noexcept
{
    Release(block);
}
void operator delete[](void* block, std::align_val_t) noexcept
{
    Release(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept
{
    Release(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept
{
    Release(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
    Release(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
    Release(block);
}

namespace {

using namespace pagestead;

constexpr int PAGES = 500;
constexpr int OBJECTS_PER_PAGE = 8;

// The temporary folder, the saved project and its bytes, made once before the benchmarks.
struct Workload {
    std::filesystem::path folder;
    std::filesystem::path project;  // the large project, saved once
    std::filesystem::path saved;    // where BM_LoadAndSave and BM_SaveOnly save
    std::filesystem::path copied;   // where BM_BufferedCopy writes
    std::string bytes;              // the project file's content
};

Workload& TheWorkload()
{
    static Workload workload;
    return workload;
}

std::span<const std::uint8_t> AsBytes(const std::string& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

void SetBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(TheWorkload().bytes.size()));
}

void BM_LoadAndSave(benchmark::State& state)
{
    const Workload& w = TheWorkload();
    for (auto _ : state) {
        classSite site;
        if (!site.Load(w.project.string()) || !site.Save(w.saved.string())) {
            state.SkipWithError("the project did not load or save");
            break;
        }
    }
    SetBytes(state);
}

void BM_BufferedCopy(benchmark::State& state)
{
    const Workload& w = TheWorkload();
    for (auto _ : state) {
        std::ifstream in(w.project, std::ios::binary);
        std::ofstream out(w.copied, std::ios::binary | std::ios::trunc);
        out << in.rdbuf();
        out.close();
        if (!out) {
            state.SkipWithError("the copy failed");
            break;
        }
    }
    SetBytes(state);
}

// Also measures the heap held by the loaded document: the live bytes after the load minus
// those before it, the document still alive, against the size of the file.
void BM_LoadOnly(benchmark::State& state)
{
    const Workload& w = TheWorkload();
    std::int64_t held = 0;
    for (auto _ : state) {
        const std::int64_t before = LiveBytes();
        classSite site;
        if (!site.Load(w.project.string())) {
            state.SkipWithError("the project did not load");
            break;
        }
        held = LiveBytes() - before;
        benchmark::DoNotOptimize(site);
    }
    SetBytes(state);
    const auto fileBytes = static_cast<double>(w.bytes.size());
    state.counters["file_bytes"] = fileBytes;
    state.counters["document_bytes"] = static_cast<double>(held);
    state.counters["memory_ratio"] = static_cast<double>(held) / fileBytes;
}

void BM_SaveOnly(benchmark::State& state)
{
    const Workload& w = TheWorkload();
    classSite site;
    if (!site.Load(w.project.string())) {
        state.SkipWithError("the project did not load");
        return;
    }
    for (auto _ : state) {
        if (!site.Save(w.saved.string())) {
            state.SkipWithError("the project did not save");
            break;
        }
    }
    SetBytes(state);
}

// The writer's buffer grows from empty to the file's size. Whether its blocks come from
// fresh mmap'ed pages (page faults, several times slower) or from reused heap depends on
// glibc's adaptive mmap threshold, so this figure can differ between runs of the binary.
void BM_ToBytes(benchmark::State& state)
{
    const Workload& w = TheWorkload();
    classSite site;
    if (!site.FromBytes(AsBytes(w.bytes))) {
        state.SkipWithError("the project did not load");
        return;
    }
    for (auto _ : state) {
        std::string bytes = site.ToBytes();
        benchmark::DoNotOptimize(bytes);
    }
    SetBytes(state);
}

void BM_FromBytes(benchmark::State& state)
{
    const Workload& w = TheWorkload();
    for (auto _ : state) {
        classSite site;
        if (!site.FromBytes(AsBytes(w.bytes))) {
            state.SkipWithError("the project did not load");
            break;
        }
        benchmark::DoNotOptimize(site);
    }
    SetBytes(state);
}

BENCHMARK(BM_LoadAndSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BufferedCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromBytes)->Unit(benchmark::kMillisecond);

bool Prepare()
{
    Workload& w = TheWorkload();
    std::error_code ec;
    std::random_device random;
    w.folder = std::filesystem::temp_directory_path(ec) /
               ("pagestead-bench-" + std::to_string(random()) + std::to_string(random()));
    if (ec || !std::filesystem::create_directories(w.folder, ec)) {
        std::fprintf(stderr, "ProjectFileBench: cannot create a temporary folder\n");
        return false;
    }
    // The error log, if anything fails, goes there too.
    SetProgramFolder(w.folder);
    w.project = w.folder / "large.vgx";
    w.saved = w.folder / "saved.vgx";
    w.copied = w.folder / "copied.vgx";
    if (!test::MakeLargeSite(PAGES, OBJECTS_PER_PAGE).Save(w.project.string())) {
        std::fprintf(stderr, "ProjectFileBench: cannot save the project into %s\n", w.folder.c_str());
        return false;
    }
    std::ifstream in(w.project, std::ios::binary);
    w.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !w.bytes.empty();
}

void CleanUp()
{
    std::error_code ec;
    if (!TheWorkload().folder.empty())
        std::filesystem::remove_all(TheWorkload().folder, ec);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const bool prepared = Prepare();
    if (prepared)
        benchmark::RunSpecifiedBenchmarks();
    CleanUp();
    benchmark::Shutdown();
    return prepared ? 0 : 1;
}
