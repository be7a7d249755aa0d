#pragma once

#include "wizard/WizardDialogs.h"

#include <QStringList>

namespace pagestead {

// The common dialogs as Qt shows them.
class QtWizardDialogs final : public WizardDialogs {
public:
    std::string ShowOpenDialog(QWidget* owner, const std::string& filter, const std::string& title) override;
    std::string ShowSaveDialog(QWidget* owner, const std::string& filter, const std::string& title,
                               const std::string& name) override;
    std::string BrowseForFolder(QWidget* owner, const std::string& title, const std::string& start) override;
    std::int32_t ShowColorDialog(std::int32_t colour, QWidget* owner) override;
    bool ShowFontDialog(QWidget* owner, Font& font) override;
};

// "Project files (*.vgx)|*.vgx" as Qt's name filters ("Project files (*.vgx *.VGX)"): the
// patterns of each pair, separated by ";", in both letter cases, since file names on Linux
// tell cases apart and the Windows dialogs did not.
QStringList QtNameFilters(const std::string& filter);

}  // namespace pagestead
