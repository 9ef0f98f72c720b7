#include "base/files/LogFile.h"

#include "base/files/Files.h"

#include <fcntl.h>

namespace vg {

LogFile::LogFile(std::string path, std::size_t maxSize) : _path(std::move(path)), _maxSize(maxSize) {}

bool LogFile::Append(std::string_view line) {
    const std::string text = std::string(line.substr(0, _maxSize - 1)) + '\n';
    const std::lock_guard lock(_mutex);
    try {
        if (!_file) Open();
        if (_file->Size() + text.size() > _maxSize) {
            RenameFile(_path, _path + ".old");
            Open();
        }
        _file->Write(text);
        return true;
    } catch (const FileError&) {
        _file.reset();
        return false;
    }
}

void LogFile::Open() { _file.emplace(_path, O_WRONLY | O_CREAT | O_APPEND); }

} // namespace vg
