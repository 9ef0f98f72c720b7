#pragma once

#include "base/files/LogFile.h"
#include "base/log/GameLogger.h"
#include "base/time/SystemClock.h"

namespace vg {

class DataFolder;

/// Keeps the crash report in the data folder, so that there is something to read after a crash: each line of it, and
/// each non-fatal report as "non-fatal: " and its message, and whose game it is. Nothing leaves the machine.
class CrashReporter final : public CrashReportSink {
public:
    /// With `echo`, what it keeps also goes to the terminal.
    CrashReporter(const DataFolder& folder, bool echo);

    void RecordLine(std::string_view line) override { Keep({}, line); }
    void RecordNonFatal(std::string_view message) override { Keep("non-fatal: ", message); }
    /// Noted as "user: " and the id, so that what follows reads as that player's.
    void SetUserId(std::string_view userId) override { Keep("user: ", userId); }

private:
    void Keep(std::string_view mark, std::string_view text);

    LogFile _file;
    bool _echo;
    /// Made once: making a clock reads which boot this is from a file, which no log line should pay for.
    SystemClock _clock;
    /// Lines come one at a time, and each is put together where the one before was.
    std::string _entry;
};

} // namespace vg
