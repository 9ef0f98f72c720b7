#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace vg {

/// How serious a log line is. A logged error fails a scripted run.
enum class LogLevel { Info, Warning, Error };

/// Receives every log line for as long as it exists. Calls come one at a time, but from any thread.
class LogSink {
public:
    LogSink();
    LogSink(const LogSink&) = delete;
    virtual ~LogSink();

    /// `line` is "[TAG] message".
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

/// The one way to log. A tag is a short upper-case word for the feature, such as "DATA".
class GameLogger final {
public:
    template <class... Args> static void Log(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, tag, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void LogWarning(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, tag, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void LogError(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, tag, format, fmt::make_format_args(args...));
    }
    /// By default, the exception that is being handled.
    static void LogException(std::string_view tag, std::exception_ptr error = std::current_exception());
    /// Records a finished text as it stands, braces and all, as "[TAG] message" among the crash report's lines: the
    /// line that `Log` makes of a template.
    static void ReportToCrashReporter(std::string_view message, std::string_view tag);

private:
    static void Write(LogLevel level, std::string_view tag, fmt::string_view format, fmt::format_args args);
    static void Record(LogLevel level, std::string_view line);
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
