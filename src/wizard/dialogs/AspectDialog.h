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

// The "Cell aspect" dialog, where the user sets how one object's cell looks: its border,
// its colour and its caption with the caption's font, colours and place, and sees the result
// at once in a small drawing. The dialog works on its own copy; callers read Aspect() only
// after the user confirmed ("&Ok", or Enter anywhere but in the caption box). "&Cancel",
// Escape and the close button throw the copy away. F1 asks for the dialog's help page.
class AspectDialog final : public HelpDialog {
    Q_OBJECT
public:
    static constexpr int HELP_TOPIC = 100;
    // The longest caption, counted as the project file saves it (a line break is CR LF, two
    // characters).
    static constexpr int MAX_TITLE_LENGTH = 1024;

    AspectDialog(const classAspect& aspect, WizardDialogs& dialogs, QWidget* parent = nullptr);

    // The values the fields show.
    const classAspect& Aspect() const { return m_aspect; }

    void accept() override;

private:
    QWidget* BorderGroup();
    QWidget* BackgroundGroup();
    QWidget* TitleGroup();
    QWidget* PreviewGroup();
    void ShowValues();
    // After any field changed: copies the fields into m_aspect, lets a colour be chosen only
    // where "Opaque" is checked, and draws the preview again.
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
