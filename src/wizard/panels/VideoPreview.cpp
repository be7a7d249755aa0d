/*
 * Plays a chosen file on a loop in a fixed 300 by 200 black screen, above a wrapping status line.
 * The media objects live in a Player that Play creates once and then keeps. Stop halts and unloads
 * the player and clears the status, and Play calls Stop before each new file. In a build without
 * multimedia, Player is empty and Play only sets a status message.
 */
#include "wizard/panels/VideoPreview.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

#ifdef PAGESTEAD_HAVE_MULTIMEDIA
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoWidget>
#endif

#include <cmath>

namespace pagestead {

namespace {

constexpr int SCREEN_WIDTH = 300;
constexpr int SCREEN_HEIGHT = 200;

}  // namespace

#ifdef PAGESTEAD_HAVE_MULTIMEDIA
// Player is defined here so the header needs no multimedia includes. The video widget is a child
// of the screen, so Qt deletes it with the screen rather than with Player.
struct VideoPreview::Player {
    QMediaPlayer player;
    QAudioOutput audio;
    QVideoWidget* video = nullptr;
};
#else
struct VideoPreview::Player {};
#endif

VideoPreview::VideoPreview(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_screen = new QWidget(this);
    m_screen->setObjectName(QStringLiteral("PreviewScreen"));
    m_screen->setAccessibleName(QStringLiteral("Video preview"));
    m_screen->setFixedSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    m_screen->setStyleSheet(QStringLiteral("background: #000000;"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("PreviewStatus"));
    m_status->setAccessibleName(QStringLiteral("Preview status"));
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setMaximumWidth(SCREEN_WIDTH);
    layout->addWidget(m_screen);
    layout->addWidget(m_status);
    layout->addStretch(1);
}

VideoPreview::~VideoPreview()
{
    // Deleting a null pointer does nothing, so this holds when Play never ran.
    delete m_player;
}

QString VideoPreview::Status() const
{
    return m_status->text();
}

void VideoPreview::SetStatus(const QString& text)
{
    m_status->setText(text);
}

void VideoPreview::Stop()
{
#ifdef PAGESTEAD_HAVE_MULTIMEDIA
    if (m_player) {
        m_player->player.stop();
        // An empty source unloads the previous file before the next one is set.
        m_player->player.setSource({});
        m_player->video->hide();
    }
#endif
    SetStatus({});
}

void VideoPreview::Play(const QString& path, bool sound, int width, int height)
{
#ifdef PAGESTEAD_HAVE_MULTIMEDIA
    if (!m_player) {
        m_player = new Player;
        m_player->video = new QVideoWidget(m_screen);
        m_player->video->setAccessibleName(QStringLiteral("Video"));
        m_player->player.setAudioOutput(&m_player->audio);
        m_player->player.setVideoOutput(m_player->video);
        m_player->player.setLoops(QMediaPlayer::Infinite);
        // Backend errors arrive later through this signal and replace the status line that Stop
        // cleared.
        connect(&m_player->player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString& description) {
                    SetStatus(tr("This file cannot be played here: %1").arg(description));
                });
    }
    // Stop runs before the availability check, so a previous file is halted and its status cleared
    // even when playback cannot start.
    Stop();
    if (!m_player->player.isAvailable()) {
        SetStatus(tr("No media player is available on this system: the preview is off."));
        return;
    }
    // The video keeps the proportions of the player's size on the page: the full width of
    // the area when it is wider than high, else the full height.
    QRect frame(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    // Example: a 400 by 200 page player gives a height of lround(200 * 300 / 400) = 150, so the
    // frame is 300 by 150, centred at 150,100, and starts 25 pixels down. A 200 by 400 player
    // gives a width of 100, placed 100 pixels in. A size of zero or less keeps the full 300 by
    // 200.
    if (!sound && width > 0 && height > 0) {
        if (height < width)
            frame.setHeight(std::min(SCREEN_HEIGHT, int(std::lround(double(height) * SCREEN_WIDTH / width))));
        else
            frame.setWidth(std::min(SCREEN_WIDTH, int(std::lround(double(width) * SCREEN_HEIGHT / height))));
        frame.moveCenter(QPoint(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2));
    }
    m_player->video->setGeometry(frame);
    m_player->video->setVisible(!sound);
    if (sound)
        SetStatus(tr("Playing the sound %1").arg(QFileInfo(path).fileName()));
    m_player->player.setSource(QUrl::fromLocalFile(path));
    m_player->player.play();
#else
    Q_UNUSED(path)
    Q_UNUSED(sound)
    Q_UNUSED(width)
    Q_UNUSED(height)
    SetStatus(tr("This version has no media player: the preview is off."));
#endif
}

}  // namespace pagestead
