/*
 * Checks how a project's upload fields become upload settings and transfer options: the blanks
 * around them are trimmed, a typed password is preferred over the saved one, and the saved
 * password is given only when its flag is set. The CA file and the timeouts also reach the
 * options. A project with padded fields is run through UploadSettingsOf, SavedPassword and
 * TransferOptionsOf, and the results are compared field by field.
 */
#include "publish/SiteUpload.h"

#include "document/classSite.h"

#include <gtest/gtest.h>

#include <string>

namespace pagestead {
namespace {

// A project whose fields carry blanks at both ends, as a user may type them.
classSite BlankedSite(bool savePassword)
{
    classSite site;
    site.FTPAddress = "  ftp.example.org ";
    site.FTPLogin = " alice  ";
    site.FTPPassword = " s3cret ";
    site.FTPSavePassword = savePassword;
    site.FTPFolder = " /www/site ";
    site.SetExportFolder("/tmp/export dir ");
    return site;
}

TEST(SiteUploadTest, SettingsAreTheProjectsFieldsTrimmed)
{
    const classSite site = BlankedSite(true);
    const UploadSettings settings = UploadSettingsOf(site, " typed pw ");
    EXPECT_EQ(settings.address, "ftp.example.org");
    EXPECT_EQ(settings.login, "alice");
    EXPECT_EQ(settings.folder, "/www/site");
    // The typed password wins over the saved one; blanks inside it stay.
    EXPECT_EQ(settings.password, "typed pw");
    // Compared with ExportFolder() rather than a literal, so the settings must carry whatever
    // SetExportFolder made of the padded path.
    EXPECT_EQ(settings.exportFolder, site.ExportFolder());
}

TEST(SiteUploadTest, SavedPasswordOnlyWithItsFlag)
{
    EXPECT_EQ(SavedPassword(BlankedSite(true)), "s3cret");
    // Without the flag nothing is offered, even though the field still holds a password.
    EXPECT_EQ(SavedPassword(BlankedSite(false)), "");
}

TEST(SiteUploadTest, TransferOptionsCarryTheSettingsAndTheCertificates)
{
    UploadSettings settings;
    settings.address = "ftps://host.example";
    settings.login = "bob";
    settings.password = "pw";
    settings.folder = "ignored by the transfer";
    const CurlTransferOptions options = TransferOptionsOf(settings, "/etc/ca.pem");
    EXPECT_EQ(options.address, "ftps://host.example");
    EXPECT_EQ(options.login, "bob");
    EXPECT_EQ(options.password, "pw");
    EXPECT_EQ(options.caFile, "/etc/ca.pem");
    // Without a second argument the CA file stays empty.
    EXPECT_EQ(TransferOptionsOf(settings).caFile, "");
    // The timeouts keep their defaults.
    EXPECT_EQ(options.connectSeconds, CurlTransferOptions{}.connectSeconds);
    EXPECT_EQ(options.silenceSeconds, CurlTransferOptions{}.silenceSeconds);
}

}  // namespace
}  // namespace pagestead
