#pragma once

// A progress panel that records what the upload shows, and the user's abort in the middle of
// a file; the upload's messages go to the test support's recording message service.
#include "publish/CurlTransfer.h"
#include "publish/FtpUpload.h"
#include "support/RecordingMessages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace pagestead::test {

// The upload's questions are all planned by the tests: one nobody queued an answer for fails.
inline void FailUnplannedQuestion(const std::string& text)
{
    ADD_FAILURE() << "unexpected question: " << text;
}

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

// Starts the upload on a thread, waits until its temporary file on the server holds bytes,
// aborts it and gives its result. Only a broken interrupt lets the file run on: the
// transfer is then cancelled after 90 seconds and the test fails.
inline UploadResult AbortWhileSending(FtpUpload& upload, CurlTransfer& transfer, const UploadSettings& settings,
                                      const std::filesystem::path& temporary)
{
    auto running = std::async(std::launch::async, [&] { return upload.StartUpload(settings); });
    bool sending = false;
    for (int i = 0; i < 1200 && !sending; ++i) {
        std::error_code ec;
        sending = std::filesystem::exists(temporary, ec) && std::filesystem::file_size(temporary, ec) > 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(sending);
    upload.Abort();
    if (running.wait_for(std::chrono::seconds(90)) != std::future_status::ready) {
        transfer.Cancel();
        ADD_FAILURE() << "the file went on after the abort";
    }
    return running.get();
}

}  // namespace pagestead::test
