/*
 * Builds the wizard's panel list in one place. Each fixed panel is constructed with the shared
 * context and the parent widget, and the panels that talk to the main window get the matching
 * parts of PanelCallbacks. The panels that CreateObjectPanels returns come last.
 */
#include "wizard/panels/PanelFactory.h"

#include "wizard/panels/GeneralPanel.h"
#include "wizard/panels/MenuTypePanel.h"
#include "wizard/panels/ObjectPanels.h"
#include "wizard/panels/PagePanel.h"
#include "wizard/panels/ProjectPanel.h"
#include "wizard/panels/SimplePanels.h"
#include "wizard/panels/SiteMapPanel.h"
#include "wizard/panels/TemplatePanel.h"
#include "wizard/panels/UploadPanel.h"
#include "wizard/settings/CustomTemplatePanel.h"
#include "wizard/settings/LinkSettingsPanel.h"
#include "wizard/settings/MenuSettingsPanel.h"
#include "wizard/settings/TransitionPanel.h"

#include <filesystem>

namespace pagestead {

std::vector<WizardPanel*> CreatePanels(WizardContext& context, const PanelCallbacks& callbacks, QWidget* parent)
{
    // A panel's place in this vector need not match the number it passes to WizardPanel:
    // SiteMapPanel passes 5 but sits at index 6, and ExportPanel passes 8 but sits at index 9.
    // TemplatePanel dereferences callbacks.catalogue, so that pointer must be set before this is
    // called.
    std::vector<WizardPanel*> panels{
        new WelcomePanel(context, parent),
        new ProjectPanel(context, callbacks, parent),
        new GeneralPanel(context, parent),
        new MenuTypePanel(context, parent),
        new TemplatePanel(context, *callbacks.catalogue, parent),
        new CustomTemplatePanel(context, parent),
        new SiteMapPanel(context, parent),
        new PagePanel(context, callbacks.setBusy, parent),
        new AdvancedPanel(context, parent),
        new ExportPanel(context, parent),
        new SavePanel(context, callbacks, parent),
        new UploadPanel(context, parent),
        new TransitionPanel(context, callbacks.openInBrowser, std::filesystem::temp_directory_path(), parent),
        new MenuSettingsPanel(context, parent),
        new LinkSettingsPanel(context, parent),
    };
    // The object panels are appended after every fixed panel, in the order CreateObjectPanels
    // gives them.
    for (WizardPanel* panel : CreateObjectPanels(context, parent))
        panels.push_back(panel);
    return panels;
}

}  // namespace pagestead
