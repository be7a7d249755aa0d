/*
 * Turns a build report into the window's two messages: the failure text, and the warnings list
 * capped at a number of lines.
 */
#include "wizard/core/BuildReportText.h"

#include "util/TextHelpers.h"
#include "util/Texts.h"

namespace pagestead {

std::string BuildFailureMessage(const BuildReport& report)
{
    std::string text = LoadText(8);
    // Without a known reason the message is text 8 alone.
    if (report.Failed())
        text += "\r\r" + PrintableText(report.FailureText(), false);
    return text;
}

std::string BuildWarningsMessage(const BuildReport& report, std::size_t maxLines)
{
    const std::size_t count = report.Warnings.size();
    if (count == 0)
        return {};
    // A list one line too long reads better whole than with "1 more file".
    const std::size_t shown = count <= maxLines + 1 ? count : maxLines;
    // With maxLines 12, 13 warnings are all listed; 14 list 12 and end with a line counting the
    // other 2.
    std::string text = LoadText(8015) + "\r";
    for (std::size_t i = 0; i < shown; ++i)
        text += "\r" + PrintableText(report.Warnings[i].Text(), false);
    if (shown < count)
        text += "\r" + ReplaceText(LoadText(8016), "%1", std::to_string(count - shown));
    return text;
}

}  // namespace pagestead
