#pragma once

#include "objects/classObjSlideShow.h"
#include "wizard/dialogs/GalleryDialogParts.h"

#include <QStringList>

class QCheckBox;
class QComboBox;

namespace pagestead {

class ColourButton;
class NumberBox;
class WizardDialogs;

// The captions of the 49 transitions, in Effect order (Effect 0 is the first).
const QStringList& SlideShowEffectCaptions();

// The "Slide Show settings" dialog: frame, size, transition, delay and the two options, with
// a preview of the frame redrawn after every change. "Enable fullscreen" is disabled while
// "Hide control buttons and auto play" is ticked (its value is kept). It edits a copy: the
// caller takes SlideShow() only when the dialog was accepted.
class SlideShowDialog final : public SettingsDialog {
    Q_OBJECT
public:
    static constexpr int HELP_TOPIC = 56;

    SlideShowDialog(const classObjSlideShow& slideShow, WizardDialogs& dialogs, QWidget* parent = nullptr);

    const classObjSlideShow& SlideShow() const { return m_slideShow; }

    void accept() override;

private:
    void Changed();

    classObjSlideShow m_slideShow;
    NumberBox* m_margin = nullptr;
    ColourButton* m_outerColour = nullptr;
    ColourButton* m_innerColour = nullptr;
    NumberBox* m_width = nullptr;
    NumberBox* m_height = nullptr;
    QComboBox* m_effect = nullptr;
    NumberBox* m_delay = nullptr;
    QCheckBox* m_fullScreen = nullptr;
    QCheckBox* m_autoStart = nullptr;
    QWidget* m_preview = nullptr;
};

}  // namespace pagestead
