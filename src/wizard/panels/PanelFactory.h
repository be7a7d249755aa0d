#pragma once

#include "publish/TestBuild.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace pagestead {

class WizardContext;
class WizardPanel;
class ModelCatalogue;

// What some panels ask of the main window.
struct PanelCallbacks {
    std::function<bool()> projectOpen;                  // ProjectOpen
    std::function<void()> closeProject;                 // ProjectOpen = false, sections disabled
    std::function<void()> saveData;                     // SaveData(false)
    std::function<void(const std::string&)> shellOpen;  // ShellOpen, message 11 on failure
    BrowserOpener openInBrowser;
    std::function<void(bool)> setBusy;
    const ModelCatalogue* catalogue = nullptr;
};

// Every panel of the wizard, in the order of the panel table.
std::vector<WizardPanel*> CreatePanels(WizardContext& context, const PanelCallbacks& callbacks, QWidget* parent);

}  // namespace pagestead
