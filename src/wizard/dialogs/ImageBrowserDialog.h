#pragma once

#include "objects/classObjBrowser.h"
#include "wizard/dialogs/GalleryDialogParts.h"

class QCheckBox;

namespace pagestead {

class ColourButton;
class NumberBox;
class WizardDialogs;

// The "Image browser settings" dialog: the tiles (images per row, outer margin, outer and
// title colours) with a preview of one tile redrawn after every change, and the pop-up
// window of the enlarged pictures (size and colours, enabled only while "Create a link to
// enlarged image:" is ticked). It edits a copy: the caller takes Browser() only when the
// dialog was accepted.
class ImageBrowserDialog final : public SettingsDialog {
    Q_OBJECT
public:
    static constexpr int HELP_TOPIC = 55;

    ImageBrowserDialog(const classObjBrowser& browser, WizardDialogs& dialogs, QWidget* parent = nullptr);

    // The object with the values the fields show.
    const classObjBrowser& Browser() const { return m_browser; }

    void accept() override;

private:
    // Reads the fields into the copy, enables the pop-up fields and redraws the preview.
    void Changed();

    classObjBrowser m_browser;
    NumberBox* m_perRow = nullptr;
    NumberBox* m_margin = nullptr;
    ColourButton* m_outerColour = nullptr;
    ColourButton* m_titleColour = nullptr;
    QCheckBox* m_popUp = nullptr;
    NumberBox* m_popWidth = nullptr;
    NumberBox* m_popHeight = nullptr;
    ColourButton* m_popBackColour = nullptr;
    ColourButton* m_popTextColour = nullptr;
    QWidget* m_preview = nullptr;
};

}  // namespace pagestead
