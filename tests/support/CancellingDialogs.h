#pragma once

#include "wizard/WizardDialogs.h"

namespace pagestead::test {

// The wizard's dialogs as a user who cancels every one of them: the base of the tests' fakes,
// which answer only the dialogs their tests are about.
class CancellingDialogs : public WizardDialogs {
public:
    std::string ShowOpenDialog(QWidget*, const std::string&, const std::string&) override { return {}; }
    std::vector<std::string> ShowOpenFiles(QWidget*, const std::string&, const std::string&) override { return {}; }
    std::string ShowSaveDialog(QWidget*, const std::string&, const std::string&, const std::string&) override
    {
        return {};
    }
    std::string BrowseForFolder(QWidget*, const std::string&, const std::string&) override { return {}; }
    std::int32_t ShowColorDialog(std::int32_t, QWidget*) override { return -1; }
    bool ShowFontDialog(QWidget*, Font&) override { return false; }
    bool InputNumber(QWidget*, const std::string&, int&, int, int) override { return false; }
    bool ShowAspectDialog(QWidget*, classAspect&) override { return false; }
    bool EditLink(QWidget*, const classSite&, classLink&, bool) override { return false; }
    bool AskCounter(QWidget*, CounterChoice&) override { return false; }
    bool EditRollOver(QWidget*, classRollOver&) override { return false; }
    bool EditImageBrowser(QWidget*, classObjBrowser&) override { return false; }
    bool EditSlideShow(QWidget*, classObjSlideShow&) override { return false; }
    bool EditCellOptions(QWidget*, std::string&, std::string&, bool) override { return false; }
};

}  // namespace pagestead::test
