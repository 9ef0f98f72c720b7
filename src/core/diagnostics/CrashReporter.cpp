#include "core/diagnostics/CrashReporter.h"

#include "base/files/DataFolder.h"

#include <cstdio>

namespace vg {

CrashReporter::CrashReporter(const DataFolder& folder, bool echo) : _file(folder.PathOf("game.log")), _echo(echo) {}

void CrashReporter::Keep(std::string_view mark, std::string_view text) {
    _entry.clear();
    _clock.UtcNow().AppendTo(_entry);
    _entry += ' ';
    _entry += mark;
    _entry += text;
    // A full disk takes the report with it, just when there is an error to report.
    const bool isKept = _file.Append(_entry);
    if (_echo || (!isKept && !mark.empty())) std::fprintf(stderr, "%s\n", _entry.c_str());
}

} // namespace vg
