#include "core/diagnostics/CrashReporter.h"

#include "base/files/DataFolder.h"

#include <cstdio>

namespace vg {

CrashReporter::CrashReporter(const DataFolder& folder, bool echo) : _file(folder.PathOf("game.log")), _echo(echo) {}

void CrashReporter::Write(LogLevel level, std::string_view line) {
    constexpr std::string_view marks[] = {"", "warning: ", "error: "};
    _entry.clear();
    _clock.UtcNow().AppendTo(_entry);
    _entry += ' ';
    _entry += marks[static_cast<int>(level)];
    _entry += line;
    // A full disk takes the log with it, just when there is something to report.
    const bool isKept = _file.Append(_entry);
    if (_echo || (!isKept && level == LogLevel::Error)) std::fprintf(stderr, "%s\n", _entry.c_str());
}

} // namespace vg
