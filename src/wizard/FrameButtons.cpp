/*
 * Lays out Back, Next, Ok, Cancel and Exit, and keeps the enabled look of every frame button in
 * step with two inputs. One is what the panel shown wants, recorded by Apply through SetWanted
 * into m_wanted. The other is whether the window is busy. While busy, SetWanted only records the
 * wish; SetBusy(false) then replays m_wanted, so a panel shown during a busy spell still gets its
 * own look when the spell ends. Save, Test and their arrows are borrowed from the caption area,
 * which must be built first.
 */
#include "wizard/FrameButtons.h"

#include "controls/VaButton.h"
#include "wizard/CaptionArea.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QHBoxLayout>

namespace pagestead {

// Only the caption's button pointers are kept, so the caption's buttons must live as long as this
// object.
FrameButtons::FrameButtons(QWidget* parent, const CaptionArea& caption)
    : QObject(parent), m_save(caption.Save()), m_saveArrow(caption.SaveArrow()), m_test(caption.Test()),
      m_testArrow(caption.TestArrow())
{
    m_layout = new QHBoxLayout;
    m_layout->setContentsMargins(0, 14, 12, 0);
    m_layout->setSpacing(10);
    // The leading stretch pushes the buttons to the right edge.
    m_layout->addStretch(1);
    const auto make = [parent](const char* caption, const char* name) {
        VaButton* button = CommandButton(QString::fromLatin1(caption), parent, 104, 36);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    m_back = make("Back", "back");
    m_next = make("Next", "next");
    m_exit = make("Exit", "exit");
    m_ok = make("Ok", "ok");
    m_cancel = make("Cancel", "cancel");
    // Ok and Cancel share the row with Back and Next; Apply shows one pair or the other, and Exit
    // sits apart after an 18 pixel gap.
    for (VaButton* button : {m_back, m_next, m_ok, m_cancel})
        m_layout->addWidget(button);
    m_layout->addSpacing(18);
    m_layout->addWidget(m_exit);
    connect(m_back, &VaButton::Click, this, &FrameButtons::BackClicked);
    connect(m_next, &VaButton::Click, this, &FrameButtons::NextClicked);
    connect(m_exit, &VaButton::Click, this, &FrameButtons::ExitClicked);
    connect(m_ok, &VaButton::Click, this, &FrameButtons::OkClicked);
    connect(m_cancel, &VaButton::Click, this, &FrameButtons::CancelClicked);
}

void FrameButtons::SetWanted(VaButton* button, bool enabled)
{
    // The wish is recorded even while busy, so that SetBusy(false) can restore it.
    m_wanted[button] = enabled;
    // State 1 is the disabled look and 0 the normal one.
    if (!m_busy)
        button->SetState(enabled ? 0 : 1);
}

void FrameButtons::Apply(const FrameLook& look)
{
    m_next->SetCaption(look.nextSaysStart ? QStringLiteral("Start") : QStringLiteral("Next"));
    SetWanted(m_back, look.backEnabled);
    SetWanted(m_save, look.saveEnabled);
    SetWanted(m_saveArrow, look.saveEnabled);
    SetWanted(m_test, look.testEnabled);
    SetWanted(m_testArrow, look.testEnabled);
    // A pop-up panel shows Ok and Cancel; any other panel shows Back, Next and Exit.
    m_ok->setVisible(look.popUp);
    m_cancel->setVisible(look.popUp);
    m_back->setVisible(!look.popUp);
    m_next->setVisible(!look.popUp);
    m_exit->setVisible(!look.popUp);
    // Enter presses Next and Escape Exit.
    m_next->SetDefaultButton(!look.popUp);
    m_exit->SetCancelButton(look.escapeExits);
}

void FrameButtons::SetBusy(bool busy)
{
    m_busy = busy;
    for (VaButton* button : {m_back, m_next, m_exit, m_ok, m_cancel, m_save, m_saveArrow, m_test, m_testArrow}) {
        const auto wanted = m_wanted.find(button);
        // A button never passed to SetWanted has no entry and counts as wanted. With Back wanted
        // false, for example, Back stays in state 1 after the spell while Next returns to 0.
        button->SetState(busy || (wanted != m_wanted.end() && !wanted->second) ? 1 : 0);
    }
}

void FrameButtons::FocusNext()
{
    m_next->setFocus(Qt::OtherFocusReason);
}

}  // namespace pagestead
