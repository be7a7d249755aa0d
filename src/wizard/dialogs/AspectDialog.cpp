/*
 * Shows one classAspect copy in a dialog, and rewrites that copy from all the widgets on every
 * edit. The constructor builds the border, background, preview and title groups, fills them
 * through ShowValues, and only then connects each widget's change signal to Changed. Changed
 * copies every widget value into m_aspect, enables the colour buttons and repaints AspectPreview.
 * AspectPreview holds a reference to m_aspect and reads it at each paint. ChooseFont is the only
 * way TitleFont changes. accept takes the border box's pending text before closing.
 */
#include "wizard/dialogs/AspectDialog.h"

#include "platform/QtColour.h"
#include "util/Texts.h"
#include "wizard/WizardDialogs.h"
#include "wizard/dialogs/DialogFrame.h"
#include "wizard/widgets/ColourButton.h"
#include "wizard/widgets/LinesBox.h"
#include "wizard/widgets/NumberBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pagestead {

namespace {

// Keeps out of the caption the characters that file names and tags may not contain.
constexpr int FILTER_NAMES = 0;

// Sample of the edited box: filled with its colour, or the window's when transparent;
// framed with one rectangle per pixel of frame width; and, when a caption exists, the word
// "Preview" in the caption's font and colours at the chosen corner.
class AspectPreview final : public QWidget {
public:
    // The reference points at the dialog's own m_aspect, so the sample always paints the values
    // Changed last stored and must not outlive the dialog.
    AspectPreview(const classAspect& aspect, QWidget* parent) : QWidget(parent), m_aspect(aspect)
    {
        setFixedSize(220, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect area = rect();
        p.fillRect(area, m_aspect.BackColorEnabled ? ToQColor(m_aspect.BackColor) : palette().color(QPalette::Window));
        // Clamped to the width box's range of 0 to 5, so a stored negative width draws no frame.
        const int border = std::clamp<int>(m_aspect.BorderWidth, 0, 5);
        p.setPen(ToQColor(m_aspect.BorderColor));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < border; ++i)
            p.drawRect(area.adjusted(i, i, -i - 1, -i - 1));
        // A title of only whitespace draws no caption sample, just the fill and frame.
        if (QString::fromStdString(m_aspect.Title).trimmed().isEmpty())
            return;

        QFont font(QString::fromStdString(m_aspect.TitleFont.Name));
        // A font size of zero or less falls back to 8 points.
        font.setPointSizeF(m_aspect.TitleFont.Size > 0 ? m_aspect.TitleFont.Size : 8);
        font.setBold(m_aspect.TitleFont.Bold);
        font.setItalic(m_aspect.TitleFont.Italic);
        p.setFont(font);
        const QString word = QString::fromStdString(LoadText(3041));
        const QFontMetrics metrics(font);
        // The caption keeps 2 pixels clear of the innermost frame ring.
        const QRect inner = area.adjusted(border + 2, border + 2, -border - 2, -border - 2);
        const QSize size(metrics.horizontalAdvance(word) + 8, metrics.height() + 4);
        // TitleAlign follows the combo order: remainder 0, 1 or 2 picks left, centre or right, and
        // values from 3 up pick the bottom row. For 4 the caption is centred at the bottom. The +1
        // is there because a QRect's right and bottom are inclusive.
        const int column = m_aspect.TitleAlign % 3;
        const int x = column == 0   ? inner.left()
                      : column == 1 ? inner.center().x() - size.width() / 2
                                    : inner.right() + 1 - size.width();
        const int y = m_aspect.TitleAlign < 3 ? inner.top() : inner.bottom() + 1 - size.height();
        const QRect caption(QPoint(x, y), size);
        if (m_aspect.TitleBackColorEnabled)
            p.fillRect(caption, ToQColor(m_aspect.TitleBackColor));
        p.setPen(ToQColor(m_aspect.TitleForeColor));
        p.drawText(caption, Qt::AlignCenter, word);
    }

private:
    const classAspect& m_aspect;
};

// A colour button named for screen readers; the button itself tips its colour.
ColourButton* Swatch(WizardDialogs& dialogs, const char* name, const QString& accessibleName, QWidget* parent)
{
    // The object name lets the button be found by name. The accessible name is what screen readers
    // announce.
    auto* button = new ColourButton(dialogs, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(accessibleName);
    return button;
}

// Two radio buttons in a row: "Transparent" has id 0, "Opaque" id 1.
QButtonGroup* Options(const char* name, QGridLayout* layout, int row, QWidget* parent)
{
    // The group is parented to the widget, so it is deleted with it. Ids 0 and 1 are what
    // ShowValues checks and what Changed compares against 1 for opaque.
    auto* group = new QButtonGroup(parent);
    const QString prefix = QLatin1String(name);
    auto* transparent = new QRadioButton(QStringLiteral("Transparent"), parent);
    auto* opaque = new QRadioButton(QStringLiteral("Opaque"), parent);
    transparent->setObjectName(prefix + QStringLiteral("Transparent"));
    opaque->setObjectName(prefix + QStringLiteral("Opaque"));
    group->addButton(transparent, 0);
    group->addButton(opaque, 1);
    auto* options = new QHBoxLayout;
    options->setSpacing(16);
    options->addWidget(transparent);
    options->addWidget(opaque);
    options->addStretch(1);
    // Spans both grid columns of the row, above the colour label and button.
    layout->addLayout(options, row, 0, 1, 2);
    return group;
}

}  // namespace

AspectDialog::AspectDialog(const classAspect& aspect, WizardDialogs& dialogs, QWidget* parent)
    : HelpDialog(HELP_TOPIC, parent), m_aspect(aspect), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmAspect"));
    setWindowTitle(QStringLiteral("Cell aspect"));

    auto* left = new QVBoxLayout;
    left->setSpacing(10);
    left->addWidget(BorderGroup());
    left->addWidget(BackgroundGroup());
    left->addWidget(PreviewGroup());
    left->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    columns->addLayout(left);
    columns->addWidget(TitleGroup(), 1);

    // The groups must exist before ShowValues, which dereferences every widget pointer.
    FinishDialog(this, columns);

    ShowValues();

    // Connected only after ShowValues, so filling the widgets triggers no per-widget Changed
    // calls.
    connect(m_borderWidth, &NumberBox::ValueChanged, this, &AspectDialog::Changed);
    for (ColourButton* swatch : {m_borderColour, m_backColour, m_titleForeColour, m_titleBackColour})
        connect(swatch, &ColourButton::ColourChanged, this, &AspectDialog::Changed);
    for (QButtonGroup* options : {m_background, m_titleBackground})
        connect(options, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked)
                Changed();
        });
    connect(m_title, &QPlainTextEdit::textChanged, this, &AspectDialog::Changed);
    connect(m_titleAlign, &QComboBox::currentIndexChanged, this, &AspectDialog::Changed);
    m_borderWidth->setFocus();
}

QWidget* AspectDialog::BorderGroup()
{
    QGroupBox* group = DialogGroup(QStringLiteral("Border"), this);
    auto* grid = new QGridLayout(group);
    grid->setColumnMinimumWidth(0, 60);
    m_borderWidth = new NumberBox(group);
    m_borderWidth->setObjectName(QStringLiteral("borderWidth"));
    m_borderWidth->setAccessibleName(QStringLiteral("Border width"));
    // The same 0 to 5 range the preview clamps to.
    m_borderWidth->SetRange(0, 5);
    m_borderColour = Swatch(m_dialogs, "borderColor", QStringLiteral("Border color"), group);
    grid->addWidget(FieldLabel(QStringLiteral("Width:"), m_borderWidth, group), 0, 0);
    grid->addWidget(m_borderWidth, 0, 1, Qt::AlignLeft);
    grid->addWidget(FieldLabel(QStringLiteral("Color:"), m_borderColour, group), 1, 0);
    grid->addWidget(m_borderColour, 1, 1, Qt::AlignLeft);
    return group;
}

QWidget* AspectDialog::BackgroundGroup()
{
    QGroupBox* group = DialogGroup(QStringLiteral("Cell background"), this);
    auto* grid = new QGridLayout(group);
    grid->setColumnMinimumWidth(0, 60);
    m_background = Options("back", grid, 0, group);
    m_backColour = Swatch(m_dialogs, "backColor", QStringLiteral("Cell background color"), group);
    grid->addWidget(FieldLabel(QStringLiteral("Color:"), m_backColour, group), 1, 0);
    grid->addWidget(m_backColour, 1, 1, Qt::AlignLeft);
    return group;
}

QWidget* AspectDialog::PreviewGroup()
{
    QGroupBox* group = DialogGroup(QStringLiteral("Preview"), this);
    auto* layout = new QVBoxLayout(group);
    m_preview = new AspectPreview(m_aspect, group);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAccessibleName(QStringLiteral("Preview"));
    layout->addWidget(m_preview, 0, Qt::AlignCenter);
    return group;
}

QWidget* AspectDialog::TitleGroup()
{
    QGroupBox* group = DialogGroup(QStringLiteral("Title/Description"), this);
    auto* grid = new QGridLayout(group);
    grid->setColumnMinimumWidth(0, 76);
    grid->setVerticalSpacing(8);

    m_title = new LinesBox(FILTER_NAMES, MAX_TITLE_LENGTH, group);
    m_title->setObjectName(QStringLiteral("titleText"));
    m_title->setAccessibleName(QStringLiteral("Content"));
    m_title->setFixedSize(260, 96);
    grid->addWidget(FieldLabel(QStringLiteral("Content:"), m_title, group), 0, 0, Qt::AlignTop);
    grid->addWidget(m_title, 0, 1, 1, 2);

    m_font = new QLabel(group);
    m_font->setObjectName(QStringLiteral("titleFont"));
    // Plain text, so a font name is never read as markup.
    m_font->setTextFormat(Qt::PlainText);
    auto* fontButton = new QToolButton(group);
    fontButton->setObjectName(QStringLiteral("titleFontButton"));
    fontButton->setText(QStringLiteral("..."));
    fontButton->setToolTip(QStringLiteral("Choose the font"));
    fontButton->setAccessibleName(QStringLiteral("Font"));
    // Lets Tab reach the button; a tool button alone does not get keyboard focus that way.
    fontButton->setFocusPolicy(Qt::StrongFocus);
    connect(fontButton, &QToolButton::clicked, this, &AspectDialog::ChooseFont);
    grid->addWidget(FieldLabel(QStringLiteral("Font:"), fontButton, group), 1, 0);
    grid->addWidget(m_font, 1, 1);
    grid->addWidget(fontButton, 1, 2, Qt::AlignRight);

    m_titleForeColour = Swatch(m_dialogs, "titleForeColor", QStringLiteral("Text color"), group);
    grid->addWidget(FieldLabel(QStringLiteral("Text color:"), m_titleForeColour, group), 2, 0);
    grid->addWidget(m_titleForeColour, 2, 1, Qt::AlignLeft);

    QGroupBox* background = DialogGroup(QStringLiteral("Title background"), group);
    auto* inner = new QGridLayout(background);
    inner->setColumnMinimumWidth(0, 60);
    m_titleBackground = Options("titleBack", inner, 0, background);
    m_titleBackColour = Swatch(m_dialogs, "titleBackColor", QStringLiteral("Title background color"), background);
    inner->addWidget(FieldLabel(QStringLiteral("Color:"), m_titleBackColour, background), 1, 0);
    inner->addWidget(m_titleBackColour, 1, 1, Qt::AlignLeft);
    // The nested title-background group fills row 3 across all three columns.
    grid->addWidget(background, 3, 0, 1, 3);

    m_titleAlign = new QComboBox(group);
    m_titleAlign->setObjectName(QStringLiteral("titleAlign"));
    m_titleAlign->setAccessibleName(QStringLiteral("Alignment"));
    // The item order is the TitleAlign value: 0 to 2 for the top, 3 to 5 for the bottom, as the
    // preview expects.
    m_titleAlign->addItems({QStringLiteral("Top - Left"), QStringLiteral("Top - Center"), QStringLiteral("Top - Right"),
                            QStringLiteral("Bottom - Left"), QStringLiteral("Bottom - Center"),
                            QStringLiteral("Bottom - Right")});
    grid->addWidget(FieldLabel(QStringLiteral("Alignment:"), m_titleAlign, group), 4, 0);
    grid->addWidget(m_titleAlign, 4, 1, 1, 2);
    // Stretching the empty row 5 keeps the fields packed at the top.
    grid->setRowStretch(5, 1);
    return group;
}

void AspectDialog::ShowValues()
{
    // While m_filling is set, Changed returns at once, so a signal raised partway through cannot
    // copy half-filled widgets over m_aspect.
    m_filling = true;
    m_borderWidth->SetValue(m_aspect.BorderWidth);
    m_borderColour->SetColour(m_aspect.BorderColor);
    m_background->button(m_aspect.BackColorEnabled ? 1 : 0)->setChecked(true);
    m_backColour->SetColour(m_aspect.BackColor);
    m_title->SetStoredText(m_aspect.Title);
    m_titleForeColour->SetColour(m_aspect.TitleForeColor);
    m_titleBackground->button(m_aspect.TitleBackColorEnabled ? 1 : 0)->setChecked(true);
    m_titleBackColour->SetColour(m_aspect.TitleBackColor);
    // An out-of-range stored value is shown clamped, and the closing Changed stores that clamped
    // index back into m_aspect.
    m_titleAlign->setCurrentIndex(std::clamp<int>(m_aspect.TitleAlign, 0, 5));
    m_filling = false;
    // One pass after filling sets the enabled states, the font label and the sample from the
    // loaded values.
    Changed();
}

void AspectDialog::Changed()
{
    if (m_filling)
        return;
    // Every field is rewritten from the widgets, not just the edited one. TitleFont has no widget,
    // so only ChooseFont changes it.
    m_aspect.BorderWidth = static_cast<std::int16_t>(m_borderWidth->Value());
    m_aspect.BorderColor = m_borderColour->Colour();
    m_aspect.BackColorEnabled = m_background->checkedId() == 1;
    m_aspect.BackColor = m_backColour->Colour();
    m_aspect.Title = m_title->StoredText();
    m_aspect.TitleForeColor = m_titleForeColour->Colour();
    m_aspect.TitleBackColorEnabled = m_titleBackground->checkedId() == 1;
    m_aspect.TitleBackColor = m_titleBackColour->Colour();
    m_aspect.TitleAlign = static_cast<std::int16_t>(m_titleAlign->currentIndex());

    // A colour button is disabled when its option is Transparent, but its colour is still stored.
    m_backColour->setEnabled(m_aspect.BackColorEnabled);
    m_titleBackColour->setEnabled(m_aspect.TitleBackColorEnabled);
    // Shows the size, then the font name, such as "8.5, " followed by the name.
    m_font->setText(QStringLiteral("%1, %2").arg(QString::number(m_aspect.TitleFont.Size),
                                                 QString::fromStdString(m_aspect.TitleFont.Name)));
    m_preview->update();
}

void AspectDialog::ChooseFont()
{
    // The dialog edits a copy, so cancelling the font dialog leaves TitleFont untouched.
    Font font = m_aspect.TitleFont;
    if (!m_dialogs.ShowFontDialog(this, font))
        return;
    m_aspect.TitleFont = font;
    Changed();
}

void AspectDialog::accept()
{
    // Ok clicked while the width box still has the focus: take its text as it stands.
    m_borderWidth->SyncTextWithScroll();
    // Runs after the sync, so the typed width reaches m_aspect before the dialog closes.
    Changed();
    QDialog::accept();
}

}  // namespace pagestead
