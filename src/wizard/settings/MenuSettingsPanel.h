#pragma once

#include "wizard/WizardPanel.h"

class QCheckBox;
class QLineEdit;

namespace pagestead {

class ColourButton;
struct Font;
class MenuPreview;
class NumberBox;
class VaButton;

// Panel 80, the menu settings of the site (its classMenu record), with a live preview. The
// fields can be changed only while "Enable custom settings" is ticked. An unticked
// "Backg. color:" stores -1 (no background); a stored -1 shows unticked with white.
class MenuSettingsPanel : public WizardPanel {
    Q_OBJECT
public:
    explicit MenuSettingsPanel(WizardContext& context, QWidget* parent = nullptr);

    void Prepare() override;
    bool Commit() override;

private:
    void ChooseFont();
    // Draws the fields into the preview, with the font being edited or with the given one.
    void ShowPreview();
    void ShowPreviewWithFont(const Font& font);

    QCheckBox* m_custom = nullptr;
    QWidget* m_group = nullptr;
    NumberBox* m_width = nullptr;
    NumberBox* m_borderWidth = nullptr;
    ColourButton* m_borderColour = nullptr;
    QCheckBox* m_back = nullptr;
    ColourButton* m_backColour = nullptr;
    ColourButton* m_backOverColour = nullptr;
    ColourButton* m_fontColour = nullptr;
    ColourButton* m_fontOverColour = nullptr;
    QLineEdit* m_fontName = nullptr;
    VaButton* m_browseFont = nullptr;
    NumberBox* m_alpha = nullptr;
    MenuPreview* m_preview = nullptr;
};

}  // namespace pagestead
