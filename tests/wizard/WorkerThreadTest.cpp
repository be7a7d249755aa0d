// Work on a worker thread while the window's thread goes on with its events.

#include "wizard/WorkerThread.h"

#include <QApplication>
#include <QTest>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

using namespace pagestead;

namespace {

// Runs call on the application's thread and waits until it has run there (at most ten
// seconds, so that a wait that handles no events fails instead of hanging).
bool RunOnWindowThread(std::function<void()> call)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    QMetaObject::invokeMethod(
        qApp,
        [call = std::move(call), done] {
            call();
            *done = true;
        },
        Qt::QueuedConnection);
    for (int i = 0; i < 1000 && !*done; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return *done;
}

}  // namespace

class WorkerThreadTest : public QObject {
    Q_OBJECT

private slots:
    // The window's thread handles queued calls while the work runs (the build's progress),
    // and the last of them before the wait returns.
    void queuedCallsArriveDuringAndAfterTheWork()
    {
        bool handledDuring = false;
        int last = 0;
        const bool ended = RunOnWorkerThread(
            [&] {
                handledDuring = RunOnWindowThread([] {});
                QMetaObject::invokeMethod(
                    qApp, [&last] { last = 42; }, Qt::QueuedConnection);
            },
            UserInput::HeldBack);
        QVERIFY(ended);
        QVERIFY(handledDuring);
        QCOMPARE(last, 42);
    }

    // With a limit the wait ends while the work still runs; the work goes on by itself with
    // what it owns and ends later.
    void aLimitedWaitLeavesTheWorkRunning()
    {
        auto release = std::make_shared<std::promise<void>>();
        auto finished = std::make_shared<std::promise<int>>();
        std::future<int> result = finished->get_future();
        const bool ended = RunOnWorkerThread(
            [release, finished, go = release->get_future().share()] {
                go.wait();
                finished->set_value(7);
            },
            UserInput::HeldBack, 0);
        QVERIFY(!ended);
        release->set_value();
        QCOMPARE(result.get(), 7);
    }

    // Work that ends within the limit is reported as ended.
    void workWithinTheLimitHasEnded()
    {
        int value = 0;
        QVERIFY(RunOnWorkerThread([&value] { value = 3; }, UserInput::HeldBack, 60 * 1000));
        QCOMPARE(value, 3);
    }
};

QTEST_MAIN(WorkerThreadTest)
#include "WorkerThreadTest.moc"
