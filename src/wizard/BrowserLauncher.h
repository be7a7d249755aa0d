#pragma once

#include "publish/TestBuild.h"

#include <string>
#include <utility>

namespace pagestead {

class MessageService;

// Opens pages in the desktop's browser for the window without holding it up.
class BrowserLauncher {
public:
    BrowserLauncher(BrowserOpener open, MessageService& messages) : m_open(std::move(open)), m_messages(messages) {}

    // False with the reason in plain words when no browser could be started; the launcher's
    // own words go to the log.
    bool Launch(const std::string& path, std::string& error);
    // ShellOpen: Launch with the hourglass meanwhile; message 11 when it fails.
    void ShellOpen(const std::string& path);
    // ShowHelp: the help page of a topic (a panel's number, or a dialog's), "help/N.html" in
    // the program folder; a warning naming the page when it is not there.
    void ShowHelp(int topic);

private:
    BrowserOpener m_open;
    MessageService& m_messages;
};

}  // namespace pagestead
