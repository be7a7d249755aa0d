#pragma once

// A message service and a progress panel that record what the upload shows.
#include "publish/FtpUpload.h"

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

// Answers questions from a queue; onQuestion runs before each answer is given.
class RecordingMessages final : public MessageService {
public:
    Answer Show(const std::string& text, Icon icon, Buttons buttons) override
    {
        std::lock_guard lock(m_mutex);
        shown.push_back({text, icon, buttons});
        if (buttons != Buttons::AbortRetryIgnore)
            return Answer::Ok;
        if (onQuestion)
            onQuestion();
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return Answer::Abort;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<Shown> shown;
    std::deque<Answer> answers;
    std::function<void()> onQuestion;

private:
    std::mutex m_mutex;
};

class RecordingProgress final : public UploadProgress {
public:
    void Show(const std::string& label, int value, int maximum) override
    {
        labels.push_back(label);
        this->value = value;
        this->maximum = maximum;
        visible = true;
        if (onShow)
            onShow(label);
    }
    void Hide() override { visible = false; }
    std::vector<std::string> labels;
    int value = -1;
    int maximum = -1;
    bool visible = false;
    std::function<void(const std::string&)> onShow;
};

}  // namespace pagestead::test
