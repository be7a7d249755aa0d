// Times the gallery and the slide show on large photos, with the Qt picture converter:
//
//   GalleryBench make-photos FOLDER COUNT   writes COUNT photo-like JPEG files of 4000 x 3000
//   GalleryBench run FOLDER OUT [RUNS]      builds a gallery (thumbnails and pop-up pictures)
//                                           and a slide show of every JPEG file of FOLDER
//
// "run" prints "name<TAB>best ms" for the gallery and the slide show, the sizes of the
// first thumbnail and pop-up picture ("thumbnail<TAB>WxH", "popup<TAB>WxH") and the peak
// memory of the process ("peak_mb<TAB>n").
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/classObjBrowser.h"
#include "objects/classObjSlideShow.h"
#include "objects/frmClass.h"
#include "platform/QtPictureConverter.h"
#include "platform/QtTextMeasurer.h"
#include "util/MessageService.h"
#include "util/ProgramFolder.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace pagestead;
namespace fs = std::filesystem;

namespace {

// Soft light and shapes with a little grain: about the size and the decoding work of a
// camera's photo at quality 92.
QImage Photo(int seed)
{
    // The draws depend only on seed, so the same seed gives the same gradient, ellipses and grain;
    // the image is 4000 x 3000 in RGB32.
    std::mt19937 random(static_cast<unsigned>(seed));
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 4000, 3000);
    // Both gradient ends take a random hue; the start has saturation 90 and value 230 and the end
    // 160 and 90, so the light falls from one corner to the opposite one.
    sky.setColorAt(0, QColor::fromHsv(static_cast<int>(random() % 360), 90, 230));
    sky.setColorAt(1, QColor::fromHsv(static_cast<int>(random() % 360), 160, 90));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        // Hue is 0..359, saturation 0..199, value 60..249 and alpha 80..249, so every shape is
        // partly see-through and the shapes blend where they overlap.
        painter.setBrush(QColor::fromHsv(static_cast<int>(random() % 360), static_cast<int>(random() % 200),
                                         static_cast<int>(60 + random() % 190), static_cast<int>(80 + random() % 170)));
        // The ellipse's corner is offset by (-300, -200) from a random point, and its size is
        // 100..999 by 100..699, so shapes may cross the edges and are clipped there.
        const int x = static_cast<int>(random() % 4000), y = static_cast<int>(random() % 3000);
        painter.drawEllipse(x - 300, y - 200, static_cast<int>(100 + random() % 900),
                            static_cast<int>(100 + random() % 700));
    }
    // The painter is ended before the pixels are rewritten through scanLine, so its drawing is
    // finished before the direct writes.
    painter.end();
    // A second, cheaper generator seeded from seed gives the grain of all 12 million pixels.
    std::uint32_t state = static_cast<std::uint32_t>(seed) * 2654435761u + 1;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            // state >> 28 keeps the top four bits, 0..15, so grain is -8..7; for example 15 gives
            // +7.
            const int grain = static_cast<int>(state >> 28) - 8;
            const QRgb p = line[x];
            // The same grain goes to all three channels, clamped to 0..255: red 250 with grain +7
            // becomes 255, not 257.
            line[x] = qRgb(std::clamp(qRed(p) + grain, 0, 255), std::clamp(qGreen(p) + grain, 0, 255),
                           std::clamp(qBlue(p) + grain, 0, 255));
        }
    }
    return image;
}

// Creates the folder if needed and stops at the first file that cannot be written, returning 1 and
// keeping the files already written.
int MakePhotos(const fs::path& folder, int count)
{
    fs::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        char name[32];
        // i + 1 with two digits gives photo01.jpg for i = 0; a COUNT above 99 gives names of three
        // digits.
        std::snprintf(name, sizeof name, "photo%02d.jpg", i + 1);
        QImageWriter writer(QString::fromStdString((folder / name).string()), "jpeg");
        writer.setQuality(92);
        // The seeds are 1..count, so each file is a different photo, saved at quality 92.
        if (!writer.write(Photo(i + 1))) {
            std::cerr << "GalleryBench: cannot write " << (folder / name) << '\n';
            return 1;
        }
    }
    return 0;
}

// Returns the fastest of runs timings; a failed run ends the process with 1 before anything is
// printed. main passes at least 1; with 0 runs the result would be 1e300.
double BestMs(int runs, const std::function<bool()>& work)
{
    // The start is larger than any timing, so the first run always replaces it.
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!work()) {
            std::cerr << "GalleryBench: the build failed\n";
            std::exit(1);
        }
        best =
            std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

std::string SizeOf(const fs::path& file)
{
    // The size comes from the file's header without decoding it; a file that cannot be read gives
    // an invalid size, printed as "-1x-1".
    const QSize size = QImageReader(QString::fromStdString(file.string())).size();
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

int Run(const fs::path& photos, const fs::path& out, int runs)
{
    // Only the exact extension ".jpg" counts: ".jpeg" or ".JPG" files are skipped.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(photos)) {
        if (entry.path().extension() == ".jpg")
            files.push_back(entry.path().string());
    }
    // Sorting by path makes files[0], whose sizes are printed, the same file on every run.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::cerr << "GalleryBench: no JPEG file in " << photos << '\n';
        return 1;
    }

    QtTextMeasurer measurer;
    QtPictureConverter converter;
    StderrMessageService messages;
    classSite site;
    // The helper keeps references to measurer, converter and messages; they are declared before
    // site, so they are destroyed after it.
    site.SetHelper(std::make_shared<frmClass>(measurer, converter, messages));
    site.SetExportFolder(out.string());
    fs::create_directories(out / "images");

    classPage page;
    page.Key = "gallery";
    page.Rows = 1;
    page.Cols = 1;
    classObjBrowser gallery;
    gallery.Key = "5_00";
    gallery.Filled = true;
    gallery.Hor = 1;
    gallery.Ver = 1;
    gallery.ImagePerRow = 4;
    gallery.CreatePopUp = true;
    gallery.PopWidth = 500;
    gallery.PopHeight = 600;
    // Each photo becomes a list item with only its path set.
    for (const auto& file : files)
        gallery.ListItem.push_back({file, "", "", {}});

    classObjSlideShow show;
    show.Key = "6_00";
    show.Filled = true;
    show.Hor = 1;
    show.Ver = 1;
    show.Images = files;

    // Each run rebuilds the whole gallery and then the whole slide show; only the best time of
    // each is printed, with one decimal.
    std::printf("gallery\t%.1f\n", BestMs(runs, [&] { return gallery.BuildHTML(site, page); }));
    std::printf("slideshow\t%.1f\n", BestMs(runs, [&] { return show.BuildHTML(site, page); }));
    // The gallery's pictures land in OUT/page key/object key, here OUT/gallery/5_00.
    const fs::path folder = out / page.Key / gallery.Key;
    // For photo01.jpg the thumbnail is read from p_photo01.jpg and the pop-up picture from
    // photo01.jpg in that folder.
    std::printf("thumbnail\t%s\n", SizeOf(folder / ("p_" + fs::path(files[0]).filename().string())).c_str());
    std::printf("popup\t%s\n", SizeOf(folder / fs::path(files[0]).filename()).c_str());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is read as kilobytes, as Linux reports it, so dividing by 1024 gives megabytes.
    std::printf("peak_mb\t%.0f\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is set before QGuiApplication starts, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SetProgramFolder(PAGESTEAD_PROGRAM_FOLDER);
    const std::string command = argc > 1 ? argv[1] : "";
    // make-photos needs exactly FOLDER and COUNT; a COUNT that is not a number gives 0, so no file
    // is written and the result is 0.
    if (command == "make-photos" && argc == 4)
        return MakePhotos(argv[2], std::atoi(argv[3]));
    if (command == "run" && argc >= 4)
        return Run(argv[2], argv[3], argc > 4 ? std::max(1, std::atoi(argv[4])) : 3);
    std::cerr << "usage: GalleryBench make-photos FOLDER COUNT | run FOLDER OUT [RUNS]\n";
    // Any other command line prints the usage and exits with 2.
    return 2;
}
