#pragma once

#include "base/files/LogFile.h"
#include "base/log/GameLogger.h"
#include "base/time/SystemClock.h"

namespace vg {

class DataFolder;

/// Keeps the log in the data folder, so that there is something to read after a crash. Nothing leaves the machine.
class CrashReporter final : public LogSink {
public:
    /// With `echo`, lines also go to the terminal.
    CrashReporter(const DataFolder& folder, bool echo);

    void Write(LogLevel level, std::string_view line) override;

private:
    LogFile _file;
    bool _echo;
    /// Made once: making a clock reads which boot this is from a file, which no log line should pay for.
    SystemClock _clock;
    /// Lines come one at a time, and each is put together where the one before was.
    std::string _entry;
};

} // namespace vg
