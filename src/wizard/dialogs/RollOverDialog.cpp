// The scrolling-text settings dialog and its animated preview.

#include "wizard/dialogs/RollOverDialog.h"

#include "util/Texts.h"
#include "wizard/QtWizardDialogs.h"
#include "wizard/dialogs/DialogFrame.h"
#include "wizard/widgets/NumberBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace pagestead {

namespace {

// These values match the ids of the Type radio buttons, because OptionGroup numbers its buttons
// from 0 in the order Scroll, Slide, Alternate.
constexpr int MODE_SCROLL = 0;
constexpr int MODE_SLIDE = 1;
constexpr int MODE_ALTERNATE = 2;

// Any Mode outside 0 to 2 is treated as scroll, so a stored Mode of 7 is handled by the preview
// and the radio buttons as Mode 0; a value in range comes back unchanged.
int ShownMode(int mode)
{
    return mode >= MODE_SCROLL && mode <= MODE_ALTERNATE ? mode : MODE_SCROLL;
}

// A numeric field with its label in a row of grid.
NumberBox* NumberField(const QString& caption, const char* name, int minimum, int maximum, QGridLayout* grid, int row,
                       QWidget* parent)
{
    auto* box = new NumberBox(parent);
    box->setObjectName(QLatin1String(name));
    // The accessible name is the caption without its colon, so "Height:" becomes "Height".
    box->setAccessibleName(QString(caption).remove(QLatin1Char(':')));
    box->SetRange(minimum, maximum);
    auto* label = new QLabel(caption, parent);
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1, Qt::AlignLeft);
    return box;
}

}  // namespace

RollOverPreview::RollOverPreview(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setFixedSize(230, 150);
    setFocusPolicy(Qt::NoFocus);
    m_timer->setObjectName(QStringLiteral("previewTimer"));
    m_timer->setInterval(INTERVAL_MS);
    connect(m_timer, &QTimer::timeout, this, &RollOverPreview::Tick);
    // The timer is not started here; the word starts in the vertical middle. With a 20-pixel line
    // in the 150-pixel box, Lowest is 130 and the top is 65.
    m_top = Lowest() / 2;
}

QSize RollOverPreview::sizeHint() const
{
    // Reports the fixed size set in the constructor, so layouts give the preview exactly that
    // size.
    return size();
}

bool RollOverPreview::Running() const
{
    return m_timer->isActive();
}

int RollOverPreview::WordHeight() const
{
    return fontMetrics().height();
}

void RollOverPreview::Apply(const classRollOver& settings)
{
    // Only these three fields restart the motion; a change of Height, Speed or MouseStop is taken
    // on the next Tick without moving the word.
    const bool restart = settings.Enabled != m_settings.Enabled || settings.Mode != m_settings.Mode ||
                         settings.Direction != m_settings.Direction;
    m_settings = settings;
    // Turning the switch off stops the timer and recentres the word; turning it on again differs
    // in Enabled, so StartOver runs.
    if (!m_settings.Enabled) {
        m_timer->stop();
        m_top = Lowest() / 2;
    } else if (restart) {
        StartOver();
    }
    update();
}

void RollOverPreview::StartOver()
{
    switch (ShownMode(m_settings.Mode)) {
    // A slide starts just outside the box: moving up, its top is at height(), just below the
    // bottom edge; moving down, it is one line above the top edge.
    case MODE_SLIDE: m_top = MovesUp() ? height() : -WordHeight(); break;
    case MODE_ALTERNATE:
        m_goingUp = MovesUp();
        // An alternating word keeps its place but is pulled inside the range 0 to Lowest, since
        // scrolling may have left it partly outside the box.
        m_top = std::clamp(m_top, 0, Lowest());
        break;
    // Scroll keeps the word where it is.
    default: break;
    }
    // Started in every mode, which also restarts a slide whose timer stopped at the far edge.
    m_timer->start();
}

void RollOverPreview::Tick()
{
    // The timer keeps running while paused, so the word moves on as soon as the pointer leaves or
    // the switch is turned on.
    if (!m_settings.Enabled || (m_settings.MouseStop && m_pointerOver))
        return;
    // A Speed of 0 or below still moves one pixel per tick, so a bad stored value never freezes
    // the preview.
    const int step = std::max<int>(m_settings.Speed, 1);
    switch (ShownMode(m_settings.Mode)) {
    case MODE_SLIDE:
        if (MovesUp())
            m_top = std::max(m_top - step, 0);
        else
            m_top = std::min(m_top + step, Lowest());
        // The slide stops once the word reaches its edge. For example, moving up at Speed 7, the
        // top goes 10, then 3, then max(-4, 0) = 0, and the timer stops.
        if (m_top == (MovesUp() ? 0 : Lowest()))
            m_timer->stop();
        break;
    case MODE_ALTERNATE:
        // An overshoot is clamped to the edge and the way is reversed. For example, a top of 3
        // moving up at Speed 5 becomes -2, then 0, and the word now moves down.
        m_top += m_goingUp ? -step : step;
        if (m_top <= 0) {
            m_top = 0;
            m_goingUp = false;
        } else if (m_top >= Lowest()) {
            m_top = Lowest();
            m_goingUp = true;
        }
        break;
    default:  // scroll: a word that has left at one edge comes back at the other
        if (MovesUp()) {
            m_top -= step;
            // The word is moved only once the whole line is above the box, with its top plus its
            // height at or below 0. It reappears just below the bottom edge.
            if (m_top + WordHeight() <= 0)
                m_top = height();
        } else {
            m_top += step;
            // Moving down, the word jumps back to one line above the top once its top reaches the
            // bottom edge.
            if (m_top >= height())
                m_top = -WordHeight();
        }
        break;
    }
    update();
}

void RollOverPreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect box = rect();
    p.fillRect(box, palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Text));
    // The clip keeps the word inside the 1-pixel border, so a word partly outside the box does not
    // paint over the frame. Clipping is turned off again before the border is drawn.
    p.setClipRect(box.adjusted(1, 1, -1, -1));
    // The text rectangle is one line high at m_top, which can be negative or below Lowest while
    // scrolling.
    p.drawText(QRect(LEFT_MARGIN, m_top, width() - LEFT_MARGIN, WordHeight()), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(LoadText(3041)));
    p.setClipping(false);
    p.setPen(palette().color(QPalette::Mid));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(0, 0, -1, -1));
}

void RollOverPreview::enterEvent(QEnterEvent*)
{
    // Tick reads this flag to pause the word while MouseStop is set.
    m_pointerOver = true;
}

void RollOverPreview::leaveEvent(QEvent*)
{
    m_pointerOver = false;
}

void RollOverPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only a word that stands still is recentred after a resize; a moving word keeps its position.
    if (!m_settings.Enabled)
        m_top = Lowest() / 2;
}

RollOverDialog::RollOverDialog(const classRollOver& rollOver, QWidget* parent)
    : HelpDialog(HELP_TOPIC, parent), m_rollOver(rollOver)
{
    setObjectName(QStringLiteral("frmRollOver"));
    setWindowTitle(QStringLiteral("RollOver settings"));

    auto* left = new QVBoxLayout;
    left->setSpacing(10);
    left->addWidget(EnableGroup());
    left->addWidget(TypeGroup());
    left->addWidget(DirectionGroup());
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    right->addWidget(OptionsGroup());
    right->addWidget(PreviewGroup());
    right->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    columns->addLayout(left);
    columns->addLayout(right);

    FinishDialog(this, columns);

    // The fields are filled before any signal is connected, so setting them does not call Changed
    // once per field.
    m_enabled->setChecked(m_rollOver.Enabled);
    m_height->SetValue(m_rollOver.Height);
    // With an out-of-range Mode checking Scroll, and any Direction other than 1 checking Up, the
    // Changed call below writes those choices into the copy.
    m_mode->button(ShownMode(m_rollOver.Mode))->setChecked(true);
    m_direction->button(m_rollOver.Direction == 1 ? 1 : 0)->setChecked(true);
    m_speed->SetValue(m_rollOver.Speed);
    m_mouseStop->setChecked(m_rollOver.MouseStop);
    // Fills the copy from the fields once and hands it to the preview, which starts the animation
    // if scrolling is on.
    Changed();

    connect(m_enabled, &QCheckBox::toggled, this, &RollOverDialog::Changed);
    connect(m_mouseStop, &QCheckBox::toggled, this, &RollOverDialog::Changed);
    for (NumberBox* box : {m_height, m_speed})
        connect(box, &NumberBox::ValueChanged, this, &RollOverDialog::Changed);
    for (QButtonGroup* options : {m_mode, m_direction})
        connect(options, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked)
                Changed();
        });
    m_enabled->setFocus();
}

QButtonGroup* RollOverDialog::OptionGroup(QWidget* group, const char* name, const QStringList& captions)
{
    auto* options = new QButtonGroup(group);
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(6);
    for (int id = 0; id < captions.size(); ++id) {
        auto* option = new QRadioButton(captions[id], group);
        // The object name joins the prefix and the caption, for example "modeSlide" or
        // "directionDown".
        option->setObjectName(QLatin1String(name) + captions[id]);
        options->addButton(option, id);
        layout->addWidget(option, 0, Qt::AlignLeft);
    }
    return options;
}

QWidget* RollOverDialog::EnableGroup()
{
    QGroupBox* group = DialogGroup(QStringLiteral("Enable"), this);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(8);
    m_enabled = new QCheckBox(QStringLiteral("Enable RollOver"), group);
    m_enabled->setObjectName(QStringLiteral("enabled"));
    grid->addWidget(m_enabled, 0, 0, 1, 2);
    m_height = NumberField(QStringLiteral("Height:"), "height", MIN_HEIGHT, MAX_HEIGHT, grid, 1, group);
    return group;
}

QWidget* RollOverDialog::TypeGroup()
{
    QGroupBox* group = DialogGroup(QStringLiteral("Type"), this);
    m_mode =
        OptionGroup(group, "mode", {QStringLiteral("Scroll"), QStringLiteral("Slide"), QStringLiteral("Alternate")});
    return group;
}

QWidget* RollOverDialog::DirectionGroup()
{
    QGroupBox* group = DialogGroup(QStringLiteral("Direction"), this);
    m_direction = OptionGroup(group, "direction", {QStringLiteral("Up"), QStringLiteral("Down")});
    return group;
}

QWidget* RollOverDialog::OptionsGroup()
{
    QGroupBox* group = DialogGroup(QStringLiteral("Options"), this);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(8);
    m_speed = NumberField(QStringLiteral("Scroll delay:"), "speed", MIN_SPEED, MAX_SPEED, grid, 0, group);
    m_mouseStop = new QCheckBox(QStringLiteral("Stop on mouse over"), group);
    m_mouseStop->setObjectName(QStringLiteral("mouseStop"));
    grid->addWidget(m_mouseStop, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return group;
}

QWidget* RollOverDialog::PreviewGroup()
{
    QGroupBox* group = DialogGroup(QStringLiteral("Preview"), this);
    auto* layout = new QVBoxLayout(group);
    m_preview = new RollOverPreview(group);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAccessibleName(QStringLiteral("Preview"));
    layout->addWidget(m_preview, 0, Qt::AlignCenter);
    return group;
}

void RollOverDialog::Changed()
{
    m_rollOver.Enabled = m_enabled->isChecked();
    m_rollOver.Height = static_cast<std::int16_t>(m_height->Value());
    // The constructor checks one button in each group, so checkedId is 0 to 2 here and 0 or 1 for
    // Direction.
    m_rollOver.Mode = static_cast<std::int16_t>(m_mode->checkedId());
    m_rollOver.Direction = static_cast<std::int16_t>(m_direction->checkedId());
    m_rollOver.Speed = static_cast<std::int16_t>(m_speed->Value());
    m_rollOver.MouseStop = m_mouseStop->isChecked();
    // The preview gets every change, but it restarts the motion only for the switch, the mode or
    // the direction.
    m_preview->Apply(m_rollOver);
}

void RollOverDialog::accept()
{
    // A click on Ok may come before a number box was left: what was typed counts.
    m_height->SyncTextWithScroll();
    // Both boxes are synced before Changed, so the copy holds what was typed when Ok closes the
    // dialog.
    m_speed->SyncTextWithScroll();
    Changed();
    QDialog::accept();
}

bool QtWizardDialogs::EditRollOver(QWidget* owner, classRollOver& rollOver)
{
    // The dialog edits its own copy; the caller's record is overwritten only after an accept, and
    // stays untouched after a cancel.
    RollOverDialog dialog(rollOver, owner);
    ConnectHelp(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    rollOver = dialog.RollOver();
    return true;
}

}  // namespace pagestead
