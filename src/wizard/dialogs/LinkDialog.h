#pragma once

// frmLink, the "Insert link" dialog: the nine things a link can do, each with its fields, and
// the tool-tip shown over the link.

#include "objects/classLink.h"

#include "wizard/dialogs/DialogFrame.h"

#include <array>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTabWidget;

namespace pagestead {

class LinesBox;

class ColourButton;
class MessageService;
class NumberBox;
class WizardDialogs;
class classSite;

// The dialog works on a copy of the link. "&Ok" checks the fields of the chosen action, says
// what is missing (the dialog stays open) or builds the action's Data and closes; the caller
// then takes Link(). "&Cancel", Escape or closing leave the caller's link as it was. The
// "Options" page (the tool-tip) is there only with enableTip; without it Ok keeps the link's
// tool-tip fields. F1 asks for the dialog's help topic.
class LinkDialog final : public HelpDialog {
    Q_OBJECT
public:
    static constexpr int HELP_TOPIC = 140;
    // The pop-up window's width and height, in pixels.
    static constexpr int MIN_POPUP_WIDTH = 100;
    static constexpr int MAX_POPUP_WIDTH = 1280;
    static constexpr int MIN_POPUP_HEIGHT = 100;
    static constexpr int MAX_POPUP_HEIGHT = 1024;
    static constexpr int DEFAULT_POPUP_SIZE = 500;

    LinkDialog(const classSite& site, const classLink& link, bool enableTip, WizardDialogs& dialogs,
               MessageService& messages, QWidget* parent = nullptr);

    // The link as confirmed; before Ok, the link the dialog was opened on.
    const classLink& Link() const { return m_link; }

    void accept() override;

private:
    QWidget* ActionPage();
    QWidget* OptionsPage();
    QWidget* MakePanel(int action);
    void ShowLink();
    void ChoosePage();
    void ChooseFile();
    void PopUpChanged();
    // The text of the message that tells what is missing for the chosen action; 0 when
    // nothing is.
    int Refusal() const;
    std::string BuildData(int action) const;

    const classSite& m_site;
    classLink m_link;
    bool m_enableTip;
    WizardDialogs& m_dialogs;
    MessageService& m_messages;
    std::vector<std::string> m_slideShowKeys;  // the page key of each slide-show choice
    std::string m_pageKey;                     // the page chosen for action 2

    QTabWidget* m_tabs = nullptr;
    QListWidget* m_actions = nullptr;
    QStackedWidget* m_panels = nullptr;
    // Action 2.
    QLineEdit* m_pagePath = nullptr;
    QButtonGroup* m_pageWindow = nullptr;
    // Action 3.
    QLineEdit* m_file = nullptr;
    QButtonGroup* m_fileWindow = nullptr;
    NumberBox* m_popUpWidth = nullptr;
    NumberBox* m_popUpHeight = nullptr;
    QCheckBox* m_scrollBars = nullptr;
    std::array<QWidget*, 2> m_sizeLabels{};
    // Action 4.
    QLineEdit* m_url = nullptr;
    QButtonGroup* m_urlWindow = nullptr;
    // Action 5.
    QLineEdit* m_email = nullptr;
    // Action 7.
    QLineEdit* m_favouriteUrl = nullptr;
    QLineEdit* m_favouriteTitle = nullptr;
    // Action 8.
    QLineEdit* m_alert = nullptr;
    // Action 9.
    QComboBox* m_slideShow = nullptr;
    // The tool-tip.
    LinesBox* m_description = nullptr;
    ColourButton* m_backColour = nullptr;
    ColourButton* m_textColour = nullptr;
    ColourButton* m_borderColour = nullptr;
    QCheckBox* m_fade = nullptr;
    QComboBox* m_textSize = nullptr;
};

}  // namespace pagestead
