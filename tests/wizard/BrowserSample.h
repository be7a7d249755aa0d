#pragma once

// What the wizard tests that make projects for the browser tests share: the folder they
// leave their projects in, and the second page their links lead to.

#include "document/classPage.h"
#include "document/classSite.h"

#include <QDir>
#include <QString>

#include <memory>

namespace pagestead::test {

// The page the samples' links lead to.
inline constexpr char OTHER_PAGE[] = "pg000";

// Where the browser tests look for what the samples leave: PAGESTEAD_BROWSER_OUT (relative to
// the repository) or the build folder's "browser".
inline QString BrowserOutFolder()
{
    const QString given = qEnvironmentVariable("PAGESTEAD_BROWSER_OUT");
    if (given.isEmpty())
        return QStringLiteral(PAGESTEAD_BROWSER_OUT_DIR);
    return QDir(QStringLiteral(PAGESTEAD_SOURCE_DIR)).absoluteFilePath(given);
}

// A first-level page "Other page" with the key OTHER_PAGE.
inline void AddOtherPage(classSite& site)
{
    auto page = std::make_unique<classPage>();
    page->Key = OTHER_PAGE;
    page->Parent = "Menu";
    page->Title = "Other page";
    page->Child = true;
    site.Pages.Add(OTHER_PAGE, std::move(page));
}

}  // namespace pagestead::test
