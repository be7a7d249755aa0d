#pragma once

#include "objects/PageObject.h"

#include <string>
#include <vector>

namespace pagestead {

// A slide show of pictures with one of 49 transitions. Sizes are pixels, the delay seconds.
class classObjSlideShow : public PageObjectOf<classObjSlideShow, OBJ_SLIDESHOW> {
public:
    std::vector<std::string> Images;  // full paths, in display order
    std::int16_t BorderWidth = 5;
    std::int32_t BackColor = 0xE0E0E0;
    std::int32_t ForeColor = 0xE0E0E0;
    std::int16_t Width = 640;  // the whole show, frame included
    std::int16_t Height = 480;
    std::int16_t Effect = 0;  // 0 to 48
    std::int16_t AutoDelay = 5;
    bool EnableFullScreen = false;
    bool AutoStart = false;

    bool operator==(const classObjSlideShow&) const = default;

    // Builds the in-page show into the folder named by the page's key and the full-screen
    // show for an 800 × 600 window into "ss_" + key, with its page "ss_" + key + ".html",
    // all in the export folder. False when the list is empty or a folder cannot be
    // created; a picture that cannot be loaded is logged and skipped.
    bool BuildHTML(const classSite& oSite, const classPage& oPage) override;

    // The pictures and the HTML of one show whose picture area is iFrameWidth ×
    // iFrameHeight pixels: the pictures are written into the folder sPageKey of the site's
    // export folder, and the buttons (unless AutoStart) into its "images" folder. The
    // full-screen show has a close button, the in-page one a full-screen button when
    // EnableFullScreen is set.
    std::string BuildSlideShow(const classSite& oSite, int iFrameWidth, int iFrameHeight, const std::string& sPageKey,
                               bool bFullScreen) const;

    // The transition filter of an Effect, 0 to 48; "" for any other value.
    static std::string EffectFilter(int effect);

    // In formats 2 and 2P a slide show was a whole page: no prefix, and neither the
    // full-screen nor the automatic start flag.
    void GetFromFile_v2x(RecordReader& f, bool bPack) override;

protected:
    void PutFields(RecordWriter& f) const override;
    void GetFields(RecordReader& f) override;

private:
    void GetShowFields(RecordReader& f);
};

}  // namespace pagestead
