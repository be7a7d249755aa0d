#pragma once

#include "wizard/core/FrameLook.h"

#include <QObject>

#include <map>

class QHBoxLayout;
class QWidget;

namespace pagestead {

class CaptionArea;

class VaButton;

// The frame's buttons that a panel or a busy window turns off: Back, Next, Ok, Cancel and
// Exit (laid out in Layout(), children of the given parent), and Save and Test of the caption
// area with their arrows. While busy they all look disabled; afterwards they come back as the
// panel shown wants them.
class FrameButtons : public QObject {
    Q_OBJECT
public:
    FrameButtons(QWidget* parent, const CaptionArea& caption);

    QHBoxLayout* Layout() const { return m_layout; }
    // PreparePanel's reset of the frame for the panel's look.
    void Apply(const FrameLook& look);
    void SetBusy(bool busy);
    // Gives Next the keyboard focus, so that Enter goes on from a panel with nothing to type.
    void FocusNext();

signals:
    void BackClicked();
    void NextClicked();
    void OkClicked();
    void CancelClicked();
    void ExitClicked();

private:
    void SetWanted(VaButton* button, bool enabled);

    QHBoxLayout* m_layout = nullptr;
    VaButton* m_back = nullptr;
    VaButton* m_next = nullptr;
    VaButton* m_exit = nullptr;
    VaButton* m_ok = nullptr;
    VaButton* m_cancel = nullptr;
    VaButton* m_save = nullptr;
    VaButton* m_saveArrow = nullptr;
    VaButton* m_test = nullptr;
    VaButton* m_testArrow = nullptr;
    std::map<VaButton*, bool> m_wanted;  // what the panel shown wants of each button
    bool m_busy = false;
};

}  // namespace pagestead
