#include "wizard/WorkerThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

namespace pagestead {

namespace {

// Shared by the waiting thread and the worker. Only the waiting thread touches loop; the
// worker's "ended" call is queued to the application object, which outlives any wait.
struct Wait {
    QEventLoop* loop = nullptr;
    std::atomic<bool> ended = false;
};

}  // namespace

bool RunOnWorkerThread(std::function<void()> work, UserInput input, int waitMs)
{
    auto wait = std::make_shared<Wait>();
    QEventLoop loop;
    wait->loop = &loop;
    std::thread worker([work = std::move(work), wait] {
        work();
        wait->ended = true;
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [wait] {
                    if (wait->loop)
                        wait->loop->quit();
                },
                Qt::QueuedConnection);
    });
    if (waitMs >= 0)
        QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    const auto flags = input == UserInput::HeldBack ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
    loop.exec(flags);
    wait->loop = nullptr;
    if (!wait->ended) {
        worker.detach();
        return false;
    }
    worker.join();
    // What the work queued last (its final progress) is handled before the caller goes on.
    QCoreApplication::processEvents(flags);
    return true;
}

}  // namespace pagestead
