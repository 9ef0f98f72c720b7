#include "base/log/GameLogger.h"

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

void GameLogger::Write(LogLevel level, std::string_view tag, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::format("[{}] {}", tag, fmt::vformat(format, args));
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
