/*
 * Builds the upload settings from the project's fields and then the libcurl options from those
 * settings. The address, login, folder and password are trimmed, so surrounding spaces never reach
 * the server.
 */
#include "publish/SiteUpload.h"

#include "document/classSite.h"
#include "util/TextHelpers.h"

namespace pagestead {

std::string SavedPassword(const classSite& site)
{
    return site.FTPSavePassword ? Trim(site.FTPPassword) : std::string();
}

UploadSettings UploadSettingsOf(const classSite& site, const std::string& password)
{
    UploadSettings settings;
    settings.address = Trim(site.FTPAddress);
    settings.login = Trim(site.FTPLogin);
    settings.folder = Trim(site.FTPFolder);
    settings.password = Trim(password);
    // The export folder is taken as ExportFolder() gives it, without trimming.
    settings.exportFolder = site.ExportFolder();
    return settings;
}

CurlTransferOptions TransferOptionsOf(const UploadSettings& settings, const std::string& caFile)
{
    CurlTransferOptions options;
    options.address = settings.address;
    options.login = settings.login;
    options.password = settings.password;
    // The timeouts keep the CurlTransferOptions defaults of 15 and 20 seconds, and knownHostsFile
    // stays empty.
    options.caFile = caFile;
    return options;
}

}  // namespace pagestead
