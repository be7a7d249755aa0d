/*
 * Edits an image object as wizard panel 51. Prepare loads the object into the widgets, blocking
 * the check boxes' signals, then draws one preview. ShowPreview clears everything first, reads a
 * scaled copy of the picture, and decides which size lines, notes and JPEG level box to show. It
 * bases this on the file extension and the width the current page gives the object. ChooseFile and
 * ClearFile write FileName into the object at once, EditLink writes the link in place, and Commit
 * stores the rest. Hiding the panel clears the preview.
 */
#include "wizard/panels/ImagePanel.h"

#include "controls/VaButton.h"
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/classObjImage.h"
#include "util/FileHelpers.h"
#include "util/PathHelpers.h"
#include "util/Texts.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardDialogs.h"
#include "wizard/panels/FileChoiceBox.h"
#include "wizard/panels/ObjectPanels.h"
#include "wizard/widgets/ColourButton.h"
#include "wizard/widgets/NumberBox.h"
#include "wizard/widgets/PanelWidgets.h"
#include "wizard/widgets/TextBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <filesystem>
#include <system_error>

namespace pagestead {

namespace {

// Fixed size of the preview label in logical pixels. The reader scales pictures to fit this box
// times the device pixel ratio.
constexpr int PREVIEW_WIDTH = 260;
constexpr int PREVIEW_HEIGHT = 200;

// The classic picture kinds, then those of today that the picture converter reads as well.
std::string PictureFilter()
{
    // Descriptions and patterns alternate, separated by "|". The first description is text 3009.
    return LoadText(3009) + "|*.bmp;*.dib;*.jpg;*.gif|PNG and JPEG pictures (*.png;*.jpeg)|*.png;*.jpeg";
}

// A whole number with "," between groups of three digits: 12345 gives "12,345".
QString GroupedNumber(std::uintmax_t number)
{
    // The insert points are counted from the right and move left, so each insert leaves the
    // earlier points valid. For 1234567 (size 7), it inserts at 4 to give "1234,567", then at 1 to
    // give "1,234,567", and stops at -2.
    QString digits = QString::number(number);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

// Plain text format, so a note is never read as rich text.
QLabel* Note(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

ImagePanel::ImagePanel(WizardContext& context, QWidget* parent) : WizardPanel(51, context, parent)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    Body()->addLayout(grid);

    const FileRow fileRow = AddFileRow(this, grid, QStringLiteral("Image file"));
    m_file = fileRow.box;
    VaButton* browse = fileRow.browse;

    m_description = new QLineEdit(this);
    m_description->setObjectName(QStringLiteral("Description"));
    m_description->setAccessibleName(QStringLiteral("Description"));
    SetTextFilter(m_description, ANY_STORABLE_TEXT);
    auto* descriptionLabel = new QLabel(QStringLiteral("Description:"), this);
    descriptionLabel->setBuddy(m_description);
    grid->addWidget(descriptionLabel, 1, 0);
    // Spans columns 1 and 2, lining up with the link box and its button below.
    grid->addWidget(m_description, 1, 1, 1, 2);

    m_link = new QLineEdit(this);
    m_link->setObjectName(QStringLiteral("Link"));
    m_link->setAccessibleName(QStringLiteral("Link"));
    // Read-only: the link changes only through EditLink's dialog.
    m_link->setReadOnly(true);
    VaButton* browseLink = BrowseButton(this);
    browseLink->setObjectName(QStringLiteral("BrowseLink"));
    browseLink->setToolTip(QStringLiteral("Edit the link"));
    browseLink->setAccessibleName(browseLink->toolTip());
    auto* linkLabel = new QLabel(QStringLiteral("Link:"), this);
    linkLabel->setBuddy(m_link);
    grid->addWidget(linkLabel, 2, 0);
    grid->addWidget(m_link, 2, 1);
    grid->addWidget(browseLink, 2, 2);

    auto* shadowRow = new QHBoxLayout;
    m_shadow = new QCheckBox(QStringLiteral("Display image shadow"), this);
    m_shadow->setObjectName(QStringLiteral("Shadow"));
    m_shadowColour = new ColourButton(Context().Dialogs(), this);
    m_shadowColour->setObjectName(QStringLiteral("ShadowColor"));
    m_shadowColour->setAccessibleName(QStringLiteral("Shadow color"));
    m_shadowLabel = new QLabel(QStringLiteral("Shadow color:"), this);
    m_shadowLabel->setBuddy(m_shadowColour);
    shadowRow->addWidget(m_shadow);
    shadowRow->addSpacing(16);
    shadowRow->addWidget(m_shadowLabel);
    shadowRow->addWidget(m_shadowColour);
    shadowRow->addStretch(1);
    grid->addLayout(shadowRow, 3, 1, 1, 2);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(16);
    Body()->addLayout(lower, 1);

    auto* previewColumn = new QVBoxLayout;
    // Each toggle of this box redraws the preview. Prepare ticks it every time the panel opens.
    m_preview = new QCheckBox(QString::fromStdString(LoadText(3041)), this);
    m_preview->setObjectName(QStringLiteral("Preview"));
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("PreviewPicture"));
    m_picture->setAccessibleName(QStringLiteral("Image preview"));
    m_picture->setFixedSize(PREVIEW_WIDTH, PREVIEW_HEIGHT);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameShape(QFrame::StyledPanel);
    previewColumn->addWidget(m_preview);
    previewColumn->addWidget(m_picture);
    previewColumn->addStretch(1);
    lower->addLayout(previewColumn);

    auto* information = new QGridLayout;
    information->setVerticalSpacing(6);
    m_originalLabel = new QLabel(QStringLiteral("Original size:"), this);
    m_originalSize = Note({}, QStringLiteral("OriginalSize"), this);
    m_originalSize->setAccessibleName(m_originalLabel->text());
    m_optimizedLabel = new QLabel(QStringLiteral("Optimized size:"), this);
    m_optimizedSize = Note({}, QStringLiteral("OptimizedSize"), this);
    m_optimizedSize->setAccessibleName(m_optimizedLabel->text());
    m_compressionNote = Note(
        QStringLiteral("The inserted image has no compression, then it will be automatically saved in JPG format."),
        QStringLiteral("CompressionNote"), this);
    m_resizeNote = Note(QStringLiteral("The inserted image is too large, then it will be automatically resized."),
                        QStringLiteral("ResizeNote"), this);
    m_level = new NumberBox(this);
    m_level->setObjectName(QStringLiteral("JPGFactor"));
    // JPEG level limited to 1..99, so the int16 cast in Commit cannot overflow.
    m_level->SetRange(1, 99);
    m_level->SetSingleStep(1);
    m_level->SetPageStep(10);
    m_level->setFixedWidth(80);
    m_level->setAccessibleName(QStringLiteral("JPG compression level"));
    m_levelLabel = new QLabel(QStringLiteral("JPG compression level:"), this);
    m_levelLabel->setBuddy(m_level);
    information->addWidget(m_originalLabel, 0, 0);
    information->addWidget(m_originalSize, 0, 1);
    information->addWidget(m_compressionNote, 1, 0, 1, 2);
    information->addWidget(m_resizeNote, 2, 0, 1, 2);
    information->addWidget(m_optimizedLabel, 3, 0);
    information->addWidget(m_optimizedSize, 3, 1);
    information->addWidget(m_levelLabel, 4, 0);
    information->addWidget(m_level, 4, 1, Qt::AlignLeft);
    information->setRowStretch(5, 1);
    information->setColumnStretch(1, 1);
    lower->addLayout(information, 1);

    connect(browse, &VaButton::Click, this, &ImagePanel::ChooseFile);
    connect(m_file, &FileChoiceBox::Cleared, this, &ImagePanel::ClearFile);
    connect(browseLink, &VaButton::Click, this, &ImagePanel::EditLink);
    // The shadow toggle also redraws the preview, because the optimized width subtracts the
    // shadow's room when it is ticked.
    connect(m_shadow, &QCheckBox::toggled, this, [this](bool on) {
        m_shadowLabel->setEnabled(on);
        m_shadowColour->setEnabled(on);
        ShowPreview(m_file->text().toStdString());
    });
    connect(m_preview, &QCheckBox::toggled, this, [this] { ShowPreview(m_file->text().toStdString()); });
    // The panel starts with the picture and all size information hidden.
    ClearPreview();
}

classObjImage* ImagePanel::Image()
{
    // Null when the edited object is not an image. Every method below checks for this first.
    return dynamic_cast<classObjImage*>(Context().EditedObject());
}

void ImagePanel::Prepare()
{
    classObjImage* image = Image();
    if (!image)
        return;
    m_file->setText(QString::fromStdString(image->FileName));
    m_description->setText(QString::fromStdString(image->Description));
    m_link->setText(QString::fromStdString(image->Link.GetDescription()));
    m_level->SetValue(image->JPGFactor);
    {
        // The toggled handler is blocked so it does not draw a preview before the rest of the
        // fields are loaded. The enabled states it would set are applied by hand below.
        const QSignalBlocker quiet(m_shadow);
        m_shadow->setChecked(image->Shadow);
    }
    m_shadowLabel->setEnabled(image->Shadow);
    m_shadowColour->setEnabled(image->Shadow);
    m_shadowColour->SetColour(image->ShadowColor);
    {
        const QSignalBlocker quiet(m_preview);
        m_preview->setChecked(true);
    }
    // The single preview for this opening, drawn from the object's stored file.
    ShowPreview(image->FileName);
}

bool ImagePanel::Commit()
{
    classObjImage* image = Image();
    // Returns true with no image, so the wizard is not held up.
    if (!image)
        return true;
    m_level->SyncTextWithScroll();
    image->FileName = m_file->text().toStdString();
    image->Description = m_description->text().toStdString();
    // Link is not written here: EditLink has already changed image->Link in place.
    image->JPGFactor = static_cast<std::int16_t>(m_level->Value());
    image->Shadow = m_shadow->isChecked();
    image->ShadowColor = m_shadowColour->Colour();
    // Filled follows whether a file name is set; ReBuild marks the object for a new build.
    image->Filled = !image->FileName.empty();
    image->ReBuild = true;
    return true;
}

void ImagePanel::hideEvent(QHideEvent* event)
{
    // The pixmap and size texts are dropped while the panel is hidden; Prepare draws them again.
    ClearPreview();
    WizardPanel::hideEvent(event);
}

void ImagePanel::ChooseFile()
{
    classObjImage* image = Image();
    if (!image)
        return;
    // An empty result means the dialog was cancelled, and nothing changes.
    const std::string chosen = Context().Dialogs().ShowOpenDialog(this, PictureFilter(), LoadText(3008));
    if (chosen.empty())
        return;
    m_file->setText(QString::fromStdString(chosen));
    // Written into the object at once, unlike the fields stored by Commit.
    image->FileName = chosen;
    ShowPreview(chosen);
}

void ImagePanel::ClearFile()
{
    if (classObjImage* image = Image())
        image->FileName.clear();
    // With an empty path the preview is just cleared.
    ShowPreview({});
}

void ImagePanel::EditLink()
{
    classObjImage* image = Image();
    if (!image)
        return;
    // The dialog edits image->Link in place. On confirm, only the box's description text is
    // refreshed.
    if (Context().Dialogs().EditLink(this, Context().Site(), image->Link, true))
        m_link->setText(QString::fromStdString(image->Link.GetDescription()));
}

void ImagePanel::ClearPreview()
{
    m_picture->clear();
    m_originalSize->clear();
    m_optimizedSize->clear();
    // All eight information widgets are hidden here. ShowPreview turns on only the ones that
    // apply.
    for (QWidget* widget : {static_cast<QWidget*>(m_originalLabel), static_cast<QWidget*>(m_originalSize),
                            static_cast<QWidget*>(m_optimizedLabel), static_cast<QWidget*>(m_optimizedSize),
                            static_cast<QWidget*>(m_compressionNote), static_cast<QWidget*>(m_resizeNote),
                            static_cast<QWidget*>(m_levelLabel), static_cast<QWidget*>(m_level)})
        widget->setVisible(false);
}

void ImagePanel::ShowPreview(const std::string& path)
{
    // Clearing first means every early return below leaves an empty preview.
    ClearPreview();
    classObjImage* image = Image();
    const std::filesystem::path file = NativePath(path);
    if (!image || !IsRegularFile(path) || !m_preview->isChecked())
        return;

    QImageReader reader(QString::fromStdString(file.string()));
    // An invalid size (format not recognized) skips reading, so the picture stays null and the
    // warning below is shown.
    const QSize original = reader.size();
    const qreal ratio = devicePixelRatioF();
    // QSize::scaled enlarges as well as shrinks. A 1000x500 picture at ratio 1 fits 260x200 as
    // 260x130; at ratio 2 it is read at 520x260 and later shown at the same logical size.
    if (original.isValid() && !original.isEmpty())
        reader.setScaledSize(original.scaled(QSize(PREVIEW_WIDTH, PREVIEW_HEIGHT) * ratio, Qt::KeepAspectRatio));
    const QImage picture = original.isValid() ? reader.read() : QImage();
    if (picture.isNull()) {
        Context().Messages().Show(FileErrorText(path, PictureLoadFailure(file.string())),
                                  MessageService::Icon::Warning);
        return;
    }

    std::error_code error;
    // The error_code overload does not throw. A failed size read shows 0 KB. Integer division
    // drops the rest: 1,500,000 bytes gives "1,464 KB".
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    m_originalSize->setText(QStringLiteral("%1 x %2 Pixel (%3 KB)")
                                .arg(original.width())
                                .arg(original.height())
                                .arg(GroupedNumber(error ? 0 : bytes / 1024)));
    m_originalLabel->setVisible(true);
    m_originalSize->setVisible(true);

    // The picture is shrunk at the build to the object's width, less the shadow's room when
    // the shadow is ticked: its height follows, with the fraction cut off.
    const int width = Context().CurrentPage().GetObjectWidth(Context().Site(), *image) -
                      (m_shadow->isChecked() ? classObjImage::SHADOW_SIZE : 0);
    // Height keeps the picture's proportions, and the product is taken in long long so it cannot
    // overflow int. A 1000x333 picture at width 500 gives 333*500/1000 = 166.
    const long long height = static_cast<long long>(original.height()) * width / original.width();
    m_optimizedSize->setText(QStringLiteral("%1 x %2 Pixel").arg(width).arg(height));

    const std::string extension = GetFileExtension(path);
    // Only "bmp" and "dib" count as uncompressed, and either one shows the conversion note and the
    // level box.
    const bool uncompressed = extension == "bmp" || extension == "dib";
    // A picture no wider than the target is not resized, so the optimized size stays hidden. A
    // 2000-wide picture on a 600 target shows the resize note, the optimized size and the level
    // box.
    const bool tooLarge = original.width() > width;
    m_compressionNote->setVisible(uncompressed);
    m_resizeNote->setVisible(tooLarge);
    m_optimizedLabel->setVisible(tooLarge);
    m_optimizedSize->setVisible(tooLarge);
    m_levelLabel->setVisible(uncompressed || tooLarge);
    m_level->setVisible(uncompressed || tooLarge);

    QPixmap pixmap = QPixmap::fromImage(picture);
    // The pixmap holds physical pixels; setting the ratio makes it display at the logical size
    // that fits the label.
    pixmap.setDevicePixelRatio(ratio);
    m_picture->setPixmap(pixmap);
}

WizardPanel* CreateImagePanel(WizardContext& context, QWidget* parent)
{
    return new ImagePanel(context, parent);
}

}  // namespace pagestead
