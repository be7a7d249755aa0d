// The settings dialog of an image browser and its tile preview.

#include "wizard/dialogs/ImageBrowserDialog.h"

#include "platform/QtColour.h"
#include "util/Texts.h"
#include "wizard/QtWizardDialogs.h"
#include "wizard/dialogs/DialogFrame.h"
#include "wizard/widgets/ColourButton.h"
#include "wizard/widgets/NumberBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

namespace pagestead {

namespace {

// One tile as the gallery draws it: the outer colour as a raised square, the margin, a
// sunken frame where the thumbnail goes and the word "Description" in the title colour near
// the bottom.
class TilePreview final : public QWidget {
public:
    // Keeps a reference and reads the dialog's copy at paint time, so Changed only needs to call
    // update for the tile to show new values.
    TilePreview(const classObjBrowser& browser, QWidget* parent) : QWidget(parent), m_browser(browser)
    {
        setFixedSize(140, 140);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect tile = rect();
        const QBrush outer(ToQColor(m_browser.BackColor));
        // A raised panel filled with the outer colour; the picture frame drawn over it is sunken.
        qDrawShadePanel(&p, tile, palette(), false, 1, &outer);
        // The margin drawn is capped at a third of the 140-pixel tile, 46, so a wide border still
        // leaves room for the picture frame.
        const int margin = std::clamp<int>(m_browser.BorderWidth, 0, tile.width() / 3);
        const QString word = QString::fromStdString(LoadText(3034));
        const QFontMetrics metrics(font());
        const int textTop = tile.bottom() - margin / 2 - metrics.height();
        // With a margin of 10 and a text height of 16, textTop is 139 - 5 - 16 = 118 and the frame
        // is 118 - 2 - 10 = 106 pixels high; it never falls below 4 pixels, however large the
        // margin and text are.
        const QRect picture(tile.left() + margin, tile.top() + margin, tile.width() - 2 * margin,
                            std::max(4, textTop - 2 - tile.top() - margin));
        qDrawShadePanel(&p, picture, palette(), true, 1);
        p.setPen(ToQColor(m_browser.DescriptionColor));
        p.drawText(QRect(tile.left(), textTop, tile.width(), metrics.height()), Qt::AlignCenter, word);
    }

private:
    const classObjBrowser& m_browser;
};

}  // namespace

// Fills the fields from the given object and only afterwards connects their change signals.
// Otherwise filling one field would run Changed and write the still-unfilled fields over the copy
// the values are being read from.
ImageBrowserDialog::ImageBrowserDialog(const classObjBrowser& browser, WizardDialogs& dialogs, QWidget* parent)
    : SettingsDialog(HELP_TOPIC, parent), m_browser(browser)
{
    setObjectName(QStringLiteral("frmImageBrowser"));
    setWindowTitle(QStringLiteral("Image browser settings"));

    QGroupBox* tiles = DialogGroup(QStringLiteral("Thumbnails"), this);
    auto* tileGrid = new QGridLayout;
    // Every range here fits the std::int16_t fields that Changed casts the values into, the
    // largest being 1280 for the width.
    m_perRow = AddNumber(tileGrid, QStringLiteral("Images per row:"), "ImagePerRow", 1, 10);
    m_margin = AddNumber(tileGrid, QStringLiteral("Outer margin:"), "BorderWidth", 1, 20);
    m_outerColour = AddColour(tileGrid, dialogs, QStringLiteral("Outer color:"), "BackColor");
    m_titleColour = AddColour(tileGrid, dialogs, QStringLiteral("Title color:"), "DescriptionColor");
    m_preview = new TilePreview(m_browser, this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAccessibleName(QStringLiteral("Preview"));
    auto* tileRow = new QHBoxLayout(tiles);
    tileRow->addLayout(tileGrid);
    tileRow->addSpacing(16);
    tileRow->addWidget(m_preview, 0, Qt::AlignTop);

    QGroupBox* popUp = DialogGroup(QStringLiteral("Enlarged image"), this);
    auto* popGrid = new QGridLayout(popUp);
    // Ticking this runs Changed, which enables or disables the width, height and colour fields
    // below it.
    m_popUp = AddCheck(popGrid, QStringLiteral("Create a link to enlarged image:"), "CreatePopUp");
    m_popWidth = AddNumber(popGrid, QStringLiteral("Width:"), "PopWidth", 200, 1280);
    m_popHeight = AddNumber(popGrid, QStringLiteral("Height:"), "PopHeight", 200, 1024);
    m_popBackColour = AddColour(popGrid, dialogs, QStringLiteral("Backg. color:"), "PopBgColor");
    m_popTextColour = AddColour(popGrid, dialogs, QStringLiteral("Text color:"), "PopTxtColor");

    auto* content = new QVBoxLayout;
    content->setSpacing(10);
    content->addWidget(tiles);
    content->addWidget(popUp);
    FinishDialog(this, content);

    m_perRow->SetValue(m_browser.ImagePerRow);
    m_margin->SetValue(m_browser.BorderWidth);
    m_outerColour->SetColour(m_browser.BackColor);
    m_titleColour->SetColour(m_browser.DescriptionColor);
    m_popUp->setChecked(m_browser.CreatePopUp);
    m_popWidth->SetValue(m_browser.PopWidth);
    m_popHeight->SetValue(m_browser.PopHeight);
    m_popBackColour->SetColour(m_browser.PopBgColor);
    m_popTextColour->SetColour(m_browser.PopTxtColor);
    // Run once by hand, to set the pop-up fields' enabled state from the loaded tick and to draw
    // the first preview.
    Changed();

    for (NumberBox* box : {m_perRow, m_margin, m_popWidth, m_popHeight})
        connect(box, &NumberBox::ValueChanged, this, &ImageBrowserDialog::Changed);
    for (ColourButton* swatch : {m_outerColour, m_titleColour, m_popBackColour, m_popTextColour})
        connect(swatch, &ColourButton::ColourChanged, this, &ImageBrowserDialog::Changed);
    connect(m_popUp, &QCheckBox::toggled, this, &ImageBrowserDialog::Changed);
    m_perRow->setFocus();
}

// Copies every field back into m_browser on any change, so the copy always matches the fields. The
// four pop-up fields follow the check box and keep their values while disabled.
void ImageBrowserDialog::Changed()
{
    m_browser.ImagePerRow = static_cast<std::int16_t>(m_perRow->Value());
    m_browser.BorderWidth = static_cast<std::int16_t>(m_margin->Value());
    m_browser.BackColor = m_outerColour->Colour();
    m_browser.DescriptionColor = m_titleColour->Colour();
    m_browser.CreatePopUp = m_popUp->isChecked();
    m_browser.PopWidth = static_cast<std::int16_t>(m_popWidth->Value());
    m_browser.PopHeight = static_cast<std::int16_t>(m_popHeight->Value());
    m_browser.PopBgColor = m_popBackColour->Colour();
    m_browser.PopTxtColor = m_popTextColour->Colour();
    for (QWidget* field : std::initializer_list<QWidget*>{m_popWidth, m_popHeight, m_popBackColour, m_popTextColour})
        field->setEnabled(m_browser.CreatePopUp);
    m_preview->update();
}

void ImageBrowserDialog::accept()
{
    // A click on Ok may come before a number box was left: what was typed counts.
    for (NumberBox* box : {m_perRow, m_margin, m_popWidth, m_popHeight})
        box->SyncTextWithScroll();
    // Called again after syncing, so the copy holds the synced numbers before the dialog closes,
    // whether or not syncing emitted ValueChanged.
    Changed();
    SettingsDialog::accept();
}

bool QtWizardDialogs::EditImageBrowser(QWidget* owner, classObjBrowser& browser)
{
    ImageBrowserDialog dialog(browser, *this, owner);
    ConnectHelp(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's object is overwritten only on Ok; on Cancel it keeps its values, even though
    // the preview showed the edits.
    browser = dialog.Browser();
    return true;
}

}  // namespace pagestead
