/*
 * Checks the texts built from a BuildReport: a failure becomes message 8, followed by a blank line
 * and the failed path with its reason, and missing source files become message 8015 followed by
 * one line per warning. Control characters in paths are escaped as \xHH, while tabs pass through.
 * A line limit caps the listing: past it, the remaining warnings are counted.
 */
#include "wizard/core/BuildReportText.h"

#include "util/Texts.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

// A warning for a missing file, with error code 53 and its text; the code is shown in parentheses
// after the reason in warning lines.
SourceWarning Missing(const std::string& page, const std::string& object, const std::string& path)
{
    return {page, object, path, {53, "File not found"}};
}

TEST(BuildReportTextTest, AFailureGivesMessage8WithThePathAndTheReasonMadePrintable)
{
    BuildReport report;
    // The ESC byte must come out as the four printable characters \x1B, in upper-case hex, so that
    // the path cannot act on a terminal.
    report.FailedPath = "/home/anna/Site/images/\x1b[2Jcake.jpg";
    report.Failure = {61, "No space left on device"};
    // Unlike a warning line, the failure line ends at the reason text, without its code number.
    EXPECT_EQ(BuildFailureMessage(report),
              LoadText(8) + "\r\r/home/anna/Site/images/\\x1B[2Jcake.jpg: No space left on device");
}

TEST(BuildReportTextTest, AFailureWithoutAPathIsMessage8Alone)
{
    // With no failed path, nothing is added after message 8, not even the separating blank line.
    EXPECT_EQ(BuildFailureMessage(BuildReport{}), LoadText(8));
}

TEST(BuildReportTextTest, NoWarningsSayNothing)
{
    EXPECT_EQ(BuildWarningsMessage(BuildReport{}), "");
}

// With three lines allowed: four warnings are shown whole, five as three lines and a count.
TEST(BuildReportTextTest, WarningsAreListedAndTheRestIsCounted)
{
    BuildReport report;
    // The warning with an empty page is written as "site, Icon" rather than naming a page.
    report.Warnings = {Missing("pg001", "1_00", "/media/a.jpg"), Missing("", "Icon", "/etc/x.ico"),
                       Missing("pg002", "0_00", "/media/c\tmovie.mp4"), Missing("pg003", "0_01", "/media/d.swf")};
    const std::string four = LoadText(8015) + "\r"
                                              "\rpage 'pg001', object '1_00': /media/a.jpg: File not found (53)"
                                              "\rsite, Icon: /etc/x.ico: File not found (53)"
                                              "\rpage 'pg002', object '0_00': /media/c\tmovie.mp4: File not found (53)"
                                              "\rpage 'pg003', object '0_01': /media/d.swf: File not found (53)";
    // Four warnings against a limit of three are all shown: a count is only used when it would
    // stand for two or more lines.
    EXPECT_EQ(BuildWarningsMessage(report, 3), four);

    report.Warnings.push_back(Missing("pg004", "0_02",
                                      "/media/\x07"
                                      "e.jpg"));
    const std::string five = LoadText(8015) + "\r"
                                              "\rpage 'pg001', object '1_00': /media/a.jpg: File not found (53)"
                                              "\rsite, Icon: /etc/x.ico: File not found (53)"
                                              "\rpage 'pg002', object '0_00': /media/c\tmovie.mp4: File not found (53)"
                                              "\r... and 2 more.";
    // Five warnings: the first three are listed, and the last line says the other two are left
    // out.
    EXPECT_EQ(BuildWarningsMessage(report, 3), five);

    report.Warnings.erase(report.Warnings.begin(), report.Warnings.begin() + 4);
    // Leaving only the fifth warning shows that the BEL byte is escaped as \x07.
    EXPECT_EQ(BuildWarningsMessage(report, 3),
              LoadText(8015) + "\r\rpage 'pg004', object '0_02': /media/\\x07e.jpg: File not found (53)");
}

}  // namespace
}  // namespace pagestead
