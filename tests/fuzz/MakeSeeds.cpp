// Writes the seed corpus of the loader fuzzer into the folder given as its argument: small
// project files of the three formats that reach every reader, and two that must fail.
//
//   MakeSeeds FOLDER

#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/PageObject.h"
#include "support/OlderFormatWriter.h"
#include "support/SampleProject.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <system_error>

namespace {

using namespace pagestead;

const char* const KIND_NAMES[] = {"text", "image", "flash", "video", "table", "browser", "slideshow"};

std::filesystem::path g_folder;
bool g_failed = false;

// Writes one seed; expectLoad says whether the loader must accept it, which is checked
// so that a seed that no longer reaches past the first field does not go unnoticed.
void WriteSeed(const std::string& name, const std::string& bytes, bool expectLoad)
{
    std::ofstream out(g_folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "MakeSeeds: cannot write %s\n", (g_folder / name).c_str());
        g_failed = true;
        return;
    }
    classSite site;
    const bool loaded = site.FromBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (loaded != expectLoad)
        std::fprintf(stderr, "MakeSeeds: warning: %s %s\n", name.c_str(),
                     expectLoad ? "does not load" : "loads although it should not");
}

// A new site whose one page holds the sample object of the kind on a 1 by 1 grid.
classSite SiteWithOneObject(std::int32_t kind)
{
    classSite site;
    auto page = std::make_unique<classPage>();
    page->Key = "page";
    page->Parent = "Menu";
    page->Title = "One object";
    page->Child = true;
    page->Rows = 1;
    page->Cols = 1;
    const std::string objectKey = std::to_string(kind) + "_00";
    page->Objects.Add(objectKey, test::MakeSampleObject(kind, objectKey));
    const std::string pageKey = page->Key;
    site.Pages.Add(pageKey, std::move(page));
    return site;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakeSeeds FOLDER\n");
        return 2;
    }
    g_folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(g_folder, ec);
    if (ec) {
        std::fprintf(stderr, "MakeSeeds: cannot create %s: %s\n", argv[1], ec.message().c_str());
        return 1;
    }

    WriteSeed("empty-3.vgx", classSite().ToBytes(), true);

    const classSite sample = test::MakeSampleSite();
    const std::string sample3 = sample.ToBytes();
    WriteSeed("sample-3.vgx", sample3, true);
    WriteSeed("sample-2P.vgx", test::OlderFormatBytes(sample, true), true);
    WriteSeed("sample-2.vgx", test::OlderFormatBytes(sample, false), true);

    for (std::int32_t kind = OBJ_TEXT; kind <= OBJ_SLIDESHOW; ++kind) {
        const classSite site = SiteWithOneObject(kind);
        WriteSeed(std::string("object-") + KIND_NAMES[kind] + "-3.vgx", site.ToBytes(), true);
        // Tables have no older record; a lone gallery or slide show is a whole page there.
        if (kind == OBJ_TABLE)
            continue;
        const bool wholePage = kind == OBJ_BROWSER || kind == OBJ_SLIDESHOW;
        const std::string older = std::string(wholePage ? "wholepage-" : "object-") + KIND_NAMES[kind];
        WriteSeed(older + "-2P.vgx", test::OlderFormatBytes(site, true), true);
        WriteSeed(older + "-2.vgx", test::OlderFormatBytes(site, false), true);
    }

    WriteSeed("truncated-3.vgx", sample3.substr(0, sample3.size() / 2), false);
    std::string badSignature = sample3;
    badSignature[4] = '\x01';
    WriteSeed("bad-signature.vgx", badSignature, false);

    return g_failed ? 1 : 0;
}
