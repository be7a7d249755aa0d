#pragma once

#include "document/Font.h"
#include "objects/BuildReport.h"
#include "objects/BuildServices.h"
#include "util/MessageService.h"
#include "util/OutputFolder.h"
#include "util/SourceFile.h"

#include <memory>
#include <string>

namespace pagestead {

class classSite;

// The objects' toolbox during a build: the text measurer and the picture converter of the
// platform, the message service, and the font that GetTextHeight measures with. One
// helper serves every object of a document; its converter keeps its JPEG quality.
class frmClass {
public:
    frmClass(TextMeasurer& measurer, PictureConverter& converter, MessageService& messages);

    TextMeasurer& Measurer() { return m_measurer; }
    PictureConverter& Converter() { return m_converter; }
    MessageService& Messages() { return m_messages; }

    // The font GetTextHeight measures with; callers set it first.
    pagestead::Font Font = pagestead::Font::Make("Arial", 8);

    // Measures a plain text wrapped at iWidth pixels: the height in pixels is the number
    // of lines times the height of "X" in the font (rounded half to even). sText gets
    // CR CR LF at every wrap point. When iMaxHeight > 0 and the text is higher, it is cut
    // to the lines that fit and ends with "...".
    int GetTextHeight(std::string& sText, int iWidth, int iMaxHeight);

    // A build. Build_All begins one for its output folder: the report is emptied and
    // every object writes through that folder until EndBuild, which keeps the folder's
    // failure in the report. An object built on its own writes through a folder made for
    // the site's export folder, kept while that folder stays the same.
    OutputFolder& BeginBuild(const std::string& folder);
    void EndBuild();
    OutputFolder& Output(const classSite& site);

    // The last build's failure and warnings, for the front end to show once Build_All
    // has returned.
    const BuildReport& LastBuild() const { return m_report; }
    // A failure of the build that is not a write (the folder or the template).
    void ReportFailure(const std::string& path, const ErrorInfo& error);

    // Checks a file of the user's before the build copies or converts it (see
    // CheckSourceFile). A missing or refused file becomes a warning naming page, object
    // and path, and gives false with error saying why.
    bool CheckSource(const std::string& path, SourceKind kind, const std::string& page, const std::string& object,
                     ErrorInfo& error);
    // Adds a warning about a file that was checked but could not be used (a picture that
    // does not load); a warning already there is not repeated.
    void Warn(const std::string& page, const std::string& object, const std::string& path, const ErrorInfo& error);

    // Saves the converter's picture as the JPEG file of the site's output folder, through
    // a temporary file; a picture that cannot be written is a failure of the build.
    bool SaveJPEG(const classSite& site, const SitePath& file);
    // The error code of a SaveJPEG that failed: the converter's, or ERROR_CANNOT_WRITE when
    // the converter was not asked (the file's folder could not be made) or its file could
    // not be put in place.
    int SaveErrorCode() const;

private:
    TextMeasurer& m_measurer;
    PictureConverter& m_converter;
    MessageService& m_messages;
    std::unique_ptr<OutputFolder> m_output;
    bool m_building = false;
    BuildReport m_report;
};

}  // namespace pagestead
