/*
 * Builds the context around the two services and swaps in the document and the clipboard object,
 * both of which it owns.
 */
#include "wizard/WizardContext.h"

#include "document/classSite.h"
#include "objects/PageObject.h"

namespace pagestead {

WizardContext::WizardContext(MessageService& messages, WizardDialogs& dialogs)
    : m_messages(messages), m_dialogs(dialogs)
{
}

WizardContext::~WizardContext() = default;

void WizardContext::SetSite(std::unique_ptr<classSite> site)
{
    m_site = std::move(site);
    ++m_siteNumber;
    // Everything tied to the old document goes with it: the current page, the edited object and
    // the site map's contents.
    m_currentPage = m_site ? &m_site->HomePage : nullptr;
    m_editedObject = nullptr;
    m_siteMap->Clear();
}

void WizardContext::SetObjectClipboard(std::unique_ptr<PageObject> object)
{
    m_objectClipboard = std::move(object);
}

}  // namespace pagestead
