#pragma once

#include "publish/CurlTransfer.h"
#include "publish/FtpUpload.h"

#include <string>

namespace pagestead {

class classSite;

// The password the project holds for the upload: FTPPassword trimmed when FTPSavePassword is
// set, else empty (a password left over in the file without the flag is not used).
std::string SavedPassword(const classSite& site);

// The upload of the project: FTPAddress, FTPLogin and FTPFolder trimmed, the export folder,
// and password (typed by the user or SavedPassword) trimmed.
UploadSettings UploadSettingsOf(const classSite& site, const std::string& password);

// The libcurl transfer's options for these settings; caFile as CurlTransferOptions takes it.
CurlTransferOptions TransferOptionsOf(const UploadSettings& settings, const std::string& caFile = {});

}  // namespace pagestead
