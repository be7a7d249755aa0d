#pragma once

#include <QWidget>

class QLabel;

namespace pagestead {

// The preview area of the video and sound panel: it plays a file again and again, a video
// fitted into the area with the proportions of the panel's width and height, a sound with
// its name only. Where it cannot play (the program was built without a media player, the
// system has no media backend, the file is of a kind the backend does not read) it says so
// in its status line. The player is made the first time a file is played.
class VideoPreview final : public QWidget {
    Q_OBJECT
public:
    explicit VideoPreview(QWidget* parent = nullptr);
    ~VideoPreview() override;

    // width and height: the player's size on the page, in pixels, whose proportions the
    // video keeps here.
    void Play(const QString& path, bool sound, int width, int height);
    void Stop();

    // What the status line says: empty while a file plays or nothing is asked.
    QString Status() const;

private:
    struct Player;

    void SetStatus(const QString& text);

    QWidget* m_screen = nullptr;
    QLabel* m_status = nullptr;
    Player* m_player = nullptr;
};

}  // namespace pagestead
