/*
 * Edits the site's custom-template record one page frame at a time. Clicking a frame in the
 * schematic stores the fields of the frame being left, then loads the new frame's fields into a
 * shared form. FRAME_FIELDS maps each frame number to pointers into the record, so ShowFrame and
 * StoreFrame read and write through the same table and hide the form rows a frame lacks. The
 * schematic also holds the current frame's working title font, which ShowFrame sets, ChooseFont
 * changes and StoreFrame reads back. Commit writes only the current frame, because the others were
 * stored as they were left.
 */
#include "wizard/settings/CustomTemplatePanel.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "util/Texts.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardDialogs.h"
#include "wizard/settings/PageSchematic.h"
#include "wizard/widgets/ColourButton.h"
#include "wizard/widgets/NumberBox.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace pagestead {

namespace {

// The record fields of each frame; a null member means the frame has no such field.
struct FrameFields {
    // These are pointers to members of classCustom, applied as custom.*field. A null one makes
    // ShowFrame hide the matching row, and makes both ShowFrame and StoreFrame skip the field.
    std::int16_t classCustom::*type;
    std::string classCustom::*image;
    std::int32_t classCustom::*colour;
    std::int16_t classCustom::*height;
    Font classCustom::*font;
    std::int32_t classCustom::*fontColour;
};

// Indexed by frame number, 0 to 5. Entries 2 and 3 point at the same menu members, so both menus
// edit one set of fields. Frame 0 has no height or font, and frame 4 has a font but no height.
constexpr std::array<FrameFields, 6> FRAME_FIELDS = {{
    {&classCustom::BodyType, &classCustom::BodyImage, &classCustom::BodyColor, nullptr, nullptr, nullptr},
    {&classCustom::TopType, &classCustom::TopImage, &classCustom::TopColor, &classCustom::TopHeight,
     &classCustom::TopFont, &classCustom::TopFontColor},
    {&classCustom::MenuType, &classCustom::MenuImage, &classCustom::MenuColor, nullptr, nullptr, nullptr},
    {&classCustom::MenuType, &classCustom::MenuImage, &classCustom::MenuColor, nullptr, nullptr, nullptr},
    {&classCustom::MainType, &classCustom::MainImage, &classCustom::MainColor, nullptr, &classCustom::MainFont,
     &classCustom::MainFontColor},
    {&classCustom::BottomType, &classCustom::BottomImage, &classCustom::BottomColor, &classCustom::BottomHeight,
     &classCustom::BottomFont, &classCustom::BottomFontColor},
}};

const FrameFields* FieldsOf(int frame)
{
    // Any frame outside 0 to 5, such as the one after a click outside the frames, gets null, which
    // ShowFrame and StoreFrame treat as no frame.
    return frame >= 0 && frame < static_cast<int>(FRAME_FIELDS.size()) ? &FRAME_FIELDS[static_cast<std::size_t>(frame)]
                                                                       : nullptr;
}

// Rows of the form.
enum Row { ROW_IMAGE, ROW_COLOUR, ROW_WIDTH, ROW_HEIGHT, ROW_FONT, ROW_FONT_COLOUR, ROW_SHADOW };

constexpr int PAGE_WIDTH = 768;         // pixels, the generated page
constexpr int MENU_COLUMN_WIDTH = 156;  // the vertical menu's column
// These are the values stored in a frame's type member. ShowFrame shows any value other than
// TYPE_COLOUR as an image.
constexpr int TYPE_IMAGE = 0;
constexpr int TYPE_COLOUR = 1;
constexpr int TWIPS_PER_PIXEL = 15;
constexpr std::uint32_t GREY_TEXT = 0x80000011;  // system colour 17

// Makes a box the user cannot type in. Its text is set by code, by the browse buttons, or cleared
// through eventFilter.
QLineEdit* MakeReadOnlyBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

}  // namespace

CustomTemplatePanel::CustomTemplatePanel(WizardContext& context, QWidget* parent) : WizardPanel(14, context, parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    Body()->addLayout(row, 1);

    m_schematic = new PageSchematic(this);
    m_schematic->setObjectName(QStringLiteral("schematic"));
    m_schematic->setAccessibleName(QStringLiteral("Page frames"));
    m_schematic->setFixedWidth(300);
    row->addWidget(m_schematic);

    auto* side = new QVBoxLayout;
    side->setSpacing(12);
    row->addLayout(side, 1);

    m_frameName = new QLabel(this);
    m_frameName->setObjectName(QStringLiteral("frameName"));
    QFont nameFont = m_frameName->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() + 2);
    nameFont.setBold(true);
    m_frameName->setFont(nameFont);
    side->addWidget(m_frameName);

    m_fields = new QWidget(this);
    side->addWidget(m_fields);
    m_form = new QFormLayout(m_fields);
    m_form->setContentsMargins(0, 0, 0, 0);
    m_form->setHorizontalSpacing(12);
    m_form->setVerticalSpacing(8);
    m_form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    const QSize optionSize(84, 26);
    const QSize browseSize(34, 26);
    WizardDialogs& dialogs = Context().Dialogs();

    // The two options are one group: option buttons of one window with the same name.
    m_imageOption = CommandButton(m_fields, QStringLiteral("Image:"), QStringLiteral("frameTypeOption"),
                                  VaButton::StyleOption, optionSize);
    m_colourOption = CommandButton(m_fields, QStringLiteral("Color:"), QStringLiteral("frameTypeOption"),
                                   VaButton::StyleOption, optionSize);

    m_image = MakeReadOnlyBox(m_fields, QStringLiteral("imageBox"));
    m_image->setAccessibleName(QStringLiteral("Image"));
    m_image->installEventFilter(this);
    m_browseImage =
        CommandButton(m_fields, QStringLiteral("..."), QStringLiteral("browseImage"), VaButton::StylePush, browseSize);
    m_browseImage->setToolTip(QStringLiteral("Browse for the image"));
    auto* imageRow = new QHBoxLayout;
    imageRow->setSpacing(8);
    imageRow->addWidget(m_image, 1);
    imageRow->addWidget(m_browseImage);
    // Rows are added in the order of the Row enumeration (image, colour, width, height, font, font
    // colour, shadow), because ShowFrame hides them by those indexes. Adding or moving a row
    // shifts every later index.
    m_form->addRow(m_imageOption, imageRow);

    m_colour = new ColourButton(dialogs, m_fields);
    m_colour->setObjectName(QStringLiteral("colour"));
    m_colour->setAccessibleName(QStringLiteral("Color"));
    m_form->addRow(m_colourOption, m_colour);

    m_width = MakeReadOnlyBox(m_fields, QStringLiteral("width"));
    m_width->setFixedWidth(80);
    m_width->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_width->setFocusPolicy(Qt::NoFocus);
    // Shown, not edited: on the window's colour rather than a field's.
    QPalette widthColours = m_width->palette();
    widthColours.setColor(QPalette::Base, widthColours.color(QPalette::Window));
    m_width->setPalette(widthColours);
    m_form->addRow(QStringLiteral("Width:"), m_width);

    m_height = new NumberBox(m_fields);
    m_height->setObjectName(QStringLiteral("height"));
    m_height->SetRange(1, 500);
    m_height->SetSingleStep(1);
    m_height->SetPageStep(10);
    m_height->setFixedWidth(80);
    m_form->addRow(QStringLiteral("Height:"), m_height);

    m_fontName = MakeReadOnlyBox(m_fields, QStringLiteral("fontName"));
    m_fontName->setAccessibleName(QStringLiteral("Title font"));
    m_browseFont =
        CommandButton(m_fields, QStringLiteral("..."), QStringLiteral("browseFont"), VaButton::StylePush, browseSize);
    m_browseFont->setToolTip(QStringLiteral("Choose the title font"));
    auto* fontRow = new QHBoxLayout;
    fontRow->setSpacing(8);
    fontRow->addWidget(m_fontName, 1);
    fontRow->addWidget(m_browseFont);
    m_form->addRow(QStringLiteral("Title font:"), fontRow);

    m_fontColour = new ColourButton(dialogs, m_fields);
    m_fontColour->setObjectName(QStringLiteral("fontColour"));
    m_form->addRow(QStringLiteral("Title color:"), m_fontColour);

    m_shadow = new QCheckBox(QStringLiteral("Shadow over the background"), m_fields);
    m_shadow->setObjectName(QStringLiteral("shadow"));
    m_shadowColour = new ColourButton(dialogs, m_fields);
    m_shadowColour->setObjectName(QStringLiteral("shadowColour"));
    auto* shadowRow = new QHBoxLayout;
    shadowRow->setSpacing(12);
    shadowRow->addWidget(m_shadow);
    shadowRow->addWidget(m_shadowColour);
    shadowRow->addStretch(1);
    m_form->addRow(shadowRow);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setWordWrap(true);
    m_note->setTextFormat(Qt::PlainText);
    // The note stands in a box of its own colours (slate 700 on slate 100, about 9.4:1), so
    // that it stays readable whatever the palette or the window's style sheet says.
    m_note->setStyleSheet(QStringLiteral("QLabel { color: #334155; background: #f1f5f9; border: 1px solid #e2e8f0; "
                                         "border-radius: 6px; padding: 6px 8px; }"));
    side->addWidget(m_note);
    side->addStretch(1);

    connect(m_schematic, &PageSchematic::FrameClicked, this, &CustomTemplatePanel::SelectFrame);
    connect(m_imageOption, &VaButton::Click, this, [this] { ChooseType(TYPE_IMAGE); });
    connect(m_colourOption, &VaButton::Click, this, [this] { ChooseType(TYPE_COLOUR); });
    connect(m_browseImage, &VaButton::Click, this, &CustomTemplatePanel::BrowseImage);
    connect(m_browseFont, &VaButton::Click, this, &CustomTemplatePanel::ChooseFont);
}

// Every StructureType other than 1 counts as a vertical menu. The value is read from the site on
// each call, not cached.
bool CustomTemplatePanel::VerticalMenu()
{
    return Context().Site().StructureType != 1;
}

void CustomTemplatePanel::Prepare()
{
    // Setting the frame directly rather than through SelectFrame skips StoreFrame. Whatever the
    // form held from an earlier visit is discarded, and frame 1 is loaded from the record.
    m_currentFrame = 1;
    m_schematic->SetVerticalMenu(VerticalMenu());
    m_schematic->SetHoveredFrame(PageSchematic::NO_FRAME);
    m_schematic->SetCurrentFrame(m_currentFrame);
    ShowFrame();
}

bool CustomTemplatePanel::Commit()
{
    StoreFrame();
    return true;
}

void CustomTemplatePanel::SelectFrame(int frame)
{
    // Storing first matters: ShowFrame overwrites the form, so switching frames without storing
    // would lose the edits of the frame being left.
    StoreFrame();
    m_currentFrame = frame;
    m_schematic->SetCurrentFrame(frame);
    ShowFrame();
}

void CustomTemplatePanel::ShowFrame()
{
    const int frame = m_currentFrame;
    const FrameFields* fields = FieldsOf(frame);
    if (!fields) {
        m_frameName->clear();
        m_fields->hide();
        m_note->clear();
        return;
    }
    // Frame titles use consecutive text numbers: frame 0 loads 3025 and frame 5 loads 3030.
    m_frameName->setText(QString::fromStdString(LoadText(3025 + frame)));
    m_form->setRowVisible(ROW_SHADOW, frame == 0);
    m_form->setRowVisible(ROW_HEIGHT, fields->height != nullptr);
    m_form->setRowVisible(ROW_WIDTH, frame != 0);
    m_form->setRowVisible(ROW_FONT, fields->font != nullptr);
    m_form->setRowVisible(ROW_FONT_COLOUR, fields->fontColour != nullptr);
    m_fields->show();
    m_note->setText(QString::fromStdString(LoadText(frame == 0 ? 3031 : 3032)));

    // The page contents and the menu share the page's width with a vertical menu.
    int width = PAGE_WIDTH;
    // Example with a vertical menu: frame 4 shows 768 - 156 = 612, and frames 2 and 3 show 156.
    // With a horizontal menu, every frame but 0 shows 768.
    if (VerticalMenu() && frame == 4)
        width = PAGE_WIDTH - MENU_COLUMN_WIDTH;
    else if (VerticalMenu() && (frame == 2 || frame == 3))
        width = MENU_COLUMN_WIDTH;
    m_width->setText(frame == 0 ? QString() : QString::number(width));

    const classCustom& custom = Context().Site().Custom;
    // ChooseType sets the options, image box, browse button and colour button together, so their
    // enabled state follows the stored type.
    ChooseType(custom.*fields->type == TYPE_COLOUR ? TYPE_COLOUR : TYPE_IMAGE);
    m_image->setText(QString::fromStdString(custom.*fields->image));
    m_colour->SetColour(custom.*fields->colour);
    // Only the background has a shadow, and its members are not in FRAME_FIELDS, so it is handled
    // by frame number here and in StoreFrame.
    if (frame == 0) {
        m_shadow->setChecked(custom.BodyShadow);
        m_shadowColour->SetColour(custom.BodyShadowColor);
    }
    if (fields->height)
        m_height->SetValue(custom.*fields->height);
    if (fields->font) {
        const Font& font = custom.*fields->font;
        m_fontName->setText(QString::fromStdString(font.Name));
        // The schematic keeps this font as the working copy, so the name box only shows its name
        // and does not carry the font itself.
        m_schematic->SetTitleFont(font);
        m_fontColour->SetColour(custom.*fields->fontColour);
    }
}

void CustomTemplatePanel::StoreFrame()
{
    const int frame = m_currentFrame;
    const FrameFields* fields = FieldsOf(frame);
    if (!fields)
        return;
    classCustom& custom = Context().Site().Custom;
    // ChooseType keeps the colour option the opposite of the image option, so reading one is
    // enough.
    custom.*fields->type = static_cast<std::int16_t>(m_imageOption->Value() ? TYPE_IMAGE : TYPE_COLOUR);
    // The path is stored whatever the type, so it stays in the record while the colour type is
    // chosen.
    custom.*fields->image = m_image->text().toStdString();
    custom.*fields->colour = m_colour->Colour();
    if (frame == 0) {
        custom.BodyShadow = m_shadow->isChecked();
        custom.BodyShadowColor = m_shadowColour->Colour();
    }
    if (fields->height) {
        // The box's text and value are brought into step before Value is read. The result is
        // narrowed to 16 bits, which the 1 to 500 range fits.
        m_height->SyncTextWithScroll();
        custom.*fields->height = static_cast<std::int16_t>(m_height->Value());
    }
    if (fields->font) {
        // Reads the font from the schematic, where ShowFrame put this frame's font and ChooseFont
        // may have replaced it.
        custom.*fields->font = m_schematic->TitleFont();
        custom.*fields->fontColour = m_fontColour->Colour();
    }
}

void CustomTemplatePanel::ChooseType(int type)
{
    const bool image = type == TYPE_IMAGE;
    m_imageOption->SetValue(image);
    m_colourOption->SetValue(!image);
    // A disabled image box keeps its text: choosing "Image:" again brings the picture back.
    m_image->setEnabled(image);
    m_browseImage->SetState(image ? VaButton::StateEnabled : VaButton::StateDisabled);
    m_colour->setEnabled(!image);
}

void CustomTemplatePanel::BrowseImage()
{
    // The filter pairs descriptions with patterns, separated by bars: .jpg and .gif first, then
    // .swf. Each description comes from the text table.
    const std::string filter = LoadText(3033) + "|*.jpg;*.gif|" + LoadText(3011) + "|*.swf";
    const std::string chosen = Context().Dialogs().ShowOpenDialog(window(), filter, LoadText(3008));
    // An empty result, as from a cancelled dialog, keeps the previous path.
    if (!chosen.empty())
        m_image->setText(QString::fromStdString(chosen));
}

void CustomTemplatePanel::ChooseFont()
{
    // Works on a copy, so a cancelled dialog leaves the schematic and the name box unchanged.
    Font font = m_schematic->TitleFont();
    if (!Context().Dialogs().ShowFontDialog(window(), font))
        return;
    m_schematic->SetTitleFont(font);
    m_fontName->setText(QString::fromStdString(font.Name));
}

bool CustomTemplatePanel::eventFilter(QObject* watched, QEvent* event)
{
    // This applies only while the box is enabled; with the colour type chosen, the keys are
    // ignored and the path is kept.
    if (watched == m_image && event->type() == QEvent::KeyPress && m_image->isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            m_image->clear();
            // Returning true consumes the key, so the read-only box never sees it.
            return true;
        }
    }
    return WizardPanel::eventFilter(watched, event);
}

}  // namespace pagestead
