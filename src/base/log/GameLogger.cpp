/*
 * Makes one "[TAG] message" line of each message and passes it to two process-wide lists:
 * watchers, which hear it at any time, and crash reports, which hear it only while the flag is on.
 * Sinks join and leave the lists in their base constructors and destructors. Information and
 * warnings end in RecordLine, while errors become an exception and end in RecordNonFatal, without
 * the tag. One mutex guards both lists and stays locked while the sinks run, and what a sink
 * throws is swallowed.
 */
#include "base/log/GameLogger.h"

#include <fmt/format.h>

#include <atomic>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace vg {
namespace {

struct Sinks {
    // Recursive, so that a sink which logs from inside its own call doesn't deadlock. The lists
    // themselves must not change during such a call, because the loops below hold iterators into
    // them.
    std::recursive_mutex mutex;
    std::vector<LogSink*> watchers;
    std::vector<CrashReportSink*> reports;
};

Sinks& TheSinks() {
    // Built on first use, so a sink with static storage can register before main starts, and
    // destroyed after that sink, whose destructor still needs it.
    static Sinks sinks;
    return sinks;
}

/// Off until the start-up check says that reports can be made.
std::atomic<bool> isCrashReportingEnabled = false;

/// "[TAG] ", and then the rest of the line is written after it.
fmt::memory_buffer StartLine(std::string_view tag) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), "[{}] ", tag);
    return line;
}

} // namespace

LogSink::LogSink() {
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().watchers.push_back(this);
}

LogSink::~LogSink() {
    const std::scoped_lock lock(TheSinks().mutex);
    std::erase(TheSinks().watchers, this);
}

CrashReportSink::CrashReportSink() {
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().reports.push_back(this);
}

CrashReportSink::~CrashReportSink() {
    const std::scoped_lock lock(TheSinks().mutex);
    std::erase(TheSinks().reports, this);
}

void GameLogger::LogException(std::string_view tag, std::exception_ptr error) {
    try {
        // Outside a handler current_exception gives null, which must not be rethrown, so nothing
        // is logged.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        ReportExceptionToCrashReporter(exception, tag);
    } catch (...) {
        // A thrown value that is no std::exception, such as an int, has no message to show.
        ReportExceptionToCrashReporter(std::runtime_error("Unknown exception"), tag);
    }
}

void GameLogger::ReportToCrashReporter(std::string_view message, std::string_view tag) {
    fmt::memory_buffer line = StartLine(tag);
    line.append(message);
    Watch(LogLevel::Info, {line.data(), line.size()});
    RecordLine({line.data(), line.size()});
}

void GameLogger::ReportExceptionToCrashReporter(const std::exception& error, std::string_view tag) {
    const std::string_view message = error.what();
    fmt::memory_buffer line = StartLine(tag);
    line.append(message);
    Watch(LogLevel::Error, {line.data(), line.size()});
    RecordNonFatal(message);
}

void GameLogger::SetCrashReportUserId(std::string_view userId) {
    // An id that comes while reporting is off is dropped, so it has to be set again once reporting
    // is on.
    if (!isCrashReportingEnabled) return;
    const std::scoped_lock lock(TheSinks().mutex);
    for (CrashReportSink* report : TheSinks().reports) {
        try {
            report->SetUserId(userId);
        } catch (...) {
        }
    }
}

void GameLogger::EnableCrashReporting() { isCrashReportingEnabled = true; }

void GameLogger::DisableCrashReporting() { isCrashReportingEnabled = false; }

bool GameLogger::IsCrashReportingEnabled() { return isCrashReportingEnabled; }

void GameLogger::Write(LogLevel level, std::string_view tag, fmt::string_view format, fmt::format_args args) {
    // Put together in the buffer's own room, a line of usual length allocates nothing. It is made whether or not
    // anything records it.
    fmt::memory_buffer line = StartLine(tag);
    // For the tag DATA this is 7, the length of "[DATA] ", and the text alone starts there.
    const std::size_t prefix = line.size();
    fmt::vformat_to(std::back_inserter(line), format, args);
    if (level == LogLevel::Error) {
        // An error is reported as an exception that carries the text alone.
        ReportExceptionToCrashReporter(std::runtime_error(std::string(line.data() + prefix, line.size() - prefix)),
                                       tag);
        // The watchers have already had the line from the call above; going on would give it to
        // them twice.
        return;
    }
    Watch(level, {line.data(), line.size()});
    RecordLine({line.data(), line.size()});
}

void GameLogger::Watch(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(TheSinks().mutex);
    for (LogSink* sink : TheSinks().watchers) {
        try {
            sink->Write(level, line);
        } catch (...) {
            // Logging never fails its caller.
        }
    }
}

void GameLogger::RecordLine(std::string_view line) {
    if (!isCrashReportingEnabled) return;
    const std::scoped_lock lock(TheSinks().mutex);
    for (CrashReportSink* report : TheSinks().reports) {
        try {
            report->RecordLine(line);
        } catch (...) {
            // Nor does the crash report.
        }
    }
}

void GameLogger::RecordNonFatal(std::string_view message) {
    if (!isCrashReportingEnabled) return;
    const std::scoped_lock lock(TheSinks().mutex);
    for (CrashReportSink* report : TheSinks().reports) {
        try {
            report->RecordNonFatal(message);
        } catch (...) {
        }
    }
}

} // namespace vg
