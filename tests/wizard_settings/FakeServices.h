#pragma once

#include "document/classSite.h"
#include "support/CancellingDialogs.h"
#include "support/RecordingMessages.h"
#include "util/MessageService.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardDialogs.h"

#include <QWidget>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pagestead::test {

// The child of root with the object name; the test stops when there is none.
template <typename T>
T* FindField(const QWidget& root, const char* name)
{
    T* widget = root.findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no field %s", name);
    return widget;
}

// Answers the dialogs from queues (an empty queue answers "cancelled") and records every call.
class FakeDialogs final : public CancellingDialogs {
public:
    struct OpenCall {
        std::string filter;
        std::string title;
    };

    std::deque<std::string> openAnswers;
    std::deque<std::int32_t> colourAnswers;
    std::deque<std::optional<Font>> fontAnswers;

    std::vector<OpenCall> openCalls;
    std::vector<std::int32_t> colourStarts;
    std::vector<Font> fontStarts;

    std::string ShowOpenDialog(QWidget*, const std::string& filter, const std::string& title) override
    {
        openCalls.push_back({filter, title});
        return Next(openAnswers).value_or("");
    }
    std::int32_t ShowColorDialog(std::int32_t colour, QWidget*) override
    {
        colourStarts.push_back(colour);
        return Next(colourAnswers).value_or(-1);
    }
    bool ShowFontDialog(QWidget*, Font& font) override
    {
        fontStarts.push_back(font);
        const std::optional<Font> chosen = Next(fontAnswers).value_or(std::nullopt);
        if (chosen)
            font = *chosen;
        return chosen.has_value();
    }

private:
    template <typename T>
    static std::optional<T> Next(std::deque<T>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        T answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

// Records every message and answers with Ok.
// A context with an open, default site and the fakes above.
struct PanelFixture {
    FakeDialogs dialogs;
    RecordingMessages messages;
    WizardContext context{messages, dialogs};

    PanelFixture() { context.SetSite(std::make_unique<classSite>()); }
    classSite& Site() { return context.Site(); }
};

}  // namespace pagestead::test
