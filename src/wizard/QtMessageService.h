#pragma once

#include "util/MessageService.h"

class QWidget;

namespace pagestead {

// Real message boxes over the main window. Callable from any thread: a call from a worker
// (a build or an upload asking the user) waits while the window's thread shows the box.
class QtMessageService final : public MessageService {
public:
    void SetOwner(QWidget* owner) { m_owner = owner; }
    Answer Show(const std::string& text, Icon icon, Buttons buttons) override;

private:
    Answer ShowHere(const std::string& text, Icon icon, Buttons buttons);
    QWidget* m_owner = nullptr;
};

}  // namespace pagestead
