#include "base/log/GameLogger.h"

#include "tests/base/support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vg {
namespace {

struct FailingSink final : LogSink {
    void Write(LogLevel, std::string_view) override { throw std::runtime_error("disk gone"); }
};

TEST(GameLogger, AFinishedTextIsRecordedAsItStandsAtTheInformationLevel) {
    LogCapture log;
    GameLogger::ReportToCrashReporter("[Pool] {0} stays {braced}", "POOL");
    GameLogger::Log("RETRY", "[Retry] Attempt {0}/{1}, waiting {2}s", 1, 3, 2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"[POOL] [Pool] {0} stays {braced}",
                                                   "[RETRY] [Retry] Attempt 1/3, waiting 2s"}));
    EXPECT_TRUE(log.warnings.empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST(GameLogger, ASinkThatThrowsNeverReachesTheCaller) {
    FailingSink failing;
    LogCapture log;
    EXPECT_NO_THROW(GameLogger::ReportToCrashReporter("kept", "DATA"));
    EXPECT_NO_THROW(GameLogger::LogError("DATA", "{}", "also kept"));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"[DATA] kept", "[DATA] also kept"}));
}

} // namespace
} // namespace vg
