#pragma once

#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/BuildReport.h"
#include "objects/PageObject.h"
#include "support/RecordingMessages.h"
#include "util/MessageService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace pagestead::test {

// Answers every message with OK and keeps its text.
// The names in a folder, sorted, one per line.
inline std::string Listing(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string out;
    for (const auto& name : names)
        out += name + "\n";
    return out;
}

// Lays the page out (menu type, columns, the object's span and border) so that the object's
// content is width pixels wide; fails the test when no layout gives that width.
inline void SetObjectWidth(classSite& site, classPage& page, PageObject& object, int width)
{
    for (std::int32_t structure : {0, 1}) {
        site.StructureType = structure;
        for (std::int16_t cols = 1; cols <= 40; ++cols) {
            for (std::int16_t hor = 1; hor <= cols; ++hor) {
                for (std::int16_t border : {0, 1}) {
                    page.Cols = cols;
                    object.Hor = hor;
                    object.Ver = 1;
                    object.Aspect.BorderWidth = border;
                    if (page.GetObjectWidth(site, object) == width)
                        return;
                }
            }
        }
    }
    FAIL() << "no layout gives the width " << width;
}

// The files a build warned about, one "page object path" each.
inline std::vector<std::string> WarnedFiles(const BuildReport& report)
{
    std::vector<std::string> warned;
    for (const auto& warning : report.Warnings)
        warned.push_back(warning.Page + " " + warning.Object + " " + warning.Path);
    return warned;
}

}  // namespace pagestead::test
