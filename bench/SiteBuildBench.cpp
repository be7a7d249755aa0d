// Times site generation in one process, with the Qt services the program uses:
//
//   SiteBuildBench PROJECT.vgx OUT_FOLDER [RUNS]
//
// full     Build_All of every page into OUT_FOLDER (every object generated again);
// preview  the preview build of one page after one of its texts changed: a preview build
//          of the whole site first, then, in each run, one text object edited and only its
//          page built, as the wizard's Test button does.
// Prints "name<TAB>best ms<TAB>median ms" per measure.
#include "document/classSite.h"
#include "objects/classObjText.h"
#include "objects/frmClass.h"
#include "platform/QtPictureConverter.h"
#include "platform/QtTextMeasurer.h"
#include "util/MessageService.h"
#include "util/ProgramFolder.h"

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using namespace pagestead;

namespace {

struct Figures {
    double best = 0;
    double median = 0;
};

Figures Time(int runs, const std::function<void()>& prepare, const std::function<bool()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        if (!work()) {
            std::cerr << "SiteBuildBench: the build failed\n";
            std::exit(1);
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

void Print(const char* name, const Figures& figures)
{
    std::printf("%s\t%.2f\t%.2f\n", name, figures.best, figures.median);
}

// The first text object of the first page that has one.
std::pair<classPage*, classObjText*> FirstText(classSite& site)
{
    for (std::size_t p = 0; p < site.Pages.size(); ++p)
        for (std::size_t o = 0; o < site.Pages[p].Objects.size(); ++o)
            if (auto* text = dynamic_cast<classObjText*>(&site.Pages[p].Objects[o]))
                return {&site.Pages[p], text};
    return {nullptr, nullptr};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: SiteBuildBench PROJECT.vgx OUT_FOLDER [RUNS]\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SetProgramFolder(PAGESTEAD_PROGRAM_FOLDER);
    const std::string project = argv[1];
    const std::string out = argv[2];
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;

    QtTextMeasurer measurer;
    QtPictureConverter converter;
    StderrMessageService messages;
    classSite site;
    ErrorInfo error;
    if (!site.Load(project, &error)) {
        std::cerr << "SiteBuildBench: cannot load " << project << ": " << error.description << '\n';
        return 1;
    }
    site.SetHelper(std::make_shared<frmClass>(measurer, converter, messages));
    site.SetExportFolder(out);

    Print("full", Time(
                      runs, [] {}, [&] { return site.Build_All(""); }));

    auto [page, text] = FirstText(site);
    if (!text) {
        std::cerr << "SiteBuildBench: the project has no text object\n";
        return 1;
    }
    site.BuildTest = true;
    if (!site.Build_All("")) {
        std::cerr << "SiteBuildBench: the preview build failed\n";
        return 1;
    }
    const std::string original = text->Text;
    int edit = 0;
    Print("preview", Time(
                         runs,
                         [&] {
                             text->Text = original + "Edit " + std::to_string(++edit) + "\\par\r\n";
                             text->ReBuild = true;
                         },
                         [&] { return site.Build_All(page->Key); }));
    return 0;
}
