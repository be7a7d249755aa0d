#pragma once

#include "objects/BuildServices.h"

#include <unordered_map>

namespace pagestead {

// Measures with Qt's text layout on a 96-dots-per-inch device (15 twips to the pixel,
// 1 point = 4/3 pixels), whatever the screen. Needs a QGuiApplication; the offscreen
// platform is enough.
class QtTextMeasurer final : public TextMeasurer {
public:
    QtTextMeasurer();

    // The laid-out height without document margin or paragraph spacing, rounded to whole
    // twips; an empty text measures one line of Arial 10.
    int RichTextHeightTwips(const RichText& text, int widthTwips) override;
    // Lays the texts out on one thread per core when there are enough of them to share.
    void MeasureAhead(std::vector<Job> jobs) override;
    // The font's line height in whole pixels, times 15.
    int LineHeightTwips(const Font& font) override;
    // The text is UTF-8. A word longer than the width is broken anywhere; a line holds at
    // least one character however narrow the width. An empty text is one line.
    int WrapPlainText(std::string& text, const Font& font, int widthTwips) override;

private:
    struct Measured {
        RichText text;
        int widthTwips;
        int twips;
    };
    std::unordered_multimap<std::size_t, Measured> m_ahead;  // by a hash of text and width
};

}  // namespace pagestead
