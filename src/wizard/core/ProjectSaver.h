#pragma once

#include <string>

namespace pagestead {

class classSite;
class MessageService;

// Saves the open project into its file as the wizard's Save does, asking and telling the
// user through the message service.
class ProjectSaver {
public:
    explicit ProjectSaver(MessageService& messages) : m_messages(messages) {}

    // The name a chosen project file gets: without the blanks that end it, and with ".vgx"
    // added unless its extension already is "vgx" in any letter case.
    static std::string WithProjectExtension(const std::string& path);

    // Saves site to path; true when the file holds it. In this order, each stopping the save
    // with false:
    // - characters the file cannot store would be saved as "?": text 8001 lists the fields,
    //   OK saves all the same;
    // - a read-only file whose attribute cannot be cleared: path, two carriage returns, text 6;
    // - the file being replaced is kept as path + "~" (PreviousVersion.h); when that fails,
    //   path, text 8002 and the reason ask whether to save without it (OK saves);
    // - a failed save: path, two carriage returns, text 8003, a carriage return and the reason.
    //   The file keeps what it held before.
    bool Save(const classSite& site, const std::string& path);

private:
    MessageService& m_messages;
};

}  // namespace pagestead
