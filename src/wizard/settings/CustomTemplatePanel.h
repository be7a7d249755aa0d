#pragma once

#include "wizard/WizardPanel.h"

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace pagestead {

class ColourButton;
class NumberBox;
class PageSchematic;
class VaButton;

// Panel 14, the custom template: a drawing of the page's six frames (0 background, 1 top
// bar, 2 vertical menu, 3 horizontal menu, 4 page contents, 5 bottom bar) and the fields of
// the frame chosen on it, edited in the site's custom-template record. Frames 2 and 3 share
// the menu fields; only the one of the site's menu type is drawn. Clicking another frame
// first stores the fields of the current one; Commit stores the current frame.
class CustomTemplatePanel : public WizardPanel {
    Q_OBJECT
public:
    explicit CustomTemplatePanel(WizardContext& context, QWidget* parent = nullptr);

    // The current frame becomes 1 (the top bar), nothing is highlighted, and its fields
    // are shown.
    void Prepare() override;
    bool Commit() override;

    // The frame whose fields are shown; PageSchematic::NO_FRAME after a click outside the
    // drawing's frames.
    int CurrentFrame() const { return m_currentFrame; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectFrame(int frame);
    void ShowFrame();
    void StoreFrame();
    void ChooseType(int type);
    void BrowseImage();
    void ChooseFont();
    bool VerticalMenu();

    int m_currentFrame = 1;
    PageSchematic* m_schematic = nullptr;
    QLabel* m_frameName = nullptr;
    QWidget* m_fields = nullptr;
    QFormLayout* m_form = nullptr;
    VaButton* m_imageOption = nullptr;
    VaButton* m_colourOption = nullptr;
    QLineEdit* m_image = nullptr;
    VaButton* m_browseImage = nullptr;
    ColourButton* m_colour = nullptr;
    QLineEdit* m_width = nullptr;
    NumberBox* m_height = nullptr;
    QLineEdit* m_fontName = nullptr;
    VaButton* m_browseFont = nullptr;
    ColourButton* m_fontColour = nullptr;
    QCheckBox* m_shadow = nullptr;
    ColourButton* m_shadowColour = nullptr;
    QLabel* m_note = nullptr;
};

}  // namespace pagestead
