#pragma once

#include "wizard/WizardPanel.h"

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace pagestead {

class ColourButton;
class FileChoiceBox;
class NumberBox;
class classObjImage;

// Panel 51, the image object: its picture file with a preview and what the build will do
// with the picture (its original and optimized sizes, the notes on conversion and resizing
// and the JPEG quality they need), the ALT text, the drop shadow and the link. A file chosen
// with "..." or cleared with Backspace or Delete is written into the object at once and
// stays even when the panel is cancelled; the other fields are stored by Commit.
class ImagePanel final : public WizardPanel {
    Q_OBJECT
public:
    explicit ImagePanel(WizardContext& context, QWidget* parent = nullptr);

    void Prepare() override;
    bool Commit() override;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    classObjImage* Image();
    void ChooseFile();
    void ClearFile();
    void EditLink();
    // Shows the picture of path and its information, or nothing when the path is empty,
    // the file does not exist or "Preview" is not ticked. A file that cannot be read as a
    // picture is reported with the warning icon.
    void ShowPreview(const std::string& path);
    void ClearPreview();

    FileChoiceBox* m_file = nullptr;
    QLineEdit* m_description = nullptr;
    QLineEdit* m_link = nullptr;
    QCheckBox* m_shadow = nullptr;
    QLabel* m_shadowLabel = nullptr;
    ColourButton* m_shadowColour = nullptr;
    QCheckBox* m_preview = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_originalLabel = nullptr;
    QLabel* m_originalSize = nullptr;
    QLabel* m_optimizedLabel = nullptr;
    QLabel* m_optimizedSize = nullptr;
    QLabel* m_compressionNote = nullptr;
    QLabel* m_resizeNote = nullptr;
    QLabel* m_levelLabel = nullptr;
    NumberBox* m_level = nullptr;
};

}  // namespace pagestead
