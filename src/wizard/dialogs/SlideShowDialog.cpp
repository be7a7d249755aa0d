// The settings dialog of a slide show and its frame preview.

#include "wizard/dialogs/SlideShowDialog.h"

#include "platform/QtColour.h"
#include "wizard/QtWizardDialogs.h"
#include "wizard/dialogs/DialogFrame.h"
#include "wizard/widgets/ColourButton.h"
#include "wizard/widgets/NumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

namespace pagestead {

namespace {

// The outer colour as a raised frame and, inset by the margin, the inner colour as a sunken
// panel.
class FramePreview final : public QWidget {
public:
    // Keeps a reference to the dialog's m_slideShow rather than a copy, so every paint shows the
    // values Changed last wrote.
    FramePreview(const classObjSlideShow& slideShow, QWidget* parent) : QWidget(parent), m_slideShow(slideShow)
    {
        setFixedSize(160, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QBrush outer(ToQColor(m_slideShow.BackColor));
        // The whole widget is drawn as a raised panel filled with BackColor.
        qDrawShadePanel(&p, rect(), palette(), false, 1, &outer);
        // The margin is clamped so the inner panel stays at least 8 pixels high. In the 120-pixel
        // box the limit is 56, so a BorderWidth of 65 draws as 56 and leaves an inner panel 48 by
        // 8.
        const int margin = std::clamp<int>(m_slideShow.BorderWidth, 0, height() / 2 - 4);
        const QBrush inner(ToQColor(m_slideShow.ForeColor));
        // The inner panel is sunken, inset by the margin on every side and filled with ForeColor.
        qDrawShadePanel(&p, rect().adjusted(margin, margin, -margin, -margin), palette(), true, 1, &inner);
    }

private:
    const classObjSlideShow& m_slideShow;
};

}  // namespace

const QStringList& SlideShowEffectCaptions()
{
    // Built once on the first call. The list index equals Effect, and each caption's number is
    // Effect plus one.
    static const QStringList CAPTIONS = {
        QStringLiteral(" 1 - Vertical barn out"),
        QStringLiteral(" 2 - Horizontal barn out"),
        QStringLiteral(" 3 - Vertical barn in"),
        QStringLiteral(" 4 - Horizontal barn in"),
        QStringLiteral(" 5 - Blinds up"),
        QStringLiteral(" 6 - Blinds down"),
        QStringLiteral(" 7 - Blinds left"),
        QStringLiteral(" 8 - Blinds right"),
        QStringLiteral(" 9 - Checkerboard up"),
        QStringLiteral("10 - Checkerboard down"),
        QStringLiteral("11 - Checkerboard left"),
        QStringLiteral("12 - Checkerboard right"),
        QStringLiteral("13 - Fade"),
        QStringLiteral("14 - Gradient wipe left to right"),
        QStringLiteral("15 - Gradient wipe right to left"),
        QStringLiteral("16 - Gradient wipe top to bottom"),
        QStringLiteral("17 - Gradient wipe bottom to top"),
        QStringLiteral("18 - Inset"),
        QStringLiteral("19 - Plus out"),
        QStringLiteral("20 - Plus in"),
        QStringLiteral("21 - Diamond out"),
        QStringLiteral("22 - Diamond in"),
        QStringLiteral("23 - Circle out"),
        QStringLiteral("24 - Circle in"),
        QStringLiteral("25 - Cross out"),
        QStringLiteral("26 - Cross in"),
        QStringLiteral("27 - Square out"),
        QStringLiteral("28 - Square in"),
        QStringLiteral("29 - Star out"),
        QStringLiteral("30 - Star in"),
        QStringLiteral("31 - Wipe clock"),
        QStringLiteral("32 - Wipe wedge"),
        QStringLiteral("33 - Wipe radial"),
        QStringLiteral("34 - Wheel"),
        QStringLiteral("35 - Horizontal random bars"),
        QStringLiteral("36 - Vertical random bars"),
        QStringLiteral("37 - Random dissolve"),
        QStringLiteral("38 - Slide hide"),
        QStringLiteral("39 - Slide swap"),
        QStringLiteral("40 - Slide push"),
        QStringLiteral("41 - Spiral"),
        QStringLiteral("42 - ZigZag"),
        QStringLiteral("43 - Stretch hide"),
        QStringLiteral("44 - Stretch push"),
        QStringLiteral("45 - Stretch spin"),
        QStringLiteral("46 - Strips top to left"),
        QStringLiteral("47 - Strips top to right"),
        QStringLiteral("48 - Strips bottom to left"),
        QStringLiteral("49 - Strips bottom to right"),
    };
    return CAPTIONS;
}

SlideShowDialog::SlideShowDialog(const classObjSlideShow& slideShow, WizardDialogs& dialogs, QWidget* parent)
    : SettingsDialog(HELP_TOPIC, parent), m_slideShow(slideShow)
{
    setObjectName(QStringLiteral("frmSlideShow"));
    setWindowTitle(QStringLiteral("Slide Show settings"));

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    m_margin = AddNumber(grid, QStringLiteral("Outer margin:"), "BorderWidth", 1, 65);
    m_outerColour = AddColour(grid, dialogs, QStringLiteral("Outer color:"), "BackColor");
    m_innerColour = AddColour(grid, dialogs, QStringLiteral("Inner color:"), "ForeColor");
    m_width = AddNumber(grid, QStringLiteral("Width:"), "Width", 10, 762);
    m_height = AddNumber(grid, QStringLiteral("Height:"), "Height", 10, 1280);

    m_effect = new QComboBox(this);
    m_effect->setObjectName(QStringLiteral("Effect"));
    m_effect->setAccessibleName(QStringLiteral("Image display effect"));
    m_effect->addItems(SlideShowEffectCaptions());
    auto* effectLabel = new QLabel(QStringLiteral("Image display effect:"), this);
    effectLabel->setBuddy(m_effect);
    // rowCount is the next free row after those the Add helpers have filled, so the effect row
    // comes straight after Height.
    const int effectRow = grid->rowCount();
    grid->addWidget(effectLabel, effectRow, 0);
    grid->addWidget(m_effect, effectRow, 1);

    m_delay = AddNumber(grid, QStringLiteral("Automatic navigation delay time [sec]:"), "AutoDelay", 2, 60);
    m_fullScreen = AddCheck(grid, QStringLiteral("Enable fullscreen"), "EnableFullScreen");
    m_autoStart = AddCheck(grid, QStringLiteral("Hide control buttons and auto play"), "AutoStart");

    // The preview is given the dialog's own copy, so it redraws from the values Changed stores.
    m_preview = new FramePreview(m_slideShow, this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAccessibleName(QStringLiteral("Preview"));
    auto* content = new QHBoxLayout;
    content->setSpacing(16);
    content->addLayout(grid);
    content->addWidget(m_preview, 0, Qt::AlignTop);
    FinishDialog(this, content);

    m_margin->SetValue(m_slideShow.BorderWidth);
    m_outerColour->SetColour(m_slideShow.BackColor);
    m_innerColour->SetColour(m_slideShow.ForeColor);
    m_width->SetValue(m_slideShow.Width);
    m_height->SetValue(m_slideShow.Height);
    // A stored transition outside the list shows no caption and is kept unless one is chosen.
    m_effect->setCurrentIndex(m_slideShow.Effect >= 0 && m_slideShow.Effect < m_effect->count() ? m_slideShow.Effect
                                                                                                : -1);
    m_delay->SetValue(m_slideShow.AutoDelay);
    m_fullScreen->setChecked(m_slideShow.EnableFullScreen);
    m_autoStart->setChecked(m_slideShow.AutoStart);
    // Called once before the signals are connected, so the copy matches the fields and "Enable
    // fullscreen" already has the right enabled state.
    Changed();

    for (NumberBox* box : {m_margin, m_width, m_height, m_delay})
        connect(box, &NumberBox::ValueChanged, this, &SlideShowDialog::Changed);
    for (ColourButton* swatch : {m_outerColour, m_innerColour})
        connect(swatch, &ColourButton::ColourChanged, this, &SlideShowDialog::Changed);
    connect(m_effect, &QComboBox::currentIndexChanged, this, &SlideShowDialog::Changed);
    for (QCheckBox* box : {m_fullScreen, m_autoStart})
        connect(box, &QCheckBox::toggled, this, &SlideShowDialog::Changed);
    m_margin->setFocus();
}

void SlideShowDialog::Changed()
{
    m_slideShow.BorderWidth = static_cast<std::int16_t>(m_margin->Value());
    m_slideShow.BackColor = m_outerColour->Colour();
    m_slideShow.ForeColor = m_innerColour->Colour();
    m_slideShow.Width = static_cast<std::int16_t>(m_width->Value());
    m_slideShow.Height = static_cast<std::int16_t>(m_height->Value());
    // While no caption is chosen, the stored Effect is left as it was.
    if (m_effect->currentIndex() >= 0)
        m_slideShow.Effect = static_cast<std::int16_t>(m_effect->currentIndex());
    m_slideShow.AutoDelay = static_cast<std::int16_t>(m_delay->Value());
    m_slideShow.EnableFullScreen = m_fullScreen->isChecked();
    m_slideShow.AutoStart = m_autoStart->isChecked();
    // Only the box is disabled; its checked state is still read above, so its value is kept and
    // stored.
    m_fullScreen->setEnabled(!m_slideShow.AutoStart);
    // The preview has no value of its own; a repaint is enough because it reads m_slideShow
    // directly.
    m_preview->update();
}

void SlideShowDialog::accept()
{
    // A click on Ok may come before a number box was left: what was typed counts.
    for (NumberBox* box : {m_margin, m_width, m_height, m_delay})
        box->SyncTextWithScroll();
    Changed();
    SettingsDialog::accept();
}

bool QtWizardDialogs::EditSlideShow(QWidget* owner, classObjSlideShow& slideShow)
{
    // The dialog is passed on as the WizardDialogs that AddColour receives for the colour buttons.
    SlideShowDialog dialog(slideShow, *this, owner);
    ConnectHelp(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    slideShow = dialog.SlideShow();
    return true;
}

}  // namespace pagestead
