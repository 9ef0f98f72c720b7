#pragma once

#include "base/files/OpenFile.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace vg {

/// A file of lines that cannot fill the disk: at its size limit it becomes `path`.old, and a new one begins.
class LogFile final {
public:
    explicit LogFile(std::string path, std::size_t maxSize = 1 << 20);

    /// Adds the line and a line break. May be called from any thread. False when it could not be written, and then
    /// nothing of it is left in the file.
    bool Append(std::string_view line);

private:
    void Open();

    std::string _path;
    std::size_t _maxSize;
    std::mutex _mutex;
    std::optional<OpenFile> _file;
    /// The line being written, which keeps its room for the next.
    std::string _text;
};

} // namespace vg
