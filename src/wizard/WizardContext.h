#pragma once

#include <memory>
#include <string>

namespace pagestead {

class classSite;
class classPage;
class MessageService;
class WizardDialogs;

// What a panel works with: the open project document (replaced when panel 1 creates or
// loads a project, so panels read it anew in every Prepare), the page worked on, and the
// services through which it asks the user. Owned by the main window.
class WizardContext {
public:
    WizardContext(MessageService& messages, WizardDialogs& dialogs);
    ~WizardContext();

    classSite& Site() { return *m_site; }
    // moSite: a new document replaces the old one; CurrentPage goes back to its home page.
    void SetSite(std::unique_ptr<classSite> site);
    bool HasSite() const { return m_site != nullptr; }

    // The page worked on in panel 7 and its pop-ups; never null while a site is open.
    classPage& CurrentPage() { return *m_currentPage; }
    void SetCurrentPage(classPage& page) { m_currentPage = &page; }

    MessageService& Messages() { return m_messages; }
    WizardDialogs& Dialogs() { return m_dialogs; }

private:
    MessageService& m_messages;
    WizardDialogs& m_dialogs;
    std::unique_ptr<classSite> m_site;
    classPage* m_currentPage = nullptr;
};

}  // namespace pagestead
