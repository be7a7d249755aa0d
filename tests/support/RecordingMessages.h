#pragma once

// A message service that records what it is asked to show and answers as a user would: a
// question (anything but a plain OK) takes the next queued answer. A question with none
// queued fails the test, unless questionsMustBeAnswered is switched off: it then gets its
// first button (OK, Yes, Abort or Retry). Messages may come from several threads.
#include "util/MessageService.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace pagestead::test {

struct Shown {
    std::string text;
    MessageService::Icon icon;
    MessageService::Buttons buttons;
    bool operator==(const Shown&) const = default;
};

inline void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << "{\"" << shown.text << "\", icon " << static_cast<int>(shown.icon) << ", buttons "
         << static_cast<int>(shown.buttons) << "}";
}

class RecordingMessages final : public MessageService {
public:
    Answer Show(const std::string& text, Icon icon, Buttons buttons) override
    {
        std::lock_guard lock(m_mutex);
        shown.push_back({text, icon, buttons});
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        if (onQuestion)
            onQuestion();
        if (!answers.empty()) {
            const Answer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        if (questionsMustBeAnswered)
            ADD_FAILURE() << "unexpected question: " << text;
        switch (buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel: return Answer::Yes;
        case Buttons::AbortRetryIgnore: return Answer::Abort;
        case Buttons::RetryCancel: return Answer::Retry;
        default: return Answer::Ok;
        }
    }

    // The texts shown, in order.
    std::vector<std::string> Texts() const
    {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> texts;
        for (const auto& message : shown)
            texts.push_back(message.text);
        return texts;
    }

    // The texts shown, each after its icon's name: "warning: Maximum size ...".
    std::vector<std::string> TextsWithIcons() const
    {
        static const char* const ICONS[] = {"none", "error", "warning", "question", "information"};
        std::lock_guard lock(m_mutex);
        std::vector<std::string> texts;
        for (const auto& message : shown)
            texts.push_back(std::string(ICONS[static_cast<int>(message.icon)]) + ": " + message.text);
        return texts;
    }

    std::vector<Shown> shown;
    std::deque<Answer> answers;
    std::function<void()> onQuestion;  // runs before a question is answered
    bool questionsMustBeAnswered = true;

private:
    mutable std::mutex m_mutex;
};

}  // namespace pagestead::test
