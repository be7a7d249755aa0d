/*
 * Builds the sidebar: the logo label on top, then one button per section, with a stretch below. A
 * button's click is re-emitted as SectionClicked with its index, and a release on the logo, caught
 * by eventFilter, as LogoClicked. The remaining methods pass straight through to m_buttons.
 */
#include "wizard/SectionColumn.h"

#include "controls/VaButton.h"
#include "wizard/Artwork.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace pagestead {

namespace {

// Indexed by section: this order sets both the order of the buttons and the index each one
// reports.
constexpr const char* SECTION_NAMES[SectionColumn::SECTION_COUNT] = {
    "General settings", "Map creation", "Pages creation", "Advanced settings", "Web site creation", "Internet upload"};

}  // namespace

SectionColumn::SectionColumn(int width, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sidebar"));
    setFixedWidth(width);
    auto* side = new QVBoxLayout(this);
    side->setContentsMargins(12, 16, 12, 16);
    side->setSpacing(6);
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setPixmap(LogoPicture(devicePixelRatioF()));
    logo->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so its mouse releases are watched here.
    logo->installEventFilter(this);
    side->addWidget(logo);
    side->addSpacing(18);
    for (int i = 0; i < SECTION_COUNT; ++i) {
        const QString name = QString::fromLatin1(SECTION_NAMES[i]);
        auto* button = new VaButton(this);
        button->setObjectName(QStringLiteral("section%1").arg(i));
        button->SetStyle(1);
        button->SetBackColor(SIDEBAR_COLOUR);
        button->SetCaption(QString());
        button->setAccessibleName(name);  // the caption is drawn in the pictures
        // Width less 24 matches the layout's 12-pixel margins on both sides.
        button->setFixedSize(width - 24, 48);
        const qreal ratio = devicePixelRatioF();
        button->SetImageUp(SectionPicture(i, name, SectionLook::Normal, button->size(), ratio));
        button->SetImageOver(SectionPicture(i, name, SectionLook::Current, button->size(), ratio));
        button->SetImageDisabled(SectionPicture(i, name, SectionLook::Disabled, button->size(), ratio));
        button->SetMouseIcon(QStringLiteral("CUR_Hand"));
        // Every button starts in state 1 until the window enables the sections.
        button->SetState(1);
        connect(button, &VaButton::Click, this, [this, i] { emit SectionClicked(i); });
        m_buttons[static_cast<std::size_t>(i)] = button;
        side->addWidget(button);
    }
    side->addStretch(1);
}

int SectionColumn::State(int index) const
{
    // index must lie from 0 to SECTION_COUNT - 1; it is not checked.
    return m_buttons[static_cast<std::size_t>(index)]->State();
}

void SectionColumn::SetState(int index, int state)
{
    m_buttons[static_cast<std::size_t>(index)]->SetState(state);
}

void SectionColumn::EnableAll(bool enabled)
{
    // EnableAll(true) sets 0 on every button, so a button in state 2 loses it.
    for (VaButton* button : m_buttons)
        button->SetState(enabled ? 0 : 1);
}

void SectionColumn::SetInputEnabled(bool enabled)
{
    for (VaButton* button : m_buttons)
        button->SetEnabled(enabled);
}

bool SectionColumn::eventFilter(QObject* watched, QEvent* event)
{
    // Only a release on the object named "logo" is consumed; every other event goes on to QWidget.
    if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == QLatin1String("logo")) {
        emit LogoClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace pagestead
