/*
 * Builds the wizard's pop-up panels for a Flash object and for a video or sound object. Each panel
 * has a file row, a MediaSizeFields block and preview controls. Prepare copies the edited object's
 * file name, size and flags into the widgets, shrinking the size to fit the object's width in its
 * cell. Commit writes the widgets back into the object and sets its ReBuild flag. Choosing or
 * clearing a file changes the object's FileName at once and refreshes the panel: for Flash, the
 * file line with the file's size and frame size; for video, the height box and the preview player.
 */
#include "wizard/panels/MediaPanels.h"

#include "controls/VaButton.h"
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/classObjFlash.h"
#include "objects/classObjVideo.h"
#include "util/PathHelpers.h"
#include "util/Texts.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardDialogs.h"
#include "wizard/panels/FileChoiceBox.h"
#include "wizard/panels/ObjectPanels.h"
#include "wizard/panels/VideoPreview.h"
#include "wizard/widgets/NumberBox.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace pagestead {

namespace {

// The largest compressed animation whose frame size is read.
constexpr qint64 MAX_SWF_READ = 64 * 1024 * 1024;

// The frame size in pixels written in the header of a Flash file (uncompressed "FWS" or
// zlib-compressed "CWS"): a rectangle in twips, 20 to the pixel, whose four fields take
// the number of bits given by its first five bits.
std::optional<QSize> FlashFrameSize(const QString& path)
{
    // A file that cannot be opened, a header shorter than 8 bytes or an unknown signature gives no
    // frame size, and the caller then shows the file line without one.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(8);
    // Bytes 1 and 2 of the signature must be "WS"; byte 0 then tells the two layouts apart below.
    if (head.size() < 8 || head.mid(1, 2) != "WS")
        return std::nullopt;
    QByteArray body;
    if (head[0] == 'F') {
        // Uncompressed, the rectangle starts right after the 8-byte header, and 32 bytes hold even
        // the largest one, 5 + 4 × 31 bits, which is 17 bytes.
        body = file.read(32);
    } else if (head[0] == 'C' && file.size() <= MAX_SWF_READ) {
        // Bytes 4 to 7 hold the whole file's uncompressed length, little-endian and header
        // included, so the compressed stream after the header unpacks to that length less 8.
        const quint32 length = quint32(quint8(head[4])) | quint32(quint8(head[5])) << 8 |
                               quint32(quint8(head[6])) << 16 | quint32(quint8(head[7])) << 24;
        if (length < 8 || length > quint32(MAX_SWF_READ))
            return std::nullopt;
        // qUncompress wants the size of the result first, big-endian.
        const quint32 expected = length - 8;
        // Example: a header giving 1000 bytes unpacks to 992, written in front of the stream as
        // the bytes 00 00 03 E0.
        QByteArray packed;
        packed.append(char(expected >> 24)).append(char(expected >> 16)).append(char(expected >> 8));
        packed.append(char(expected)).append(file.readAll());
        // qUncompress returns an empty array for a stream it cannot unpack, which the emptiness
        // check below turns into no size; only the first 32 bytes are kept.
        body = qUncompress(packed).left(32);
    } else {
        return std::nullopt;
    }
    if (body.isEmpty())
        return std::nullopt;
    // The top five bits of the first byte give the width of each of the four fields: 0x78 gives 15
    // bits, so the rectangle needs 65 bits.
    const int bits = quint8(body[0]) >> 3;
    // Rejects a body too short to hold all four fields, so the reads below stay inside it.
    if (body.size() * 8 < 5 + 4 * bits)
        return std::nullopt;
    int at = 5;
    // Reads the next bits-wide field, most significant bit first, moving the shared bit position
    // along, then sign-extends it: with 3 bits, 101 is 5 and becomes 5 − 8 = −3.
    const auto field = [&body, &at, bits] {
        qint64 value = 0;
        for (int i = 0; i < bits; ++i, ++at)
            value = value << 1 | ((quint8(body[at / 8]) >> (7 - at % 8)) & 1);
        if (bits > 0 && (value >> (bits - 1)) & 1)
            value -= qint64(1) << bits;
        return value;
    };
    const qint64 xMin = field();
    const qint64 xMax = field();
    const qint64 yMin = field();
    const qint64 yMax = field();
    // Twips become whole pixels, cut toward zero: xMin 0 and xMax 11000 give a width of 550.
    return QSize(int((xMax - xMin) / 20), int((yMax - yMin) / 20));
}

// A number box with the steps and width that both size boxes share; each caller sets its range.
NumberBox* SizeBox(QWidget* parent, const QString& name, const QString& accessibleName)
{
    auto* box = new NumberBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->SetSingleStep(1);
    box->SetPageStep(10);
    box->setFixedWidth(80);
    return box;
}

}  // namespace

// ---- Size fields ----

MediaSizeFields::MediaSizeFields(QWidget* parent, QLayout* into)
{
    // The grid goes into the caller's layout, with the width box and its maximum label on the
    // first row and the height box below; the stretch in column 3 keeps the boxes at their fixed
    // width on the left.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    m_width = SizeBox(parent, QStringLiteral("Width"), QStringLiteral("Width"));
    m_height = SizeBox(parent, QStringLiteral("Height"), QStringLiteral("Height"));
    // The height's range is fixed here, while the width's depends on the object and is set in
    // Show.
    m_height->SetRange(1, MAX_HEIGHT);
    m_maximum = new QLabel(parent);
    m_maximum->setObjectName(QStringLiteral("MaxWidth"));
    auto* widthLabel = new QLabel(QStringLiteral("Width:"), parent);
    // Each label is tied to its box as its buddy, for focus and accessibility.
    widthLabel->setBuddy(m_width);
    auto* heightLabel = new QLabel(QStringLiteral("Height:"), parent);
    heightLabel->setBuddy(m_height);
    grid->addWidget(widthLabel, 0, 0);
    grid->addWidget(m_width, 0, 1);
    grid->addWidget(m_maximum, 0, 2);
    grid->addWidget(heightLabel, 1, 0);
    grid->addWidget(m_height, 1, 1);
    grid->setColumnStretch(3, 1);
    into->addItem(grid);
}

void MediaSizeFields::Show(int width, int height, int objectWidth)
{
    // A stored size wider than the object is scaled down in proportion: 600 × 400 in a 300-pixel
    // cell becomes 300 × 200. The product is taken in long long so that height times width cannot
    // overflow int.
    if (objectWidth < width) {
        height = static_cast<int>(static_cast<long long>(height) * objectWidth / width);
        width = objectWidth;
    }
    // A cell too narrow for any content still leaves the one pixel the range starts at.
    m_width->SetRange(1, std::max(objectWidth, 1));
    m_width->SetValue(width);
    m_height->SetValue(height);
    m_maximum->setText(QStringLiteral("(max %1 pixel)").arg(objectWidth));
}

int MediaSizeFields::Width()
{
    // A value still being typed is taken first, so a Commit made without leaving the box keeps
    // what was typed.
    m_width->SyncTextWithScroll();
    return m_width->Value();
}

int MediaSizeFields::Height()
{
    m_height->SyncTextWithScroll();
    return m_height->Value();
}

// ---- Flash panel ----

FlashPanel::FlashPanel(WizardContext& context, QWidget* parent) : WizardPanel(52, context, parent)
{
    // The file row and the information line share one grid; the information spans columns 1 and 2
    // of its row.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    Body()->addLayout(grid);
    const FileRow row = AddFileRow(this, grid, QStringLiteral("Animation file"));
    m_file = row.box;

    m_information = new QLabel(this);
    m_information->setObjectName(QStringLiteral("FileInformation"));
    m_information->setAccessibleName(QStringLiteral("Animation"));
    // Plain text, so a file name is never read as markup.
    m_information->setTextFormat(Qt::PlainText);
    m_information->setWordWrap(true);
    grid->addWidget(m_information, 1, 1, 1, 2);

    // The size fields go into the panel body below the grid.
    m_sizes = std::make_unique<MediaSizeFields>(this, Body());

    m_preview = new QCheckBox(QString::fromStdString(LoadText(3041)), this);
    m_preview->setObjectName(QStringLiteral("Preview"));
    m_preview->setEnabled(false);
    Body()->addWidget(m_preview);
    auto* note = new QLabel(QStringLiteral("Today's web browsers no longer play Flash animations, and this program "
                                           "has no Flash player to preview them. The page still carries the "
                                           "animation for the few visitors who can play it; a video file in a "
                                           "video object reaches everyone."),
                            this);
    note->setObjectName(QStringLiteral("FlashNote"));
    note->setWordWrap(true);
    note->setTextFormat(Qt::PlainText);
    Body()->addWidget(note);
    Body()->addStretch(1);

    // Browse opens the file dialog; clearing the box clears the object's file.
    connect(row.browse, &VaButton::Click, this, &FlashPanel::ChooseFile);
    connect(m_file, &FileChoiceBox::Cleared, this, &FlashPanel::ClearFile);
}

classObjFlash* FlashPanel::Flash()
{
    // Null when the edited object is not a Flash object; Prepare, Commit and ChooseFile then do
    // nothing.
    return dynamic_cast<classObjFlash*>(Context().EditedObject());
}

void FlashPanel::Prepare()
{
    classObjFlash* flash = Flash();
    if (!flash)
        return;
    m_file->setText(QString::fromStdString(flash->FileName));
    ShowFileInformation(flash->FileName);
    // The object's width in its cell on the current page bounds the width box.
    m_sizes->Show(flash->Width, flash->Height, Context().CurrentPage().GetObjectWidth(Context().Site(), *flash));
}

bool FlashPanel::Commit()
{
    classObjFlash* flash = Flash();
    // Commit never refuses: it returns true in every case, and with no Flash object there is
    // nothing to write.
    if (!flash)
        return true;
    flash->FileName = m_file->text().toStdString();
    // An empty file name marks the object as unfilled.
    flash->Filled = !flash->FileName.empty();
    // The box values are narrowed into the object's 16-bit fields.
    flash->Width = static_cast<std::int16_t>(m_sizes->Width());
    flash->Height = static_cast<std::int16_t>(m_sizes->Height());
    flash->ReBuild = true;
    return true;
}

void FlashPanel::ChooseFile()
{
    classObjFlash* flash = Flash();
    if (!flash)
        return;
    // The filter is written as caption|pattern; an empty result leaves both the box and the object
    // unchanged.
    const std::string chosen = Context().Dialogs().ShowOpenDialog(this, LoadText(3011) + "|*.swf", LoadText(3010));
    if (chosen.empty())
        return;
    m_file->setText(QString::fromStdString(chosen));
    flash->FileName = chosen;
    ShowFileInformation(chosen);
}

void FlashPanel::ClearFile()
{
    // Even without a Flash object, the information line is still cleared.
    if (classObjFlash* flash = Flash())
        flash->FileName.clear();
    ShowFileInformation({});
}

void FlashPanel::ShowFileInformation(const std::string& path)
{
    if (path.empty()) {
        m_information->clear();
        return;
    }
    // A path that is not a regular file gets a notice in place of the sizes.
    if (!IsRegularFile(path)) {
        m_information->setText(QStringLiteral("The file is not there."));
        return;
    }
    const QString native = QString::fromStdString(NativePath(path).string());
    // The size is given in whole kilobytes, rounded down: 1536 bytes shows as 1 KB.
    QString text =
        QStringLiteral("%1, %2 KB").arg(QString::fromStdString(GetFileName(path))).arg(QFile(native).size() / 1024);
    // The frame size is added only when the header could be read.
    if (const std::optional<QSize> frame = FlashFrameSize(native))
        text += QStringLiteral(", %1 x %2 Pixel").arg(frame->width()).arg(frame->height());
    m_information->setText(text);
}

// ---- Video and sound panel ----

VideoPanel::VideoPanel(WizardContext& context, QWidget* parent) : WizardPanel(53, context, parent)
{
    // The file row sits above; below it, a column of fields that takes the extra width sits beside
    // the preview column.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    Body()->addLayout(grid);
    const FileRow row = AddFileRow(this, grid, QStringLiteral("Video or sound file"));
    m_file = row.box;

    auto* lower = new QHBoxLayout;
    lower->setSpacing(16);
    Body()->addLayout(lower, 1);
    auto* fields = new QVBoxLayout;
    lower->addLayout(fields, 1);
    // The size fields go into the left column, above the Loop and control bar boxes.
    m_sizes = std::make_unique<MediaSizeFields>(this, fields);
    m_loop = new QCheckBox(QStringLiteral("Loop"), this);
    m_loop->setObjectName(QStringLiteral("DoLoop"));
    m_controls = new QCheckBox(QStringLiteral("Display control bar"), this);
    m_controls->setObjectName(QStringLiteral("ShowControls"));
    fields->addWidget(m_loop);
    fields->addWidget(m_controls);
    fields->addStretch(1);

    auto* previewColumn = new QVBoxLayout;
    m_preview = new QCheckBox(QString::fromStdString(LoadText(3041)), this);
    m_preview->setObjectName(QStringLiteral("Preview"));
    m_player = new VideoPreview(this);
    previewColumn->addWidget(m_preview);
    previewColumn->addWidget(m_player);
    lower->addLayout(previewColumn);

    connect(row.browse, &VaButton::Click, this, &VideoPanel::ChooseFile);
    connect(m_file, &FileChoiceBox::Cleared, this, &VideoPanel::ClearFile);
    // Ticking or unticking Preview replays or stops the file named in the box.
    connect(m_preview, &QCheckBox::toggled, this, [this] { ShowPreview(m_file->text().toStdString()); });
}

VideoPanel::~VideoPanel() = default;

classObjVideo* VideoPanel::Video()
{
    // Null when the edited object is not a video object; Prepare, Commit and ChooseFile then do
    // nothing.
    return dynamic_cast<classObjVideo*>(Context().EditedObject());
}

void VideoPanel::Prepare()
{
    classObjVideo* video = Video();
    if (!video)
        return;
    m_file->setText(QString::fromStdString(video->FileName));
    m_loop->setChecked(video->DoLoop);
    m_controls->setChecked(video->ShowControls);
    m_sizes->Show(video->Width, video->Height, Context().CurrentPage().GetObjectWidth(Context().Site(), *video));
    {
        // Preview starts unticked each time the panel is prepared; the blocker keeps the toggle
        // from calling ShowPreview before the height box is reset below.
        const QSignalBlocker quiet(m_preview);
        m_preview->setChecked(false);
    }
    // ShowPreview changes the height box only for a non-empty path, so it is enabled here first,
    // and an object with no file keeps an enabled height.
    m_sizes->HeightBox()->setEnabled(true);
    // With Preview unticked, this only sets the height box and stops any playing preview.
    ShowPreview(video->FileName);
}

bool VideoPanel::Commit()
{
    classObjVideo* video = Video();
    if (!video)
        return true;
    video->FileName = m_file->text().toStdString();
    video->Filled = !video->FileName.empty();
    // The width is always written; the height only when its box is enabled.
    video->Width = static_cast<std::int16_t>(m_sizes->Width());
    // A sound keeps the height stored for it: the box is disabled and may show a value that
    // was clamped or shrunk only for the display.
    if (m_sizes->HeightBox()->isEnabled())
        video->Height = static_cast<std::int16_t>(m_sizes->Height());
    video->DoLoop = m_loop->isChecked();
    video->ShowControls = m_controls->isChecked();
    video->ReBuild = true;
    return true;
}

void VideoPanel::hideEvent(QHideEvent* event)
{
    // Hiding the panel stops the preview, so nothing keeps playing once the panel is left.
    m_player->Stop();
    WizardPanel::hideEvent(event);
}

void VideoPanel::ChooseFile()
{
    classObjVideo* video = Video();
    if (!video)
        return;
    // Three filter groups, each written as caption|patterns and joined by |: two with captions
    // from the texts and a third of current web formats.
    const std::string filter = LoadText(3020) + "|*.avi;*.mpg;*.wmv;*.mp2;*.mpa;|" + LoadText(3021) +
                               "|*.wav;*.mp3;*.wma;*.mid;|Video and audio files of today "
                               "(*.mp4;*.webm;*.ogg;*.m4a;*.mp3)|*.mp4;*.webm;*.ogg;*.m4a;*.mp3";
    const std::string chosen = Context().Dialogs().ShowOpenDialog(this, filter, LoadText(3019));
    // An empty result leaves the panel and the object unchanged.
    if (chosen.empty())
        return;
    m_file->setText(QString::fromStdString(chosen));
    video->FileName = chosen;
    ShowPreview(chosen);
}

void VideoPanel::ClearFile()
{
    // With no video object the preview is still refreshed for an empty path, which leaves the
    // height box as it is.
    if (classObjVideo* video = Video())
        video->FileName.clear();
    ShowPreview({});
}

void VideoPanel::ShowPreview(const std::string& path)
{
    bool sound = false;
    if (!path.empty()) {
        // The object's own rule decides what is a sound, so the panel and the page agree.
        classObjVideo probe;
        // A throwaway object gets only the path, so its own IsSound rule can be asked.
        probe.FileName = path;
        sound = probe.IsSound();
        m_sizes->HeightBox()->setEnabled(!sound);
    }
    // Plays only when Preview is ticked and the path names an existing regular file; in every
    // other case any playback stops.
    if (!m_preview->isChecked() || !IsRegularFile(path)) {
        m_player->Stop();
        return;
    }
    // The player gets the width box and the height box's current value, which for a sound is only
    // what the disabled box shows.
    m_player->Play(QString::fromStdString(NativePath(path).string()), sound, m_sizes->Width(),
                   m_sizes->HeightBox()->Value());
}

WizardPanel* CreateFlashPanel(WizardContext& context, QWidget* parent)
{
    // One of the factories that CreateObjectPanels calls in kind order.
    return new FlashPanel(context, parent);
}

WizardPanel* CreateVideoPanel(WizardContext& context, QWidget* parent)
{
    return new VideoPanel(context, parent);
}

}  // namespace pagestead
