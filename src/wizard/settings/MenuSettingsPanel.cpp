/*
 * Builds the menu form beside a MenuPreview. Prepare copies the site's menu record into the fields
 * and the preview, and Commit writes the fields back to the record. The menu font is held in no
 * field: the preview keeps it, ChooseFont edits the preview's copy, and Commit reads it back,
 * while the read-only line edit only shows the font's name. Border width, the background tick and
 * the five colour buttons redraw the preview; cells width and fade are not shown in it.
 */
#include "wizard/settings/MenuSettingsPanel.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardDialogs.h"
#include "wizard/settings/MenuPreview.h"
#include "wizard/widgets/ColourButton.h"
#include "wizard/widgets/NumberBox.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

#include <algorithm>

namespace pagestead {

namespace {

// The record's value for "no background", which is also the value MenuPreview skips filling.
constexpr std::int32_t NO_BACKGROUND = -1;
constexpr std::int32_t WHITE = 0xFFFFFF;
constexpr int TWIPS_PER_PIXEL = 15;
constexpr std::uint32_t GREY_TEXT = 0x80000011;  // system colour 17

NumberBox* MakeNumberBox(QWidget* parent, const QString& name, int minimum, int maximum, int pageStep)
{
    auto* box = new NumberBox(parent);
    box->setObjectName(name);
    box->SetRange(minimum, maximum);
    box->SetSingleStep(1);
    box->SetPageStep(pageStep);
    box->setFixedWidth(80);
    return box;
}

}  // namespace

MenuSettingsPanel::MenuSettingsPanel(WizardContext& context, QWidget* parent) : WizardPanel(80, context, parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    Body()->addLayout(row, 1);

    auto* side = new QVBoxLayout;
    side->setSpacing(12);
    row->addLayout(side, 1);

    m_custom = new QCheckBox(QStringLiteral("Enable custom settings"), this);
    m_custom->setObjectName(QStringLiteral("custom"));
    side->addWidget(m_custom);

    // All fields sit inside this one widget, so a single setEnabled call turns the whole form on
    // or off.
    m_group = new QWidget(this);
    m_group->setObjectName(QStringLiteral("fields"));
    side->addWidget(m_group);
    side->addStretch(1);
    auto* form = new QFormLayout(m_group);
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(8);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    WizardDialogs& dialogs = Context().Dialogs();
    // The buttons are parented to m_group so they are disabled along with the rest of the form.
    const auto colourButton = [this, &dialogs](const QString& name) {
        auto* button = new ColourButton(dialogs, m_group);
        button->setObjectName(name);
        return button;
    };

    // Ranges: cells width 30 to 148 with a page step of 10, border width 0 to 5, fade 1 to 100.
    // Every value fits the int16 casts in Commit.
    m_width = MakeNumberBox(m_group, QStringLiteral("cellsWidth"), 30, 148, 10);
    form->addRow(QStringLiteral("Cells width:"), m_width);
    m_borderWidth = MakeNumberBox(m_group, QStringLiteral("borderWidth"), 0, 5, 1);
    form->addRow(QStringLiteral("Border width:"), m_borderWidth);
    m_borderColour = colourButton(QStringLiteral("borderColour"));
    form->addRow(QStringLiteral("Border color:"), m_borderColour);
    // The tick box serves as the row's label. Its state, not the button, decides whether a colour
    // or -1 is stored.
    m_back = new QCheckBox(QStringLiteral("Backg. color:"), m_group);
    m_back->setObjectName(QStringLiteral("backTick"));
    m_backColour = colourButton(QStringLiteral("backColour"));
    m_backColour->setAccessibleName(QStringLiteral("Background color"));
    form->addRow(m_back, m_backColour);
    m_backOverColour = colourButton(QStringLiteral("backOverColour"));
    form->addRow(QStringLiteral("Mouse over backg. color:"), m_backOverColour);
    m_fontColour = colourButton(QStringLiteral("fontColour"));
    form->addRow(QStringLiteral("Font color:"), m_fontColour);
    m_fontOverColour = colourButton(QStringLiteral("fontOverColour"));
    form->addRow(QStringLiteral("Mouse over font color:"), m_fontOverColour);

    m_fontName = new QLineEdit(m_group);
    m_fontName->setObjectName(QStringLiteral("fontName"));
    m_fontName->setAccessibleName(QStringLiteral("Font type"));
    m_fontName->setReadOnly(true);
    m_browseFont =
        CommandButton(m_group, QStringLiteral("..."), QStringLiteral("browseFont"), VaButton::StylePush, QSize(34, 26));
    m_browseFont->setToolTip(QStringLiteral("Choose the menu font"));
    auto* fontRow = new QHBoxLayout;
    fontRow->setSpacing(8);
    fontRow->addWidget(m_fontName, 1);
    fontRow->addWidget(m_browseFont);
    form->addRow(QStringLiteral("Font type:"), fontRow);

    m_alpha = MakeNumberBox(m_group, QStringLiteral("fade"), 1, 100, 10);
    form->addRow(QStringLiteral("Fade:"), m_alpha);

    m_preview = new MenuPreview(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAccessibleName(QStringLiteral("Menu preview"));
    row->addWidget(m_preview, 0, Qt::AlignTop);

    // setChecked emits toggled only when the state changes, which is why Prepare also calls
    // setEnabled directly to keep the form in step with the tick.
    connect(m_custom, &QCheckBox::toggled, m_group, &QWidget::setEnabled);
    connect(m_borderWidth, &NumberBox::ValueChanged, this, &MenuSettingsPanel::ShowPreview);
    connect(m_back, &QCheckBox::toggled, this, &MenuSettingsPanel::ShowPreview);
    for (ColourButton* button : {m_borderColour, m_backColour, m_backOverColour, m_fontColour, m_fontOverColour})
        connect(button, &ColourButton::ColourChanged, this, &MenuSettingsPanel::ShowPreview);
    connect(m_browseFont, &VaButton::Click, this, &MenuSettingsPanel::ChooseFont);
}

void MenuSettingsPanel::Prepare()
{
    const classMenu& menu = Context().Site().Menu;
    m_custom->setChecked(menu.Custom);
    // Needed when the record's value equals the box's current state, because no toggled signal
    // then reaches m_group.
    m_group->setEnabled(menu.Custom);
    m_width->SetValue(menu.Width);
    m_borderWidth->SetValue(menu.BorderWidth);
    m_borderColour->SetColour(menu.BorderColor);
    m_back->setChecked(menu.BackColor != NO_BACKGROUND);
    // A stored -1 leaves the button white, so ticking the box starts from white.
    m_backColour->SetColour(menu.BackColor != NO_BACKGROUND ? menu.BackColor : WHITE);
    m_backOverColour->SetColour(menu.BackOverColor);
    m_fontColour->SetColour(menu.FontColor);
    m_fontOverColour->SetColour(menu.FontOverColor);
    m_fontName->setText(QString::fromStdString(menu.Font.Name));
    m_alpha->SetValue(menu.Alpha);

    // The record's font goes into the preview, and from here on the preview holds the font being
    // edited.
    ShowPreviewWithFont(menu.Font);
    // Clears any hover left over from a previous visit to the panel.
    m_preview->SetHoveredItem(MenuPreview::NO_ITEM);
}

bool MenuSettingsPanel::Commit()
{
    // Each box is synced before its Value() is read below, as PreviewInBrowser does with its delay
    // box.
    for (NumberBox* box : {m_width, m_borderWidth, m_alpha})
        box->SyncTextWithScroll();
    classMenu& menu = Context().Site().Menu;
    menu.Width = static_cast<std::int16_t>(m_width->Value());
    menu.Custom = m_custom->isChecked();
    menu.BorderWidth = static_cast<std::int16_t>(m_borderWidth->Value());
    menu.BorderColor = m_borderColour->Colour();
    // When unticked, -1 is stored whatever colour the button shows.
    menu.BackColor = m_back->isChecked() ? m_backColour->Colour() : NO_BACKGROUND;
    menu.BackOverColor = m_backOverColour->Colour();
    menu.FontColor = m_fontColour->Colour();
    menu.FontOverColor = m_fontOverColour->Colour();
    // The preview holds the only copy of the edited font.
    menu.Font = m_preview->MenuFont();
    menu.Alpha = static_cast<std::int16_t>(m_alpha->Value());
    return true;
}

void MenuSettingsPanel::ShowPreview()
{
    // The preview's own font is passed back in, so redrawing after a colour or border change keeps
    // the edited font.
    ShowPreviewWithFont(m_preview->MenuFont());
}

void MenuSettingsPanel::ShowPreviewWithFont(const Font& font)
{
    // The braces fill Look's fields in declaration order (border width, border colour, background,
    // mouse-over background, font colour, mouse-over font colour, font), so reordering Look would
    // silently mismatch the colours.
    m_preview->SetLook({m_borderWidth->Value(), m_borderColour->Colour(),
                        m_back->isChecked() ? m_backColour->Colour() : NO_BACKGROUND, m_backOverColour->Colour(),
                        m_fontColour->Colour(), m_fontOverColour->Colour(), font});
}

void MenuSettingsPanel::ChooseFont()
{
    // The dialog edits a copy. A cancelled dialog returns false and leaves both the preview and
    // the name unchanged.
    Font font = m_preview->MenuFont();
    if (!Context().Dialogs().ShowFontDialog(window(), font))
        return;
    ShowPreviewWithFont(font);
    m_fontName->setText(QString::fromStdString(font.Name));
}

}  // namespace pagestead
