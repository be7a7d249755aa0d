#pragma once

#include "wizard/WizardDialogs.h"

#include <QStringList>

namespace pagestead {

// The common dialogs as Qt shows them. The file and folder dialogs open in the folder the
// user last chose something in, or in the home folder before the first choice: never in the
// process's current folder, which is often the program folder. A folder dialog given an
// existing start folder opens there.
class QtWizardDialogs final : public WizardDialogs {
public:
    std::string ShowOpenDialog(QWidget* owner, const std::string& filter, const std::string& title) override;
    std::string ShowSaveDialog(QWidget* owner, const std::string& filter, const std::string& title,
                               const std::string& name) override;
    std::string BrowseForFolder(QWidget* owner, const std::string& title, const std::string& start) override;
    std::int32_t ShowColorDialog(std::int32_t colour, QWidget* owner) override;
    bool ShowFontDialog(QWidget* owner, Font& font) override;
    bool InputNumber(QWidget* owner, const std::string& caption, int& value, int maximum, int minimum) override;
    bool ShowAspectDialog(QWidget* owner, classAspect& aspect) override;
    std::vector<std::string> ShowOpenFiles(QWidget* owner, const std::string& filter,
                                           const std::string& title) override;
    // The object dialogs are defined beside the dialogs they show, in dialogs/.
    bool EditLink(QWidget* owner, const classSite& site, classLink& link, bool enableTip) override;
    bool AskCounter(QWidget* owner, CounterChoice& choice) override;
    bool EditRollOver(QWidget* owner, classRollOver& rollOver) override;
    bool EditImageBrowser(QWidget* owner, classObjBrowser& browser) override;
    bool EditSlideShow(QWidget* owner, classObjSlideShow& slideShow) override;
    bool EditCellOptions(QWidget* owner, std::string& title, std::string& description,
                         bool descriptionEnabled) override;

private:
    QString StartFolder() const;
    // Remembers the folder of a chosen file, or a chosen folder itself.
    void Remember(const QString& folder);

    QString m_lastFolder;
};

// "Project files (*.vgx)|*.vgx" as Qt's name filters ("Project files (*.vgx *.VGX)"): the
// patterns of each pair, separated by ";", in both letter cases, since file names on Linux
// tell cases apart and the Windows dialogs did not.
QStringList QtNameFilters(const std::string& filter);

}  // namespace pagestead
