#pragma once

#include "document/classAspect.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace pagestead {

class ColourButton;
class NumberBox;
class WizardDialogs;

// The "Cell aspect" dialog: the border, the cell background, the caption (its text, font,
// colours, background and corner) of one object's frame, with a preview redrawn after every
// change. It edits a copy: the caller takes Aspect() only when the dialog was accepted
// ("&Ok" or Enter outside the caption box); "&Cancel", Escape or closing discard. F1 asks
// for the dialog's help topic.
class AspectDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int HELP_TOPIC = 100;
    // The caption holds at most this many characters as the project file stores it, each
    // line break counting as the two characters CR LF.
    static constexpr int MAX_TITLE_LENGTH = 1024;

    AspectDialog(const classAspect& aspect, WizardDialogs& dialogs, QWidget* parent = nullptr);

    // The values the fields show.
    const classAspect& Aspect() const { return m_aspect; }

    void accept() override;

signals:
    void HelpRequested(int topic);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* BorderGroup();
    QWidget* BackgroundGroup();
    QWidget* TitleGroup();
    QWidget* PreviewGroup();
    void ShowValues();
    // Reads the fields into the copy, enables the colour buttons of the opaque options and
    // redraws the preview.
    void Changed();
    void ChooseFont();

    classAspect m_aspect;
    WizardDialogs& m_dialogs;
    NumberBox* m_borderWidth = nullptr;
    ColourButton* m_borderColour = nullptr;
    QButtonGroup* m_background = nullptr;
    ColourButton* m_backColour = nullptr;
    QPlainTextEdit* m_title = nullptr;
    QLabel* m_font = nullptr;
    ColourButton* m_titleForeColour = nullptr;
    QButtonGroup* m_titleBackground = nullptr;
    ColourButton* m_titleBackColour = nullptr;
    QComboBox* m_titleAlign = nullptr;
    QWidget* m_preview = nullptr;
    bool m_filling = false;
};

}  // namespace pagestead
