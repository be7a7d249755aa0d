#pragma once

#include "document/Font.h"

#include "objects/richtext/RichText.h"
#include "util/ErrorLog.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pagestead {

// Measures texts the way the editors lay them out. Implemented with Qt's text layout in
// src/platform; tests use a deterministic fake.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    // The height in twips of the rich text laid out at the given width in twips.
    virtual int RichTextHeightTwips(const RichText& text, int widthTwips) = 0;

    // A text and the width in twips it will be measured at.
    struct Job {
        RichText text;
        int widthTwips = 0;
    };
    // Told of the texts a build is about to measure, the measurer may lay them out ahead,
    // all at once and on several threads, so that each later RichTextHeightTwips of the
    // same text and width answers at once. What was measured ahead and not asked for is
    // forgotten at the next call. Measuring ahead never changes an answer.
    virtual void MeasureAhead(std::vector<Job> jobs) { (void)jobs; }

    // The height in twips of the letter "X" in the font: the height of one line.
    virtual int LineHeightTwips(const Font& font) = 0;

    // Wraps a plain text in the font at the given width in twips, as a multi-line edit
    // field of that width would. Lines the text breaks itself (CR LF) stay; every place
    // where a line wraps gets the three characters CR CR LF. Gives the number of lines.
    virtual int WrapPlainText(std::string& text, const Font& font, int widthTwips) = 0;
};

// Loads, resizes and saves pictures as JPEG files. Holds one picture at a time and keeps
// its JPEG quality between uses (the converter is shared by every object of a build).
class PictureConverter {
public:
    // FXError codes.
    static constexpr int ERROR_CANNOT_READ = 1;   // missing or unreadable file, damaged data
    static constexpr int ERROR_UNSUPPORTED = 2;   // not BMP, DIB, JPEG, GIF or PNG
    static constexpr int ERROR_CANNOT_WRITE = 3;  // the JPEG file could not be written
    static constexpr int ERROR_NO_PICTURE = 4;    // Resize or SaveJPEG with nothing loaded
    static constexpr int ERROR_BAD_SIZE = 5;      // Resize to a width or height below 1

    virtual ~PictureConverter() = default;

    // Loads a BMP, DIB, JPEG, GIF or PNG file. When the caller needs at most a given
    // size, the converter may decode a large picture at a reduced scale; Width() and
    // Height() still report the picture's own size.
    virtual bool LoadFile(const std::string& path, int neededWidth = 0, int neededHeight = 0) = 0;
    // Loads encoded picture data of the given format ("png", "jpeg", "dib", "bmp", "gif",
    // "wmf", "emf").
    virtual bool LoadData(std::span<const std::uint8_t> data, const std::string& format) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Resamples the picture to exactly this size in pixels.
    virtual bool Resize(int width, int height) = 0;
    // Writes the picture as a JPEG file at the current quality. A relative path is taken
    // as is: callers pass paths inside the export folder.
    virtual bool SaveJPEG(const std::string& path) = 0;
    virtual void Release() = 0;

    virtual int Quality() const = 0;
    virtual void SetQuality(int quality) = 0;  // 0 to 100
    // The error code of the last operation: 0 exactly when it worked.
    virtual int FXError() const = 0;
    // Why the last SaveJPEG could not write its file, as the system said it; number 0
    // when the converter does not know (the build then finds out itself).
    virtual ErrorInfo WriteError() const { return {}; }
};

}  // namespace pagestead
