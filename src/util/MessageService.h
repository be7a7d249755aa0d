#pragma once

#include <string>

namespace pagestead {

// Every message box goes through one service. The wizard shows real message boxes;
// tests and pagestead-cli answer through the same interface, so every path that asks
// the user can run without a window.
class MessageService {
public:
    enum class Icon { None, Error, Warning, Question, Information };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
    enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

    virtual ~MessageService() = default;
    virtual Answer Show(const std::string& text, Icon icon, Buttons buttons = Buttons::Ok) = 0;
};

// Writes each message to standard error and gives the first button's answer
// (Ok, Yes, Abort or Retry): what a program without a window does. A carriage return
// starts a new line; other control characters are shown as escapes (PrintableText).
class StderrMessageService final : public MessageService {
public:
    Answer Show(const std::string& text, Icon icon, Buttons buttons) override;
};

}  // namespace pagestead
