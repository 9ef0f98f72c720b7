/*
 * Copies every line it is given into one list, and warnings and errors also into lists of their
 * own, so that a test can check them by level.
 */
#pragma once

#include "base/log/GameLogger.h"

#include <string>
#include <vector>

namespace vg {

/// Keeps what is logged while it lives.
struct LogCapture final : LogSink {
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

    void Write(LogLevel level, std::string_view line) override {
        lines.emplace_back(line);
        if (level == LogLevel::Warning) warnings.emplace_back(line);
        if (level == LogLevel::Error) errors.emplace_back(line);
    }
};

} // namespace vg
