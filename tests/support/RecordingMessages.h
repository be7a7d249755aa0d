#pragma once

// A message service that records what it is asked to show and answers as a user would: a
// question (anything but a plain OK) takes the next queued answer or, with none queued, its
// first button (OK, Yes, Abort or Retry), after telling onUnanswered, where a test that plans
// every question fails. Messages may come from several threads.
#include "util/MessageService.h"

#include <deque>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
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
    using QuestionHandler = std::function<void(const std::string& text)>;
    explicit RecordingMessages(QuestionHandler unanswered = {}) : m_onUnanswered(std::move(unanswered)) {}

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
        if (m_onUnanswered)
            m_onUnanswered(text);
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

    // Forgets what was shown and the answers not given yet.
    void Clear()
    {
        std::lock_guard lock(m_mutex);
        shown.clear();
        answers.clear();
    }

    std::vector<Shown> shown;
    std::deque<Answer> answers;
    std::function<void()> onQuestion;  // runs before a question is answered

private:
    QuestionHandler m_onUnanswered;
    mutable std::mutex m_mutex;
};

}  // namespace pagestead::test
