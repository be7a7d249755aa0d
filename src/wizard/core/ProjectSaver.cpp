#include "wizard/core/ProjectSaver.h"

#include "document/classSite.h"
#include "util/ErrorLog.h"
#include "util/FileHelpers.h"
#include "util/MessageService.h"
#include "util/PathHelpers.h"
#include "util/Texts.h"
#include "wizard/core/PreviousVersion.h"

namespace pagestead {

namespace {

constexpr int TEXT_READ_ONLY = 6;
constexpr int TEXT_LOSSY_SAVE = 8001;
constexpr int TEXT_BACKUP_FAILED = 8002;
constexpr int TEXT_SAVE_FAILED = 8003;

}  // namespace

std::string ProjectSaver::WithProjectExtension(const std::string& path)
{
    // Windows drops the blanks that end a file name; a name here would keep them and the
    // file would not be found by the name the user sees.
    const std::string name = path.substr(0, path.find_last_not_of(' ') + 1);
    return GetFileExtension(name) == "vgx" ? name : name + ".vgx";
}

bool ProjectSaver::Save(const classSite& site, const std::string& path)
{
    using Icon = MessageService::Icon;
    using Buttons = MessageService::Buttons;
    using Answer = MessageService::Answer;

    if (const auto lossy = site.LossyFields(); !lossy.empty()) {
        std::string fields;
        for (const std::string& field : lossy)
            fields += "\r- " + field;
        if (m_messages.Show(LoadText(TEXT_LOSSY_SAVE) + fields, Icon::Warning, Buttons::OkCancel) != Answer::Ok)
            return false;
    }
    if (!ClearReadOnly(path)) {
        m_messages.Show(path + "\r\r" + LoadText(TEXT_READ_ONLY), Icon::Error);
        return false;
    }
    if (std::string error; !KeepPreviousVersion(path, error) &&
                           m_messages.Show(path + "\r\r" + LoadText(TEXT_BACKUP_FAILED) + "\r" + error, Icon::Warning,
                                           Buttons::OkCancel) != Answer::Ok)
        return false;
    if (ErrorInfo error; !site.Save(path, &error)) {
        // The Windows program reported success whatever happened; the project stays modified.
        m_messages.Show(path + "\r\r" + LoadText(TEXT_SAVE_FAILED) + "\r" + error.description, Icon::Error);
        return false;
    }
    return true;
}

}  // namespace pagestead
