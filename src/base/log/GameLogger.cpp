#include "base/log/GameLogger.h"

#include <fmt/format.h>

#include <iterator>
#include <mutex>
#include <vector>

namespace vg {
namespace {

struct Sinks {
    std::recursive_mutex mutex;
    std::vector<LogSink*> all;
};

Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

} // namespace

LogSink::LogSink() {
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().all.push_back(this);
}

LogSink::~LogSink() {
    const std::scoped_lock lock(TheSinks().mutex);
    std::erase(TheSinks().all, this);
}

void GameLogger::LogException(std::string_view tag, std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        LogError(tag, "{}", exception.what());
    } catch (...) {
        LogError(tag, "Unknown exception");
    }
}

void GameLogger::ReportToCrashReporter(std::string_view message, std::string_view tag) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), "[{}] ", tag);
    line.append(message);
    Record(LogLevel::Info, {line.data(), line.size()});
}

void GameLogger::Write(LogLevel level, std::string_view tag, fmt::string_view format, fmt::format_args args) {
    // Put together in the buffer's own room, a line of usual length allocates nothing.
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), "[{}] ", tag);
    fmt::vformat_to(std::back_inserter(line), format, args);
    Record(level, {line.data(), line.size()});
}

void GameLogger::Record(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(TheSinks().mutex);
    for (LogSink* sink : TheSinks().all) {
        try {
            sink->Write(level, line);
        } catch (...) {
            // Logging never fails its caller.
        }
    }
}

} // namespace vg
