#pragma once

#include "document/classAspect.h"

#include "wizard/dialogs/DialogFrame.h"

class QButtonGroup;
class QComboBox;
class QLabel;

namespace pagestead {

class LinesBox;

class ColourButton;
class NumberBox;
class WizardDialogs;

// The "Cell aspect" dialog: edits a copy of one object's classAspect - frame, fill, caption
// text with its font, colours and corner - and redraws a small sample after each change.
// Aspect() is meaningful once exec() returned Accepted (Ok, or Enter outside the caption
// box, whose Enter makes a new line); any other way out leaves the caller's aspect alone.
// F1 opens the dialog's help page.
class AspectDialog final : public HelpDialog {
    Q_OBJECT
public:
    static constexpr int HELP_TOPIC = 100;
    // Caption length limit, in stored characters: each line break counts twice (CR LF).
    static constexpr int MAX_TITLE_LENGTH = 1024;

    AspectDialog(const classAspect& aspect, WizardDialogs& dialogs, QWidget* parent = nullptr);

    // The edited copy.
    const classAspect& Aspect() const { return m_aspect; }

    void accept() override;

private:
    QWidget* BorderGroup();
    QWidget* BackgroundGroup();
    QWidget* TitleGroup();
    QWidget* PreviewGroup();
    void ShowValues();
    // Runs on every edit: reads the widgets back into m_aspect, enables each colour button
    // with its "Opaque" option, and repaints the sample.
    void Changed();
    void ChooseFont();

    classAspect m_aspect;
    WizardDialogs& m_dialogs;
    NumberBox* m_borderWidth = nullptr;
    ColourButton* m_borderColour = nullptr;
    QButtonGroup* m_background = nullptr;
    ColourButton* m_backColour = nullptr;
    LinesBox* m_title = nullptr;
    QLabel* m_font = nullptr;
    ColourButton* m_titleForeColour = nullptr;
    QButtonGroup* m_titleBackground = nullptr;
    ColourButton* m_titleBackColour = nullptr;
    QComboBox* m_titleAlign = nullptr;
    QWidget* m_preview = nullptr;
    bool m_filling = false;
};

}  // namespace pagestead
