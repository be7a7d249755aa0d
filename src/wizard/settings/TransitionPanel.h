#pragma once

#include "publish/TestBuild.h"
#include "wizard/WizardPanel.h"

#include <filesystem>
#include <functional>
#include <string>

class QListWidget;

namespace pagestead {

class NumberBox;
class VaButton;

// The transition preview page "vape~1.htm" (lines ended by CR LF, without the last one):
// the page enters with the transition of list entry `entry` (0 none, 1 fade, 2 to 25 the
// reveal transitions entry - 2) lasting `delay` half seconds, and shows the sample picture
// "VaPv" + picture + ".jpg" of the program folder's "Res". The picture path is written as the
// Windows program wrote it, with "\" separators, which browsers read as "/" in a file page.
//
// Unlike the Windows program's page, a page with a transition also loads the program's
// Res/engine.js (a file:// URL, after the META line it reads): today's browsers no longer play
// Page-Enter META transitions by themselves, and engine.js plays them.
std::string TransitionPreviewPage(int entry, int delay, int picture, const std::filesystem::path& programFolder);

// The delay of the META line: the whole seconds of `delay` half seconds, followed by ".5" when
// it is odd ("0", "0.5", "1", "1.5", ...).
std::string TransitionDuration(int delay);

// Panel 70, the page transition of the current page: the list of transitions (entry = the
// page's MainEffect) and the delay in seconds (the page's MainEffectTime in half seconds,
// shown with one decimal). This build has no browser inside the window: "Preview in browser"
// writes the preview page into the preview folder and opens it in the desktop's browser.
class TransitionPanel : public WizardPanel {
    Q_OBJECT
public:
    using BrowserOpener = pagestead::BrowserOpener;

    // Opens previews with OpenInBrowser and writes them into the system's temporary folder.
    explicit TransitionPanel(WizardContext& context, QWidget* parent = nullptr);
    TransitionPanel(WizardContext& context, BrowserOpener openInBrowser, std::filesystem::path previewFolder,
                    QWidget* parent = nullptr);

    void Prepare() override;
    bool Commit() override;

    // The sample picture the next preview shows: 0 or 1, flipped each time an entry is
    // selected (and when the panel is prepared), for the life of the window.
    int PictureCounter() const { return m_picture; }
    // The page the preview writes.
    std::filesystem::path PreviewPath() const;

    // Writes the preview page of the selected entry and delay and opens it; on failure shows
    // the page's path and the error.
    void PreviewInBrowser();

private:
    void MakePreview();

    BrowserOpener m_openInBrowser;
    std::filesystem::path m_previewFolder;
    int m_picture = 0;
    QListWidget* m_list = nullptr;
    NumberBox* m_delay = nullptr;
    VaButton* m_preview = nullptr;
};

}  // namespace pagestead
