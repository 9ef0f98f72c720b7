#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace vg {

/// How serious a log line is. A logged error fails a scripted run.
enum class LogLevel { Info, Warning, Error };

/// Watches every log line for as long as it exists, crash reporting on or off: for the tools that play the game and
/// for tests. Calls come one at a time, but from any thread.
class LogSink {
public:
    LogSink();
    LogSink(const LogSink&) = delete;
    virtual ~LogSink();

    /// `line` is "[TAG] message", whatever the level.
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

/// The crash report, which keeps the game's own record of what it logged, for as long as it exists. It hears of
/// nothing while crash reporting is off. Calls come one at a time, but from any thread.
class CrashReportSink {
public:
    CrashReportSink();
    CrashReportSink(const CrashReportSink&) = delete;
    virtual ~CrashReportSink();

    /// A line that goes with the next report: "[TAG] message", for information and warnings alike.
    virtual void RecordLine(std::string_view line) = 0;
    /// A report of an error that the game lived through: the message alone, with no tag.
    virtual void RecordNonFatal(std::string_view message) = 0;
    /// The player whose reports follow: empty when the login named nobody.
    virtual void SetUserId(std::string_view userId) = 0;
};

/// The one way to log. A tag is a short upper-case word for the feature, such as "DATA".
///
/// Crash reporting is off when the process starts, and the start-up check of the backend switches it on once it
/// knows that reports can be made. What is logged before that goes nowhere: nothing keeps it for later.
class GameLogger final {
public:
    template <class... Args> static void Log(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, tag, format, fmt::make_format_args(args...));
    }
    /// Recorded as an information line is: the level shows only to those who watch.
    template <class... Args>
    static void LogWarning(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, tag, format, fmt::make_format_args(args...));
    }
    /// Recorded as a non-fatal report of an error whose message is the text alone.
    template <class... Args>
    static void LogError(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, tag, format, fmt::make_format_args(args...));
    }
    /// By default, the exception that is being handled.
    static void LogException(std::string_view tag, std::exception_ptr error = std::current_exception());
    /// Records a finished text as it stands, braces and all, as "[TAG] message" among the crash report's lines: the
    /// line that `Log` makes of a template.
    static void ReportToCrashReporter(std::string_view message, std::string_view tag);
    /// Records the exception as a non-fatal report of its message. The tag goes only to those who watch.
    static void ReportExceptionToCrashReporter(const std::exception& error, std::string_view tag);
    /// Tells the crash report whose game it is, while crash reporting is on.
    static void SetCrashReportUserId(std::string_view userId);

    static void EnableCrashReporting();
    static void DisableCrashReporting();
    [[nodiscard]] static bool IsCrashReportingEnabled();

private:
    static void Write(LogLevel level, std::string_view tag, fmt::string_view format, fmt::format_args args);
    static void Watch(LogLevel level, std::string_view line);
    static void RecordLine(std::string_view line);
    static void RecordNonFatal(std::string_view message);
};

/// Runs `step`, and logs what it throws. False when it threw.
bool RunLogged(std::string_view tag, auto&& step) {
    try {
        step();
        return true;
    } catch (...) {
        GameLogger::LogException(tag);
        return false;
    }
}

} // namespace vg
