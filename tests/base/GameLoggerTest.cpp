/*
 * Sends one line of each kind through the logger and compares what its two kinds of listener get:
 * log sinks, which hear the lines either way, and crash reports, which hear them just while
 * reporting is on. The listeners are only constructed here, never registered by hand, so they
 * listen from their construction on. The switch for reporting outlives a test, so the fixture
 * remembers it and its destructor puts it back.
 */
#include "base/log/GameLogger.h"

#include "tests/base/support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vg {
namespace {

struct FailingSink final : LogSink {
    void Write(LogLevel, std::string_view) override { throw std::runtime_error("disk gone"); }
};

struct FailingReport final : CrashReportSink {
    void RecordLine(std::string_view) override { throw std::runtime_error("disk gone"); }
    void RecordNonFatal(std::string_view) override { throw std::runtime_error("disk gone"); }
    void SetUserId(std::string_view) override { throw std::runtime_error("disk gone"); }
};

/// What the crash report keeps: its lines, and "non-fatal: " before each report of an error.
struct Report final : CrashReportSink {
    std::vector<std::string> kept;

    void RecordLine(std::string_view line) override { kept.emplace_back(line); }
    void RecordNonFatal(std::string_view message) override { kept.push_back("non-fatal: " + std::string(message)); }
    void SetUserId(std::string_view userId) override { kept.push_back("user: " + std::string(userId)); }
};

/// Crash reporting as the test asks, and as it was afterwards.
struct GameLoggerTest : testing::Test {
    ~GameLoggerTest() override {
        if (wasEnabled)
            GameLogger::EnableCrashReporting();
        else
            GameLogger::DisableCrashReporting();
    }
    // The first call takes its tag last and leaves its text as it is. The next three take the tag
    // first and fill the placeholders, so 1, 3 and 2 give "Attempt 1/3, waiting 2s".
    void LogOneOfEach() {
        GameLogger::ReportToCrashReporter("[Pool] {0} stays {braced}", "POOL");
        GameLogger::Log("RETRY", "[Retry] Attempt {0}/{1}, waiting {2}s", 1, 3, 2);
        GameLogger::LogWarning("RETRY", "[Retry] Attempt {0}/{1}, waiting {2}s", 1, 3, 2);
        GameLogger::LogError("DATA", "[DataRepo] Failed to save data {0}", "heroes");
        GameLogger::LogException("DATA", std::make_exception_ptr(std::invalid_argument("bad")));
    }

    // Read while the fixture is built, before the test's body changes the switch.
    const bool wasEnabled = GameLogger::IsCrashReportingEnabled();
    Report report;
    LogCapture log;
};

TEST_F(GameLoggerTest, WhileReportingIsOffNothingIsRecordedAndTheLinesAreGoneForGood) {
    GameLogger::DisableCrashReporting();
    LogOneOfEach();
    GameLogger::SetCrashReportUserId("player");
    EXPECT_TRUE(report.kept.empty());
    EXPECT_EQ(log.lines.size(), 5u) << "those who watch see every line";
    // Turning reporting on replays nothing that was logged before.
    GameLogger::EnableCrashReporting();
    EXPECT_TRUE(report.kept.empty());
}

TEST_F(GameLoggerTest, AWarningIsRecordedAsInformationIsAndAnErrorAsANonFatalReportOfItsTextAlone) {
    GameLogger::EnableCrashReporting();
    LogOneOfEach();
    // The tag is part of a recorded line but not of a non-fatal report, while the log keeps it for
    // errors too.
    EXPECT_EQ(report.kept,
              (std::vector<std::string>{"[POOL] [Pool] {0} stays {braced}", "[RETRY] [Retry] Attempt 1/3, waiting 2s",
                                        "[RETRY] [Retry] Attempt 1/3, waiting 2s",
                                        "non-fatal: [DataRepo] Failed to save data heroes", "non-fatal: bad"}));
    EXPECT_EQ(log.warnings, (std::vector<std::string>{"[RETRY] [Retry] Attempt 1/3, waiting 2s"}));
    EXPECT_EQ(log.errors, (std::vector<std::string>{"[DATA] [DataRepo] Failed to save data heroes", "[DATA] bad"}));
}

TEST_F(GameLoggerTest, ASinkOrAReportThatThrowsNeverReachesTheCaller) {
    GameLogger::EnableCrashReporting();
    // Both throw on each call, beside the fixture's working pair, which must still get everything.
    FailingSink failingSink;
    FailingReport failingReport;
    EXPECT_NO_THROW(LogOneOfEach());
    EXPECT_NO_THROW(GameLogger::SetCrashReportUserId("player"));
    // Five lines and the user id. The id is no line of the log, which stays at five.
    EXPECT_EQ(report.kept.size(), 6u);
    EXPECT_EQ(report.kept.back(), "user: player");
    EXPECT_EQ(log.lines.size(), 5u);
}

} // namespace
} // namespace vg
