#pragma once

#include "document/Font.h"
#include "objects/Dialogs.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QWidget;

namespace pagestead {

class classAspect;
class classObjBrowser;
class classObjSlideShow;
class classSite;
struct classRollOver;

// The common dialogs the wizard asks the user through. The program shows Qt's dialogs; tests
// answer through a fake, so every path that asks for a file, a colour or a font runs without
// a window. Filters are written as the description's pairs joined by "|":
// "Project files (*.vgx)|*.vgx|All files (*.*)|*.*".
class WizardDialogs {
public:
    virtual ~WizardDialogs() = default;

    // The chosen existing file, or "" when cancelled.
    virtual std::string ShowOpenDialog(QWidget* owner, const std::string& filter, const std::string& title) = 0;
    // Several existing files chosen at once (in the order the dialog gives them), or none
    // when cancelled.
    virtual std::vector<std::string> ShowOpenFiles(QWidget* owner, const std::string& filter,
                                                   const std::string& title) = 0;
    // The chosen file name (asks before overwriting), or "" when cancelled. name is proposed.
    virtual std::string ShowSaveDialog(QWidget* owner, const std::string& filter, const std::string& title,
                                       const std::string& name) = 0;
    // The chosen folder, or "" when cancelled.
    virtual std::string BrowseForFolder(QWidget* owner, const std::string& title, const std::string& start) = 0;
    // The chosen colour (0x00BBGGRR), or -1 when cancelled. The custom colours the user
    // edits stay in CustomColours().
    virtual std::int32_t ShowColorDialog(std::int32_t colour, QWidget* owner) = 0;
    // True and the chosen name, size, bold and italic copied into font when confirmed.
    virtual bool ShowFontDialog(QWidget* owner, Font& font) = 0;

    // The number dialog (InputNumber): caption over a number field limited to minimum ..
    // maximum, starting at value. True and the confirmed number, clamped into the bounds,
    // in value; false and value unchanged when cancelled.
    virtual bool InputNumber(QWidget* owner, const std::string& caption, int& value, int maximum, int minimum) = 0;
    // The "Cell aspect" dialog over owner, filled from aspect. True and the new values stored
    // in aspect when confirmed; false and aspect unchanged otherwise.
    virtual bool ShowAspectDialog(QWidget* owner, classAspect& aspect) = 0;

    // The dialogs of the page objects. Each works on what it is given and changes it only
    // when the user confirms (the answer is then true).
    // The link dialog, for a link on a page of site; its Options page only with enableTip.
    virtual bool EditLink(QWidget* owner, const classSite& site, classLink& link, bool enableTip) = 0;
    // The hit-counter dialog: the answers in choice.
    virtual bool AskCounter(QWidget* owner, CounterChoice& choice) = 0;
    // The scrolling-text settings of a text object.
    virtual bool EditRollOver(QWidget* owner, classRollOver& rollOver) = 0;
    // The settings of an image browser and of a slide show.
    virtual bool EditImageBrowser(QWidget* owner, classObjBrowser& browser) = 0;
    virtual bool EditSlideShow(QWidget* owner, classObjSlideShow& slideShow) = 0;
    // The options of one picture of an image browser: its title and, with
    // descriptionEnabled, its description.
    virtual bool EditCellOptions(QWidget* owner, std::string& title, std::string& description,
                                 bool descriptionEnabled) = 0;

    // The sixteen custom colours of the colour dialog, read at start and saved at exit.
    std::array<std::int32_t, 16>& CustomColours() { return m_customColours; }

private:
    std::array<std::int32_t, 16> m_customColours{};
};

// The objects ask for their link and counter dialogs through these interfaces; in the wizard
// the dialog service answers them, over the given window and site.
class WizardLinkEditor final : public LinkEditor {
public:
    WizardLinkEditor(WizardDialogs& dialogs, QWidget* owner, const classSite& site)
        : m_dialogs(dialogs), m_owner(owner), m_site(site)
    {
    }
    bool EditLink(classLink& link, bool bEnableTip) override
    {
        return m_dialogs.EditLink(m_owner, m_site, link, bEnableTip);
    }

private:
    WizardDialogs& m_dialogs;
    QWidget* m_owner;
    const classSite& m_site;
};

class WizardCounterDialog final : public CounterDialog {
public:
    WizardCounterDialog(WizardDialogs& dialogs, QWidget* owner) : m_dialogs(dialogs), m_owner(owner) {}
    bool AskCounter(CounterChoice& choice) override { return m_dialogs.AskCounter(m_owner, choice); }

private:
    WizardDialogs& m_dialogs;
    QWidget* m_owner;
};

}  // namespace pagestead
