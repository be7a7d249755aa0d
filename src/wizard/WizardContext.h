#pragma once

#include "wizard/core/SiteMap.h"

#include <memory>
#include <string>

namespace pagestead {

class classSite;
class classPage;
class PageObject;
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
    // Counts the documents set so far: it differs whenever the document was replaced.
    int SiteNumber() const { return m_siteNumber; }

    // The page worked on in panel 7 and its pop-ups; never null while a site is open.
    classPage& CurrentPage() { return *m_currentPage; }
    void SetCurrentPage(classPage& page) { m_currentPage = &page; }

    // The object the open object panel edits; null when no object panel is open.
    PageObject* EditedObject() const { return m_editedObject; }
    void SetEditedObject(PageObject* object) { m_editedObject = object; }

    // The object last copied or cut on panel 7: kept for the whole run, so that it can be
    // pasted into any page of any project; null before the first copy.
    PageObject* ObjectClipboard() const { return m_objectClipboard.get(); }
    void SetObjectClipboard(std::unique_ptr<PageObject> object);

    // The site map as panel 5 edits it: it lives as long as the project (emptied when a
    // project is created or loaded) and is filled when panel 5 is first shown. Widgets that
    // may still report an edit while the window is being destroyed check it through the
    // handle, which expires with the context.
    SiteMap& SiteMapTree() { return *m_siteMap; }
    std::weak_ptr<SiteMap> SiteMapTreeHandle() const { return m_siteMap; }

    MessageService& Messages() { return m_messages; }
    WizardDialogs& Dialogs() { return m_dialogs; }

private:
    MessageService& m_messages;
    WizardDialogs& m_dialogs;
    std::unique_ptr<classSite> m_site;
    int m_siteNumber = 0;
    classPage* m_currentPage = nullptr;
    PageObject* m_editedObject = nullptr;
    std::unique_ptr<PageObject> m_objectClipboard;
    std::shared_ptr<SiteMap> m_siteMap = std::make_shared<SiteMap>();
};

}  // namespace pagestead
