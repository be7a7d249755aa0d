#pragma once

#include "wizard/WizardPanel.h"

#include <vector>

namespace pagestead {

// Panels 50 to 56: the pop-up panel of each kind of page object (50 + its kind code: text,
// image, Flash animation, video or sound, table, image browser, slide show), opened from the
// page layout panel for the edited object; each is made by the file that holds it.
WizardPanel* CreateTextPanel(WizardContext& context, QWidget* parent);
WizardPanel* CreateImagePanel(WizardContext& context, QWidget* parent);
WizardPanel* CreateFlashPanel(WizardContext& context, QWidget* parent);
WizardPanel* CreateVideoPanel(WizardContext& context, QWidget* parent);
WizardPanel* CreateTablePanel(WizardContext& context, QWidget* parent);
WizardPanel* CreateImageBrowserPanel(WizardContext& context, QWidget* parent);
WizardPanel* CreateSlideShowPanel(WizardContext& context, QWidget* parent);

// The seven object panels, in kind order; owned by parent.
std::vector<WizardPanel*> CreateObjectPanels(WizardContext& context, QWidget* parent);

}  // namespace pagestead
