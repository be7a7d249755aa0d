/*
 * Holds the tools and state a build shares: the measurer, the converter, the message service, one
 * output folder and the build report. BeginBuild and EndBuild bracket a full build, and during it
 * Output gives the folder BeginBuild made. Outside a build, Output makes a folder for the site's
 * export folder, or reuses the one it has. Failures and warnings gather in the report: only the
 * first failure is kept, and a warning is never added twice.
 */
#include "objects/frmClass.h"

#include "document/classSite.h"
#include "util/PathHelpers.h"
#include "util/TextHelpers.h"

#include <algorithm>
#include <cmath>

namespace pagestead {

frmClass::frmClass(TextMeasurer& measurer, PictureConverter& converter, MessageService& messages)
    : m_measurer(measurer), m_converter(converter), m_messages(messages)
{
    // Every JPEG this helper saves uses quality 70 unless the converter's quality is set again.
    m_converter.SetQuality(70);
}

int frmClass::GetTextHeight(std::string& sText, int iWidth, int iMaxHeight)
{
    // A blank text is 0 high and is left unchanged.
    if (Trim(sText).empty())
        return 0;
    const int lineHeight = static_cast<int>(std::nearbyint(m_measurer.LineHeightTwips(Font) / 15.0));
    const int lines = m_measurer.WrapPlainText(sText, Font, iWidth * 15);
    int height = lines * lineHeight;
    // With 5 lines, lineHeight 12 and iMaxHeight 40, kept counts down from 4 to 3 (36 ≤ 40),
    // giving a height of 36. The lineHeight > 0 test keeps the loop from running on a zero height.
    if (iMaxHeight > 0 && height > iMaxHeight && lineHeight > 0) {
        int kept = lines - 1;
        while (kept > 0 && kept * lineHeight > iMaxHeight)
            --kept;
        height = kept * lineHeight;
        // The first kept lines, each with its CR LF; the last CR LF and three more
        // characters make room for "...".
        std::string cut;
        std::size_t start = 0;
        for (int i = 0; i < kept; ++i) {
            // When sText has fewer CR LF than kept, its last piece ends the loop.
            const auto end = sText.find("\r\n", start);
            cut += sText.substr(start, end == std::string::npos ? std::string::npos : end - start);
            cut += "\r\n";
            if (end == std::string::npos)
                break;
            start = end + 2;
        }
        // A cut shorter than five characters becomes empty, and the result is just "...".
        cut.resize(cut.size() >= 5 ? cut.size() - 5 : 0);
        sText = cut + "...";
    }
    return height;
}

OutputFolder& frmClass::BeginBuild(const std::string& folder)
{
    // The report is emptied and a new folder replaces any kept one, so no build writes through an
    // earlier build's folder.
    m_report = {};
    m_output = std::make_unique<OutputFolder>(folder, m_messages);
    m_building = true;
    return *m_output;
}

void frmClass::EndBuild()
{
    // The folder's write failure is recorded only when nothing failed before, so the report keeps
    // the first failure.
    if (m_output && m_output->Failed() && !m_report.Failed())
        ReportFailure(m_output->FailedPath(), m_output->Failure());
    m_output.reset();
    m_building = false;
}

OutputFolder& frmClass::Output(const classSite& site)
{
    // Outside a build, the folder is remade when there is none or its root differs from the
    // normalized export folder. During a build, the folder from BeginBuild is kept whatever site
    // is passed.
    if (!m_output || (!m_building && m_output->Root() != NormalizeFolder(site.ExportFolder(), true)))
        m_output = std::make_unique<OutputFolder>(site.ExportFolder(), m_messages);
    return *m_output;
}

void frmClass::ReportFailure(const std::string& path, const ErrorInfo& error)
{
    // Later failures are dropped; the first one stays.
    if (m_report.Failed())
        return;
    m_report.FailedPath = path;
    m_report.Failure = error;
}

bool frmClass::CheckSource(const std::string& path, SourceKind kind, const std::string& page, const std::string& object,
                           ErrorInfo& error)
{
    if (CheckSourceFile(path, kind, error))
        return true;
    Warn(page, object, path, error);
    return false;
}

void frmClass::Warn(const std::string& page, const std::string& object, const std::string& path, const ErrorInfo& error)
{
    SourceWarning warning{page, object, path, error};
    // Warnings are compared whole, so the same page, object, path and error appear once.
    if (std::find(m_report.Warnings.begin(), m_report.Warnings.end(), warning) == m_report.Warnings.end())
        m_report.Warnings.push_back(std::move(warning));
}

bool frmClass::SaveJPEG(const classSite& site, const SitePath& file)
{
    OutputFolder& output = Output(site);
    const std::string temporary = output.TemporaryPath(file);
    // An empty temporary path means the converter is never asked to save.
    if (temporary.empty())
        return false;
    const bool saved = m_converter.SaveJPEG(temporary);
    // Commit receives whether the converter wrote the file and, if not, its error; its result is
    // the result of the save.
    return output.Commit(file, saved, saved ? ErrorInfo{} : m_converter.WriteError());
}

int frmClass::SaveErrorCode() const
{
    // An FXError of 0 means the converter reported nothing, so the failure lies in writing or
    // placing the file.
    return m_converter.FXError() != 0 ? m_converter.FXError() : PictureConverter::ERROR_CANNOT_WRITE;
}

}  // namespace pagestead
