#include "wizard/WizardContext.h"

#include "document/classSite.h"

namespace pagestead {

WizardContext::WizardContext(MessageService& messages, WizardDialogs& dialogs)
    : m_messages(messages), m_dialogs(dialogs)
{
}

WizardContext::~WizardContext() = default;

void WizardContext::SetSite(std::unique_ptr<classSite> site)
{
    m_site = std::move(site);
    m_currentPage = m_site ? &m_site->HomePage : nullptr;
}

}  // namespace pagestead
