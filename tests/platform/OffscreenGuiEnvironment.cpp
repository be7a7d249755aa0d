#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every test of this folder runs inside a QGuiApplication of the offscreen platform, so
// that fonts work without a display.
class OffscreenGuiEnvironment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[16] = "platform-test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};

[[maybe_unused]] ::testing::Environment* const ENVIRONMENT =
    ::testing::AddGlobalTestEnvironment(new OffscreenGuiEnvironment);

}  // namespace
