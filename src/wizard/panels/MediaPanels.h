#pragma once

#include "wizard/WizardPanel.h"

#include <memory>
#include <string>

class QCheckBox;
class QLabel;

namespace pagestead {

class FileChoiceBox;
class NumberBox;
class PageObject;
class VideoPreview;
class classObjFlash;
class classObjVideo;

// The size fields of the Flash and video panels: the width, 1 to the object's width in its
// cell, with the label "(max W pixel)" beside it, and the height, 1 to 800. A value typed
// outside the range is clamped when the box is left.
class MediaSizeFields final {
public:
    MediaSizeFields(QWidget* parent, QLayout* into);

    // Fills the boxes from the stored size, shrunk to the object's width W keeping its
    // proportions (the height's fraction cut off) when it is wider.
    void Show(int width, int height, int objectWidth);
    // The boxes' values after taking what is still typed in them.
    int Width();
    int Height();

    NumberBox* WidthBox() const { return m_width; }
    NumberBox* HeightBox() const { return m_height; }

    static constexpr int MAX_HEIGHT = 800;

private:
    NumberBox* m_width = nullptr;
    NumberBox* m_height = nullptr;
    QLabel* m_maximum = nullptr;
};

// Panel 52, the Flash object: its animation file (written into the object at once when
// chosen or cleared), the file's size and frame size, and the size of the player on the
// page. Today's browsers no longer play Flash, and there is no Flash player here to
// preview with: the panel says so and its "Preview" box stays off.
class FlashPanel final : public WizardPanel {
    Q_OBJECT
public:
    explicit FlashPanel(WizardContext& context, QWidget* parent = nullptr);

    void Prepare() override;
    bool Commit() override;

private:
    classObjFlash* Flash();
    void ChooseFile();
    void ClearFile();
    void ShowFileInformation(const std::string& path);

    FileChoiceBox* m_file = nullptr;
    QLabel* m_information = nullptr;
    QCheckBox* m_preview = nullptr;
    std::unique_ptr<MediaSizeFields> m_sizes;
};

// Panel 53, the video or sound object: its file (written into the object at once when
// chosen or cleared), "Loop", "Display control bar", the size of the player (the height
// disabled for a sound file, whose stored height stays as it was) and a preview that plays
// the file where this system has a media player for it.
class VideoPanel final : public WizardPanel {
    Q_OBJECT
public:
    explicit VideoPanel(WizardContext& context, QWidget* parent = nullptr);
    ~VideoPanel() override;

    void Prepare() override;
    bool Commit() override;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    classObjVideo* Video();
    void ChooseFile();
    void ClearFile();
    // Enables the height for a video file, disables it for a sound, then plays the file in
    // the preview when "Preview" is ticked and the file exists, or stops the preview.
    void ShowPreview(const std::string& path);

    FileChoiceBox* m_file = nullptr;
    QCheckBox* m_loop = nullptr;
    QCheckBox* m_controls = nullptr;
    QCheckBox* m_preview = nullptr;
    std::unique_ptr<MediaSizeFields> m_sizes;
    VideoPreview* m_player = nullptr;
};

}  // namespace pagestead
